#pragma once
// Small shared pieces of the commercial catalogues: the first-match scan over a record
// table, names by id, and the list filling that every LoadBox does (an entry with its
// choice id as item data; a dependent list with each id once, in record order).

#include "platform/ListControl.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <QString>

namespace CommercialCatalogueTools {

// The first record, in record order, that the predicate accepts; nullptr when none does.
template <class Record, std::size_t N, class Pred>
const Record* pFirstMatch(const std::array<Record, N>& aTable, Pred aPred) {
    for (const Record& rec : aTable) {
        if (aPred(rec))
            return &rec;
    }
    return nullptr;
}

// The name of a choice id in a name array whose first element holds id aiFirstID; an id
// outside the array gives "".
template <std::size_t N>
QString sNameOf(const std::array<const char*, N>& aNames, std::int64_t alID,
                std::int64_t alFirstID = 1) {
    const std::int64_t index = alID - alFirstID;
    if (index < 0 || index >= static_cast<std::int64_t>(N))
        return QString();
    return QString::fromLatin1(aNames[static_cast<std::size_t>(index)]);
}

// Adds an entry (at the end, or in order for a sorted list) carrying the id as item data.
inline void AddEntry(plat::ListControl& arList, const QString& asText, std::int32_t alID) {
    arList.AddItem(asText);
    arList.SetItemData(arList.NewIndex(), alID);
}

// Inserts an entry at a position (a sorted list places it in order) with the id as item
// data.
inline void InsertEntry(plat::ListControl& arList, const QString& asText, int aiPosition,
                        std::int32_t alID) {
    arList.AddItem(asText, aiPosition);
    arList.SetItemData(arList.NewIndex(), alID);
}

// Walks the table in record order and, for each record that the filter accepts, adds its
// key id the first time the id is met, named from the 1-based name array. Ids outside a
// byte cannot occur: the keys of the tables are bytes.
template <class Record, std::size_t N, std::size_t M, class Filter, class Key>
void AddFirstOccurrences(plat::ListControl& arList, const std::array<Record, N>& aTable,
                         const std::array<const char*, M>& aNames, Filter aFilter, Key aKey) {
    std::bitset<256> added;
    for (const Record& rec : aTable) {
        if (!aFilter(rec))
            continue;
        const std::uint8_t id = aKey(rec);
        if (added.test(id))
            continue;
        added.set(id);
        AddEntry(arList, sNameOf(aNames, id), id);
    }
}

} // namespace CommercialCatalogueTools
