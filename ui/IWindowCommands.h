#pragma once
// The main window's commands that do not belong to the controller: the report menus, the
// settings of the check-mark menus (read back at start-up, written at each toggle), the results
// frame's visibility and the window's own layout events. Start-up hands the window the objects that
// carry them out; a window not handed one uses the named null of ui/NoWindowTargets.h, which does
// nothing.

#include <optional>
#include <QString>

class IReportCommands {
public:
    virtual ~IReportCommands() = default;
    // Previews a report of the program's report set: its kind, and its sub-kind (the
    // sorting or detail level of a kind that has them, else 0).
    virtual void EV_ViewReport(int aiKind, int aiSubKind) = 0;
};

class IMenuSettings {
public:
    virtual ~IMenuSettings() = default;
    // The new check state as "True" or "False".
    virtual void SaveMnuShowTons(const QString& asState) = 0;
    virtual void SaveMnuPrinterChoice(const QString& asState) = 0;
    // The stored check state; nothing when none is stored, when the stored text does not
    // read as a truth value, or when the program does not read the mark back.
    virtual std::optional<bool> bStoredShowTons() const = 0;
    virtual std::optional<bool> bStoredPrinterChoice() const = 0;
};

class IResultsView {
public:
    virtual ~IResultsView() = default;
    // Whether the results frame is on screen.
    virtual bool bResultsVisible() const = 0;
};

class IWindowLayout {
public:
    virtual ~IWindowLayout() = default;
    // Sizes the message label to its bar (the window was painted).
    virtual void ResizeLblMsg() = 0;
    // The tree splitter: pressed, dragged to a point, released with its bar's left edge.
    virtual void StartTreeResizing() = 0;
    virtual void TreeBeingResized(float afX) = 0;
    virtual void EndTreeResizing(float afLeft) = 0;
};
