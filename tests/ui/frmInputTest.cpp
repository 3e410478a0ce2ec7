/*
 * Tests the input box form. The fixture sets the caption, prompt and label height, and clears the
 * reply held in sInputReply. The tests then type into the number box, leave the window by keys,
 * buttons or code, and check the reply, whether the form is unloaded, and where the box sits.
 * Modal tests act through a WhenModalShown callback because Show(vbModal) does not return until
 * the window closes.
 */
#include "ui/frmInput.h"

#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "support/QtPrinters.h"
#include "ui/CCleaner.h"

#include "support/ClipboardKeys.h"
#include "support/WhenModalShown.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

// A single form is reused across all cases of a test, so Prepare must reset everything a case
// depends on.
class InputBox : public ::testing::Test {
protected:
    // Prepares the question as the duct sizing tool does.
    void Prepare(const QString& asPrompt, float afLabelHeight) {
        form.SetCaption(QStringLiteral("Duct Sizing"));
        form.lbl().SetCaption(asPrompt);
        form.lbl().SetHeight(afLabelHeight);
        form.txtRt().SetHelpContextID(10);
        // Clearing the reply means an answer left from an earlier show cannot make a check pass.
        sInputReply = QString();
    }
    // Shows modelessly and active, for typing.
    void ShowActive() {
        form.Show();
        // Typed keys reach the focused box only once the window is active, so the wait is asserted
        // before any typing.
        QApplication::setActiveWindow(form.Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
        QCoreApplication::processEvents();
    }
    CCleaner cleaner;
    // cleaner is declared before form, so it is constructed first and is already alive when form
    // takes it by reference.
    frmInput form{cleaner};
};

// The input box's number box takes the clipboard keys and the other roads in as every
// number box does.
TEST_F(InputBox, TheClipboardKeysInTheNumberBox) {
    Prepare(QStringLiteral("Enter the CFM."), 600);
    EntryRule::SetRange(form.txtRt(), EntryRange::Whole32(QStringLiteral("The CFM")));
    ShowActive();
    clipboardkeys::ExpectClipboardKeys(form.txtRt(), "txtRt");
    clipboardkeys::ExpectOtherRoutes(form.txtRt(), "txtRt", false);
    form.Unload();
}

// The answer by the way the window was left: only OK hands back the typed text.
TEST_F(InputBox, AnswerFollowsHowTheWindowWasLeft) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<void(frmInput&)> leave;
        const char* reply;
    };
    // "12a0" yields "120" because the number box drops the letter; an empty box under OK gives ""
    // rather than "Cancel".
    const Case cases[] = {
        {"OK with an empty box", "",
         [](frmInput& f) { QTest::keyClick(f.txtRt().Widget(), Qt::Key_Return); }, ""},
        {"OK by Enter", "12a0",
         [](frmInput& f) { QTest::keyClick(f.txtRt().Widget(), Qt::Key_Return); }, "120"},
        {"OK button", "75", [](frmInput& f) { f.cmdOK().Press(); }, "75"},
        {"Esc", "75", [](frmInput& f) { QTest::keyClick(f.txtRt().Widget(), Qt::Key_Escape); },
         "Cancel"},
        {"Cancel button", "75", [](frmInput& f) { f.cmdCancel().Press(); }, "Cancel"},
        {"close box", "75", [](frmInput& f) { f.Window()->close(); }, "Cancel"},
        {"unloaded by code", "75", [](frmInput& f) { f.Unload(plat::vbFormControlMenu); },
         "Cancel"},
    };
    // Every case must leave the form unloaded, as checked at the end, so the next ShowActive loads
    // it fresh.
    for (const Case& c : cases) {
        Prepare(QStringLiteral("Enter the new CFM for"), 300);
        // The preset shows that every way of leaving overwrites the reply, including the empty OK
        // case, which must give "".
        sInputReply = QStringLiteral("preset");
        ShowActive();
        ASSERT_TRUE(form.txtRt().Widget()->hasFocus()) << c.name;
        QTest::keyClicks(form.txtRt().Widget(), c.typed);
        c.leave(form);
        // Lets close and unload handlers queued by the leave action run before the reply is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(sInputReply, QString::fromLatin1(c.reply)) << c.name;
        EXPECT_FALSE(form.IsLoaded()) << c.name;
    }
}

