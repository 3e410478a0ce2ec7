/*
 * Checks the wall catalogue, which needs no design. Its U table holds 125 records keyed by wall
 * type, cavity and exterior, stored in a fixed type-group order with one caption set per type.
 * FetchU writes a record's U and group, and leaves both outputs unchanged when nothing matches.
 * PopulatePropsList fills the type list from the display order and the choice settings. It then
 * fills the cavity list from the selected type, and the exterior list from the selected type and
 * cavity, giving each list the caption of the type's caption set. Text helpers give cavity and
 * exterior names, step captions, the description line and a name suffix per type.
 */
#include "calc/CInfWallR41.h"
#include "calc/CatalogueTables.h"
#include "CatalogueFakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using Key = std::tuple<int, int, int>;

// Every (type, cavity, exterior) that the wall table holds, built from the grids.
std::set<Key> ExpectedWallKeys() {
    std::set<Key> keys;
    // Types 1 and 9 share a grid. Cavity 1 takes exteriors 1 and 2, and cavities 2 to 4 take
    // exteriors 1 to 9, giving 2 + 27 = 29 keys each.
    for (int type : {1, 9}) {
        keys.insert({type, 1, 1});
        keys.insert({type, 1, 2});
        for (int cav = 2; cav <= 4; ++cav)
            for (int ext = 1; ext <= 9; ++ext)
                keys.insert({type, cav, ext});
    }
    // Only type 1 adds cavities 5 to 7, each with exterior 14, which brings type 1 to 32 keys.
    for (int cav = 5; cav <= 7; ++cav)
        keys.insert({1, cav, 14});
    // For cavities 8 to 11, types 2 and 10 take exteriors 10 and 11, while types 3 and 4 take
    // exterior 10 only. That is 6 keys per cavity and 24 in all.
    for (int cav = 8; cav <= 11; ++cav) {
        for (int type : {2, 10})
            for (int ext : {10, 11})
                keys.insert({type, cav, ext});
        keys.insert({3, cav, 10});
        keys.insert({4, cav, 10});
    }
    // The last groups add type 8 (3 keys), type 11 (7), types 5 to 7 (8 each) and type 12 (6). The
    // total is 58 + 3 + 24 + 3 + 7 + 24 + 6 = 125.
    for (int cav = 12; cav <= 14; ++cav)
        keys.insert({8, cav, 12});
    for (int ext = 15; ext <= 21; ++ext)
        keys.insert({11, 16, ext});
    for (int type : {5, 6, 7})
        for (int ext = 22; ext <= 29; ++ext)
            keys.insert({type, 17, ext});
    for (int cav : {18, 19})
        for (int ext : {30, 31, 32})
            keys.insert({12, cav, ext});
    return keys;
}

TEST(CInfWallR41Table, HoldsEveryKeyOfTheGridsExactlyOnce) {
    const auto& table = CatalogueTables::kWallUTable;
    const auto counts = CountKeys(table, [](const WallURecord& r) {
        return Key{r.yWallType, r.yCavity, r.yExterior};
    });
    const std::set<Key> expected = ExpectedWallKeys();
    // Both sizes must be 125. With each expected key found exactly once, no room is left for an
    // extra record.
    EXPECT_EQ(table.size(), 125u);
    EXPECT_EQ(expected.size(), 125u);
    for (const Key& key : expected) {
        const auto it = counts.find(key);
        // Stops at the first missing key and prints it as type,cavity,exterior.
        ASSERT_NE(it, counts.end())
            << std::get<0>(key) << "," << std::get<1>(key) << "," << std::get<2>(key);
        EXPECT_EQ(it->second, 1);
    }
}

