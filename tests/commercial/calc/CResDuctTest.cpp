// The duct catalogue: its list texts, the fraction table and its lookup.

#include "commercial/calc/catalogues/CResDuct.h"
#include "commercial/calc/catalogues/CResDuctData.h"
#include "CommercialListProbe.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_duct_test {

using namespace CResDuctData;

namespace {

// 33 records: record 0 with all-zero keys, then 2 supply/return values x 4 locations x 4
// insulations. A record's index is 16 x (SorR - 1) + 4 x (location - 1) + insulation; for example,
// (2, 3, 2) sits at 16 + 8 + 2 = 26.
TEST(CResDuctData, FractionTableIsNumberedByItsKeys) {
    ASSERT_EQ(kDuctTable.size(), 33u);
    const auto& zero = kDuctTable[0];
    EXPECT_EQ(std::make_tuple(+zero.ySorR, +zero.yLocation, +zero.yInsul),
              std::make_tuple(0, 0, 0));
    EXPECT_EQ(zero.fGain, 0.0F);
    EXPECT_EQ(zero.fLoss, 0.0F);
    std::set<std::tuple<int, int, int>> seen;
    for (std::size_t n = 0; n < kDuctTable.size(); ++n) {
        const auto& r = kDuctTable[n];
        // emplace fails on a repeated (SorR, location, insulation) key.
        EXPECT_TRUE(seen.emplace(r.ySorR, r.yLocation, r.yInsul).second);
        if (n > 0) {
            // Record 0 is skipped because its zero keys fall outside the numbering formula.
            EXPECT_EQ(n, 16u * (r.ySorR - 1) + 4u * (r.yLocation - 1) + r.yInsul);
        }
        EXPECT_LE(r.fGain, r.fLoss); // no duct gains more than it loses
        if (r.yLocation == 4) {      // stubbed ducts add nothing
            EXPECT_EQ(r.fGain, 0.0F);
            EXPECT_EQ(r.fLoss, 0.0F);
        }
    }
}

struct FetchCase {
    int iSorR, iLocation, iInsul;
    float fLoss, fGain;
};

class CResDuctFetch : public ::testing::TestWithParam<FetchCase> {};

// Both outputs start at -1, so a lookup that wrote nothing would fail the comparisons.
TEST_P(CResDuctFetch, GivesTheRecordsLossAndGainFractions) {
    const FetchCase& c = GetParam();
    float loss = -1.0F, gain = -1.0F;
    CResDuct().FetchU(static_cast<std::uint8_t>(c.iSorR), static_cast<std::uint8_t>(c.iLocation),
                      static_cast<std::uint8_t>(c.iInsul), loss, gain);
    EXPECT_FLOAT_EQ(loss, c.fLoss);
    EXPECT_FLOAT_EQ(gain, c.fGain);
}

// Covers record 0, found by its all-zero keys, both SorR values and every location, up to the last
// record at index 32.
INSTANTIATE_TEST_SUITE_P(
    Records, CResDuctFetch,
    ::testing::Values(FetchCase{0, 0, 0, 0.0F, 0.0F}, // record 0
                      FetchCase{1, 1, 1, 0.30F, 0.25F}, FetchCase{1, 1, 4, 0.10F, 0.05F},
                      FetchCase{1, 2, 3, 0.10F, 0.05F}, FetchCase{1, 3, 3, 0.08F, 0.03F},
                      FetchCase{1, 3, 4, 0.03F, 0.00F}, // slab, R-6
                      FetchCase{1, 4, 1, 0.0F, 0.0F}, FetchCase{2, 1, 1, 0.15F, 0.15F},
                      FetchCase{2, 2, 3, 0.03F, 0.03F}, FetchCase{2, 3, 2, 0.03F, 0.03F},
                      FetchCase{2, 4, 4, 0.0F, 0.0F})); // record 32

// Each case has one key out of range: location 0, insulation 0, SorR 0, SorR 3, location 5 or
// insulation 5. None of them touches either output.
TEST(CResDuct, FetchUWithNoMatchingRecordKeepsBothOutputs) {
    CResDuct cat;
    const int cases[][3] = {{1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {3, 1, 1}, {1, 5, 1}, {2, 2, 5}};
    for (const auto& c : cases) {
        float loss = -1.0F, gain = -2.0F;
        cat.FetchU(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                   static_cast<std::uint8_t>(c[2]), loss, gain);
        EXPECT_EQ(loss, -1.0F) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(gain, -2.0F);
    }
}

// The sums are computed in double from float fractions, so a small tolerance absorbs the rounding.
TEST(CResDuct, TheWorkedExamplesFractionsComeFromTheTable) {
    // A supply row in the open with no insulation and a return row in an insulated
    // unconditioned space with R-4 give 0.30 + 0.5 x 0.03 and 0.25 + 0.5 x 0.03.
    CResDuct cat;
    float supplyLoss = 0, supplyGain = 0, returnLoss = 0, returnGain = 0;
    cat.FetchU(1, 1, 1, supplyLoss, supplyGain);
    cat.FetchU(2, 2, 3, returnLoss, returnGain);
    EXPECT_NEAR(supplyLoss + 0.5 * returnLoss, 0.315, 1e-6);
    EXPECT_NEAR(supplyGain + 0.5 * returnGain, 0.265, 1e-6);
}

// Every list starts with a blank entry whose id is 0.
const ListEntries kLocations{{"", 0},
                             {"Exposed to outdoor temperatures, e.g. roof", 1},
                             {"In enclosed insulated unconditioned space", 2},
                             {"In or under concrete slab", 3},
                             {"Ducts stubbed from unit to space, negligible run", 4}};
// The percentages run down from 100 to 10, and each id equals its percentage.
const ListEntries kPercents{{"", 0},     {"100%", 100}, {"90%", 90}, {"80%", 80},
                            {"70%", 70}, {"60%", 60},   {"50%", 50}, {"40%", 40},
                            {"30%", 30}, {"20%", 20},   {"10%", 10}};
// Insulation ids 1 to 4 are the same numbers used as table keys.
const ListEntries kInsuls{{"", 0}, {"None", 1}, {"R-2", 2}, {"R-4", 3}, {"R-6", 4}};

struct ListCase {
    const char* sTag;
    const ListEntries* pExpected;
};

class CResDuctList : public ::testing::TestWithParam<ListCase> {};

// On an empty list LoadBox gives exactly the expected entries. On a list that already holds one,
// the new entries go in at positions 0 and up, which pushes the old entry to the end.
TEST_P(CResDuctList, GetsTheBlankEntryFirstThenItsChoicesAtTheirPositions) {
    const ListCase& c = GetParam();
    CResDuct cat;
    auto list = TaggedList(c.sTag);
    cat.LoadBox(*list);
    EXPECT_EQ(Entries(*list), *c.pExpected);

    // Not cleared first: the entries go in at the front positions, ahead of what was there.
    auto kept = TaggedList(c.sTag);
    AddKeptEntry(*kept);
    cat.LoadBox(*kept);
    ListEntries expected = *c.pExpected;
    expected.push_back(kKeptEntry);
    EXPECT_EQ(Entries(*kept), expected);
}

INSTANTIATE_TEST_SUITE_P(Tags, CResDuctList,
                         ::testing::Values(ListCase{"DuctLoc", &kLocations},
                                           ListCase{"DuctPerc", &kPercents},
                                           ListCase{"DuctInsul", &kInsuls}));

// "DuctSorR" fills no list. Matching is exact, so the lower-case "ductloc" and "DuctPerc " with
// its trailing space are rejected.
TEST(CResDuct, OtherTagsLeaveTheListAlone) {
    CResDuct cat;
    for (const char* tag : {"", "DuctSorR", "ductloc", "DuctPerc "}) {
        auto list = TaggedList(tag);
        AddKeptEntry(*list);
        cat.LoadBox(*list);
        EXPECT_EQ(Entries(*list), ListEntries{kKeptEntry}) << tag;
    }
}

// Ids outside a list's range, below or above, give an empty text, as does the blank id 0.
TEST(CResDuct, LocationAndInsulationTexts) {
    CResDuct cat;
    EXPECT_EQ(cat.sLocation(0), "");
    EXPECT_EQ(cat.sLocation(3), "In or under concrete slab");
    EXPECT_EQ(cat.sInsul(4), "R-6");
    EXPECT_EQ(cat.sInsul(5), "");
    EXPECT_EQ(cat.sLocation(-1), "");
}

} // namespace

} // namespace cres_duct_test
