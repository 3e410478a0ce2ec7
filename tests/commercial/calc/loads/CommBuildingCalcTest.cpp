// The commercial building calculation: its precondition, the rows of the results table
// and the Job's totals (with stub families where other families are not the point), the
// duct pass, the net area of walls, and a worked job with real walls, a window and a
// skylight.

#include "CommCalcFixture.h"

#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CWindowLoads.h"
#include "platform/core/Errors.h"
#include "support/HeadlessCommercial.h"

#include <vector>

namespace {

// A family that writes fixed loads into slots 0 to 5 (those the component has).
CItemCalcC::LoadFamily Fixed(std::vector<int32_t> aSlots) {
    // The lambda holds its own copy of the values. Writing stops at the component's count of long
    // slots, so a list longer than that count is cut short instead of writing past it.
    return [aSlots](CItem& arItem, CCalcC&, const CCalcInputsC&) {
        for (size_t i = 0; i < aSlots.size() && static_cast<int>(i) < arItem.iLValCount(); ++i)
            arItem.SetlVal(static_cast<int16_t>(i), aSlots[i]);
    };
}

} // namespace

class CommBuildingCalc : public CommCalcFixture {};

TEST_F(CommBuildingCalc, WithoutDesignOrTimeNothingChanges) {
    // The check runs once with a Design but no Time and once with a Time but no Design. Each run
    // uses a program of its own with no tree nodes. The values preset on the wall, the Job and the
    // walls row must all survive the pass.
    for (const bool bDesign : {true, false}) {
        HeadlessCommercial<> program;
        CModel& model = program.Model;
        CCalcC& calc = program.Calc;
        auto& store = static_cast<CAppWideC&>(model.rAppWide());
        auto job = model.rNewItem(ctJob, QStringLiteral("fixed"));
        job->SetsLUID(QStringLiteral("JOB000000001"));
        store.AddToBldg(job);
        store.AddToBldg(model.rNewItem(bDesign ? ctDesign : ctTime, QStringLiteral("fixed")));
        auto wall = model.rNewItem(ctWall, QStringLiteral("fixed"));
        wall->SetsLUID(QStringLiteral("WAL000000001"));
        wall->SetlVal(cip::lLoss, 7);
        store.AddToBldg(wall);
        job->SetlVal(cip::lLoss, 11);
        model.rClassWides().ResultsTable[crWalls].lLoss = 13;

        calc.CalcBldgHLHG();
        EXPECT_EQ(wall->lVal(cip::lLoss), 7);
        EXPECT_EQ(job->lVal(cip::lLoss), 11);
        EXPECT_EQ(model.rClassWides().ResultsTable[crWalls].lLoss, 13);
        // and a component calculated on its own keeps its loads too
        wall->CalcHLHG();
        EXPECT_EQ(wall->lVal(cip::lLoss), 7);
    }
}

