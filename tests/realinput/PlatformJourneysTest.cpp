// The platform layer's event rules under real input: one row per journey, input steps
// against the event log they must give. Each row runs on a fresh, shown window.

#include "EventLog.h"
#include "JourneySteps.h"
#include "LayerForm.h"
#include "RealInput.h"

#include "platform/core/Errors.h"
#include "platform/widgets/Fonts.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace realinput {
namespace {

// Where the user points.
QPoint TabAt(const LayerForm& aForm, int aiIndex) {
    // Tab indexes here count from one, as the rows give them, while QTabBar counts from zero:
    // TabAt(f, 2) is the centre of Qt's tab 1, the second tab.
    return aForm.tabs->TabBar()->tabRect(aiIndex - 1).center();
}

// An item view takes its mouse events on its viewport, so clicks meant for list entries go to this
// widget rather than to the list's frame.
QWidget* ListViewport(const plat::ListBox& aList) {
    return static_cast<QListWidget*>(aList.Widget())->viewport();
}

// The point is in viewport coordinates, so it must be clicked on ListViewport of the same list.
// The row counts from zero, as ListIndex does: row 2 gives ListIndex=2.
QPoint ListRow(const plat::ListBox& aList, int aiRow) {
    auto* list = static_cast<QListWidget*>(aList.Widget());
    return list->visualItemRect(list->item(aiRow)).center();
}

// Pastes "ab" through the focused field's edit menu, opened with the keyboard's menu key.
// The menu runs a loop of its own: its key comes from a timer inside it.
void PasteFromEditMenu() {
    // Two letters, so a box that takes digits only must refuse the paste.
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    // Key("Menu") does not return while the menu is open. This timer, polled inside the menu's own
    // loop, presses p, the menu's paste entry, once the popup is active.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (QApplication::activePopupWidget()) {
            // Stopped before the key is sent, so no later tick sends a second key into the closing
            // menu.
            poll.stop();
            Key("p");
        }
    });
    poll.start(50);
    Key("Menu");
    // Lets the paste and its KeyPress and Change events finish before the row reads the box.
    Settle();
}

QTreeWidget* Tree(const LayerForm& aForm) {
    return aForm.tvw->TreeWidgetPtr();
}

// A point 12 pixels into the node's row, on its text and clear of the expander. Like
// visualItemRect, it is in viewport coordinates.
QPoint NodeText(const LayerForm& aForm, const QString& asKey) {
    const QRect rect =
        Tree(aForm)->visualItemRect(aForm.tvw->ItemOf(aForm.tvw->Nodes().Item(asKey)));
    return QPoint(rect.left() + 12, rect.center().y());
}

QPoint NodeExpander(const LayerForm& aForm, const QString& asKey) {
    const QRect rect =
        Tree(aForm)->visualItemRect(aForm.tvw->ItemOf(aForm.tvw->Nodes().Item(asKey)));
    // Half an indentation left of the item's rectangle, where the tree draws the branch indicator.
    // With an indentation of 20 pixels, this is 10 pixels left of the text.
    return QPoint(rect.left() - Tree(aForm)->indentation() / 2, rect.center().y());
}

// Opens a drop-down combo with a click and picks an entry of its list with another.
void PickFromDropDown(plat::ComboBox& aCombo, int aiRow) {
    auto* combo = static_cast<QComboBox*>(aCombo.Widget());
    // Eight pixels in from the right edge, on the drop-down arrow rather than the edit part.
    Click(combo, QPoint(combo->width() - 8, combo->height() / 2));
    QAbstractItemView* view = combo->view();
    // The result is not checked: if the list never shows, the click below misses, and the row
    // fails on its event log.
    WaitUntil([&] { return view->isVisible(); });
    Settle(150); // the popup's opening animation
    // Picks the row by clicking its centre in the popup view's viewport, as a user would.
    Click(view->viewport(), view->visualRect(combo->model()->index(aiRow, 0)).center());
}

