// Temperature and moisture differences of the design conditions.

#include "calc/CDesignTD.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace {

// Summer outdoor, summer indoor and daily range; the winter values do not matter here.
CDesignTD Summer(int32_t alOut, int32_t alIn, int32_t alRange) {
    // The arguments run summer outdoor, winter outdoor, summer indoor, winter indoor, outdoor
    // grains, daily range and indoor humidity, as DesignDifferences and the grains cases show.
    // This helper fixes the winter pair at 0 and 70, the grains at 100 and the humidity at 50, so
    // only the summer difference and the range vary between rows.
    return CDesignTD(alOut, 0, alIn, 70, 100, alRange, 50);
}

// One row of the ETD table: a name that becomes the test's suffix, the three summer inputs handed
// to Summer, the method under test, and the value it must give.
struct EtdCase {
    const char* sName;
    int32_t lOut, lIn, lRange;
    // A captureless lambda converts to this plain function pointer, so each row can name a
    // different method and argument while the table stays a constant aggregate.
    float (*fEtd)(const CDesignTD&);
    float fExpected;
};

// The rows fall into groups by inputs: 95/75 with range 2 (summer difference 20, e.g. door 20 +
// 3.6 = 23.6); 80/78 with range 3 (difference 2); outdoor below indoor (negative difference, e.g.
// 70 - 75 = -5); range 0; and partitions, whose second argument is the entered difference. Rows
// expecting 0.0 pin a result that is held at zero, including the below-grade wall types 3, 4, 6
// and 7.
const EtdCase kEtdCases[] = {
    {"DoorMedium", 95, 75, 2, [](const CDesignTD& d) { return d.fETDDoor(); }, 23.6f},
    {"GarageMedium", 95, 75, 2, [](const CDesignTD& d) { return d.fETDFloorOverGarage(); }, 15.0f},
    {"DarkCeiling", 95, 75, 2, [](const CDesignTD& d) { return d.fETDCeiling(1); }, 44.0f},
    {"LightCeiling", 95, 75, 2, [](const CDesignTD& d) { return d.fETDCeiling(2); }, 36.0f},
    {"OtherCeiling", 95, 75, 2, [](const CDesignTD& d) { return d.fETDCeiling(7); }, 20.0f},
    {"WoodWall", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(1, 0); }, 23.6f},
    {"MasonryWall", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(2, 0); }, 16.3f},
    {"MobileWall", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(8, 0); }, 40.0f},
    {"BelowGrade3", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(3, 0); }, 0.0f},
    {"BelowGrade4", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(4, 0); }, 0.0f},
    {"BelowGrade6", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(6, 0); }, 0.0f},
    {"BelowGrade7", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(7, 0); }, 0.0f},
    {"UnknownWall", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(13, 0); }, 20.0f},
    {"Group1", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall41(1); }, 31.5f},
    {"Group11", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall41(11); }, 15.6f},
    {"Group0", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall41(0); }, 16.0f},
    {"DoorHigh", 80, 78, 3, [](const CDesignTD& d) { return d.fETDDoor(); }, 0.6f},
    {"GarageHighNeverNegative", 80, 78, 3,
     [](const CDesignTD& d) { return d.fETDFloorOverGarage(); }, 0.0f},
    {"MasonryHigh", 80, 78, 3, [](const CDesignTD& d) { return d.fETDWall(2, 0); }, 0.0f},
    {"NegativeSTDDoor", 70, 75, 1, [](const CDesignTD& d) { return d.fETDDoor(); }, 2.6f},
    {"NegativeSTDCeiling", 60, 75, 3, [](const CDesignTD& d) { return d.fETDCeiling(2); }, 0.0f},
    {"NegativeSTDWall41", 60, 75, 1, [](const CDesignTD& d) { return d.fETDWall41(1); }, 0.5f},
    {"NoRangeDoor", 95, 75, 0, [](const CDesignTD& d) { return d.fETDDoor(); }, 20.0f},
    {"NoRangeWall41", 95, 75, 0, [](const CDesignTD& d) { return d.fETDWall41(3); }, 30.5f},
    {"NoRangeNegativeSTD", 70, 75, 0, [](const CDesignTD& d) { return d.fETDDoor(); }, 0.0f},
    // Partitions start from the entered summer difference and shift the range by it.
    {"FramePart25Low", 95, 75, 1, [](const CDesignTD& d) { return d.fETDWall(9, 25); }, 20.0f},
    {"FramePart24Low", 95, 75, 1, [](const CDesignTD& d) { return d.fETDWall(9, 24); }, 23.0f},
    {"FramePart10High", 95, 75, 3, [](const CDesignTD& d) { return d.fETDWall(9, 10); }, 5.0f},
    {"FramePart11High", 95, 75, 3, [](const CDesignTD& d) { return d.fETDWall(9, 11); }, 1.0f},
    {"MasonryPart30Med", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(10, 30); }, 13.5f},
    {"MasonryPart29Med", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(10, 29); }, 17.5f},
    {"FramePartNoRange", 95, 75, 0, [](const CDesignTD& d) { return d.fETDWall(9, 12); }, 12.0f},
    {"FramePartNegative", 95, 75, 2, [](const CDesignTD& d) { return d.fETDWall(9, 3); }, 0.0f},
};

