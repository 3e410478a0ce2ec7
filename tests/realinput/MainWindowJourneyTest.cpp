// The residential program's main window under real input: start-up to the maximised
// window, its menus, the item buttons, the About window, the tutorial and the general
// help beside it, the manual, the item bar wrapping in a narrow window, and closing
// through the window manager. With QV_SCREENSHOT_DIR set, each journey leaves pictures of
// the screen.

#include "JourneySteps.h"
#include "ProgramJourney.h"
#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "guidance/frmHelpGen.h"
#include "guidance/frmTeach.h"
#include "model/CItem.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Settings.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QUrl>

namespace realinput {
namespace {

plat::Form* LoadedForm(const QString& asName) {
    for (plat::Form* pForm : plat::Form::Forms())
        if (pForm->Name() == asName)
            return pForm;
    return nullptr;
}

// The window manager offers neither minimising nor maximising.
void ExpectNoMinMax(QWidget* apWindow, const char* asWhat) {
    const QStringList actions = AllowedActions(apWindow);
    ASSERT_TRUE(actions.contains("CLOSE")) << asWhat << ": " << actions.join(' ').toStdString();
    EXPECT_FALSE(actions.contains("MINIMIZE")) << asWhat;
    EXPECT_FALSE(actions.contains("MAXIMIZE_HORZ")) << asWhat;
}

// Clicks a menu item of the open popup menu.
bool ClickOpenMenuItem(const QString& asText) {
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!pMenu)
        return false;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text() == asText) {
            Click(pMenu, pMenu->actionGeometry(pAction).center());
            return true;
        }
    }
    return false;
}

class MainWindowJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        // The program as the build lays it out, its manual beside it.
        plat::SetProgramFolder(QV_RESIDENTIAL_FOLDER);
        program = modMain::Main(ResidentialKit());
        plat::SetProgramFolder(QString());
        program->SetProgramEnd([this] { ++iEnded; });
        ASSERT_TRUE(WaitUntil(
            [&] {
                QWidget* w = Main().Window();
                return w && w->isVisible() && w->isMaximized() && w->isActiveWindow();
            },
            5000))
            << "the main window did not come up maximised and active";
        Settle(200);
    }
    void TearDown() override {
        program.reset();
        Settle(20);
    }
    frmMain& Main() { return program->rMain(); }
    frmTeach& Teach() { return rResidentialKit(*program).rHelpWindows().rTeachForm(); }
    // Chooses an item of the Help menu, opened by its access key, with the pointer.
    static void ChooseFromHelp(const QString& asItem) {
        Key("alt+h");
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        ASSERT_TRUE(ClickOpenMenuItem(asItem)) << asItem.toStdString();
    }
    // Opens the general help from the Help menu and waits until it shows.
    frmHelpGen& GeneralHelp() {
        ChooseFromHelp("General Help");
        frmHelpGen& help = rResidentialKit(*program).rHelpWindows().rHelp().Window();
        EXPECT_TRUE(WaitUntil([&] { return help.Visible(); })) << "no general help";
        Settle(300);
        return help;
    }

    std::unique_ptr<CProgram> program;
    int iEnded = 0;
};

TEST_F(MainWindowJourney, StartsWithMenusItemButtonsAndTheTutorial) {
    frmMain& f = Main();
    SaveScreen("main-window");
    EXPECT_EQ(f.Window()->windowTitle(), "Quorvent Residential 4.0.70A");
    auto* pBar = f.Window()->findChild<QMenuBar*>();
    ASSERT_NE(pBar, nullptr);
    QStringList menus;
    for (QAction* pAction : pBar->actions())
        menus << pAction->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Reports", "&Tools", "&Settings", "&View Manual",
                                  "&Watch Videos", "&Help"}));
    // The access key opens the File menu; Esc closes it again.
    Key("alt+f");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QStringList items;
    for (QAction* pAction : QApplication::activePopupWidget()->actions())
        items << pAction->text();
    EXPECT_EQ(items, (QStringList{"Start New Job", "Open Existing Job", "Make a Copy of This Job",
                                  "Exit"}));
    Key("Escape Escape");
    EXPECT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));

    // Sixteen item buttons on one row of the wide window; only Job answers a click.
    plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(buttons(i).Top(), buttons(9).Top()) << i;
    CItem* pJob = program->rBrain().pObjInView();
    ASSERT_NE(pJob, nullptr);
    Click(buttons(2).Widget()); // Design Conditions: disabled
    EXPECT_EQ(program->rBrain().pObjInView(), pJob);
    Click(buttons(9).Widget());
    ASSERT_NE(program->rBrain().pObjInView(), nullptr);
    EXPECT_EQ(program->rBrain().pObjInView()->iType(), 9);

    // The tutorial stands at the top right of the screen, a fifth of its width, at its
    // waiting step while no job is open yet; it can be neither minimised nor maximised.
    frmTeach& teach = Teach();
    ASSERT_TRUE(teach.Visible());
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_TRUE(WaitUntil([&] {
        const QRect frame = teach.Window()->frameGeometry();
        return std::abs(frame.right() - screen.right()) <= 2 &&
               std::abs(frame.top() - screen.top()) <= 2;
    })) << teach.Window()->frameGeometry().top();
    const QRect frame = teach.Window()->frameGeometry();
    EXPECT_NEAR(frame.width(), screen.width() / 5, 2);
    EXPECT_TRUE(teach.lblTeach()->Caption().startsWith("Let's start a new job."));
    EXPECT_EQ(teach.Window()->windowTitle().trimmed(), "");
    ExpectNoMinMax(teach.Window(), "tutorial");
}

