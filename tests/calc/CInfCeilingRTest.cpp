/*
 * Tests check the ceiling catalogue table and the CInfCeilingR lookups and lists built from it.
 * The table tests fix the exact key set and the sort order. The FetchU tests read heat and cool
 * pairs at the start, middle and end of each ceiling type, and show that a key with no record
 * leaves the caller's outputs as they were. The list tests first populate a type list and select
 * an id in it, then pass that list as the lead for the colour and insulation lists.
 */
#include "calc/CInfCeilingR.h"
#include "calc/CatalogueTables.h"
#include "CatalogueFakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using Key = std::tuple<int, int, int>; // type, colour, insulation

// Types 1 and 2 give 2 × 11 insulations × 2 colours = 44 keys, type 3 gives 12 × 2 = 24, type 4
// gives 6 × 2 = 12, and type 5 gives 3 with colour 2 only, 83 in all.
TEST(CInfCeilingRTable, HoldsEveryTypeColourAndInsulationExactlyOnce) {
    std::set<Key> expected;
    for (int type : {1, 2})
        for (int ins = 1; ins <= 11; ++ins)
            for (int colour : {1, 2})
                expected.insert({type, colour, ins});
    for (int ins = 12; ins <= 23; ++ins)
        for (int colour : {1, 2})
            expected.insert({3, colour, ins});
    for (int ins = 24; ins <= 29; ++ins)
        for (int colour : {1, 2})
            expected.insert({4, colour, ins});
    for (int ins = 30; ins <= 32; ++ins)
        expected.insert({5, 2, ins});

    const auto& table = CatalogueTables::kCeilingUTable;
    const auto counts = CountKeys(table, [](const CeilingURecord& r) {
        return Key{r.yCeilingType, r.yRoofColor, r.yInsul};
    });
    // Both sizes equal 83 and each expected key is counted once, so the table holds exactly these
    // keys and no others.
    EXPECT_EQ(table.size(), 83u);
    EXPECT_EQ(expected.size(), 83u);
    for (const Key& key : expected) {
        const auto it = counts.find(key);
        ASSERT_NE(it, counts.end());
        EXPECT_EQ(it->second, 1);
    }
}

// Strict less-than between neighbours also rules out two adjacent records with the same key; the
// message reports a one-based record number.
TEST(CInfCeilingRTable, OrderIsTypeThenInsulationThenColour) {
    const auto& t = CatalogueTables::kCeilingUTable;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const auto prev =
            std::make_tuple(t[i - 1].yCeilingType, t[i - 1].yInsul, t[i - 1].yRoofColor);
        const auto cur = std::make_tuple(t[i].yCeilingType, t[i].yInsul, t[i].yRoofColor);
        EXPECT_LT(prev, cur) << "record " << i + 1;
    }
}

struct CeilingSpot {
    int type, insul, colour;
    float heat, cool;
};

class CeilingFetch : public testing::TestWithParam<CeilingSpot> {};

// FetchU takes type, insulation and colour in that order. The outputs start at -1, so an output
// that was never written fails the check.
TEST_P(CeilingFetch, GivesTheRecordsPair) {
    const CeilingSpot& s = GetParam();
    CInfCeilingR ceilings;
    float heat = -1.0f, cool = -1.0f;
    ceilings.FetchU(static_cast<std::uint8_t>(s.type), static_cast<std::uint8_t>(s.insul),
                    static_cast<std::uint8_t>(s.colour), heat, cool);
    EXPECT_EQ(heat, s.heat);
    EXPECT_EQ(cool, s.cool);
}

// Exact float equality holds because the expected values are the literals the records carry. The
// two type 1, insulation 1 cases show colour leaves that pair unchanged.
INSTANTIATE_TEST_SUITE_P(
    StartMiddleEnd, CeilingFetch,
    testing::Values(CeilingSpot{1, 1, 1, 0.599f, 0.437f}, CeilingSpot{1, 1, 2, 0.599f, 0.437f},
                    CeilingSpot{2, 11, 2, 0.017f, 0.017f}, CeilingSpot{1, 3, 1, 0.12f, 0.112f},
                    CeilingSpot{3, 17, 2, 0.217f, 0.207f}, CeilingSpot{3, 23, 1, 0.041f, 0.041f},
                    CeilingSpot{4, 24, 2, 0.308f, 0.287f}, CeilingSpot{4, 29, 1, 0.035f, 0.035f},
                    CeilingSpot{5, 32, 2, 0.1f, 0.1f}),
    [](const auto& info) {
        // Generated names such as T3I17C2 must be unique and alphanumeric for the test framework
        // to accept them.
        return "T" + std::to_string(info.param.type) + "I" + std::to_string(info.param.insul) +
               "C" + std::to_string(info.param.colour);
    });

