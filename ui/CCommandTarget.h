#pragma once
// The main window's commands by id: every menu item of the program's menu table and the
// buttons of the bars under the tree run a command id with two numbers: the number the
// menu table gives the item (0 for a bar's button), and the index of the clicked item of a
// menu array or of the clicked button (0 for a single menu item). The main window
// registers the commands every program shares; each program registers its own. A
// command without a handler does nothing: its owner is not installed (yet).

#include <functional>
#include <map>
#include <QString>

class CCommandTarget {
public:
    using Handler = std::function<void(int aiArg, int aiIndex)>;

    // Installs the handler of a command, replacing the one it had; an empty handler
    // takes the command away.
    void Register(const QString& asCommand, Handler aHandler);
    bool bHas(const QString& asCommand) const;
    // Runs the command; false when it has no handler.
    bool Run(const QString& asCommand, int aiArg, int aiIndex) const;

private:
    std::map<QString, Handler> mHandlers;
};
