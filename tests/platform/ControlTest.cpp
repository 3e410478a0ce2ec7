// The control base and the simple controls: geometry kept in twips as written, own
// Visible/Enabled flags, Text and Value rules, control arrays copying their design
// element, and the focus and key order the program depends on.

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "support/CommandKeys.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "support/WhenModalShown.h"
#include "TestHost.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// Rule: reading Left/Top/Width/Height gives the twips last written; the widget sits at
// the twips divided by twips per pixel, rounded.
TEST(ControlGeometry, KeepsTwipsAsWrittenAndPlacesWholePixels) {
    struct Case {
        int twipsPerPixel;
        float left, top, width, height;
        QRect pixels;
    };
    const Case cases[] = {
        {15, 3585, 120, 1215, 375, QRect(239, 8, 81, 25)},
        {15, 7, 8, 22, 23, QRect(0, 1, 1, 2)},
        {12, 2964, 0, 1200, 254, QRect(247, 0, 100, 21)},
    };
    for (const Case& c : cases) {
        plat::ScreenOverride override(c.twipsPerPixel);
        TestHost host;
        plat::Label label("lbl");
        label.SetContainer(&host);
        label.Move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(label.Left(), c.left);
        EXPECT_EQ(label.Top(), c.top);
        EXPECT_EQ(label.Width(), c.width);
        EXPECT_EQ(label.Height(), c.height);
        EXPECT_EQ(label.Widget()->geometry(), c.pixels);
    }
}

// Rule: Visible and Enabled read the control's own flag, not whether it shows.
TEST(ControlFlags, VisibleAndEnabledAreTheControlsOwnFlags) {
    TestHost host; // never shown
    plat::TextBox box("txt");
    EXPECT_TRUE(box.Visible()); // a stand-alone control keeps its flag too
    EXPECT_FALSE(box.Widget()->isVisible());
    box.SetContainer(&host);
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(box.Widget()->isVisible()); // its window is hidden
    box.SetVisible(false);
    EXPECT_FALSE(box.Visible());
    box.SetVisible(true);
    EXPECT_TRUE(box.Visible());

    plat::TextBox inner("txt");
    plat::CommandButton outer("cmd");
    outer.SetContainer(&host);
    outer.SetEnabled(false);
    EXPECT_FALSE(outer.Enabled());
    inner.SetContainer(&host);
    EXPECT_TRUE(inner.Enabled());
}

// Rule: Text written from code raises Change only when it differs.
TEST(TextRules, TextFromCodeRaisesChangeWhenItDiffers) {
    struct Step {
        const char* text;
        int changes;
    };
    const Step steps[] = {{"", 0}, {"12", 1}, {"12", 1}, {"12 ", 2}, {"", 3}};
    for (bool multiLine : {false, true}) {
        plat::TextBox box("txt", multiLine);
        int changes = 0;
        box.Events().Change = [&](int) { ++changes; };
        for (const Step& step : steps) {
            box.SetText(QString::fromLatin1(step.text));
            EXPECT_EQ(box.Text(), QString::fromLatin1(step.text));
            EXPECT_EQ(changes, step.changes) << step.text << " multi " << multiLine;
        }
    }
}

TEST(TextRules, EditableComboTextRaisesChangeAndFindsItsEntry) {
    for (int style : {plat::vbComboDropdown, plat::vbComboSimple}) {
        plat::ComboBox combo("cmb", style);
        combo.AddItem("100");
        combo.AddItem("200");
        std::vector<QString> log;
        combo.Events().Change = [&](int) { log.push_back("Change " + combo.Text()); };
        combo.Events().Click = [&](int) { log.push_back("Click " + combo.Text()); };
        combo.SetText("200");
        EXPECT_EQ(combo.ListIndex(), 1);
        combo.SetText("200");
        combo.SetText("250");
        EXPECT_EQ(combo.ListIndex(), -1);
        combo.SetListIndex(0);
        EXPECT_EQ(combo.Text(), "100");
        EXPECT_EQ(log, (std::vector<QString>{"Change 200", "Change 250", "Click 100"}));
    }
}

// A number too long for its box shows its leading digits when written by the program
// ("1,212 " reads "1,2", never ",212 "), cut plainly with an ellipsis so it never reads as a
// shorter number; a box being typed into shows its text as typed, its caret at the end.
TEST(TextRules, ABoxTooNarrowForItsTextShowsItsBeginningCutPlainly) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    plat::TextBox box("txt");
    box.SetContainer(&host);
    plat::ComboBox combo("cmb", plat::vbComboDropdown);
    combo.SetContainer(&host);
    combo.SetTop(600);
    plat::TextBox fits("fits");
    fits.SetContainer(&host);
    fits.SetTop(1200);
    const QString sLong = QStringLiteral("99,999,999,999 ");
    for (QLineEdit* pEdit :
         {static_cast<QLineEdit*>(box.Widget()), combo.Widget()->findChild<QLineEdit*>(),
          static_cast<QLineEdit*>(fits.Widget())}) {
        ASSERT_NE(pEdit, nullptr);
        pEdit->setFixedWidth(60);
    }
    box.SetText(QStringLiteral("1,212 "));
    EXPECT_EQ(static_cast<QLineEdit*>(box.Widget())->cursorPosition(), 0);
    EXPECT_EQ(box.ShownText(), QStringLiteral("1,212 "));
    box.SetText(sLong);
    EXPECT_EQ(static_cast<QLineEdit*>(box.Widget())->cursorPosition(), 0);
    const QString sShown = box.ShownText();
    EXPECT_TRUE(sShown.startsWith(QStringLiteral("99,")) && sShown.endsWith(QChar(0x2026)))
        << sShown.toStdString();
    EXPECT_LT(sShown.size(), sLong.size());
    // The box draws what it says it shows: as a box that holds that text whole.
    fits.SetText(sShown);
    EXPECT_EQ(fits.ShownText(), sShown);
    EXPECT_EQ(box.Widget()->grab().toImage(), fits.Widget()->grab().toImage());
    combo.SetText(sLong);
    EXPECT_EQ(combo.Widget()->findChild<QLineEdit*>()->cursorPosition(), 0);
    EXPECT_TRUE(combo.ShownText().endsWith(QChar(0x2026))) << combo.ShownText().toStdString();
    // Typing into a box whose text the program rewrites keeps the caret at the end; the
    // box the user is in shows its whole text.
    box.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.Widget()->hasFocus());
    EXPECT_EQ(box.ShownText(), sLong);
    box.SetText(QStringLiteral("-12"));
    EXPECT_EQ(box.SelStart(), 3);
}

