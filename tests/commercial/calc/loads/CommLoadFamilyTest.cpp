// The commercial load arithmetic on plain values: the design differences, the summer
// difference at the time of peak load, and the wall, window and skylight families'
// calculations with the real catalogues.

#include "commercial/calc/catalogues/CResSkylight.h"
#include "commercial/calc/catalogues/CResWall.h"
#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CDesignTDC.h"
#include "commercial/calc/CSkylightLoads.h"
#include "commercial/calc/CWallLoads.h"
#include "commercial/calc/CWindowLoads.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct Design {
    int32_t lSummerOut = 95;
    int32_t lWinterOut = 0;
    int32_t lSummerIn = 75;
    int32_t lWinterIn = 70;
    int32_t lGrains = 100;
    int32_t lLatitude = 40;
    int32_t lDailyRange = 20;
    int32_t lRH = 50;
    int32_t lHour = 3;
    const char* sWeight = "M";
};

CCalcInputsC In(const Design& d) {
    CCalcInputsC in{CDesignTDC(d.lSummerOut, d.lWinterOut, d.lSummerIn, d.lWinterIn, d.lGrains,
                               d.lLatitude, d.lDailyRange, d.lRH),
                    d.lHour, 0, QString::fromLatin1(d.sWeight)};
    in.lSTDt = in.td.iTimeCorrectedSTD(d.lHour);
    return in;
}

// The job of the worked cases: 95 / 5 / 75 / 70, 100 grains, latitude 36, daily range 24,
// RH 50, 1 PM, weight "M".
Design JobA() {
    return Design{95, 5, 75, 70, 100, 36, 24, 50, 12, "M"};
}
Design JobAAt(int32_t alHour) {
    Design d = JobA();
    d.lHour = alHour;
    return d;
}
// 92 / 0 / 75 / 70, 110 grains, latitude 44, daily range 18, RH 55, 10 AM.
Design JobB() {
    return Design{92, 0, 75, 70, 110, 44, 18, 55, 9, "M"};
}

} // namespace

// --- Design differences

TEST(CommDesignTD, DifferencesOfTheWorkedJobs) {
    const CDesignTDC a(95, 5, 75, 70, 100, 36, 24, 50);
    EXPECT_EQ(a.iWTD(), 65);
    EXPECT_EQ(a.iSTD(), 20);
    EXPECT_EQ(a.iGrDiff(), 36); // 100 less 64 grains at 75 F and 50 %
    EXPECT_EQ(a.iTimeCorrectedSTD(12), 14);
    const CDesignTDC b(92, 0, 75, 70, 110, 44, 18, 55);
    EXPECT_EQ(b.iWTD(), 70);
    EXPECT_EQ(b.iGrDiff(), 39); // 110 less 71 grains at 75 F and 55 %
    EXPECT_EQ(b.iTimeCorrectedSTD(9), 4);
}

struct TimeCase {
    int32_t lSummerOut, lSummerIn, lDailyRange, lHour, lExpected;
};
class TimeCorrectedSTD : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeCorrectedSTD, LowersTheOutdoorTemperatureByTheHoursShareOfTheRange) {
    const TimeCase& c = GetParam();
    const CDesignTDC td(c.lSummerOut, 0, c.lSummerIn, 70, 0, 40, c.lDailyRange, 50);
    EXPECT_EQ(td.iTimeCorrectedSTD(c.lHour), c.lExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeCorrectedSTD,
    ::testing::Values(TimeCase{95, 75, 20, 9, 6}, TimeCase{95, 75, 20, 12, 15},
                      TimeCase{95, 75, 20, 3, 20}, TimeCase{95, 75, 20, 6, 16},
                      TimeCase{95, 75, 20, CDesignTDC::kNoPeakHour, 20},
                      TimeCase{95, 75, 20, 7, 20}, TimeCase{95, 75, 20, 264, 20},
                      // 59.5 rounds to 60, below the indoor 75; 83.5 to 84; 0.21 x 50
                      // is 10.5 as a single, so 84.5 rounds to 84 (85 in double)
                      TimeCase{95, 75, 50, 9, 0}, TimeCase{95, 75, 50, 12, 9},
                      TimeCase{95, 75, 50, 6, 9}, TimeCase{85, 80, 30, 9, 0},
                      TimeCase{85, 80, 30, 12, 0}, TimeCase{85, 80, 30, 6, 0},
                      TimeCase{85, 80, 30, 3, 5}));

TEST(CommDesignTD, ExtremeStoredValuesNeitherOverflowNorWrap) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const CDesignTDC td(kMax, kMin, kMin, kMax, kMax, -5, kMax, 77);
    EXPECT_EQ(td.iWTD(), kMax);
    EXPECT_EQ(td.iSTD(), kMax);
    EXPECT_EQ(td.iGrDiff(), kMax); // an unknown humidity has no indoor grains
    EXPECT_EQ(td.iTimeCorrectedSTD(9), kMax);
    const CDesignTDC cold(kMin, kMax, kMax, kMin, kMin, 0, kMin, 50);
    EXPECT_EQ(cold.iWTD(), kMin);
    EXPECT_EQ(cold.iSTD(), kMin);
    EXPECT_EQ(cold.iGrDiff(), 0);
    EXPECT_EQ(cold.iTimeCorrectedSTD(12), 0);
}