TEST_F(CommBuildingCalc, RowsAndTotalsFollowTheCategoryTable) {
    AddJob();
    AddDesign();
    AddTime();
    CItemCalcC& ic = mCalc.rItemCalc();
    // Fixed fills slots 0, 1 and 2 as loss, latent and sensible. The door's slots 3 to 5 go to the
    // door leakage row.
    ic.SetFamily(ctWall, Fixed({1000, 0, 500}));
    ic.SetFamily(ctDoor, Fixed({10, 20, 30, 40, 50, 60}));
    ic.SetFamily(ctLights, Fixed({77, 66, 1200}));
    ic.SetFamily(ctMisc, Fixed({55, 300, 400}));
    ic.SetFamily(ctInfilt, Fixed({5, 6, 7}));
    ic.SetFamily(ctCeiling, Fixed({100, 0, 200}));
    ic.SetFamily(ctFloor, Fixed({300, 0, 0}));
    ic.SetFamily(ctPartition, Fixed({1, 0, 2}));
    auto wall = Add(ctWall, "W", mJob);
    Add(ctDoor, "D", wall);
    Add(ctPeople, "P1", mJob);
    auto people2 = Add(ctPeople, "P2", mJob);
    Add(ctLights, "L", mJob);
    Add(ctMisc, "M", mJob);
    Add(ctInfilt, "I", mJob);
    Add(ctCeiling, "C", mJob);
    Add(ctFloor, "F", mJob);
    Add(ctPartition, "Pa", mJob);
    // People: the loss slot stays out of row 9 even when it holds something
    ic.SetFamily(ctPeople, [](CItem& arItem, CCalcC&, const CCalcInputsC&) {
        const bool bFirst = arItem.sProps(0) == "P1";
        const std::vector<int32_t> v = bFirst ? std::vector<int32_t>{0, 2000, 2450, 3000, 1500, 800}
                                              : std::vector<int32_t>{99, 1000, 1225, 600, 300, 160};
        for (int16_t i = 0; i < 6; ++i)
            arItem.SetlVal(i, v[static_cast<size_t>(i)]);
    });

    mCalc.CalcBldgHLHG();
    Sums(Row(crFloors), 300, 0, 0);
    Sums(Row(crWalls), 1000, 0, 500);
    Sums(Row(crWindows), 0, 0, 0);
    Sums(Row(crDoors), 10, 20, 30);
    Sums(Row(crDoorLeakage), 40, 50, 60);
    Sums(Row(crPartitions), 1, 0, 2);
    Sums(Row(crCeilings), 100, 0, 200);
    Sums(Row(crSkylights), 0, 0, 0);
    Sums(Row(crDuct), 0, 0, 0);
    // The people's latent is 2000 + 1000 and their sensible 2450 + 1225. Slots 3 to 5 of both
    // people go to ventilation: 3000 + 600, 1500 + 300 and 800 + 160.
    Sums(Row(crPeople), 0, 3000, 3675);
    Sums(Row(crVentilation), 3600, 1800, 960);
    Sums(Row(crInfiltration), 5, 6, 7);
    // Lights keep only their sensible 1200, and misc loses its loss of 55; the lights' 77 and 66
    // are dropped too.
    Sums(Row(crLights), 0, 0, 1200);
    Sums(Row(crMiscellaneous), 0, 300, 400);
    EXPECT_EQ(Row(crMiscellaneous).sName, "Miscellaneous");
    // The Job's totals are the sums of the rows. So the 77, 66, 55 and 99 that the rows leave out
    // never reach the Job.
    const int32_t lLoss = 300 + 1000 + 10 + 40 + 1 + 100 + 3600 + 5;
    const int32_t lLatent = 20 + 50 + 3000 + 1800 + 6 + 300;
    const int32_t lSensible = 500 + 30 + 60 + 2 + 200 + 3675 + 960 + 7 + 1200 + 400;
    Loads(*mJob, lLoss, lLatent, lSensible);
    EXPECT_EQ(people2->lVal(cip::lLoss), 99); // its own slot stays; only the row ignores it

    // A second run starts from cleared rows: nothing doubles.
    mCalc.CalcBldgHLHG();
    Sums(Row(crVentilation), 3600, 1800, 960);
    Loads(*mJob, lLoss, lLatent, lSensible);
}

