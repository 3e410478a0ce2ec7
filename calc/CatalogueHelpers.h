#pragma once
// Small shared pieces of the catalogue classes: first-match table scans, names by
// 1-based id, and component properties read by index.

#include "model/CItem.h"
#include <array>
#include <cstddef>
#include <cstdint>

#include <QString>
#include <span>
#include <vector>

namespace CatalogueHelpers {

// The first record, in record order, that the predicate accepts; nullptr when none does.
template <class Record, std::size_t N, class Pred>
const Record* pFirst(const std::array<Record, N>& aTable, Pred aPred) {
    for (const Record& rec : aTable) {
        if (aPred(rec))
            return &rec;
    }
    return nullptr;
}

// The name of a 1-based choice id; an id outside the list (a damaged job file) gives "".
template <std::size_t N>
QString sName(const std::array<const char*, N>& aNames, std::int64_t alID) {
    if (alID < 1 || alID > static_cast<std::int64_t>(N))
        return QString();
    return QString::fromLatin1(aNames[static_cast<std::size_t>(alID - 1)]);
}

// A component property by index; one past the array reads as 0 (no choice).
inline std::int32_t lProp(std::span<const std::int32_t> aiProps, std::size_t aIndex) {
    return aIndex < aiProps.size() ? aiProps[aIndex] : 0;
}

// The whole-number properties of a component, for the report lines.
inline std::vector<std::int32_t> PropsOf(const CItem& arItem) {
    std::vector<std::int32_t> props;
    for (std::int16_t i = 0; i < arItem.iIPropsCount(); ++i)
        props.push_back(arItem.iProps(i));
    return props;
}

// Adds every name of a list numbered from 1, in id order, each with its id.
template <std::size_t N, class List>
void AddAll(List& arList, const std::array<const char*, N>& aNames) {
    for (std::size_t i = 0; i < N; ++i)
        arList.AddItem(QString::fromLatin1(aNames[i]), static_cast<std::int16_t>(i + 1));
}

// Adds every id of the table's records that the filter accepts, once, at its first
// occurrence, with its name.
template <class Record, std::size_t N, std::size_t M, class Filter, class Key, class List>
void AddFirstOccurrences(List& arList, const std::array<Record, N>& aTable,
                         const std::array<const char*, M>& aNames, Filter aFilter, Key aKey) {
    std::array<bool, 256> added{};
    for (const Record& rec : aTable) {
        if (!aFilter(rec))
            continue;
        const auto id = static_cast<std::uint8_t>(aKey(rec));
        if (added[id])
            continue;
        added[id] = true;
        arList.AddItem(sName(aNames, id), static_cast<std::int16_t>(id));
    }
}

} // namespace CatalogueHelpers