// A text box and a combo's edit field tell the same selection: made from its end (the
// caret after its last character, as Ctrl+A or Shift+Home leave it) it still starts at
// its first character, and a length written keeps that start.
TEST(TextRules, ASelectionMadeFromItsEndStartsAtItsFirstCharacter) {
    plat::TextBox box("txt");
    plat::ComboBox combo("cmb", plat::vbComboDropdown);
    QLineEdit* pBoxEdit = static_cast<QLineEdit*>(box.Widget());
    QLineEdit* pComboEdit = combo.Widget()->findChild<QLineEdit*>();
    ASSERT_NE(pComboEdit, nullptr);
    box.SetText(QStringLiteral("1,200 "));
    combo.SetText(QStringLiteral("1,200 "));
    for (QLineEdit* pEdit : {pBoxEdit, pComboEdit})
        pEdit->setSelection(1, 5); // ",200 ", the caret after it
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(combo.SelStart(), 1);
    EXPECT_EQ(combo.SelLength(), 5);
    pComboEdit->selectAll();
    EXPECT_EQ(combo.SelStart(), 0);
    combo.SetSelStart(0);
    combo.SetSelLength(3);
    EXPECT_EQ(combo.SelText(), "1,2");
    combo.SetSelStart(4);
    combo.SetSelLength(9);
    EXPECT_EQ(combo.SelText(), "0 ");
}

// The open list of a combo box that drops one down: a key held with Super (Enter, Down,
// Page Down, End) picks no entry there; plain Down and Enter do. Held with Hyper on a
// modifier of its own, as the X server sends it (its shortcut check carrying the key's X
// modifiers, which tell Hyper; the list picks on the shortcut check of Enter), neither.
TEST(TextRules, AKeyHeldWithSuperOrHyperPicksNothingInAnOpenList) {
    using namespace clipboardkeys;
    const Key keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                        {"Down", Qt::Key_Down, Qt::NoModifier},
                        {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
                        {"End", Qt::Key_End, Qt::NoModifier}};
    const HyperOnItsOwnModifier hyper;
    for (const int iStyle : {plat::vbComboDropdown, plat::vbComboDropdownList}) {
        plat::ComboBox combo("cmb", iStyle);
        for (const char* s : {"Yes", "No", "Maybe"})
            combo.AddItem(s);
        combo.SetListIndex(0);
        int iClicks = 0;
        combo.Events().Click = [&](int) { ++iClicks; };
        auto* pCombo = qobject_cast<QComboBox*>(combo.Widget());
        ASSERT_NE(pCombo, nullptr);
        pCombo->show();
        for (const Key& key : keys) {
            SCOPED_TRACE(sHeld(Held::Super, key) +
                         (iStyle == plat::vbComboDropdown ? ", editable" : ", list"));
            pCombo->showPopup();
            ASSERT_TRUE(pCombo->view()->isVisible());
            PressHeld(pCombo->view(), key, Held::Super);
            PressHeld(pCombo->view(), keys[0], Held::Super);
            pCombo->hidePopup();
            EXPECT_EQ(combo.ListIndex(), 0);
            EXPECT_EQ(iClicks, 0);
        }
        for (const Key& key : keys) {
            SCOPED_TRACE(sHeld(Held::Hyper, key) +
                         (iStyle == plat::vbComboDropdown ? ", editable" : ", list"));
            pCombo->showPopup();
            ASSERT_TRUE(pCombo->view()->isVisible());
            PressFromServer(pCombo->view(), key, Held::Hyper);
            PressFromServer(pCombo->view(), keys[0], Held::Hyper);
            pCombo->hidePopup();
            EXPECT_EQ(combo.ListIndex(), 0);
            EXPECT_EQ(iClicks, 0);
        }
        // Plain keys still pick: the list is live.
        pCombo->showPopup();
        QTest::keyClick(pCombo->view(), Qt::Key_Down);
        QTest::keyClick(pCombo->view(), Qt::Key_Return);
        EXPECT_EQ(combo.ListIndex(), 1);
        EXPECT_EQ(iClicks, 1);
    }
}

