#include "ui/CCleaner.h"

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/TextBox.h"
#include "support/ClipboardKeys.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "ui/EntryRule.h"
#include "ui/IKeyGuard.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

class FakeGuard : public IKeyGuard {
public:
    FakeGuard(bool abResults, bool abDialog, bool abCovered = true)
        : mbResults(abResults), mbDialog(abDialog), mbCovered(abCovered) {}
    bool bResultsShowing() const override { return mbResults; }
    bool bCoveredByResults(const plat::Control&) const override { return mbCovered; }
    bool bDialogOpen() const override { return mbDialog; }

private:
    bool mbResults;
    bool mbDialog;
    bool mbCovered;
};

// One key handed to the filter in a box of a kind, holding a text with a selection.
struct KeyCase {
    const char* name;
    int kind;
    const char* text;
    int selStart;
    int selLength;
    int key;
    int keyOut;          // what the filter lets through (0 = dropped)
    const char* textOut; // the box's text right after the filter
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, KeyPassesOrIsDroppedAndTheTextIsAdjusted) {
    const KeyCase& c = GetParam();
    plat::TextBox box;
    box.SetHelpContextID(c.kind);
    box.SetText(QString::fromLatin1(c.text));
    box.SetSelStart(c.selStart);
    box.SetSelLength(c.selLength);
    int key = c.key;
    CCleaner().CheckKeyPressed(key, box);
    EXPECT_EQ(key, c.keyOut);
    EXPECT_EQ(box.Text(), QString::fromLatin1(c.textOut));
}