TEST(CInfCeilingR, FetchWithoutARecordLeavesBothOutputs) {
    CInfCeilingR ceilings;
    // Here the tuple is read as type, insulation, colour. Type 5 with colour 1, type 1 with
    // insulation 12, type 3 with insulation 5, and all zeros each match no record.
    for (const Key& key : {Key{5, 30, 1}, Key{1, 12, 1}, Key{3, 5, 2}, Key{0, 0, 0}}) {
        float heat = 0.25f, cool = 0.75f;
        ceilings.FetchU(static_cast<std::uint8_t>(std::get<0>(key)),
                        static_cast<std::uint8_t>(std::get<1>(key)),
                        static_cast<std::uint8_t>(std::get<2>(key)), heat, cool);
        EXPECT_EQ(heat, 0.25f);
        EXPECT_EQ(cool, 0.75f);
    }
}

TEST(CInfCeilingR, TypeListOffersTheMetalRoofOnlyWithMobileHomeChoices) {
    CInfCeilingR ceilings;
    FakePropList list("LstCeilingType");
    // Repopulating replaces the list's items, so the second call yields five ids, not nine. Only
    // the setting with its first flag set adds id 5.
    ceilings.PopulatePropsList(list, nullptr, CChoiceSettings{false, true});
    EXPECT_EQ(list.Ids(), (std::vector<int>{1, 2, 3, 4}));
    ceilings.PopulatePropsList(list, nullptr, CChoiceSettings{true, false});
    EXPECT_EQ(list.Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.Texts().last(), "Metal roof");
    EXPECT_EQ(list.Texts().first(), "Under ventilated attic");
    EXPECT_EQ(list.msCaption, "");
    EXPECT_EQ(list.miSelected, -1);
}

struct CeilingListCase {
    int type;
    std::vector<int> colours;
    std::vector<int> insuls;
};

class CeilingDependentLists : public testing::TestWithParam<CeilingListCase> {};

TEST_P(CeilingDependentLists, OfferWhatTheTypeHas) {
    const CeilingListCase& c = GetParam();
    CInfCeilingR ceilings;
    FakePropList types("LstCeilingType");
    ceilings.PopulatePropsList(types, nullptr, CChoiceSettings{true, false});
    types.SelectID(c.type);
    FakePropList colours("LstCeilingColor");
    FakePropList insuls("LstCeilingInsul");
    // Default settings are enough for the dependent lists, whose contents follow the id selected
    // in the lead type list.
    ceilings.PopulatePropsList(colours, &types, CChoiceSettings{});
    ceilings.PopulatePropsList(insuls, &types, CChoiceSettings{});
    EXPECT_EQ(colours.Ids(), c.colours);
    EXPECT_EQ(insuls.Ids(), c.insuls);
}

INSTANTIATE_TEST_SUITE_P(
    ByType, CeilingDependentLists,
    testing::Values(CeilingListCase{1, {1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                    CeilingListCase{2, {1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                    CeilingListCase{3, {1, 2}, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
                    CeilingListCase{4, {1, 2}, {24, 25, 26, 27, 28, 29}},
                    CeilingListCase{5, {2}, {30, 31, 32}}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST(CInfCeilingR, NamesKeepTheirExactText) {
    CInfCeilingR ceilings;
    FakePropList types("LstCeilingType");
    ceilings.PopulatePropsList(types, nullptr, CChoiceSettings{true, false});
    types.SelectID(5);
    FakePropList colours("LstCeilingColor");
    ceilings.PopulatePropsList(colours, &types, CChoiceSettings{});
    EXPECT_EQ(colours.Texts(), QStringList{"Light"});

    EXPECT_EQ(ceilings.sCeilingInsul(3), "R-7  (2 - 2.75 inch)");
    EXPECT_EQ(ceilings.sCeilingInsul(12), "1 1/2\" wood decking, no insulation");
    EXPECT_EQ(ceilings.sCeilingInsul(24), "No insulation");
    EXPECT_EQ(ceilings.sCeilingInsul(32), "3\" insulation (R-10)");
}

TEST(CInfCeilingR, WithoutATypeListTheDependentListsEndEmpty) {
    CInfCeilingR ceilings;
    FakePropList insuls("LstCeilingInsul");
    insuls.AddItem("stale", 1);
    // With no lead list, a dependent tag is cleared, while an unrecognised tag is left as it was.
    ceilings.PopulatePropsList(insuls, nullptr, CChoiceSettings{});
    EXPECT_TRUE(insuls.mItems.empty());

    FakePropList other("LstCeilingShape");
    other.AddItem("kept", 1);
    ceilings.PopulatePropsList(other, nullptr, CChoiceSettings{});
    EXPECT_EQ(other.mItems.size(), 1u);
}

TEST(CInfCeilingR, DescriptionNamesTypeInsulationAndColour) {
    CInfCeilingR ceilings;
    const std::int32_t props[] = {1, 0, 1, 0, 8, 0, 0};
    // The description starts with "- " and joins type, insulation and colour names with "; ". Here
    // insulation 8 reads as R-30 and colour 1 as Dark.
    EXPECT_EQ(ceilings.sDesc(props), "- Under ventilated attic; R-30 (8 - 9 inch); Dark");
}

} // namespace
