// The floor, partition and roof and ceiling families on plain values with the real
// catalogues.

#include "commercial/calc/catalogues/CResCeiling.h"
#include "commercial/calc/catalogues/CResFloor.h"
#include "commercial/calc/catalogues/CResPartition.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CCeilingLoads.h"
#include "commercial/calc/CFloorLoads.h"
#include "commercial/calc/CPartitionLoads.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// The second design temperature is built as 70 less the wanted difference, so a case can state the
// winter design difference directly; the slab_job row with 65 is traced below as F × perimeter ×
// 65.
CCalcInputsC WinterDifference(int32_t alWTD) {
    return CCalcInputsC{CDesignTDC(95, 70 - alWTD, 75, 70, 100, 36, 24, 50), 12, 14,
                        QStringLiteral("M")};
}

// One floor row. lWTD feeds WinterDifference rather than the floor's own differences, and lLoss
// and lGain are the rounded whole-number results expected from CFloorLoads::Calc.
struct FloorCase {
    const char* sName;
    int32_t lLocation, lConstr, lInsul, lSummerTD, lWinterTD;
    float fArea, fPerimeter;
    int32_t lWTD;
    int32_t lLoss, lGain;
};

} // namespace

class FloorLoads : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorLoads, ByLocation) {
    const FloorCase& c = GetParam();
    CResFloor floors;
    CFloorLoads::Values v{c.lLocation, c.lConstr, c.lInsul,    c.lSummerTD,
                          c.lWinterTD, c.fArea,   c.fPerimeter};
    // The 77 is the loss handed in. Only the location_6 row expects it back; every other row
    // replaces it, so over_conditioned returns 0 rather than 77.
    const auto r = CFloorLoads::Calc(floors, v, WinterDifference(c.lWTD), 77);
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
}