const KeyCase kKeyCases[] = {
    // Unsigned whole numbers: digits and Backspace only.
    {"WholeDigit", 10, "12", 2, 0, '5', '5', "12"},
    {"WholeLetter", 10, "12", 2, 0, 'a', 0, "12"},
    {"WholeMinus", 10, "12", 2, 0, '-', 0, "12"},
    {"WholePoint", 10, "12", 2, 0, '.', 0, "12"},
    {"WholeBackspace", 10, "12", 2, 0, 8, 8, "12"},
    {"WholeDigitReplacesSelection", 10, "1234", 1, 2, '5', '5', "14"},
    {"WholeDroppedKeyStillDeletesSelection", 10, "1234", 1, 2, 'a', 0, "14"},
    // Backspace deletes only the selection (the box's own Backspace does it).
    {"WholeBackspaceKeepsSelectionForTheBox", 10, "1234", 1, 2, 8, 8, "1234"},
    // Signed whole numbers: a minus anywhere makes the number negative, once.
    {"SignedMinusInEmptyBox", 11, "", 0, 0, '-', '-', ""},
    {"SignedMinusAnywhereNegates", 11, "12", 1, 0, '-', 0, "-12"},
    {"SignedSecondMinusKeepsNegative", 11, "-12", 3, 0, '-', 0, "-12"},
    {"SignedPoint", 11, "12", 2, 0, '.', 0, "12"},
    {"SignedMinusOverWholeSelection", 11, "12", 0, 2, '-', '-', ""},
    // Unsigned decimals: one point.
    {"DecimalFirstPoint", 12, "15", 2, 0, '.', '.', "15"},
    {"DecimalSecondPoint", 12, "1.5", 3, 0, '.', 0, "1.5"},
    {"DecimalPointReplacingSelectedPoint", 12, "1.5", 1, 1, '.', '.', "15"},
    {"DecimalMinus", 12, "1.5", 3, 0, '-', 0, "1.5"},
    {"DecimalDigit", 12, "1.5", 3, 0, '0', '0', "1.5"},
    // Signed decimals: both rules.
    {"SignedDecimalMinus", 13, "1.5", 3, 0, '-', 0, "-1.5"},
    {"SignedDecimalMinusEmpty", 13, "", 0, 0, '-', '-', ""},
    {"SignedDecimalPoint", 13, "-1", 2, 0, '.', '.', "-1"},
    {"SignedDecimalSecondPoint", 13, "-2.5", 4, 0, '.', 0, "-2.5"},
    {"SignedDecimalLetter", 13, "2", 1, 0, 'x', 0, "2"},
    // Other kinds are not filtered, and keep the selection.
    {"NoKindLetter", 0, "ab", 0, 1, 'x', 'x', "ab"},
    {"KindNineMinus", 9, "ab", 2, 0, '-', '-', "ab"},
    {"KindFourteenLetter", 14, "ab", 2, 0, 'z', 'z', "ab"},
    // A formatted number's trailing blank goes as soon as a digit or point is typed, so the
    // key continues the number; the caret stays within it.
    {"WholeDigitAfterFormatBlank", 10, "4 ", 2, 0, '5', '5', "4"},
    {"WholeDigitBeforeFormatBlank", 10, "4 ", 0, 0, '5', '5', "4"},
    {"GroupedDigitAfterFormatBlank", 11, "-1,234 ", 7, 0, '5', '5', "-1,234"},
    {"DecimalPointAfterFormatBlank", 12, "4 ", 2, 0, '.', '.', "4"},
    {"SelectedFormatBlankIsReplaced", 12, "4.5 ", 3, 1, '0', '0', "4.5"},
    {"BackspaceLeavesTheBlankToTheBox", 10, "4 ", 2, 0, 8, 8, "4 "},
    {"UnfilteredBoxKeepsItsBlank", 0, "4 ", 2, 0, '5', '5', "4 "},
    // Ctrl+A (1) goes to the box, which selects its whole text; nothing is deleted.
    {"WholeSelectAll", 10, "12,005 ", 2, 0, 1, 1, "12,005 "},
    {"SignedDecimalSelectAllOverSelection", 13, "-1.5 ", 1, 2, 1, 1, "-1.5 "},
    {"NoKindSelectAll", 0, "ab", 0, 1, 1, 1, "ab"},
    // Keys that are commands (Esc 27, Ctrl with a letter, any other key with Ctrl, Alt, Super or
    // Hyper 127)
    // never touch a number: dropped, its selection and text kept. A box of another kind
    // gets them, to undo or redo itself.
    {"WholeEsc", 10, "1234", 1, 2, 27, 0, "1234"},
    {"WholeCtrlZ", 10, "1234", 1, 2, 26, 0, "1234"},
    {"SignedCtrlY", 11, "-12", 0, 3, 25, 0, "-12"},
    {"DecimalCtrlS", 12, "1.5 ", 0, 4, 19, 0, "1.5 "},
    {"SignedDecimalCtrlB", 13, "-1.5", 1, 3, 2, 0, "-1.5"},
    {"WholeAltKey", 10, "12", 0, 2, 127, 0, "12"},
    {"NoKindCtrlZ", 0, "ab", 0, 1, 26, 26, "ab"},
    {"NoKindEsc", 0, "ab", 0, 1, 27, 27, "ab"},
    {"NoKindAltKey", 0, "ab", 0, 1, 127, 127, "ab"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, KeyFilter, ::testing::ValuesIn(kKeyCases),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// Enter is translated to a Tab only in a single-line text box; elsewhere it goes on to
// the input kind's filter, which drops it without touching the number.
TEST(KeyFilterEnter, MultiLineBoxesAndCombosAreNotTranslated) {
    struct Case {
        bool combo;
        int kind;
        int keyOut;
    };
    const Case cases[] = {{false, 0, 13}, {false, 12, 0}, {true, 0, 13}, {true, 10, 0}};
    for (const Case& c : cases) {
        std::unique_ptr<plat::Control> ctl;
        if (c.combo)
            ctl = std::make_unique<plat::ComboBox>();
        else
            ctl = std::make_unique<plat::TextBox>(QStringLiteral("txt"), true);
        ctl->SetHelpContextID(c.kind);
        if (auto* pCombo = dynamic_cast<plat::ComboBox*>(ctl.get())) {
            pCombo->SetText(QStringLiteral("14"));
            pCombo->SetSelStart(0);
            pCombo->SetSelLength(2);
        }
        int key = 13;
        CCleaner().CheckKeyPressed(key, *ctl);
        EXPECT_EQ(key, c.keyOut) << "combo " << c.combo << " kind " << c.kind;
        if (auto* pCombo = dynamic_cast<plat::ComboBox*>(ctl.get())) {
            EXPECT_EQ(pCombo->Text(), "14") << "kind " << c.kind;
        }
    }
}

TEST(KeyFilterCombo, SignedRulesWorkOnTheEditField) {
    plat::ComboBox combo;
    combo.SetHelpContextID(13);
    combo.SetText(QStringLiteral("5"));
    int key = '-';
    CCleaner().CheckKeyPressed(key, combo);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(combo.Text(), "-5");
}

// The results guard: keys typed into the main window's boxes are dropped while the results
// show, unless a dialog over them is open; then they are filtered as usual. A box of
// another window is never covered by the results and always filtered as usual.
TEST(KeyFilterGuard, ResultsOnScreenDropEveryKeyUnlessADialogIsOpen) {
    struct Case {
        bool install;
        bool results;
        bool dialog;
        int kind;
        int key;
        int keyOut;
        bool covered = true;
    };
    const Case cases[] = {
        {false, false, false, 0, 'x', 'x'},
        {true, false, false, 0, 'x', 'x'},
        {true, true, false, 0, 'x', 0},
        {true, true, false, 10, '7', 0},
        {true, true, false, 0, 8, 0},
        {true, true, true, 10, '7', '7'},
        {true, true, true, 10, 'x', 0},
        {true, false, true, 10, '7', '7'},
        {true, true, false, 10, '7', '7', false},
        {true, true, false, 10, 'x', 0, false},
    };
    for (const Case& c : cases) {
        FakeGuard guard(c.results, c.dialog, c.covered);
        CCleaner cleaner;
        if (c.install)
            cleaner.Install(guard);
        plat::TextBox box;
        box.SetHelpContextID(c.kind);
        box.SetText(QStringLiteral("12"));
        box.SetSelStart(0);
        box.SetSelLength(2);
        int key = c.key;
        cleaner.CheckKeyPressed(key, box);
        EXPECT_EQ(key, c.keyOut) << c.results << c.dialog << c.covered << " kind " << c.kind;
        if (c.keyOut == 0 && c.results && !c.dialog && c.covered) {
            EXPECT_EQ(box.Text(), "12"); // the guard touches nothing
        }
    }
}

// Typing for real, through a window: the filter sits in the box's key-press handler.
class TypingForm : public plat::Form {
public:
    explicit TypingForm(const CCleaner& arCleaner)
        : Form(QStringLiteral("frmTyping")), mrCleaner(arCleaner) {}
    plat::TextBox* first = nullptr;
    plat::TextBox* second = nullptr;
    plat::TextBox* comment = nullptr;

protected:
    void Design() override {
        first = &Add(std::make_unique<plat::TextBox>(QStringLiteral("first")));
        second = &Add(std::make_unique<plat::TextBox>(QStringLiteral("second")));
        comment = &Add(std::make_unique<plat::TextBox>(QStringLiteral("comment"), true));
        second->SetTop(600);
        comment->SetTop(1200);
        first->SetTabIndex(0);
        second->SetTabIndex(1);
        comment->SetTabIndex(2);
        for (plat::TextBox* box : {first, second, comment})
            box->Events().KeyPress = [this, box](int, int& key) {
                mrCleaner.CheckKeyPressed(key, *box);
            };
    }

private:
    const CCleaner& mrCleaner;
};

class KeyFilterTyping : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        QApplication::setActiveWindow(form.Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    }
    CCleaner cleaner;
    TypingForm form{cleaner};
};

TEST_F(KeyFilterTyping, TypedKeysFollowTheKindAndSelectionIsReplaced) {
    form.first->SetHelpContextID(11);
    form.first->SetFocus();
    QTest::keyClicks(form.first->Widget(), "1a2-.-3");
    EXPECT_EQ(form.first->Text(), "-123");
    form.first->SetSelStart(1);
    form.first->SetSelLength(2);
    QTest::keyClick(form.first->Widget(), Qt::Key_9);
    EXPECT_EQ(form.first->Text(), "-93");
    // Backspace over a selection deletes the selection and nothing more.
    form.first->SetSelStart(1);
    form.first->SetSelLength(1);
    QTest::keyClick(form.first->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(form.first->Text(), "-3");
}

TEST_F(KeyFilterTyping, ADigitTypedAfterAFormattedNumberContinuesIt) {
    const struct {
        int kind;
        const char* shown; // as the program formats it
        const char* typed;
        const char* text;
        double value;
    } cases[] = {{10, "4 ", "5", "45", 45},
                 {10, "1,200 ", "0", "1,2000", 12000},
                 {12, "2.5 ", "5", "2.55", 2.55},
                 {12, "3 ", ".5", "3.5", 3.5}};
    for (const auto& c : cases) {
        form.first->SetHelpContextID(c.kind);
        form.first->SetText(QString::fromLatin1(c.shown));
        form.first->SetFocus();
        form.first->SetSelStart(static_cast<int>(strlen(c.shown)));
        QTest::keyClicks(form.first->Widget(), c.typed);
        EXPECT_EQ(form.first->Text(), QString::fromLatin1(c.text)) << c.shown;
        EXPECT_EQ(EntryRule::dValueOf(form.first->Text()).value_or(-1), c.value) << c.shown;
    }
}

// Ctrl+A then a number replaces what the box held, in a text box and a combo's field.
TEST_F(KeyFilterTyping, CtrlASelectsTheWholeTextSoTypingReplacesIt) {
    for (int kind : {10, 11, 12, 13, 0}) {
        form.first->SetHelpContextID(kind);
        form.first->SetText(QStringLiteral("12,005 "));
        form.first->SetFocus();
        form.first->SetSelStart(2);
        QTest::keyClick(form.first->Widget(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(form.first->SelLength(), 7) << kind;
        QTest::keyClicks(form.first->Widget(), "300");
        EXPECT_EQ(form.first->Text(), "300") << kind;
    }
}

// Every clipboard key, pressed in a window: a number copied or cut from one box goes into
// another, and the pasted text follows the second box's rules.
TEST_F(KeyFilterTyping, ClipboardKeysCopyCutAndPasteNumbersBetweenBoxes) {
    struct Case {
        const char* name;
        Qt::Key copyKey;
        Qt::KeyboardModifier copyMods;
        Qt::Key pasteKey;
        Qt::KeyboardModifier pasteMods;
        int secondKind;
        const char* firstOut;
        const char* secondOut;
    };
    const Case cases[] = {
        {"CtrlCCtrlV", Qt::Key_C, Qt::ControlModifier, Qt::Key_V, Qt::ControlModifier, 10, "1,250 ",
         "1250"},
        {"CtrlInsertShiftInsert", Qt::Key_Insert, Qt::ControlModifier, Qt::Key_Insert,
         Qt::ShiftModifier, 12, "1,250 ", "1250"},
        {"CtrlXCtrlV", Qt::Key_X, Qt::ControlModifier, Qt::Key_V, Qt::ControlModifier, 11, "",
         "1250"},
        {"ShiftDeleteShiftInsert", Qt::Key_Delete, Qt::ShiftModifier, Qt::Key_Insert,
         Qt::ShiftModifier, 13, "", "1250"},
    };
    for (const Case& c : cases) {
        form.first->SetHelpContextID(10);
        form.first->SetText(QStringLiteral("1,250 "));
        form.second->SetHelpContextID(c.secondKind);
        form.second->SetText(QStringLiteral("7"));
        form.first->SetFocus();
        QTest::keyClick(form.first->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.first->Widget(), c.copyKey, c.copyMods);
        EXPECT_EQ(form.first->Text(), QString::fromLatin1(c.firstOut)) << c.name;
        form.second->SetFocus();
        QTest::keyClick(form.second->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.second->Widget(), c.pasteKey, c.pasteMods);
        EXPECT_EQ(form.second->Text(), QString::fromLatin1(c.secondOut)) << c.name;
    }
    // Letters on the clipboard leave the box as it was, with the reason.
    plat::SetClipboardText(QStringLiteral("abc"));
    for (const auto& [key, mods] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                    std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        form.second->SetSelStart(0);
        form.second->SetSelLength(2);
        QTest::keyClick(form.second->Widget(), key, mods);
        EXPECT_EQ(form.second->Text(), "1250");
        EXPECT_EQ(dialogs.sLastPrompt(), "This entry needs a number.");
    }
    // A box without an input kind pastes whatever it is given.
    form.comment->SetFocus();
    QTest::keyClick(form.comment->Widget(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form.comment->Text(), "abc");
}

// Opens the field's edit menu as the menu key does and picks the entry its keys name (Paste,
// Undo). The menu runs a loop of its own: the pick comes from a timer.
void FromEditMenu(QWidget* apField, QKeySequence::StandardKey aKeys) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, aKeys] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        poll.stop();
        const QString sKeys =
            QLatin1Char('\t') + QKeySequence(aKeys).toString(QKeySequence::NativeText);
        bool bPicked = false;
        for (QAction* pEntry : pMenu->actions()) {
            if (!bPicked && pEntry->text().endsWith(sKeys) && pEntry->isEnabled()) {
                pEntry->trigger();
                bPicked = true;
            }
        }
        EXPECT_TRUE(bPicked) << sKeys.toStdString();
        pMenu->close();
    });
    poll.start(10);
    const QPoint at = apField->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, apField->mapToGlobal(at));
    QApplication::sendEvent(apField, &menuKey);
}

