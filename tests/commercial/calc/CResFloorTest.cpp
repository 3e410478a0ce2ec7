// The floor catalogue: table size and order, every record found by its keys, the
// documented U-factors, the location, construction and insulation lists, and a lookup
// that finds nothing leaving its outputs alone.

#include "commercial/calc/catalogues/CResFloor.h"
#include "commercial/calc/catalogues/CResFloorData.h"
#include "CommercialListProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_floor_test {

namespace {

using namespace ResFloorData;
using Ids = std::vector<std::int32_t>;

// Checks the table sizes, that every (location, construction, insulation) key is unique, and the
// regular layout of the middle records.
TEST(CResFloorTables, CountsOrderAndUniqueKeys) {
    ASSERT_EQ(kU.size(), 35u);
    EXPECT_EQ(kLocations.size(), 5u);
    EXPECT_EQ(kConstructions.size(), 5u);
    EXPECT_EQ(kInsulations.size(), 11u);
    std::set<std::tuple<int, int, int>> keys;
    for (const auto& r : kU)
        EXPECT_TRUE(keys.insert({r.yLoc, r.iConstr, r.iInsul}).second);
    // Records 3 to 26: over unconditioned space, constructions 1 to 4 by insulations 1 to 6,
    // winter and summer alike.
    for (std::size_t i = 2; i < 26; ++i) {
        EXPECT_EQ(kU[i].yLoc, 2);
        EXPECT_EQ(kU[i].iConstr, static_cast<int>((i - 2) / 6 + 1));
        EXPECT_EQ(kU[i].iInsul, static_cast<int>((i - 2) % 6 + 1));
        EXPECT_EQ(kU[i].fWinterU, kU[i].fSummerU);
    }
    EXPECT_EQ(kU.front().fWinterU, 0.0f);
    EXPECT_EQ(kU[14].fWinterU, 0.19f); // construction 3, insulation 1
    EXPECT_EQ(kU[26].fWinterU, 0.024f);
    EXPECT_EQ(kU.back().fWinterU, 0.93f);
    // The last record has a winter U but a summer U of zero.
    EXPECT_EQ(kU.back().fSummerU, 0.0f);
    // Compared as QString, so the printer shows readable text if the check fails.
    EXPECT_EQ(QString::fromUtf8(kInsulations[2]), QStringLiteral("R-7  (2 - 2.75 inch)"));
}

class CResFloorTest : public ::testing::Test {
protected:
    // A new tagged list on each call, so no entries carry over between loads.
    ListEntries Load(const char* asTag, int aiLocation) {
        auto list = TaggedList(QString::fromLatin1(asTag));
        mCat.LoadBox(*list, aiLocation);
        return Entries(*list);
    }
    Ids LoadIds(const char* asTag, int aiLocation) {
        Ids ids;
        for (const auto& e : Load(asTag, aiLocation))
            ids.push_back(e.second);
        return ids;
    }
    CResFloor mCat;
};

// Each record's own keys must return its winter and summer U exactly, with no tolerance.
TEST_F(CResFloorTest, EveryRecordIsFoundByItsKeys) {
    for (const auto& r : kU) {
        float w = -1, s = -1;
        mCat.FetchU(r.yLoc, static_cast<std::uint8_t>(r.iConstr),
                    static_cast<std::uint8_t>(r.iInsul), w, s);
        ASSERT_EQ(w, r.fWinterU);
        ASSERT_EQ(s, r.fSummerU);
    }
    float w = 0, s = 0;
    // Key (2, 2, 3) sits at index 2 + 6 x 1 + 2 = 10 in the layout above.
    mCat.FetchU(2, 2, 3, w, s);
    EXPECT_EQ(w, 0.08f);
    EXPECT_EQ(s, 0.08f);
    mCat.FetchU(4, 5, 8, w, s);
    EXPECT_EQ(w, 0.81f);
    EXPECT_EQ(s, 0.0f);
}

// Five keys with no record: (1, 1, 1) fails because location 1 offers only constructions 1 and 5
// and insulation 7. Both outputs keep their starting values through all five calls.
TEST_F(CResFloorTest, LookupThatFindsNothingLeavesOutputs) {
    float w = -1, s = -2;
    mCat.FetchU(4, 1, 8, w, s);
    mCat.FetchU(2, 5, 1, w, s);
    mCat.FetchU(1, 1, 1, w, s);
    mCat.FetchU(0, 0, 0, w, s);
    mCat.FetchU(6, 5, 8, w, s);
    EXPECT_EQ(w, -1.0f);
    EXPECT_EQ(s, -2.0f);
}

// Each location's construction and insulation ids in list order. Locations 0 and 6 have no
// records, so both lists come back empty.
TEST_F(CResFloorTest, ListsOfEachLocation) {
    struct Case {
        int location;
        Ids constructions;
        Ids insulations;
    };
    for (const Case& c : {Case{1, {1, 5}, {7}}, Case{2, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}},
                          Case{3, {5}, {7}}, Case{4, {5}, {8, 9, 10, 11}},
                          Case{5, {5}, {8, 9, 10, 11}}, Case{0, {}, {}}, Case{6, {}, {}}}) {
        EXPECT_EQ(LoadIds("LstFloorType", c.location), c.constructions) << c.location;
        EXPECT_EQ(LoadIds("LstFloorInsul", c.location), c.insulations) << c.location;
    }
    EXPECT_EQ(Load("LstFloorType", 1),
              (ListEntries{{QStringLiteral("Wood"), 1}, {QStringLiteral("Concrete"), 5}}));
    EXPECT_EQ(Load("LstFloorInsul", 4), (ListEntries{{QStringLiteral("No edge insulation"), 8},
                                                     {QStringLiteral("1 in. edge R - 5"), 9},
                                                     {QStringLiteral("1.5 in. edge R - 8"), 10},
                                                     {QStringLiteral("2 in. edge R - 11"), 11}}));
}

// The construction list is cleared on each load: location 2 then 1 leaves only {1, 5}, and
// location 0 empties it. The location list ignores its argument and appends, growing from 5 to 10
// entries.
TEST_F(CResFloorTest, DependentListsAreClearedLocationListAppends) {
    auto type = TaggedList(QStringLiteral("LstFloorType"));
    mCat.LoadBox(*type, 2);
    mCat.LoadBox(*type, 1);
    EXPECT_EQ(IdsOf(*type), (Ids{1, 5}));
    mCat.LoadBox(*type, 0);
    EXPECT_EQ(type->ListCount(), 0);

    auto loc = TaggedList(QStringLiteral("LstFloorLoc"));
    mCat.LoadBox(*loc, 0);
    ASSERT_EQ(loc->ListCount(), 5);
    EXPECT_EQ(loc->List(0), QStringLiteral("Over conditioned space"));
    EXPECT_EQ(loc->List(2), QStringLiteral("Basement floor, 2' or more below grade"));
    EXPECT_EQ(loc->List(4), QStringLiteral("Concrete slab with perimeter ducts"));
    EXPECT_EQ(IdsOf(*loc), (Ids{1, 2, 3, 4, 5}));
    mCat.LoadBox(*loc, 3);
    EXPECT_EQ(loc->ListCount(), 10);

    // The tag check is case-sensitive, so "lstFloorType" leaves the list's one entry alone.
    auto other = TaggedList(QStringLiteral("lstFloorType"));
    other->AddItem(QStringLiteral("kept"), 0);
    mCat.LoadBox(*other, 1);
    EXPECT_EQ(other->ListCount(), 1);
}

} // namespace

} // namespace cres_floor_test