// --- Walls

namespace {

struct WallCase {
    const char* sName;
    int32_t lType, lInsul, lColor, lDir;
    float fNetArea;
    Design design;
    int32_t lLoss, lGain;
    const char* sGroup;
};

Design Wall70(int32_t alHour, int32_t alSTD = 20, int32_t alDailyRange = 20) {
    Design d;
    d.lSummerOut = 75 + alSTD;
    d.lHour = alHour;
    d.lDailyRange = alDailyRange;
    return d;
}

} // namespace

class WallLoads : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallLoads, LossAndGainFromTheCorrectedETD) {
    const WallCase& c = GetParam();
    CResWall walls;
    CWallLoads::Values v;
    v.lType = c.lType;
    v.lInsul = c.lInsul;
    v.lColor = c.lColor;
    v.lDir = c.lDir;
    v.fNetArea = c.fNetArea;
    const CWallLoads::Result r = CWallLoads::Calc(walls, v, In(c.design));
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
    EXPECT_EQ(v.sGroup, QString::fromLatin1(c.sGroup));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallLoads,
    ::testing::Values(
        // U 0.077 is held as 0.0769999996: 15 x U x 100 gives 115, not 116
        WallCase{"north_dark", 2, 4, 1, 8, 100.0f, Wall70(3), 539, 115, "D"},
        WallCase{"north_light", 2, 4, 2, 8, 100.0f, Wall70(3), 539, 75, "D"},
        WallCase{"std25_dr30", 2, 4, 1, 8, 100.0f, Wall70(3, 25, 30), 539, 115, "D"},
        WallCase{"std25_dr25", 2, 4, 1, 8, 100.0f, Wall70(3, 25, 25), 539, 135, "D"},
        // 12 - 15 - 5 is clamped to 0
        WallCase{"clamped", 1, 1, 1, 8, 100.0f, Wall70(9, 5, 30), 7868, 0, "G"},
        WallCase{"below_grade", 8, 9, 0, 8, 100.0f, Wall70(3), 875, 0, "A"},
        WallCase{"west_job", 2, 4, 1, 4, 320.0f, JobA(), 1602, 246, "D"},
        WallCase{"south_light_job", 1, 2, 2, 2, 180.0f, JobA(), 4914, 1966, "G"},
        WallCase{"no_net_area", 2, 4, 1, 8, 0.0f, Wall70(3), 0, 0, "D"},
        // 264 as a byte would be north (8); it finds no record, so the correction alone
        WallCase{"direction_264", 2, 4, 1, 264, 100.0f, Wall70(3), 539, 0, "D"},
        WallCase{"hour_264", 2, 4, 1, 8, 100.0f, Wall70(264), 539, 0, "D"}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST(WallLoadsKept, ATypeNotInTheTableKeepsItsUAndLetterAndTakesTheCorrectionAlone) {
    CResWall walls;
    CWallLoads::Values v;
    v.lType = 3;
    v.lInsul = 8; // type 3 lists no insulation 8
    v.lDir = 8;
    v.fNetArea = 100.0f;
    v.fUh = 0.5f;
    v.sGroup = QStringLiteral("Q");
    const CWallLoads::Result r = CWallLoads::Calc(walls, v, In(Wall70(3, 30, 10)));
    EXPECT_FLOAT_EQ(v.fUh, 0.5f);
    EXPECT_EQ(v.sGroup, QStringLiteral("Q"));
    EXPECT_FLOAT_EQ(r.fETD, 15.0f); // (30 - 20) + 0.5 x (20 - 10)
    EXPECT_EQ(r.lLoss, 3500);
    EXPECT_EQ(r.lGain, 750);
}

TEST(WallLoadsKept, ALightFactorIsSinglePrecision) {
    EXPECT_EQ(CWallLoads::fCorrectedETD(15.0f, 20, 20, 2), 15.0f * 0.65f);
    EXPECT_EQ(CWallLoads::fCorrectedETD(15.0f, 25, 25, 1), 17.5f);
    EXPECT_EQ(CWallLoads::fCorrectedETD(12.0f, 5, 30, 2), 0.0f);
}

// --- Windows

namespace {

struct WindowCase {
    const char* sName;
    int32_t lPanes, lThick, lTreat, lInside, lOutside;
    float fArea;
    int32_t lDir;
    Design design;
    int32_t lLoss, lGain;
};

Design Worked(int32_t alLatitude, int32_t alHour = 3) {
    Design d; // WTD 70, STD 20
    d.lLatitude = alLatitude;
    d.lHour = alHour;
    return d;
}

} // namespace

class WindowLoads : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowLoads, ConductionAndSolarGain) {
    const WindowCase& c = GetParam();
    CResWindow windows;
    CWindowLoads::Values v{c.lPanes, c.lThick, c.lTreat, c.lInside, c.lOutside, c.fArea};
    const auto r = CWindowLoads::Calc(windows, v, c.lDir, In(c.design));
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
}

// Conduction of 10 ft2 single 1/4 in glass at STD 20: 208; loss 770.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowLoads,
    ::testing::Values(
        // 208 + 10 x 0.3 x 27 x 0.94 + 0.7 x 10 x 86 x 0.94
        WindowCase{"worked", 1, 2, 1, 1, 4, 10.0f, 4, Worked(40), 770, 850},
        // no outside shading: 208 + 10 x 86 x 0.94
        WindowCase{"unshaded", 1, 2, 1, 1, 1, 10.0f, 4, Worked(40), 770, 1016},
        // all shaded: 208 + 10 x 27 x 0.94
        WindowCase{"all_shaded", 1, 2, 1, 1, 11, 10.0f, 4, Worked(40), 770, 462},
        // a north window gains the same shaded or not: 208 + 10 x 27 x 0.94
        WindowCase{"north_shaded", 1, 2, 1, 1, 4, 10.0f, 8, Worked(40), 770, 462},
        // blinds: U 0.83 / 0.81, shaded table W 40 time 3 is 156, SF 0.64
        WindowCase{"blinds", 1, 2, 1, 2, 1, 10.0f, 4, Worked(40), 581, 1160},
        // latitude 28, south, "M", 4 PM: 48.5 rounds to 48; 208 + 10 x 48 x 0.94
        WindowCase{"latitude_28", 1, 2, 1, 1, 1, 10.0f, 2, Worked(28), 770, 659},
        // S(0) 30.5 -> 30 and S(1) 25.5 -> 26; rounding away from zero would give 1336
        WindowCase{"west_job", 2, 2, 1, 1, 3, 40.0f, 4, JobA(), 1612, 1310},
        // drapes, shaded table E between 164 and 160 at latitude 44: 162
        WindowCase{"east_job", 1, 1, 1, 3, 1, 30.0f, 6, JobB(), 1743, 3013},
        // a code outside 1 to 9: the sunlit part gains nothing, conduction alone
        WindowCase{"no_direction", 1, 2, 1, 1, 1, 10.0f, 0, Worked(40), 770, 208},
        // ... but the shaded part still gains as north glass: 208 + 10 x 0.3 x 27 x 0.94
        WindowCase{"direction_264", 1, 2, 1, 1, 4, 10.0f, 264, Worked(40), 770, 284},
        WindowCase{"no_direction_shaded", 1, 2, 1, 1, 4, 10.0f, 0, Worked(40), 770, 284},
        // the west job's window in a wall coded 10: 364 conduction plus its shaded fifth as
        // north glass, 0.2 x 40 x 26 x SF (the sunlit part finds no row and gains nothing)
        WindowCase{"direction_10_job", 2, 2, 1, 1, 3, 40.0f, 10, JobA(), 1612, 532},
        // the same at 4 PM: 520 conduction plus the shaded fifth at the north value 27.5,
        // rounded to 28: 0.2 x 40 x 28 x 0.81 = 181
        WindowCase{"direction_10_job_4pm", 2, 2, 1, 1, 3, 40.0f, 10, JobAAt(3), 1612, 701},
        // under no wall at all (outside the data model): conduction alone
        WindowCase{"no_wall", 1, 2, 1, 1, 4, 10.0f, CWindowLoads::kNoWall, Worked(40), 770, 208}),
    [](const auto& info) { return std::string(info.param.sName); });