// A second window: a button that the journeys press, and what it does when pressed.
class DialogForm : public plat::Form {
public:
    DialogForm(EventLog& aLog, std::function<void()> aOnPress)
        : Form(QStringLiteral("frmDialog")), mLog(aLog), mOnPress(std::move(aOnPress)) {
        SetCaption(QStringLiteral("Dialog"));
        SetClientSize(3600, 1500);
        SetStartUpPosition(plat::vbStartUpScreen);
    }
    // Null until Design runs when the form is loaded; the journeys read it only after that.
    plat::CommandButton* cmdGo = nullptr;

protected:
    void Design() override {
        cmdGo = &Add(std::make_unique<plat::CommandButton>("cmdGo"));
        cmdGo->SetCaption("Go");
        cmdGo->Move(1200, 500, 1200, 400);
        mLog.Watch(*cmdGo, "dlg.cmdGo");
        // Wraps the handler that Watch installed, so "dlg.cmdGo.Click" is logged before mOnPress
        // runs. Otherwise a press that unloads or ends the program would log after its effects.
        // Watch must come first, or there would be no log handler to capture.
        cmdGo->Events().Click = [this, log = cmdGo->Events().Click](int i) {
            log(i);
            // An empty action (nullptr or {}) leaves the button only logging.
            if (mOnPress)
                mOnPress();
        };
    }

private:
    // Held by reference: the log must outlive the dialog.
    EventLog& mLog;
    std::function<void()> mOnPress;
};

// Shows the dialog modally; once it is up, runs the steps (which end the modal loop). A
// dialog the steps failed to close is hidden after a while, so the row fails on its event
// log instead of hanging.
void ShowModalThen(DialogForm& aDialog, const std::function<void()>& aSteps) {
    // Registered before Show, because a modal Show does not return until the steps end the modal
    // loop.
    WhenFormActive(aDialog, aSteps);
    aDialog.Show(plat::vbModal);
}

// One row of the parameterised suite. The name becomes the gtest name, so it must be a unique
// identifier. The expected text is the whole event log the steps leave, entries separated by
// single blanks.
struct Journey {
    const char* name;
    std::function<void(LayerForm&, EventLog&)> steps;
    const char* expected;
};

