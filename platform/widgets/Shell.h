#pragma once
// Opening a web address or a local document with the desktop's own program. Only web
// addresses (http, https, mailto) and existing local files are opened; nothing is ever
// run as a command.

#include <functional>
#include <QString>

namespace plat {

// What became of an opening.
enum class ShellResult {
    Opened,
    NotAnAddress, // neither a web address nor a file's path (another scheme, or nothing)
    NoSuchFile,   // a file's path with no file there
    Unreadable,   // the file is there, but the user may not read it
    NotOpened,    // the desktop found no program that opened it
};

ShellResult ShellOpen(const QString& asTarget);
// Whether a target is a web address rather than a file's path.
bool bIsWebAddress(const QString& asTarget);

// Tests replace the desktop with a recorder, handed the address of each opening (a file
// as a file:// address); an empty function restores it.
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
