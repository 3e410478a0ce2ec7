/*
 * Test doubles for the catalogue code. FakePropList keeps an IPropList in a vector of text and id
 * pairs, with a selected index and counters of clears and selections that tests read directly.
 * FixedDesign answers design queries from public fields that tests can change. CountKeys tallies
 * how often each key occurs in a table.
 */
#pragma once
// Test doubles for the catalogues: a plain choice list that records what was done to it,
// fixed design conditions, and key counting over a table.

#include "calc/IDesignSource.h"
#include "model/IPropList.h"

#include <array>
#include <cstdint>
#include <map>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class FakePropList : public IPropList {
public:
    explicit FakePropList(QString asTag) : msTag(std::move(asTag)) {}

    QString sTag() const override { return msTag; }
    void sCaption(const QString& asRHS) override { msCaption = asRHS; }
    // Clear empties the items, drops the selection to -1 and counts the clear in miClears.
    void Clear() override {
        mItems.clear();
        miSelected = -1;
        ++miClears;
    }
    void AddItem(const QString& asText, std::int32_t alID) override {
        mItems.emplace_back(asText, alID);
    }
    void InsertItem(const QString& asText, int aiPosition, std::int32_t alID) override {
        mItems.emplace(mItems.begin() + aiPosition, asText, alID);
    }
    int iListCount() const override { return static_cast<int>(mItems.size()); }
    int iListIndex() const override { return miSelected; }
    void SetListIndex(int aiIndex) override { Select(aiIndex); }
    // With nothing selected, a non-empty list selects index 0 first, which also counts a click.
    // For example, with items (a, 5) and (b, 9) and no selection, this selects index 0 and returns
    // 5. An empty list returns 0.
    std::int32_t lSelectedID() override {
        if (miSelected < 0) {
            if (mItems.empty())
                return 0;
            Select(0);
        }
        return mItems[static_cast<std::size_t>(miSelected)].second;
    }
    // An id that is not in the list selects index 0, the same as if the first item matched. An
    // empty list leaves the selection and click count unchanged.
    void SelectThisID(std::int32_t alID) override {
        if (mItems.empty())
            return;
        int found = 0;
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i].second == alID) {
                found = static_cast<int>(i);
                break;
            }
        }
        Select(found);
    }
    void SetHeight(std::int16_t aiLines) override { miHeightLines = aiLines; }

    // Test side.
    void Select(int aiIndex) {
        miSelected = aiIndex;
        ++miClicks;
    }
    void SelectID(std::int32_t alID) { SelectThisID(alID); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& item : mItems)
            ids.push_back(item.second);
        return ids;
    }
    QStringList Texts() const {
        QStringList texts;
        for (const auto& item : mItems)
            texts << item.first;
        return texts;
    }

    QString msTag;
    QString msCaption;
    std::vector<std::pair<QString, int>> mItems;
    int miSelected = -1;
    int miClicks = 0;
    int miClears = 0;
    int miHeightLines = 0;
};

// The defaults report design conditions present, STD 20 and winter outdoor 0. The 16-bit STD field
// is returned widened to 32 bits.
class FixedDesign : public IDesignSource {
public:
    bool bHasDesign() const override { return mbHas; }
    std::int32_t iSTD() const override { return miSTD; }
    std::int32_t lWinterOutdoor() const override { return mlWinter; }

    bool mbHas = true;
    std::int16_t miSTD = 20;
    std::int32_t mlWinter = 0;
};

// How often each key occurs in a table.
template <class Table, class KeyFn> auto CountKeys(const Table& aTable, KeyFn aKey) {
    // The key type is taken from aKey applied to the first record. This happens inside decltype,
    // which is unevaluated, so an empty table still compiles and yields an empty map. For example,
    // keys 1, 1, 2 give {1: 2, 2: 1}, in key order.
    std::map<decltype(aKey(aTable[0])), int> counts;
    for (const auto& rec : aTable)
        ++counts[aKey(rec)];
    return counts;
}