TEST_F(MainWindowJourney, AboutOpensOverTheMainWindowAndClosesWithEnterOrEsc) {
    for (const char* sKey : {"Return", "Escape"}) {
        Key("alt+h");
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        bool bSeen = false;
        // The check runs under the About window's modal loop: a timer polls for it without
        // blocking, and runs the steps once it is up.
        QTimer poll;
        poll.setInterval(20);
        int iTicks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            plat::Form* pAbout = LoadedForm("frmAbout");
            if (!pAbout || !pAbout->Window()->isActiveWindow()) {
                if (++iTicks > 250) {
                    poll.stop();
                    ADD_FAILURE() << "the About window did not come up";
                    if (pAbout)
                        pAbout->Unload();
                }
                return;
            }
            poll.stop();
            bSeen = true;
            Settle(100);
            const QRect owner = Main().Window()->frameGeometry();
            const QRect about = pAbout->Window()->frameGeometry();
            EXPECT_NEAR(about.center().x(), owner.center().x(), 3);
            EXPECT_NEAR(about.center().y(), owner.center().y(), 3);
            ExpectNoMinMax(pAbout->Window(), "About");
            SaveScreen("about");
            Key(sKey);
            if (!WaitUntil([] { return LoadedForm("frmAbout") == nullptr; })) {
                ADD_FAILURE() << sKey << " did not close the About window";
                if (plat::Form* pLeft = LoadedForm("frmAbout"))
                    pLeft->Unload();
            }
        });
        poll.start();
        Key("a"); // &About: the window is modal, the check above runs under it
        EXPECT_TRUE(bSeen) << sKey;
        EXPECT_EQ(LoadedForm("frmAbout"), nullptr) << sKey;
    }
}

TEST_F(MainWindowJourney, NarrowWindowWrapsTheItemBarToTwoRows) {
    frmMain& f = Main();
    f.SetWindowState(plat::vbNormal);
    Settle(200);
    ResizeByWindowManager(f.Window(), 560, 700);
    plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
    auto rows = [&] {
        float fTop = buttons(9).Top(), fBottom = buttons(9).Top();
        for (int i = 1; i <= 16; ++i) {
            fTop = std::min(fTop, buttons(i).Top());
            fBottom = std::max(fBottom, buttons(i).Top());
        }
        return fBottom > fTop ? 2 : 1;
    };
    ASSERT_TRUE(WaitUntil([&] { return rows() == 2; })) << "the item bar did not wrap";
    // Job leads the top row; the bar grew to hold both rows and the tabs sit below it.
    EXPECT_EQ(buttons(9).Left(), 0);
    float fLowest = 0;
    for (int i = 1; i <= 16; ++i)
        fLowest = std::max(fLowest, buttons(i).Top() + buttons(i).Height());
    EXPECT_GE(f.picToolBar().Height(), fLowest);
    EXPECT_GE(f.TabStrip().Top(), f.picToolBar().Top() + f.picToolBar().Height());
    SaveScreen("main-window-narrow");
}

// The maximised window on this screen (1280 pixels wide by default), then the window at
// widths the window manager gives it: the item buttons stretched to whole pixels never
// run past the window's right edge, on one row or two.
TEST_F(MainWindowJourney, EveryItemButtonLiesInsideTheWindow) {
    frmMain& f = Main();
    SaveScreen("main-window-item-bar");
    {
        SCOPED_TRACE("maximised");
        ExpectItemButtonsInsideTheWindow(f);
    }
    f.SetWindowState(plat::vbNormal);
    Settle(200);
    for (const int iWidth : {1100, 1000, 900, 700}) {
        SCOPED_TRACE(iWidth);
        ResizeByWindowManager(f.Window(), iWidth, 700);
        ASSERT_TRUE(WaitUntil([&] { return f.Window()->width() == iWidth; }))
            << f.Window()->width();
        Settle(200);
        ExpectItemButtonsInsideTheWindow(f);
    }
}

