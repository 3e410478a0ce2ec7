#include "platform/widgets/KeyCodes.h"

#include <Qt>

namespace plat {

namespace {

struct KeyPair {
    int iQt;
    int iCode;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},
    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},
    {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Print, 44},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

} // namespace

int iKeyCodeFromQt(int aiQtKey, bool abKeypad) {
    if (abKeypad) {
        if (aiQtKey >= Qt::Key_0 && aiQtKey <= Qt::Key_9)
            return vbKeyNumpad0 + (aiQtKey - Qt::Key_0);
        switch (aiQtKey) {
        case Qt::Key_Asterisk:
            return vbKeyMultiply;
        case Qt::Key_Plus:
            return vbKeyAdd;
        case Qt::Key_Minus:
            return vbKeySubtract;
        case Qt::Key_Period:
            return vbKeyDecimal;
        case Qt::Key_Slash:
            return vbKeyDivide;
        default:
            break;
        }
    }
    if (aiQtKey >= Qt::Key_A && aiQtKey <= Qt::Key_Z)
        return vbKeyA + (aiQtKey - Qt::Key_A);
    if (aiQtKey >= Qt::Key_0 && aiQtKey <= Qt::Key_9)
        return vbKey0 + (aiQtKey - Qt::Key_0);
    if (aiQtKey >= Qt::Key_F1 && aiQtKey <= Qt::Key_F16)
        return vbKeyF1 + (aiQtKey - Qt::Key_F1);
    for (const KeyPair& pair : kKeys) {
        if (pair.iQt == aiQtKey)
            return pair.iCode;
    }
    return 0;
}

int iQtKeyFromKeyCode(int aiKeyCode) {
    if (aiKeyCode >= vbKeyA && aiKeyCode <= vbKeyA + 25)
        return Qt::Key_A + (aiKeyCode - vbKeyA);
    if (aiKeyCode >= vbKey0 && aiKeyCode <= vbKey0 + 9)
        return Qt::Key_0 + (aiKeyCode - vbKey0);
    if (aiKeyCode >= vbKeyNumpad0 && aiKeyCode <= vbKeyNumpad0 + 9)
        return Qt::Key_0 + (aiKeyCode - vbKeyNumpad0);
    if (aiKeyCode >= vbKeyF1 && aiKeyCode <= vbKeyF1 + 15)
        return Qt::Key_F1 + (aiKeyCode - vbKeyF1);
    for (const KeyPair& pair : kKeys) {
        if (pair.iCode == aiKeyCode)
            return pair.iQt;
    }
    return Qt::Key_unknown;
}

int iShiftFromQt(int aiQtModifiers) {
    int shift = 0;
    if (aiQtModifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (aiQtModifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (aiQtModifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

} // namespace plat
