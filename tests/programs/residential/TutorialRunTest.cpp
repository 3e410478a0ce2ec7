// The Quick Start Teacher in the running residential program, driven by Qt's test input
// on the offscreen platform: it waits at its first step beside the job list, then follows
// a new job on its own timers as the Job, the Design Conditions, the Infiltration and a
// Zone are added through the main window's buttons; the job list opened again later
// freezes its text until the list has gone.

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "guidance/frmHelpGen.h"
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
#include "platform/widgets/Menu.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/DialogQueue.h"
#include "support/WhenModalShown.h"

#include <functional>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

enum : int { itDesign = 2, itInfilt = 8, itJob = 9, itRoom = 12, itZone = 16 };

const QString kJobListText =
    QStringLiteral("Let's start a new job.  With 'New Job' selected, click on 'Load'");
const QString kAddJobText = QStringLiteral(
    "We need to get started by adding a House.  Type 'My House' in the Name box, and then click "
    "on 'Add'.  That will add the component to the 'Tree' on the left.");

class TutorialRun : public ::testing::Test {
protected:
    void SetUp() override {
        // "Show Teacher" is on by default.
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        mpProgram = modMain::Main(ResidentialKit());
        mpProgram->SetProgramEnd([] {});
    }
    void TearDown() override { mpProgram.reset(); }

    frmMain& Main() { return mpProgram->rMain(); }
    CTeach& Teach() { return rResidentialKit(*mpProgram).rHelpWindows().rTeach(); }
    frmTeach& TeachForm() { return rResidentialKit(*mpProgram).rHelpWindows().rTeachForm(); }
    CDrawerR& Drawer() { return rResidentialKit(*mpProgram).rDrawer(); }
    QString sText() { return TeachForm().lblTeach()->Caption(); }

