#pragma once
// The residential panels' context: the shared one plus the catalogues that fill their
// lists and the Settings switches that choose among their entries.

#include "ui/IPanel.h"
#include "ui/PanelContext.h"

class CCalcR;
class CInfDesignR;
struct CChoiceSettings;
struct DesignPanelLists;

struct PanelContextR : PanelContext {
    PanelContextR(const PanelContext& arShared, CCalcR& arCalc, const CInfDesignR& arInfDesign,
                  DesignPanelLists& arDesignLists, const CChoiceSettings& arChoices)
        : PanelContext(arShared), rCalc(arCalc), rInfDesign(arInfDesign),
          rDesignLists(arDesignLists), rChoices(arChoices) {}

    // The residential construction catalogues (through the calculation that owns them).
    CCalcR& rCalc;
    // The design-condition catalogue and the record through which it reaches the Design
    // panel's state and city lists (the panel writes its lists into the record).
    const CInfDesignR& rInfDesign;
    DesignPanelLists& rDesignLists;
    // The Settings switches for the wall, ceiling and floor type lists.
    const CChoiceSettings& rChoices;
};

// A residential panel.
using IPanelR = IPanelFor<PanelContextR>;
