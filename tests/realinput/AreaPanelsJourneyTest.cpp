// The area and perimeter widgets on their panels in the real main window, under real
// pointer and keys: dimensions typed and added with the plus button, letters kept out of
// a feet box, a compass click, a caption double-click and the perimeter's running sum.
// With QV_SHOT_DIR set, every area panel is also saved as a picture of the screen there.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "calc/CChoiceSettings.h"
#include "calc/EnumsR.h"
#include "design/CInfDesignR.h"
#include "model/CItem.h"
#include "panels/CDrawerR.h"
#include "panels/CFloorPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/CTempDiff.h"
#include "ui/PanelFrames.h"
#include "ui/RecordingController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QProcess>
#include <QWidget>

namespace realinput {
namespace {

// Forwards the widgets' events as the controller does.
class WidgetRoutes : public RecordingController {
public:
    // The widgets the routes reach; all three are plain pointers set by the fixture, and the area
    // and perimeter ones must be set before any event arrives, since every forward dereferences
    // them unchecked.
    CArea* pAreaWidget = nullptr;
    CPerimeter* pPerimWidget = nullptr;
    CItem* pInView = nullptr;

    // The pictures are asked of the widgets each time, so the controller sees the same containers
    // the widgets draw on.
    plat::Container* pAreaPicture() const override { return pAreaWidget->rPicArea(); }
    plat::Container* pPerimPicture() const override { return pPerimWidget->rPicPerim(); }
    void EV_AreaCompassClick(float x, float y) override { pAreaWidget->EvtPicCompass_Click(x, y); }
    void EV_AreaTxtChange(plat::TextBox& t) override { pAreaWidget->EvtTxtArea_Change(t); }
    void EV_PerimTxtChange(plat::TextBox& t) override { pPerimWidget->EvtTxtPerim_Change(t); }
    // One click event serves both plus buttons; the button's tag picks the widget, and a button
    // with any other tag is ignored.
    void EV_cmdAClick(plat::CommandButton& b) override {
        if (b.Tag() == "AreaPlus")
            pAreaWidget->EvtCmdPlus_Click();
        else if (b.Tag() == "PerimPlus")
            pPerimWidget->EvtCmdPlus_Click();
    }
    // A double-clicked label goes to whichever widget's picture holds it, so the two widgets'
    // captions never cross.
    void EV_lblPlainDblClick(plat::Label& l) override {
        if (l.GetContainer() == pAreaWidget->rPicArea())
            pAreaWidget->EvtLbl_DblClick(l);
        else if (l.GetContainer() == pPerimWidget->rPicPerim())
            pPerimWidget->EvtLbl_DblClick(l);
    }
    CItem* pObjInView() const override { return pInView; }
    // A resize does nothing until the fixture sets the layout function.
    void EV_ResizeFrmMain(bool abFlag) override {
        if (pLayout)
            pLayout(abFlag);
    }
    std::function<void(bool)> pLayout;
};

// The fixture is itself the panel frames and the area panels, so the drawer and the area widget
// work on frames it hands out.
class AreaPanelsJourney : public ::testing::Test, public IPanelFrames, public IAreaPanels {
protected:
    // The order matters: the routes get their widgets before being installed, and the program's
    // own area panels are kept before the fixture replaces them.
    AreaPanelsJourney() {
        mProgram = modMain::Main(ResidentialKit());
        mProgram->SetProgramEnd([] {});
        frmMain& f = mProgram->rMain();
        mRoutes.pAreaWidget = &mProgram->rArea();
        mRoutes.pPerimWidget = &mProgram->rPerim();
        // The program's own targets, with the routes in front of its controller.
        const frmMain::Targets& own = f.rTargets();
        // Only the controller is replaced; layout, reports, results, dialog and program end stay
        // the program's own targets.
        f.Install({.rController = mRoutes,
                   .rLayout = own.rLayout,
                   .rReports = own.rReports,
                   .rResults = own.rResults,
                   .dialogOpen = own.dialogOpen,
                   .programEnd = own.programEnd});
        // The window's own layout stays the controller's; the panel in view is laid out
        // again after it.
        mRoutes.pLayout = [this](bool abFlag) {
            // The program's own resize runs first; the panel in view is then drawn again so its
            // controls follow the new window size.
            mProgram->rBrain().EV_ResizeFrmMain(abFlag);
            if (mItem)
                mDrawer->DrawControls(mItem->iType());
        };
        // The journey's own frames in front of the program's panels.
        mpOwnPanels = &mProgram->rArea().rPanels();
        mProgram->rArea().Install(*this);
        // The journey's drawer draws on the fixture's frames, with the residential calculation and
        // the fixture's own lists, design and choices as catalogues.
        mDrawer = std::make_unique<CDrawerR>(
            f, mProgram->rRunTimeUI(),
            PanelShared{*this, mProgram->rArea(), mProgram->rPerim(), CNoResultsFrame::rShared()},
            CDrawerR::Catalogues{rResidentialKit(*mProgram).rCalc(), mDesign, mLists, mChoices});
    }
    // Undoes the installs in reverse, so the program's window is torn down with its own controller
    // and panels.
    ~AreaPanelsJourney() override {
        mProgram->rMain().Uninstall();
        mProgram->rArea().Install(*mpOwnPanels);
    }
    plat::Frame* pFrame(int aiType) override { return Frame(aiType); }
    QString sAreaCaption(int t) const override { return CDrawerR::sAreaCaption(t); }
    plat::Container* pTypeFrame(int t) override { return Frame(t); }
    void RefillSkylightAngles(int d) override { mpOwnPanels->RefillSkylightAngles(d); }
    void RectangleAdded(float a, float b) override { mpOwnPanels->RectangleAdded(a, b); }
    // Types 1 to 16 only; anything else gets null. Each type's frame is loaded and sized once, on
    // first asking, then reused.
    plat::Frame* Frame(int aiType) {
        if (aiType < 1 || aiType > 16)
            return nullptr;
        // A reference into the array, so the frame loaded here is stored for the next call.
        plat::Frame*& p = mFrames[static_cast<size_t>(aiType)];
        if (!p) {
            p = &mProgram->rRunTimeUI().rLoadTypeFrame();
            mProgram->rRunTimeUI().ResizeFrame();
        }
        return p;
    }
    // Brings the type's panel to the front, as a tree click on such a component does.
    void Show(int aiType) {
        // A fresh component of the type, keyed "V" and the type: a wall, 14, is "V14". The
        // previous one is freed here, so the routes are pointed at the new one at once.
        mItem =
            std::make_unique<CItem>(mProgram->rModel(), aiType, QStringLiteral("V%1").arg(aiType));
        mRoutes.pInView = mItem.get();
        // Hides every frame loaded so far, so only the type's own panel shows.
        for (plat::Frame* p : mFrames)
            if (p)
                p->SetVisible(false);
        Frame(aiType)->SetVisible(true);
        mProgram->rArea().Prepare(*mItem);
        mDrawer->DrawControls(aiType);
        Settle(150);
    }
    // Without QV_SHOT_DIR nothing is captured and no time is spent.
    void Shot(const QString& asName) {
        const QString sDir = qEnvironmentVariable("QV_SHOT_DIR");
        if (sDir.isEmpty())
            return;
        Settle(300);
        // ImageMagick's import captures the whole root window, not just the main window, into the
        // named PNG.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           sDir + QLatin1Char('/') + asName + QStringLiteral(".png")});
    }

