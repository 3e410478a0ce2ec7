// Quorvent Commercial 4: heating and cooling loads of commercial buildings.

#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/commercial/CommercialMsgTexts.h"

// The kit factory captures the edition by reference and builds a new message table on each call.
// The return value of RunProgram becomes the exit code.
int main(int argc, char* argv[]) {
    const Edition& edition = CommercialEdition();
    return modMain::RunProgram(
        argc, argv, edition, QStringLiteral("Quorvent Commercial"),
        [&edition] { return std::make_unique<CCommercialKit>(edition, CommercialMsgTexts()); });
}