TEST(CInfWallR41Table, RecordsStandInTypeGroupOrder) {
    // Type 1 (records 1-32), 2, 3, 4, 9, 10, 8, 11, 5, 6, 7, 12 (120-125).
    const std::vector<std::pair<int, int>> groups = {{1, 32}, {2, 8},  {3, 4}, {4, 4},
                                                     {9, 29}, {10, 8}, {8, 3}, {11, 7},
                                                     {5, 8},  {6, 8},  {7, 8}, {12, 6}};
    // Walks the table in consecutive runs, one per (type, count) pair. The counts add up to 125.
    std::size_t rec = 0;
    for (const auto& [type, count] : groups) {
        for (int i = 0; i < count; ++i, ++rec)
            ASSERT_EQ(CatalogueTables::kWallUTable[rec].yWallType, type) << "record " << rec + 1;
    }
    EXPECT_EQ(rec, 125u);
}

TEST(CInfWallR41Table, EachTypeHasOneCaptionSet) {
    // Maps each type to its caption set. at() throws for a type outside 1 to 12, which fails the
    // test.
    const std::map<int, int> setOfType = {{1, 1}, {2, 5}, {3, 5}, {4, 5},  {5, 3},  {6, 3},
                                          {7, 3}, {8, 1}, {9, 1}, {10, 1}, {11, 2}, {12, 4}};
    for (const WallURecord& r : CatalogueTables::kWallUTable)
        EXPECT_EQ(r.yCaptionSet, setOfType.at(r.yWallType)) << int(r.yWallType);
}

struct WallSpot {
    int type, cavity, exterior;
    float u;
    int group;
};

class WallFetch : public testing::TestWithParam<WallSpot> {};

TEST_P(WallFetch, GivesTheRecordsValues) {
    const WallSpot& s = GetParam();
    CInfWallR41 walls;
    float u = -1.0f;
    // group starts at -1. Most records give 0, while types 5 to 7, 11 and 12 give groups 9, 10 or
    // 11.
    std::int32_t group = -1;
    walls.FetchU(static_cast<std::uint8_t>(s.type), static_cast<std::uint8_t>(s.cavity),
                 static_cast<std::uint8_t>(s.exterior), u, group);
    EXPECT_EQ(u, s.u);
    EXPECT_EQ(group, s.group);
}

INSTANTIATE_TEST_SUITE_P(
    StartMiddleEnd, WallFetch,
    testing::Values(WallSpot{1, 1, 1, 0.271f, 0}, // record 1
                    WallSpot{1, 3, 5, 0.075f, 0}, // after 0.07 in its row
                    WallSpot{1, 7, 14, 0.03f, 0}, // record 32
                    WallSpot{2, 9, 11, 0.133f, 0}, WallSpot{4, 11, 10, 0.031f, 0},
                    WallSpot{9, 4, 9, 0.04f, 0}, // record 77, as type 1
                    WallSpot{10, 8, 10, 0.51f, 0}, WallSpot{8, 13, 12, 0.1428f, 0},
                    WallSpot{11, 16, 19, 0.074f, 9}, WallSpot{11, 16, 21, 0.063f, 11},
                    WallSpot{5, 17, 22, 0.074f, 11}, WallSpot{6, 17, 23, 0.0395f, 11},
                    WallSpot{7, 17, 29, 0.02f, 11}, WallSpot{12, 18, 31, 0.072f, 10},
                    WallSpot{12, 19, 32, 0.045f, 11}), // record 125
    [](const auto& info) {
        const WallSpot& s = info.param;
        // Names each case from its key, for example T1C3E5.
        return "T" + std::to_string(s.type) + "C" + std::to_string(s.cavity) + "E" +
               std::to_string(s.exterior);
    });

TEST(CInfWallR41, FetchWithoutARecordLeavesBothOutputs) {
    CInfWallR41 walls;
    // Each key misses the grid. Type 1 has no cavity 8, and type 9 has no cavity 5. Cavity 13 goes
    // only with exterior 12, ids of 0 match nothing, and type 5 has no exterior 13.
    for (const Key& key :
         {Key{1, 8, 10}, Key{9, 5, 14}, Key{1, 13, 1}, Key{0, 0, 0}, Key{5, 17, 13}}) {
        float u = 0.5f;
        std::int32_t group = 7;
        walls.FetchU(static_cast<std::uint8_t>(std::get<0>(key)),
                     static_cast<std::uint8_t>(std::get<1>(key)),
                     static_cast<std::uint8_t>(std::get<2>(key)), u, group);
        EXPECT_EQ(u, 0.5f);
        EXPECT_EQ(group, 7);
    }
}