    std::unique_ptr<CProgram> mProgram;
    WidgetRoutes mRoutes;
    // Declared before the design, which is built from these lists in member order.
    DesignPanelLists mLists;
    CInfDesignR mDesign{mLists};
    const CChoiceSettings mChoices; // both off
    IAreaPanels* mpOwnPanels = nullptr;
    std::unique_ptr<CDrawerR> mDrawer;
    // Indexed by type, 1 to 16; slot 0 stays empty.
    std::array<plat::Frame*, 17> mFrames{};
    std::unique_ptr<CItem> mItem;
};

TEST_F(AreaPanelsJourney, AreaIsTypedAddedAndTheCompassPicksADirection) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mProgram->rMain().Window())) << LastError().toStdString();
    Show(itWall);
    CArea& area = mProgram->rArea();
    ASSERT_TRUE(area.rPicArea()->Widget()->isVisible());

    // The feet box drops the letter, the Tabs move to inches and then the second feet box: 10 ft 6
    // in by 8 ft.
    Click(area.rTxtFt1()->Widget());
    Type("1a0");
    Key("Tab");
    Type("6");
    Key("Tab");
    Type("8");
    // Typed dimensions not yet added show the red plus picture, image 2.
    EXPECT_EQ(area.rTxtFt1()->Text(), "10 "); // the letter dropped; reformatted on leaving
    EXPECT_EQ(area.rCmdPlus()->Picture().toImage(),
              mProgram->rMain().ImageListArea().Image(2)); // red
    // 10.5 x 8 = 84 square feet; the picture goes back to image 1 and focus returns to the first
    // feet box for the next rectangle.
    Click(area.rCmdPlus()->Widget());
    EXPECT_EQ(area.rTxtArea()->Text(), "84 ");
    EXPECT_EQ(area.rCmdPlus()->Picture().toImage(), mProgram->rMain().ImageListArea().Image(1));
    EXPECT_TRUE(area.rTxtFt1()->Widget()->hasFocus());
    // The same dimensions stay in the boxes, so a second plus adds 84 more: 168.
    Click(area.rCmdPlus()->Widget());
    EXPECT_EQ(area.rTxtArea()->Text(), "168 ");

    // A click near the top right of the compass picks direction 9, shown as NE.
    Click(area.rPicCompass()->Widget(), QPoint(50, 5));
    EXPECT_EQ(area.iDir(), 9);
    EXPECT_EQ(area.sDir(), "NE");
    // A click on the compass centre leaves a wall's direction as it was.
    Click(area.rPicCompass()->Widget(), QPoint(30, 25)); // the centre: walls are never flat
    EXPECT_EQ(area.iDir(), 9);

    // Double-clicking the area caption empties only the area box; the dimensions stay.
    DoubleClick(area.rLblArea()->Widget());
    EXPECT_TRUE(WaitUntil([&] { return area.rTxtArea()->Text().isEmpty(); }));
    EXPECT_EQ(area.rTxtFt1()->Text(), "10 ");
}