TEST_F(CommBuildingCalc, DuctsShareTheTotalsOfTheOtherRows) {
    AddJob();
    AddDesign();
    AddTime();
    mCalc.rItemCalc().SetFamily(ctWall, Fixed({1000, 250, 500}));
    Add(ctWall, "W", mJob);
    auto duct1 = Add(ctDuct, "D1", mJob);
    auto duct2 = Add(ctDuct, "D2", mJob);
    duct1->SetlVal(cip::lLatent, 12345); // never summed
    std::vector<std::pair<int32_t, int32_t>> seen;
    // SetDuctCalc replaces the duct step. Each duct receives the loss and sensible totals of the
    // other rows; the wall's latent 250 is not passed on.
    mCalc.rBldgCalc().SetDuctCalc([&](CItem& arDuct, int32_t alLoss, int32_t alSensible) {
        seen.emplace_back(alLoss, alSensible);
        const int32_t lShare = arDuct.sProps(0) == "D1" ? 10 : 20;
        arDuct.SetlVal(cip::lLoss, alLoss / lShare);
        arDuct.SetlVal(cip::lSensible, alSensible / lShare);
    });

    mCalc.CalcBldgHLHG();
    ASSERT_EQ(seen.size(), 2u);
    // Both ducts see 1000 and 500, so the first duct's share is not added to what the second one
    // is given.
    EXPECT_EQ(seen[0], std::make_pair(1000, 500));
    EXPECT_EQ(seen[1], std::make_pair(1000, 500));
    // D1 takes 1000 / 10 and 500 / 10, and D2 takes 1000 / 20 and 500 / 20, giving 150 and 75.
    // D1's preset latent of 12345 stays out of the row.
    Sums(Row(crDuct), 150, 0, 75);
    // The Job gets 1000 + 150 loss, the wall's 250 latent, and 500 + 75 sensible.
    Loads(*mJob, 1150, 250, 575);
}

TEST_F(CommBuildingCalc, ClearingWithoutAJobClearsTheRowsOnly) {
    mModel.rClassWides().ResultsTable[crLights].lSensible = 40;
    // With no Job in the store, ClearBldgHLHG zeroes the row values but keeps each row's name.
    mCalc.ClearBldgHLHG();
    EXPECT_EQ(Row(crLights).lSensible, 0);
    EXPECT_EQ(Row(crLights).sName, "Lights");
}

TEST_F(CommBuildingCalc, FrameLeavesTypesWithoutACalculationUnchanged) {
    AddJob();
    auto design = AddDesign();
    auto time = AddTime();
    auto duct = Add(ctDuct, "D", mJob);
    for (const rItem& r : {design, time, duct, mJob}) {
        r->SetlVal(cip::lLoss, 3);
        r->SetlVal(cip::lSensible, 4);
        // CalcHLHG on a Design, a Time, a Duct or the Job runs no load family, so the preset 3 and
        // 4 survive.
        r->CalcHLHG();
        EXPECT_EQ(r->lVal(cip::lLoss), 3);
        EXPECT_EQ(r->lVal(cip::lSensible), 4);
    }
}

TEST_F(CommBuildingCalc, LightsAndMiscAreCalculatedWithoutDesignOrTime) {
    AddJob();
    int calls = 0;
    mCalc.rItemCalc().SetFamily(ctLights, [&](CItem& arItem, CCalcC&, const CCalcInputsC& arIn) {
        ++calls;
        // Lights and Misc are calculated without Design or Time, and the inputs they receive then
        // hold WTD 0.
        EXPECT_EQ(arIn.td.iWTD(), 0);
        arItem.SetlVal(cip::lSensible, 341);
    });
    auto lights = Add(ctLights, "L", mJob);
    lights->CalcHLHG();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lights->lVal(cip::lSensible), 341);
}

// --- Real families

class CommWorkedJob : public CommCalcFixture {
protected:
    // 95 / 5 / 75 / 70, latitude 36, daily range 24, 1 PM: WTD 65, STD 20, STDt 14.
    void SetUp() override {
        // The west wall is 400 ft2 gross and holds a 40 ft2 window and a 40 ft2 door. The south
        // wall is 180 ft2 with no openings. The roof is 1000 ft2 with a 16 ft2 skylight.
        AddJob();
        AddDesign();
        AddTime(12);
        mWest = Add(ctWall, "West", mJob);
        SetWall(*mWest, 2, 4, 1, 4, 400.0f);
        mWindow = Add(ctWindow, "Window", mWest);
        SetIds(*mWindow, {2, 2, 1, 1, 3});
        SetArea(*mWindow, 40.0f);
        mDoor = Add(ctDoor, "Door", mWest);
        // The door gets only an area, and the expected Job totals count nothing for it.
        SetArea(*mDoor, 40.0f);
        mSouth = Add(ctWall, "South", mJob);
        SetWall(*mSouth, 1, 2, 2, 2, 180.0f);
        mFloor = Add(ctFloor, "Slab", mJob);
        SetIds(*mFloor, {4, 5, 8});
        mCeiling = Add(ctCeiling, "Roof", mJob);
        SetArea(*mCeiling, 1000.0f);
        mSkylight = Add(ctSkylight, "Skylight", mCeiling);
        SetIds(*mSkylight, {3, 2, 2, 2});
        SetArea(*mSkylight, 16.0f);
    }