TEST(TextRules, DropDownListTextSelectsAnEntryOrFails) {
    plat::ComboBox combo("cmbS2", plat::vbComboDropdownList);
    combo.AddItem("Yes");
    combo.AddItem("No");
    int clicks = 0;
    combo.Events().Click = [&](int) { ++clicks; };
    combo.SetText("no");
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "No");
    EXPECT_EQ(clicks, 1);
    try {
        combo.SetText("Maybe");
        ADD_FAILURE() << "no error";
    } catch (const plat::QvError& e) {
        EXPECT_EQ(e.iNumber(), 383);
    }
}

// Lines of a multi-line box end in CR LF, typed or written; a label shows CR LF as a
// line break.
TEST(TextRules, MultiLineTextUsesCarriageReturnLineFeed) {
    TestHost host;
    plat::TextBox box("txtMultiLine", true);
    box.SetContainer(&host);
    box.Move(0, 0, 3000, 1000);
    ASSERT_TRUE(host.ShowActive());
    box.SetText("first\r\nsecond");
    EXPECT_EQ(box.Text(), "first\r\nsecond");
    box.SetFocus();
    QTest::keyClick(box.Widget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box.Widget(), Qt::Key_Return);
    QTest::keyClicks(box.Widget(), "third");
    EXPECT_EQ(box.Text(), "first\r\nsecond\r\nthird");

    plat::Label label("lbl");
    label.SetContainer(&host);
    label.SetAutoSize(true);
    label.SetCaption("Select a job.\r\nYou can also sort.");
    const QFontMetrics metrics(label.Font());
    // Two lines at least, and all that drawing them takes, so the last line is not clipped.
    EXPECT_GE(label.Height(), 2 * metrics.height() * plat::Screen::TwipsPerPixelY());
    EXPECT_EQ(label.Height(), label.Widget()->sizeHint().height() * plat::Screen::TwipsPerPixelY());
    EXPECT_EQ(label.Caption(), "Select a job.\r\nYou can also sort.");
}

// An autosized label with a border draws its whole text inside the border, whatever its
// alignment: the same label made taller and wider shows its ink only where the autosized
// one has room for it.
TEST(LabelRules, AnAutosizedFramedLabelDrawsItsTextInsideItsBorder) {
    struct Case {
        bool bWrap;
        int iAlignment;
    };
    const Case cases[] = {{false, plat::vbLeftJustify},
                          {false, plat::vbRightJustify},
                          {true, plat::vbCenter},
                          {true, plat::vbLeftJustify}};
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrap " << c.bWrap << " alignment " << c.iAlignment);
        plat::Label label("lbl");
        label.SetContainer(&host);
        label.SetBorderStyle(plat::vbFixedSingle);
        label.SetAlignment(c.iAlignment);
        label.SetWordWrap(c.bWrap);
        label.Move(0, 0, 1500, 200);
        label.SetCaption("Percentage gyp");
        label.SetAutoSize(true);
        const QSize fitted = label.Widget()->size();
        // The twin is larger by 12 pixels both ways; its text stays where it was drawn.
        label.SetAutoSize(false);
        label.Widget()->resize(fitted + QSize(c.iAlignment == plat::vbLeftJustify ? 12 : 0, 12));
        const QImage image = label.Widget()->grab().toImage();
        int iLastRow = -1;
        int iLastColumn = -1;
        int iFirstColumn = image.width();
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    iLastRow = std::max(iLastRow, y);
                    iLastColumn = std::max(iLastColumn, x);
                    iFirstColumn = std::min(iFirstColumn, x);
                }
        ASSERT_GE(iLastRow, 0) << "no text drawn";
        EXPECT_LE(iLastRow, fitted.height() - 2);
        if (c.iAlignment == plat::vbLeftJustify) {
            EXPECT_LE(iLastColumn, fitted.width() - 2);
            EXPECT_GE(iFirstColumn, 1);
        }
    }
}

// Rule: Value = True on a command button runs its Click.
TEST(ButtonRules, ValueTrueRunsClickValueFalseDoesNot) {
    plat::CommandButton button("cmdOK");
    int clicks = 0;
    button.Events().Click = [&](int) { ++clicks; };
    const bool writes[] = {true, false, true};
    for (bool value : writes)
        button.SetValue(value);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.Value());
}

// Rule: element 0 is the hidden design element whose settings new elements copy; Load
// gives the next index; one handler for the array, told the index.
// Rule: a disabled button reads as disabled, also in the graphical style with the colours
// the program chose: its caption turns grey.
TEST(ButtonRules, ADisabledGraphicalButtonsCaptionIsGrey) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    plat::CommandButton button("cmdChange");
    button.SetContainer(&host);
    button.SetStyle(plat::vbButtonGraphical);
    button.SetBackColor(plat::vbWhite);
    button.SetForeColor(plat::vbBlack);
    button.SetCaption(QStringLiteral("WWWWWW"));
    button.Move(0, 0, 1500, 450);
    // The darkest grey level of the caption, inside the border.
    const auto darkest = [&] {
        const QImage image = button.Widget()->grab().toImage();
        int level = 255;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                level = std::min(level, qGray(image.pixel(x, y)));
        return level;
    };
    EXPECT_LT(darkest(), 60);
    button.SetEnabled(false);
    EXPECT_GT(darkest(), 90);
    button.SetEnabled(true);
    EXPECT_LT(darkest(), 60);
}

