#pragma once
// Real pointer and key input for tests that run on an X display with a window manager
// (run-on-x.sh starts both). Input goes through the X server (xdotool, the XTest
// extension), so focus, popups, modality, stacking and double-click timing are the window
// system's own, as a user meets them. Every action waits until the program has handled
// what it caused.
//
// Positions are in a widget's own pixels; the centre when none is given. Keys use X key
// names: "Tab", "shift+Tab", "Return", "Escape", "ctrl+v", "Down".

#include <functional>
#include <QPoint>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace realinput {

// Waits until a window manager frames shown windows; false (with the reason in
// LastError) when none does within the time.
bool WaitForWindowManager(int aiMilliseconds = 5000);
// Shows a top-level window, raises it and waits until it is framed, exposed and active.
bool ShowActive(QWidget* apWindow, int aiMilliseconds = 3000);

void MoveTo(QWidget* apWidget, QPoint aAt = QPoint(-1, -1));
void Click(QWidget* apWidget, QPoint aAt = QPoint(-1, -1), int aiButton = 1);
void DoubleClick(QWidget* apWidget, QPoint aAt = QPoint(-1, -1));
void Press(QWidget* apWidget, QPoint aAt = QPoint(-1, -1), int aiButton = 1);
void Release(int aiButton = 1);
// Turns the wheel under the pointer at the widget: positive notches away from the user.
void Wheel(QWidget* apWidget, int aiNotches, QPoint aAt = QPoint(-1, -1));
// One key or chord, or several separated by blanks ("Tab Tab Return").
void Key(const QString& asKeys);
// Types text as key strokes.
void Type(const QString& asText);

// The window manager sizes a top-level window's client area, in pixels, as a user's drag
// of its frame would.
void ResizeByWindowManager(QWidget* apWindow, int aiWidth, int aiHeight);
// Clicks a tree item aiDx pixels right of its left edge, once the tree has laid it out
// and shows it (a window just shown may not have yet); false when it never does.
bool ClickTreeItem(QTreeWidget* apTree, QTreeWidgetItem* apItem, int aiDx = 12);
// The value of an X property of the window as xprop prints it after "=" ("" when unset).
QString XProperty(QWidget* apWindow, const QString& asAtom);
// What the window manager lets the user do with a top-level window
// (_NET_WM_ALLOWED_ACTIONS without the prefix: "MINIMIZE", "MAXIMIZE_HORZ", "CLOSE"...).
QStringList AllowedActions(QWidget* apWindow);
// Runs xdotool with the arguments, for at most aiMilliseconds; its standard output goes
// to apOutput. False (with the reason in LastError) when it fails. For steps on the
// windows of another program, which this one cannot reach as widgets.
bool Xdo(const QStringList& aArgs, QByteArray* apOutput = nullptr, int aiMilliseconds = 3000);
// The same for another X tool (xwininfo, xprop).
bool XTool(const QString& asTool, const QStringList& aArgs, QByteArray* apOutput = nullptr,
           int aiMilliseconds = 3000);
// Moves the pointer to a point of the screen and clicks there.
void ClickScreen(QPoint aAt, int aiButton = 1);
// Saves a picture of the whole screen as <name>.png in the folder QV_SCREENSHOT_DIR
// names; nothing when it names none.
void SaveScreen(const QString& asName);

// Lets the program handle what is queued for at least the time given.
void Settle(int aiMilliseconds = 80);
// Handles events until the condition holds; false after the timeout. The default is long
// so a loaded machine or a sanitizer build is not taken for a fault: a wait that holds
// returns at once.
bool WaitUntil(const std::function<bool()>& aCondition, int aiMilliseconds = 10000);

// Why the last step failed ("" when none did).
QString LastError();
// The last input sent to the X server, as xdotool was asked for it ("" before any); any
// thread may ask (the row watchdog names it).
QString LastInput();

} // namespace realinput