// Every road text takes into a box, walked in a number box: each goes through the filter,
// so the box takes only what it would take typed, says why it refuses, and a command never
// touches the number. A text box of no kind takes each as it always did.
TEST_F(KeyFilterTyping, EveryRoadIntoANumberBoxGoesThroughTheFilter) {
    const QString kRefused = QStringLiteral("The number of people needs a number.");
    plat::TextBox* pBox = form.first;
    QWidget* field = pBox->Widget();
    pBox->SetHelpContextID(10);
    EntryRule::SetRange(*pBox, EntryRange::Whole32(QStringLiteral("The number of people")));
    pBox->SetFocus();
    const auto selected = [&](const char* asText) {
        pBox->SetText(QString::fromLatin1(asText));
        pBox->SetSelStart(0);
        pBox->SetSelLength(static_cast<int>(pBox->Text().size()));
    };
    const auto expectRefused = [&](const char* asRoad, const std::function<void()>& aDo) {
        selected("14 ");
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        aDo();
        EXPECT_EQ(pBox->Text(), "14 ") << asRoad;
        ASSERT_EQ(dialogs.Shown().size(), 1u) << asRoad;
        EXPECT_EQ(dialogs.sLastPrompt(), kRefused) << asRoad;
    };
    const auto expectTaken = [&](const char* asRoad, const char* asOut,
                                 const std::function<void()>& aDo) {
        selected("14 ");
        DialogQueue dialogs;
        aDo();
        EXPECT_EQ(pBox->Text(), QString::fromUtf8(asOut)) << asRoad;
        EXPECT_TRUE(dialogs.Shown().empty()) << asRoad;
    };
    const auto drop = [&](const char* asText, QPoint aAt) {
        return clipboardkeys::Drop(*pBox, QString::fromLatin1(asText), aAt);
    };
    const auto commit = [&](const char* asText) {
        clipboardkeys::Commit(*pBox, QString::fromUtf8(asText));
    };
    const QPoint end(field->width() - 4, field->height() / 2);

    // Typed keys.
    expectTaken("typed digit", "5", [&] { QTest::keyClick(field, Qt::Key_5); });
    // Command keys: the number and its selection stay.
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_S, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_B, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_A, Qt::KeyboardModifiers(Qt::AltModifier)},
          std::pair{Qt::Key_Backspace, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_5, Qt::KeyboardModifiers(Qt::MetaModifier)},
          std::pair{Qt::Key_Q, Qt::KeyboardModifiers(Qt::MetaModifier)},
          std::pair{Qt::Key_Backspace, Qt::KeyboardModifiers(Qt::MetaModifier)},
          std::pair{Qt::Key_F2, Qt::KeyboardModifiers()}}) {
        expectTaken("command key", "14 ", [&, key = key, mods = mods] {
            QTest::keyClick(field, key, mods);
            EXPECT_EQ(pBox->SelLength(), 3) << key;
        });
    }
    // Undo and redo, by key and by the edit menu, after a number typed over another: the
    // box keeps what was typed; it never goes back to an empty box.
    for (const auto& undo : std::vector<std::function<void()>>{
             [&] { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); },
             [&] { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
             [&] { QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier); },
             [&] { FromEditMenu(field, QKeySequence::Undo); }}) {
        expectTaken("undo", "7", [&] {
            QTest::keyClick(field, Qt::Key_7);
            undo();
        });
    }
    // The clipboard keys and the edit menu's Paste.
    plat::SetClipboardText(QStringLiteral("abc"));
    expectRefused("Ctrl+V", [&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); });
    expectRefused("edit menu", [&] { FromEditMenu(field, QKeySequence::Paste); });
    plat::SetClipboardText(QStringLiteral("250"));
    expectTaken("Shift+Insert", "250",
                [&] { QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); });
    expectTaken("edit menu", "250", [&] { FromEditMenu(field, QKeySequence::Paste); });
    // The middle button, on a system with a mouse selection.
    if (QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
        expectRefused("middle button", [&] { QTest::mouseClick(field, Qt::MiddleButton); });
    }
    // A drop lands where it is dropped; one refused is no move: the text stays where it
    // was dragged from.
    expectRefused("drop", [&] { EXPECT_FALSE(drop("abc", end)); });
    expectTaken("drop", "1425", [&] { EXPECT_TRUE(drop("25", end)); });
    // An input method's text: one character as typed, more as a paste.
    expectTaken("composed digit", "8", [&] { commit("8"); });
    expectTaken("composed letter", "", [&] { commit("x"); });
    expectTaken("composed number", "250", [&] { commit("250"); });
    expectRefused("composed text", [&] { commit("12ab"); });

    // A box of no kind takes every road as it always did.
    pBox = form.second;
    field = pBox->Widget();
    pBox->SetFocus();
    expectTaken("name: typed then undone", "14 ", [&] {
        QTest::keyClicks(field, "ab");
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    });
    expectTaken("name: Super with a letter types nothing", "14 ",
                [&] { QTest::keyClick(field, Qt::Key_Q, Qt::MetaModifier); });
    expectTaken("name: drop", "14 N Wall", [&] { EXPECT_TRUE(drop("N Wall", end)); });
    expectTaken("name: composed", "\u00e9t\u00e9", [&] { commit("\u00e9t\u00e9"); });
}

