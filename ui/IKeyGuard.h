#pragma once
// What the key filter asks of the main window before it lets a key into an entry box:
// whether the results frame is on screen, and whether one of the dialogs that may be
// open over it (the baseboard dialog, the airflow question, the duct sizing tool) is
// visible. The main window implements it; the key filter holds no ownership.

class IKeyGuard {
public:
    virtual ~IKeyGuard() = default;

    virtual bool bResultsShowing() const = 0;
    virtual bool bDialogOpen() const = 0;
};
