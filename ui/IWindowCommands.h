#pragma once
// The main window's commands that do not belong to the controller: the report menus, the
// settings savers of the check-mark menus, the general help and the tutorial, and the
// results frame's visibility. Start-up installs the objects that carry them out; each is
// optional until its owner exists (a missing one does nothing).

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
    virtual void SaveMnuShowTeacher(const QString& asState) = 0;
    virtual void SaveMnuPrinterChoice(const QString& asState) = 0;
};

class IHelpWindows {
public:
    virtual ~IHelpWindows() = default;
    // Shows the general help window modeless, without owner.
    virtual void ShowGeneralHelp() = 0;
    // Opens the tutorial window (initialised, state derived from the job, timers on).
    virtual void OpenTutorial() = 0;
    // Closes the tutorial window.
    virtual void CloseTutorial() = 0;
};

class IResultsView {
public:
    virtual ~IResultsView() = default;
    // Whether the results frame is on screen.
    virtual bool bResultsVisible() const = 0;
};