// An empty fixture; every case gets its data from GetParam.
class EtdTest : public ::testing::TestWithParam<EtdCase> {};

TEST_P(EtdTest, MatchesWorkedValue) {
    const EtdCase& c = GetParam();
    // EXPECT_FLOAT_EQ accepts a difference of up to four units in the last place, so this checks
    // the value, not the exact bits; EtdSumIsSinglePrecision checks the bits.
    EXPECT_FLOAT_EQ(c.fEtd(Summer(c.lOut, c.lIn, c.lRange)), c.fExpected);
}

// gtest requires each generated name to be unique and made only of letters, digits and
// underscores, which every sName in the table is.
INSTANTIATE_TEST_SUITE_P(Cases, EtdTest, ::testing::ValuesIn(kEtdCases),
                         [](const auto& info) { return std::string(info.param.sName); });

TEST(DesignTD, EtdSumIsSinglePrecision) {
    // 20 + 3.6 formed in single precision is exactly the single nearest 23.6.
    EXPECT_EQ(Summer(95, 75, 2).fETDDoor(), 23.6f);
    // The masonry value is checked bit for bit as well, so its sum must be formed in single
    // precision too.
    EXPECT_EQ(Summer(95, 75, 2).fETDWall(2, 0), 16.3f);
}

TEST(DesignTD, DesignDifferences) {
    // Winter difference is winter indoor minus winter outdoor, 70 - (-10) = 80; summer difference
    // is summer outdoor minus summer indoor, 95 - 75 = 20.
    const CDesignTD d(95, -10, 75, 70, 100, 2, 50);
    EXPECT_EQ(d.iWTD(), 80);
    EXPECT_EQ(d.iSTD(), 20);
    EXPECT_EQ(CDesignTD(70, 0, 75, 70, 0, 2, 50).iSTD(), -5); // not clamped
}

TEST(DesignTD, DifferencesAreFormedWithoutOverflow) {
    // Values from a damaged job file may lie far outside 16 bits.
    EXPECT_EQ(CDesignTD(0, -40000, 0, 0, 0, 2, 50).iWTD(), 40000);
    EXPECT_EQ(CDesignTD(40000, 0, 0, 0, 0, 2, 50).iSTD(), 40000);
    // 2147483647 - (-2147483648) would not fit in 32 bits; the test requires the result to stop at
    // INT32_MAX instead of wrapping.
    EXPECT_EQ(CDesignTD(0, INT32_MIN, 0, INT32_MAX, 0, 2, 50).iWTD(), INT32_MAX);
    // Likewise -2147483648 - 2147483647 must stop at INT32_MIN.
    EXPECT_EQ(CDesignTD(INT32_MIN, 0, INT32_MAX, 0, 0, 2, 50).iSTD(), INT32_MIN);
    // A summer difference of 40000 instead of 0 must raise the door ETD by exactly 40000.
    EXPECT_FLOAT_EQ(CDesignTD(40000, 0, 0, 0, 0, 2, 50).fETDDoor(),
                    40000.0f + CDesignTD(0, 0, 0, 0, 0, 2, 50).fETDDoor());
    // Grains 40000 at 75 degrees and 50 percent humidity gives 40000 - 64, the same indoor grains
    // the 100 - 64 case uses.
    EXPECT_EQ(CDesignTD(0, 0, 75, 0, 40000, 2, 50).iGrDiff(), 40000 - 64);
    // -1 - (-32768) = 32767, the largest 16-bit value, checks the edge exactly.
    EXPECT_EQ(CDesignTD(0, -32768, 0, -1, 0, 2, 50).iWTD(), 32767);
}

// Outdoor grains, indoor summer temperature and indoor humidity, with the expected difference.
struct GrainsCase {
    int32_t lGrains, lIndoor, lRH;
    int16_t iExpected;
};

class GrDiffTest : public ::testing::TestWithParam<GrainsCase> {};

TEST_P(GrDiffTest, IndoorGrainsByTemperatureAndHumidity) {
    const GrainsCase& c = GetParam();
    EXPECT_EQ(CDesignTD(95, 0, c.lIndoor, 70, c.lGrains, 2, c.lRH).iGrDiff(), c.iExpected);
}

// Each expected value is 100 minus an indoor grains figure chosen by temperature and humidity,
// e.g. 79 degrees at 60 percent gives 100 - 11 = 89; the unlabelled rows check the temperatures on
// either side of 68 and of 79.
INSTANTIATE_TEST_SUITE_P(Cases, GrDiffTest,
                         ::testing::Values(GrainsCase{100, 75, 50, 36},  // 100 - 64
                                           GrainsCase{100, 82, 50, 23},  // above 79
                                           GrainsCase{100, 66, 50, 54},  // below 68
                                           GrainsCase{40, 78, 55, 0},    // never negative
                                           GrainsCase{100, 75, 45, 100}, // unknown humidity
                                           GrainsCase{100, 79, 60, 11}, GrainsCase{100, 80, 55, 16},
                                           GrainsCase{100, 68, 55, 45}, GrainsCase{100, 67, 60, 45},
                                           GrainsCase{100, 72, 55, 36}));

} // namespace