// A building pass takes the solar gains of every direction once with its inputs and
// reads each window's from there: the worked cases come out the same.
TEST_P(WindowLoads, TheSameFromTheGainsTakenOnceForAPass) {
    const WindowCase& c = GetParam();
    CResWindow windows;
    CCalcInputsC in = In(c.design);
    in.solar = CWindowLoads::SolarGainsOf(windows, in);
    CWindowLoads::Values v{c.lPanes, c.lThick, c.lTreat, c.lInside, c.lOutside, c.fArea};
    const auto r = CWindowLoads::Calc(windows, v, c.lDir, in);
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
}

// The gains taken once are the catalogue's for bare and shaded glass of every direction
// code, in and outside 1 to 9, at every latitude band, weight (also none or a wrong one)
// and hour code (also one the tables lack).
TEST(WindowSolarGains, TakenOnceTheyAreTheLookedUpOnes) {
    CResWindow windows;
    for (int32_t lLatitude : {-90, 0, 23, 24, 28, 32, 33, 36, 40, 44, 48, 52, 56, 57, 80})
        for (const char* sWeight : {"L", "M", "H", "", "h", "LM"})
            for (int32_t lHour : {9, 12, 3, 6, 0, 7, 255, -1}) {
                Design d = Worked(lLatitude, lHour);
                d.sWeight = sWeight;
                CCalcInputsC in = In(d);
                const CCalcInputsC looked = in;
                in.solar = CWindowLoads::SolarGainsOf(windows, in);
                for (int32_t lDir : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 264, INT32_MIN})
                    for (bool bBare : {true, false}) {
                        ASSERT_EQ(CWindowLoads::ySolar(windows, bBare, lDir, in),
                                  CWindowLoads::ySolar(windows, bBare, lDir, looked))
                            << "latitude " << lLatitude << " weight " << sWeight << " hour "
                            << lHour << " direction " << lDir << (bBare ? " bare" : " shaded");
                    }
            }
    // Some gains are not 0, so the comparison is not of empty tables.
    CCalcInputsC in = In(Worked(40));
    in.solar = CWindowLoads::SolarGainsOf(windows, in);
    EXPECT_EQ(CWindowLoads::ySolar(windows, true, 4, in), 86);
    EXPECT_EQ(CWindowLoads::ySolar(windows, false, 4, in), 156);
}

