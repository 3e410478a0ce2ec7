#pragma once
// Message box and input box: one call with the texts, buttons, icon and default button.
// Tests install a hook that answers from a queue and records what was shown, so no test
// ever waits on a real window.

#include <functional>
#include <QString>

class QWidget;

namespace plat {

// Button sets, icons and default button, combined with '|'.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button pressed.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct MsgBoxCall {
    QString sPrompt;
    int iStyle = vbOKOnly;
    QString sTitle;
};

struct InputBoxCall {
    QString sPrompt;
    QString sTitle;
    QString sDefault;
};

// Shows a message box and returns the button pressed. An empty title shows the
// program's title (SetAppTitle).
int MsgBox(const QString& asPrompt, int aiStyle = vbOKOnly, const QString& asTitle = QString());
// As MsgBox, the box owned by apOwner and modal over it (a question a window asks about its
// own input while it stays open); null: over the active window, as MsgBox.
int MsgBoxOver(QWidget* apOwner, const QString& asPrompt, int aiStyle = vbOKOnly,
               const QString& asTitle = QString());
// Asks for one line of text; "" when the user cancels. Both boxes are at least as wide as
// their title needs (iTitleWidth).
QString InputBox(const QString& asPrompt, const QString& asTitle = QString(),
                 const QString& asDefault = QString());

// The width in pixels a window needs for the window manager to show its whole title: the
// title in a bold title font, the frame's icon and buttons and some room around them.
int iTitleWidth(const QString& asTitle);

void SetAppTitle(const QString& asTitle);
QString sAppTitle();

// Replaces the real windows, for tests. Passing empty functions restores them.
using MsgBoxHook = std::function<int(const MsgBoxCall&)>;
using InputBoxHook = std::function<QString(const InputBoxCall&)>;
void SetDialogHooks(MsgBoxHook aMsgBox, InputBoxHook aInputBox);

} // namespace plat
