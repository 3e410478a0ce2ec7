/*
 * Tests check the door catalogue table and CInfDoorR, which returns one U value for a material,
 * core and storm choice and fills the door lists. The material list leads: the core and storm
 * lists are filled from the id selected in it. Metal doors use core ids 4 to 6 and storm ids 1 and
 * 4, where wood uses 1 to 3 for both.
 */
#include "calc/CInfDoorR.h"
#include "calc/CatalogueTables.h"
#include "CatalogueFakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using Key = std::tuple<int, int, int>; // material, core, storm

// Wood allows every core 1 to 3 with every storm 1 to 3, 9 records. Metal allows cores 4 to 6 with
// storm 1 or 4, 6 records, 15 in all.
TEST(CInfDoorRTable, HoldsEveryAllowedCombinationExactlyOnce) {
    std::set<Key> expected;
    for (int core = 1; core <= 3; ++core)
        for (int storm = 1; storm <= 3; ++storm)
            expected.insert({1, core, storm});
    for (int core = 4; core <= 6; ++core)
        for (int storm : {1, 4})
            expected.insert({2, core, storm});
    const auto& table = CatalogueTables::kDoorUTable;
    const auto counts = CountKeys(table, [](const DoorURecord& r) {
        return Key{r.yMaterial, r.yCore, r.yStorm};
    });
    EXPECT_EQ(table.size(), 15u);
    EXPECT_EQ(expected.size(), 15u);
    // A key missing from the counts scores zero, so the check fails instead of throwing from at.
    for (const Key& key : expected)
        EXPECT_EQ(counts.count(key) ? counts.at(key) : 0, 1);
}

struct DoorSpot {
    int material, core, storm;
    float u;
};

class DoorFetch : public testing::TestWithParam<DoorSpot> {};

// Heat and cool both receive the record's single U value, so each case lists only one number.
TEST_P(DoorFetch, WritesTheUIntoBothOutputs) {
    const DoorSpot& s = GetParam();
    CInfDoorR doors;
    float heat = -1.0f, cool = -1.0f;
    doors.FetchU(static_cast<std::uint8_t>(s.material), static_cast<std::uint8_t>(s.core),
                 static_cast<std::uint8_t>(s.storm), heat, cool);
    EXPECT_EQ(heat, s.u);
    EXPECT_EQ(cool, s.u);
}

INSTANTIATE_TEST_SUITE_P(StartMiddleEnd, DoorFetch,
                         testing::Values(DoorSpot{1, 1, 1, 0.55f}, DoorSpot{1, 2, 3, 0.32f},
                                         DoorSpot{1, 3, 1, 0.67f}, DoorSpot{2, 4, 4, 0.367f},
                                         DoorSpot{2, 5, 4, 0.317f}, DoorSpot{2, 6, 4, 0.17f}),
                         [](const auto& info) {
                             return "M" + std::to_string(info.param.material) + "C" +
                                    std::to_string(info.param.core) + "S" +
                                    std::to_string(info.param.storm);
                         });

TEST(CInfDoorR, FetchWithoutARecordLeavesBothOutputs) {
    CInfDoorR doors;
    // Metal with storm 2, wood with core 4, wood with storm 4, and all zeros have no record, so
    // both outputs keep their starting values.
    for (const Key& key : {Key{2, 4, 2}, Key{1, 4, 1}, Key{1, 1, 4}, Key{0, 0, 0}}) {
        float heat = 0.25f, cool = 0.75f;
        doors.FetchU(static_cast<std::uint8_t>(std::get<0>(key)),
                     static_cast<std::uint8_t>(std::get<1>(key)),
                     static_cast<std::uint8_t>(std::get<2>(key)), heat, cool);
        EXPECT_EQ(heat, 0.25f);
        EXPECT_EQ(cool, 0.75f);
    }
}

TEST(CInfDoorR, ListsFollowTheMaterial) {
    CInfDoorR doors;
    FakePropList types("LstDoorType");
    doors.PopulatePropsList(types, nullptr);
    // The list ends with two items, not four, because each call replaces its contents.
    doors.PopulatePropsList(types, nullptr);
    EXPECT_EQ(types.Texts(), (QStringList{"Wood", "Metal"}));
    EXPECT_EQ(types.Ids(), (std::vector<int>{1, 2}));

    FakePropList cores("LstDoorCore");
    FakePropList storms("LstDoorStorm");
    types.SelectID(1);
    doors.PopulatePropsList(cores, &types);
    doors.PopulatePropsList(storms, &types);
    EXPECT_EQ(cores.Texts(), (QStringList{"Hollow", "Solid", "Panel"}));
    EXPECT_EQ(storms.Texts(), (QStringList{"No storm", "Wood storm", "Metal storm"}));

    types.SelectID(2);
    doors.PopulatePropsList(cores, &types);
    doors.PopulatePropsList(storms, &types);
    EXPECT_EQ(cores.Ids(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(cores.Texts(), (QStringList{"Fiberglass", "Polystyrene", "Urethane"}));
    // Metal storm ids skip 2 and 3, so id 4 shows as "Storm" rather than under a wood storm name.
    EXPECT_EQ(storms.Ids(), (std::vector<int>{1, 4}));
    EXPECT_EQ(storms.Texts(), (QStringList{"No storm", "Storm"}));
}

TEST(CInfDoorR, WithoutALeadListTheDependentListsEndEmptyAndOtherTagsAreLeft) {
    CInfDoorR doors;
    FakePropList cores("LstDoorCore");
    cores.AddItem("stale", 1);
    doors.PopulatePropsList(cores, nullptr);
    EXPECT_TRUE(cores.mItems.empty());

    FakePropList other("LstDoorColour");
    other.AddItem("kept", 1);
    doors.PopulatePropsList(other, nullptr);
    // miClears staying zero shows that an unrecognised tag is not even cleared, unlike the core
    // list above.
    EXPECT_EQ(other.miClears, 0);
    EXPECT_EQ(other.mItems.size(), 1u);
}

TEST(CInfDoorR, DescriptionJoinsTheThreeNames) {
    CInfDoorR doors;
    const std::int32_t props[] = {2, 5, 4};
    EXPECT_EQ(doors.sDesc(props), "- Metal; Polystyrene; Storm");
    const std::int32_t unset[] = {0, 0, 0};
    // Zero ids have no names, so the separators enclose empty text.
    EXPECT_EQ(doors.sDesc(unset), "- ; ; ");
}

} // namespace