// An area too long for its box shows the box's width of it and an ellipsis once left,
// never a shorter number; back in the box, the whole number shows.
TEST_F(AreaPanelsJourney, AnAreaTooLongForItsBoxShowsItIsCut) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mProgram->rMain().Window())) << LastError().toStdString();
    Show(itWall);
    plat::TextBox& area = *mProgram->rArea().rTxtArea();
    Click(area.Widget());
    // Eleven nines, formatted with thousands commas and the trailing space once the box is left.
    Type("99999999999");
    Key("Tab");
    ASSERT_TRUE(WaitUntil([&] { return area.Text() == QLatin1String("99,999,999,999 "); }))
        << area.Text().toStdString();
    // ShownText is what the box displays, as against its full Text: the leading digits and an
    // ellipsis, U+2026.
    const QString sShown = area.ShownText();
    EXPECT_TRUE(sShown.startsWith(QStringLiteral("99,")) && sShown.endsWith(QChar(0x2026)))
        << sShown.toStdString();
    Shot(QStringLiteral("area-cut"));
    Click(area.Widget());
    EXPECT_TRUE(WaitUntil([&] { return area.ShownText() == area.Text(); }));
}

TEST_F(AreaPanelsJourney, PerimeterLengthsAreSummedIntoTheTotal) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mProgram->rMain().Window())) << LastError().toStdString();
    Show(itFloor);
    CPerimeter& perim = mProgram->rPerim();
    perim.bPerimVisible(true);
    Settle(150);
    ASSERT_TRUE(perim.rPicPerim()->Widget()->isVisible());
    EXPECT_TRUE(mDrawer->rFloor().lblFloorPerim->Widget()->isVisible());
    // The total box starts at 100; each Tab moves to a length box, and the double Tab leaves one
    // length box empty.
    Click(perim.rTxtTotal()->Widget());
    Type("100");
    Key("Tab");
    Type("20");
    Key("Tab");
    Type("30");
    Key("Tab Tab");
    Type("15.5");
    Click(perim.rCmdPlus()->Widget());
    // 100 + 20 + 30 + 15.5 = 165.5; the lengths are cleared and focus goes back to the first one.
    EXPECT_EQ(perim.rTxtTotal()->Text(), "165.5 ");
    EXPECT_EQ(perim.rTxtLength(0)->Text(), "");
    EXPECT_TRUE(perim.rTxtLength(0)->Widget()->hasFocus());
}

