#pragma once
// Remembers, per choice list and per context, the choice the user last made, so that a
// new component's lists start where the user left them. The context is the selection of
// up to two leading lists on which the list's contents depend. Any choice list serves (a
// captioned property list, or a platform list or combo box seen through CChoiceBox): the
// key is made of tags and positions only. The store is handed to the job files, which
// save it with the defaults file and fill it again at start-up.

#include "model/CCollection.h"
#include "model/CSelection.h"

#include <QString>

class IChoiceList;

class CSmartSelect {
public:
    // Starts with an empty store.
    void Constructor();
    CCollection<CSelection>& rSelections() { return mSelections; }

    // The key of list 1 in the context of lists 2 and 3 (each may be null):
    // "<tag> * Start", "<tag> * <index 2>", "<tag> * <index 2> * <index 3>".
    static QString sKey(const IChoiceList& arList1, const IChoiceList* apList2,
                        const IChoiceList* apList3);
    // Remembers list 1's selected index under its key.
    void SaveSelectionsNew(const IChoiceList& arList1, const IChoiceList* apList2 = nullptr,
                           const IChoiceList* apList3 = nullptr);
    // Selects in list 1 the index remembered under its key (entry 0 when nothing is
    // remembered or the index lies past the end); this raises the list's click. A list
    // without entries is left without a selection.
    void MakeSelectionNew(IChoiceList& arList1, const IChoiceList* apList2 = nullptr,
                          const IChoiceList* apList3 = nullptr);

private:
    CCollection<CSelection> mSelections;
};
