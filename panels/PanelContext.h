#pragma once
// What a panel needs to build and lay itself out: the main window with its control
// arrays, the run-time factories and layout grid, the panel frame of the type, the label
// height, the shared widgets it may carry and the catalogues that fill its lists. The
// panel builder makes one for each call; a pointer left null means that object is not
// installed (a panel then leaves out what depends on it).

#include <cstdint>

class CArea;
class CCalcR;
class CInfDesignR;
class CPerimeter;
class CRunTimeUI;
class CTempDiff;
class IResultsFrame;
class frmMain;
struct CChoiceSettings;
struct DesignPanelLists;

namespace plat {
class Frame;
}

struct PanelContext {
    frmMain& rMain;
    CRunTimeUI& rRunTimeUI;
    // The type's panel frame (a TypeFra element of the main window).
    plat::Frame& rFrame;
    // The label height, twips (CRunTimeUI::lLblHt at the start of the call).
    int32_t H = 0;

    // Shared widgets placed by the panels that show them.
    CArea* pArea = nullptr;
    CPerimeter* pPerimeter = nullptr;
    CTempDiff* pTempDiff = nullptr;
    // Built and laid out with the Job panel.
    IResultsFrame* pResults = nullptr;

    // The residential construction catalogues (through the calculation that owns them).
    CCalcR* pCalc = nullptr;
    // The design-condition catalogue and the record through which it reaches the Design
    // panel's state and city lists (the panel writes its lists into the record).
    const CInfDesignR* pInfDesign = nullptr;
    DesignPanelLists* pDesignLists = nullptr;
    // The Settings switches for the wall, ceiling and floor type lists; null: both off.
    const CChoiceSettings* pChoices = nullptr;
};