// Every area panel in the main window, and the wall on a 640-pixel ("Low") screen.
TEST_F(AreaPanelsJourney, PanelsOnScreen) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mProgram->rMain().Window())) << LastError().toStdString();
    const std::pair<int, const char*> panels[] = {
        {itWall, "wall"},         {itWindow, "window"},   {itGlassdoor, "glassdoor"},
        {itSkylight, "skylight"}, {itCeiling, "ceiling"}, {itFloor, "floor"},
        {itDoor, "door"}};
    for (const auto& [type, name] : panels) {
        Show(type);
        EXPECT_TRUE(mProgram->rArea().rPicArea()->Widget()->isVisible()) << name;
        if (type == itWall)
            mDrawer->rWall().rWallTempDiff->bVisible(true);
        if (type == itFloor)
            mProgram->rPerim().bPerimVisible(true);
        Shot(QString::fromLatin1(name));
    }
    {
        // Held for the block only; 9600 by 7200 below is that 640 by 480 screen at 15 units a
        // pixel.
        plat::ScreenOverride low(15, 640, 480);
        frmMain& f = mProgram->rMain();
        f.SetWindowState(plat::vbNormal);
        f.Move(0, 0, 9600, 7200);
        Settle(300);
        Show(itWall);
        // The wall's type list must start just below the area widget, with a gap worked from the
        // frame's height by lGridToTwip.
        EXPECT_EQ(mDrawer->rWall().rLstWallType->lTop(),
                  mProgram->rArea().lBottom() +
                      CRunTimeUI::lGridToTwip(Frame(itWall)->Height(), 2, 15));
        Shot(QStringLiteral("wall-low"));
    }
}

// The glass door panel's lists on the full screen and on a 640-pixel ("Low") one: the
// frame list's heading "4. Glassdoor frame." stands clear below the type list, and no
// list reaches out of the panel's frame.
TEST_F(AreaPanelsJourney, GlassDoorListsStandClearOfEachOther) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mProgram->rMain().Window())) << LastError().toStdString();
    const auto check = [&](const char* asScreen) {
        SCOPED_TRACE(asScreen);
        Show(itGlassdoor);
        CWindowPanel& panel = mDrawer->rGlassdoor();
        // The type list box itself, and below it the frame list's caption, whose rectangles must
        // not overlap.
        QWidget* pType = panel.rLstGlassdoorType->rListBox().Widget();
        QWidget* pFrameHeading = panel.rLstGlassdoorFrame->rCaptionLabel().Widget();
        const QRect type = pType->geometry();
        const QRect heading = pFrameHeading->geometry();
        EXPECT_FALSE(type.intersects(heading)) << "the type list ends at " << type.bottom()
                                               << ", the frame heading starts at " << heading.top();
        // The frame's own rectangle at the origin, to be compared with the lists' geometry, which
        // is given relative to the frame.
        const QRect frame(QPoint(0, 0), Frame(itGlassdoor)->Widget()->size());
        for (const CPropList* pList :
             {panel.rLstGlassdoorStyle.get(), panel.rLstGlassdoorType.get(),
              panel.rLstGlassdoorEmittance.get(), panel.rLstGlassdoorFrame.get(),
              panel.rLstGlassdoorInShade.get(), panel.rLstGlassdoorCoating.get(),
              panel.rLstGlassdoorOutShade.get()}) {
            EXPECT_TRUE(frame.contains(pList->rListBox().Widget()->geometry()))
                << pList->sCaption().toStdString()
                << " reaches out of the panel: " << pList->rListBox().Widget()->geometry().bottom()
                << " below " << frame.bottom();
        }
    };
    check("full screen");
    Shot(QStringLiteral("glassdoor-lists"));
    // The same check again after the window is made normal and moved to fill the 640 by 480
    // screen.
    plat::ScreenOverride low(15, 640, 480);
    frmMain& f = mProgram->rMain();
    f.SetWindowState(plat::vbNormal);
    f.Move(0, 0, 9600, 7200);
    Settle(300);
    check("low screen");
    Shot(QStringLiteral("glassdoor-lists-low"));
}

} // namespace
} // namespace realinput
