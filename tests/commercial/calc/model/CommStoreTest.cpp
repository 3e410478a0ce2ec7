// The commercial building store: its caches, the Job's creation stamp, the template
// keys, the building weight, the ventilation airflow and the floor area.

#include "CommModelFixture.h"
#include "model/CAreaInfo.h"
#include "platform/core/Errors.h"

namespace {

class CommStore : public CommModelFixture {
protected:
    // Wall and Floor put a component only in the store, with no tree node, and set the one
    // property the building weight reads for that type.
    void Wall(const QString& asLetter) {
        Stored(ctWall)->SetsProps(cip::Wall::sGroupLetter, asLetter);
    }
    void Floor(int32_t aiConstr) { Stored(ctFloor)->SetiProps(cip::Floor::iConstr, aiConstr); }
};

// One parameter row. sName also names the generated test, so each row's name must be unique and
// usable as a test name.
struct WeightCase {
    const char* sName;
    std::vector<const char*> asWalls; // group letters
    std::vector<int32_t> aiFloors;    // constructions
    const char* sWeight;
};

class CommBuildingWeight : public CommStore, public ::testing::WithParamInterface<WeightCase> {};

// Floors go in before walls. The Window and Ceiling added after them must leave the weight as the
// walls and floors set it.
TEST_P(CommBuildingWeight, FromFloorsAndWalls) {
    for (int32_t iConstr : GetParam().aiFloors)
        Floor(iConstr);
    for (const char* s : GetParam().asWalls)
        Wall(s);
    // Components that weigh nothing in between.
    Stored(ctWindow);
    Stored(ctCeiling);
    EXPECT_EQ(Store().sGetBldgWeight(), QString(GetParam().sWeight));
}

const WeightCase kWeightCases[] = {
    {"Nothing", {}, {}, "H"},
    {"WallC", {"C"}, {}, "H"}, // 2.5 rounds to 2
    {"WallD", {"D"}, {}, "M"}, // 3.5 rounds to 4
    {"WallE", {"E"}, {}, "M"}, // 4.5 rounds to 4
    {"WallF", {"F"}, {}, "L"}, // 5.5 rounds to 6
    {"WallA", {"A"}, {}, "H"},
    {"WallG", {"G"}, {}, "L"},
    {"WoodFloor", {}, {1}, "L"},     // 12.5 / 2
    {"ConcreteFloor", {}, {3}, "H"}, // 2.5 / 2
    // The floor counts twice: (2 + 6 + 0.5) / 3 = 2.83 gives 3; a wall alone "G" is "L".
    {"ConcreteFloorAndWallG", {"G"}, {2}, "M"},
    // (12 + 0 + 0.5) / 3 = 4.17 gives 4.
    {"WoodFloorAndWallA", {"A"}, {1}, "M"},
    // A blank, lowercase or foreign letter counts for nothing: "F" alone stays "L".
    {"ForeignLettersSkipped", {"F", "", " ", "H", "c", "@", "Z"}, {}, "L"},
    {"OnlyForeignLetters", {"", "X"}, {}, "H"},
    // The first letter decides.
    {"FirstLetter", {"Fz"}, {}, "L"},
};

// The name generator returns sName unchanged, so a repeated or badly formed name fails the
// instantiation.
INSTANTIATE_TEST_SUITE_P(Cases, CommBuildingWeight, ::testing::ValuesIn(kWeightCases),
                         [](const auto& info) { return std::string(info.param.sName); });

// Only People components are summed. The Duct gets a value under the same property but is left out
// by its type, so the total is 200 + 350 = 550.
TEST_F(CommStore, VentilationIsTheSumOfFreshAir) {
    EXPECT_EQ(Store().lGetVentCFM(), 0);
    Stored(ctPeople)->SetiProps(cip::People::iFreshAirCFM, 200);
    Stored(ctDuct)->SetiProps(cip::People::iFreshAirCFM, 999); // not People: not counted
    Stored(ctPeople)->SetiProps(cip::People::iFreshAirCFM, 350);
    EXPECT_EQ(Store().lGetVentCFM(), 550);
}

// The total is checked against the 32-bit range. INT32_MAX + 1 throws. With the second value
// changed to -1 the sum is INT32_MAX - 1. The two INT32_MIN values then take it to -2^31 - 2,
// below INT32_MIN, which throws again.
TEST_F(CommStore, VentilationBeyond32BitsOverflows) {
    Stored(ctPeople)->SetiProps(cip::People::iFreshAirCFM, INT32_MAX);
    auto second = Stored(ctPeople);
    second->SetiProps(cip::People::iFreshAirCFM, 1);
    EXPECT_THROW(Store().lGetVentCFM(), plat::OverflowError);
    second->SetiProps(cip::People::iFreshAirCFM, -1);
    EXPECT_EQ(Store().lGetVentCFM(), INT32_MAX - 1);
    Stored(ctPeople)->SetiProps(cip::People::iFreshAirCFM, INT32_MIN);
    Stored(ctPeople)->SetiProps(cip::People::iFreshAirCFM, INT32_MIN);
    EXPECT_THROW(Store().lGetVentCFM(), plat::OverflowError);
}

// The order is fixed because float addition is not associative. Adding 1, 1 and 2.5 first would
// give 4.5, and 2^24 + 4.5 rounds to 2^24 + 4, not 2^24 + 2. The Wall's 1000 is left out.
TEST_F(CommStore, FloorAreaIsASinglePrecisionSumInStoreOrder) {
    EXPECT_EQ(Store().fGetFloorArea(), 0.0f);
    const float afAreas[] = {16777216.0f, 1.0f, 1.0f, 2.5f};
    for (float f : afAreas)
        Stored(ctFloor)->rAreaInfo()->SetfArea(f);
    Stored(ctWall)->rAreaInfo()->SetfArea(1000.0f);
    // In single precision 2^24 + 1 + 1 stays 2^24; 2.5 then rounds up to 2^24 + 2.
    EXPECT_EQ(Store().fGetFloorArea(), 16777218.0f);
}

// Each getter returns true and sets r to the cached component. Removing the Time clears only its
// cache, and a false return also sets r to nullptr.
TEST_F(CommStore, CachesTheSingleComponents) {
    CAppWide::rItem r;
    EXPECT_FALSE(Store().bGetTime(r));
    auto time = Stored(ctTime);
    auto design = Stored(ctDesign);
    auto infilt = Stored(ctInfilt);
    EXPECT_TRUE(Store().bGetTime(r));
    EXPECT_EQ(r, time);
    EXPECT_TRUE(Store().bGetDesign(r));
    EXPECT_EQ(r, design);
    EXPECT_TRUE(Store().bGetInfilt(r));
    EXPECT_EQ(r, infilt);

    Store().RemoveFromBldg(*time);
    EXPECT_FALSE(Store().bGetTime(r));
    EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(Store().rBldg().bHas(time->sLUID()));
    EXPECT_TRUE(Store().bGetDesign(r));
}

// r starts non-null so the test shows a failed getter resets it. Templates in rDefaultObjs outlive
// ClearBldg.
TEST_F(CommStore, ClearBldgEmptiesStoreAndCachesButKeepsTemplates) {
    auto tmpl = mModel.rNewItem(ctWall, QStringLiteral("empty"));
    Store().rDefaultObjs().Add(tmpl, Store().sDefaultObjKey(ctWall));
    NewJob("Offices");
    Stored(ctTime);
    Stored(ctDesign);
    Stored(ctInfilt);
    Store().ClearBldg();
    CAppWide::rItem r = tmpl;
    EXPECT_FALSE(Store().bGetTime(r));
    EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(Store().bGetDesign(r));
    EXPECT_FALSE(Store().bGetInfilt(r));
    EXPECT_EQ(Store().rBldg().Count(), 0);
    EXPECT_TRUE(Store().sBuildingLUID().isEmpty());
    EXPECT_EQ(Store().rDefaultObj(ctWall), tmpl);
}

// The creation stamp is the injected today, formatted month/day/year with no leading zeros. A
// second Job takes over the building id. Removing that Job leaves no building id and no valid
// creation date, even though the first Job is still stored.
TEST_F(CommStore, JobSetsTheBuildingIdAndTodaysDate) {
    auto first = NewJob("First", "AB0000000001");
    EXPECT_EQ(first->sProps(cip::Job::sCreated), QString("3/7/2026"));
    EXPECT_EQ(Store().DateHouseCreated(), QDate(2026, 3, 7));
    Store().SetToday([] { return QDate(2026, 12, 25); });
    auto second = mModel.rNewItem(ctJob, QStringLiteral("empty"));
    second->SetsLUID("AB0000000002");
    Store().AddToBldg(second);
    EXPECT_EQ(Store().sBuildingLUID(), QString("AB0000000002"));
    EXPECT_EQ(second->sProps(cip::Job::sCreated), QString("12/25/2026"));
    Store().RemoveFromBldg(*second);
    EXPECT_TRUE(Store().sBuildingLUID().isEmpty());
    EXPECT_FALSE(Store().DateHouseCreated().isValid());
}

TEST_F(CommStore, TemplatesAreKeyedByTypeAndK) {
    EXPECT_EQ(Store().sDefaultObjKey(0), QString("0K"));
    EXPECT_EQ(Store().sDefaultObjKey(14), QString("14K"));
}

// A second item with an id already stored is not added. The count stays 1 and a lookup still
// returns the first item.
TEST_F(CommStore, ADuplicateIdLeavesTheStoreAsItWas) {
    auto a = Stored(ctFloor);
    auto b = mModel.rNewItem(ctFloor, QStringLiteral("empty"));
    b->SetsLUID(a->sLUID());
    Store().AddToBldg(b);
    EXPECT_EQ(Store().rBldg().Count(), 1);
    EXPECT_EQ(Store().rGetItemByKey(a->sLUID()), a);
}

} // namespace
