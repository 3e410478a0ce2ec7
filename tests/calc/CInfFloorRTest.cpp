/*
 * Tests check the floor catalogue table and CInfFloorR, which returns winter and summer values for
 * a floor location, type and insulation and fills the floor lists. The location list leads: the
 * type and insulation lists follow the location selected in it. Location 8 is offered only when
 * the first settings flag is set. The table tests fix its 43 keys and show that only locations 4
 * and 8 carry a summer value above zero.
 */
#include "calc/CInfFloorR.h"
#include "calc/CatalogueTables.h"
#include "CatalogueFakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using Key = std::tuple<int, int, int>; // location, type, insulation

TEST(CInfFloorRTable, HoldsEveryOfferedCombinationExactlyOnce) {
    // Locations 1 and 5 have one record each. Locations 2 to 4 take types 1 and 2 with insulation
    // 1 to 5, 30 records. Locations 6 and 7 take type 3 with insulation 7 to 10, 8 records.
    // Location 8 takes type 2 with insulation 1, 11 and 12. That gives 2 + 30 + 8 + 3 = 43.
    std::set<Key> expected{{1, 4, 6}, {5, 3, 6}};
    for (int loc : {2, 3, 4})
        for (int type : {1, 2})
            for (int ins = 1; ins <= 5; ++ins)
                expected.insert({loc, type, ins});
    for (int loc : {6, 7})
        for (int ins = 7; ins <= 10; ++ins)
            expected.insert({loc, 3, ins});
    for (int ins : {1, 11, 12})
        expected.insert({8, 2, ins});

    const auto& table = CatalogueTables::kFloorUTable;
    const auto counts = CountKeys(table, [](const FloorURecord& r) {
        return Key{r.yFloorLoc, r.iFloorType, r.iFloorInsul};
    });
    EXPECT_EQ(table.size(), 43u);
    EXPECT_EQ(expected.size(), 43u);
    for (const Key& key : expected) {
        const auto it = counts.find(key);
        ASSERT_NE(it, counts.end());
        EXPECT_EQ(it->second, 1);
    }
}

TEST(CInfFloorRTable, OnlyGarageAndMobileHomeFloorsGainHeat) {
    for (const FloorURecord& r : CatalogueTables::kFloorUTable) {
        // Every other location must carry exactly 0 in fSummer, so a new record elsewhere with a
        // summer value fails here.
        if (r.yFloorLoc == 4 || r.yFloorLoc == 8) {
            EXPECT_GT(r.fSummer, 0.0f);
        } else {
            EXPECT_EQ(r.fSummer, 0.0f);
        }
    }
}

struct FloorSpot {
    int loc, type, insul;
    float winter, summer;
};

class FloorFetch : public testing::TestWithParam<FloorSpot> {};

TEST_P(FloorFetch, GivesTheRecordsPair) {
    const FloorSpot& s = GetParam();
    CInfFloorR floors;
    float winter = -1.0f, summer = -1.0f;
    floors.FetchU(static_cast<std::uint8_t>(s.loc), static_cast<std::uint8_t>(s.type),
                  static_cast<std::uint8_t>(s.insul), winter, summer);
    EXPECT_EQ(winter, s.winter);
    EXPECT_EQ(summer, s.summer);
}

INSTANTIATE_TEST_SUITE_P(
    StartMiddleEnd, FloorFetch,
    testing::Values(FloorSpot{1, 4, 6, 0.0f, 0.0f}, FloorSpot{2, 1, 5, 0.0185f, 0.0f},
                    FloorSpot{3, 2, 2, 0.0355f, 0.0f}, FloorSpot{4, 1, 1, 0.312f, 0.386f},
                    FloorSpot{4, 2, 4, 0.048f, 0.05f}, FloorSpot{5, 3, 6, 0.024f, 0.0f},
                    FloorSpot{6, 3, 8, 0.41f, 0.0f}, FloorSpot{7, 3, 10, 0.93f, 0.0f},
                    FloorSpot{8, 2, 12, 0.143f, 0.143f}),
    [](const auto& info) {
        return "L" + std::to_string(info.param.loc) + "T" + std::to_string(info.param.type) + "I" +
               std::to_string(info.param.insul);
    });

