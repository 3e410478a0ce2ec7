#pragma once
// The commercial program's part of the panel window (support/PanelWindow.h): the
// commercial calculation (whose catalogues fill the panels' lists), the shared entry
// widgets, the volume widget, the design catalogue and the commercial panel builder, which
// finds its frames in the window and asks the window's controller which component is in
// view. Types are 0 to CPanelsC::kTypes - 1.

#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CEngineC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "design/CResDesign.h"
#include "model/CJobHost.h"
#include "model/IMsgSink.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialEdition.h"
#include "support/PanelWindow.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"

struct PanelPartsC {
    static const Edition& rEdition() { return CommercialEdition(); }
    static CModel::StoreMaker MakeStore() { return CEngineC(rEdition()).StoreMaker(); }
    static constexpr int kFirstType = 0;
    static constexpr int kLastType = CPanelsC::kTypes - 1;
    static constexpr char kItemPrefix = 'C';
    static constexpr bool kWindowKeyFilter = true;

    explicit PanelPartsC(PanelWindowCore& arWindow) : mrWindow(arWindow) {}
    void BeforeLoad() {
        mrWindow.mMain.Install(
            {.rController = mrWindow.mController, .rLayout = mrWindow.mRunTimeUI});
    }
    void AfterLoad() {
        int32_t l = CVolume::kStartLeft, t = CVolume::kStartTop, r = CVolume::kStartRight;
        mArea.Draw(l, t, r);
        mPerim.Draw(CVolume::kStartLeft, CVolume::kStartTop, CVolume::kStartRight);
        mVolume.Draw(l, t, r);
        mVolume.rPicVolume()->SetVisible(false);
    }
    void BeforeUnload() { mrWindow.mMain.Uninstall(); }

    // Puts a component of the type in view, prepares the area widget for it and builds
    // and lays out its panel.
    CItem& Show(int aiType) {
        CItem& item = mrWindow.Item(aiType);
        mrWindow.mController.pInView = &item;
        if (mrWindow.Frame(aiType))
            mArea.SetContainerTo(mrWindow.Frame(aiType));
        mArea.Prepare(item);
        mPanels.DrawControls(aiType);
        return item;
    }
    PanelControls& C() { return mPanels.rControls(); }

    PanelWindowCore& mrWindow;
    // The commercial engine's placement and calculation, as the program makes them.
    CEngineC mEngine{rEdition()};
    std::unique_ptr<CNodePlacement> mpPlacement{mEngine.MakePlacement(mrWindow.mModel)};
    CJobHost mHost{mrWindow.mModel, *mpPlacement};
    std::unique_ptr<CCalcC> mpCalc{mEngine.MakeCalc(mrWindow.mModel, CNoMsgSink::rShared(), mHost)};
    CCalcC& mCalc{*mpCalc};
    CArea mArea{mrWindow.mMain, mrWindow.mRunTimeUI, mrWindow.mCleaner, mrWindow.mEdition};
    CPerimeter mPerim{mrWindow.mMain, mrWindow.mRunTimeUI, mrWindow.mCleaner, mArea};
    CVolume mVolume{mrWindow.mMain, mrWindow.mRunTimeUI, mrWindow.mCleaner, mCalc.rStore()};
    CResDesign mDesign{mrWindow.mDesignLists};
    CPanelsC mPanels{
        mrWindow.mMain,
        mrWindow.mRunTimeUI,
        mrWindow.mEdition,
        mCalc,
        PanelShared{mrWindow, mArea, mPerim, CNoResultsFrame::rShared()},
        CPanelsC::Parts{mrWindow.mController, mVolume, mDesign, mrWindow.mDesignLists}};
};