    static void Click(plat::Control& arControl) {
        ASSERT_NE(arControl.Widget(), nullptr);
        QTest::mouseClick(arControl.Widget(), Qt::LeftButton);
    }
    static void TypeInto(QWidget* apEdit, const QString& asText) {
        ASSERT_NE(apEdit, nullptr);
        QTest::mouseClick(apEdit, Qt::LeftButton);
        QTest::keyClicks(apEdit, asText);
    }
    // Runs the job list at start-up and chooses "New Job" there. While the list is up,
    // a step of the tutorial's timer changes nothing: it waits at its first step.
    void StartNewJobAtStartUp() {
        bool bSeen = false;
        WhenModalShown([this, &bSeen](QWidget*) {
            CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
            ASSERT_NE(pList, nullptr);
            EXPECT_TRUE(pList->rForm().Visible());
            EXPECT_FALSE(TeachForm().tmrTeach()->Enabled());
            TeachForm().tmrTeach()->onTimer();
            EXPECT_EQ(Teach().lState(), 0);
            EXPECT_EQ(sText().toStdString(), kJobListText.toStdString());
            bSeen = true;
            pList->rForm().lstJobs().SetListIndex(0);
            Click(pList->rForm().cmd()(frmStartup::kLoad));
        });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        EXPECT_TRUE(bSeen);
    }
    // Waits for the tutorial's own timer to show a text that starts with asStart.
    ::testing::AssertionResult bShows(const QString& asStart) {
        if (QTest::qWaitFor([&] { return sText().startsWith(asStart); }, 3000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "state " << Teach().lState() << " shows \"" << sText().toStdString()
               << "\", not \"" << asStart.toStdString() << "...\"";
    }

    std::unique_ptr<CProgram> mpProgram;
};

TEST_F(TutorialRun, WaitsBesideTheJobListThenFollowsANewJob) {
    frmTeach& form = TeachForm();
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(Teach().lState(), 0);
    EXPECT_EQ(sText().toStdString(), kJobListText.toStdString());

    StartNewJobAtStartUp();
    EXPECT_EQ(Teach().lState(), 1);
    EXPECT_EQ(sText().toStdString(), kAddJobText.toStdString());
    EXPECT_TRUE(form.tmrTeach()->Enabled());
    EXPECT_TRUE(form.tmrFlash()->Enabled());
    EXPECT_FLOAT_EQ(form.Top(), Main().TypeFra()(0).Top());

    // Each user step, then the state, the text that starts it and the button that flashes.
    const struct {
        const char* sDoes;
        std::function<void()> act;
        int iState;
        const char* sText;
        int iFlash;
    } steps[] = {
        {"types the job's name and adds it",
         [&] {
             TypeInto(Drawer().rJob().txtJob[0]->Widget(), "My House");
             Click(Main().cmdACD()(0));
         },
         2,
         "Now we need to attach things to the House.  Start with the Design Conditions by "
         "clicking on the button labelled 'Design Conditions'",
         itDesign},
        {"opens the Design Conditions", [&] { Click(Main().cmdItemButton()(itDesign)); }, 2,
         "This is the Design Conditions screen.", 0},
        {"takes the catalogue's set and adds it",
         [&] {
             Click(*Drawer().rDesign().cmdDesUseThisSet);
             Click(Main().cmdACD()(0));
         },
         3, "Next we will add the Infiltration Component.", itInfilt},
        {"opens the Infiltration", [&] { Click(Main().cmdItemButton()(itInfilt)); }, 3,
         "Select the building tightness in Step 1.", 0},
        {"adds it", [&] { Click(Main().cmdACD()(0)); }, 4,
         "Notice how these components are 'attached'", itZone},
        {"opens the Zone", [&] { Click(Main().cmdItemButton()(itZone)); }, 4,
         "For the name of the Zone, select 'First Floor'", 0},
        {"names the zone and adds it",
         [&] {
             TypeInto(Drawer().rZone().cmbZoneName->Widget()->findChild<QLineEdit*>(),
                      "First Floor");
             Click(Main().cmdACD()(0));
         },
         5, "That's all the things that a House can own.", itRoom},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sDoes);
        step.act();
        ASSERT_TRUE(bShows(QString::fromUtf8(step.sText)));
        EXPECT_EQ(Teach().lState(), step.iState);
        EXPECT_EQ(Teach().iFlashTarget(), step.iFlash);
    }
    EXPECT_EQ(Main().Tree().Nodes().Count(), 4);
}

TEST_F(TutorialRun, OpeningTheJobListFreezesTheTextUntilItCloses) {
    StartNewJobAtStartUp();
    TypeInto(Drawer().rJob().txtJob[0]->Widget(), "My House");
    Click(Main().cmdACD()(0));
    ASSERT_TRUE(bShows("Now we need to attach things to the House."));
    const QString sBefore = sText();

    // "Open Existing Job" closes the job (the tree empties) and shows the list: the
    // tutorial goes to its waiting step and keeps the text it had.
    bool bSeen = false;
    WhenModalShown([&](QWidget*) {
        CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        EXPECT_EQ(Main().Tree().Nodes().Count(), 0);
        TeachForm().tmrTeach()->onTimer();
        EXPECT_EQ(Teach().lState(), 0);
        EXPECT_EQ(sText().toStdString(), sBefore.toStdString());
        // On its own timer too, for a while.
        QTest::qWait(900);
        EXPECT_EQ(Teach().lState(), 0);
        EXPECT_EQ(sText().toStdString(), sBefore.toStdString());
        bSeen = true;
        pList->rForm().lstJobs().SetListIndex(0);
        Click(pList->rForm().cmd()(frmStartup::kLoad));
    });
    Main().MenuItem("mnuOpenExisting").Click();
    EXPECT_TRUE(bSeen);
    // The list gone, the next step is derived from the new, empty job.
    ASSERT_TRUE(bShows(kAddJobText));
    EXPECT_EQ(Teach().lState(), 1);
}

// The general help window's manual link, with no manual beside the program, tells the
// user which file could not be opened; the window stays as it was.
TEST_F(TutorialRun, TheHelpWindowsManualLinkWithNoManualTellsTheUser) {
    Main().MenuItem("mnuGenHelp").Click();
    frmHelpGen& help = rResidentialKit(*mpProgram).rHelpWindows().rHelp().Window();
    ASSERT_TRUE(help.Visible());
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    QTest::mouseClick(help.URLManual()->Widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.sLastPrompt(),
              "Cannot open 'Manual for Residential 4.0.pdf': there is no file of that name in "
              "the folder '" +
                  QCoreApplication::applicationDirPath() + "'.");
    EXPECT_TRUE(help.Visible());
    EXPECT_EQ(help.lblHelp()->UBound(), 8);
}

} // namespace
