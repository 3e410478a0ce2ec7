/*
 * Keeps a list's entries and selected index, and mirrors every change into the widget through the
 * subclass's Mirror methods. Clear, while a Click runs on a list that can refill at once, only
 * marks the list as behind and queues it. FollowNow catches such a list up with MirrorAll before
 * its next change. FollowAllNow does this for every queued list, and it runs when the outermost
 * Click returns. Both SetListIndex and UserPicked raise Click, guarded by mbInClick against
 * recursion.
 */
#include "platform/widgets/ListControl.h"

#include "platform/core/Errors.h"

#include <QPointer>
#include <vector>

namespace plat {

namespace {
constexpr int errInvalidPropertyValue = 380;

// How many list Clicks are running, and the lists whose widgets a refill left behind.
int giClicksRunning = 0;
// QPointer entries turn null when their list is destroyed, so FollowAllNow skips them.
std::vector<QPointer<ListControl>>& Behind() {
    static std::vector<QPointer<ListControl>> lists;
    return lists;
}

// Counts a running Click; the outermost one brings every widget left behind up to date
// as it returns.
struct ClickRunning {
    ClickRunning() { ++giClicksRunning; }
    ~ClickRunning() {
        if (--giClicksRunning == 0)
            ListControl::FollowAllNow();
    }
};
} // namespace

void ListControl::FollowAllNow() {
    std::vector<QPointer<ListControl>> lists;
    // The queue is emptied first, so a list queued while this loop runs waits for the next call.
    lists.swap(Behind());
    for (const QPointer<ListControl>& p : lists) {
        if (p)
            p->FollowNow();
    }
}

void ListControl::FollowNow() {
    if (!mbBehind)
        return;
    // The flag is cleared first, so a FollowNow reached from inside MirrorAll returns at once.
    mbBehind = false;
    MirrorAll();
}

ListControl::ListControl(const QString& asName, QWidget* apWidget) : Control(asName, apWidget) {
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
}

void ListControl::SetList(int aiIndex, const QString& asText) {
    FollowNow();
    mItems.SetText(aiIndex, asText);
    MirrorSetText(aiIndex, asText);
    if (aiIndex == miListIndex)
        SelectionChanged();
}

void ListControl::AddItem(const QString& asText, int aiIndex) {
    const int position = mItems.Add(asText, aiIndex, mbSorted);
    miNewIndex = position;
    // With entry 3 selected, an entry added at position 2 moves the index to 4, so the same entry
    // stays selected.
    if (miListIndex >= position)
        ++miListIndex;
    // A list still behind changes only its entries here; the later MirrorAll shows the new one.
    if (mbBehind)
        return;
    MirrorInsert(position, asText);
    MirrorSelection();
}

void ListControl::RemoveItem(int aiIndex) {
    FollowNow();
    mItems.Remove(aiIndex);
    MirrorRemove(aiIndex);
    if (aiIndex == miListIndex) {
        miListIndex = -1;
        SelectionChanged();
    } else if (aiIndex < miListIndex) {
        --miListIndex;
    }
    MirrorSelection();
}

void ListControl::Clear() {
    mItems.Clear();
    miListIndex = -1;
    miNewIndex = -1;
    // The mbBehind check below queues a list at most once, however often it is cleared.
    if (giClicksRunning > 0 && bMirrorsRefillAtOnce()) {
        if (!mbBehind) {
            mbBehind = true;
            Behind().emplace_back(this);
        }
    } else {
        FollowNow();
        MirrorReload();
    }
    Cleared();
    // A widget still behind keeps its old rows, so its selection is left alone too.
    if (!mbBehind)
        MirrorSelection();
}

void ListControl::SetListIndex(int aiIndex) {
    if (aiIndex < -1 || aiIndex >= mItems.Count())
        throw QvError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    FollowNow();
    miListIndex = aiIndex;
    if (aiIndex < 0)
        SelectionClearedByCode();
    SelectionChanged();
    MirrorSelection();
    // A write from within the running Click stores and mirrors the index but raises nothing. Reset
    // clears the flag even when the handler throws.
    if (mbInClick)
        return;
    mbInClick = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mbInClick};
    const ClickRunning running;
    RaiseFromCode(&ControlEvents::Click);
}

void ListControl::UserPicked(int aiIndex) {
    // An index out of range is ignored rather than raising error 380.
    if (aiIndex < -1 || aiIndex >= mItems.Count())
        return;
    FollowNow();
    miListIndex = aiIndex;
    SelectionChanged();
    MirrorSelection();
    if (mbInClick)
        return;
    mbInClick = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mbInClick};
    const ClickRunning running;
    RaiseFromUser(&ControlEvents::Click);
}

void ListControl::SetSorted(bool abSorted) {
    mbSorted = abSorted;
    // Turning sorting off keeps the current order.
    if (!mbSorted || mItems.Count() == 0)
        return;
    FollowNow();
    const QString selected = miListIndex >= 0 ? mItems.Text(miListIndex) : QString();
    mItems.Sort();
    if (miListIndex >= 0)
        miListIndex = mItems.Find(selected);
    MirrorReload();
    MirrorSelection();
}

void ListControl::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    SetSorted(static_cast<const ListControl&>(aSource).mbSorted);
}

} // namespace plat
