#include "ui/CRunTimeUI.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"
#include "RecordingController.h"
#include "support/QtPrinters.h"
#include "ui/CPropList.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

// --- Grid and screen metrics

struct GridCase {
    double dimension;
    int32_t percent;
    int tpp;
    int32_t twips;
};

class GridToTwip : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridToTwip, RoundsHalvesToEvenThenSnapsDownToAPixel) {
    const GridCase& c = GetParam();
    EXPECT_EQ(CRunTimeUI::lGridToTwip(c.dimension, c.percent, c.tpp), c.twips);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridToTwip,
                         ::testing::Values(GridCase{7185, 50, 15, 3585}, GridCase{9050, 1, 15, 90},
                                           GridCase{9000, 33, 12, 2964}, GridCase{9000, 0, 15, 0},
                                           GridCase{9007, 100, 15, 9000},
                                           GridCase{1000, -3, 15, -30}));

TEST(ScreenMetrics, ClassesByTwipsAndFontSize) {
    struct Case {
        int tpp;
        int widthPixels;
        const char* res;
        const char* font;
        int32_t labelHeight;
    };
    const Case cases[] = {{15, 800, "Med", "Small", 254},
                          {12, 800, "Low", "Large", 237},
                          {15, 1024, "High", "Small", 254},
                          {12, 1024, "High", "Large", 237},
                          {15, 700, "High", "Small", 254}};
    for (const Case& c : cases) {
        plat::ScreenOverride screen(c.tpp, c.widthPixels, 600);
        EXPECT_EQ(CRunTimeUI::sGetScreenRes(), c.res) << c.tpp << " " << c.widthPixels;
        EXPECT_EQ(CRunTimeUI::GetSystemFontSize(), c.font);
        EXPECT_EQ(CRunTimeUI::lLblHt(), c.labelHeight);
    }
}

// --- Factories, list helpers and the main window's layout

class RunTimeUI : public ::testing::Test {
protected:
    RunTimeUI() {
        form.Install({.rController = rec, .rLayout = ui});
        form.Show();
        QCoreApplication::processEvents();
    }
    // Sizes the window and lets the platform apply it before the layout runs.
    void Size(float afWidth, float afHeight) {
        form.Move(0, 0, afWidth, afHeight);
        QCoreApplication::processEvents();
    }
    ~RunTimeUI() override {
        form.Uninstall();
        form.Unload();
    }
    plat::ScreenOverride screen{15, 1400, 1000};
    RecordingController rec;
    frmMain form{ResidentialEdition()};
    CRunTimeUI ui{form, ResidentialEdition()};
};

TEST_F(RunTimeUI, FactoriesGiveEachArrayItsOwnIndexesFromOne) {
    plat::Frame& panel = ui.rLoadTypeFrame();
    EXPECT_EQ(panel.Index(), 1);
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(panel.GetContainer(), &form);
    plat::Label& a = ui.rLoadLbl(&panel, "StepA");
    plat::TextBox& t = ui.rLoadtxt3DRt(&panel, "Amount");
    plat::Label& b = ui.rLoadLbl(&panel, "StepB");
    plat::TextBox& u = ui.rLoadtxt3DRt(&panel, "Other");
    EXPECT_EQ(a.Index(), 1);
    EXPECT_EQ(b.Index(), 2);
    EXPECT_EQ(t.Index(), 1);
    EXPECT_EQ(u.Index(), 2);
    EXPECT_EQ(a.Alignment(), plat::vbCenter);
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.GetContainer(), &panel);
    EXPECT_EQ(a.Tag(), "StepA");
    EXPECT_EQ(a.Height(), 254); // the design element's standard label height
    EXPECT_EQ(t.Text(), "");
    EXPECT_EQ(ui.rLoadCmbS2Sorted(&panel).Tag(), "");
    EXPECT_TRUE(ui.rLoadCmbS2Sorted(&panel).Sorted());
    EXPECT_EQ(ui.rLoadCmb(&panel, "MiscQuantity").Tag(), "MiscQuantity");
    EXPECT_EQ(ui.rLoadCtl(&panel, "LstWallType").Index(), 1);
    // The suggested-value label takes the size of "999,999 " in the window's font, and is
    // at least as tall as a value in its own font inside its border: it shows whole.
    plat::Label& sug = ui.rLoadLblSug(&panel, "Sug");
    EXPECT_FLOAT_EQ(sug.Width(), form.TextWidth("999,999 "));
    EXPECT_GE(sug.Height(), 1.1f * form.TextHeight("999,999 "));
    EXPECT_EQ(sug.Caption(), "");
    sug.SetCaption("1.25 ");
    EXPECT_GE(sug.Widget()->height(), sug.Widget()->sizeHint().height());
    // A property list uses the main window's list and caption arrays.
    auto list = ui.rLoadPropList(&panel, "Wall type", "LstWallType");
    EXPECT_EQ(list->sCaption(), "Wall type");
    EXPECT_EQ(list->rListBox().Index(), 2);
    EXPECT_EQ(list->rCaptionLabel().Index(), 2); // lbl's design element is index 1
    EXPECT_TRUE(list->bVisible());
}

