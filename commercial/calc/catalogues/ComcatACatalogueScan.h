#pragma once
// Shared pieces of the window, wall, floor, partition and skylight catalogues: a first-match scan
// over a record table from a start record that the keys select, and the fillers that put choice
// names into a panel's list or combo box with their choice ids as item data.

#include "model/CItem.h"
#include "platform/ListControl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <QString>

namespace ComcatACatalogueScan {

// The 0-based position of the first record at or after aStart (0-based) that the
// predicate accepts; -1 when none does. A start before the table scans from its first
// record; a start past its end finds nothing.
template <class Record, std::size_t N, class Pred>
std::ptrdiff_t lFirstFrom(const std::array<Record, N>& aTable, std::int64_t aStart, Pred aPred) {
    if (aStart < 0)
        aStart = 0;
    for (std::int64_t i = aStart; i < static_cast<std::int64_t>(N); ++i) {
        if (aPred(aTable[static_cast<std::size_t>(i)]))
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// Appends one entry to the list with its choice id as item data (the entry's position
// comes from NewIndex, so a sorted list keeps the id with its text).
inline void AddWithId(plat::ListControl& arBox, const QString& asText, std::int32_t alId) {
    arBox.AddItem(asText);
    arBox.SetItemData(arBox.NewIndex(), alId);
}

// Appends every name of a 1-based list in id order, each with its id as item data.
template <std::size_t N>
void AppendNames(plat::ListControl& arBox, const std::array<const char*, N>& aNames) {
    for (std::size_t i = 0; i < N; ++i)
        AddWithId(arBox, QString::fromUtf8(aNames[i]), static_cast<std::int32_t>(i + 1));
}

// Appends, in record order, the name of every id that the key gives for the records the
// filter accepts, each id once (at its first record), with the id as item data. Ids
// outside the name list are skipped.
template <class Record, std::size_t N, std::size_t M, class Filter, class Key>
void AppendFirstOccurrences(plat::ListControl& arBox, const std::array<Record, N>& aTable,
                            const std::array<const char*, M>& aNames, Filter aFilter, Key aKey) {
    std::array<bool, M + 1> added{};
    for (const Record& rec : aTable) {
        if (!aFilter(rec))
            continue;
        const std::int64_t id = aKey(rec);
        if (id < 1 || id > static_cast<std::int64_t>(M) || added[static_cast<std::size_t>(id)])
            continue;
        added[static_cast<std::size_t>(id)] = true;
        AddWithId(arBox, QString::fromUtf8(aNames[static_cast<std::size_t>(id - 1)]),
                  static_cast<std::int32_t>(id));
    }
}

// A whole-number property of a component; an index past its array reads as 0 (no choice).
inline std::int32_t lProp(const CItem& arItem, std::int16_t aiIndex) {
    return aiIndex < arItem.iIPropsCount() ? arItem.iProps(aiIndex) : 0;
}

} // namespace ComcatACatalogueScan
