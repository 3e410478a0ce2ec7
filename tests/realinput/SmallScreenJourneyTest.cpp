// The residential program on a 640 x 480 screen under real pointer and keys: the job list
// stands whole on the screen, its Comment box included, with the Teacher and without; the
// Max Screen Pages box shows its whole title; the Design Conditions panel shows a long city
// name whole; after a job is loaded its Job node is in view; a click on the tree after the
// wheel opens the node clicked; the main window cannot be dragged smaller than the screen. With
// QV_SCREENSHOT_DIR set, each leaves a picture.

#include "ResidentialJourney.h"
#include "SmallScreenChecks.h"

#include "calc/EnumsR.h"
#include "guidance/frmTeach.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"

#include <gtest/gtest.h>
#include <QInputDialog>

namespace realinput {
namespace {

class SmallScreenJourney : public ResidentialJourney {
protected:
    SmallScreenJourney() : ResidentialJourney(true) {}

    void Started() {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
    }
    frmTeach& Teacher() { return rResidentialKit(*mpProgram).rHelpWindows().rTeachForm(); }
    // The job list now shown stands whole on the screen, its Comment box whole inside it;
    // saved as <asShot>.png, then its "New Job" row is loaded.
    void LookAtTheJobList(const QString& asShot) {
        CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        frmStartup& list = pList->rForm();
        Settle(300);
        SaveScreen(asShot);
        ExpectFrameOnTheScreen(list.Window(), asShot.toStdString());
        ExpectWholeInItsWindow(list.fraDetails().Widget(), "the Comment box");
        PickFirstJobListRow();
    }
    // A new job of that name added from the first job list.
    void NewJob(const QString& asName) {
        Started();
        if (HasFatalFailure())
            return;
        OpenFromJobList(QString());
        if (HasFatalFailure())
            return;
        TypeInto(drawer().rJob().txtJob[0]->Widget(), asName);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 1; }));
    }
};

TEST_F(SmallScreenJourney, TheJobListStandsWholeOnTheScreenWithAndWithoutTheTeacher) {
    Started();
    if (HasFatalFailure())
        return;
    // "Show Teacher" is on in a first run: the list stands at 5 % and 15 % of the screen.
    bool bSeen = false;
    WhenModalShown([&](QWidget*) {
        bSeen = true;
        EXPECT_TRUE(Teacher().IsLoaded() && Teacher().Visible());
        LookAtTheJobList("small-res-job-list-teacher");
    });
    ASSERT_TRUE(mpProgram->OpenFirstJob());
    ASSERT_TRUE(bSeen);
    Settle(200);

    // Without the Teacher the list is centred.
    ChooseMenuItem(f().Window(), "Settings", "Show Teacher");
    ASSERT_TRUE(WaitUntil([&] { return !Teacher().IsLoaded(); }));
    bSeen = false;
    WhenModalShown([&](QWidget*) {
        bSeen = true;
        LookAtTheJobList("small-res-job-list");
    });
    ChooseMenuItem(f().Window(), "File", "Open Existing Job");
    EXPECT_TRUE(WaitUntil([&] { return bSeen && !mpProgram->rBrain().rStartupMgr(); }));
}

// Settings > Max Screen Pages for Reports: the box is as wide as its title needs, so the
// window manager shows "Maximum Pages on Screen" whole.
TEST_F(SmallScreenJourney, TheMaxScreenPagesBoxShowsItsWholeTitle) {
    Started();
    if (HasFatalFailure())
        return;
    plat::SetDialogHooks({}, {});
    int iWidth = 0;
    QString sTitle;
    WhenModalShown([&](QWidget* apModal) {
        auto* pBox = qobject_cast<QInputDialog*>(apModal);
        if (!pBox) {
            apModal->close();
            return;
        }
        WaitUntil([&] { return pBox->isActiveWindow(); }, 2000);
        Settle(200);
        iWidth = pBox->frameGeometry().width();
        sTitle = pBox->windowTitle();
        SaveScreen("small-res-max-pages");
        Key("Escape");
    });
    ChooseMenuItem(f().Window(), "Settings", "Max Screen Pages for Reports");
    EXPECT_TRUE(WaitUntil([&] { return iWidth > 0 && !QApplication::activeModalWidget(); }));
    InstallStrictDialogHooks();
    EXPECT_EQ(sTitle, "Maximum Pages on Screen");
    EXPECT_GE(iWidth, plat::iTitleWidth(sTitle));
}

// Georgia's Savannah-Travis, copied in with "Use this set ->": the city list shows it whole.
TEST_F(SmallScreenJourney, TheDesignPanelShowsTheWholeCityName) {
    NewJob("Smith");
    if (HasFatalFailure())
        return;
    Click(ItemButton(itDesign));
    CDesignPanel& design = drawer().rDesign();
    ASSERT_TRUE(
        WaitUntil([&] { return design.cmbDesState && design.cmbDesState->Widget()->isVisible(); }));
    design.cmbDesState->SetText(QStringLiteral("Georgia"));
    design.cmbDesCity->SetText(QStringLiteral("Savannah-Travis"));
    Click(design.cmdDesUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return design.txtDesCity->Text() == "Savannah-Travis"; }));
    Settle(200);
    SaveScreen("small-res-design");
    plat::ComboBox& city = *design.cmbDesCity;
    EXPECT_GE(city.Width(), city.WidthToShow({city.Text()}));
    ExpectWholeInItsWindow(city.Widget(), "the city list");
    ExpectWholeInItsWindow(design.cmbDesState->Widget(), "the state list");
}

// A job taller than the tree, opened again from the job list: its Job node, selected, is in
// view. Then a zone clicked, its name box clicked, the wheel over the tree, another node
// clicked: that node's panel comes up.
TEST_F(SmallScreenJourney, AfterLoadTheJobNodeIsInViewAndAClickAfterTheWheelOpensItsNode) {
    NewJob("Smith");
    if (HasFatalFailure())
        return;
    for (int i = 1; i <= 16; ++i) {
        // After an Add the tree has the focus: Home selects the Job.
        Key("Home");
        ASSERT_TRUE(WaitUntil([&] { return sSelected() == "Smith"; })) << i;
        Click(ItemButton(itZone));
        TypeInto(*drawer().rZone().cmbZoneName, QStringLiteral("Zone %1").arg(i));
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == i + 1; })) << i;
    }
    OpenAgainFromTheJobList(QStringLiteral("Smith"), 17);
    if (HasFatalFailure())
        return;
    SaveScreen("small-res-loaded");
    EXPECT_EQ(sSelected(), "Smith");
    ExpectSelectedNodeInView(f().Tree(), "after Load");

    ExpectAClickAfterTheWheelOpensTheNodeClicked(
        *mpProgram, QStringLiteral("Zone 1"),
        [&] { return drawer().rZone().cmbZoneName->Widget(); }, "small-res-click-after-wheel");
}

TEST_F(SmallScreenJourney, TheMainWindowCannotBeMadeSmallerThanTheScreen) {
    NewJob("Smith");
    if (HasFatalFailure())
        return;
    ExpectNoSmallerThanTheScreen(f(), "small-res-main-smallest");
    ExpectWholeInItsWindow(drawer().rJob().txtJob[7]->Widget(), "the Job panel's Comment box");
}

} // namespace
} // namespace realinput
