// The roof and ceiling catalogue: its tables as compiled in, the U and ETD lookups and
// the Ceiling panel lists.

#include "commercial/calc/catalogues/CResCeiling.h"
#include "commercial/calc/catalogues/CResCeilingData.h"
#include "CommercialListProbe.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Edition.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_ceiling_test {

using namespace CResCeilingData;

namespace {

using Key = std::tuple<int, int, int, int>;

// What each ceiling type offers: constructions, third choices, insulations, roof numbers.
struct TypeOffer {
    // The ceiling type id, from 1 to 5, that the following sets describe.
    int iType;
    std::set<int> constrs;
    std::set<int> thirds;
    std::set<int> insuls;
    // The expected number of U-table rows for the type, equal to the product of the three set
    // sizes.
    std::size_t records;
    // The roof numbers the type's rows use, where "R0" is the one that has no ETD rows.
    std::set<std::string> roofNums;
};

// Every type offers the full cross product of its choices: 4×5×6=120, 5×4×1=20, 5×4×5=100,
// 4×1×7=28 and 1×1×6=6 rows, which adds up to the 274 checked below.
const TypeOffer kOffers[] = {
    {1, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, 120, {"R0"}},
    {2, {5, 6, 7, 8, 9}, {6, 7, 8, 9}, {8}, 20, {"R1", "R2", "R4", "R6", "R7", "R9", "R10"}},
    {3,
     {5, 6, 7, 8, 9},
     {6, 7, 8, 9},
     {2, 3, 4, 5, 6},
     100,
     {"RC1", "RC2", "RC4", "RC6", "RC7", "RC9", "RC10"}},
    {4, {10, 11, 12, 13}, {10}, {1, 2, 3, 4, 5, 6, 7}, 28, {"RC1"}},
    {5, {14}, {10}, {2, 3, 4, 5, 6, 7}, 6, {"R4"}},
};

TEST(CResCeilingData, NameArraysHoldTheirChoices) {
    ASSERT_EQ(kTypeNames.size(), 5u);
    EXPECT_STREQ(kTypeNames[0], "Below unconditioned space");
    EXPECT_STREQ(kTypeNames[4], "Pitched roof, vented attic");
    ASSERT_EQ(kConstrNames.size(), 14u);
    EXPECT_STREQ(kConstrNames[0], "Wood");
    // Construction ids are 1-based, so indexes 3 and 8 are ids 4 and 9, the precast panels offered
    // both under a ceiling and as a roof deck.
    EXPECT_STREQ(kConstrNames[3], kConstrNames[8]); // one name for ids 4 and 9
    EXPECT_STREQ(kConstrNames[10], "Asbestos-cement  shingles");
    EXPECT_STREQ(kConstrNames[13], "Not applicable");
    ASSERT_EQ(kThirdNames.size(), 10u);
    EXPECT_STREQ(kThirdNames[0], "No finished floor");
    EXPECT_STREQ(kThirdNames[6], "1 inch insulation above deck");
    EXPECT_STREQ(kThirdNames[9], "Not applicable");
    ASSERT_EQ(kInsulNames.size(), 9u);
    EXPECT_STREQ(kInsulNames[0], "no ceiling, no insulation");
    EXPECT_STREQ(kInsulNames[2], "R-7  (2 - 2.75 inch)");
    EXPECT_STREQ(kInsulNames[7], "Not applicable");
    EXPECT_STREQ(kInsulNames[8], "");
}

TEST(CResCeilingData, UTableHoldsEveryOfferedCombinationOnceInKeyOrder) {
    ASSERT_EQ(kUTable.size(), 274u);
    std::set<Key> seen;
    // Starting at all zeros and requiring a strictly greater key each time proves the table is
    // sorted by type, then construction, third choice and insulation, with every id at least 1 in
    // the first field.
    Key previous{0, 0, 0, 0};
    std::map<std::tuple<int, int, int>, std::string> roofByConstrThird;
    for (const auto& r : kUTable) {
        const Key key{r.yType, r.yConstr, r.yThird, r.yInsul};
        EXPECT_TRUE(seen.insert(key).second) << "duplicate record";
        EXPECT_LT(previous, key);
        previous = key;
        // The roof number never depends on the insulation.
        const auto [it, fresh] =
            roofByConstrThird.emplace(std::make_tuple(+r.yType, +r.yConstr, +r.yThird), r.sRoofNum);
        EXPECT_EQ(it->second, r.sRoofNum);
        // All U values are positive, which is why a negative sentinel can show that a lookup wrote
        // nothing.
        EXPECT_GT(r.fU, 0.0F);
    }
    for (const TypeOffer& offer : kOffers) {
        std::size_t count = 0;
        std::set<std::string> roofNums;
        for (const auto& r : kUTable) {
            if (r.yType != offer.iType)
                continue;
            ++count;
            roofNums.insert(r.sRoofNum);
            EXPECT_TRUE(offer.constrs.count(r.yConstr));
            EXPECT_TRUE(offer.thirds.count(r.yThird));
            EXPECT_TRUE(offer.insuls.count(r.yInsul));
        }
        EXPECT_EQ(count, offer.records) << "type " << offer.iType;
        // Together with the count, this proves that no combination inside a type's sets is
        // missing.
        EXPECT_EQ(count, offer.constrs.size() * offer.thirds.size() * offer.insuls.size());
        EXPECT_EQ(roofNums, offer.roofNums) << "type " << offer.iType;
    }
}

TEST(CResCeilingData, UTableSpotValues) {
    const auto& first = kUTable.front();
    EXPECT_EQ(Key(first.yType, first.yConstr, first.yThird, first.yInsul), Key(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(first.fU, 0.45F);
    EXPECT_STREQ(first.sRoofNum, "R0");
    // Type 1 fills indexes 0 to 119; types 2 to 4 then take 20+100+28=148 rows, ending at 267, and
    // type 5 fills 268 to 273.
    const auto& r120 = kUTable[119]; // the last ceiling
    EXPECT_EQ(Key(r120.yType, r120.yConstr, r120.yThird, r120.yInsul), Key(1, 4, 5, 6));
    EXPECT_FLOAT_EQ(r120.fU, 0.03F);
    const auto& r121 = kUTable[120]; // the first flat roof
    EXPECT_EQ(Key(r121.yType, r121.yConstr, r121.yThird, r121.yInsul), Key(2, 5, 6, 8));
    EXPECT_FLOAT_EQ(r121.fU, 0.67F);
    EXPECT_STREQ(r121.sRoofNum, "R1");
    const auto& r268 = kUTable[267]; // the last pitched roof of type 4
    EXPECT_EQ(Key(r268.yType, r268.yConstr, r268.yThird, r268.yInsul), Key(4, 13, 10, 7));
    EXPECT_FLOAT_EQ(r268.fU, 0.024F);
    const auto& last = kUTable.back();
    EXPECT_EQ(Key(last.yType, last.yConstr, last.yThird, last.yInsul), Key(5, 14, 10, 7));
    EXPECT_FLOAT_EQ(last.fU, 0.03F);
    EXPECT_STREQ(last.sRoofNum, "R4");
}

TEST(CResCeilingData, RoofETDTableRunsRoofByRoofThroughTheFourHours) {
    ASSERT_EQ(kRoofETDTable.size(), 104u);
    const int hours[] = {9, 12, 3, 6};
    std::set<std::pair<std::string, int>> seen;
    for (std::size_t i = 0; i < kRoofETDTable.size(); ++i) {
        const auto& r = kRoofETDTable[i];
        // Four rows per roof give 26 roofs: indexes 0 to 12 are R1 to R13 and 13 to 25 are RC1 to
        // RC13; for example i=54 gives roof 13, "RC1", and hour hours[54%4]=3.
        const std::size_t roof = i / 4;
        const std::string expected =
            (roof < 13 ? "R" : "RC") + std::to_string(roof < 13 ? roof + 1 : roof - 12);
        EXPECT_EQ(std::string(r.sRoofNum), expected);
        EXPECT_EQ(r.yHour, hours[i % 4]);
        EXPECT_TRUE(seen.emplace(r.sRoofNum, r.yHour).second);
    }
    // Every roof number of the U table but "R0" has its four ETDs.
    for (const auto& u : kUTable) {
        // R0 marks a ceiling below unconditioned space, and it has no ETD rows.
        if (std::string(u.sRoofNum) == "R0")
            continue;
        for (int h : hours)
            EXPECT_TRUE(seen.count({u.sRoofNum, h})) << u.sRoofNum << " " << h;
    }
    EXPECT_EQ(kRoofETDTable[0].yETD, 37);   // R1 at 9
    EXPECT_EQ(kRoofETDTable[1].yETD, 74);   // R1 at 12
    EXPECT_EQ(kRoofETDTable[50].yETD, 27);  // R13 at 3
    EXPECT_EQ(kRoofETDTable[54].yETD, 81);  // RC1 at 3
    EXPECT_EQ(kRoofETDTable[103].yETD, 33); // RC13 at 6
}

// ---- FetchU and FetchETD

constexpr float kUntouchedU = -7.5F;

TEST(CResCeiling, FetchUGivesTheFirstMatchAndItsRoofNumber) {
    CResCeiling cat;
    float u = kUntouchedU;
    QString roof = "old";
    // The arguments are type, construction, third choice and insulation; the U value and roof
    // number come back through the last two.
    cat.FetchU(3, 6, 8, 2, u, roof);
    EXPECT_FLOAT_EQ(u, 0.09F);
    EXPECT_EQ(roof, "RC10");

    cat.FetchU(1, 2, 3, 1, u, roof);
    EXPECT_FLOAT_EQ(u, 0.24F);
    EXPECT_EQ(roof, "R0");

    cat.FetchU(4, 11, 10, 1, u, roof);
    EXPECT_FLOAT_EQ(u, 0.59F);
    EXPECT_EQ(roof, "RC1");
}

TEST(CResCeiling, FetchUWithKeysNotInTheTableWritesNothing) {
    CResCeiling cat;
    const int cases[][4] = {
        {2, 5, 6, 1},       // a flat roof without ceiling takes only insulation 8
        {2, 5, 6, 7},       //
        {0, 1, 1, 1},       // no type chosen
        {1, 5, 1, 1},       // a roof deck under a ceiling type
        {3, 6, 8, 8},       //
        {256 + 3, 6, 8, 2}, // ids beyond a byte find nothing
        {3, 6, 8, 256 + 2}, //
        {-1, 1, 1, 1},      //
    };
    for (const auto& c : cases) {
        float u = kUntouchedU;
        QString roof = "old";
        cat.FetchU(c[0], c[1], c[2], c[3], u, roof);
        EXPECT_EQ(u, kUntouchedU) << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
        EXPECT_EQ(roof, "old");
    }
}

// The edition holds just one component type, the Ceiling, so a CItem of type 0 can be built
// without the commercial edition.
Edition CeilingOnlyEdition() {
    Edition e;
    e.sAppName = "CeilingCatalogueTest";
    e.iFirstType = 0;
    e.iLastType = 0;
    e.codes.iCeiling = 0;
    e.asTypeKeys = {"Ceiling"};
    e.aTypeRows.resize(1);
    e.aTypeRows[0] = EditionTypeRow{"Ceiling", false, 1, 7, 4, 3, 0, true};
    e.aiTypeOrder = {0};
    return e;
}

// Property slots 0, 1, 3 and 4 carry type, construction, third choice and insulation, which is the
// same key as FetchU(3, 6, 8, 2) above, giving 0.09 and "RC10".
TEST(CResCeiling, FetchUReadsTypeConstructionThirdAndInsulationOfTheComponent) {
    CModel model(CeilingOnlyEdition());
    CItem ceiling(model, 0, "CEILING00001");
    ceiling.SetiProps(0, 3);
    ceiling.SetiProps(1, 6);
    ceiling.SetiProps(3, 8);
    ceiling.SetiProps(4, 2);
    CResCeiling cat;
    for (int colour : {0, 1, 2, 3, 99}) {
        ceiling.SetiProps(2, colour); // the colour is no key
        float u = kUntouchedU;
        QString roof;
        cat.FetchU(ceiling, u, roof);
        EXPECT_FLOAT_EQ(u, 0.09F);
        EXPECT_EQ(roof, "RC10");
    }
    // Type 3 offers only insulations 2 to 6, so id 1 finds no row and both outputs stay as they
    // were.
    ceiling.SetiProps(4, 1);
    float u = kUntouchedU;
    QString roof = "old";
    cat.FetchU(ceiling, u, roof);
    EXPECT_EQ(u, kUntouchedU);
    EXPECT_EQ(roof, "old");
}

TEST(CResCeiling, FetchETDMatchesRoofNumberExactlyAndHourCode) {
    CResCeiling cat;
    float etd = -1.0F;
    cat.FetchETD("RC13", 6, etd);
    EXPECT_EQ(etd, 33.0F);
    cat.FetchETD("R1", 12, etd);
    EXPECT_EQ(etd, 74.0F);
    cat.FetchETD("RC10", 3, etd);
    EXPECT_EQ(etd, 31.0F);

    for (const auto& [roof, hour] : std::vector<std::pair<QString, int>>{
             {"RC13", 0}, {"RC13", 1}, {"rc13", 6}, {"RC13 ", 6}, {"R0", 9}, {"", 9}}) {
        float untouched = -1.0F;
        cat.FetchETD(roof, static_cast<std::uint8_t>(hour), untouched);
        EXPECT_EQ(untouched, -1.0F) << roof.toStdString() << " " << hour;
    }
}

TEST(CResCeiling, ACeilingsRoofNumberHasNoETD) {
    CResCeiling cat;
    float u = 0.0F;
    QString roof;
    cat.FetchU(1, 1, 1, 1, u, roof);
    ASSERT_EQ(roof, "R0");
    float etd = 12.0F;
    for (int hour : {9, 12, 3, 6})
        cat.FetchETD(roof, static_cast<std::uint8_t>(hour), etd);
    EXPECT_EQ(etd, 12.0F);
}

// ---- LoadBox

struct DependentCase {
    const char* sTag;
    std::int16_t iType;
    ListEntries expected;
};

class CResCeilingDependentList : public ::testing::TestWithParam<DependentCase> {};

// The kept entry added first must be gone afterwards, since every expected list below leaves it
// out, so LoadBox clears dependent lists before filling them.
TEST_P(CResCeilingDependentList, IsClearedThenListsTheTypesIdsOnceInIdOrder) {
    const DependentCase& c = GetParam();
    auto list = TaggedList(c.sTag);
    AddKeptEntry(*list);
    CResCeiling().LoadBox(*list, c.iType);
    EXPECT_EQ(Entries(*list), c.expected);
}

const ListEntries kDeckNames{{"Steel deck", 5},
                             {"Wood deck", 6},
                             {"Light weight concrete deck", 7},
                             {"Heavy weight concrete deck", 8},
                             {"Precast hollow core concrete panels", 9}};
const ListEntries kDeckInsulNames{{"No insulation above deck", 6},
                                  {"1 inch insulation above deck", 7},
                                  {"2 inch insulation above deck", 8},
                                  {"3 inch insulation above deck", 9}};

// The lists come from the U table's ids for the given type, which is why type 3's insulations
// start at id 2; a deck's insulation shows under both the "Third" and "DeckInsul" tags, and the
// colour list is fixed whatever the type.
INSTANTIATE_TEST_SUITE_P(
    Lists, CResCeilingDependentList,
    ::testing::Values(
        DependentCase{"LstCeilingConstr",
                      1,
                      {{"Wood", 1},
                       {"Heavy weight concrete", 2},
                       {"Light weight concrete", 3},
                       {"Precast hollow core concrete panels", 4}}},
        DependentCase{"LstCeilingConstr", 2, kDeckNames},
        DependentCase{"LstCeilingConstr", 3, kDeckNames},
        DependentCase{"LstCeilingConstr",
                      4,
                      {{"Ashphalt shingles", 10},
                       {"Asbestos-cement  shingles", 11},
                       {"Slate, tile or sheet metal shingles", 12},
                       {"Wood shingles", 13}}},
        DependentCase{"LstCeilingConstr", 5, {{"Not applicable", 14}}},
        DependentCase{"LstCeilingFloorCover",
                      1,
                      {{"No finished floor", 1},
                       {"Ceramic tiles on cement", 2},
                       {"Hardwood floor on sheathing", 3},
                       {"Vinyl tiles on sheathing", 4},
                       {"Carpet", 5}}},
        DependentCase{"LstCeilingThird", 2, kDeckInsulNames},
        DependentCase{"LstCeilingDeckInsul", 3, kDeckInsulNames},
        DependentCase{"LstCeilingFloorCover", 4, {{"Not applicable", 10}}},
        DependentCase{"LstCeilingInsulNA", 5, {{"Not applicable", 10}}},
        DependentCase{"LstCeilingInsul",
                      1,
                      {{"no ceiling, no insulation", 1},
                       {"ceiling, no insulation", 2},
                       {"R-7  (2 - 2.75 inch)", 3},
                       {"R-11 (3 - 3.5 inch)", 4},
                       {"R-19 (4 - 6.5 inch)", 5},
                       {"R-30 (8 - 9 inch)", 6}}},
        DependentCase{"LstCeilingInsul", 2, {{"Not applicable", 8}}},
        DependentCase{"LstCeilingInsul",
                      3,
                      {{"ceiling, no insulation", 2},
                       {"R-7  (2 - 2.75 inch)", 3},
                       {"R-11 (3 - 3.5 inch)", 4},
                       {"R-19 (4 - 6.5 inch)", 5},
                       {"R-30 (8 - 9 inch)", 6}}},
        DependentCase{"LstCeilingInsul",
                      4,
                      {{"no ceiling, no insulation", 1},
                       {"ceiling, no insulation", 2},
                       {"R-7  (2 - 2.75 inch)", 3},
                       {"R-11 (3 - 3.5 inch)", 4},
                       {"R-19 (4 - 6.5 inch)", 5},
                       {"R-30 (8 - 9 inch)", 6},
                       {"R-38 (10 inch)", 7}}},
        // A type with no record leaves every dependent list empty.
        DependentCase{"LstCeilingConstr", 0, {}}, DependentCase{"LstCeilingThird", 0, {}},
        DependentCase{"LstCeilingInsul", 0, {}}, DependentCase{"LstCeilingInsulNA", 6, {}},
        DependentCase{"LstCeilingColor", 0, {{"Dark", 1}, {"Medium", 2}, {"Light", 3}}},
        DependentCase{"LstCeilingColor", 4, {{"Dark", 1}, {"Medium", 2}, {"Light", 3}}}));

const ListEntries kTypeEntries{{"Below unconditioned space", 1},
                               {"Flat roof, no ceiling", 2},
                               {"Flat roof, with ceiling", 3},
                               {"Pitched roof, unvented attic", 4},
                               {"Pitched roof, vented attic", 5}};

// The type argument plays no part here: passing 3 still lists all five types, appended after
// whatever the list already held.
TEST(CResCeiling, TypeListIsAppendedToWithoutClearing) {
    auto list = TaggedList("LstCeilingType");
    CResCeiling cat;
    cat.LoadBox(*list, 0);
    EXPECT_EQ(Entries(*list), kTypeEntries);

    auto kept = TaggedList("LstCeilingType");
    AddKeptEntry(*kept);
    cat.LoadBox(*kept, 3);
    ListEntries expected{kKeptEntry};
    expected.insert(expected.end(), kTypeEntries.begin(), kTypeEntries.end());
    EXPECT_EQ(Entries(*kept), expected);
}

TEST(CResCeiling, SortedTypeListKeepsEachIdWithItsName) {
    // The second argument asks for a sorted list; after sorting, each item's id must still name
    // the entry it is shown with.
    auto list = TaggedList("LstCeilingType", true);
    CResCeiling().LoadBox(*list, 0);
    ASSERT_EQ(list->ListCount(), 5);
    for (const ListEntry& e : Entries(*list))
        EXPECT_EQ(e.first, CResCeiling().sType(e.second));
}

TEST(CResCeiling, UnknownTagLeavesTheListAlone) {
    CResCeiling cat;
    // A tag is matched in full and by case, so a prefix, a lower-case form or a trailing space
    // loads nothing and leaves the selection at index 0.
    for (const char* tag : {"", "LstCeiling", "lstceilingtype", "LstCeilingConstr ", "DuctLoc"}) {
        auto list = TaggedList(tag);
        AddKeptEntry(*list);
        list->SetListIndex(0);
        cat.LoadBox(*list, 1);
        EXPECT_EQ(Entries(*list), ListEntries{kKeptEntry}) << tag;
        EXPECT_EQ(list->ListIndex(), 0);
    }
}

TEST(CResCeiling, NamesByIdAndEmptyOutsideTheLists) {
    CResCeiling cat;
    EXPECT_EQ(cat.sType(5), "Pitched roof, vented attic");
    EXPECT_EQ(cat.sConstr(9), "Precast hollow core concrete panels");
    EXPECT_EQ(cat.sThird(10), "Not applicable");
    EXPECT_EQ(cat.sInsul(7), "R-38 (10 inch)");
    // The name lookups take 1-based ids, so id 0 and ids past the last choice give an empty name.
    EXPECT_EQ(cat.sType(0), "");
    EXPECT_EQ(cat.sConstr(15), "");
    EXPECT_EQ(cat.sInsul(9), "");
}

} // namespace

} // namespace cres_ceiling_test
