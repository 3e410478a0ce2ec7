#pragma once
// A loaded main window with its run-time machinery, the residential calculation (whose
// catalogues fill the panels' lists), the design catalogue and a panel builder whose
// frames are TypeFra elements sized like the largest panel frame (9360 x 7185 twips).
// The screen metrics are fixed by the test (15 twips per pixel unless a test overrides).

#include "calc/CCalcR.h"
#include "design/CInfDesignR.h"
#include "design/DesignPanelLists.h"
#include "model/CModel.h"
#include "panels/CDrawerR.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Screen.h"
#include "programs/residential/ResidentialEdition.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/PanelFrames.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

struct PanelWindow : IPanelFrames {
    // abEntryWidgets: the builder places the area and perimeter widgets (made here, drawn
    // by the caller).
    explicit PanelWindow(int aiTwipsPerPixel = 15, int aiWidthPixels = 1024,
                         bool abEntryWidgets = false)
        : mScreen(aiTwipsPerPixel, aiWidthPixels, 768), mbEntryWidgets(abEntryWidgets) {
        mMain.SetRunTimeUI(&mRunTimeUI);
        mMain.Load();
    }
    ~PanelWindow() {
        if (mMain.IsLoaded())
            mMain.Unload();
    }

    plat::Frame* pFrame(int aiType) override { return Frame(aiType); }
    // The type's frame, made on first use at the largest panel size.
    plat::Frame* Frame(int aiType) {
        if (aiType < 1 || aiType > 16)
            return nullptr;
        plat::Frame*& p = mFrames[static_cast<size_t>(aiType)];
        if (!p) {
            p = &mRunTimeUI.rLoadTypeFrame();
            p->Move(0, 0, CRunTimeUI::kMaxFrameWidth, CRunTimeUI::kMaxFrameHeight);
        }
        return p;
    }
    // Builds and lays out a type's panel.
    void Show(int aiType) {
        mDrawer.LoadControls(aiType);
        mDrawer.DrawControls(aiType);
    }

    plat::ScreenOverride mScreen;
    const Edition mEdition = ResidentialEdition();
    frmMain mMain{mEdition};
    CRunTimeUI mRunTimeUI{mMain, mEdition};
    CModel mModel{mEdition};
    CCalcR mCalc{mModel};
    DesignPanelLists mDesignLists;
    CInfDesignR mDesign{mDesignLists};
    CCleaner mCleaner;
    CArea mArea{mMain, mRunTimeUI, mCleaner, mEdition};
    CPerimeter mPerim{mMain, mRunTimeUI, mCleaner, mArea};
    const bool mbEntryWidgets;
    CDrawerR mDrawer{mMain, mRunTimeUI,
                     PanelShared{*this, mbEntryWidgets ? &mArea : nullptr,
                                 mbEntryWidgets ? &mPerim : nullptr, nullptr},
                     CDrawerR::Catalogues{&mCalc, &mDesign, &mDesignLists, nullptr}};
    std::array<plat::Frame*, 17> mFrames{};
};

class PanelFixture : public ::testing::Test, public PanelWindow {};
