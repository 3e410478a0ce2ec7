#include "app/CBoxPrompts.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Each kind of prompt opens one box with the model's text, title, buttons, icon and
// default button, and gives the button back as the model's answer.
TEST(BoxPrompts, ShowTheModelsTextsInTheRightBoxes) {
    CBoxPrompts prompts;
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    dialogs.ExpectMsgBox(plat::vbRetry);
    dialogs.ExpectMsgBox(plat::vbCancel);
    dialogs.ExpectMsgBox(plat::vbYes);
    dialogs.ExpectMsgBox(plat::vbNo);
    prompts.Notice("Disk full", piCritical, "Saving");
    EXPECT_TRUE(prompts.bAskRetry("Not ready"));
    EXPECT_FALSE(prompts.bAskRetry("Not ready"));
    EXPECT_TRUE(prompts.bAskYesNo("Delete it?", true));
    EXPECT_FALSE(prompts.bAskYesNo("Keep it?", false, piNone));

    const auto& shown = dialogs.Shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].sPrompt, "Disk full");
    EXPECT_EQ(shown[0].sTitle, "Saving");
    EXPECT_EQ(shown[0].iStyle, plat::vbOKOnly | plat::vbCritical);
    EXPECT_EQ(shown[1].iStyle, plat::vbRetryCancel | plat::vbExclamation);
    EXPECT_EQ(shown[3].iStyle, plat::vbYesNo | plat::vbQuestion | plat::vbDefaultButton2);
    EXPECT_EQ(shown[4].iStyle, plat::vbYesNo);
}

TEST(BoxPrompts, BusyNestsAndEndsOnce) {
    CBoxPrompts prompts;
    prompts.BeginBusy();
    prompts.BeginBusy();
    prompts.EndBusy();
    prompts.EndBusy();
    prompts.EndBusy(); // one too many harms nothing
}

} // namespace
