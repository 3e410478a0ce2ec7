// What the results frame says, decided from the job: the not-available texts in their
// order, the figures of the selected component, the building and the categories.

#include "panels/ResultsPresenter.h"
#include "calc/CalcFixture.h"
#include "model/CClassWides.h"

#include <limits>

namespace {

// Each test starts from a job named "My House" holding a zone, a room and a 100-unit north wall,
// with no Design Conditions or Infiltration component; tests add those to reach the case they
// check.
class ResultsPresenterTest : public CalcFixture {
protected:
    ResultsPresenterTest() {
        AddJob();
        mJob->SetsProps(0, "My House");
        mZone = Add(itZone, "Zone 1", mJob);
        mRoom = Add(itRoom, "All Rooms", mZone);
        mWall = Add(itWall, "N Wall", mRoom);
        SetIds(*mWall, {1, 3, 1, dirN});
        SetArea(*mWall, 100.0f);
    }
    // Adds an Infiltration component straight under the job. Calling it again after the first was
    // removed puts a fresh one in the store.
    rItem AddInfilt() {
        auto r = Add(itInfilt, "Infiltration", mJob);
        SetIds(*r, {1, 0, 1});
        return r;
    }
    // The wall in error (its first validation slot).
    void BreakWall() { mWall->SetyErrorState(0, ekError); }
    // Builds every label text at once from the store, the class-wide results table and the
    // selected component. The default null stands for nothing selected in the tree.
    ResultsLabels Labels(const CItem* apSelected = nullptr) {
        return ResultsPresenter::Labels(Store(), mModel.rClassWides().ResultsTable, apSelected);
    }

