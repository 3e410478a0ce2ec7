#pragma once
// The residential program's part of the panel window (support/PanelWindow.h): the
// residential calculation (whose catalogues fill the panels' lists), the design catalogue,
// the shared area and perimeter widgets (placed by the panels that carry them, as in the
// program) and the panel builder, which finds its frames in the window. Types are 1 to 16.

#include "calc/CCalcR.h"
#include "calc/CChoiceSettings.h"
#include "design/CInfDesignR.h"
#include "model/IMsgSink.h"
#include "panels/CDrawerR.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/PanelWindow.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"

struct PanelPartsR {
    static const Edition& rEdition() { return ResidentialEdition(); }
    static CModel::StoreMaker MakeStore() { return {}; }
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 16;
    static constexpr char kItemPrefix = 'R';
    static constexpr bool kWindowKeyFilter = false;

    explicit PanelPartsR(PanelWindowCore& arWindow) : mrWindow(arWindow) {}
    void BeforeLoad() { mrWindow.mMain.Install({.rLayout = mrWindow.mRunTimeUI}); }
    void AfterLoad() {}
    void BeforeUnload() {}

    // Builds and lays out a type's panel.
    void Show(int aiType) {
        mDrawer.LoadControls(aiType);
        mDrawer.DrawControls(aiType);
    }

    PanelWindowCore& mrWindow;
    CCalcR mCalc{mrWindow.mModel, CNoMsgSink::rShared()};
    CInfDesignR mDesign{mrWindow.mDesignLists};
    CArea mArea{mrWindow.mMain, mrWindow.mRunTimeUI, mrWindow.mCleaner, mrWindow.mEdition};
    CPerimeter mPerim{mrWindow.mMain, mrWindow.mRunTimeUI, mrWindow.mCleaner, mArea};
    const CChoiceSettings mChoices; // both off
    CDrawerR mDrawer{mrWindow.mMain, mrWindow.mRunTimeUI,
                     PanelShared{mrWindow, mArea, mPerim, CNoResultsFrame::rShared()},
                     CDrawerR::Catalogues{mCalc, mDesign, mrWindow.mDesignLists, mChoices}};
};
