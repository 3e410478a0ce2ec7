// The commercial program on a 640 x 480 screen under real pointer and keys: the job list
// stands whole on the screen, its Comment box included; the People/Vent panel's fresh-air
// captions stand clear of the value boxes; the Design Conditions panel shows a long city
// name whole; after a job is loaded its Job node is in view; a click on the tree after the
// wheel opens the node clicked; the main window cannot be dragged smaller than the screen. With
// QV_SCREENSHOT_DIR set, each leaves a picture.

#include "CommercialJourney.h"
#include "SmallScreenChecks.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"

#include <gtest/gtest.h>
#include <QListWidget>

namespace realinput {
namespace {

class CommSmallScreenJourney : public CommercialJourney {
protected:
    void Started() {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
    }
    // A new job of that name added from the first job list, whose look is checked first.
    void NewJob(const QString& asName) {
        Started();
        if (HasFatalFailure())
            return;
        bool bSeen = false;
        WhenModalShown([&](QWidget* apList) {
            bSeen = true;
            Settle(300);
            SaveScreen("small-comm-job-list");
            ExpectFrameOnTheScreen(apList, "the job list");
            ExpectWholeInItsWindow(mpProgram->rBrain().rStartupMgr()->rForm().fraDetails().Widget(),
                                   "the Comment box");
            PickFirstJobListRow();
        });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        ASSERT_TRUE(bSeen);
        AddNamed(ctJob, asName);
    }
};

TEST_F(CommSmallScreenJourney, TheJobListStandsWholeOnTheScreen) {
    NewJob(QStringLiteral("Warehouse"));
}

// An application with suggestions picked: "This works out to a fresh air requirement of:"
// and the other fresh-air captions stand clear of the value boxes.
TEST_F(CommSmallScreenJourney, PeopleFreshAirCaptionsStandClearOfTheBoxes) {
    NewJob(QStringLiteral("Warehouse"));
    if (HasFatalFailure())
        return;
    ClickNode(QStringLiteral("Warehouse"));
    AddNamed(ctFloor, QStringLiteral("Floor"));
    ClickNode(QStringLiteral("Warehouse"));
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    PanelControls::People& c = C().people;
    auto* pList = qobject_cast<QListWidget*>(c.lstApplication->Widget());
    if (!pList)
        pList = c.lstApplication->Widget()->findChild<QListWidget*>();
    ASSERT_NE(pList, nullptr);
    const QList<QListWidgetItem*> rows = pList->findItems("Auditorium", Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    Click(pList->viewport(), pList->visualItemRect(rows.front()).center());
    ASSERT_TRUE(WaitUntil([&] { return c.lblSugFA->Widget()->isVisible(); }));
    Settle(200);
    SaveScreen("small-comm-people");
    for (const plat::Label* pCaption :
         {c.lblFAPerCap, c.lblSugFACap, c.lblFACap, c.lblFAPerUnit, c.lblSugFAUnit}) {
        const QWidget* pText = pCaption->Widget();
        const QRect caption(pText->mapTo(pText->window(), QPoint(0, 0)), pText->size());
        for (const plat::Control* pBox :
             std::initializer_list<const plat::Control*>{c.lblFAPer, c.lblSugFA, c.txtFA}) {
            const QWidget* pWidget = pBox->Widget();
            const QRect box(pWidget->mapTo(pWidget->window(), QPoint(0, 0)), pWidget->size());
            EXPECT_FALSE(caption.intersects(box)) << pCaption->Caption().toStdString();
        }
    }
}

// Georgia's Savannah-Travis, copied in with "Use this set ->": the city list shows it whole.
TEST_F(CommSmallScreenJourney, TheDesignPanelShowsTheWholeCityName) {
    NewJob(QStringLiteral("Warehouse"));
    if (HasFatalFailure())
        return;
    ShowPanel(ctDesign);
    if (HasFatalFailure())
        return;
    PanelControls::Design& d = C().design;
    d.cmbState->SetText(QStringLiteral("Georgia"));
    d.cmbCity->SetText(QStringLiteral("Savannah-Travis"));
    Click(d.cmdUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return d.txtCity->Text() == "Savannah-Travis"; }));
    Settle(200);
    SaveScreen("small-comm-design");
    EXPECT_GE(d.cmbCity->Width(), d.cmbCity->WidthToShow({d.cmbCity->Text()}));
    ExpectWholeInItsWindow(d.cmbCity->Widget(), "the city list");
    ExpectWholeInItsWindow(d.cmbState->Widget(), "the state list");
}

// A job taller than the tree whose last record is a Misc row, which the Job owns, opened
// again from the job list: its Job node, selected, is in view. Then a wall clicked, its area
// box clicked, the wheel over the tree, another node clicked: that node's panel comes up.
TEST_F(CommSmallScreenJourney, AfterLoadTheJobNodeIsInViewAndAClickAfterTheWheelOpensItsNode) {
    NewJob(QStringLiteral("Warehouse"));
    if (HasFatalFailure())
        return;
    const auto add = [&](int aiType, const QString& asName) {
        // After an Add the tree has the focus: Home selects the Job.
        Key("Home");
        ASSERT_TRUE(WaitUntil([&] { return sSelected() == "Warehouse"; })) << asName.toStdString();
        AddNamed(aiType, asName);
    };
    for (int i = 1; i <= 22; ++i) {
        add(ctWall, QStringLiteral("Wall %1").arg(i));
        if (HasFatalFailure())
            return;
    }
    add(ctMisc, QStringLiteral("Miscellaneous"));
    if (HasFatalFailure())
        return;
    OpenAgainFromTheJobList(QStringLiteral("Warehouse"), 24);
    if (HasFatalFailure())
        return;
    SaveScreen("small-comm-loaded");
    EXPECT_EQ(sSelected(), "Warehouse");
    ExpectSelectedNodeInView(f().Tree(), "after Load");

    ExpectAClickAfterTheWheelOpensTheNodeClicked(
        *mpProgram, QStringLiteral("N Wall"),
        [&] { return mpProgram->rArea().rTxtArea()->Widget(); }, "small-comm-click-after-wheel");
}

TEST_F(CommSmallScreenJourney, TheMainWindowCannotBeMadeSmallerThanTheScreen) {
    NewJob(QStringLiteral("Warehouse"));
    if (HasFatalFailure())
        return;
    ExpectNoSmallerThanTheScreen(f(), "small-comm-main-smallest");
    ExpectWholeInItsWindow(C().job.txt[7]->Widget(), "the Job panel's Comment box");
}

} // namespace
} // namespace realinput
