/*
 * Tests check the duct table and CInfDuctR, which turns a supply air choice, a duct location and
 * an insulation into loss and gain fractions. FetchU reads the record for the location and
 * insulation, then adjusts only the loss fraction using the winter value of the FixedDesign it was
 * built with. In these cases, supply 1 with winter below 15 adds 0.05, supply 2 with winter 15 or
 * more subtracts 0.05, and a design without conditions zeroes both outputs.
 */
#include "calc/CInfDuctR.h"
#include "calc/CatalogueTables.h"
#include "CatalogueFakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Locations 1 and 2 each take insulation 1 to 4 and 9, 10 records, and location 3 takes 5 to 8,
// giving 14.
TEST(CInfDuctRTable, HoldsEachLocationAndInsulationOnce) {
    std::set<std::pair<int, int>> expected{{1, 9}, {2, 9}};
    for (int loc : {1, 2})
        for (int ins = 1; ins <= 4; ++ins)
            expected.insert({loc, ins});
    for (int ins = 5; ins <= 8; ++ins)
        expected.insert({3, ins});
    const auto& table = CatalogueTables::kDuctTable;
    const auto counts = CountKeys(table, [](const DuctRecord& r) {
        return std::pair<int, int>{r.yLocation, r.yInsul};
    });
    EXPECT_EQ(table.size(), 14u);
    EXPECT_EQ(expected.size(), 14u);
    for (const auto& key : expected)
        EXPECT_EQ(counts.count(key) ? counts.at(key) : 0, 1);
}

class DuctFixture : public testing::Test {
protected:
    // mDesign is declared before mDucts, so it is built first and can be handed to the
    // constructor. Tests that change mDesign afterwards still change what FetchU returns.
    FixedDesign mDesign;
    CInfDuctR mDucts{mDesign};
};

struct DuctSpot {
    int location, insul;
    float gain, loss;
};

class DuctFetch : public testing::TestWithParam<DuctSpot> {};

// A cold climate with a heat pump applies no correction: the table's own fractions.
TEST_P(DuctFetch, GivesTheRecordsFractionsWithoutCorrections) {
    const DuctSpot& s = GetParam();
    FixedDesign design;
    design.mlWinter = 0;
    CInfDuctR ducts(design);
    float loss = -1.0f, gain = -1.0f;
    // FetchU takes supply, location and insulation and writes loss before gain, while DuctSpot
    // stores gain before loss.
    ducts.FetchU(2, static_cast<std::uint8_t>(s.location), static_cast<std::uint8_t>(s.insul), loss,
                 gain);
    // A record loss below 0.005 is expected to read back as exactly zero.
    EXPECT_EQ(loss, s.loss < 0.005f ? 0.0f : s.loss);
    EXPECT_EQ(gain, s.gain);
}

INSTANTIATE_TEST_SUITE_P(StartMiddleEnd, DuctFetch,
                         testing::Values(DuctSpot{1, 1, 0.30f, 0.30f}, DuctSpot{1, 4, 0.10f, 0.10f},
                                         DuctSpot{2, 1, 0.15f, 0.20f}, DuctSpot{2, 4, 0.00f, 0.05f},
                                         DuctSpot{3, 5, 0.10f, 0.25f}, DuctSpot{3, 8, 0.00f, 0.05f},
                                         DuctSpot{1, 9, 0.05f, 0.05f},
                                         DuctSpot{2, 9, 0.00f, 0.00f}),
                         [](const auto& info) {
                             return "L" + std::to_string(info.param.location) + "I" +
                                    std::to_string(info.param.insul);
                         });

struct CorrectionCase {
    const char* name;
    int supply, location, insul;
    std::int32_t winter;
    float loss, gain;
};

class DuctCorrections : public testing::TestWithParam<CorrectionCase> {};

TEST_P(DuctCorrections, AdjustTheLossFractionOnly) {
    const CorrectionCase& c = GetParam();
    FixedDesign design;
    design.mlWinter = c.winter;
    CInfDuctR ducts(design);
    float loss = -1.0f, gain = -1.0f;
    ducts.FetchU(static_cast<std::uint8_t>(c.supply), static_cast<std::uint8_t>(c.location),
                 static_cast<std::uint8_t>(c.insul), loss, gain);
    EXPECT_FLOAT_EQ(loss, c.loss);
    EXPECT_EQ(gain, c.gain);
}

