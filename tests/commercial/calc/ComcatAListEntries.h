#pragma once
// Reading a filled panel list back in the catalogue tests: its entries as (text, item
// data) pairs in list order, and a list box with a given tag.

#include "platform/ListBox.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <utility>
#include <vector>

namespace ComcatA {

using Entry = std::pair<QString, std::int32_t>;
using Entries = std::vector<Entry>;

inline Entries EntriesOf(const plat::ListControl& arBox) {
    Entries out;
    for (int i = 0; i < arBox.ListCount(); ++i)
        out.emplace_back(arBox.List(i), arBox.ItemData(i));
    return out;
}

inline std::unique_ptr<plat::ListBox> TaggedList(const QString& asTag) {
    auto list = std::make_unique<plat::ListBox>();
    list->SetTag(asTag);
    return list;
}

// The ids of the entries, in list order.
inline std::vector<std::int32_t> IdsOf(const plat::ListControl& arBox) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < arBox.ListCount(); ++i)
        ids.push_back(arBox.ItemData(i));
    return ids;
}

} // namespace ComcatA