TEST(ControlArrays, LoadCopiesTheDesignElementAndSharesHandlers) {
    TestHost host;
    auto design = std::make_unique<plat::Label>("lblSug");
    design->SetContainer(&host);
    design->SetVisible(false);
    design->SetBackColor(0x00C0FFFF);
    design->SetForeColor(plat::vbWindowText);
    design->SetBorderStyle(plat::vbFixedSingle);
    design->SetAlignment(plat::vbRightJustify);
    design->SetFontBold(true);
    design->SetHeight(254);
    plat::ControlArray<plat::Label> lblSug(std::move(design));

    std::vector<int> clicked;
    lblSug.Events().Click = [&](int index) { clicked.push_back(index); };
    plat::Label& first = lblSug.Load();
    plat::Label& second = lblSug.Load();
    EXPECT_EQ(first.Index(), 1);
    EXPECT_EQ(second.Index(), 2);
    EXPECT_EQ(lblSug.UBound(), 2);
    EXPECT_EQ(&lblSug(2), &second);
    for (const plat::Label* element : {&first, &second}) {
        EXPECT_EQ(element->BackColor(), 0x00C0FFFFu);
        EXPECT_EQ(element->ForeColor(), plat::vbWindowText);
        EXPECT_EQ(element->BorderStyle(), plat::vbFixedSingle);
        EXPECT_EQ(element->Alignment(), plat::vbRightJustify);
        EXPECT_TRUE(element->FontBold());
        EXPECT_EQ(element->Height(), 254);
        EXPECT_FALSE(element->Visible());
        EXPECT_EQ(element->GetContainer(), &host);
    }
    QTest::mouseClick(second.Widget(), Qt::LeftButton);
    QTest::mouseClick(lblSug(0).Widget(), Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
    EXPECT_THROW(lblSug(3), plat::QvError);
}

TEST(ControlArrays, ArraysCountIndexesOnTheirOwnAndMayStartAtOne) {
    plat::ControlArray<plat::TextBox> txt(std::make_unique<plat::TextBox>("txt"));
    plat::ControlArray<plat::Label> lbl(std::make_unique<plat::Label>("lbl"), 1);
    plat::ControlArray<plat::ListBox> lst(std::make_unique<plat::ListBox>("LstSorted"));
    lst.Design().SetSorted(true);
    EXPECT_EQ(txt.Load().Index(), 1);
    EXPECT_EQ(lbl.Load().Index(), 2);
    EXPECT_EQ(txt.Load().Index(), 2);
    EXPECT_EQ(lbl.Load().Index(), 3);
    EXPECT_EQ(lbl.LBound(), 1);
    plat::ListBox& sorted = lst.Load();
    EXPECT_TRUE(sorted.Sorted());
    sorted.AddItem("b");
    sorted.AddItem("A");
    EXPECT_EQ(sorted.List(0), "A");
    plat::ControlArray<plat::ComboBox> cmbS2(
        std::make_unique<plat::ComboBox>("cmbS2", plat::vbComboDropdownList));
    EXPECT_EQ(cmbS2.Load().Style(), plat::vbComboDropdownList);
    plat::ControlArray<plat::TextBox> multi(std::make_unique<plat::TextBox>("txtMultiLine", true));
    EXPECT_TRUE(multi.Load().MultiLine());
}

// Each kind copies its own design settings into new elements.
TEST(ControlArrays, EveryKindCopiesItsDesignSettings) {
    TestHost host;
    auto button = std::make_unique<plat::CommandButton>("cmdA");
    button->SetStyle(plat::vbButtonGraphical);
    button->SetBackColor(plat::vbWhite);
    button->SetHeight(345);
    button->SetContainer(&host);
    plat::ControlArray<plat::CommandButton> cmdA(std::move(button));
    plat::CommandButton& loaded = cmdA.Load();
    EXPECT_EQ(loaded.Style(), plat::vbButtonGraphical);
    EXPECT_EQ(loaded.BackColor(), plat::vbWhite);
    EXPECT_EQ(loaded.Height(), 345);

    auto frame = std::make_unique<plat::Frame>("TypeFra");
    frame->SetBorderStyle(0);
    frame->SetCaption("Frame(0)");
    plat::ControlArray<plat::Frame> typeFra(std::move(frame));
    EXPECT_EQ(typeFra.Load().BorderStyle(), 0);

    auto picture = std::make_unique<plat::PictureBox>("picCtla");
    picture->SetScaleMode(plat::vbPixels);
    picture->SetBackColor(plat::vbWhite);
    plat::ControlArray<plat::PictureBox> picCtla(std::move(picture));
    EXPECT_EQ(picCtla.Load().ScaleMode(), plat::vbPixels);

    auto box = std::make_unique<plat::TextBox>("txt3DRt");
    box->SetAlignment(plat::vbRightJustify);
    box->SetHeight(254);
    box->SetHelpContextID(12);
    plat::ControlArray<plat::TextBox> txt(std::move(box));
    plat::TextBox& entry = txt.Load();
    EXPECT_EQ(entry.Alignment(), plat::vbRightJustify);
    EXPECT_EQ(entry.Height(), 254);
    EXPECT_EQ(entry.TabIndex(), 0); // no form: tab order is the form's business
}

// A graphical button paints its colours itself, without a style sheet of its own (Qt would
// build a style for each button and repolish it at every change); it repaints only when its
// colours change, as the controller sets the same colours at almost every command. Back in
// the standard style it is painted by the style as any button is.
TEST(CommandButtons, AGraphicalButtonRepaintsOnlyWhenItsColoursChange) {
    struct Watch : QObject {
        int iStyleChanges = 0;
        int iPaints = 0;
        bool eventFilter(QObject*, QEvent* apEvent) override {
            if (apEvent->type() == QEvent::StyleChange)
                ++iStyleChanges;
            if (apEvent->type() == QEvent::Paint)
                ++iPaints;
            return false;
        }
    };
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    plat::CommandButton button("cmdACD");
    button.SetContainer(&host);
    button.SetCaption(QStringLiteral("Add"));
    button.Move(0, 0, 855, 345);
    Watch watch;
    button.Widget()->installEventFilter(&watch);
    button.SetStyle(plat::vbButtonGraphical);
    button.SetBackColor(plat::vbWhite);
    const auto backAt = [&] { return QColor(button.Widget()->grab().toImage().pixel(2, 2)); };
    EXPECT_EQ(backAt(), QColor(Qt::white));
    QApplication::processEvents();

    watch.iPaints = 0;
    button.SetBackColor(plat::vbWhite);
    button.SetForeColor(button.ForeColor());
    QApplication::processEvents();
    EXPECT_EQ(watch.iPaints, 0);

    button.SetBackColor(0x0000FF00); // green
    QApplication::processEvents();
    EXPECT_GT(watch.iPaints, 0);
    EXPECT_EQ(backAt(), QColor(0, 255, 0));
    EXPECT_EQ(watch.iStyleChanges, 0);
    EXPECT_TRUE(button.Widget()->styleSheet().isEmpty());

    button.SetStyle(plat::vbButtonStandard);
    QPushButton plain(host.ClientWidget());
    plain.setPalette(button.Widget()->palette());
    plain.setFont(button.Widget()->font());
    plain.setText(QStringLiteral("Add"));
    plain.setGeometry(100, 0, button.Widget()->width(), button.Widget()->height());
    plain.show();
    EXPECT_EQ(plain.grab().toImage(), button.Widget()->grab().toImage());
}

// Rule: a button takes the focus on a mouse click, even when it is no tab stop, so the
// LostFocus of the box being left runs before the button's Click.
TEST(FocusOrder, LostFocusOfTheBoxRunsBeforeTheButtonsClick) {
    for (bool tabStop : {true, false}) {
        TestHost host;
        plat::TextBox box("txt3DRt");
        plat::CommandButton button("cmdA");
        box.SetContainer(&host);
        button.SetContainer(&host);
        box.Move(0, 0, 1500, 300);
        button.Move(0, 600, 1500, 375);
        button.SetTabStop(tabStop);
        ASSERT_TRUE(host.ShowActive());
        box.SetFocus();
        ASSERT_TRUE(box.Widget()->hasFocus());
        std::vector<QString> log;
        box.Events().LostFocus = [&](int) { log.push_back("LostFocus"); };
        button.Events().GotFocus = [&](int) { log.push_back("GotFocus"); };
        button.Events().Click = [&](int) { log.push_back("Click"); };
        QTest::mouseClick(button.Widget(), Qt::LeftButton);
        EXPECT_EQ(log, (std::vector<QString>{"LostFocus", "GotFocus", "Click"}))
            << "tab stop " << tabStop;
    }
}

// A text box with the focus in a shown window, for the key rules.
class KeyRules : public ::testing::Test {
protected:
    void SetUp() override {
        box.SetContainer(&host);
        ASSERT_TRUE(host.ShowActive());
        box.SetFocus();
    }
    TestHost host;
    plat::TextBox box{"txt"};
};

// Rule: KeyPress hands the character code by reference (0 drops the key, another code
// is typed instead) and comes only for character keys, Backspace and Enter; KeyDown and
// KeyUp carry key codes and the shift state.
TEST_F(KeyRules, KeyPressFiltersAndReplacesCharacters) {
    std::vector<int> pressed;
    box.Events().KeyPress = [&](int, int& key) {
        pressed.push_back(key);
        if (key == 'x')
            key = 0; // dropped
        else if (key == ',')
            key = '.'; // replaced
    };
    QTest::keyClicks(box.Widget(), "1x,5");
    EXPECT_EQ(box.Text(), "1.5");
    QTest::keyClick(box.Widget(), Qt::Key_Left);   // no character: no KeyPress
    QTest::keyClick(box.Widget(), Qt::Key_Delete); // no KeyPress either
    QTest::keyClick(box.Widget(), Qt::Key_Backspace);
    QTest::keyClick(box.Widget(), Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<int>{'1', 'x', ',', '5', 8, 13}));
    EXPECT_EQ(box.Text(), "1"); // Left, Delete and Backspace edited as usual
}