// A drop from elsewhere, its source proposing a move, is answered as a copy in a number
// box, a name box and a comment: a source told of a move would delete what was dragged.
TEST_F(KeyFilterTyping, ADropFromElsewhereIsACopyNeverAMove) {
    form.first->SetHelpContextID(10);
    const struct {
        plat::TextBox* pBox;
        const char* sDropped;
    } boxes[] = {{form.first, "25"}, {form.second, "N Wall"}, {form.comment, "N Wall"}};
    for (const auto& b : boxes) {
        const std::string sWhere = b.pBox->Name().toStdString();
        b.pBox->SetText(QStringLiteral("14"));
        b.pBox->SetFocus();
        DialogQueue dialogs;
        EXPECT_EQ(clipboardkeys::DropAction(*b.pBox, QString::fromLatin1(b.sDropped), {}, true),
                  Qt::CopyAction)
            << sWhere;
        EXPECT_TRUE(b.pBox->Text().contains(QString::fromLatin1(b.sDropped)))
            << sWhere << ": " << b.pBox->Text().toStdString();
        EXPECT_TRUE(dialogs.Shown().empty()) << sWhere;
    }
}

TEST_F(KeyFilterTyping, EnterMovesOnFromASingleLineBoxAndStartsALineInAComment) {
    form.first->SetHelpContextID(10);
    form.first->SetFocus();
    QTest::keyClicks(form.first->Widget(), "12");
    // Held with Super or Hyper, Enter is the desktop's: it neither moves on nor types.
    {
        const clipboardkeys::HyperOnItsOwnModifier hyper;
        const clipboardkeys::Key enter = {"Enter", Qt::Key_Return, Qt::NoModifier};
        for (const clipboardkeys::Held held : clipboardkeys::kHeld) {
            clipboardkeys::PressHeld(form.first->Widget(), enter, held);
            QCoreApplication::processEvents();
            EXPECT_TRUE(form.first->Widget()->hasFocus()) << sHeld(held, enter);
        }
    }
    QTest::keyClick(form.first->Widget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.second->Widget()->hasFocus());
    EXPECT_EQ(form.first->Text(), "12");

    form.comment->SetFocus();
    QTest::keyClicks(form.comment->Widget(), "ab");
    QTest::keyClick(form.comment->Widget(), Qt::Key_Return);
    QTest::keyClicks(form.comment->Widget(), "c");
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.comment->Widget()->hasFocus());
    EXPECT_EQ(form.comment->Text(), "ab\r\nc");
}

