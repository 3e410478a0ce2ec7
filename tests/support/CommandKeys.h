#pragma once
// The command keys as tables, for the boxes of both programs: the keys that are commands, not
// typing (Esc, Ctrl, Alt or Super with a key, the function keys), which never touch a
// number, and the keys held with Super or Hyper, the desktop's command keys, which no box
// takes at all. Those are pressed both ways a key is held with them: Super as Qt reports it
// (its Meta, which is Hyper too where Hyper shares Super's modifier), and Hyper on a modifier
// of its own, which Qt reports as no modifier and the X modifier map makes a command key.

#include "platform/widgets/Control.h"
#include "platform/widgets/KeyCodes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>
#include <string>
#include <vector>

namespace clipboardkeys {

// Where the box takes its keys: its edit field.
inline QWidget* KeyTarget(plat::Control& arCtl) {
    if (auto* pEdit = arCtl.Widget()->findChild<QLineEdit*>())
        return pEdit;
    return arCtl.Widget();
}

// Where the box's keys go while it has the focus: a combo box with a field takes them for
// it.
inline QWidget* KeyFocus(plat::Control& arCtl) {
    return qobject_cast<QComboBox*>(arCtl.Widget()) ? arCtl.Widget() : KeyTarget(arCtl);
}

struct Key {
    const char* sName;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};

// The command keys: each pressed over the box's whole number. None may delete the
// selection or change the text, whatever the box would do with it itself (undo, redo,
// delete a word, type the letter or digit held with Alt or Super).
inline const std::vector<Key>& CommandKeys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> all = {
            {"Esc", Qt::Key_Escape, Qt::NoModifier},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
            {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
            {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
            {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier},
            {"Alt+5", Qt::Key_5, Qt::AltModifier},
            {"Ctrl+Alt+5", Qt::Key_5, Qt::ControlModifier | Qt::AltModifier},
            // Super, and Hyper where it shares Super's modifier: Qt's Meta.
            {"Super+5", Qt::Key_5, Qt::MetaModifier},
            {"Super+Q", Qt::Key_Q, Qt::MetaModifier},
            {"Shift+Super+5", Qt::Key_5, Qt::MetaModifier | Qt::ShiftModifier},
            {"Super+Backspace", Qt::Key_Backspace, Qt::MetaModifier},
            {"Super+Delete", Qt::Key_Delete, Qt::MetaModifier},
            {"Super+Minus", Qt::Key_Minus, Qt::MetaModifier},
            {"Super+Period", Qt::Key_Period, Qt::MetaModifier},
        };
        static const char* const kCtrl[] = {"Ctrl+B", "Ctrl+D", "Ctrl+E", "Ctrl+F", "Ctrl+G",
                                            "Ctrl+H", "Ctrl+I", "Ctrl+J", "Ctrl+K", "Ctrl+L",
                                            "Ctrl+M", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Ctrl+Q",
                                            "Ctrl+R", "Ctrl+S", "Ctrl+T", "Ctrl+U", "Ctrl+W"};
        for (const char* sName : kCtrl)
            all.push_back({sName, Qt::Key(Qt::Key_A + (sName[5] - 'A')), Qt::ControlModifier});
        static const char* const kAlt[] = {"Alt+A", "Alt+E", "Alt+Q", "Alt+Z"};
        for (const char* sName : kAlt)
            all.push_back({sName, Qt::Key(Qt::Key_A + (sName[4] - 'A')), Qt::AltModifier});
        static const char* const kF[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                         "F7", "F8", "F9", "F10", "F11", "F12"};
        for (int i = 0; i < 12; ++i)
            all.push_back({kF[i], Qt::Key(Qt::Key_F1 + i), Qt::NoModifier});
        return all;
    }();
    return keys;
}

// The keys that edit a box when pressed with nothing else held: typing (a letter, a capital,
// a digit, a blank, Enter in a text area), deleting (Backspace, Delete, with Shift too), the
// clipboard's cut and paste keys and the arrows and page keys that pick another entry of a
// combo box.
inline const std::vector<Key>& EditKeys() {
    static const std::vector<Key> keys = {
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Shift+Backspace", Qt::Key_Backspace, Qt::ShiftModifier},
        {"Q", Qt::Key_Q, Qt::NoModifier},
        {"Shift+Q", Qt::Key_Q, Qt::ShiftModifier},
        {"5", Qt::Key_5, Qt::NoModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    };
    return keys;
}

// The two ways a key is held with a desktop command key.
enum class Held { Super, Hyper };
inline constexpr Held kHeld[] = {Held::Super, Held::Hyper};

// Every key pressed with Super or Hyper held, each named without it: the edit keys, then
// the command keys (those of the table not held with Super already).
inline const std::vector<Key>& DesktopKeys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> all = EditKeys();
        for (const Key& k : CommandKeys())
            if (!(k.mods & Qt::MetaModifier))
                all.push_back(k);
        return all;
    }();
    return keys;
}

inline std::string sHeld(Held aHeld, const Key& arKey) {
    return std::string(aHeld == Held::Super ? "Super+" : "Hyper+") + arKey.sName;
}

// Keysyms of the modifier keys of an X keyboard.
enum : uint32_t {
    xkShiftL = 0xffe1,
    xkShiftR = 0xffe2,
    xkControlL = 0xffe3,
    xkControlR = 0xffe4,
    xkCapsLock = 0xffe5,
    xkMetaL = 0xffe7,
    xkAltL = 0xffe9,
    xkAltR = 0xffea,
    xkSuperL = 0xffeb,
    xkSuperR = 0xffec,
    xkHyperL = 0xffed,
    xkNumLock = 0xff7f,
    xkLevel3Shift = 0xfe03,
};

