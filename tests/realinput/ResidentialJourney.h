#pragma once
// The residential program started for a real-input journey, with its message texts, and
// its panels.

#include "ProgramJourney.h"

#include "app/modMain.h"
#include "panels/CDrawerR.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"

namespace realinput {

class ResidentialJourney : public ProgramJourney {
protected:
    // A fresh job folder starts from an empty job list.
    explicit ResidentialJourney(bool abFreshJobFolder = false)
        : ProgramJourney([] { return modMain::Main(ResidentialKit(ResidentialMsgTexts())); },
                         QStringLiteral("Quorvent Jobs"), abFreshJobFolder) {}

    CDrawerR& drawer() { return rResidentialKit(*mpProgram).rDrawer(); }
};

} // namespace realinput