TEST_F(KeyFilterTyping, WithTheResultsShowingEnterNeitherTypesNorMoves) {
    FakeGuard guard(true, false);
    cleaner.Install(guard);
    form.first->SetFocus();
    QTest::keyClicks(form.first->Widget(), "7x");
    QTest::keyClick(form.first->Widget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.first->Widget()->hasFocus());
    EXPECT_EQ(form.first->Text(), "");
}

// A box that carries its slot's range refuses, as typed, a key that would take it out of
// the range, says why, and keeps its text and selection.
TEST(KeyFilterRange, KeysThatWouldLeaveTheSlotsRangeAreRefusedWithAMessage) {
    const EntryRange summer = EntryRange::Whole16("The summer outdoor temperature", false);
    const EntryRange winter = EntryRange::Whole16("The winter outdoor temperature", true);
    const EntryRange vent = EntryRange::Whole32("The forced ventilation");
    const EntryRange ach = EntryRange::Single("The winter air changes");
    struct Case {
        const char* name;
        const EntryRange* range;
        int kind;
        const char* text;
        int selStart, selLength;
        int key;
        const char* message; // nullptr: the key goes in
    };
    const Case cases[] = {
        {"AtTheLimit", &summer, 10, "3276", 4, 0, '7', nullptr},
        {"PastTheLimit", &summer, 10, "3276", 4, 0, '8',
         "The summer outdoor temperature can be at most 32,767."},
        {"SixthDigit", &summer, 10, "99999", 5, 0, '9',
         "The summer outdoor temperature can be at most 32,767."},
        {"DigitInFront", &summer, 10, "9999", 0, 0, '9',
         "The summer outdoor temperature can be at most 32,767."},
        {"PastTheLimitAfterTheFormatBlank", &summer, 10, "9,999 ", 6, 0, '9',
         "The summer outdoor temperature can be at most 32,767."},
        {"ReplacingTheSelection", &summer, 10, "99999", 0, 5, '1', nullptr},
        {"BelowTheSignedLimit", &winter, 11, "-3276", 5, 0, '9',
         "The winter outdoor temperature can be no lower than -32,768."},
        {"MinusOnASignedValue", &winter, 11, "30000", 5, 0, '-', nullptr},
        {"MinusPastTheSignedLimit", &winter, 11, "40000", 5, 0, '-',
         "The winter outdoor temperature can be no lower than -32,768."},
        {"MinusWhereTheSlotTakesNone", &vent, 11, "12", 2, 0, '-',
         "The forced ventilation cannot be negative."},
        {"PastThirtyTwoBits", &vent, 10, "214748364", 9, 0, '8',
         "The forced ventilation can be at most 2,147,483,647."},
        {"FloatSlotTakesLargeNumbers", &ach, 12, "99999999999", 11, 0, '9', nullptr},
        {"NoRangeNoLimit", nullptr, 10, "99999", 5, 0, '9', nullptr},
    };
    for (const Case& c : cases) {
        plat::TextBox box;
        box.SetHelpContextID(c.kind);
        if (c.range)
            EntryRule::SetRange(box, *c.range);
        box.SetText(QString::fromLatin1(c.text));
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.selLength);
        DialogQueue dialogs;
        if (c.message)
            dialogs.ExpectMsgBox(plat::vbOK);
        int key = c.key;
        CCleaner().CheckKeyPressed(key, box);
        if (c.message) {
            EXPECT_EQ(key, 0) << c.name;
            EXPECT_EQ(dialogs.sLastPrompt(), QString::fromLatin1(c.message)) << c.name;
            EXPECT_EQ(box.Text(), QString::fromLatin1(c.text)) << c.name;
            EXPECT_EQ(box.SelStart(), c.selStart) << c.name;
            EXPECT_EQ(box.SelLength(), c.selLength) << c.name;
        } else if (c.key == '-') {
            // The input kind puts the minus in front of the number itself.
            EXPECT_EQ(box.Text(), QLatin1Char('-') + QString::fromLatin1(c.text)) << c.name;
            EXPECT_TRUE(dialogs.Shown().empty()) << c.name;
        } else {
            EXPECT_EQ(key, c.key) << c.name;
            EXPECT_TRUE(dialogs.Shown().empty()) << c.name;
        }
    }
}

