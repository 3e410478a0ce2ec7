// One whole commercial building, worked by hand: every load family, the results table,
// the duct pass, the totals and the validation pass together.

#include "CommCalcFixture.h"

#include <gtest/gtest.h>

namespace {

class CommWholeBuilding : public CommCalcFixture {
protected:
    // 95 / 5 / 75 / 70, 100 grains, latitude 36, daily range 24, RH 50, 1 PM: WTD 65,
    // STD 20, STDt 14, GD 36. The components in store order.
    void SetUp() override {
        AddJob();
        AddDesign();
        mTime = AddTime(12);
        auto slab = Add(ctFloor, "Slab", mJob);
        SetIds(*slab, {4, 5, 9});
        slab->SetfVal(cip::Floor::fPerimeter, 120.0f);
        SetArea(*slab, 900.0f);
        auto wallA = Add(ctWall, "Wall A", mJob);
        SetWall(*wallA, 2, 4, 1, 4, 400.0f); // west, dark
        auto window = Add(ctWindow, "Window", wallA);
        SetIds(*window, {2, 2, 1, 1, 3}); // outside shading 20 %
        SetArea(*window, 40.0f);
        auto woodDoors = Add(ctDoor, "Wood doors", wallA);
        SetIds(*woodDoors, {2, 4, 6, 1, 4});
        SetArea(*woodDoors, 40.0f);
        auto wallB = Add(ctWall, "Wall B", mJob);
        SetWall(*wallB, 1, 2, 2, 2, 200.0f); // south, light
        auto glassDoor = Add(ctDoor, "Glass door", wallB);
        SetIds(*glassDoor, {1, 3, 3, 1, 2});
        SetArea(*glassDoor, 20.0f);
        auto roof = Add(ctCeiling, "Roof", mJob);
        SetIds(*roof, {3, 7, 2, 7, 4}); // medium colour
        SetArea(*roof, 900.0f);
        auto skylight = Add(ctSkylight, "Skylight", roof);
        SetIds(*skylight, {3, 2, 2, 2}); // 30 degrees, south
        SetArea(*skylight, 16.0f);
        auto partition = Add(ctPartition, "Partition", mJob);
        SetIds(*partition, {2, 5, 2, 10, 30});
        SetArea(*partition, 160.0f);
        auto people = Add(ctPeople, "People", mJob);
        SetIds(*people, {20, 4, 0, 200});
        auto lights = Add(ctLights, "Lights", mJob);
        SetIds(*lights, {2, 40, 4, 20, 0, 1, 100, 1, 6});
        auto misc = Add(ctMisc, "Misc", mJob);
        SetIds(*misc, {500, 100, 10, 37, 20, 1});
        auto infilt = Add(ctInfilt, "Infiltration", mJob);
        SetIds(*infilt, {2, 300, 9000});
        infilt->SetfVal(cip::Infilt::fSummerACH, 0.3f);
        infilt->SetfVal(cip::Infilt::fWinterACH, 0.6f);
        auto duct = Add(ctDuct, "Duct", mJob);
        SetIds(*duct, {100, 1, 2, 3, 50, 2, 1, 3});
    }

    // Loss, latent and sensible of the 14 rows in row order.
    void ExpectTable() {
        const int32_t rows[14][3] = {
            {3198, 0, 0},       {6516, 0, 2212}, {1612, 0, 1310},     {2002, 0, 1542},
            {9295, 1714, 1078}, {418, 0, 139},   {2298, 0, 499},      {728, 0, 1580},
            {7014, 0, 2990},    {0, 4000, 5000}, {14300, 4896, 3080}, {13585, 3550, 2233},
            {0, 0, 15160},      {0, 560, 3540},
        };
        for (int i = 0; i < 14; ++i)
            Sums(Row(i), rows[i][0], rows[i][1], rows[i][2]);
        Loads(*mJob, 60966, 14720, 40363);
    }
    void ExpectNoFinding() {
        EXPECT_EQ(mSink.Log, QStringList());
        for (const auto& r : Store().rBldg()) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(r->yErrorState(i), 0) << r->sProps(0).toStdString();
        }
    }

    rItem mTime;
};

TEST_F(CommWholeBuilding, EveryRowAndTheTotals) {
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    ExpectTable();
    ExpectNoFinding();
    // A second pass gives the same table.
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    ExpectTable();
    ExpectNoFinding();
}

TEST_F(CommWholeBuilding, WithoutTheTimeAPassChangesNothing) {
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    Store().RemoveFromBldg(*mTime);
    mTree.Remove(mTime->sLUID());
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    ExpectTable();
    ExpectNoFinding();
}

} // namespace
