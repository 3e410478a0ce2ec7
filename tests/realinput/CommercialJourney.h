#pragma once
// The commercial program started for a real-input journey, with its kit's panels.

#include "ProgramJourney.h"

#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/PanelControls.h"
#include "programs/commercial/CommercialEdition.h"

namespace realinput {

class CommercialJourney : public ProgramJourney {
protected:
    // A fresh job folder starts from an empty job list.
    explicit CommercialJourney(bool abFreshJobFolder = true)
        : ProgramJourney(&Start, QStringLiteral("Quorvent Jobs"), abFreshJobFolder) {}

    static std::unique_ptr<CProgram> Start() {
        return modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()));
    }
    CCommercialKit& kit() { return rCommercialKit(*mpProgram); }
    PanelControls& C() { return kit().rPanels().rControls(); }
    plat::Frame* Frame(int aiType) { return kit().rScreen().CWrFrame(aiType); }
};

} // namespace realinput