// Rule: Esc and a key held with Ctrl, Alt or Super (Qt's Meta, which is Hyper too where it
// shares Super's modifier) are commands. Each reaches KeyPress as its code (Esc 27, Ctrl
// with a letter 1..26 but Ctrl+H and Ctrl+M, any other the field would act on 127), so a
// handler that drops it leaves the text as it was; a key that acts on nothing (a function
// key, Ctrl+Left) reaches no KeyPress.
TEST_F(KeyRules, CommandKeysReachKeyPressAndADroppedOneChangesNothing) {
    std::vector<int> pressed;
    box.Events().KeyPress = [&](int, int& key) {
        pressed.push_back(key);
        if ((key < 0x20 && key != plat::vbAsciiSelectAll && key != plat::vbAsciiCopy) ||
            key == plat::vbAsciiCommand)
            key = 0;
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code; // 0: no KeyPress
    } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Z, Qt::ControlModifier, 26},
        {Qt::Key_Y, Qt::ControlModifier, 25},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 26},
        {Qt::Key_K, Qt::ControlModifier, 11},
        {Qt::Key_U, Qt::ControlModifier, 21},
        {Qt::Key_H, Qt::ControlModifier, 127}, // not Backspace
        {Qt::Key_M, Qt::ControlModifier, 127}, // not Enter
        {Qt::Key_A, Qt::AltModifier, 127},
        {Qt::Key_5, Qt::AltModifier, 127},
        {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier, 127},
        {Qt::Key_Backspace, Qt::ControlModifier, 127},
        {Qt::Key_Backspace, Qt::AltModifier, 127},
        {Qt::Key_Delete, Qt::ControlModifier, 127},
        {Qt::Key_5, Qt::MetaModifier, 127},
        {Qt::Key_Q, Qt::MetaModifier, 127},
        {Qt::Key_5, Qt::MetaModifier | Qt::ShiftModifier, 127},
        {Qt::Key_Backspace, Qt::MetaModifier, 127},
        {Qt::Key_Delete, Qt::MetaModifier, 127},
        {Qt::Key_Z, Qt::ControlModifier | Qt::MetaModifier, 127},
        {Qt::Key_Return, Qt::MetaModifier, 127}, // not Enter
        {Qt::Key_F5, Qt::NoModifier, 0},
        {Qt::Key_Left, Qt::ControlModifier, 0},
        {Qt::Key_Left, Qt::MetaModifier, 0},
    };
    for (const auto& c : cases) {
        box.SetText(QStringLiteral("14"));
        box.SetSelStart(0);
        box.SetSelLength(2);
        pressed.clear();
        QTest::keyClick(box.Widget(), c.key, c.mods);
        EXPECT_EQ(pressed, c.code ? std::vector<int>{c.code} : std::vector<int>{})
            << c.key << " " << c.mods.toInt();
        EXPECT_EQ(box.Text(), "14") << c.key << " " << c.mods.toInt();
    }
}

