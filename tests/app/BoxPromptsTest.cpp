#include "app/CBoxPrompts.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"

#include <QCursor>
#include <QGuiApplication>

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

// The wait cursor shows from the first BeginBusy to the matching last EndBusy; an EndBusy
// too many takes away no cursor the program did not set (here another window's).
TEST(BoxPrompts, BusyNestsAndEndsOnce) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    CBoxPrompts prompts;
    const auto cursorShape = [] {
        const QCursor* pCursor = QGuiApplication::overrideCursor();
        return pCursor ? pCursor->shape() : Qt::ArrowCursor;
    };
    prompts.BeginBusy();
    prompts.BeginBusy();
    EXPECT_EQ(cursorShape(), Qt::WaitCursor);
    prompts.EndBusy();
    EXPECT_EQ(cursorShape(), Qt::WaitCursor) << "the outer busy span is still open";
    prompts.EndBusy();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    prompts.EndBusy(); // one too many
    EXPECT_EQ(cursorShape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace
