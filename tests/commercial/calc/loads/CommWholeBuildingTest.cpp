// One whole commercial building, worked by hand: every load family, the results table,
// the duct pass, the totals and the validation pass together.

#include "CommCalcFixture.h"

#include <gtest/gtest.h>

namespace {

class CommWholeBuilding : public CommCalcFixture {
protected:
    // 95 / 5 / 75 / 70, 100 grains, latitude 36, daily range 24, RH 50, 1 PM: WTD 65,
    // STD 20, STDt 14, GD 36.
    void SetUp() override { mTime = AddWholeBuilding(); }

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