// Rule: the X modifier map decides which modifier bits are the desktop's command keys: a
// modifier among Mod1 to Mod5 that holds a Super, Hyper or Meta key and no Alt key. Meta
// beside Alt is Alt (Qt reports it so; Alt keeps working as Alt), Num Lock and an empty
// place are none, and Shift, Lock and Control never are.
TEST(CommandModifiers, TheModifierMapDecidesWhichBitsAreCommandKeys) {
    using namespace clipboardkeys;
    constexpr uint32_t kMod1 = 1U << 3, kMod4 = 1U << 6;
    const std::vector<uint32_t> shift = {xkShiftL, xkShiftR};
    const std::vector<uint32_t> lock = {xkCapsLock};
    const std::vector<uint32_t> control = {xkControlL, xkControlR};
    const std::vector<uint32_t> alt = {xkAltL, xkMetaL, xkAltR};
    const std::vector<uint32_t> numLock = {xkNumLock};
    const std::vector<uint32_t> level3 = {xkLevel3Shift};
    const std::vector<uint32_t> none;
    const struct {
        const char* sMap;
        plat::ModifierKeysyms map;
        uint32_t bits;
    } cases[] = {
        {"Super and Hyper on Mod4 (the usual keyboard)",
         {shift,
          lock,
          control,
          alt,
          numLock,
          none,
          {xkSuperL, xkSuperR, xkSuperL, xkHyperL},
          level3},
         kMod4},
        {"Hyper alone on Mod3, Super on Mod4",
         {shift, lock, {xkControlR}, alt, numLock, {xkHyperL}, {xkSuperL, xkSuperR}, level3},
         kMod3 | kMod4},
        {"Hyper alone on Mod3, no Super",
         {shift, lock, control, alt, none, {xkHyperL}, none, none},
         kMod3},
        {"Meta beside Alt on Mod1", {shift, lock, control, alt, none, none, none, none}, 0},
        {"Super beside Alt on Mod1",
         {shift, lock, control, {xkAltL, xkSuperL}, none, none, none, none},
         0},
        {"Meta on Mod1 of its own, Alt on Mod2",
         {shift, lock, control, {xkMetaL}, {xkAltL, xkAltR}, none, none, none},
         kMod1},
        {"Num Lock on Mod2", {shift, lock, control, none, numLock, none, none, none}, 0},
        {"an empty place (no key) on Mod2 and Mod3",
         {shift, lock, control, alt, {0}, {0, 0}, {xkSuperL}, none},
         kMod4},
        {"Hyper on Control",
         {shift, lock, {xkControlL, xkHyperL}, none, none, none, none, none},
         0},
        {"nothing at all", {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::iCommandModifierBits(c.map), c.bits) << c.sMap;
}

// Rule: a key held with Super or Hyper is a command of the desktop and edits no box, text or
// pick: a one-line box, a text area, a combo box of each style. KeyPress still sees what it
// is (a key with a character or one that deletes as 127, Enter 13, Esc 27), but the box
// types, deletes, pastes, cuts, undoes nothing, whatever KeyPress leaves, and no other entry
// is picked. Hyper counts on a modifier of its own, as the X modifier map decides. The same
// keys without it edit as ever.
TEST(DesktopKeys, AKeyHeldWithSuperOrHyperEditsNoBox) {
    using clipboardkeys::Held;
    TestHost host;
    plat::TextBox line("txtName");
    plat::TextBox area("txtComment", true);
    plat::ComboBox dropdown("cmbName", plat::vbComboDropdown);
    plat::ComboBox simple("cmbList", plat::vbComboSimple);
    plat::ComboBox pick("cmbPick", plat::vbComboDropdownList);
    const struct {
        plat::Control* pBox;
        plat::TextBox* pText;
        plat::ComboBox* pCombo;
    } boxes[] = {{&line, &line, nullptr},
                 {&area, &area, nullptr},
                 {&dropdown, nullptr, &dropdown},
                 {&simple, nullptr, &simple},
                 {&pick, nullptr, &pick}};
    std::vector<int> pressed;
    for (const auto& b : boxes) {
        b.pBox->SetContainer(&host);
        b.pBox->Events().KeyPress = [&](int, int& key) { pressed.push_back(key); };
        if (b.pCombo)
            for (const char* sEntry : {"E Wall", "N Wall", "S Wall"})
                b.pCombo->AddItem(QString::fromLatin1(sEntry));
    }
    simple.SetHeight(1500);
    ASSERT_TRUE(host.ShowActive());
    const auto sText = [](const auto& b) { return b.pText ? b.pText->Text() : b.pCombo->Text(); };
    // "Wa" of "N Wall" selected (the entry picked in a list to pick from).
    const auto start = [](const auto& b) {
        b.pBox->SetFocus();
        if (b.pText) {
            b.pText->SetText(QStringLiteral("N Wall"));
            b.pText->SetSelStart(2);
            b.pText->SetSelLength(2);
        } else if (b.pCombo->Style() == plat::vbComboDropdownList) {
            b.pCombo->SetListIndex(1);
        } else {
            b.pCombo->SetText(QStringLiteral("N Wall"));
            b.pCombo->SetSelStart(2);
            b.pCombo->SetSelLength(2);
        }
    };
    const clipboardkeys::HyperOnItsOwnModifier hyper;
    for (const auto& b : boxes) {
        QWidget* pTarget = clipboardkeys::KeyFocus(*b.pBox);
        for (const Held held : clipboardkeys::kHeld) {
            for (const clipboardkeys::Key& k : clipboardkeys::DesktopKeys()) {
                const std::string sCase = b.pBox->Name().toStdString() + " " + sHeld(held, k);
                plat::SetClipboardText(QStringLiteral("x"));
                start(b);
                pressed.clear();
                clipboardkeys::PressHeld(pTarget, k, held);
                if (QWidget* pPopup = QApplication::activePopupWidget())
                    pPopup->close();
                EXPECT_EQ(sText(b), QStringLiteral("N Wall")) << sCase;
                if (b.pText) {
                    EXPECT_EQ(b.pText->SelLength(), 2) << sCase;
                }
                if (k.key == Qt::Key_Backspace) {
                    EXPECT_EQ(pressed, std::vector<int>{plat::vbAsciiCommand}) << sCase;
                }
            }
        }
        // Without them the keys edit: Backspace deletes the selection, a letter is typed.
        if (b.pText) {
            start(b);
            QTest::keyClick(pTarget, Qt::Key_Backspace);
            QTest::keyClick(pTarget, Qt::Key_Q);
            EXPECT_EQ(sText(b), QStringLiteral("N qll")) << b.pBox->Name().toStdString();
        }
    }
    // A list to pick from picks the next entry with Down alone.
    start(boxes[4]);
    QTest::keyClick(pick.Widget(), Qt::Key_Down);
    EXPECT_EQ(pick.Text(), QStringLiteral("S Wall"));
}

// Rule: the boxes of the windows the platform shows that are not made of its controls (the
// input box, the save window's name) take no key held with Super or Hyper either: no edit,
// and the window neither closes (Enter, Esc) nor loses the text.
TEST(DesktopKeys, TheInputBoxAndTheSaveWindowTakeNoKeyHeldWithSuperOrHyper) {
    const auto join = [](const std::vector<std::string>& aEdits) {
        std::string s;
        for (const std::string& e : aEdits)
            s += e + "; ";
        return s;
    };
    std::vector<std::string> edits;
    const auto pressAll = [&](QWidget* apModal, const char* asField) {
        edits = clipboardkeys::EditsByDesktopKeys(
            apModal, apModal->findChild<QLineEdit*>(QString::fromLatin1(asField)));
        if (apModal->isVisible())
            QMetaObject::invokeMethod(apModal, "accept", Qt::QueuedConnection);
    };
    plat::SetDialogHooks({}, {});
    WhenModalShown([&](QWidget* apModal) { pressAll(apModal, ""); });
    EXPECT_EQ(plat::InputBox("Name of the copy", "Copy", "Smith"), QStringLiteral("N Wall"));
    InstallStrictDialogHooks();
    EXPECT_TRUE(edits.empty()) << "input box: " << join(edits);

    edits.clear();
    plat::SetCommonDialogHooks(nullptr, nullptr);
    QTemporaryDir dir;
    plat::CommonDialog cd;
    cd.SetInitDir(dir.path());
    cd.SetFileName(dir.filePath(QStringLiteral("Smith")));
    WhenModalShown([&](QWidget* apModal) { pressAll(apModal, "fileNameEdit"); });
    EXPECT_TRUE(cd.ShowSave());
    InstallStrictCommonDialogHooks();
    EXPECT_TRUE(edits.empty()) << "save window: " << join(edits);
    EXPECT_EQ(QFileInfo(cd.FileName()).fileName(), QStringLiteral("N Wall"));
}

TEST_F(KeyRules, KeyDownAndKeyUpCarryCodesAndShiftAndMayCancel) {
    struct Seen {
        int code, shift;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> downs, ups;
    box.Events().KeyDown = [&](int, int& code, int shift) {
        if (code != plat::vbKeyShift && code != plat::vbKeyControl &&
            code != plat::vbKeyMenu) // the modifiers' own
            downs.push_back({code, shift});
        if (code == 'Q')
            code = 0;
    };
    box.Events().KeyUp = [&](int, int& code, int shift) { ups.push_back({code, shift}); };
    QTest::keyClick(box.Widget(), Qt::Key_F3, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(box.Widget(), Qt::Key_Delete);
    QTest::keyClick(box.Widget(), Qt::Key_F5, Qt::MetaModifier | Qt::AltModifier);
    QTest::keyClick(box.Widget(), Qt::Key_Q);
    QTest::keyClick(box.Widget(), Qt::Key_A);
    EXPECT_EQ(downs, (std::vector<Seen>{{114, 3}, {46, 0}, {116, 12}, {'Q', 0}, {'A', 0}}));
    EXPECT_EQ(ups.back(), (Seen{'A', 0}));
    EXPECT_EQ(box.Text(), "a"); // Q was cancelled before it was typed
}

} // namespace

// The pointer over a label inside a frame rests on the label: the frame hears no move.
TEST(MouseRules, AMoveOverALabelStaysWithTheLabel) {
    TestHost host;
    plat::Frame frame;
    frame.SetContainer(&host);
    frame.Move(0, 0, 3000, 3000);
    frame.SetVisible(true);
    plat::Label label;
    label.SetContainer(&frame);
    label.Move(300, 300, 1500, 600);
    label.SetVisible(true);
    ASSERT_TRUE(host.ShowActive());
    int iLabelMoves = 0;
    int iFrameMoves = 0;
    label.Events().MouseMove = [&](int, int, int, float, float) { ++iLabelMoves; };
    frame.Events().MouseMove = [&](int, int, int, float, float) { ++iFrameMoves; };
    QTest::mouseMove(label.Widget(), QPoint(5, 5));
    QTest::mouseMove(label.Widget(), QPoint(9, 7));
    EXPECT_GE(iLabelMoves, 1);
    EXPECT_EQ(iFrameMoves, 0);
    QTest::mouseMove(frame.Widget(), QPoint(180, 150));
    EXPECT_GE(iFrameMoves, 1);
}

// A frame without border shows only its back colour (no line, no caption), whatever the
// caption and whatever sits beside it; with a border it draws its caption. Controls moved
// into either keep the program's style, as controls elsewhere do.
TEST(FrameLook, ABorderlessFrameShowsOnlyItsBackColour) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    struct Case {
        int iBorder;
        bool bInkExpected;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "border " << c.iBorder);
        plat::Frame frame("TypeFra");
        frame.SetContainer(&host);
        frame.SetBackColor(0x00FFFFFF);
        frame.SetCaption("Frame(0)");
        frame.SetBorderStyle(c.iBorder);
        frame.Move(0, 0, 2400, 1200);
        frame.SetVisible(true);
        const QImage image = frame.Widget()->grab().toImage();
        int iInk = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ++iInk;
        EXPECT_EQ(iInk > 0, c.bInkExpected) << iInk << " pixels not white";
        plat::Label label("lbl");
        label.SetContainer(&frame);
        EXPECT_EQ(label.Widget()->style(), QApplication::style());
    }
}

// A picture given as a maker is made when first read or painted, once, and a later
// picture replaces it before it was ever made; a copied design keeps the maker.
TEST(PictureRules, APictureMakerRunsOnlyWhenThePictureIsNeeded) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    QPixmap red(4, 3);
    red.fill(Qt::red);
    int iMade = 0;
    auto maker = [&] {
        ++iMade;
        return red;
    };
    plat::PictureBox hidden("pic");
    hidden.SetContainer(&host);
    hidden.SetVisible(false);
    hidden.SetPicture(maker);
    QCoreApplication::processEvents();
    EXPECT_EQ(iMade, 0) << "made while hidden";
    hidden.SetPicture(QPixmap());
    EXPECT_TRUE(hidden.Picture().isNull());
    EXPECT_EQ(iMade, 0) << "made though replaced";

    plat::PictureBox shown("pic");
    shown.SetContainer(&host);
    shown.SetBorderStyle(0);
    shown.SetPicture(maker);
    shown.SetVisible(true);
    const QImage image = shown.Widget()->grab().toImage();
    EXPECT_EQ(iMade, 1);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(shown.Picture().size(), QSize(4, 3));
    EXPECT_EQ(iMade, 1) << "made twice";

    plat::ControlArray<plat::PictureBox> array(std::make_unique<plat::PictureBox>("pic"));
    array.Design().SetPicture(maker);
    plat::PictureBox& copy = array.Load();
    EXPECT_EQ(iMade, 1);
    EXPECT_EQ(copy.Picture().size(), QSize(4, 3));
    EXPECT_EQ(iMade, 2);
}