    rItem mWest, mWindow, mDoor, mSouth, mFloor, mCeiling, mSkylight;
};

TEST_F(CommWorkedJob, WallsWindowAndSkylight) {
    mCalc.CalcBldgHLHG();
    // 1602 is 320 x 0.077 x 65, rounded.
    Loads(*mWest, 1602, 0, 246); // net 320 ft2
    EXPECT_EQ(mWest->sProps(cip::Wall::sGroupLetter), "D");
    EXPECT_FLOAT_EQ(mWest->fValStored(cip::fUHeating), 0.077f);
    EXPECT_FLOAT_EQ(mWest->fValStored(cip::fUCooling), 0.077f);
    // The south wall has nothing in it: 4914 is 180 x 0.42 x 65.
    Loads(*mSouth, 4914, 0, 1966);
    EXPECT_EQ(mSouth->sProps(cip::Wall::sGroupLetter), "G");
    EXPECT_EQ(Store().sGetBldgWeight(), "M"); // concrete slab, "D" and "G"
    // 1612 is 40 x 0.62 x 65. Of the 1310 gain, 40 x 0.65 x 14 = 364 is conduction and the rest is
    // sun.
    Loads(*mWindow, 1612, 0, 1310);
    EXPECT_FLOAT_EQ(mWindow->fValStored(cip::fUHeating), 0.62f);
    EXPECT_FLOAT_EQ(mWindow->fValStored(cip::fUCooling), 0.65f);
    // 728 is 16 x 0.70 x 65.
    Loads(*mSkylight, 728, 0, 1580);
    EXPECT_FLOAT_EQ(mSkylight->fValStored(cip::fUHeating), 0.70f);
    EXPECT_FLOAT_EQ(mSkylight->fValStored(cip::fUCooling), 0.57f);

    Sums(Row(crWalls), 1602 + 4914, 0, 246 + 1966);
    Sums(Row(crWindows), 1612, 0, 1310);
    Sums(Row(crSkylights), 728, 0, 1580);
    // In these expectations the slab, the roof and the door add nothing to the Job.
    Loads(*mJob, 1602 + 4914 + 1612 + 728, 0, 246 + 1966 + 1310 + 1580);

    // A component calculated on its own gets what the pass gave it.
    mWindow->SetlVal(cip::lSensible, 0);
    // Calculated alone, the window gets back its 1310, sun gain included, just as the pass gave
    // it.
    mWindow->CalcHLHG();
    Loads(*mWindow, 1612, 0, 1310);
}

