#pragma once
// The residential program's part of the panel window (support/PanelWindow.h): the
// residential calculation (whose catalogues fill the panels' lists), the design catalogue
// and the panel builder, which finds its frames in the window. Types are 1 to 16.

#include "calc/CCalcR.h"
#include "design/CInfDesignR.h"
#include "panels/CDrawerR.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/PanelWindow.h"

struct PanelPartsR {
    static const Edition& rEdition() { return ResidentialEdition(); }
    static CModel::StoreMaker MakeStore() { return {}; }
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 16;
    static constexpr char kItemPrefix = 'R';

    explicit PanelPartsR(PanelWindowCore& arWindow) : mrWindow(arWindow) {}
    void BeforeLoad() { mrWindow.mMain.SetRunTimeUI(&mrWindow.mRunTimeUI); }
    void AfterLoad() {
        mDrawer.SetFrameLookup([this](int aiType) { return mrWindow.Frame(aiType); });
        mDrawer.SetCalc(&mCalc);
        mDrawer.SetDesign(&mDesign, &mrWindow.mDesignLists);
    }
    void BeforeUnload() {}

    // Builds and lays out a type's panel.
    void Show(int aiType) {
        mDrawer.LoadControls(aiType);
        mDrawer.DrawControls(aiType);
    }

    PanelWindowCore& mrWindow;
    CCalcR mCalc{mrWindow.mModel};
    CInfDesignR mDesign{mrWindow.mDesignLists};
    CDrawerR mDrawer{mrWindow.mMain, mrWindow.mRunTimeUI};
};