struct TypeListCase {
    bool mobile, partitions;
    std::vector<int> ids;
};

class WallTypeList : public testing::TestWithParam<TypeListCase> {};

TEST_P(WallTypeList, FollowsTheDisplayOrderAndTheSettings) {
    const TypeListCase& c = GetParam();
    CInfWallR41 walls;
    FakePropList list("LstWallType");
    // The stale item must be removed before the types are added.
    list.AddItem("stale", 99);
    // The mobile setting inserts type 8 after type 11, and the partitions setting appends types 9
    // and 10.
    walls.PopulatePropsList(list, nullptr, nullptr, CChoiceSettings{c.mobile, c.partitions});
    EXPECT_EQ(list.Ids(), c.ids);
    // No entry is selected after the list is refilled.
    EXPECT_EQ(list.miSelected, -1);
    EXPECT_EQ(list.msCaption, "2. Select wall construction");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WallTypeList,
    testing::Values(TypeListCase{false, false, {1, 2, 5, 12, 11, 3, 4, 6, 7}},
                    TypeListCase{true, false, {1, 2, 5, 12, 11, 8, 3, 4, 6, 7}},
                    TypeListCase{false, true, {1, 2, 5, 12, 11, 3, 4, 6, 7, 9, 10}},
                    TypeListCase{true, true, {1, 2, 5, 12, 11, 8, 3, 4, 6, 7, 9, 10}}),
    [](const auto& info) {
        return std::string(info.param.mobile ? "Mobile" : "NoMobile") +
               (info.param.partitions ? "Partitions" : "NoPartitions");
    });

TEST(CInfWallR41, TypeListTextsAreTheNames) {
    CInfWallR41 walls;
    FakePropList list("LstWallType");
    walls.PopulatePropsList(list, nullptr, nullptr, CChoiceSettings{true, true});
    // With both settings on, all 12 types are listed in display order. Index 3 is type 12, index 5
    // is type 8 and index 11 is type 10.
    ASSERT_EQ(list.mItems.size(), 12u);
    EXPECT_EQ(list.mItems[0].first, "Wood frame, with sheathing, siding or brick");
    EXPECT_EQ(list.mItems[3].first, "SIP Structural Insulated Panels");
    EXPECT_EQ(list.mItems[5].first, "Metal (mobile home)");
    EXPECT_EQ(list.mItems[11].first, "Partition, masonry");
    EXPECT_TRUE(list.mItems[10].first.startsWith("Partition"));
}

struct DependentCase {
    int type;
    std::vector<int> cavities;
    int cavity;
    std::vector<int> exteriors;
    QString cavityCaption, exteriorCaption;
};

class WallDependentLists : public testing::TestWithParam<DependentCase> {};

TEST_P(WallDependentLists, OfferWhatTheTableHoldsWithTheTypesCaptions) {
    const DependentCase& c = GetParam();
    CInfWallR41 walls;
    FakePropList types("LstWallType");
    // The type list must be filled before SelectID can pick the type that the dependent lists
    // read.
    walls.PopulatePropsList(types, nullptr, nullptr, CChoiceSettings{true, true});
    types.SelectID(c.type);

    FakePropList cavities("LstWallInsul");
    // The cavity list depends only on the selected type, so the settings are left at their
    // defaults.
    walls.PopulatePropsList(cavities, &types, nullptr, CChoiceSettings{});
    EXPECT_EQ(cavities.Ids(), c.cavities);
    EXPECT_EQ(cavities.msCaption, c.cavityCaption);

    cavities.SelectID(c.cavity);
    FakePropList exteriors("LstWallSheath");
    // The exterior list needs both the type and the selected cavity. For example, type 1 with
    // cavity 6 offers only exterior 14.
    walls.PopulatePropsList(exteriors, &types, &cavities, CChoiceSettings{});
    EXPECT_EQ(exteriors.Ids(), c.exteriors);
    EXPECT_EQ(exteriors.msCaption, c.exteriorCaption);
    // Filling the dependent lists leaves the caption for step 1 at its default.
    EXPECT_EQ(walls.sStepCaption(1), "2. Select wall construction");
}

