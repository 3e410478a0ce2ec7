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
    explicit PanelContextR(const PanelContext& arShared) : PanelContext(arShared) {}

    // The residential construction catalogues (through the calculation that owns them).
    CCalcR* pCalc = nullptr;
    // The design-condition catalogue and the record through which it reaches the Design
    // panel's state and city lists (the panel writes its lists into the record).
    const CInfDesignR* pInfDesign = nullptr;
    DesignPanelLists* pDesignLists = nullptr;
    // The Settings switches for the wall, ceiling and floor type lists; null: both off.
    const CChoiceSettings* pChoices = nullptr;
};

// A residential panel.
using IPanelR = IPanelFor<PanelContextR>;