// The X modifier bit of Mod3, where the keyboard option that makes the left Ctrl key Hyper
// puts Hyper on a modifier of its own.
constexpr uint32_t kMod3 = 1U << 5;

// For the object's life the program reads, in place of the X server's, the modifier map of
// a keyboard whose Hyper key is on Mod3 of its own, Super on Mod4, Alt and Meta on Mod1.
class HyperOnItsOwnModifier {
public:
    HyperOnItsOwnModifier() {
        plat::ModifierKeysyms map;
        map[0] = {xkShiftL, xkShiftR};
        map[1] = {xkCapsLock};
        map[2] = {xkControlR};
        map[3] = {xkAltL, xkMetaL, xkAltR};
        map[4] = {xkNumLock};
        map[5] = {xkHyperL};
        map[6] = {xkSuperL, xkSuperR};
        map[7] = {xkLevel3Shift};
        plat::SetModifierMapForTests(map);
    }
    ~HyperOnItsOwnModifier() { plat::SetModifierMapForTests(std::nullopt); }
    HyperOnItsOwnModifier(const HyperOnItsOwnModifier&) = delete;
    HyperOnItsOwnModifier& operator=(const HyperOnItsOwnModifier&) = delete;
};

// The text a key types (its character, or none).
inline QString sKeyText(const Key& arKey) {
    const char c = QTest::keyToAscii(arKey.key);
    return c ? QString(QChar::fromLatin1(c)) : QString();
}
// The X modifier bits of the key's own modifiers with aiHeld (the held command key's bit).
inline uint32_t iNativeModifiers(const Key& arKey, uint32_t aiHeld) {
    uint32_t native = aiHeld;
    if (arKey.mods & Qt::ShiftModifier)
        native |= 1U << 0;
    if (arKey.mods & Qt::ControlModifier)
        native |= 1U << 2;
    if (arKey.mods & Qt::AltModifier)
        native |= 1U << 3;
    return native;
}
// The key pressed and released at the widget with Super or Hyper held. Super comes as Qt's
// Meta; Hyper as the X server sends it on a modifier of its own: the key's Qt modifiers
// alone, and Mod3 among its native ones (read by the map of HyperOnItsOwnModifier).
inline void PressHeld(QWidget* apTarget, const Key& arKey, Held aHeld) {
    if (aHeld == Held::Super) {
        QTest::keyClick(apTarget, arKey.key, arKey.mods | Qt::MetaModifier);
        return;
    }
    const QString sText = sKeyText(arKey);
    const uint32_t native = iNativeModifiers(arKey, kMod3);
    const QPointer<QWidget> target(apTarget);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!target)
            return;
        QKeyEvent event(type, arKey.key, arKey.mods, 0, 0, native, sText);
        QApplication::sendEvent(target, &event);
    }
}

// The X modifier bit of Mod4, Super's.
constexpr uint32_t kMod4 = 1U << 6;

// The key pressed and released at the widget with Super or Hyper held, as a key from the X
// server comes: first the shortcut check with the key's X modifiers (Mod4 for Super, Mod3
// for Hyper on a modifier of its own, read by the map of HyperOnItsOwnModifier), then,
// unless the widget took the key there, Qt's shortcuts of the window, one of which takes the
// key when it matches; then, unless one did, the press, and the release, both as the
// server's. (PressHeld's Hyper key is checked against the shortcuts by Qt without its X
// modifiers, so a shortcut of the same key alone takes it whatever the window does; a key
// from the server is checked with them.) Returns whether a shortcut took the key.
inline bool PressFromServer(QWidget* apTarget, const Key& arKey, Held aHeld) {
    const QString sText = sKeyText(arKey);
    const Qt::KeyboardModifiers mods =
        aHeld == Held::Super ? arKey.mods | Qt::MetaModifier : arKey.mods;
    const uint32_t native = iNativeModifiers(arKey, aHeld == Held::Super ? kMod4 : kMod3);
    const QPointer<QWidget> target(apTarget);
    QKeyEvent check(QEvent::ShortcutOverride, arKey.key, mods, 0, 0, native, sText);
    check.ignore();
    QApplication::sendEvent(target, &check);
    bool bShortcut = false;
    if (target && !check.isAccepted())
        bShortcut = qt_sendShortcutOverrideEvent(target, 0, arKey.key, mods, sText);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!target || (bShortcut && type == QEvent::KeyPress))
            continue;
        QKeyEvent event(type, arKey.key, mods, 0, 0, native, sText);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
    }
    return bShortcut;
}

// Every key held with Super and with Hyper pressed into a one-line field of a window, "Wa"
// of "N Wall" selected before each, while the window is up (a key that closed it ends the
// presses): each key after which the field held another text, with that text.
inline std::vector<std::string> EditsByDesktopKeys(QWidget* apWindow, QLineEdit* apField) {
    std::vector<std::string> edits;
    const QPointer<QWidget> window(apWindow);
    const QPointer<QLineEdit> field(apField);
    if (!field)
        return {"no field"};
    const HyperOnItsOwnModifier hyper;
    for (const Held held : kHeld) {
        for (const Key& k : DesktopKeys()) {
            if (!window || !window->isVisible() || !field)
                return edits;
            field->setFocus();
            field->setText(QStringLiteral("N Wall"));
            field->setSelection(2, 2);
            PressHeld(field, k, held);
            if (field && field->text() != QStringLiteral("N Wall"))
                edits.push_back(sHeld(held, k) + ": " + field->text().toStdString());
        }
    }
    return edits;
}

} // namespace clipboardkeys