// Captions follow the type's caption set. Types 2 and 4 use insulation and wall construction, type
// 11 log thickness, type 6 ASTM R-Value, and type 12 panel thickness and exterior finish. Types 1,
// 8, 9 and 10 keep the default captions.
INSTANTIATE_TEST_SUITE_P(
    ByType, WallDependentLists,
    testing::Values(
        DependentCase{1,
                      {1, 2, 3, 4, 5, 6, 7},
                      1,
                      {1, 2},
                      "3. Select cavity insulation",
                      "4. Select exterior insulation"},
        DependentCase{1,
                      {1, 2, 3, 4, 5, 6, 7},
                      6,
                      {14},
                      "3. Select cavity insulation",
                      "4. Select exterior insulation"},
        DependentCase{9,
                      {1, 2, 3, 4},
                      3,
                      {1, 2, 3, 4, 5, 6, 7, 8, 9},
                      "3. Select cavity insulation",
                      "4. Select exterior insulation"},
        DependentCase{
            2, {8, 9, 10, 11}, 9, {10, 11}, "3. Select insulation", "4. Select wall construction"},
        DependentCase{
            4, {8, 9, 10, 11}, 11, {10}, "3. Select insulation", "4. Select wall construction"},
        DependentCase{10,
                      {8, 9, 10, 11},
                      8,
                      {10, 11},
                      "3. Select cavity insulation",
                      "4. Select exterior insulation"},
        DependentCase{8,
                      {12, 13, 14},
                      14,
                      {12},
                      "3. Select cavity insulation",
                      "4. Select exterior insulation"},
        DependentCase{11,
                      {16},
                      16,
                      {15, 16, 17, 18, 19, 20, 21},
                      "3. Select cavity insulation",
                      "4. Select log thickness"},
        DependentCase{6,
                      {17},
                      17,
                      {22, 23, 24, 25, 26, 27, 28, 29},
                      "3. Select cavity insulation",
                      "4. Select ASTM R-Value"},
        DependentCase{12,
                      {18, 19},
                      19,
                      {30, 31, 32},
                      "3. Select panel thickness",
                      "4. Select exterior finish"}),
    [](const auto& info) {
        return "Type" + std::to_string(info.param.type) + "Cavity" +
               std::to_string(info.param.cavity);
    });

TEST(CInfWallR41, CavityTextsCarryTheirTab) {
    CInfWallR41 walls;
    // A tab separates the R-value from the thickness. Cavities 2 and 10 share a text, and cavity
    // 15 has no thickness part.
    EXPECT_EQ(walls.sCavityInsul(2), "R-11\t3 1/2 in.");
    EXPECT_EQ(walls.sCavityInsul(10), "R-11\t3 1/2 in.");
    EXPECT_EQ(walls.sCavityInsul(7), "R-33\t9 - 10 in.");
    EXPECT_EQ(walls.sCavityInsul(15), "R-24");
    EXPECT_EQ(walls.sExteriorInsul(2), "R-1.3\t1/2 in. Asphalt board");
    EXPECT_EQ(walls.sExteriorInsul(13), "6 or 8 in. Core");
    EXPECT_EQ(walls.sExteriorInsul(32), "Split logs on both sides");
    // Id 33 lies past the last exterior and gives an empty string.
    EXPECT_EQ(walls.sExteriorInsul(33), "");
}

