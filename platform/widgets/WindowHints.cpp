/*
 * Writes the Motif window-manager hints property on an X11 window, so the manager offers moving,
 * plus resizing when sizable, and no close function; a border and title are drawn only when
 * framed. The property's atom is looked up by name over the XCB connection Qt already holds.
 * Without XCB support, without an X11 application, or when the lookup fails, nothing is written.
 */
#include "platform/widgets/WindowHints.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <QGuiApplication>
#include <QWidget>

#ifdef QV_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace plat {

#ifdef QV_HAVE_XCB
namespace {

// The Motif window-manager hints: which fields are set, the window's functions, its
// decorations.
constexpr uint32_t kMwmHintsFunctions = 1U << 0;
constexpr uint32_t kMwmHintsDecorations = 1U << 1;
constexpr uint32_t kMwmFuncResize = 1U << 1;
constexpr uint32_t kMwmFuncMove = 1U << 2;
constexpr uint32_t kMwmDecorBorder = 1U << 1;
constexpr uint32_t kMwmDecorResizeH = 1U << 2;
constexpr uint32_t kMwmDecorTitle = 1U << 3;

// Asks for the atom with only-if-exists off, so the server creates the name when it is missing; a
// failed reply yields XCB_ATOM_NONE, which the caller treats as no hints.
xcb_atom_t MotifHintsAtom(xcb_connection_t* apConnection) {
    static constexpr const char kName[] = "_MOTIF_WM_HINTS";
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(apConnection, 0, static_cast<uint16_t>(std::strlen(kName)), kName);
    xcb_intern_atom_reply_t* pReply = xcb_intern_atom_reply(apConnection, cookie, nullptr);
    if (!pReply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = pReply->atom;
    std::free(pReply);
    return atom;
}

} // namespace
#endif

void ForbidWindowManagerClose(QWidget& arWindow, bool abSizable, bool abFramed) {
#ifdef QV_HAVE_XCB
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!pX11 || !pX11->connection())
        return;
    xcb_connection_t* pConnection = pX11->connection();
    const xcb_atom_t atom = MotifHintsAtom(pConnection);
    if (atom == XCB_ATOM_NONE)
        return;
    // Both fields are marked as set, so a zero decorations word (unframed) means no decorations at
    // all, and the functions word lists only move and, when sizable, resize, leaving close out.
    const uint32_t hints[5] = {
        kMwmHintsFunctions | kMwmHintsDecorations,
        kMwmFuncMove | (abSizable ? kMwmFuncResize : 0U),
        abFramed ? kMwmDecorBorder | kMwmDecorTitle | (abSizable ? kMwmDecorResizeH : 0U) : 0U,
        0, // input mode
        0, // status
    };
    // Replaces any earlier value, Qt's included, with five 32-bit items whose property type is the
    // atom itself; the flush sends the request at once, since no reply is awaited.
    xcb_change_property(pConnection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(arWindow.winId()), atom, atom, 32, 5, hints);
    xcb_flush(pConnection);
#else
    (void)arWindow;
    (void)abSizable;
    (void)abFramed;
#endif
}

} // namespace plat
