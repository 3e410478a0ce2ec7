// The tutorial window on screen (offscreen platform): placement, the layout that follows
// the text, its timers and how it closes.

#include "guidance/CTeach.h"
#include "guidance/frmTeach.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Timer.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialTeach.h"
#include "TeachFakes.h"

#include <gtest/gtest.h>

namespace {

class TeachWindowTest : public ::testing::Test {
protected:
    TeachWindowTest() { mHost.Add(ResidentialEdition().codes.iJob, "My House"); }
    ~TeachWindowTest() override { mForm.Unload(); }

    int32_t Design() const { return ResidentialEdition().codes.iDesign; }

    plat::ScreenOverride mScreen{15, 1280, 1024}; // 19200 twips wide
    FakeTeachHost mHost;
    CTeach mTeach{ResidentialEdition().codes, ResidentialTeachScript(), mHost};
    frmTeach mForm{mTeach, mHost};
};

TEST_F(TeachWindowTest, StartsAtTheTopRightAFifthOfTheScreenWide) {
    mForm.ShowAtStartUp();
    EXPECT_NEAR(mForm.Width(), 3840, 15);
    EXPECT_NEAR(mForm.Left(), 15360, 15);
    EXPECT_NEAR(mForm.Top(), 0, 15);
    EXPECT_EQ(mForm.lblTeach()->Caption(),
              "Let's start a new job.  With 'New Job' selected, click on 'Load'");
    EXPECT_EQ(mForm.lblHeading()->Caption(), "Quick Start Teacher");
    EXPECT_FALSE(mForm.tmrTeach()->Enabled());
    EXPECT_FALSE(mForm.tmrFlash()->Enabled());

    // The first step once a job is open: the timers start, the window goes to the panels.
    mTeach.SetState(tsAddJob);
    EXPECT_TRUE(mForm.tmrTeach()->Enabled());
    EXPECT_EQ(mForm.tmrTeach()->Interval(), 400);
    EXPECT_EQ(mForm.tmrFlash()->Interval(), 1000);
    EXPECT_NEAR(mForm.Top(), mHost.mfPanelTop, 15);
}

TEST_F(TeachWindowTest, HeightFollowsTheTextAndTheButtonStaysCentred) {
    mForm.OpenTutorial();
    ASSERT_EQ(mTeach.lState(), tsAddDesign);
    const float fWideWidth = mForm.Width();
    const float fWideHeight = mForm.Height();
    const auto checkButton = [this] {
        plat::CommandButton& button = *mForm.cmdGoodbye();
        EXPECT_NEAR(button.Left(), (mForm.ScaleWidth() - button.Width()) / 2, 15);
        EXPECT_NEAR(button.Top() + 1.2 * button.Height(), mForm.ScaleHeight(), 15);
        EXPECT_GE(button.Top(), mForm.lblTeach()->Top() + mForm.lblTeach()->Height());
        // The white panel reaches the bottom border: no red strip beneath it.
        EXPECT_NEAR(mForm.lblbg()->Top() + mForm.lblbg()->Height(), mForm.ScaleHeight() - 30, 1);
    };
    checkButton();

    mForm.Move(mForm.Left(), mForm.Top(), 1800);
    mForm.Form_Resize();
    EXPECT_GT(mForm.Height(), fWideHeight);
    checkButton();

    mForm.Move(mForm.Left(), mForm.Top(), fWideWidth);
    mForm.Form_Resize();
    EXPECT_NEAR(mForm.Height(), fWideHeight, 15);
    checkButton();
}

TEST_F(TeachWindowTest, WrappedTextMeasuresLikeTheLabel) {
    mForm.OpenTutorial();
    plat::Label& text = *mForm.lblTeach();
    const int32_t lOneLine = mForm.lGetLabelHeight("Short", text);
    EXPECT_GT(lOneLine, 0);
    // Breaks at blanks only; a caret is ordinary text.
    EXPECT_GT(mForm.lGetLabelHeight(QString("word ").repeated(200), text), 10 * lOneLine);
    EXPECT_EQ(mForm.lGetLabelHeight("2 ^ 3", text), lOneLine);
    // A word wider than the label stays one line, and the window still lays out.
    const QString sLong(200, QLatin1Char('x'));
    EXPECT_EQ(mForm.lGetLabelHeight(sLong, text), lOneLine);
    mForm.SetTeachText(sLong);
    mForm.Form_Resize();
    EXPECT_EQ(text.Height(), lOneLine);
    EXPECT_GT(mForm.Height(), text.Top() + text.Height());
}

TEST_F(TeachWindowTest, CloseBoxInABoldPhaseLeavesTheButtonNormal) {
    mForm.OpenTutorial();
    ASSERT_EQ(mTeach.iFlashTarget(), Design());
    mForm.tmrFlash()->onTimer();
    mForm.tmrFlash()->onTimer();
    ASSERT_TRUE(mHost.mBold[Design()]);

    EXPECT_TRUE(mForm.Unload(plat::vbFormControlMenu));
    EXPECT_FALSE(mHost.mBold[Design()]);
    EXPECT_EQ(mTeach.iFlashTarget(), 0);
    EXPECT_EQ(mForm.tmrTeach(), nullptr);
    EXPECT_EQ(mForm.tmrFlash(), nullptr);
    EXPECT_EQ(mTeach.pWindow(), nullptr);
    EXPECT_EQ(mHost.miShowTeacherClicks, 0); // the menu's check mark stays on

    // Switched on again, it shows the job as it stands.
    mForm.OpenTutorial();
    EXPECT_EQ(mForm.lblTeach()->Caption().left(20), "Now we need to attac");
}

TEST_F(TeachWindowTest, CloseTeacherRunsTheShowTeacherCommand) {
    mForm.OpenTutorial();
    mForm.cmdGoodbye()->Press();
    EXPECT_EQ(mHost.miShowTeacherClicks, 1);
    mForm.CloseTutorial();
    EXPECT_FALSE(mForm.IsLoaded());
    EXPECT_FALSE(mHost.mBold[Design()]);
}

} // namespace
