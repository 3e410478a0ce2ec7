#pragma once
// Small shared pieces of the commercial catalogues: the first-match scans over a record
// table (from its start or from a record the keys select), names by id, and the list filling that
// every LoadBox does (an entry with its choice id as item data; a dependent list with each id once,
// in record order).

#include "model/CItem.h"
#include "platform/widgets/ListControl.h"

#include <algorithm>
#include <array>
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
// key id the first time the id is met, named from the 1-based name array. An id without
// a name is left out.
template <class Record, std::size_t N, std::size_t M, class Filter, class Key>
void AddFirstOccurrences(plat::ListControl& arList, const std::array<Record, N>& aTable,
                         const std::array<const char*, M>& aNames, Filter aFilter, Key aKey) {
    std::array<bool, M + 1> added{};
    for (const Record& rec : aTable) {
        if (!aFilter(rec))
            continue;
        const std::int64_t id = aKey(rec);
        if (id < 1 || id > static_cast<std::int64_t>(M) || added[static_cast<std::size_t>(id)])
            continue;
        added[static_cast<std::size_t>(id)] = true;
        AddEntry(arList, sNameOf(aNames, id), static_cast<std::int32_t>(id));
    }
}

// Appends every name of a 1-based list in id order, each with its id as item data.
template <std::size_t N>
void AppendNames(plat::ListControl& arList, const std::array<const char*, N>& aNames) {
    for (std::size_t i = 0; i < N; ++i)
        AddEntry(arList, QString::fromLatin1(aNames[i]), static_cast<std::int32_t>(i + 1));
}

// The 0-based position of the first record at or after aStart (0-based) that the
// predicate accepts; -1 when none does. A start before the table scans from its first
// record; a start past its end finds nothing.
template <class Record, std::size_t N, class Pred>
std::ptrdiff_t lFirstFrom(const std::array<Record, N>& aTable, std::int64_t aStart, Pred aPred) {
    for (std::int64_t i = std::max<std::int64_t>(aStart, 0); i < static_cast<std::int64_t>(N);
         ++i) {
        if (aPred(aTable[static_cast<std::size_t>(i)]))
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// A whole-number property of a component; an index past its array reads as 0 (no choice).
inline std::int32_t lProp(const CItem& arItem, std::int16_t aiIndex) {
    return aiIndex < arItem.iIPropsCount() ? arItem.iProps(aiIndex) : 0;
}

} // namespace CommercialCatalogueTools