TEST(CInfWallR41, WithoutDriverListsTheDependentListsEndEmpty) {
    CInfWallR41 walls;
    FakePropList cavities("LstWallInsul");
    cavities.AddItem("stale", 3);
    // With no type list, the cavity list is cleared and stays empty.
    walls.PopulatePropsList(cavities, nullptr, nullptr, CChoiceSettings{});
    EXPECT_TRUE(cavities.mItems.empty());

    FakePropList types("LstWallType");
    walls.PopulatePropsList(types, nullptr, nullptr, CChoiceSettings{});
    FakePropList exteriors("LstWallSheath");
    // A type list without a cavity list leaves the exterior list empty.
    walls.PopulatePropsList(exteriors, &types, nullptr, CChoiceSettings{});
    EXPECT_TRUE(exteriors.mItems.empty());
    // Reading the type list's id selected its first entry, like a click.
    EXPECT_EQ(types.miSelected, 0);
    EXPECT_EQ(types.miClicks, 1);
}

TEST(CInfWallR41, AnotherTagLeavesTheListAlone) {
    CInfWallR41 walls;
    // The tag differs only in case and is not recognised, so nothing is cleared, added or
    // captioned.
    FakePropList list("lstwalltype");
    list.AddItem("kept", 1);
    walls.PopulatePropsList(list, nullptr, nullptr, CChoiceSettings{true, true});
    EXPECT_EQ(list.Ids(), std::vector<int>{1});
    EXPECT_EQ(list.miClears, 0);
    EXPECT_EQ(list.msCaption, "");
}

TEST(CInfWallR41, StepCaptionsStartAtTheDefaults) {
    CInfWallR41 walls;
    // Before any list is filled, steps 1 to 3 give the type, cavity and exterior captions of
    // caption set 1.
    EXPECT_EQ(walls.sStepCaption(1), "2. Select wall construction");
    EXPECT_EQ(walls.sStepCaption(2), "3. Select cavity insulation");
    EXPECT_EQ(walls.sStepCaption(3), "4. Select exterior insulation");
}

TEST(CInfWallR41, DescriptionJoinsTheNamesAsTheyStand) {
    CInfWallR41 walls;
    const std::int32_t props[] = {1, 3, 1, 8};
    // Type 1, cavity 3 and exterior 1 give the three names after "- ". The fourth value does not
    // appear in the text.
    EXPECT_EQ(walls.sDesc(props),
              "- Wood frame, with sheathing, siding or brick; R-13\t4 in.; none");
    const std::int32_t bad[] = {0, 40};
    // Ids with no name give empty parts, leaving only the separators.
    EXPECT_EQ(walls.sDesc(bad), "- ; ; ");
}

} // namespace

TEST(CInfWallR41Names, AWallsNameSaysWhetherItIsAboveGradeBelowGradeOrAPartition) {
    // sNameSuffix returns no value outside types 1 to 12. Types 3, 4, 6 and 7 get " Wall BelowGr",
    // types 9 and 10 get " Partition", and the other types get " Wall".
    const struct {
        int32_t type;
        const char* suffix; // null: the name stays as it is
    } cases[] = {{1, " Wall"},         {2, " Wall"},  {3, " Wall BelowGr"},
                 {4, " Wall BelowGr"}, {5, " Wall"},  {6, " Wall BelowGr"},
                 {7, " Wall BelowGr"}, {8, " Wall"},  {9, " Partition"},
                 {10, " Partition"},   {11, " Wall"}, {12, " Wall"},
                 {0, nullptr},         {13, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        const std::optional<QString> s = CInfWallR41::sNameSuffix(c.type);
        ASSERT_EQ(s.has_value(), c.suffix != nullptr) << c.type;
        if (c.suffix) {
            EXPECT_EQ(*s, QString::fromLatin1(c.suffix)) << c.type;
        }
    }
}
