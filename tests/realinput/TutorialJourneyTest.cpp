// The Quick Start Teacher beside the real program under real pointer and keys: at start-up
// it waits at the top right of the screen while the job list is up; "New Job" chosen
// there, it moves down to the panels and follows the new job on its own timers as the
// Job, the Design Conditions, the Infiltration and a Zone are added. With
// QV_SCREENSHOT_DIR set, the steps leave pictures of the screen.

#include "JourneySteps.h"
#include "RealInput.h"

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "guidance/frmTeach.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/Settings.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

namespace realinput {
namespace {

enum : int { itDesign = 2, itInfilt = 8, itRoom = 12, itZone = 16 };

class TutorialJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        // "Show Teacher" is on by default.
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        mpProgram = modMain::Main(ResidentialKit());
        mpProgram->SetProgramEnd([] {});
        ASSERT_TRUE(WaitUntil(
            [&] {
                QWidget* w = Main().Window();
                return w && w->isVisible() && w->isMaximized();
            },
            5000))
            << "the main window did not come up maximised";
        Settle(200);
    }
    void TearDown() override {
        mpProgram.reset();
        Settle(20);
    }

    frmMain& Main() { return mpProgram->rMain(); }
    CTeach& Teach() { return rResidentialKit(*mpProgram).rHelpWindows().rTeach(); }
    frmTeach& TeachForm() { return rResidentialKit(*mpProgram).rHelpWindows().rTeachForm(); }
    CDrawerR& Drawer() { return rResidentialKit(*mpProgram).rDrawer(); }
    QString sText() { return TeachForm().lblTeach()->Caption(); }
    QRect TeachFrame() { return TeachForm().Window()->frameGeometry(); }

    void TypeInto(QWidget* apEdit, const QString& asText) {
        ASSERT_NE(apEdit, nullptr);
        Click(apEdit);
        Key("ctrl+a");
        Type(asText);
    }

    // The job list's "New Job" row loaded, once the list is up.
    void StartNewJob() {
        QTimer::singleShot(0, [&] {
            CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
            ASSERT_NE(pList, nullptr);
            frmStartup& list = pList->rForm();
            ASSERT_TRUE(
                WaitUntil([&] { return list.Visible() && list.Window()->isActiveWindow(); }));
            Click(list.lstJobs().Widget(), QPoint(40, 8)); // the "New Job" row
            Click(list.cmd()(frmStartup::kLoad).Widget());
        });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        ASSERT_TRUE(WaitUntil([&] { return Main().Window()->isActiveWindow(); }));
        Settle(200);
    }

    std::unique_ptr<CProgram> mpProgram;
};

