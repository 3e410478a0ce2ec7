#pragma once
// What the key filter asks of the main window before it lets a key into an entry box:
// whether the results frame is on screen, whether the box lies on the main window (under
// the results, its input panels take no keys), and whether one of the dialogs that may be
// open over it (the baseboard dialog, the airflow question, the duct sizing tool) is
// visible. The main window implements it; the key filter holds no ownership.

namespace plat {
class Control;
}

class IKeyGuard {
public:
    virtual ~IKeyGuard() = default;

    virtual bool bResultsShowing() const = 0;
    // The control is one of the main window's, which the results cover; a box of any
    // other window (a dialog, the duct sizing tool, an input box) is never covered.
    virtual bool bCoveredByResults(const plat::Control& arCtl) const = 0;
    virtual bool bDialogOpen() const = 0;
};

// No main window to guard: the results are never on screen, so every key goes past.
class CNoKeyGuard : public IKeyGuard {
public:
    // The one shared null.
    static const CNoKeyGuard& rShared() {
        static const CNoKeyGuard sNull;
        return sNull;
    }
    bool bResultsShowing() const override { return false; }
    bool bCoveredByResults(const plat::Control&) const override { return false; }
    bool bDialogOpen() const override { return false; }
};