TEST_F(CommWorkedJob, AWindowStoredBeforeItsChangedWallGivesTheSameLoadsAtOnce) {
    // A job whose file lists the window before its wall: the window is stored first.
    HeadlessCommercial<> program;
    CModel& model = program.Model;
    plat::TreeNodes& tree = program.Tree;
    CCalcC& calc = program.Calc;
    auto& store = static_cast<CAppWideC&>(model.rAppWide());
    auto make = [&](int aiType, const char* asId) {
        auto r = model.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QString::fromLatin1(asId));
        return r;
    };
    auto job = make(ctJob, "JOB000000001");
    auto design = make(ctDesign, "DES000000001");
    auto time = make(ctTime, "TIM000000001");
    auto wall = make(ctWall, "WAL000000001");
    auto window = make(ctWindow, "WIN000000001");
    // The window enters the store before the wall that holds it, and the wall's stored group
    // letter is stale.
    for (const rItem& r : {job, design, time, window, wall})
        store.AddToBldg(r);
    tree.Add(QString(), plat::tvwLast, job->sLUID()).SetTag(ctJob);
    tree.Add(job->sLUID(), plat::tvwChild, design->sLUID()).SetTag(ctDesign);
    tree.Add(job->sLUID(), plat::tvwChild, time->sLUID()).SetTag(ctTime);
    tree.Add(job->sLUID(), plat::tvwChild, wall->sLUID()).SetTag(ctWall);
    tree.Add(wall->sLUID(), plat::tvwChild, window->sLUID()).SetTag(ctWindow);
    for (const auto& [slot, value] :
         std::vector<std::pair<int16_t, int32_t>>{{cip::Design::iSummerOut, 95},
                                                  {cip::Design::iWinterOut, 5},
                                                  {cip::Design::iSummerIn, 75},
                                                  {cip::Design::iWinterIn, 70},
                                                  {cip::Design::iLatitude, 36},
                                                  {cip::Design::iDailyRange, 24},
                                                  {cip::Design::iRH, 50}})
        design->SetiProps(slot, value);
    time->SetiProps(cip::Time::iPeakHour, 6);
    SetWall(*wall, 1, 2, 1, 4, 200.0f);            // now group "G": the building weighs "L"
    wall->SetsProps(cip::Wall::sGroupLetter, "A"); // the letter from before the change ("H")
    SetIds(*window, {1, 1, 1, 1, 1});
    SetArea(*window, 20.0f);

    // Two passes must agree. So the first pass already uses the wall's new group and the building
    // weight that comes from it.
    calc.CalcBldgHLHG();
    const int32_t lFirst = window->lVal(cip::lSensible);
    calc.CalcBldgHLHG();
    EXPECT_EQ(window->lVal(cip::lSensible), lFirst);
    // W, "L", 7 PM: 134 at 32 and 132 at 40 give 133 (weight "H" would give 113); STDt
    // 95 - 0.21 x 24 = 89.96 -> 90, less 75: 15. 20 x 15 x 1.04 + 20 x 133 x 1.0
    EXPECT_EQ(lFirst, 2972);
}

// A pass keeps nothing for the next: a window's sun gain follows the latitude, the time
// of peak load and the building weight the job holds when the next pass runs, as the
// window catalogue gives it for them.
TEST_F(CommWorkedJob, TheNextPassTakesTheSunGainsOfTheJobAsItNowStands) {
    mCalc.CalcBldgHLHG();
    const int32_t lBefore = mWindow->lVal(cip::lSensible);
    rItem design, time;
    ASSERT_TRUE(Store().bGetDesign(design));
    ASSERT_TRUE(Store().bGetTime(time));
    design->SetiProps(cip::Design::iLatitude, 48);
    time->SetiProps(cip::Time::iPeakHour, 9);
    mFloor->SetiProps(cip::Floor::iConstr, cip::Floor::iConstrWood);
    mCalc.CalcBldgHLHG();

    // These are the inputs the pass should now use: the changed Design, peak hour 9, and the
    // weight the store holds once the floor is wood.
    CCalcInputsC looked = CCalcC::InputsOf(*design, 9, Store().sGetBldgWeight());
    looked.solar.reset(); // every gain looked up in the catalogue
    CWindowLoads::Values v{2, 2, 1, 1, 3, 40.0f};
    // 4 is the direction SetUp gave the west wall, and the Values repeat the window's ids and
    // area.
    const auto r = CWindowLoads::Calc(CResWindow(), v, 4, looked);
    // The gain must have changed, and the pass must give exactly the catalogue result.
    EXPECT_NE(r.lGain, lBefore);
    EXPECT_EQ(mWindow->lVal(cip::lSensible), r.lGain);
}

