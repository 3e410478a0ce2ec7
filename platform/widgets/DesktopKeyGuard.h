#pragma once
// A key held with Super or Hyper (vbMetaMask, KeyCodes.h: a Hyper key Qt reports as no
// modifier counts too, by the X server's modifier map) is a command of the desktop. The
// platform's controls keep it from their boxes in their own key handling; the windows that
// are not made of controls (the message and input boxes, the save and printer dialogs, and
// any window one of them opens), the open list of a combo box and every open menu (the
// program's, a box's edit menu) are kept from it here, by
// one filter: the key's press, its release and the shortcut check Qt makes before the press
// are stopped on their way to any widget of the window, or of a pop-up it shows (a combo
// box's open list, a completer's list). So the key edits no box, picks no entry, presses no
// button, answers no window and sets off no shortcut of the window (a file list's Delete).

#include <memory>

class QObject;
class QWidget;

namespace plat {

// For its life, stops every key held with Super or Hyper sent to the window, to a window it
// opens, and (while the window or one it opened is the modal one) to a pop-up.
class DesktopKeyGuard {
public:
    explicit DesktopKeyGuard(QWidget* apWindow);
    ~DesktopKeyGuard();
    DesktopKeyGuard(const DesktopKeyGuard&) = delete;
    DesktopKeyGuard& operator=(const DesktopKeyGuard&) = delete;

private:
    std::unique_ptr<QObject> mpFilter;
};

// For the life of a pop-up window (a combo box's open list), a DesktopKeyGuard over it
// whenever it shows.
void GuardWhileShown(QWidget* apPopup);

} // namespace plat
