#pragma once
// What a journey expects is the sequence of events the program's handlers saw: the log
// collects them as "name.Event" entries ("txtA.LostFocus cmdOK.Click"), with the key code
// or node key where the event carries one ("txtNum.KeyPress 22", "tvw.NodeClick k2").
// Watching a control wraps the handlers it already has, so the form's own reactions
// (a key filter, a list reaction) still run and their effects can be noted too.

#include <QString>
#include <QStringList>

namespace plat {
class Control;
class Form;
class TreeView;
} // namespace plat

namespace realinput {

class EventLog {
public:
    void Add(const QString& asEntry) { mEntries << asEntry; }
    // The entries since the last Take, separated by blanks; the log starts afresh.
    QString Take();

    // GotFocus, LostFocus, Click, DblClick, Change and KeyPress of a control (or of its
    // whole control array: the entry then carries the index, "optSort(2).Click").
    void Watch(plat::Control& aControl, const QString& asName);
    // MouseDown and MouseUp as well (button number).
    void WatchMouse(plat::Control& aControl, const QString& asName);
    // NodeClick, Expand and Collapse of a tree (with the node's key).
    void WatchTree(plat::TreeView& aTree, const QString& asName);
    // The form's KeyPress and KeyDown (its key preview sees them first).
    void WatchForm(plat::Form& aForm, const QString& asName);

private:
    QStringList mEntries;
};

} // namespace realinput
