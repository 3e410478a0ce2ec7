#pragma once
// The shift state and key codes as KeyDown and KeyUp hand them (the Windows virtual-key
// numbers the program compares against: Delete 46, F7 118...) and their mapping from Qt
// keys.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QKeyEvent;

namespace plat {

// The shift state KeyDown, KeyUp and the mouse events hand: which of Shift, Ctrl, Alt and
// the desktop's command keys (Super, Hyper, a Meta key of its own) were held.
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4, vbMetaMask = 8 };

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48, // '0'..'9' are 48..57
    vbKeyA = 65, // 'A'..'Z' are 65..90
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112, // F1..F16 are 112..127
};

// The codes KeyPress hands a box's key handler for the keys that are commands, not typing
// (a typed character comes as its own code). The clipboard keys come as their Ctrl letters
// whichever key gives them (Ctrl+Insert copies, Shift+Insert pastes, Shift+Delete cuts),
// and so does every other road a paste, an undo or a redo takes into an edit field (see
// TextRoutes.h).
enum KeyAscii : int {
    vbAsciiSelectAll = 1, // Ctrl+A
    vbAsciiCopy = 3,      // Ctrl+C, Ctrl+Insert
    vbAsciiBack = 8,      // Backspace
    vbAsciiReturn = 13,   // Enter (not held with Super or Hyper)
    vbAsciiPaste = 22,    // Ctrl+V, Shift+Insert, the middle button, the edit menu, a drop
    vbAsciiCut = 24,      // Ctrl+X, Shift+Delete
    vbAsciiRedo = 25,     // Ctrl+Y, the edit menu's Redo
    vbAsciiUndo = 26,     // Ctrl+Z (with Shift the field redoes), the edit menu's Undo
    vbAsciiEscape = 27,   // Esc
    // Any other key held with Ctrl, Alt, Super or Hyper that an edit field would act on:
    // one with a character (Alt+A, Super+5), Backspace or Delete (Ctrl+Backspace deletes a
    // word), and Ctrl+H and Ctrl+M, whose control characters are Backspace's and Enter's.
    vbAsciiCommand = 127,
};

// The key code of a Qt key (Qt::Key), 0 when it has none. aKeypad tells the numeric keypad.
int iKeyCodeFromQt(int aiQtKey, bool abKeypad = false);
// The Qt key of a key code (the inverse for the keys above), Qt::Key_unknown when none.
int iQtKeyFromKeyCode(int aiKeyCode);
// vbShiftMask | vbCtrlMask | vbAltMask | vbMetaMask of Qt keyboard modifiers (Qt's Meta is
// the Super key, and a Hyper key on Super's modifier or where there is no Super).
int iShiftFromQt(int aiQtModifiers);
// The shift state of a key event: its Qt modifiers, and vbMetaMask when it was held with a
// Super, Hyper or Meta key that Qt reports as no modifier at all (on X11, a Hyper key on a
// modifier of its own, as the keyboard option that makes the left Ctrl key Hyper puts it).
int iShiftOfKey(const QKeyEvent& arEvent);

// An X server's modifier map as the command keys are found in it: for each of its eight
// modifiers (Shift, Lock, Control, Mod1 to Mod5, whose bit in a key event's state is
// 1 << index), the keysyms of the keys it holds.
using ModifierKeysyms = std::array<std::vector<uint32_t>, 8>;
// The bits among Mod1 to Mod5 that are the desktop's command keys: those of a modifier that
// holds a Super, Hyper or Meta key and no Alt key. A Meta key beside Alt is Alt (Qt reports
// it so, and Alt keeps working as Alt); Shift, Lock and Control are never command bits.
uint32_t iCommandModifierBits(const ModifierKeysyms& arMap);
// Tests: the modifier map read in place of the X server's, on any platform; nullopt goes
// back to the server's (none off X11).
void SetModifierMapForTests(std::optional<ModifierKeysyms> aMap);

} // namespace plat
