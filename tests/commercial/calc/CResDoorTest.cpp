// The door catalogue: its tables as compiled in, the U and airflow lookup, the areas and
// the door panel lists.

#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/catalogues/CResDoorData.h"
#include "CommercialListProbe.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_door_test {

using namespace CResDoorData;

namespace {

// Checks the compiled-in name and area tables by count and by spot entries. Names are indexed from
// zero while the type ids used by the catalogue start at 1, so kTypeNames[0] is the text for type
// 1.
TEST(CResDoorData, NamesAndAreas) {
    ASSERT_EQ(kTypeNames.size(), 9u);
    ASSERT_EQ(kTypeAreas.size(), 9u);
    EXPECT_STREQ(kTypeNames[0], "Glass double door, no vestibule");
    EXPECT_STREQ(kTypeNames[5], "Revolving door");
    EXPECT_STREQ(kTypeNames[6], "Overhead door, 8 X 8");
    EXPECT_STREQ(kTypeNames[8], "Overhead door, 12 X 20");
    // The areas are copied into a vector of int so the whole table compares in one step; for
    // example the 8 X 8 overhead door has 8 x 8 = 64 and the 12 X 20 one has 12 x 20 = 240.
    EXPECT_EQ(std::vector<int>(kTypeAreas.begin(), kTypeAreas.end()),
              (std::vector<int>{40, 40, 20, 20, 20, 40, 64, 120, 240}));
    ASSERT_EQ(kConstrNames.size(), 16u);
    EXPECT_STREQ(kConstrNames[0], "Single pane, clear glass");
    EXPECT_STREQ(kConstrNames[7], "Fiberglass core");
    EXPECT_STREQ(kConstrNames[15], "Glass");
    ASSERT_EQ(kStormNames.size(), 4u);
    EXPECT_STREQ(kStormNames[0], "No storm");
    EXPECT_STREQ(kStormNames[3], "Storm");
}

// Checks that, for each type, the records are exactly the cross product of that type's
// constructions and storms, with no duplicate keys, and that all of a type's records share one set
// of airflow figures.
TEST(CResDoorData, EveryCombinationOfATypesChoicesHasExactlyOneRecord) {
    ASSERT_EQ(kDoorTable.size(), 43u);
    // emplace returns false in .second when the (type, construction, storm) key is already
    // present, so a duplicate record fails here.
    std::set<std::tuple<int, int, int>> seen;
    std::map<int, std::set<int>> constrs, storms;
    std::map<int, std::tuple<int, int, int, int>> airByType;
    int previousType = 0;
    for (const auto& r : kDoorTable) {
        EXPECT_TRUE(seen.emplace(r.yType, r.yConstr, r.yStorm).second);
        // Starting previousType at 0 lets the first record pass whatever its type, since type ids
        // are 1 or more.
        EXPECT_GE(r.yType, previousType); // records grouped by type in id order
        previousType = r.yType;
        constrs[r.yType].insert(r.yConstr);
        storms[r.yType].insert(r.yStorm);
        // In this data the airflow depends on the door type alone.
        const auto air = std::make_tuple(+r.iWinterCFM, +r.iSummerCFM, +r.iWinterCFMPerOpen,
                                         +r.iSummerCFMPerOpen);
        // emplace never overwrites, so it->second always holds the first record's airflow for this
        // type, and each later record of that type must match it.
        const auto [it, fresh] = airByType.emplace(r.yType, air);
        EXPECT_EQ(it->second, air) << "type " << int(r.yType);
    }
    // All nine types have at least one record.
    EXPECT_EQ(constrs.size(), 9u);
    // Sums constructions x storms per type: types 1 to 3 give 4 x 1 each, type 4 gives 3 x 3, type
    // 5 gives 3 x 2, type 6 gives 1 x 1 and types 7 to 9 give 5 x 1 each, so 12 + 9 + 6 + 1 + 15 =
    // 43.
    std::size_t combinations = 0;
    for (const auto& [type, cs] : constrs) {
        combinations += cs.size() * storms[type].size();
        // Every pairing of a type's constructions with its storms must exist as a record.
        for (int c : cs)
            for (int s : storms[type])
                EXPECT_TRUE(seen.count({type, c, s})) << type << " " << c << " " << s;
    }
    // Keys are unique and every combination is present, so the total equalling the table size
    // means the table holds nothing beyond these cross products.
    EXPECT_EQ(combinations, 43u);
}

// Spot-checks records by zero-based position: kDoorTable[24] is the 25th record.
TEST(CResDoorData, SpotRecords) {
    const auto& first = kDoorTable[0];
    // The unary plus promotes the byte-sized fields to int, so the tuples compare and print as
    // numbers rather than characters.
    EXPECT_EQ(std::make_tuple(+first.yType, +first.yConstr, +first.yStorm),
              std::make_tuple(1, 1, 1));
    // EXPECT_FLOAT_EQ allows a difference of a few units in the last place, which suits a float U
    // read from the table.
    EXPECT_FLOAT_EQ(first.fU, 1.1F);
    EXPECT_EQ(std::make_tuple(+first.iWinterCFM, +first.iSummerCFM, +first.iWinterCFMPerOpen,
                              +first.iSummerCFMPerOpen),
              std::make_tuple(240, 140, 7, 4));
    const auto& r25 = kDoorTable[24];
    EXPECT_EQ(std::make_tuple(+r25.yType, +r25.yConstr, +r25.yStorm), std::make_tuple(5, 9, 4));
    EXPECT_FLOAT_EQ(r25.fU, 0.46F);
    const auto& r28 = kDoorTable[27];
    // Type 6 has only construction 16 and storm 1, so this is its single record, with airflow of
    // 110, 70, 1 and 1.
    EXPECT_EQ(std::make_tuple(+r28.yType, +r28.yConstr, +r28.yStorm), std::make_tuple(6, 16, 1));
    EXPECT_EQ(std::make_tuple(+r28.iWinterCFM, +r28.iSummerCFM, +r28.iWinterCFMPerOpen,
                              +r28.iSummerCFMPerOpen),
              std::make_tuple(110, 70, 1, 1));
    const auto& last = kDoorTable[42];
    EXPECT_EQ(std::make_tuple(+last.yType, +last.yConstr, +last.yStorm), std::make_tuple(9, 15, 1));
    EXPECT_FLOAT_EQ(last.fU, 0.78F);
    EXPECT_EQ(std::make_tuple(+last.iWinterCFM, +last.iSummerCFM, +last.iWinterCFMPerOpen,
                              +last.iSummerCFMPerOpen),
              std::make_tuple(1200, 700, 360, 220));
}

// ---- FetchUandCFM

struct Outputs {
    // Each output starts at its own negative value, so a test can tell which outputs a call wrote.
    float fULoss = -1.0F;
    float fUGain = -2.0F;
    std::int32_t lWinter = -3;
    std::int32_t lSummer = -4;
    // The defaulted equality compares all four fields, so a single comparison shows that nothing
    // was written.
    bool operator==(const Outputs&) const = default;
};

// Runs the lookup on a fresh catalogue. The int ids are narrowed to uint8_t, so a value such as
// 256 would wrap to 0.
Outputs Fetch(int aType, int aConstr, int aStorm, std::int32_t aOpenings) {
    Outputs out;
    CResDoor().FetchUandCFM(static_cast<std::uint8_t>(aType), static_cast<std::uint8_t>(aConstr),
                            static_cast<std::uint8_t>(aStorm), aOpenings, out.fULoss, out.fUGain,
                            out.lWinter, out.lSummer);
    return out;
}

// Leakage is the record's base CFM plus openings times the per-opening CFM. For the wood door,
// winter is 20 + 3 x 7 = 41 and summer is 10 + 3 x 4 = 22. Both the loss U and the gain U equal
// the record's single U.
TEST(CResDoor, FetchUandCFMGivesOneDoorsUAndLeakage) {
    // Wood single door, hollow core, wood storm, 3 openings an hour.
    const Outputs wood = Fetch(4, 5, 2, 3);
    EXPECT_FLOAT_EQ(wood.fULoss, 0.33F);
    EXPECT_FLOAT_EQ(wood.fUGain, 0.33F);
    EXPECT_EQ(wood.lWinter, 20 + 3 * 7);
    EXPECT_EQ(wood.lSummer, 10 + 3 * 4);

    // With zero openings only the base figures remain: 1200 and 700 from the last record (type 9,
    // construction 11, storm 1).
    const Outputs overhead = Fetch(9, 11, 1, 0);
    EXPECT_FLOAT_EQ(overhead.fULoss, 1.2F);
    EXPECT_FLOAT_EQ(overhead.fUGain, 1.2F);
    EXPECT_EQ(overhead.lWinter, 1200);
    EXPECT_EQ(overhead.lSummer, 700);

    // Type 1 uses record 1's airflow (240, 140, 7, 4), so winter is 240 + 70 = 310 and summer is
    // 140 + 40 = 180.
    const Outputs glass = Fetch(1, 4, 1, 10);
    EXPECT_FLOAT_EQ(glass.fULoss, 0.32F);
    EXPECT_EQ(glass.lWinter, 240 + 10 * 7);
    EXPECT_EQ(glass.lSummer, 140 + 10 * 4);
}

// A key with no record leaves all four outputs at their starting values, whether the type exists
// or not.
TEST(CResDoor, FetchUandCFMWithNoMatchingRecordKeepsAllFourOutputs) {
    const Outputs untouched;
    EXPECT_EQ(Fetch(4, 1, 1, 3), untouched);   // a glass construction on a wood door
    EXPECT_EQ(Fetch(4, 5, 4, 3), untouched);   // a metal door's storm on a wood door
    EXPECT_EQ(Fetch(0, 0, 0, 0), untouched);   // nothing chosen
    EXPECT_EQ(Fetch(10, 11, 1, 0), untouched); // no such type
}

// 360 x INT32_MAX does not fit in 32 bits, so the call throws plat::OverflowError. Comparing with
// before shows that not even the U values were written before the throw.
TEST(CResDoor, LeakageBeyond32BitsIsAnOverflowAndWritesNothing) {
    Outputs out;
    const Outputs before = out;
    EXPECT_THROW(CResDoor().FetchUandCFM(9, 11, 1, std::numeric_limits<std::int32_t>::max(),
                                         out.fULoss, out.fUGain, out.lWinter, out.lSummer),
                 plat::OverflowError);
    EXPECT_EQ(out, before);
    // The largest count the panel's box holds stays well inside.
    const Outputs most = Fetch(9, 11, 1, 32767);
    EXPECT_EQ(most.lWinter, 1200 + 32767 * 360);
}

// fGetArea maps type ids 1 to 9 to their areas as floats. Ids outside that range, including
// negative ones, give 0.
TEST(CResDoor, AreaOfOneDoorByType) {
    CResDoor cat;
    const float areas[] = {40, 40, 20, 20, 20, 40, 64, 120, 240};
    for (int type = 1; type <= 9; ++type)
        EXPECT_EQ(cat.fGetArea(type), areas[type - 1]) << type;
    EXPECT_EQ(cat.fGetArea(8), 120.0F);
    EXPECT_EQ(cat.fGetArea(0), 0.0F);
    EXPECT_EQ(cat.fGetArea(10), 0.0F);
    EXPECT_EQ(cat.fGetArea(-1), 0.0F);
}

// ---- LoadBox

struct DependentCase {
    // Type id, then the construction ids and storm ids expected in list order.
    std::int16_t iType;
    std::vector<std::int32_t> constrs;
    std::vector<std::int32_t> storms;
};

class CResDoorDependentLists : public ::testing::TestWithParam<DependentCase> {};

// Each list gets a kept entry first, but the expected lists leave it out, so LoadBox must clear
// these two lists before filling them. The expected texts come from sConstr and sStorm, so both
// the ids and each id's pairing with its text are checked.
TEST_P(CResDoorDependentLists, OfferEachChoiceOnceInFirstRecordOrder) {
    const DependentCase& c = GetParam();
    CResDoor cat;
    auto constr = TaggedList("LstDoorConstr");
    auto storm = TaggedList("LstDoorStorm");
    AddKeptEntry(*constr);
    AddKeptEntry(*storm);
    // Both calls pass the same type; the list's tag alone decides whether it gets constructions or
    // storms.
    cat.LoadBox(*constr, c.iType);
    cat.LoadBox(*storm, c.iType);
    ListEntries expectedConstr, expectedStorm;
    for (std::int32_t id : c.constrs)
        expectedConstr.emplace_back(cat.sConstr(id), id);
    for (std::int32_t id : c.storms)
        expectedStorm.emplace_back(cat.sStorm(id), id);
    EXPECT_EQ(Entries(*constr), expectedConstr);
    EXPECT_EQ(Entries(*storm), expectedStorm);
}

// Type 4's 3 constructions by 3 storms and type 5's 3 by 2 match the per-type counts summed to 43
// in the data test.
INSTANTIATE_TEST_SUITE_P(
    Types, CResDoorDependentLists,
    ::testing::Values(DependentCase{1, {1, 2, 3, 4}, {1}}, DependentCase{2, {1, 2, 3, 4}, {1}},
                      DependentCase{3, {1, 2, 3, 4}, {1}}, DependentCase{4, {5, 6, 7}, {1, 2, 3}},
                      DependentCase{5, {8, 9, 10}, {1, 4}}, DependentCase{6, {16}, {1}},
                      DependentCase{7, {11, 12, 13, 14, 15}, {1}},
                      DependentCase{8, {11, 12, 13, 14, 15}, {1}},
                      DependentCase{9, {11, 12, 13, 14, 15}, {1}},
                      // A type with no record: the lists are cleared and stay empty.
                      DependentCase{0, {}, {}}, DependentCase{10, {}, {}}));

// Reloading the storm list with type 1 leaves only "No storm", so the earlier "Storm" entry is
// cleared, not kept.
TEST(CResDoor, MetalDoorListsByName) {
    CResDoor cat;
    auto constr = TaggedList("LstDoorConstr");
    auto storm = TaggedList("LstDoorStorm");
    cat.LoadBox(*constr, 5);
    cat.LoadBox(*storm, 5);
    EXPECT_EQ(
        Entries(*constr),
        (ListEntries{{"Fiberglass core", 8}, {"Polystyrene core", 9}, {"Urethane core", 10}}));
    EXPECT_EQ(Entries(*storm), (ListEntries{{"No storm", 1}, {"Storm", 4}}));
    cat.LoadBox(*storm, 1);
    EXPECT_EQ(Entries(*storm), (ListEntries{{"No storm", 1}}));
}

// The type list ignores the type argument, here 0 and then 4, and is not cleared, so a second call
// gives 18 entries.
TEST(CResDoor, TypeListGetsTheNineTypesInIdOrderAndAgainOnASecondCall) {
    CResDoor cat;
    auto list = TaggedList("LstDoorType");
    cat.LoadBox(*list, 0);
    ListEntries nine;
    for (std::int32_t id = 1; id <= 9; ++id)
        nine.emplace_back(cat.sType(id), id);
    EXPECT_EQ(nine.front().first, "Glass double door, no vestibule");
    EXPECT_EQ(Entries(*list), nine);

    // Not cleared: the second call inserts the nine again at positions 0 to 8.
    cat.LoadBox(*list, 4);
    ListEntries twice = nine;
    twice.insert(twice.end(), nine.begin(), nine.end());
    EXPECT_EQ(Entries(*list), twice);
}

// Tags must match exactly and are case-sensitive: an empty tag, a prefix, a different case, an
// added suffix and another catalogue's tag all leave the kept entry untouched.
TEST(CResDoor, UnknownTagLeavesTheListAlone) {
    CResDoor cat;
    for (const char* tag : {"", "LstDoor", "lstdoortype", "LstDoorStorm2", "LstCeilingType"}) {
        auto list = TaggedList(tag);
        AddKeptEntry(*list);
        cat.LoadBox(*list, 4);
        EXPECT_EQ(Entries(*list), ListEntries{kKeptEntry}) << tag;
    }
}

} // namespace

} // namespace cres_door_test