    rItem mZone, mRoom, mWall;
};

TEST_F(ResultsPresenterTest, NotAvailableTextsReadLineByLine) {
    EXPECT_EQ(ResultsPresenter::sTextA(), "\r\n\r\nResults are not available until\r\n"
                                          "both the Design Conditions and\r\n"
                                          "Infiltration components\r\nare added to the job.");
    EXPECT_EQ(ResultsPresenter::sTextB(),
              "\r\n\r\nResults are not available until\r\n"
              "the Design Conditions component\r\nis added to the job.");
    EXPECT_EQ(ResultsPresenter::sTextC(), "\r\n\r\nResults are not available until\r\n"
                                          "the Infiltration component\r\nis added to the job.");
    EXPECT_EQ(ResultsPresenter::sTextD(), "\r\n\r\n\r\n\r\nResults are not available until\r\n"
                                          "the error conditions are cleared.");
}

// The tests run in order: missing components win over an error.
TEST_F(ResultsPresenterTest, WhyResultsAreNotAvailable) {
    // The wall is broken before any component is added, so each message below is checked with an
    // error present. That shows the order: A (neither component), B (Design missing), C
    // (Infiltration missing), and D (the error) only once both exist.
    BreakWall();
    ASSERT_TRUE(mWall->bHasError());
    EXPECT_EQ(Labels().sMessage, ResultsPresenter::sTextA()); // neither, with an error
    auto infilt = AddInfilt();
    EXPECT_EQ(Labels().sMessage, ResultsPresenter::sTextB());
    // Taking the infiltration out again leaves the job with only the Design Conditions component
    // once it is added, which gives case C.
    Store().RemoveFromBldg(*infilt);
    AddDesign(95, 75, 0, 70);
    EXPECT_EQ(Labels().sMessage, ResultsPresenter::sTextC()); // no Infiltration, with an error
    AddInfilt();
    const ResultsLabels l = Labels(mJob.get());
    EXPECT_TRUE(l.bMessageVisible);
    EXPECT_EQ(l.sMessage, ResultsPresenter::sTextD());
    // The lines stay empty and the categories keep what they show.
    EXPECT_EQ(l.sCurName + l.sCurLoss + l.sCurGain + l.sBldgLoss + l.sBldgGain, "");
    EXPECT_FALSE(l.bCategoriesFilled);
    EXPECT_TRUE(ResultsPresenter::bThereIsAnError(Store()));
}

TEST_F(ResultsPresenterTest, AWarningAloneShowsTheFigures) {
    AddDesign(95, 75, 0, 70);
    AddInfilt();
    // A warning alone does not count as an error, so the figures and categories are shown.
    mWall->SetyErrorState(0, ekWarning);
    EXPECT_FALSE(ResultsPresenter::bThereIsAnError(Store()));
    EXPECT_FALSE(Labels().bMessageVisible);
    EXPECT_TRUE(Labels().bCategoriesFilled);
}

TEST_F(ResultsPresenterTest, SelectedComponentBuildingAndCategories) {
    auto design = AddDesign(95, 75, 0, 70);
    AddInfilt();
    mJob->SetlVal(lsLoss, 45230);
    mJob->SetlVal(lsLatent, 2100);
    mJob->SetlVal(lsSensible, 18400);
    // Row 2 of the class-wide table is read as the walls category. Its gain column adds latent and
    // sensible (0 + 987 = 987), and its loss column shows 1234 as "1,234 ".
    auto& table = mModel.rClassWides().ResultsTable;
    table[2].lLoss = 1234;
    table[2].lLatent = 0;
    table[2].lSensible = 987;

    const ResultsLabels l = Labels(mJob.get());
    EXPECT_FALSE(l.bMessageVisible);
    EXPECT_EQ(l.sCurName, "My House  ");
    // The job's gain is latent plus sensible: 2100 + 18400 = 20500, printed as "20,500 ".
    EXPECT_EQ(l.sCurGain, "20,500 ");
    EXPECT_EQ(l.sCurLoss, "45,230 ");
    EXPECT_EQ(l.sBldgGain, "20,500 ");
    EXPECT_EQ(l.sBldgLoss, "45,230 ");
    ASSERT_EQ(l.aCategories.size(), 12u);
    EXPECT_EQ(l.aCategories[0][0], "Duct  ");
    EXPECT_EQ(l.aCategories[2][0], "Walls  ");
    EXPECT_EQ(l.aCategories[2][1], "987 ");
    EXPECT_EQ(l.aCategories[2][2], "1,234 ");
    EXPECT_EQ(l.aCategories[11][0], "Infiltration  ");
    EXPECT_EQ(l.aCategories[5][1], "0 "); // an empty category
    EXPECT_EQ(l.aCategories[5][2], "0 ");

    // Design Conditions selected, or nothing selected: an empty current line, the rest
    // filled.
    for (const CItem* pSelected : {design.get(), static_cast<CItem*>(nullptr)}) {
        // Neither the Design Conditions component nor a missing selection gives a current line,
        // but the building line and the categories stay filled.
        const ResultsLabels e = Labels(pSelected);
        EXPECT_EQ(e.sCurName + e.sCurLoss + e.sCurGain, "");
        EXPECT_EQ(e.sBldgLoss, "45,230 ");
        EXPECT_TRUE(e.bCategoriesFilled);
    }
}

TEST_F(ResultsPresenterTest, CalculatedHouseShowsItsOwnFigures) {
    AddDesign(95, 75, 0, 70);
    AddInfilt();
    // The calculation fills the wall's own loss, and the current line shows it through the same
    // sLoad formatting.
    mCalc.CalcBldgHLHG();
    const ResultsLabels l = Labels(mWall.get());
    EXPECT_EQ(l.sCurName, "N Wall  ");
    EXPECT_EQ(l.sCurLoss, ResultsPresenter::sLoad(mWall->lVal(lsLoss)));
    EXPECT_NE(l.sBldgLoss, "0 ");
}

TEST(ResultsLoad, FormatsWithSeparatorsAndNeverOverflows) {
    EXPECT_EQ(ResultsPresenter::sLoad(0), "0 ");
    EXPECT_EQ(ResultsPresenter::sLoad(999), "999 ");
    EXPECT_EQ(ResultsPresenter::sLoad(1000), "1,000 ");
    EXPECT_EQ(ResultsPresenter::sLoad(-45230), "-45,230 ");
    const int64_t llMax = std::numeric_limits<int32_t>::max();
    // The sum is computed in 64 bits (2147483647 × 2 = 4294967294), so the call receives a value
    // above the 32-bit range and prints it in full.
    EXPECT_EQ(ResultsPresenter::sLoad(llMax + llMax), "4,294,967,294 ");
}

} // namespace