// Each row starts with focus in txtA, the box focused when the form is shown. So a step that moves
// focus first logs txtA.LostFocus, and rows that only press keys log no focus events.
const Journey kJourneys[] = {
    // ---- focus never selects; the wheel acts only on the focused control ----
    {"TabIntoListAtMinusOneSelectsNothing",
     [](LayerForm& f, EventLog& log) {
         Click(f.txtNum->Widget());
         Key("Tab");
         // -1 shows that Tab gave the list focus without picking an entry.
         log.Add(QStringLiteral("ListIndex=%1").arg(f.lstA->ListIndex()));
     },
     "txtA.LostFocus txtNum.GotFocus txtNum.LostFocus lstA.GotFocus ListIndex=-1"},
    {"SetFocusOnListAtMinusOneSelectsNothing",
     [](LayerForm& f, EventLog& log) {
         // The same rule as the Tab row, reached by code rather than a key.
         f.lstA->SetFocus();
         Settle();
         log.Add(QStringLiteral("ListIndex=%1").arg(f.lstA->ListIndex()));
     },
     "txtA.LostFocus lstA.GotFocus ListIndex=-1"},
    {"ClickOnListEntryPicksIt",
     [](LayerForm& f, EventLog& log) {
         Click(ListViewport(*f.lstA), ListRow(*f.lstA, 2));
         log.Add(QStringLiteral("ListIndex=%1").arg(f.lstA->ListIndex()));
     },
     "txtA.LostFocus lstA.GotFocus lstA.Click ListIndex=2"},
    {"WheelOverUnfocusedComboChangesNothing",
     [](LayerForm& f, EventLog& log) {
         // The wheel over a combo without focus is ignored: it stays at entry 0 and gets no focus
         // either.
         Wheel(f.cmbList->Widget(), -1);
         log.Add(QStringLiteral("ListIndex=%1").arg(f.cmbList->ListIndex()));
     },
     "ListIndex=0"},
    // ---- the drop-down is part of its combo; LostFocus before the next control's Click ----
    {"ComboDropDownPickKeepsFocusEvents",
     [](LayerForm& f, EventLog& log) {
         PickFromDropDown(*f.cmbList, 2);
         log.Add(QStringLiteral("ListIndex=%1").arg(f.cmbList->ListIndex()));
         // Clicking txtA after the pick shows that the drop-down kept the focus in the combo until
         // then.
         Click(f.txtA->Widget());
     },
     "txtA.LostFocus cmbList.GotFocus cmbList.Click ListIndex=2 "
     "cmbList.LostFocus txtA.GotFocus"},
    {"TabStripClickAfterLeavingBox",
     [](LayerForm& f, EventLog&) { Click(f.tabs->TabBar(), TabAt(f, 2)); },
     "txtA.LostFocus tabs.GotFocus tabs.Click"},
    {"TabStripTakesPartInTabOrder",
     [](LayerForm& f, EventLog&) {
         f.cmbEdit->SetFocus();
         Settle();
         Key("Tab");
     },
     "txtA.LostFocus cmbEdit.GotFocus cmbEdit.LostFocus tabs.GotFocus"},
    {"TabIntoOptionGroupLandsOnChosenOption",
     [](LayerForm& f, EventLog& log) {
         f.tabs->SetFocus();
         Settle();
         Key("Tab");
         // Value=1 shows that the focus went to the option already chosen, not the group's first.
         log.Add(QStringLiteral("Value=%1").arg(f.optSort->Item(2).Value()));
     },
     "txtA.LostFocus tabs.GotFocus tabs.LostFocus optSort(2).GotFocus Value=1"},
    // ---- keys ----
    {"PasteKeysReachKeyPressAndTheFilter",
     [](LayerForm& f, EventLog& log) {
         // A Ctrl letter reaches KeyPress as its control code, its place in the alphabet: V is 22,
         // C is 3, X is 24. The text stays empty because the number box refuses the pasted
         // letters.
         QApplication::clipboard()->setText(QStringLiteral("12ab"));
         Click(f.txtNum->Widget());
         Key("ctrl+v ctrl+c ctrl+x");
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtNum->Text()));
     },
     "txtA.LostFocus txtNum.GotFocus txtNum.KeyPress 22 txtNum.KeyPress 3 txtNum.KeyPress 24 "
     "Text=[]"},
    {"OtherClipboardKeysComeAsTheCtrlLetters",
     [](LayerForm& f, EventLog& log) {
         QApplication::clipboard()->setText(QStringLiteral("12ab"));
         Click(f.txtNum->Widget());
         // Shift+Insert, Ctrl+Insert and Shift+Delete are logged as Ctrl+V, Ctrl+C and Ctrl+X (22,
         // 3, 24).
         Key("shift+Insert ctrl+Insert shift+Delete");
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtNum->Text()));
     },
     "txtA.LostFocus txtNum.GotFocus txtNum.KeyPress 22 txtNum.KeyPress 3 txtNum.KeyPress 24 "
     "Text=[]"},
    {"ShiftInsertPastesWhenKeyPressKeepsIt",
     [](LayerForm& f, EventLog& log) {
         QApplication::clipboard()->setText(QStringLiteral("N Wall"));
         // txtA has focus from the start, so no click is needed; it takes the text and raises
         // Change.
         Key("shift+Insert");
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtA->Text()));
     },
     "txtA.KeyPress 22 txtA.Change Text=[N Wall]"},
    {"MiddleClickPasteGoesThroughKeyPress",
     [](LayerForm& f, EventLog& log) {
         QApplication::clipboard()->setText(QStringLiteral("12ab"), QClipboard::Selection);
         // A middle click pastes the X selection buffer. The number box logs the same code 22 as
         // Ctrl+V and refuses "12ab", while txtA below takes "N Wall".
         Click(f.txtNum->Widget(), QPoint(-1, -1), 2);
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtNum->Text()));
         QApplication::clipboard()->setText(QStringLiteral("N Wall"), QClipboard::Selection);
         Click(f.txtA->Widget(), QPoint(-1, -1), 2);
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtA->Text()));
     },
     "txtA.LostFocus txtNum.GotFocus txtNum.KeyPress 22 Text=[] txtNum.LostFocus txtA.GotFocus "
     "txtA.KeyPress 22 txtA.Change Text=[N Wall]"},
    {"PasteKeyPassesWhenKeyPressKeepsIt",
     [](LayerForm& f, EventLog& log) {
         QApplication::clipboard()->setText(QStringLiteral("N Wall"));
         Key("ctrl+v");
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtA->Text()));
     },
     "txtA.KeyPress 22 txtA.Change Text=[N Wall]"},
    {"EscWithoutCancelButtonIsKeyPress27",
     [](LayerForm& f, EventLog&) {
         // With no cancel button, Escape reaches the box as KeyPress 27, its ASCII code.
         f.cmdCancel->SetCancel(false);
         Key("Escape");
     },
     "txtA.KeyPress 27"},
    {"EscPressesCancelButton", [](LayerForm&, EventLog&) { Key("Escape"); }, "cmdCancel.Click"},
    {"EnterPressesDefaultButtonFocusStaysInBox",
     [](LayerForm& f, EventLog& log) {
         Key("Return");
         // focus=1 means txtA still has focus after Enter pressed the default button.
         log.Add(QStringLiteral("focus=%1").arg(f.txtA->Widget()->hasFocus()));
     },
     "cmdOK.Click focus=1"},
    {"TypedKeysGoThroughTheFilter",
     [](LayerForm& f, EventLog& log) {
         Click(f.txtNum->Widget());
         // The codes logged are 49, 97 and 50. The a gets a KeyPress but no Change because the
         // filter drops it, leaving "12".
         Type("1a2");
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtNum->Text()));
     },
     "txtA.LostFocus txtNum.GotFocus txtNum.KeyPress 49 txtNum.Change txtNum.KeyPress 97 "
     "txtNum.KeyPress 50 "
     "txtNum.Change Text=[12]"},
    // ---- double clicks ----
    {"DoubleClickOnLabelIsOneClick",
     [](LayerForm& f, EventLog&) { DoubleClick(f.lblClick->Widget()); },
     "lblClick.MouseDown 1 lblClick.MouseUp 1 lblClick.Click lblClick.DblClick "
     "lblClick.MouseUp 1"},
    {"TwoQuickClicksOnNodeAreTwoNodeClicks",
     [](LayerForm& f, EventLog&) { DoubleClick(Tree(f)->viewport(), NodeText(f, "k4")); },
     "txtA.LostFocus tvw.GotFocus tvw.NodeClick k4 tvw.DblClick tvw.NodeClick k4"},
    {"ExpanderClickIsNoNodeClick",
     [](LayerForm& f, EventLog&) { Click(Tree(f)->viewport(), NodeExpander(f, "k2")); },
     "txtA.LostFocus tvw.GotFocus tvw.Expand k2"},
    // ---- stacking ----
    {"LabelLiesBeneathPictureBox",
     [](LayerForm& f, EventLog&) {
         // The label's part over the picture belongs to the picture.
         Click(f.picA->Widget(),
               QPoint(f.picA->Widget()->width() - 10, f.picA->Widget()->height() - 10));
     },
     "txtA.LostFocus picA.GotFocus picA.Click"},
    {"ClickThroughHoverLabelPicksTheListEntry",
     [](LayerForm& f, EventLog& log) {
         // Where the transparent label lies over the list, the list takes the click.
         QWidget* pView = ListViewport(*f.lstA);
         // The centre of the hover label, mapped from global coordinates into the list viewport's
         // own.
         const QPoint at = pView->mapFromGlobal(
             f.lblHover->Widget()->mapToGlobal(f.lblHover->Widget()->rect().center()));
         ASSERT_TRUE(pView->rect().contains(at));
         // Proves the label lets the mouse through at that point. A failed ASSERT returns only
         // from this lambda, so the row then fails on its log.
         ASSERT_EQ(QApplication::widgetAt(pView->mapToGlobal(at)), pView);
         Click(pView, at);
         log.Add(QStringLiteral("ListIndex=%1").arg(f.lstA->ListIndex()));
     },
     "txtA.LostFocus lstA.GotFocus lstA.Click ListIndex=1"},
    {"ContextMenuPastePassesTheFilter",
     [](LayerForm& f, EventLog& log) {
         f.txtNum->SetFocus();
         PasteFromEditMenu();
         log.Add(QStringLiteral("Text=[%1]").arg(f.txtNum->Text()));
     },
     "txtA.LostFocus txtNum.GotFocus txtNum.KeyPress 22 Text=[]"},
    {"ComboEditMenuPasteRunsKeyPress",
     [](LayerForm& f, EventLog& log) {
         f.cmbEdit->SetFocus();
         // Selects the first three characters, so the paste replaces them.
         f.cmbEdit->SetSelStart(0);
         f.cmbEdit->SetSelLength(3);
         PasteFromEditMenu();
         log.Add(QStringLiteral("Text=[%1]").arg(f.cmbEdit->Text()));
     },
     "txtA.LostFocus cmbEdit.GotFocus cmbEdit.KeyPress 22 cmbEdit.Change Text=[ab]"},
    {"KeyPreviewSeesKeysFirst",
     [](LayerForm& f, EventLog& log) {
         f.SetKeyPreview(true);
         // Watched only after KeyPreview is on: the form's KeyPress for 'x' (120) is logged before
         // the box's.
         log.WatchForm(f, "frm");
         Type("x");
     },
     "frm.KeyPress 120 txtA.KeyPress 120 txtA.Change"},
    // ---- metrics: the window font is Liberation Sans with Arial's widths ----
    {"WindowFontHasTheLayoutWidths",
     [](LayerForm& f, EventLog& log) {
         const QFont font = f.txtA->Font();
         // "999,999 " in Arial 8.25 pt at 96 dpi: 6 digits of 556, comma and blank of 278
         // thousandths of the 11 pixel em.
         const double arial = (6 * 556 + 2 * 278) * 11.0 / 1000.0;
         const double width = QFontMetricsF(font).horizontalAdvance("999,999 ");
         log.Add(QStringLiteral("face=%1").arg(QFontInfo(font).family()));
         log.Add(QStringLiteral("width=%1").arg(std::abs(width - arial) <= 1.0));
         // A label of the layouts' height (254 twips) holds a line without clipping.
         log.Add(QStringLiteral("fits=%1").arg(QFontMetrics(font).height() <= 254 / 15));
         log.Add(
             QStringLiteral("arial=%1").arg(QFontInfo(plat::MappedFont("Arial", 8.25)).family()));
     },
     "face=Liberation Sans width=1 fits=1 arial=Liberation Sans"},
    // ---- window life ----
    {"TabStripClientRightWhenReadBeforeShown",
     [](LayerForm&, EventLog& log) {
         plat::Form hidden("frmHidden");
         auto& strip = hidden.Add(std::make_unique<plat::TabStrip>("tabs"));
         strip.Add(0, QString(), "Walls");
         strip.Add(0, QString(), "Doors");
         strip.Move(120, 120, 4000, 2000);
         // Read while the form is hidden. After showing, the tab bar's real height must confirm
         // it.
         const float top = strip.ClientTop();
         ShowActive(hidden.Window());
         const int bar = strip.TabBar()->height();
         log.Add(QStringLiteral("bar=%1").arg(bar > 10));
         // A tab bar's pixel height times 15 gives twips at 96 dpi. With a 24-pixel bar, the
         // client area must start above 120 + 360 - 1 = 479 twips.
         log.Add(
             QStringLiteral("client=%1").arg(strip.ClientTop() == top && top > 120 + bar * 15 - 1));
         hidden.Unload();
     },
     "bar=1 client=1"},
    {"HiddenFormMoveGivesOuterAndClientSizesAtOnce",
     [](LayerForm&, EventLog& log) {
         plat::Form hidden("frmHidden");
         hidden.Move(900, 900, 6000, 4500);
         // The client width is taken before showing and must lie below the outer 6000, the
         // border's width less.
         const float client = hidden.ScaleWidth();
         log.Add(QStringLiteral("hidden=%1")
                     .arg(hidden.Width() == 6000 && hidden.Height() == 4500 && client > 5000 &&
                          client < 6000));
         ShowActive(hidden.Window());
         // The window manager may resize the window as it maps it; this waits for the sizes given
         // to Move.
         WaitUntil([&] { return hidden.Width() == 6000 && hidden.Height() == 4500; });
         log.Add(QStringLiteral("shown=%1").arg(hidden.Width() == 6000 && hidden.Height() == 4500));
         log.Add(QStringLiteral("client=%1").arg(hidden.ScaleWidth() == client));
         hidden.Unload();
     },
     "hidden=1 shown=1 client=1"},
    {"FormTimerStopsWhenItUnloads",
     [](LayerForm&, EventLog& log) {
         DialogForm dialog(log, nullptr);
         dialog.Load();
         int ticks = 0;
         // The timer belongs to the dialog, so unloading the dialog must stop it.
         plat::Timer& timer = dialog.AddTimer();
         timer.onTimer = [&] { ++ticks; };
         timer.SetInterval(10);
         WaitUntil([&] { return ticks > 0; });
         dialog.Unload();
         const int atUnload = ticks;
         Settle(100);
         // after=0 means no tick arrived in the 100 ms after Unload.
         log.Add(QStringLiteral("ticked=%1 after=%2").arg(atUnload > 0).arg(ticks - atUnload));
     },
     "ticked=1 after=0"},
    {"TimerTicksUnderModalForm",
     [](LayerForm& f, EventLog& log) {
         plat::Timer& timer = f.AddTimer();
         timer.onTimer = [&] {
             log.Add("tmr.Timer");
             // Disabling itself keeps the log to exactly one tick, and gives WaitUntil below its
             // signal.
             timer.SetEnabled(false);
         };
         // Pressing Go unloads the dialog, which ends the modal loop so that "returned" is logged.
         DialogForm dialog(log, [&] { dialog.Unload(); });
         ShowModalThen(dialog, [&] {
             timer.SetInterval(20); // the main window's timer, under the modal dialog
             WaitUntil([&] { return !timer.Enabled(); });
             Click(dialog.cmdGo->Widget());
         });
         log.Add("returned");
     },
     "dlg.cmdGo.GotFocus tmr.Timer dlg.cmdGo.Click returned"},
    {"ModalShowOfModalFormIsError400",
     [](LayerForm&, EventLog& log) {
         DialogForm dialog(log, [&] { dialog.Hide(); });
         ShowModalThen(dialog, [&] {
             try {
                 // Showing modally a form that is already modal throws a QvError with number 400.
                 // The press below then hides the dialog and ends the loop.
                 dialog.Show(plat::vbModal);
             } catch (const plat::QvError& e) {
                 log.Add(QStringLiteral("error=%1").arg(e.iNumber()));
             }
             Click(dialog.cmdGo->Widget());
         });
         log.Add("returned");
     },
     "dlg.cmdGo.GotFocus error=400 dlg.cmdGo.Click returned"},
    {"QuitFromModalFormBeforeTheLoopEndsTheProgram",
     [](LayerForm&, EventLog& log) {
         // End(3) is called from inside the modal loop. After Show returns, no forms remain, and
         // Exec gives back the 3.
         DialogForm dialog(log, [] { plat::Form::End(3); });
         ShowModalThen(dialog, [&] { Click(dialog.cmdGo->Widget()); });
         log.Add(QStringLiteral("forms=%1").arg(plat::Form::Forms().size()));
         log.Add(QStringLiteral("exec=%1").arg(plat::Form::Exec()));
     },
     "dlg.cmdGo.GotFocus dlg.cmdGo.Click forms=0 exec=3"},
    {"ClosingTheMainFormEndsTheProgram",
     [](LayerForm& f, EventLog& log) {
         plat::Form::SetMainForm(&f);
         // Alt+F4 closes the main form, which ends the program with code 0.
         Key("alt+F4");
         WaitUntil([] { return plat::Form::Ended(); });
         log.Add(QStringLiteral("forms=%1").arg(plat::Form::Forms().size()));
         log.Add(QStringLiteral("exec=%1").arg(plat::Form::Exec()));
     },
     "forms=0 exec=0"},
    {"EditableComboAtMinusOneHasNoText",
     [](LayerForm& f, EventLog& log) {
         // Setting the index to -1 still raises Click and clears the editable text.
         f.cmbEdit->SetListIndex(-1);
         log.Add(QStringLiteral("Text=[%1]").arg(f.cmbEdit->Text()));
     },
     "cmbEdit.Click Text=[]"},
    // ---- scroll bar ----
    {"ScrollBarArrowsAndDrag",
     [](LayerForm& f, EventLog& log) {
         QScrollBar* bar = f.hsb->Bar();
         // Five pixels from the right end is the right arrow, one step up from 0.
         Click(bar, QPoint(bar->width() - 5, bar->height() / 2));
         log.Add(QStringLiteral("Value=%1").arg(f.hsb->Value()));
         // Presses just past the left arrow, taken to be as wide as the bar is high, to grab the
         // thumb. Dragging it to the middle gives Scroll while dragging and Change on release.
         Press(bar, QPoint(bar->height() + 6, bar->height() / 2));
         MoveTo(bar, QPoint(bar->width() / 2, bar->height() / 2));
         Release();
         log.Add(QStringLiteral("dragged=%1").arg(f.hsb->Value() > 20));
     },
     "txtA.LostFocus hsb.GotFocus hsb.Change Value=1 hsb.Scroll hsb.Change dragged=1"},
};

