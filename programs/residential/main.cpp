// Quorvent Residential 4: heating and cooling loads of houses.

#include "app/modMain.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"

// RunProgram gets the edition, the program's name and a lambda. The residential kit is built only
// when the lambda is called, using the residential message texts.
int main(int argc, char* argv[]) {
    return modMain::RunProgram(argc, argv, ResidentialEdition(),
                               QStringLiteral("Quorvent Residential"),
                               [] { return ResidentialKit(ResidentialMsgTexts()); });
}