TEST_F(TutorialJourney, WaitsBesideTheJobListThenFollowsANewJob) {
    const QRect screen = QApplication::primaryScreen()->geometry();
    ASSERT_TRUE(WaitUntil([&] { return TeachForm().Visible(); }));
    EXPECT_EQ(Teach().lState(), 0);
    EXPECT_EQ(sText(), "Let's start a new job.  With 'New Job' selected, click on 'Load'");

    // The job list: the tutorial stands at the top right of the screen, a fifth of its
    // width, and waits however long the list is up.
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
        CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        frmStartup& list = pList->rForm();
        ASSERT_TRUE(WaitUntil([&] { return list.Visible() && list.Window()->isActiveWindow(); }));
        // The window manager frames it at the top right corner.
        EXPECT_TRUE(WaitUntil(
            [&] {
                const QRect frame = TeachFrame();
                return std::abs(frame.right() - screen.right()) <= 2 &&
                       std::abs(frame.top() - screen.top()) <= 2;
            },
            3000))
            << TeachFrame().left() << "," << TeachFrame().top();
        EXPECT_NEAR(TeachFrame().width(), screen.width() / 5, 3);
        Settle(300);
        EXPECT_EQ(Teach().lState(), 0);
        EXPECT_TRUE(sText().startsWith("Let's start a new job."));
        SaveScreen("tutorial-job-list");
        bSeen = true;
        Click(list.lstJobs().Widget(), QPoint(40, 8)); // the "New Job" row
        Click(list.cmd()(frmStartup::kLoad).Widget());
    });
    ASSERT_TRUE(mpProgram->OpenFirstJob());
    EXPECT_TRUE(bSeen);
    ASSERT_TRUE(WaitUntil([&] { return Main().Window()->isActiveWindow(); }));
    Settle(200);
    EXPECT_EQ(Teach().lState(), 1);
    EXPECT_TRUE(sText().startsWith("We need to get started by adding a House."));
    // Moved down to the top of the panel area, still at the right edge.
    const int iPanelTop = plat::Screen::PixelsY(Main().TypeFra()(0).Top());
    EXPECT_TRUE(WaitUntil([&] { return std::abs(TeachFrame().top() - iPanelTop) <= 2; }))
        << TeachFrame().top() << " for " << iPanelTop;
    EXPECT_NEAR(TeachFrame().right(), screen.right(), 2);

    // Each user step, then the state and the text that starts it.
    const struct {
        const char* sDoes;
        std::function<void()> act;
        int iState;
        const char* sText;
        const char* sShot;
    } steps[] = {
        {"types the job's name and adds it",
         [&] {
             TypeInto(Drawer().rJob().txtJob[0]->Widget(), "My House");
             Click(Main().cmdACD()(0).Widget());
         },
         2, "Now we need to attach things to the House.", "tutorial-state-2"},
        {"opens the Design Conditions", [&] { Click(Main().cmdItemButton()(itDesign).Widget()); },
         2, "This is the Design Conditions screen.", nullptr},
        {"takes the catalogue's set and adds it",
         [&] {
             Click(Drawer().rDesign().cmdDesUseThisSet->Widget());
             Click(Main().cmdACD()(0).Widget());
         },
         3, "Next we will add the Infiltration Component.", nullptr},
        {"opens the Infiltration and adds it",
         [&] {
             Click(Main().cmdItemButton()(itInfilt).Widget());
             ASSERT_TRUE(WaitUntil([&] { return sText().startsWith("Select the building"); }));
             Click(Main().cmdACD()(0).Widget());
         },
         4, "Notice how these components are 'attached'", nullptr},
        {"opens the Zone, names it and adds it",
         [&] {
             Click(Main().cmdItemButton()(itZone).Widget());
             ASSERT_TRUE(WaitUntil([&] { return sText().startsWith("For the name of the Zone"); }));
             TypeInto(Drawer().rZone().cmbZoneName->Widget()->findChild<QLineEdit*>(),
                      "First Floor");
             Click(Main().cmdACD()(0).Widget());
         },
         5, "That's all the things that a House can own.", "tutorial-state-5"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sDoes);
        step.act();
        ASSERT_TRUE(WaitUntil([&] { return sText().startsWith(step.sText); }))
            << "state " << Teach().lState() << ": " << sText().toStdString();
        EXPECT_EQ(Teach().lState(), step.iState);
        if (step.sShot) {
            Settle(300);
            SaveScreen(step.sShot);
        }
    }
    EXPECT_EQ(Main().Tree().Nodes().Count(), 4);
    // The Room button, which the last text points at, flashes bold on the second's tick.
    EXPECT_EQ(Teach().iFlashTarget(), itRoom);
    EXPECT_TRUE(WaitUntil([&] { return Main().cmdItemButton()(itRoom).FontBold(); }, 2500));

    // The window grows shorter, for a shorter text and when the user makes it wider: the
    // white panel still ends 30 twips above the bottom, the button centred above that.
    frmTeach& teach = TeachForm();
    QWidget* pWindow = teach.Window();
    const float fTwip = static_cast<float>(plat::Screen::TwipsPerPixelY());
    auto expectLaidOut = [&](const char* asShot) {
        SCOPED_TRACE(asShot);
        Settle(400);
        SaveScreen(asShot);
        EXPECT_NEAR(teach.lblbg()->Top() + teach.lblbg()->Height(), teach.ScaleHeight() - 30, 1);
        EXPECT_NEAR(teach.cmdGoodbye()->Left() * 2 + teach.cmdGoodbye()->Width(),
                    teach.ScaleWidth(), 2 * fTwip);
        EXPECT_LT(teach.cmdGoodbye()->Top() + teach.cmdGoodbye()->Height(),
                  teach.ScaleHeight() - 30);
        EXPECT_GE(teach.cmdGoodbye()->Top(), teach.lblTeach()->Top() + teach.lblTeach()->Height());
    };
    int iTallHeight = pWindow->height();
    Click(Main().cmdItemButton()(itRoom).Widget());
    ASSERT_TRUE(WaitUntil([&] { return sText().startsWith("Let's do a Whole House"); }));
    ASSERT_TRUE(WaitUntil([&] { return pWindow->height() < iTallHeight; }));
    expectLaidOut("tutorial-shorter-text");
    iTallHeight = pWindow->height();
    ResizeByWindowManager(pWindow, pWindow->width() * 2, iTallHeight);
    ASSERT_TRUE(WaitUntil([&] { return pWindow->height() < iTallHeight; }));
    expectLaidOut("tutorial-wider");
    // Dragged shorter than its text, it takes the text's height back.
    const int iFitHeight = pWindow->height();
    ResizeByWindowManager(pWindow, pWindow->width() / 2, iFitHeight / 3);
    ASSERT_TRUE(WaitUntil([&] { return pWindow->height() > iFitHeight; }));
    expectLaidOut("tutorial-dragged-short");
}

// Switched off and on again from the Settings menu, the Teacher stands where it stood at the
// first start: its frame, title bar included, at the top right corner of the screen, so the
// user can drag it by its title.
TEST_F(TutorialJourney, SwitchedOnAgainFromSettingsItsTitleBarIsOnTheScreen) {
    const QRect screen = QApplication::primaryScreen()->geometry();
    StartNewJob();
    if (HasFatalFailure())
        return;
    TypeInto(Drawer().rJob().txtJob[0]->Widget(), "My House");
    Click(Main().cmdACD()(0).Widget());
    ASSERT_TRUE(WaitUntil([&] { return sText().startsWith("Now we need to attach things"); }));

    ChooseMenuItem(Main().Window(), "Settings", "Show Teacher");
    ASSERT_TRUE(WaitUntil([&] { return !TeachForm().IsLoaded(); }));
    Settle(200);
    ChooseMenuItem(Main().Window(), "Settings", "Show Teacher");
    ASSERT_TRUE(WaitUntil([&] { return TeachForm().IsLoaded() && TeachForm().Visible(); }));
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QRect frame = TeachFrame();
            return TeachForm().Window()->geometry() != frame &&
                   std::abs(frame.top() - screen.top()) <= 2 &&
                   std::abs(frame.right() - screen.right()) <= 2;
        },
        3000))
        << "frame at " << TeachFrame().left() << "," << TeachFrame().top() << ", client at "
        << TeachForm().Window()->geometry().top();
    Settle(300);
    EXPECT_GE(TeachFrame().top(), screen.top());
    EXPECT_TRUE(sText().startsWith("Now we need to attach things"));
    SaveScreen("tutorial-switched-on-again");
}

} // namespace
} // namespace realinput
