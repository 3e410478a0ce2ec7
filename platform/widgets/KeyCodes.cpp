#include "platform/widgets/KeyCodes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <Qt>
#include <utility>

#ifdef QV_HAVE_XCB
#include <xcb/xcb.h>
#endif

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
    if (aiQtModifiers & Qt::MetaModifier)
        shift |= vbMetaMask;
    return shift;
}

namespace {

// X's modifier bits Mod1 to Mod5 of a key event's state, and their places.
constexpr uint32_t kXModBits = 0xF8;
constexpr size_t kXFirstMod = 3;

// Keysyms of the keys that make a modifier the desktop's command modifier, and of those
// Qt reports as Alt wherever they sit.
bool bCommandKeysym(uint32_t aSym) {
    return aSym == 0xffeb || aSym == 0xffec     // Super_L, Super_R
           || aSym == 0xffed || aSym == 0xffee  // Hyper_L, Hyper_R
           || aSym == 0xffe7 || aSym == 0xffe8; // Meta_L, Meta_R
}
bool bAltKeysym(uint32_t aSym) {
    return aSym == 0xffe9 || aSym == 0xffea; // Alt_L, Alt_R
}

// The command bits of the map a test set in place of the X server's.
std::optional<uint32_t> gTestBits;

} // namespace

uint32_t iCommandModifierBits(const ModifierKeysyms& arMap) {
    uint32_t bits = 0;
    for (size_t iMod = kXFirstMod; iMod < arMap.size(); ++iMod) {
        const std::vector<uint32_t>& syms = arMap[iMod];
        if (std::any_of(syms.begin(), syms.end(), bCommandKeysym) &&
            std::none_of(syms.begin(), syms.end(), bAltKeysym))
            bits |= 1U << iMod;
    }
    return bits;
}

void SetModifierMapForTests(std::optional<ModifierKeysyms> aMap) {
    gTestBits = aMap ? std::optional<uint32_t>(iCommandModifierBits(*aMap)) : std::nullopt;
}

#ifdef QV_HAVE_XCB
namespace {

template <class T> using XReply = std::unique_ptr<T, decltype(&std::free)>;

// The server's modifier map: the keysyms of every key in each modifier's places (an empty
// place, keycode 0, holds none). Empty when the server does not answer.
ModifierKeysyms ReadModifierMap(xcb_connection_t* apConnection) {
    const xcb_setup_t* pSetup = xcb_get_setup(apConnection);
    const xcb_keycode_t first = pSetup->min_keycode;
    const auto count = static_cast<uint8_t>(pSetup->max_keycode - first + 1);
    const xcb_get_modifier_mapping_cookie_t modCookie = xcb_get_modifier_mapping(apConnection);
    const xcb_get_keyboard_mapping_cookie_t mapCookie =
        xcb_get_keyboard_mapping(apConnection, first, count);
    const XReply<xcb_get_modifier_mapping_reply_t> mods(
        xcb_get_modifier_mapping_reply(apConnection, modCookie, nullptr), &std::free);
    const XReply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(apConnection, mapCookie, nullptr), &std::free);
    ModifierKeysyms rows;
    if (!mods || !map)
        return rows;
    const xcb_keycode_t* pCodes = xcb_get_modifier_mapping_keycodes(mods.get());
    const int iPerMod = mods->keycodes_per_modifier;
    const xcb_keysym_t* pSyms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int iPerCode = map->keysyms_per_keycode;
    const int iSyms = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (size_t iMod = 0; iMod < rows.size(); ++iMod) {
        for (int k = 0; k < iPerMod; ++k) {
            const xcb_keycode_t code = pCodes[static_cast<int>(iMod) * iPerMod + k];
            if (code < first)
                continue; // 0: no key in this place
            const int iAt = (code - first) * iPerCode;
            for (int i = 0; i < iPerCode && iAt + i < iSyms; ++i)
                rows[iMod].push_back(pSyms[iAt + i]);
        }
    }
    return rows;
}

// The command modifier bits of the X server the program runs on: read when first asked
// and again after the keyboard's map changed (a new layout or option), which the server
// tells every client. One per application object.
class XCommandModifiers : public QObject, public QAbstractNativeEventFilter {
public:
    explicit XCommandModifiers(xcb_connection_t* apConnection)
        : QObject(qGuiApp), mpConnection(apConnection) {
        static constexpr char kXkb[] = "XKEYBOARD";
        const XReply<xcb_query_extension_reply_t> xkb(
            xcb_query_extension_reply(
                apConnection, xcb_query_extension(apConnection, sizeof kXkb - 1, kXkb), nullptr),
            &std::free);
        if (xkb && xkb->present)
            miXkbEvent = xkb->first_event;
        qGuiApp->installNativeEventFilter(this);
    }

    uint32_t Bits() {
        if (!mbKnown) {
            miBits = iCommandModifierBits(ReadModifierMap(mpConnection));
            mbKnown = true;
        }
        return miBits;
    }

    bool nativeEventFilter(const QByteArray& asType, void* apMessage, qintptr*) override {
        if (asType != "xcb_generic_event_t")
            return false;
        const auto* pEvent = static_cast<const xcb_generic_event_t*>(apMessage);
        const uint8_t type = pEvent->response_type & 0x7F;
        // The keyboard extension's new keyboard (0) and map (1) notices; a core mapping
        // notice for a client without the extension.
        if (type == XCB_MAPPING_NOTIFY ||
            (miXkbEvent != 0 && type == miXkbEvent && pEvent->pad0 <= 1))
            mbKnown = false;
        return false;
    }

private:
    xcb_connection_t* mpConnection;
    uint8_t miXkbEvent = 0;
    bool mbKnown = false;
    uint32_t miBits = 0;
};

// The X server's command modifier bits; 0 off X11.
uint32_t XServerCommandBits() {
    if (!qGuiApp)
        return 0;
    auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!pX11 || !pX11->connection())
        return 0;
    static QPointer<XCommandModifiers> watch;
    if (!watch)
        watch = new XCommandModifiers(pX11->connection());
    return watch->Bits();
}

} // namespace
#endif

namespace {

// The command modifier bits among a key event's native modifier bits: by the map a test
// set, else by the X server's; 0 off X11.
uint32_t CommandBitsHeld(uint32_t aiNativeModifiers) {
    if (!(aiNativeModifiers & kXModBits))
        return 0;
    if (gTestBits)
        return aiNativeModifiers & *gTestBits;
#ifdef QV_HAVE_XCB
    return aiNativeModifiers & XServerCommandBits();
#else
    return 0;
#endif
}

} // namespace

int iShiftOfKey(const QKeyEvent& arEvent) {
    int shift = iShiftFromQt(arEvent.modifiers().toInt());
    if (CommandBitsHeld(arEvent.nativeModifiers()) != 0)
        shift |= vbMetaMask;
    return shift;
}

} // namespace plat