TEST_F(RunTimeUI, ListHeightTabsAndCrop) {
    plat::ListBox& list = ui.rLoadCtl(nullptr, "L");
    const float fRow = form.TextHeight("HH");
    ui.SetHeight(list);
    EXPECT_FLOAT_EQ(list.Height(), 3 * fRow);
    for (int i = 0; i < 7; ++i)
        list.AddItem(QString::number(i));
    ui.SetHeight(list);
    EXPECT_FLOAT_EQ(list.Height(), 8 * fRow);
    // A list box of n rows is n + 1 lines of "HH" high, in whole twips (195 gives 780).
    EXPECT_EQ(ui.lListBoxHt(3), plat::lCLng(4.0 * fRow));
    EXPECT_EQ(ui.lListBoxHt(0), plat::lCLng(fRow));

    struct Tabs {
        int32_t a, b, c;
        std::vector<int> sent;
    };
    const Tabs tabs[] = {{40, 0, 0, {40}}, {40, 90, 0, {40, 90}}, {40, 0, 120, {40, 0, 120}}};
    for (const Tabs& t : tabs) {
        CRunTimeUI::SetListTabsByPixel(list, t.a, t.b, t.c);
        EXPECT_EQ(list.TabStops(), t.sent);
    }

    QString sFits = "Smith";
    CRunTimeUI::Crop(form, sFits, 100000);
    EXPECT_EQ(sFits, "Smith");
    QString sLong = "Johnson residence, upstairs";
    const int32_t lWidth = static_cast<int32_t>(form.TextWidth("Johnson res"));
    CRunTimeUI::Crop(form, sLong, lWidth);
    EXPECT_EQ(sLong, "Johnson res");
    QString sNone = "abc";
    CRunTimeUI::Crop(form, sNone, -5);
    EXPECT_EQ(sNone, "");
}

// On a window never shown, which takes any size (a shown one keeps its menu bar's width).
TEST(RunTimeUIHidden, TreeWidthIsClampedAndTheWindowKeepsTheLowScreensSize) {
    plat::ScreenOverride screen{15};
    RecordingController rec;
    frmMain form{ResidentialEdition()};
    CRunTimeUI ui{form, ResidentialEdition()};
    form.Install({.rLayout = ui});
    form.Load();
    form.SetWindowState(plat::vbNormal);
    struct Case {
        float windowWidth;
        int32_t requested;
        int32_t result;
    };
    const Case cases[] = {
        {9000, 500, 750}, {9000, 3000, 3000}, {9000, 8700, 8250}, {1395, 800, 645}};
    for (const Case& c : cases) {
        form.Move(0, 0, c.windowWidth, 6000);
        int32_t lWidth = c.requested;
        ui.SizeTree(lWidth);
        EXPECT_EQ(lWidth, c.result) << c.windowWidth << " " << c.requested;
        EXPECT_EQ(form.Tree().Width(), c.result);
        EXPECT_EQ(form.imgSplitter().Left(), c.result);
    }
    // The main window is never smaller than a "Low" screen, the smallest its layout is made
    // for: at its next layout a smaller window grows to 9600 x 7200 twips and cannot be
    // made smaller again; on a screen smaller than that, the screen's size is the least.
    form.Move(0, 0, 2000, 6000);
    ui.ResizeFrmMain();
    EXPECT_EQ(form.Width(), 9600);
    EXPECT_EQ(form.Height(), 7200);
    form.Move(0, 0, 4500, 5400); // 300 x 360 pixels asked for
    EXPECT_EQ(form.Width(), 9600);
    EXPECT_EQ(form.Height(), 7200);
    {
        plat::ScreenOverride small(15, 600, 400);
        ui.ResizeFrmMain();
        EXPECT_EQ(form.Window()->minimumSize(), QSize(600, 400)); // offscreen: no frame
    }
    form.Uninstall();
    form.Unload();
}

// The splitter's shadow stops 750 twips from either edge; letting it go lays out again.
TEST_F(RunTimeUI, SplitterDragStopsAtTheLimits) {
    form.SetWindowState(plat::vbNormal);
    Size(9000, 6000);
    int32_t lWidth = 2460;
    ui.SizeTree(lWidth);
    ui.TreeBeingResized(-5000); // no drag started: nothing
    EXPECT_FALSE(form.picSplitter().Visible());
    ui.StartTreeResizing();
    EXPECT_TRUE(ui.bResizing());
    EXPECT_TRUE(form.picSplitter().Visible());
    ui.TreeBeingResized(-5000);
    EXPECT_EQ(form.picSplitter().Left(), 750);
    ui.TreeBeingResized(20000);
    EXPECT_EQ(form.picSplitter().Left(), 8250);
    ui.TreeBeingResized(540);
    EXPECT_EQ(form.picSplitter().Left(), 3000);
    rec.calls.clear();
    ui.EndTreeResizing(form.picSplitter().Left());
    EXPECT_FALSE(ui.bResizing());
    EXPECT_FALSE(form.picSplitter().Visible());
    EXPECT_EQ(form.Tree().Width(), 3000);
    EXPECT_EQ(rec.calls, QStringList{"EV_ResizeFrmMain"});
}

