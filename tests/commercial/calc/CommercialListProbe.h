#pragma once
// The entries of a choice list as (text, item data) pairs, and a list with a tag, for the
// catalogue list tests (no window: the lists are plain FakeChoiceLists).

#include "support/FakeChoiceList.h"
#include "support/QtPrinters.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <utility>
#include <vector>

using ListEntry = std::pair<QString, std::int32_t>;
using ListEntries = std::vector<ListEntry>;

inline ListEntries Entries(const FakeChoiceList& arList) {
    ListEntries out;
    for (int i = 0; i < arList.ListCount(); ++i)
        out.emplace_back(arList.List(i), arList.ItemData(i));
    return out;
}

inline std::unique_ptr<FakeChoiceList> TaggedList(const QString& asTag, bool abSorted = false) {
    return std::make_unique<FakeChoiceList>(asTag, abSorted);
}

// The ids of the entries, in list order.
inline std::vector<std::int32_t> IdsOf(const FakeChoiceList& arList) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < arList.ListCount(); ++i)
        ids.push_back(arList.ItemData(i));
    return ids;
}

// One entry that must survive a call that leaves the list alone.
inline const ListEntry kKeptEntry{QStringLiteral("kept"), 77};

inline void AddKeptEntry(FakeChoiceList& arList) {
    arList.AddItem(kKeptEntry.first, kKeptEntry.second);
}