// The clipboard keys are commands: copy and cut go to the box and leave its selection
// alone; a paste into a number box puts in only what the box would take typed, in place
// of the selection, or keeps the box as it was and says why.
TEST(KeyFilterClipboard, PasteTakesOnlyWhatCouldBeTypedAndCopyAndCutChangeNothing) {
    const EntryRange people = EntryRange::Whole32("The number of people");
    const EntryRange winter = EntryRange::Whole16("The winter outdoor temperature", true);
    struct Case {
        const char* name;
        const EntryRange* range;
        int kind;
        const char* text;
        int selStart, selLength;
        int key;
        const char* clipboard;
        const char* textOut;
        const char* message; // nullptr: nothing said
        int keyOut = 0;
        bool locked = false;
    };
    const Case cases[] = {
        {"NumberReplacesSelection", &people, 10, "12", 0, 2, 22, "250", "250", nullptr},
        {"NumberAtTheCaret", &people, 10, "12", 1, 0, 22, "5", "152", nullptr},
        {"NumberAfterFormatBlank", &people, 10, "4 ", 2, 0, 22, "0", "40", nullptr},
        {"FormattedNumberOverAll", &people, 10, "1,234 ", 0, 6, 22, " 1,250 ", "1250", nullptr},
        {"Letters", &people, 10, "12", 0, 2, 22, "abc", "12",
         "The number of people needs a number."},
        {"NumberAndLetters", &people, 10, "12", 0, 2, 22, "12ab", "12",
         "The number of people needs a number."},
        {"TwoNumbersWithASpace", &people, 10, "12", 0, 2, 22, "166.5 250", "12",
         "The number of people needs a number."},
        {"DecimalIntoWholeBox", &people, 10, "12", 0, 2, 22, "2.5", "12",
         "The number of people needs a whole number."},
        {"NegativeIntoUnsignedBox", &people, 10, "12", 0, 2, 22, "-5", "12",
         "The number of people cannot be negative."},
        {"OverTheLimit", &people, 10, "12", 0, 2, 22, "2147483648", "12",
         "The number of people can be at most 2,147,483,647."},
        {"OverTheLimitWithTheText", &people, 10, "12", 2, 0, 22, "345678901", "12",
         "The number of people can be at most 2,147,483,647."},
        {"BadGrouping", &people, 10, "12", 0, 2, 22, "1,25", "12",
         "The number of people needs a number."},
        {"NegativeIntoSignedBox", &winter, 11, "12", 0, 2, 22, "-10", "-10", nullptr},
        {"MinusInsideTheNumber", &winter, 11, "12", 1, 0, 22, "-", "12",
         "The winter outdoor temperature needs a number."},
        {"BelowTheSignedLimit", &winter, 11, "", 0, 0, 22, "-32769", "",
         "The winter outdoor temperature can be no lower than -32,768."},
        {"DecimalIntoDecimalBox", nullptr, 12, "", 0, 0, 22, "166.5", "166.5", nullptr},
        {"SecondPoint", nullptr, 12, "1.5", 3, 0, 22, ".5", "1.5", "This entry needs a number."},
        {"NegativeDecimal", nullptr, 13, "7", 0, 1, 22, "-0.5", "-0.5", nullptr},
        {"NothingOnTheClipboard", &people, 10, "12", 0, 2, 22, "", "12", nullptr},
        {"LockedBoxTakesNothing", &people, 10, "12", 0, 2, 22, "250", "12", nullptr, 0, true},
        // Copy and cut are the box's own: the filter passes them and keeps the selection.
        {"Copy", &people, 10, "1,234 ", 0, 6, 3, "x", "1,234 ", nullptr, 3},
        {"Cut", &people, 10, "1,234 ", 0, 6, 24, "x", "1,234 ", nullptr, 24},
        // A box that takes any text pastes as it is.
        {"PasteIntoATextBox", nullptr, 0, "ab", 0, 1, 22, "N Wall", "ab", nullptr, 22},
    };
    for (const Case& c : cases) {
        plat::TextBox box;
        box.SetHelpContextID(c.kind);
        if (c.range)
            EntryRule::SetRange(box, *c.range);
        box.SetText(QString::fromLatin1(c.text));
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.selLength);
        box.SetLocked(c.locked);
        plat::SetClipboardText(QString::fromLatin1(c.clipboard));
        DialogQueue dialogs;
        if (c.message)
            dialogs.ExpectMsgBox(plat::vbOK);
        int key = c.key;
        CCleaner().CheckKeyPressed(key, box);
        EXPECT_EQ(key, c.keyOut) << c.name;
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.textOut)) << c.name;
        if (c.message) {
            ASSERT_EQ(dialogs.Shown().size(), 1u) << c.name;
            EXPECT_EQ(dialogs.sLastPrompt(), QString::fromLatin1(c.message)) << c.name;
            EXPECT_EQ(dialogs.Shown()[0].iStyle, plat::vbExclamation) << c.name;
        } else {
            EXPECT_TRUE(dialogs.Shown().empty()) << c.name;
        }
        if (c.message || c.keyOut != 0) {
            EXPECT_EQ(box.SelStart(), c.selStart) << c.name;
            EXPECT_EQ(box.SelLength(), c.selLength) << c.name;
        }
    }
}

