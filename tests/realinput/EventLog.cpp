/*
 * Records what controls, trees and forms report by putting a wrapper into each handler slot. The
 * wrapper adds one text entry to the log and then calls the handler that was in the slot before.
 * Because only the handler present at Watch time is kept, a handler must be assigned before its
 * control is watched; one assigned later replaces the wrapper. Entries build up until Take hands
 * them over as one string and empties the log.
 */
#include "EventLog.h"

#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/TreeView.h"

namespace realinput {

namespace {

// A negative index leaves the name bare ("txtA"); index 2 of an array named optSort gives
// "optSort(2)".
QString Named(const QString& asName, int aiIndex) {
    return aiIndex < 0 ? asName : QStringLiteral("%1(%2)").arg(asName).arg(aiIndex);
}

} // namespace

QString EventLog::Take() {
    // Entries are joined by single blanks, so an empty log yields an empty string.
    const QString text = mEntries.join(QLatin1Char(' '));
    mEntries.clear();
    return text;
}

void EventLog::Watch(plat::Control& aControl, const QString& asName) {
    plat::ControlEvents& events = aControl.Events();
    using Handler = plat::ControlEvents::Handler;
    // One lambda serves all six slots through a pointer to the member. It holds `events` by
    // reference, which is only used while Watch runs; the installed handler copies what it needs.
    auto wrap = [&](Handler plat::ControlEvents::*apEvent, const char* apszEvent) {
        Handler previous = events.*apEvent;
        // `previous` is copied into the new handler, so watching the same control twice chains two
        // wrappers and logs each event twice.
        events.*apEvent = [this, asName, previous, event = QString::fromLatin1(apszEvent)](int i) {
            Add(Named(asName, i) + QLatin1Char('.') + event);
            if (previous)
                previous(i);
        };
    };
    wrap(&plat::ControlEvents::GotFocus, "GotFocus");
    wrap(&plat::ControlEvents::LostFocus, "LostFocus");
    wrap(&plat::ControlEvents::Click, "Click");
    wrap(&plat::ControlEvents::DblClick, "DblClick");
    wrap(&plat::ControlEvents::Change, "Change");
    wrap(&plat::ControlEvents::Scroll, "Scroll");
    auto keyPress = events.KeyPress;
    events.KeyPress = [this, asName, keyPress](int i, int& aiKey) {
        // The entry is written before the chained handler runs, so it shows the key as it arrived.
        // For txtNum, "x" logs "txtNum.KeyPress 120" even though its filter then sets the key to
        // 0.
        Add(QStringLiteral("%1.KeyPress %2").arg(Named(asName, i)).arg(aiKey));
        if (keyPress)
            keyPress(i, aiKey);
    };
}

void EventLog::WatchMouse(plat::Control& aControl, const QString& asName) {
    plat::ControlEvents& events = aControl.Events();
    using Mouse = plat::ControlEvents::MouseHandler;
    auto wrap = [&](Mouse plat::ControlEvents::*apEvent, const char* apszEvent) {
        Mouse previous = events.*apEvent;
        events.*apEvent = [this, asName, previous, event = QString::fromLatin1(apszEvent)](
                              int i, int aiButton, int aiShift, float afX, float afY) {
            // Only the button is logged; shift and coordinates are passed through to the chained
            // handler unchanged.
            Add(QStringLiteral("%1.%2 %3").arg(Named(asName, i), event).arg(aiButton));
            if (previous)
                previous(i, aiButton, aiShift, afX, afY);
        };
    };
    wrap(&plat::ControlEvents::MouseDown, "MouseDown");
    wrap(&plat::ControlEvents::MouseUp, "MouseUp");
}

void EventLog::WatchTree(plat::TreeView& aTree, const QString& asName) {
    plat::TreeViewEvents& events = aTree.TreeEvents();
    using Handler = plat::TreeViewEvents::NodeHandler;
    auto wrap = [&](Handler plat::TreeViewEvents::*apEvent, const char* apszEvent) {
        Handler previous = events.*apEvent;
        events.*apEvent = [this, asName, previous,
                           event = QString::fromLatin1(apszEvent)](plat::TreeNode& aNode) {
            // Tree entries carry the node's key and no index, e.g. "tvw.NodeClick k2".
            Add(QStringLiteral("%1.%2 %3").arg(asName, event, aNode.Key()));
            if (previous)
                previous(aNode);
        };
    };
    wrap(&plat::TreeViewEvents::NodeClick, "NodeClick");
    wrap(&plat::TreeViewEvents::Expand, "Expand");
    wrap(&plat::TreeViewEvents::Collapse, "Collapse");
}

void EventLog::WatchForm(plat::Form& aForm, const QString& asName) {
    plat::FormEvents& events = aForm.Events();
    auto keyPress = events.KeyPress;
    // The form's KeyPress has no index, so the entry is just the name and the key code.
    events.KeyPress = [this, asName, keyPress](int& aiKey) {
        Add(QStringLiteral("%1.KeyPress %2").arg(asName).arg(aiKey));
        if (keyPress)
            keyPress(aiKey);
    };
}

} // namespace realinput