TEST(CInfFloorR, FetchWithoutARecordLeavesBothOutputs) {
    CInfFloorR floors;
    // Location 6 with type 1, location 1 with type 1, location 8 with type 1, and all zeros match
    // no record.
    for (const Key& key : {Key{6, 1, 8}, Key{1, 1, 1}, Key{8, 1, 1}, Key{0, 0, 0}}) {
        float winter = 0.25f, summer = 0.75f;
        floors.FetchU(static_cast<std::uint8_t>(std::get<0>(key)),
                      static_cast<std::uint8_t>(std::get<1>(key)),
                      static_cast<std::uint8_t>(std::get<2>(key)), winter, summer);
        EXPECT_EQ(winter, 0.25f);
        EXPECT_EQ(summer, 0.75f);
    }
}

TEST(CInfFloorR, LocationListOffersTheMobileHomeFloorOnlyWithItsSetting) {
    CInfFloorR floors;
    FakePropList list("LstFloorLoc");
    floors.PopulatePropsList(list, nullptr, CChoiceSettings{false, true});
    EXPECT_EQ(list.Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The second call replaces the seven items with eight.
    floors.PopulatePropsList(list, nullptr, CChoiceSettings{true, false});
    EXPECT_EQ(list.Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list.Texts().last(), "Mobile home floor");
    // Index 4 holds location 5.
    EXPECT_EQ(list.Texts()[4], "Basement floor, 2' or more below grade");
}

struct FloorListCase {
    int loc;
    std::vector<int> types;
    std::vector<int> insuls;
};

class FloorDependentLists : public testing::TestWithParam<FloorListCase> {};

TEST_P(FloorDependentLists, OfferWhatTheLocationHas) {
    const FloorListCase& c = GetParam();
    CInfFloorR floors;
    FakePropList locs("LstFloorLoc");
    floors.PopulatePropsList(locs, nullptr, CChoiceSettings{true, false});
    locs.SelectID(c.loc);
    FakePropList types("LstFloorType");
    FakePropList insuls("LstFloorInsul");
    floors.PopulatePropsList(types, &locs, CChoiceSettings{});
    floors.PopulatePropsList(insuls, &locs, CChoiceSettings{});
    EXPECT_EQ(types.Ids(), c.types);
    EXPECT_EQ(insuls.Ids(), c.insuls);
}

INSTANTIATE_TEST_SUITE_P(
    ByLocation, FloorDependentLists,
    testing::Values(FloorListCase{1, {4}, {6}}, FloorListCase{2, {1, 2}, {1, 2, 3, 4, 5}},
                    FloorListCase{4, {1, 2}, {1, 2, 3, 4, 5}}, FloorListCase{5, {3}, {6}},
                    FloorListCase{6, {3}, {7, 8, 9, 10}}, FloorListCase{7, {3}, {7, 8, 9, 10}},
                    FloorListCase{8, {2}, {1, 11, 12}}),
    [](const auto& info) { return "Location" + std::to_string(info.param.loc); });

TEST(CInfFloorR, WithoutALocationListTheDependentListsEndEmpty) {
    CInfFloorR floors;
    FakePropList types("LstFloorType");
    types.AddItem("stale", 1);
    floors.PopulatePropsList(types, nullptr, CChoiceSettings{});
    // The stale item was the only one present, and clearing removes it.
    EXPECT_TRUE(types.mItems.empty());
}

TEST(CInfFloorR, DescriptionNamesTheLocationAloneOverConditionedSpace) {
    CInfFloorR floors;
    const std::int32_t overConditioned[] = {1, 4, 6, 0, 0};
    // For location 1 the description stops after the location name and ignores type 4 and
    // insulation 6.
    EXPECT_EQ(floors.sDesc(overConditioned), "- Over conditioned space");
    const std::int32_t slab[] = {6, 3, 8, 0, 0};
    // Other locations join location, type and insulation names with "; ", here for location 6,
    // type 3 and insulation 8.
    EXPECT_EQ(floors.sDesc(slab), "- Concrete slab on grade; Concrete; 1 in. edge R - 5");
}

} // namespace