// Traced rows: over_unconditioned gives 0.33 × 500 × 30 = 4950 and 0.33 × 500 × 15 = 2475. Slab
// gives 0.81 × 200 × 70 = 11340, and the perimeter-ducts slab gives 0.93 × 100 × 70 = 6510. Slab
// loss comes from the perimeter and the design difference; the 2500 ft2 area plays no part in it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloorLoads,
    ::testing::Values(
        FloorCase{"over_conditioned", 1, 1, 7, 0, 0, 1000.0f, 0.0f, 70, 0, 0},
        // U 0.33 at the entered differences; the design difference plays no part
        FloorCase{"over_unconditioned", 2, 1, 1, 15, 30, 500.0f, 0.0f, 70, 4950, 2475},
        FloorCase{"over_unconditioned_no_td", 2, 1, 1, 0, 0, 500.0f, 0.0f, 70, 0, 0},
        FloorCase{"basement", 3, 5, 7, 0, 0, 1000.0f, 0.0f, 70, 1680, 0},
        // slabs by perimeter: 0.81 x 200, 0.93 x 100, 0.41 x 120 (WTD 65)
        FloorCase{"slab", 4, 5, 8, 0, 0, 2500.0f, 200.0f, 70, 11340, 0},
        FloorCase{"slab_perimeter_ducts", 5, 5, 11, 0, 0, 2500.0f, 100.0f, 70, 6510, 0},
        FloorCase{"slab_job", 4, 5, 9, 0, 0, 900.0f, 120.0f, 65, 3198, 0},
        // a location outside 1 to 5 leaves the loss as it was
        FloorCase{"location_6", 6, 5, 9, 10, 10, 900.0f, 120.0f, 65, 77, 0}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST(FloorLoadsKept, ACombinationNotInTheTableKeepsTheUFactors) {
    CResFloor floors;
    // The last two values are the winter and summer U factors the item already holds; the lookup
    // for location 4, construction 1, insulation 8 finds no row, so they must survive the call
    // untouched.
    CFloorLoads::Values v{4, 1, 8, 0, 0, 100.0f, 50.0f, 0.5f, 0.25f};
    const auto r = CFloorLoads::Calc(floors, v, WinterDifference(70), 0);
    EXPECT_FLOAT_EQ(v.fUWinter, 0.5f);
    EXPECT_FLOAT_EQ(v.fUSummer, 0.25f);
    EXPECT_EQ(r.lLoss, 1750); // 70 x 0.5 x 50
}

// One partition row. CPartitionLoads::Calc takes no design inputs, so only the entered summer and
// winter differences drive the gain and loss.
struct PartitionCase {
    const char* sName;
    int32_t lConstr, lFinish, lInsul, lSummerTD, lWinterTD;
    float fArea;
    int32_t lLoss, lGain;
};

class PartitionLoads : public ::testing::TestWithParam<PartitionCase> {};

TEST_P(PartitionLoads, AtTheEnteredDifferences) {
    const PartitionCase& c = GetParam();
    CResPartition partitions;
    CPartitionLoads::Values v{c.lConstr, c.lFinish, c.lInsul, c.lSummerTD, c.lWinterTD, c.fArea};
    // The results are rounded to the nearest whole number. For u_0_087, 0.087 × 160 × 30 = 417.6
    // gives 418, and 0.087 × 160 × 10 = 139.2 gives 139.
    const auto r = CPartitionLoads::Calc(partitions, v);
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartitionLoads,
    ::testing::Values(PartitionCase{"u_0_735", 1, 1, 1, 10, 20, 200.0f, 2940, 1470},
                      PartitionCase{"u_0_081", 3, 6, 6, 0, 30, 1000.0f, 2430, 0},
                      PartitionCase{"no_td", 3, 6, 6, 0, 0, 1000.0f, 0, 0},
                      PartitionCase{"u_0_087", 2, 5, 2, 10, 30, 160.0f, 418, 139},
                      // 0.087 held as a single: 391.49998..., 392 in double
                      PartitionCase{"u_0_087_single", 2, 5, 2, 10, 30, 150.0f, 391, 130}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST(PartitionLoadsKept, ACombinationNotInTheTableKeepsTheUFactor) {
    CResPartition partitions;
    // The seventh value is the held U factor of 0.5. Since the combination is absent from the
    // table, the loss is 0.5 × 100 × 20 = 1000 and the gain is 0.5 × 100 × 10 = 500.
    CPartitionLoads::Values v{5, 6, 2, 10, 20, 100.0f, 0.5f};
    const auto r = CPartitionLoads::Calc(partitions, v);
    EXPECT_FLOAT_EQ(v.fU, 0.5f);
    EXPECT_EQ(r.lLoss, 1000);
    EXPECT_EQ(r.lGain, 500);
}

// --- Roofs and ceilings

namespace {

// One roof or ceiling row. lSTD, lDailyRange and lHour shape the design inputs through Roof. The
// winter difference used for roofs is always the 70 that Roof builds in.
struct CeilingCase {
    const char* sName;
    int32_t lType, lConstr, lColor, lThird, lInsul, lWinterTD, lSummerTD;
    float fNetArea;
    int32_t lSTD, lDailyRange, lHour;
    int32_t lLoss, lGain;
};

// WTD 70 with the summer difference, daily range and hour given.
CCalcInputsC Roof(int32_t alSTD, int32_t alDailyRange, int32_t alHour) {
    // The first design temperature is 75 plus the wanted summer difference, set against the 75
    // that follows. With a second temperature of 0 against 70, roof loss is U × area × 70;
    // roof_medium gives 0.09 × 100 × 70 = 630.
    CCalcInputsC in{CDesignTDC(75 + alSTD, 0, 75, 70, 100, 36, alDailyRange, 50), alHour, 0,
                    QStringLiteral("M")};
    // lSTDt is filled here from the design for the chosen hour, before the inputs reach
    // CCeilingLoads::Calc.
    in.lSTDt = in.td.iTimeCorrectedSTD(alHour);
    return in;
}

} // namespace

class CeilingLoads : public ::testing::TestWithParam<CeilingCase> {};

TEST_P(CeilingLoads, EnteredDifferencesOrCorrectedRoofETD) {
    const CeilingCase& c = GetParam();
    CResCeiling ceilings;
    CCeilingLoads::Values v{c.lType,  c.lConstr,   c.lColor,    c.lThird,
                            c.lInsul, c.lWinterTD, c.lSummerTD, c.fNetArea};
    const auto r = CCeilingLoads::Calc(ceilings, v, Roof(c.lSTD, c.lDailyRange, c.lHour));
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
}

// Traces for the roof rows. roof_medium gives 25.73 × 0.09 × 100 = 231.57, which rounds to 232.
// roof_corrected gives 38.5 × 0.83 × 0.09 × 100 = 287.6, which rounds to 288. roof_hour_264 gives
// 5 × 0.83 × 0.09 × 100 = 37.35, which rounds to 37. The roof_colour_0 row keeps its loss but
// loses all gain.
INSTANTIATE_TEST_SUITE_P(
    Cases, CeilingLoads,
    ::testing::Values(
        // below unconditioned space (U 0.09): the entered differences, whatever else
        CeilingCase{"below_unconditioned", 1, 1, 0, 3, 3, 20, 10, 500.0f, 35, 5, 9, 900, 450},
        CeilingCase{"below_unconditioned_no_td", 1, 1, 1, 3, 3, 0, 0, 500.0f, 20, 20, 3, 0, 0},
        // no floor at 0 for an entered summer difference
        CeilingCase{"below_unconditioned_negative", 1, 1, 1, 3, 3, 20, -10, 500.0f, 20, 20, 3, 900,
                    -450},
        // "RC10" at 4 PM: ETD 31, medium 0.83: 25.73 x 0.09 x 100
        CeilingCase{"roof_medium", 3, 6, 2, 8, 2, 0, 0, 100.0f, 20, 20, 3, 630, 232},
        // 31 + 5 + 2.5 = 38.5, x 0.83
        CeilingCase{"roof_corrected", 3, 6, 2, 8, 2, 0, 0, 100.0f, 25, 15, 3, 630, 288},
        // "R6" at 10 AM: 6 - 15 - 10 < 0 gives no gain; U 0.16
        CeilingCase{"roof_negative_etd", 2, 7, 1, 6, 8, 0, 0, 100.0f, 5, 40, 9, 1120, 0},
        CeilingCase{"roof_colour_0", 3, 6, 0, 8, 2, 0, 0, 100.0f, 20, 20, 3, 630, 0},
        CeilingCase{"roof_no_area", 3, 6, 2, 8, 2, 0, 0, 0.0f, 20, 20, 3, 0, 0},
        // an hour code outside a byte finds no ETD: the correction alone, 5 x 0.83
        CeilingCase{"roof_hour_264", 3, 6, 2, 8, 2, 0, 0, 100.0f, 25, 20, 264, 630, 37}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST(CeilingLoadsJob, ARoofInTheWorkedJob) {
    // "RC6" roof, U 0.04, medium, 900 ft2 less a 16 ft2 skylight; WTD 65, STD 20, DR 24,
    // 1 PM.
    CResCeiling ceilings;
    // The fields are type, construction, colour, third, insulation, winter and summer differences,
    // and net area. Both differences are 0, so the roof path with the design inputs is taken.
    CCeilingLoads::Values v{3, 7, 2, 7, 4, 0, 0, 884.0f};
    const auto r = CCeilingLoads::Calc(ceilings, v, WinterDifference(65));
    EXPECT_FLOAT_EQ(v.fU, 0.04f);
    // The loss is 0.04 × 884 × 65 = 2298.4, which rounds to 2298.
    EXPECT_EQ(r.lLoss, 2298);
    EXPECT_EQ(r.lGain, 499);
}

TEST(CeilingLoadsJob, UnventedAtticsShareOneRoofNumber) {
    CResCeiling ceilings;
    float fETD1 = -1.0f, fETD2 = -1.0f;
    // The two combinations differ in construction and insulation but share the third value of 10
    // under type 4.
    for (const auto& [constr, third, insul] : {std::tuple{10, 10, 1}, std::tuple{12, 10, 5}}) {
        float fU = 0.0f;
        QString sRoof;
        // FetchU writes both the U factor and the roof name. The ETD is then looked up by that
        // name alone, so equal names must give equal ETDs at hour code 3.
        ceilings.FetchU(4, constr, third, insul, fU, sRoof);
        EXPECT_EQ(sRoof, "RC1") << constr << third << insul;
        // The first combination fills fETD1 and the second fills fETD2.
        ceilings.FetchETD(sRoof, 3, constr == 10 ? fETD1 : fETD2);
    }
    EXPECT_EQ(fETD1, fETD2);
}
