// The scans and list filling that both programs' catalogues share.

#include "model/CatalogueTools.h"
#include "support/FakeChoiceList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

struct Rec {
    int iKind;
    int iId;
};

constexpr std::array<Rec, 7> kTable{{{1, 2}, {1, 0}, {1, 2}, {2, 3}, {1, 9}, {1, 1}, {1, 9}}};
constexpr std::array<const char*, 3> kNames{"one", "two", "three"};

using Entries = std::vector<std::pair<QString, int>>;

Entries Fill(CatalogueTools::Nameless aNameless) {
    FakeChoiceList list(QStringLiteral("Lst"));
    CatalogueTools::AddFirstOccurrences(
        list, kTable, kNames, [](const Rec& r) { return r.iKind == 1; },
        [](const Rec& r) { return r.iId; }, aNameless);
    Entries out;
    for (int i = 0; i < list.ListCount(); ++i)
        out.emplace_back(list.List(i), list.ItemData(i));
    return out;
}

// Each id once, at its first record; an id without a name is an empty entry for the
// residential lists and left out of the commercial ones.
TEST(CatalogueTools, FirstOccurrencesListOrLeaveOutAnIdWithoutAName) {
    EXPECT_EQ(Fill(CatalogueTools::Nameless::Listed),
              (Entries{{"two", 2}, {"", 0}, {"", 9}, {"one", 1}}));
    EXPECT_EQ(Fill(CatalogueTools::Nameless::LeftOut), (Entries{{"two", 2}, {"one", 1}}));
}

TEST(CatalogueTools, NamesByIdFromTheArraysFirstId) {
    EXPECT_EQ(CatalogueTools::sName(kNames, 1), "one");
    EXPECT_EQ(CatalogueTools::sName(kNames, 3), "three");
    EXPECT_EQ(CatalogueTools::sName(kNames, 0), "");
    EXPECT_EQ(CatalogueTools::sName(kNames, 4), "");
    EXPECT_EQ(CatalogueTools::sName(kNames, 0, 0), "one");
    EXPECT_EQ(CatalogueTools::sName(kNames, -1, 0), "");
}

TEST(CatalogueTools, ChoiceIdsOutsideAByteFindNoRecord) {
    const std::pair<int32_t, int> cases[] = {{0, 0},     {1, 1},    {254, 254},   {255, 255},
                                             {256, 255}, {-1, 255}, {70000, 255}, {-70000, 255}};
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(CatalogueTools::yChoiceId(id), expected) << id;
}

TEST(CatalogueTools, ScansFromARecordTheKeysSelect) {
    const auto isNine = [](const Rec& r) { return r.iId == 9; };
    EXPECT_EQ(CatalogueTools::lFirstFrom(kTable, 0, isNine), 4);
    EXPECT_EQ(CatalogueTools::lFirstFrom(kTable, 5, isNine), 6);
    EXPECT_EQ(CatalogueTools::lFirstFrom(kTable, -3, isNine), 4);
    EXPECT_EQ(CatalogueTools::lFirstFrom(kTable, 7, isNine), -1);
    EXPECT_EQ(CatalogueTools::pFirst(kTable, isNine), &kTable[4]);
    EXPECT_EQ(CatalogueTools::pFirst(kTable, [](const Rec& r) { return r.iId == 5; }), nullptr);
}

// The index answers every key, present or not, with the record the scan finds: the first
// of duplicates, nothing for a missing key or one outside the fields' range.
TEST(CatalogueTools, AnIndexFindsWhatTheScanFinds) {
    const auto index = CatalogueTools::IndexFirst(
        kTable, [](const Rec& r) { return CatalogueTools::Key(r.iKind, r.iId); });
    for (int kind = -1; kind <= 3; ++kind) {
        for (int id = -1; id <= 10; ++id) {
            const Rec* pScan = CatalogueTools::pFirst(
                kTable, [&](const Rec& r) { return r.iKind == kind && r.iId == id; });
            EXPECT_EQ(index.pFind(CatalogueTools::Key(kind, id)), pScan) << kind << " " << id;
        }
    }
    EXPECT_EQ(index.pFind(CatalogueTools::Key(1, 2)), &kTable[0]);
    EXPECT_EQ(index.pFind(CatalogueTools::Key(1, 9)), &kTable[4]);
    EXPECT_EQ(index.pFind(CatalogueTools::Key(1, 2LL + (1LL << 32))), nullptr);
}

} // namespace
