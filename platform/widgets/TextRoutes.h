#pragma once
// Every road by which text enters an edit field of a control (a text box, an editable combo
// box), in one place. Each reaches the control's KeyPress (after its form's key preview) as
// the code a key gives (KeyCodes.h), so one key handler sees them all alike and may stop
// any of them:
//  - a typed character: its own code; Backspace 8, Enter 13 (held with Super or Hyper 127);
//  - a command key: Ctrl with a letter 1..26 (Ctrl+Z undo 26, Ctrl+Y redo 25; Ctrl+H and
//    Ctrl+M 127, never Backspace or Enter), Esc 27, any other key held with Ctrl, Alt, Super
//    or Hyper (vbMetaMask) that the field would act on 127; a function key types nothing and
//    reaches no KeyPress. A key held with Super or Hyper never types its character, even
//    where KeyPress keeps it;
//  - the clipboard keys: Ctrl+C and Ctrl+Insert 3, Ctrl+X and Shift+Delete 24, Ctrl+V and
//    Shift+Insert 22;
//  - the middle button: 22, pasting the mouse selection;
//  - the edit menu: Paste 22, Undo 26, Redo 25 (Cut, Copy, Delete and Select All are the
//    field's own, as their keys are);
//  - a drop: 22, pasting the dropped text where it is dropped; one taken from elsewhere is
//    answered to its source as a copy, never a move, so the source keeps what was dragged;
//  - an input method's committed text: one character as if typed, more as a paste (22).
// A key held with Super or Hyper (vbMetaMask) is a command of the desktop: KeyPress sees it,
// but no box takes it, whatever it is (a text box, a combo box: no typing, deleting,
// pasting, undoing, no other entry picked); the windows the platform shows that are not made
// of controls (the message and input boxes, the file and printer dialogs), a combo box's
// open list, a box's edit menu and the program's menus are kept from it by one filter,
// DesktopKeyGuard.h.
// A paste's text is what sPasteText() (Clipboard.h) answers while KeyPress runs. The field
// does what the road asks only when KeyPress keeps the code; a handler that stops it does
// the paste itself, or nothing.

#include <functional>
#include <QString>

class QEvent;
class QMenu;
class QPoint;
class QWidget;

namespace plat::textroutes {

// Runs the form's key preview and the control's KeyPress for a code; returns the code they
// leave (0: stopped).
using RunKeyPress = std::function<int(int aiAscii)>;

// The code KeyPress gets for a Qt key with its text and shift state (vbShiftMask...); 0 when
// the key reaches no KeyPress.
int iKeyAscii(int aiQtKey, const QString& asText, int aiShift);
// Whether a key's text would be typed: it starts with a printable character.
bool bTypesText(const QString& asText);
// The Qt key that types a character code, for a key handler that asks for another character.
int iQtKeyForAscii(int aiAscii);

// The roads other than keys into the edit field apWatched (a one-line field, or a text
// area's viewport or the area itself): the middle button's release, a drop and an input
// method's text. Runs KeyPress for the event as above; returns true when the event is
// stopped, false when it goes on to the field (an input method's text then without what
// KeyPress stopped).
bool bStopped(QWidget* apWatched, QEvent* apEvent, const RunKeyPress& aRun);

// Shows the edit field's context menu at aGlobalAt, its Paste, Undo and Redo through
// KeyPress, and deletes the menu after.
void ExecEditMenu(QMenu* apMenu, QWidget* apField, const QPoint& aGlobalAt,
                  const RunKeyPress& aRun);

} // namespace plat::textroutes