TEST_F(CommWorkedJob, AWindowUnderAnythingButAWallHasNoSolarGain) {
    auto stray = Add(ctWindow, "Stray", mCeiling);
    SetIds(*stray, {2, 2, 1, 1, 3});
    SetArea(*stray, 40.0f);
    mCalc.CalcBldgHLHG();
    Loads(*stray, 1612, 0, 364); // 40 x 14 x 0.65, conduction alone
    // a window with no node at all is calculated the same way
    auto loose = Make(ctWindow, "Loose");
    // This window is only in the store, with no tree node, and it also gets conduction alone.
    Store().AddToBldg(loose);
    SetIds(*loose, {2, 2, 1, 1, 3});
    SetArea(*loose, 40.0f);
    mCalc.CalcBldgHLHG();
    Loads(*loose, 1612, 0, 364);
}

TEST_F(CommWorkedJob, ALoadBeyond32BitsStopsThePassAndTheNextOneStartsClean) {
    // A billion square feet pushes the south wall's loads past 32 bits, so the pass throws
    // OverflowError.
    SetArea(*mSouth, 1.0e9f);
    EXPECT_THROW(mCalc.CalcBldgHLHG(), plat::OverflowError);
    SetArea(*mSouth, 180.0f);
    // Once the area is restored, the next pass matches a clean run: nothing from the failed pass
    // remains in the wall row or the Job.
    mCalc.CalcBldgHLHG();
    Loads(*mSouth, 4914, 0, 1966);
    Sums(Row(crWalls), 1602 + 4914, 0, 246 + 1966);
    Loads(*mJob, 1602 + 4914 + 1612 + 728, 0, 246 + 1966 + 1310 + 1580);
}

TEST_F(CommWorkedJob, NetAreaConditionsAreRaisedAndClearedOnce) {
    // A gross area of 0 raises GrossAreaZero (state 0) and NetAreaZero (state 1) and leaves the
    // wall's loads at 0.
    SetArea(*mWest, 0.0f);
    mCalc.CalcBldgHLHG();
    Loads(*mWest, 0, 0, 0);
    EXPECT_EQ(mWest->yErrorState(0), 1);
    EXPECT_EQ(mWest->yErrorState(1), 1);
    mCalc.CalcBldgHLHG();   // still standing: reported once
    SetArea(*mWest, 80.0f); // exactly its openings
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(mWest->yErrorState(0), 0);
    EXPECT_EQ(mWest->yErrorState(1), 1);
    SetArea(*mWest, 400.0f);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(mWest->yErrorState(1), 0);
    Loads(*mWest, 1602, 0, 246);
    // The log holds exactly four entries: each condition raised once and cleared once, in that
    // order. A raise ends with kind and priority, a clear with priority alone.
    EXPECT_EQ(mSink.Log,
              QStringList({"West HaveError GrossAreaZero 1 0", "West HaveError NetAreaZero 1 1",
                           "West RemoveError GrossAreaZero 0", "West RemoveError NetAreaZero 1"}));
}

TEST_F(CommWorkedJob, BadValuesComputeWithoutFaultOrWrap) {
    // Every whole-number property of both walls, the window and the skylight is set to 0, and each
    // area to -10. The pass that follows must still run.
    for (const rItem& r : {mWest, mWindow, mSouth, mSkylight}) {
        for (int16_t i = 0; i < r->iIPropsCount(); ++i)
            r->SetiProps(i, 0);
        SetArea(*r, -10.0f);
    }
    mCalc.CalcBldgHLHG();
    // The west wall then gets a direction outside the table, with a real type and insulation and a
    // positive area.
    mWest->SetiProps(cip::Wall::iDirection, 264);
    mWest->SetiProps(cip::Wall::iType, 2);
    mWest->SetiProps(cip::Wall::iInsul, 4);
    SetArea(*mWest, 100.0f);
    EXPECT_NO_THROW(mCalc.CalcBldgHLHG());
    // direction 264 finds no ETD record: the correction alone, 0 + 0.5 x (20 - 24)
    EXPECT_EQ(mWest->lVal(cip::lSensible), 0);
}
