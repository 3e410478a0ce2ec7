#pragma once
// The scans and list filling that the catalogues of both programs share: first-match scans
// over a compiled-in record table (from its start or from a record that the keys select),
// names by choice id, component properties read by index, and the filling of a choice
// list (every name of a list; a dependent list with each id once, in record order).

#include "model/CItem.h"
#include "model/IChoiceList.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <QString>
#include <span>
#include <vector>

namespace CatalogueTools {

// The first record, in record order, that the predicate accepts; nullptr when none does.
template <class Record, std::size_t N, class Pred>
const Record* pFirst(const std::array<Record, N>& aTable, Pred aPred) {
    for (const Record& rec : aTable) {
        if (aPred(rec))
            return &rec;
    }
    return nullptr;
}

// The values of a record's key fields, or of the choices a lookup asks for, as one key:
// up to four whole numbers of 16 bits (-32768 to 32767; every key field of a catalogue
// table is a byte or a 16-bit number). A value outside that range makes kNoKey, which no
// record holds, so it finds nothing, as a scan comparing the fields would.
inline constexpr std::uint64_t kNoKey = ~std::uint64_t{0};
template <class... Values> constexpr std::uint64_t Key(Values... aValues) {
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 4, "one to four key fields");
    std::uint64_t key = 0;
    bool bInRange = true;
    const auto add = [&](std::int64_t alValue) {
        bInRange = bInRange && alValue >= -32768 && alValue <= 32767;
        key = (key << 16) | (static_cast<std::uint64_t>(alValue + 32768) & 0xFFFFu);
    };
    (add(static_cast<std::int64_t>(aValues)), ...);
    return bInRange ? key : kNoKey;
}

// A record table indexed once by a key of its fields: pFind gives what pFirst would give
// for a predicate comparing those fields with the key (the first record, in record order,
// holding the key), from a small hash table instead of a scan of the table. Made by
// IndexFirst, typically as a function-local static beside the lookup it serves.
template <class Record> class FirstIndex {
public:
    template <std::size_t N, class KeyOf>
    FirstIndex(const std::array<Record, N>& aTable, KeyOf aKeyOf) {
        // At most a quarter full, so a lookup mostly ends at its first slot.
        while ((std::size_t{1} << miBits) < 4 * N)
            ++miBits;
        mSlots.assign(std::size_t{1} << miBits, Slot{kNoKey, nullptr});
        for (const Record& rec : aTable) {
            const std::uint64_t key = aKeyOf(rec);
            Slot* pSlot = &mSlots[iHome(key)];
            while (pSlot->key != kNoKey && pSlot->key != key)
                pSlot = &mSlots[(static_cast<std::size_t>(pSlot - mSlots.data()) + 1) & iMask()];
            if (pSlot->key == kNoKey) // a later record of the same key stays unseen
                *pSlot = Slot{key, &rec};
        }
    }

    const Record* pFind(std::uint64_t aKey) const {
        if (aKey == kNoKey)
            return nullptr;
        for (std::size_t i = iHome(aKey);; i = (i + 1) & iMask()) {
            const Slot& slot = mSlots[i];
            if (slot.key == aKey)
                return slot.pRecord;
            if (slot.key == kNoKey)
                return nullptr;
        }
    }

private:
    struct Slot {
        std::uint64_t key;
        const Record* pRecord;
    };
    std::size_t iMask() const { return mSlots.size() - 1; }
    std::size_t iHome(std::uint64_t aKey) const {
        return static_cast<std::size_t>((aKey * 0x9E3779B97F4A7C15ull) >> (64 - miBits));
    }

    unsigned miBits = 1;
    std::vector<Slot> mSlots;
};

template <class Record, std::size_t N, class KeyOf>
FirstIndex<Record> IndexFirst(const std::array<Record, N>& aTable, KeyOf aKeyOf) {
    return FirstIndex<Record>(aTable, aKeyOf);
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

// The name of a choice id in a name array whose first element holds id alFirstID; an id
// outside the array (a damaged job file) gives "".
template <std::size_t N>
QString sName(const std::array<const char*, N>& aNames, std::int64_t alID,
              std::int64_t alFirstID = 1) {
    const std::int64_t index = alID - alFirstID;
    if (index < 0 || index >= static_cast<std::int64_t>(N))
        return QString();
    return QString::fromLatin1(aNames[static_cast<std::size_t>(index)]);
}

// A whole-number property by index; an index past the array reads as 0 (no choice).
inline std::int32_t lProp(std::span<const std::int32_t> aiProps, std::size_t aIndex) {
    return aIndex < aiProps.size() ? aiProps[aIndex] : 0;
}
inline std::int32_t lProp(const CItem& arItem, std::int16_t aiIndex) {
    return aiIndex < arItem.iIPropsCount() ? arItem.iProps(aiIndex) : 0;
}

// A stored choice id as the catalogue lookups take it: a byte. An id outside 0 to 254 (only
// a damaged or foreign job file holds one) must find no record rather than stop every
// later calculation, so it becomes kNoRecordId, which no catalogue table uses.
inline constexpr std::uint8_t kNoRecordId = 255;
inline constexpr std::uint8_t yChoiceId(std::int32_t alID) {
    return alID < 0 || alID >= kNoRecordId ? kNoRecordId : static_cast<std::uint8_t>(alID);
}

// The whole-number properties of a component, for the report lines.
inline std::vector<std::int32_t> PropsOf(const CItem& arItem) {
    std::vector<std::int32_t> props;
    for (std::int16_t i = 0; i < arItem.iIPropsCount(); ++i)
        props.push_back(arItem.iProps(i));
    return props;
}

// Appends every name of a list numbered from 1, in id order, each with its id.
template <std::size_t N>
void AddAll(IChoiceList& arList, const std::array<const char*, N>& aNames) {
    for (std::size_t i = 0; i < N; ++i)
        arList.AddItem(QString::fromLatin1(aNames[i]), static_cast<std::int32_t>(i + 1));
}

// What a dependent list does with a table id that has no name in its name array: the
// residential lists show it as an empty entry, the commercial lists leave it out.
enum class Nameless { Listed, LeftOut };

// Walks the table in record order and, for each record that the filter accepts, adds its
// key id the first time the id is met, named from the 1-based name array; an id without a
// name is listed empty or left out as aNameless says.
template <class Record, std::size_t N, std::size_t M, class Filter, class Key>
void AddFirstOccurrences(IChoiceList& arList, const std::array<Record, N>& aTable,
                         const std::array<const char*, M>& aNames, Filter aFilter, Key aKey,
                         Nameless aNameless) {
    std::vector<std::int64_t> added;
    for (const Record& rec : aTable) {
        if (!aFilter(rec))
            continue;
        const std::int64_t id = aKey(rec);
        if (std::find(added.begin(), added.end(), id) != added.end())
            continue;
        const bool named = id >= 1 && id <= static_cast<std::int64_t>(M);
        if (!named && aNameless == Nameless::LeftOut)
            continue;
        added.push_back(id);
        arList.AddItem(sName(aNames, id), static_cast<std::int32_t>(id));
    }
}

} // namespace CatalogueTools