// Location 1, insulation 1 holds 0.30, and cold gas gives 0.30 + 0.05 = 0.35. Location 1,
// insulation 2 with a heat pump stays 0.20 at winter 14 but becomes 0.20 − 0.05 = 0.15 at 15, so
// 15 is the first mild value.
INSTANTIATE_TEST_SUITE_P(
    Worked, DuctCorrections,
    testing::Values(CorrectionCase{"MildHeatPumpDropsToZero", 2, 2, 4, 20, 0.0f, 0.0f},
                    CorrectionCase{"MildGasKeepsFivePercent", 1, 2, 4, 20, 0.05f, 0.0f},
                    CorrectionCase{"ColdGasAddsFivePercent", 1, 1, 1, -10, 0.35f, 0.30f},
                    CorrectionCase{"ExactlyFourteenIsNotMild", 2, 1, 2, 14, 0.20f, 0.20f},
                    CorrectionCase{"FifteenIsMild", 2, 1, 2, 15, 0.15f, 0.20f},
                    CorrectionCase{"R8BelowGradeOnlyGasInTheCold", 1, 2, 9, 14, 0.05f, 0.0f},
                    CorrectionCase{"R8BelowGradeMildGas", 1, 2, 9, 15, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Exact equality, rather than EXPECT_FLOAT_EQ, requires mild gas to return exactly the float 0.05.
TEST_F(DuctFixture, MildGasResultIsExactlyTheSingleFivePercent) {
    mDesign.mlWinter = 20;
    float loss = 0.0f, gain = 0.0f;
    mDucts.FetchU(1, 2, 4, loss, gain);
    EXPECT_EQ(loss, 0.05f);
}

// Location 3 has no insulation 1, so the caller's 0.5 and 0.6 stay. At winter 30 the heat pump
// correction still applies to the kept loss: 0.5 − 0.05 = 0.45.
TEST_F(DuctFixture, MissingPairKeepsTheCallersValuesAndStillCorrects) {
    mDesign.mlWinter = 0;
    float loss = 0.5f, gain = 0.6f;
    mDucts.FetchU(2, 3, 1, loss, gain);
    EXPECT_EQ(loss, 0.5f);
    EXPECT_EQ(gain, 0.6f);

    mDesign.mlWinter = 30;
    loss = 0.5f;
    mDucts.FetchU(2, 3, 1, loss, gain);
    EXPECT_FLOAT_EQ(loss, 0.45f);
    EXPECT_EQ(gain, 0.6f);
}

// With mbHas false, both fractions become zero whatever the record holds.
TEST_F(DuctFixture, WithoutDesignConditionsBothFractionsAreZero) {
    mDesign.mbHas = false;
    float loss = 0.5f, gain = 0.6f;
    mDucts.FetchU(1, 1, 1, loss, gain);
    EXPECT_EQ(loss, 0.0f);
    EXPECT_EQ(gain, 0.0f);
}

TEST_F(DuctFixture, ListsOfferTheChoicesAndTheLocationsInsulations) {
    FakePropList supply("LstDuctSupplyAir");
    mDucts.PopulatePropsList(supply, nullptr);
    EXPECT_EQ(supply.Texts(), (QStringList{"Above 120 (gas, oil)", "Below 120 (heat pump)"}));
    FakePropList locs("LstDuctLoc");
    mDucts.PopulatePropsList(locs, nullptr);
    EXPECT_EQ(locs.Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(locs.Texts()[0],
              "Exposed to outdoor ambient e.g. attic, garage, exterior wall, open crawl space");

    FakePropList insuls("LstDuctInsul");
    for (int loc : {1, 2}) {
        locs.SelectID(loc);
        mDucts.PopulatePropsList(insuls, &locs);
        EXPECT_EQ(insuls.Texts(), (QStringList{"None", "R-2", "R-4", "R-6", "R-8"}));
        // Locations 1 and 2 share one insulation list, whose R-8 entry has id 9 rather than 5.
        EXPECT_EQ(insuls.Ids(), (std::vector<int>{1, 2, 3, 4, 9}));
    }
    locs.SelectID(3);
    mDucts.PopulatePropsList(insuls, &locs);
    EXPECT_EQ(insuls.Ids(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(insuls.Texts(),
              (QStringList{"No edge insulation", "Edge Insulation R-3 to R-4",
                           "Edge Insulation R-5 to R-7", "Edge Insulation R-7 to R-9"}));

    // Without a lead location list, the insulation list is emptied.
    mDucts.PopulatePropsList(insuls, nullptr);
    EXPECT_TRUE(insuls.mItems.empty());
}

TEST_F(DuctFixture, DescriptionUsesTheReportTexts) {
    const std::int32_t props[] = {1, 1, 3};
    // Report texts can be shorter than list texts: location 1 reads "Exposed to outdoor ambient"
    // without the examples.
    EXPECT_EQ(mDucts.sDesc(props), "- Supply above 120; Exposed to outdoor ambient; R-4");
}

} // namespace
