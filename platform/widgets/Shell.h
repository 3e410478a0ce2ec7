#pragma once
// Opening a web address or a local document with the desktop's own program. Only web
// addresses (http, https, mailto) and existing local files are opened; nothing is ever
// run as a command.

#include <functional>
#include <QString>

namespace plat {

// Returns false when the target is neither a web address nor an existing file, or when
// the desktop could not open it.
bool bShellOpen(const QString& asTarget);

// Tests replace the desktop with a recorder; an empty function restores it.
void SetShellHook(std::function<bool(const QString&)> aHook);

// Shows the hourglass for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool mbSet = false;
};

} // namespace plat