TEST_F(MainWindowJourney, GeneralHelpBesideTheMainWindowAndTheTeacherToggle) {
    frmMain& f = Main();
    frmHelpGen& help = GeneralHelp();
    ASSERT_TRUE(help.Visible());
    const QRect main = f.Window()->frameGeometry();
    const QRect side = help.Window()->frameGeometry();
    EXPECT_NEAR(side.right(), main.right(), 3);
    EXPECT_NEAR(side.top(), main.top(), 3);
    plat::ScrollBar& vbar = *help.VScrollView();
    // The wheel over the text scrolls it, though nothing in the window has the focus.
    ASSERT_FALSE(vbar.Widget()->hasFocus());
    Wheel(help.picPaper()->Widget(), -2);
    EXPECT_TRUE(WaitUntil([&] { return vbar.Value() > 0; }, 3000));
    EXPECT_EQ(help.picPaper()->Top(), -vbar.Value());
    SaveScreen("general-help-wheel");
    Wheel(help.picPaper()->Widget(), 2);
    EXPECT_TRUE(WaitUntil([&] { return vbar.Value() == 0; }, 3000));
    // Paging down the vertical bar with clicks below its thumb reaches the chart.
    QWidget* pBar = vbar.Widget();
    for (int i = 0; i < 4 && vbar.Value() < vbar.Max(); ++i)
        Click(pBar, QPoint(pBar->width() / 2, pBar->height() - 24));
    EXPECT_GT(vbar.Value(), 0);
    EXPECT_EQ(help.picPaper()->Top(), -vbar.Value());
    SaveScreen("general-help");

    // "Show Teacher" switches the tutorial off, then on again; its own button closes it.
    f.Window()->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return f.Window()->isActiveWindow(); }));
    Key("alt+s");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    ASSERT_TRUE(ClickOpenMenuItem("Show Teacher"));
    EXPECT_TRUE(WaitUntil([&] { return !Teach().IsLoaded(); }));
    EXPECT_EQ(plat::GetSetting("QuorventRes4", "HeadingLines", "STeach"), "False");
    Key("alt+s");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    ASSERT_TRUE(ClickOpenMenuItem("Show Teacher"));
    ASSERT_TRUE(WaitUntil([&] { return Teach().Visible(); }));
    EXPECT_TRUE(Teach().tmrTeach()->Enabled());
    // A Job in the tree (as a job that was opened): on its own timers the tutorial moves
    // to the next step and flashes the Design Conditions button.
    f.Tree().Nodes().Add(QString(), plat::tvwLast, "j1", "My House").SetTag(9);
    f.cmdItemButton()(2).SetEnabled(true);
    EXPECT_TRUE(WaitUntil(
        [&] { return Teach().lblTeach()->Caption().startsWith("Now we need to attach things"); },
        3000));
    EXPECT_TRUE(WaitUntil([&] { return f.cmdItemButton()(2).FontBold(); }));
    SaveScreen("tutorial-beside-main-window");
    Click(Teach().cmdGoodbye()->Widget());
    EXPECT_TRUE(WaitUntil([&] { return !Teach().IsLoaded(); }));
    EXPECT_FALSE(f.MenuItem("mnuTeacher").Checked());
    EXPECT_FALSE(f.cmdItemButton()(2).FontBold());
}

// View Manual on the menu bar and in the Help menu, and the general help's "Complete
// Instruction Manual" link, each clicked with the pointer, hand the desktop the manual the
// build made beside the program; no message is shown.
TEST_F(MainWindowJourney, ViewManualAndTheHelpLinkOpenTheManual) {
    const QString sManual = QStringLiteral(QV_RESIDENTIAL_FOLDER "/Manual for Residential 4.0.pdf");
    QFile pdf(sManual);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the build made no manual";
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    QStringList opened;
    plat::SetShellHook([&opened](const QString& s) {
        opened << s;
        return true;
    });
    const MenuPick viewManual = FindMenuItem(Main().Window(), "View Manual", QString());
    ASSERT_NE(viewManual.pMenu, nullptr);
    Click(viewManual.pBar, viewManual.pBar->actionGeometry(viewManual.pMenu).center());
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == 1; })) << "the menu bar's View Manual";

    ChooseFromHelp("View Manual");
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == 2; })) << "Help > View Manual";

    frmHelpGen& help = GeneralHelp();
    ASSERT_TRUE(help.Visible());
    ASSERT_EQ(help.URLManual()->Caption(), "Complete Instruction Manual");
    SaveScreen("general-help-manual-link");
    Click(help.URLManual()->Widget());
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == 3; })) << "the help window's link";
    plat::SetShellHook([](const QString&) { return true; });

    EXPECT_EQ(opened, QStringList(3, QUrl::fromLocalFile(sManual).toString()));
}

