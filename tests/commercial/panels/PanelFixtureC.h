#pragma once
// A loaded main window of the commercial edition with its run-time machinery, the
// commercial calculation (whose catalogues fill the panels' lists), the shared entry
// widgets, the volume widget, the design catalogue and the commercial panel builder whose
// frames are TypeFra elements sized like the largest panel frame (9360 x 7185 twips).
// A controller says which component is in view. The screen metrics are fixed by the test.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "design/CResDesign.h"
#include "design/DesignPanelLists.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialEdition.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/PanelFrames.h"
#include "ui/RecordingController.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <QStringList>

// Says which component is in view.
class InViewController : public RecordingController {
public:
    CItem* pInView = nullptr;
    CItem* pObjInView() const override { return pInView; }
};

struct PanelWindowC : IPanelFrames {
    explicit PanelWindowC(int aiTwipsPerPixel = 15, int aiWidthPixels = 1024)
        : mScreen(aiTwipsPerPixel, aiWidthPixels, 768) {
        mMain.SetController(&mController);
        mMain.SetRunTimeUI(&mRunTimeUI);
        mMain.SetCleaner(&mCleaner);
        mRunTimeUI.SetController(&mController);
        mMain.Load();
        mArea.SetController(&mController);
        mPerim.SetController(&mController);
        int32_t l = CVolume::kStartLeft, t = CVolume::kStartTop, r = CVolume::kStartRight;
        mArea.Draw(l, t, r);
        mPerim.Draw(CVolume::kStartLeft, CVolume::kStartTop, CVolume::kStartRight);
        mVolume.Draw(l, t, r);
        mVolume.rPicVolume()->SetVisible(false);
    }
    ~PanelWindowC() {
        mMain.SetController(nullptr);
        mMain.SetRunTimeUI(nullptr);
        mMain.SetCleaner(nullptr);
        if (mMain.IsLoaded())
            mMain.Unload();
    }

    plat::Frame* pFrame(int aiType) override { return Frame(aiType); }
    // The type's frame, made on first use at the largest panel size.
    plat::Frame* Frame(int aiType) {
        if (aiType < 0 || aiType >= CPanelsC::kTypes)
            return nullptr;
        plat::Frame*& p = mFrames[static_cast<size_t>(aiType)];
        if (!p) {
            p = &mRunTimeUI.rLoadTypeFrame();
            p->Move(0, 0, CRunTimeUI::kMaxFrameWidth, CRunTimeUI::kMaxFrameHeight);
        }
        return p;
    }
    // Puts a component of the type in view, prepares the area widget for it and builds
    // and lays out its panel.
    CItem& Show(int aiType) {
        CItem& item = Item(aiType);
        mController.pInView = &item;
        if (Frame(aiType))
            mArea.SetContainerTo(Frame(aiType));
        mArea.Prepare(item);
        mPanels.DrawControls(aiType);
        return item;
    }
    CItem& Item(int aiType) {
        auto& p = mItems[static_cast<size_t>(aiType)];
        if (!p)
            p = std::make_unique<CItem>(mModel, aiType, QStringLiteral("C%1").arg(aiType));
        return *p;
    }
    PanelControls& C() { return mPanels.rControls(); }

    static QStringList Items(const plat::ListControl& arList) {
        QStringList s;
        for (int i = 0; i < arList.ListCount(); ++i)
            s << arList.List(i);
        return s;
    }
    static std::vector<int32_t> Data(const plat::ListControl& arList) {
        std::vector<int32_t> v;
        for (int i = 0; i < arList.ListCount(); ++i)
            v.push_back(arList.ItemData(i));
        return v;
    }

    plat::ScreenOverride mScreen;
    const Edition& mEdition = CommercialEdition();
    CModel mModel{mEdition, CAppWideC::Maker()};
    CCalcC mCalc{mModel};
    InViewController mController;
    frmMain mMain{mEdition};
    CRunTimeUI mRunTimeUI{mMain, mEdition};
    CCleaner mCleaner;
    CArea mArea{mMain, mRunTimeUI, mCleaner, mEdition};
    CPerimeter mPerim{mMain, mRunTimeUI, mCleaner, mArea};
    CVolume mVolume{mMain, mRunTimeUI, mCleaner};
    DesignPanelLists mDesignLists;
    CResDesign mDesign{mDesignLists};
    CPanelsC mPanels{mMain,
                     mRunTimeUI,
                     mEdition,
                     mCalc,
                     PanelShared{*this, &mArea, &mPerim, nullptr},
                     CPanelsC::Parts{[this]() -> const CItem* { return mController.pInView; },
                                     &mVolume, &mDesign, &mDesignLists}};
    std::array<plat::Frame*, CPanelsC::kTypes> mFrames{};
    std::array<std::unique_ptr<CItem>, CPanelsC::kTypes> mItems{};
};

class PanelFixtureC : public ::testing::Test, public PanelWindowC {};