TEST(WindowLoadsKept, IdsNotInTheTablesKeepTheUFactorsAndGiveNoSolarPart) {
    CResWindow windows;
    CWindowLoads::Values v{9, 1, 1, 1, 1, 10.0f, 0.5f, 0.4f};
    const auto r = CWindowLoads::Calc(windows, v, 4, In(Worked(40)));
    EXPECT_FLOAT_EQ(v.fUh, 0.5f);
    EXPECT_FLOAT_EQ(v.fUc, 0.4f);
    EXPECT_EQ(r.lLoss, 350);
    EXPECT_EQ(r.lGain, 80); // SF 0: conduction alone
}

TEST(WindowLoadsKept, ANegativeWinterDifferenceGivesANegativeLoss) {
    CResWindow windows;
    CWindowLoads::Values v{1, 2, 1, 1, 1, 10.0f};
    Design d = Worked(40);
    d.lWinterOut = 80;
    const auto r = CWindowLoads::Calc(windows, v, 4, In(d));
    EXPECT_EQ(r.lLoss, -110);
}

// --- Skylights

namespace {

struct SkylightCase {
    const char* sName;
    int32_t lType, lTreat, lAngle, lDir;
    float fArea;
    Design design;
    int32_t lLoss, lGain;
};

Design Sky(int32_t alLatitude, int32_t alWinterOut = 10) {
    Design d; // WTD 60, STD 20, 4 PM, "M"
    d.lWinterOut = alWinterOut;
    d.lLatitude = alLatitude;
    return d;
}

} // namespace