// A part of a scroll bar (its thumb, the trough above or below it), in the bar's pixels,
// as its style places it.
QRect PartOf(QScrollBar* apBar, QStyle::SubControl aPart) {
    QStyleOptionSlider option;
    option.initFrom(apBar);
    option.orientation = apBar->orientation();
    option.minimum = apBar->minimum();
    option.maximum = apBar->maximum();
    option.sliderPosition = apBar->sliderPosition();
    option.sliderValue = apBar->value();
    option.singleStep = apBar->singleStep();
    option.pageStep = apBar->pageStep();
    option.upsideDown = apBar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return apBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, aPart, apBar);
}
QRect ThumbOf(QScrollBar* apBar) {
    return PartOf(apBar, QStyle::SC_ScrollBarSlider);
}

// How much darker the thumb is drawn than the trough beside it (grey levels).
int iThumbDarkerBy(QScrollBar* apBar) {
    const QImage image = apBar->grab().toImage();
    const QRect thumb = ThumbOf(apBar);
    QRect trough = PartOf(apBar, QStyle::SC_ScrollBarAddPage);
    if (trough.height() < PartOf(apBar, QStyle::SC_ScrollBarSubPage).height())
        trough = PartOf(apBar, QStyle::SC_ScrollBarSubPage);
    const auto grey = [&](QPoint aAt) { return qGray(image.pixel(aAt)); };
    return grey(trough.center()) - grey(thumb.center());
}

// The general help's vertical bar runs with the page: at the top of the page its thumb
// is at the top of the bar; dragging the thumb down shows the page further down, and
// dragging it back up returns to the top.
TEST_F(MainWindowJourney, GeneralHelpScrollBarRunsWithThePage) {
    frmHelpGen& help = GeneralHelp();
    ASSERT_TRUE(help.Visible());
    plat::ScrollBar& vbar = *help.VScrollView();
    QScrollBar* pBar = vbar.Bar();
    ASSERT_TRUE(pBar->isVisible());
    ASSERT_GT(vbar.Max(), 0) << "the page fits the window: nothing to scroll";
    EXPECT_EQ(vbar.Value(), 0);
    EXPECT_EQ(help.picPaper()->Top(), 0);
    const QRect groove(0, 0, pBar->width(), pBar->height());
    QRect thumb = ThumbOf(pBar);
    // At the top of the page the thumb sits in the upper part of the bar, and it is the
    // darker part: a light thumb over most of the bar reads as the trough, and the trough
    // left below it as a thumb at the bottom.
    EXPECT_LT(thumb.center().y(), groove.center().y())
        << "thumb " << thumb.top() << ".." << thumb.bottom() << " of " << pBar->height();
    EXPECT_GE(iThumbDarkerBy(pBar), 20);
    SaveScreen("general-help-top");

    // Dragged down, the paper moves up: the page further down shows.
    Press(pBar, thumb.center());
    MoveTo(pBar, thumb.center() + QPoint(0, 12));
    MoveTo(pBar, thumb.center() + QPoint(0, pBar->height()));
    Release();
    EXPECT_TRUE(WaitUntil([&] { return vbar.Value() == vbar.Max(); }, 3000)) << vbar.Value();
    EXPECT_EQ(help.picPaper()->Top(), -vbar.Value());
    thumb = ThumbOf(pBar);
    EXPECT_GT(thumb.center().y(), groove.center().y());
    EXPECT_GE(iThumbDarkerBy(pBar), 20);
    SaveScreen("general-help-bottom");

    // Dragged back up, the page is at its top again.
    Press(pBar, thumb.center());
    MoveTo(pBar, thumb.center() - QPoint(0, 12));
    MoveTo(pBar, thumb.center() - QPoint(0, pBar->height()));
    Release();
    EXPECT_TRUE(WaitUntil([&] { return vbar.Value() == 0; }, 3000)) << vbar.Value();
    EXPECT_EQ(help.picPaper()->Top(), 0);
}

TEST_F(MainWindowJourney, ClosingThroughTheWindowManagerWritesTheDefaultsFile) {
    const QString sDefaults = program->rSettings().sJobDir() + ResidentialEdition().sDefaultsFile;
    QFile::remove(sDefaults);
    Main().MenuItem("mnuGenHelp").Click();
    ASSERT_TRUE(Teach().IsLoaded());
    Main().Window()->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return Main().Window()->isActiveWindow(); }));
    Key("alt+F4"); // the window manager's close
    ASSERT_TRUE(WaitUntil([&] { return !Main().IsLoaded(); }));
    EXPECT_TRUE(QFileInfo(sDefaults).isFile());
    EXPECT_GT(QFileInfo(sDefaults).size(), 0);
    EXPECT_FALSE(Teach().IsLoaded());
    EXPECT_FALSE(rResidentialKit(*program).rHelpWindows().rHelp().Window().IsLoaded());
    EXPECT_EQ(iEnded, 1);
}

} // namespace
} // namespace realinput
