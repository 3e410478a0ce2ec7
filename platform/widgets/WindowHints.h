#pragma once
// Hints for the X11 window manager that Qt's window flags cannot express.

class QWidget;

namespace plat {

// A window without a control box offers the window manager no close function, so no
// close box is drawn and Alt+F4 is not offered. Qt announces "all functions" when a
// window asks for none of the title bar's buttons, so the hint is written here after Qt's.
// A window that draws its own caption (abFramed false) asks for no frame as well; some
// managers keep a close box on any frame with a title bar. Does nothing off X11
// (offscreen tests, other platforms).
void ForbidWindowManagerClose(QWidget& arWindow, bool abSizable, bool abFramed);

} // namespace plat