class SkylightLoads : public ::testing::TestWithParam<SkylightCase> {};

TEST_P(SkylightLoads, ConductionAndTiltedSolarGain) {
    const SkylightCase& c = GetParam();
    CResWindow windows;
    CResSkylight skylights;
    CSkylightLoads::Values v{c.lType, c.lTreat, c.lAngle, c.lDir, c.fArea};
    const auto r = CSkylightLoads::Calc(windows, skylights, v, In(c.design));
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
}

// 20 ft2 of type 3 (U 0.70 / 0.57): loss 840 and conduction 228; at latitude 36, "M",
// 4 PM, H = 169 and south D = 69. Treatment 2 has SF 0.55.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkylightLoads,
    ::testing::Values(
        // S = 0.7071 x (169 + 69) = 168.3 -> 168; 228 + 20 x 168 x 0.55
        SkylightCase{"worked", 3, 2, 3, 2, 20.0f, Sky(36), 840, 2076},
        // horizontal: S = H
        SkylightCase{"horizontal", 3, 2, 1, 5, 20.0f, Sky(36), 840, 2087},
        SkylightCase{"flat_facing_south", 3, 2, 1, 2, 20.0f, Sky(36), 840, 2087},
        // direction 5 but tilted: D = 0, S = 0.866 x 169 = 146.4 -> 146
        SkylightCase{"tilted_horizontal", 3, 2, 2, 5, 20.0f, Sky(36), 840, 1834},
        // a tilted skylight whose direction was never chosen: D = 0 as well
        SkylightCase{"tilted_no_direction", 3, 2, 2, 0, 20.0f, Sky(36), 840, 1834},
        SkylightCase{"tilted_direction_264", 3, 2, 2, 264, 20.0f, Sky(36), 840, 1834},
        // an angle outside 1 to 4: S = 0; a treatment outside the table: SF = 0
        SkylightCase{"angle_0", 3, 2, 0, 2, 20.0f, Sky(36), 840, 228},
        SkylightCase{"treatment_4", 3, 4, 3, 2, 20.0f, Sky(36), 840, 228},
        // latitude below 24 and above 56: the end values, H 183 / 127 and D 38 / 108
        SkylightCase{"latitude_20", 3, 2, 3, 2, 20.0f, Sky(20), 840, 1944},
        SkylightCase{"latitude_60", 3, 2, 3, 2, 20.0f, Sky(60), 840, 2054},
        // the worked job: H 151, D 67.5 -> 68, S = 0.866 x 151 + 0.5 x 68 -> 165
        SkylightCase{"south_job", 3, 2, 2, 2, 16.0f, JobA(), 728, 1580}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST(SkylightTilt, WeightsBySineAndCosine) {
    EXPECT_EQ(CSkylightLoads::yTilted(1, 169, 69), 169);
    EXPECT_EQ(CSkylightLoads::yTilted(2, 169, 0), 146);
    EXPECT_EQ(CSkylightLoads::yTilted(3, 169, 69), 168);
    EXPECT_EQ(CSkylightLoads::yTilted(4, 100, 100), 137); // 50 + 86.6
    EXPECT_EQ(CSkylightLoads::yTilted(5, 169, 69), 0);
    EXPECT_EQ(CSkylightLoads::yTilted(2, 5, 1), 5); // 4.33 + 0.5 = 4.83
}

TEST(SkylightTilt, ATypeOutsideTheTableKeepsItsUFactors) {
    CResWindow windows;
    CResSkylight skylights;
    CSkylightLoads::Values v{7, 1, 1, 5, 10.0f, 0.25f, 0.5f};
    const auto r = CSkylightLoads::Calc(windows, skylights, v, In(Sky(36)));
    EXPECT_FLOAT_EQ(v.fUh, 0.25f);
    EXPECT_FLOAT_EQ(v.fUc, 0.5f);
    EXPECT_EQ(r.lLoss, 150);
    EXPECT_EQ(r.lGain, 100); // no shading factor for type 7
}
