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
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

struct PanelWindow {
    explicit PanelWindow(int aiTwipsPerPixel = 15, int aiWidthPixels = 1024)
        : mScreen(aiTwipsPerPixel, aiWidthPixels, 768) {
        mMain.SetRunTimeUI(&mRunTimeUI);
        mMain.Load();
        mDrawer.SetFrameLookup([this](int aiType) { return Frame(aiType); });
        mDrawer.SetCalc(&mCalc);
        mDrawer.SetDesign(&mDesign, &mDesignLists);
    }
    ~PanelWindow() {
        if (mMain.IsLoaded())
            mMain.Unload();
    }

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
    CDrawerR mDrawer{mMain, mRunTimeUI};
    std::array<plat::Frame*, 17> mFrames{};
};

class PanelFixture : public ::testing::Test, public PanelWindow {};