class PlatformJourney : public ::testing::TestWithParam<Journey> {
protected:
    static void SetUpTestSuite() {
        // Runs once for the whole suite rather than for each row.
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    }
};

TEST_P(PlatformJourney, GivesTheEventLog) {
    EventLog log;
    LayerForm form(log);
    // A fresh form for every row, so no row's focus or settings reach the next.
    form.Load();
    form.Move(600, 600);
    ASSERT_TRUE(ShowActive(form.Window())) << LastError().toStdString();
    // Drops the events from loading and showing, so the log holds only what the steps cause.
    log.Take();
    GetParam().steps(form, log);
    EXPECT_EQ(log.Take().toStdString(), GetParam().expected) << LastError().toStdString();
    form.Unload();
    // Lets the events from unloading finish before the next row's form is shown.
    Settle(10);
}

// Names each instance after its row's name, which is why names must be identifiers.
INSTANTIATE_TEST_SUITE_P(Rows, PlatformJourney, ::testing::ValuesIn(kJourneys),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

} // namespace
} // namespace realinput

namespace realinput {
namespace {

// The Motif hints' functions field of a window (-1 when it has none): the hints that
// window managers such as KWin, Mutter and xfwm read for the close function. Openbox
// keeps its close box whatever they say, so the test reads the hint itself.
long MotifFunctions(QWidget* apWindow) {
    // The property comes back as comma-separated fields: flags first, then functions.
    const QStringList fields =
        XProperty(apWindow, QStringLiteral("_MOTIF_WM_HINTS")).split(QLatin1Char(','));
    if (fields.size() < 2)
        return -1;
    bool bOk = false;
    // Base 0 takes hex such as "0x1" as well as decimal.
    const long flags = fields[0].trimmed().toLong(&bOk, 0);
    const long functions = fields[1].trimmed().toLong(&bOk, 0);
    // Flags bit 1 marks the functions field as valid. For "0x1, 0x4", this returns 4.
    return (bOk && (flags & 1)) ? functions : -1;
}

// A window without a control box tells the window manager it has no close function,
// whatever its border; one with a control box keeps it. Closing from the window manager
// stays refused either way (the form decides).
TEST(WindowManagerHints, NoControlBoxMeansNoCloseFunction) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    // Motif function bits. By the Motif rule, the All bit means every function except those
    // listed, so either All or Close can grant the close function.
    constexpr long kAll = 0x01;
    constexpr long kMove = 0x04;
    constexpr long kClose = 0x20;
    // Four windows: a fixed dialog and a sizable one, each with and without a control box.
    for (const int iBorder : {plat::vbFixedDialog, plat::vbSizable}) {
        for (const bool bBox : {false, true}) {
            EventLog log;
            DialogForm dialog(log, {});
            dialog.SetBorderStyle(iBorder);
            dialog.SetControlBox(bBox);
            dialog.Load();
            dialog.Show();
            ASSERT_TRUE(WaitUntil([&] { return dialog.Window()->isVisible(); }));
            // Gives the window manager time to read the hints after the window is mapped.
            Settle(100);
            const long functions = MotifFunctions(dialog.Window());
            SCOPED_TRACE(testing::Message()
                         << "border " << iBorder << " box " << bBox << " functions " << functions);
            if (bBox) {
                // With a control box, the window may have no hint at all, or one that keeps the
                // close function.
                EXPECT_TRUE(functions == -1 || (functions & (kAll | kClose)) != 0);
            } else {
                // Without a control box, the hint must exist, grant neither All nor Close, and
                // still let the window move.
                ASSERT_NE(functions, -1);
                EXPECT_EQ(functions & (kAll | kClose), 0);
                EXPECT_NE(functions & kMove, 0);
            }
            dialog.Unload();
            Settle(10);
        }
    }
}

} // namespace
} // namespace realinput
