#pragma once
// The entries of a platform list as (text, item data) pairs, and a list with a tag, for
// the catalogue list tests.

#include "platform/widgets/ListBox.h"
#include "support/QtPrinters.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <utility>
#include <vector>

using ListEntry = std::pair<QString, std::int32_t>;
using ListEntries = std::vector<ListEntry>;

inline ListEntries Entries(const plat::ListControl& arList) {
    ListEntries out;
    for (int i = 0; i < arList.ListCount(); ++i)
        out.emplace_back(arList.List(i), arList.ItemData(i));
    return out;
}

inline std::unique_ptr<plat::ListBox> TaggedList(const QString& asTag, bool abSorted = false) {
    auto list = std::make_unique<plat::ListBox>();
    list->SetTag(asTag);
    list->SetSorted(abSorted);
    return list;
}

// The ids of the entries, in list order.
inline std::vector<std::int32_t> IdsOf(const plat::ListControl& arList) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < arList.ListCount(); ++i)
        ids.push_back(arList.ItemData(i));
    return ids;
}

// One entry that must survive a call that leaves the list alone.
inline const ListEntry kKeptEntry{QStringLiteral("kept"), 77};

inline void AddKeptEntry(plat::ListControl& arList) {
    arList.AddItem(kKeptEntry.first);
    arList.SetItemData(arList.NewIndex(), kKeptEntry.second);
}