// What a panel's boxes hold when it is stored: the first box whose text its slot cannot
// hold is named; hidden and disabled boxes, and boxes without a range, are not asked.
TEST(EntryRuleRead, ThePanelsFirstBoxThatCannotBeStoredIsNamed) {
    const EntryRange required = EntryRange::Whole16("The summer indoor temperature", false, true);
    const EntryRange optional = EntryRange::Whole32("The number of people");
    const struct {
        const EntryRange* range;
        const char* text;
        const char* refusal; // "" when it can be stored
    } cases[] = {
        {&required, "75", ""},
        {&required, "1,234 ", ""},
        {&required, "", "The summer indoor temperature needs a number."},
        {&required, "40000", "The summer indoor temperature can be at most 32,767."},
        {&required, "-1", "The summer indoor temperature cannot be negative."},
        {&required, "4 5", "The summer indoor temperature needs a number."},
        {&optional, " ", ""},
        {&optional, "lots", "The number of people needs a number."},
        {&optional, "99999999999", "The number of people can be at most 2,147,483,647."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryRule::sTextRefusal(*c.range, QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.refusal))
            << c.text;

    plat::Frame outer(QStringLiteral("outer"));
    plat::Frame inner(QStringLiteral("inner"));
    plat::TextBox unranged, hidden, nested;
    inner.SetContainer(&outer);
    unranged.SetContainer(&outer);
    hidden.SetContainer(&outer);
    nested.SetContainer(&inner);
    unranged.SetText(QStringLiteral("lots"));
    EntryRule::SetRange(hidden, required);
    hidden.SetVisible(false);
    EntryRule::SetRange(nested, optional);
    nested.SetText(QStringLiteral("99999999999"));
    EXPECT_EQ(EntryRule::sFirstRefusal(outer),
              "The number of people can be at most 2,147,483,647.");
    nested.SetEnabled(false);
    EXPECT_EQ(EntryRule::sFirstRefusal(outer), "");
}

// Lost-focus reformatting.
struct FormatCase {
    bool asSng;
    const char* text;
    bool blankZero;
    const char* textOut;
};

TEST(FormatCtl, TextIsCleanedAndFormattedWithOneTrailingBlank) {
    const FormatCase cases[] = {
        {true, "1234.56", false, "1,234.6 "},
        {true, "1234.04", false, "1,234 "},
        {true, " 0 ", false, "0 "},
        {true, " 0 ", true, ""},
        {true, "", false, "0 "},
        {true, "", true, ""},
        {true, "0.05", true, " "}, // the whole-number pattern has no required digit
        {true, "12.96", false, "13 "},
        {true, "-3.24", false, "-3.2 "},
        {true, "1,234.5 ", false, "1,234.5 "},
        {true, ".5", true, ".5 "},
        {true, "99999999999", false, "99,999,999,999 "}, // whole beyond 32 bits: no point
        {false, "1234", true, "1,234 "},
        {false, "1,234 ", false, "1,234 "},
        {false, "1 234", false, "1,234 "},
        {false, "1234.56", false, "1,235 "},
        {false, "-5", false, "-5 "},
        {false, " 0 ", true, ""},
        {false, "0", false, "0 "},
        {false, "", false, "0 "},
    };
    const CCleaner cleaner;
    for (const FormatCase& c : cases) {
        plat::TextBox box;
        box.SetText(QString::fromLatin1(c.text));
        if (c.asSng)
            cleaner.FormatCtlAsSng(box, c.blankZero);
        else
            cleaner.FormatCtlAsLng(box, c.blankZero);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.textOut))
            << (c.asSng ? "Sng " : "Lng ") << c.text << " blank-zero " << c.blankZero;
    }
}