// Panel frames follow the tab strip's client area up to 9360 x 7185; no size goes below 0.
TEST_F(RunTimeUI, FramesAreCappedAndSizesNeverNegative) {
    plat::ScreenOverride big(15, 1920, 1200);
    form.SetWindowState(plat::vbNormal);
    ui.rLoadTypeFrame();
    Size(1900 * 15, 1150 * 15);
    ui.ResizeFrmMain();
    plat::TabStrip& tabs = form.TabStrip();
    for (const auto& pFrame : form.TypeFra()) {
        EXPECT_EQ(pFrame->Width(), CRunTimeUI::kMaxFrameWidth);
        EXPECT_EQ(pFrame->Height(), CRunTimeUI::kMaxFrameHeight);
        EXPECT_EQ(pFrame->Left(), tabs.ClientLeft());
        EXPECT_EQ(pFrame->Top(), tabs.ClientTop());
    }
    Size(3000, 900);
    ui.ResizeFrmMain();
    EXPECT_GE(form.Tree().Height(), 0);
    EXPECT_GE(tabs.Height(), 0);
    EXPECT_GE(form.TypeFra()(1).Height(), 0);
}

// The item tool bar wraps to two rows in a narrow window; the tab strip and the
// Add/Change/Delete bar move down by one row.
TEST_F(RunTimeUI, ItemBarWrapsAndTheColumnMovesDown) {
    form.SetWindowState(plat::vbNormal);
    for (int i = 1; i <= 6; ++i) {
        plat::CommandButton& b = form.cmdItemButton().Load();
        b.SetCaption(QStringLiteral("Design Conditions %1").arg(i));
        b.SetHeight(330);
        ui.AddButtonToToolBar(b);
    }
    form.picToolBar().SetVisible(true);
    Size(18000, 6000);
    ui.ResizeFrmMain();
    const float fOneRow = form.picToolBar().Height();
    EXPECT_FALSE(ui.rToolBar().bTwoRows());
    const float fTabTop = form.TabStrip().Top();
    const float fACDTop = form.picACD().Top();
    Size(4000, 6000);
    ui.ResizeFrmMain();
    EXPECT_TRUE(ui.rToolBar().bTwoRows());
    EXPECT_FLOAT_EQ(form.picToolBar().Height() - fOneRow, 330);
    EXPECT_FLOAT_EQ(form.TabStrip().Top() - fTabTop, 330);
    EXPECT_FLOAT_EQ(form.picACD().Top() - fACDTop, 330);
}

TEST_F(RunTimeUI, SmallGapForLowCeilingAndFloorPanels) {
    // With nothing in view there is no small gap.
    EXPECT_FALSE(ui.bUseSmallGap());
}

} // namespace

// A program without the expander and mover bars gives their room to the tree; with them
// the bars stack under the tree, the expander first.
TEST(RunTimeUIHidden, BarsUnderTheTreeOnlyWhereTheProgramHasThem) {
    plat::ScreenOverride screen{15};
    struct Case {
        bool bExpander;
        bool bMover;
    };
    for (const Case c : {Case{true, true}, Case{false, false}, Case{false, true}}) {
        Edition e = ResidentialEdition();
        e.bTreeExpanderBar = c.bExpander;
        e.bRoomMoverBar = c.bMover;
        frmMain form{e};
        CRunTimeUI ui{form, e};
        form.Install({.rLayout = ui});
        form.Load();
        form.SetWindowState(plat::vbNormal);
        form.Move(0, 0, 9000, 6000);
        form.picTreeEx().SetHeight(300);
        form.picBarMove().SetHeight(400);
        const float fTreeEx0 = form.picTreeEx().Top();
        const float fMove0 = form.picBarMove().Top();
        int32_t lWidth = 3000;
        ui.SizeTree(lWidth);
        const float fTreeBottom = form.Tree().Top() + form.Tree().Height();
        const float fBars = (c.bExpander ? 300.0f : 0.0f) + (c.bMover ? 400.0f : 0.0f);
        EXPECT_FLOAT_EQ(fTreeBottom, form.ScaleHeight() - form.picMsg().Height() - fBars)
            << c.bExpander << c.bMover;
        if (c.bExpander) {
            EXPECT_FLOAT_EQ(form.picTreeEx().Top(), fTreeBottom);
            EXPECT_FLOAT_EQ(form.picTreeEx().Width(), 3000);
        } else {
            EXPECT_FLOAT_EQ(form.picTreeEx().Top(), fTreeEx0);
        }
        if (c.bMover) {
            EXPECT_FLOAT_EQ(form.picBarMove().Top(), fTreeBottom + (c.bExpander ? 300.0f : 0.0f));
        } else {
            EXPECT_FLOAT_EQ(form.picBarMove().Top(), fMove0);
        }
        form.Uninstall();
        form.Unload();
    }
}
