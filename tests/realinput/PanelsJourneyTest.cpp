// The residential panels in the real main window: each panel built in its own type frame,
// fitted to the tab strip and shown alone, every control inside its frame; then the Job
// panel's boxes under Tab and the key filter of the people and vent entries as a user
// types. With QV_SCREENSHOT_DIR set, each shown panel is saved there as panel-<type>.png
// (a whole-screen picture) for a look by eye.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "calc/CChoiceSettings.h"
#include "design/CInfDesignR.h"
#include "design/DesignPanelLists.h"
#include "panels/CDrawerR.h"
#include "panels/CInfiltPanel.h"
#include "panels/CJobPanel.h"
#include "panels/CPeoplePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "ui/PanelFrames.h"

#include <array>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QWidget>

namespace realinput {
namespace {

// The residential type codes of the panels shown here.
enum PanelType : int {
    itDesign = 2,
    itDuct = 4,
    itFireplace = 5,
    itInfilt = 8,
    itJob = 9,
    itMisc = 10,
    itPeople = 11,
    itRoom = 12,
    itZone = 16,
};

class PanelsJourney : public ::testing::Test, public IPanelFrames {
protected:
    PanelsJourney() {
        mpProgram = modMain::Main(ResidentialKit());
        mpProgram->SetProgramEnd([] {});
        mpDrawer = std::make_unique<CDrawerR>(
            mpProgram->rMain(), mpProgram->rRunTimeUI(),
            PanelShared{*this, mpProgram->rArea(), mpProgram->rPerim(), CNoResultsFrame::rShared()},
            CDrawerR::Catalogues{rResidentialKit(*mpProgram).rCalc(), mDesign, mLists, mChoices});
    }
    ~PanelsJourney() override { mpProgram->rMain().Unload(); }

    plat::Frame* pFrame(int aiType) override { return Frame(aiType); }
    plat::Frame* Frame(int aiType) {
        plat::Frame*& p = mFrames.at(static_cast<size_t>(aiType));
        if (!p) {
            p = &mpProgram->rRunTimeUI().rLoadTypeFrame();
            mpProgram->rRunTimeUI().ResizeFrame(p);
        }
        return p;
    }
    // Builds the panel, shows its frame alone and lays it out.
    void ShowPanel(int aiType) {
        mpDrawer->LoadControls(aiType);
        // Only this frame shows: the program's own panel frames are hidden as well.
        for (const auto& p : mpProgram->rMain().TypeFra())
            p->SetVisible(false);
        Frame(aiType)->SetVisible(true);
        Frame(aiType)->ZOrder(0);
        mpDrawer->DrawControls(aiType);
        Settle(150);
    }
    void Screenshot(int aiType) const {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QProcess::execute(
            "import", {"-window", "root", QDir(dir).filePath(QString("panel-%1.png").arg(aiType))});
    }

    std::unique_ptr<CProgram> mpProgram;
    DesignPanelLists mLists;
    CInfDesignR mDesign{mLists};
    const CChoiceSettings mChoices; // both off
    std::unique_ptr<CDrawerR> mpDrawer;
    std::array<plat::Frame*, 17> mFrames{};
};

// Every control of a panel lies within its frame (no control cut off at the right or the
// bottom of the largest or the maximised frame).
TEST_F(PanelsJourney, EveryPanelFitsItsFrame) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rMain().Window()->isVisible(); }, 5000));
    for (int type :
         {itJob, itDesign, itInfilt, itDuct, itFireplace, itZone, itRoom, itPeople, itMisc}) {
        SCOPED_TRACE(type);
        ShowPanel(type);
        if (type == itInfilt) {
            // The recommended air changes, as a job with a floor area shows them.
            mpDrawer->rInfilt().lblInfiltSummerSug->SetCaption("1.25 ");
            mpDrawer->rInfilt().lblInfiltWinterSug->SetCaption("0.88 ");
            Settle(100);
            for (plat::Label* p :
                 {mpDrawer->rInfilt().lblInfiltSummerSug, mpDrawer->rInfilt().lblInfiltWinterSug})
                EXPECT_GE(p->Widget()->height(), p->Widget()->sizeHint().height())
                    << "a recommended value is cut off at the bottom";
        }
        QWidget* frame = Frame(type)->Widget();
        ASSERT_TRUE(frame->isVisible());
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible())
                continue;
            const QRect r = child->geometry();
            EXPECT_LE(r.right(), frame->width()) << child->metaObject()->className();
            EXPECT_LE(r.bottom(), frame->height()) << child->metaObject()->className();
            EXPECT_GE(r.left(), 0);
        }
        Screenshot(type);
    }
}

TEST_F(PanelsJourney, JobBoxesTabInAddressOrder) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ShowPanel(itJob);
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    const CJobPanel& job = mpDrawer->rJob();
    Click(job.txtJob[0]->Widget());
    Type("Smith");
    const int order[] = {1, 8, 2, 3, 4, 5, 6, 7};
    for (int i : order) {
        Key("Tab");
        EXPECT_TRUE(WaitUntil([&] {
            return job.txtJob[static_cast<size_t>(i)]->Widget()->hasFocus();
        })) << "after Tab expected box "
            << i;
    }
    EXPECT_EQ(job.txtJob[0]->Text(), "Smith");
}

// A name typed past what the job file keeps stops at the field's length: the box never
// shows more than the job will hold when it is opened again.
TEST_F(PanelsJourney, AJobNameTypedPastItsFieldStopsThere) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ShowPanel(itJob);
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    const CJobPanel& job = mpDrawer->rJob();
    Click(job.txtJob[0]->Widget());
    const QString sTyped =
        QStringLiteral("The Smith Family Residence at 1234 Long Street Name Avenue");
    ASSERT_EQ(sTyped.size(), 58);
    Type(sTyped);
    EXPECT_TRUE(WaitUntil([&] { return job.txtJob[0]->Text().size() == 50; }));
    EXPECT_EQ(job.txtJob[0]->Text(), sTyped.left(50));
}

TEST_F(PanelsJourney, NumberEntriesTakeDigitsOnly) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ShowPanel(itPeople);
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    plat::ComboBox& people = *mpDrawer->rPeople().cmbPeople;
    QLineEdit* edit = people.Widget()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    Click(edit);
    Type("a3x");
    EXPECT_TRUE(WaitUntil([&] { return people.Text() == "3"; })) << people.Text().toStdString();

    ShowPanel(itInfilt);
    plat::ComboBox& vent = *mpDrawer->rInfilt().cmbInfiltVent;
    QLineEdit* ventEdit = vent.Widget()->findChild<QLineEdit*>();
    ASSERT_NE(ventEdit, nullptr);
    Click(ventEdit);
    Type("q7-5");
    EXPECT_TRUE(WaitUntil([&] { return vent.Text() == "75"; }))
        << vent.Text().toStdString() << " edit " << ventEdit->text().toStdString();
}

} // namespace
} // namespace realinput