TEST(FormatCtl, ComboEditTextIsReformattedToo) {
    plat::ComboBox combo;
    combo.SetText(QStringLiteral("2500"));
    CCleaner().FormatCtlAsLng(combo, false);
    EXPECT_EQ(combo.Text(), "2,500 ");
}

TEST(Formats, DisplayFormatsAndConversionsNeverFail) {
    const CCleaner cleaner;
    EXPECT_EQ(cleaner.sFormatLng(0, true), "");
    EXPECT_EQ(cleaner.sFormatLng(0, false), "0 ");
    EXPECT_EQ(cleaner.sFormatLng(1234567, false), "1,234,567 ");
    EXPECT_EQ(cleaner.sFormatLng(-5, true), "-5 ");
    EXPECT_EQ(cleaner.sFormatSng(-3.0f, true), "");
    EXPECT_EQ(cleaner.sFormatSng(-3.0f, false), "-3 ");
    EXPECT_EQ(cleaner.sFormatSng(0.5f, true), ".5 ");
    EXPECT_EQ(cleaner.sFormatSng(12.96f, false), "13 ");
    EXPECT_EQ(cleaner.sFormatSng(1234.04f, false), "1,234 ");
    EXPECT_EQ(cleaner.sFormatSng2Dec(2.25f, false), "2.25 ");
    EXPECT_EQ(cleaner.sFormatSng2Dec(3.004f, false), "3 ");
    EXPECT_EQ(cleaner.lClng(QStringLiteral("abc")), 0);
    EXPECT_EQ(cleaner.lClng(QStringLiteral("1,234 ")), 1234);
    EXPECT_EQ(cleaner.lClng(QStringLiteral(" ")), 0);
    EXPECT_EQ(cleaner.fCsng(QString()), 0.0f);
    EXPECT_EQ(cleaner.fCsng(QStringLiteral("1,234.5 ")), 1234.5f);
}

} // namespace