TEST_F(InputBox, ModalQuestionReturnsTheTypedTextOrCancel) {
    Prepare(QStringLiteral("Enter the new CFM for\nSupply 1"), 600);
    // The callback runs once the modal window is up, and it does the typing while Show(vbModal) is
    // still blocked.
    WhenModalShown([this](QWidget*) {
        QTest::keyClicks(form.txtRt().Widget(), "140");
        QTest::keyClick(form.txtRt().Widget(), Qt::Key_Return);
    });
    form.Show(plat::vbModal);
    EXPECT_EQ(sInputReply, "140");
    // The reply is text; CCleaner's lClng turns "140" into the number 140.
    EXPECT_EQ(CCleaner().lClng(sInputReply), 140);

    Prepare(QStringLiteral("Enter the new CFM for\nSupply 1"), 600);
    WhenModalShown([this](QWidget*) { form.cmdCancel().Press(); });
    form.Show(plat::vbModal);
    EXPECT_EQ(sInputReply, "Cancel");
}

// The box sits right under the label's full height, with its left edge and width; its
// own height is kept.
TEST_F(InputBox, TwoLinePromptPutsTheBoxUnderTheLabel) {
    Prepare(QStringLiteral("Enter the new CFM for\nSupply 1"), 600);
    ShowActive();
    EXPECT_EQ(form.Caption(), "Duct Sizing");
    EXPECT_EQ(form.txtRt().Left(), 360);
    // By the rule above, 900 is the label's top plus its 600 height.
    EXPECT_EQ(form.txtRt().Top(), 900);
    EXPECT_EQ(form.txtRt().Width(), 2835);
    EXPECT_EQ(form.txtRt().Height(), 330);
    EXPECT_TRUE(form.txtRt().Widget()->hasFocus());
    form.Unload();
}

TEST_F(InputBox, ResizeMovesOnlyTheBox) {
    Prepare(QStringLiteral("Enter the new CFM for"), 300);
    ShowActive();
    form.lbl().Move(500, 200, 3000, 450);
    // The form grows 1500 wide and 900 high, yet the box follows only the label's new rectangle:
    // top 200 + height 450 = 650, with left 500 and width 3000.
    form.Move(form.Left(), form.Top(), form.Width() + 1500, form.Height() + 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.txtRt().Left(), 500);
    EXPECT_EQ(form.txtRt().Top(), 650);
    EXPECT_EQ(form.txtRt().Width(), 3000);
    EXPECT_EQ(form.txtRt().Height(), 330);
    EXPECT_EQ(form.lbl().Left(), 500);
    EXPECT_EQ(form.lbl().Top(), 200);
    // The buttons keep their positions, which shows that resizing the form leaves them alone.
    EXPECT_EQ(form.cmdOK().Left(), 3585);
    EXPECT_EQ(form.cmdOK().Top(), 165);
    EXPECT_EQ(form.cmdCancel().Left(), 3585);
    EXPECT_EQ(form.cmdCancel().Top(), 585);
    form.Unload();
}

TEST_F(InputBox, DesignLayout) {
    // Before Load the caption is still the design caption, not the one Prepare would set.
    EXPECT_EQ(form.Caption(), "Form1");
    form.Load();
    EXPECT_EQ(form.ScaleWidth(), 4785);
    EXPECT_EQ(form.ScaleHeight(), 1770);
    EXPECT_EQ(form.cmdOK().Caption(), "OK");
    // Default lets Enter press OK and Cancel lets Esc press Cancel, which matches the "OK by
    // Enter" and "Esc" cases above.
    EXPECT_TRUE(form.cmdOK().Default());
    EXPECT_EQ(form.cmdCancel().Caption(), "Cancel");
    EXPECT_TRUE(form.cmdCancel().Cancel());
    EXPECT_EQ(form.lbl().BackColor(), 0x00C0FFFFu);
    form.Unload();
}

} // namespace
