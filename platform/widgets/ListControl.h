#pragma once
// What list boxes and combo boxes share: entries with item data, sorted or in the order
// added, and the selected index with the program's event rules:
//  - Writing ListIndex from code raises Click at once, also when the index does not
//    change. A write made by the control's own Click handler (directly or further down)
//    stores the index without raising Click again, so a handler cannot recurse forever.
//  - AddItem, RemoveItem and Clear raise nothing; a freshly filled list stays at -1.
//  - A user's pick raises Click (a fault in the handler is shown, the program goes on).
// The Qt widget only mirrors this state: its own signals are blocked whenever code
// changes it, so a signal that does arrive is always the user's doing. A list box
// emptied while a list's Click runs (a choice refilling the lists that depend on it)
// lets its widget follow the new entries all at once, keeping the rows that stay the
// same: at its next selection or other change, before any window is shown modally,
// and when the outermost Click returns at the latest.

#include "platform/core/ListItems.h"
#include "platform/widgets/Control.h"

namespace plat {

class ListControl : public Control {
public:
    int ListCount() const { return mItems.Count(); }
    QString List(int aiIndex) const { return mItems.Text(aiIndex); }
    void SetList(int aiIndex, const QString& asText);
    int32_t ItemData(int aiIndex) const { return mItems.ItemData(aiIndex); }
    void SetItemData(int aiIndex, int32_t alData) { mItems.SetItemData(aiIndex, alData); }

    // Adds an entry at the end, at the position given, or in order for a sorted list.
    void AddItem(const QString& asText, int aiIndex = -1);
    void RemoveItem(int aiIndex);
    void Clear();
    // The position of the entry added last (-1 before any).
    int NewIndex() const { return miNewIndex; }

    int ListIndex() const { return miListIndex; }
    // -1 (nothing) to ListCount - 1; anything else is error 380. Raises Click.
    void SetListIndex(int aiIndex);

    // Sorted lists keep their entries in case-insensitive order (a design setting).
    bool Sorted() const { return mbSorted; }
    void SetSorted(bool abSorted);

    // Brings every widget left behind by a refill up to date (before a modal window).
    static void FollowAllNow();

protected:
    ListControl(const QString& asName, QWidget* apWidget);

    const ListItems& Items() const { return mItems; }

    // Mirrors of the entries and the selection into the widget, signals blocked.
    virtual void MirrorInsert(int aiPosition, const QString& asText) = 0;
    virtual void MirrorRemove(int aiPosition) = 0;
    virtual void MirrorSetText(int aiPosition, const QString& asText) = 0;
    virtual void MirrorReload() = 0;
    virtual void MirrorSelection() = 0;
    // Whether the widget may follow a refill all at once (MirrorAll) instead of entry
    // by entry.
    virtual bool bMirrorsRefillAtOnce() const { return false; }
    // Makes the widget's entries and selection those of the list.
    virtual void MirrorAll() {
        MirrorReload();
        MirrorSelection();
    }
    // Brings the widget up to date if a refill left it behind.
    void FollowNow();
    // The selection changed by code or by the user (a combo takes the entry's text).
    virtual void SelectionChanged() {}
    // The entries were cleared (a combo empties its text).
    virtual void Cleared() {}
    // Code wrote ListIndex = -1 (an editable combo empties its text).
    virtual void SelectionClearedByCode() {}

    // The user picked an entry (or nothing, -1): stores it and raises Click.
    void UserPicked(int aiIndex);
    // Sets the index without any event (a combo whose text was typed).
    void StoreListIndex(int aiIndex) { miListIndex = aiIndex; }

    void CopyDesignFrom(const Control& aSource) override;

private:
    ListItems mItems;
    int miListIndex = -1;
    int miNewIndex = -1;
    bool mbSorted = false;
    bool mbInClick = false;
    bool mbBehind = false; // the widget still shows the entries before a refill
};

} // namespace plat
