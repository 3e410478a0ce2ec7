// The door, infiltration and duct families: transmission and leakage of doors, the
// infiltration airflows and loads, and the duct fractions of the building pass.

#include "CommCalcFixture.h"

#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/catalogues/CResDuct.h"
#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CDoorLoads.h"
#include "commercial/calc/CDuctLoads.h"
#include "commercial/calc/CInfiltLoads.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace {

// WTD 70, STD and STDt 20 (4 PM), GD 30 (94 grains against 64 indoors).
CCalcInputsC Part() {
    // Part feeds the door and infiltration families. Its design conditions are summer 95 over 75
    // indoors (20), winter 40 against 70 indoors (WTD 70 - 40 = 30 in the infiltration check,
    // which builds the same figures by hand), and 94 grains.
    return CCalcInputsC{CDesignTDC(95, 0, 75, 70, 94, 40, 20, 50), 3, 20, QStringLiteral("M")};
}
// 95 / 5 / 75 / 70, 100 grains, latitude 36, daily range 24, RH 50, 1 PM: WTD 65, GD 36,
// STDt 14.
CCalcInputsC JobA() {
    return CCalcInputsC{CDesignTDC(95, 5, 75, 70, 100, 36, 24, 50), 12, 14, QStringLiteral("M")};
}

// Each case is one door component: its quantity, catalogue ids, area and wall direction, which
// design it runs under, and the five loads Calc must give. The area covers all the doors together,
// but leakage is per door times the quantity. In "wood", 40 x 0.33 x 70 = 924 is the loss of both
// doors, while the leak loss is 2 x 1.1 x 41 x 70 = 6314.
struct DoorCase {
    const char* sName;
    int32_t lQuantity, lType, lConstr, lStorm, lOpenings;
    float fArea;
    int32_t lDir;
    bool bJobA;
    int32_t lLoss, lGain, lLeakLoss, lLeakSensible, lLeakLatent;
};

} // namespace

class DoorLoads : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorLoads, TransmissionAndLeakage) {
    const DoorCase& c = GetParam();
    CResDoor doors;
    CResWindow windows;
    CDoorLoads::Values v{c.lQuantity, c.lType, c.lConstr, c.lStorm, c.lOpenings, c.fArea, c.lDir};
    // Each case runs under one of two designs: JobA's WTD 65, STDt 14 and GD 36, or Part's WTD 70,
    // 20 and GD 30.
    const auto r = CDoorLoads::Calc(doors, windows, v, c.bJobA ? JobA() : Part());
    EXPECT_EQ(r.lLoss, c.lLoss);
    EXPECT_EQ(r.lGain, c.lGain);
    EXPECT_EQ(r.lLeakLoss, c.lLeakLoss);
    EXPECT_EQ(r.lLeakSensible, c.lLeakSensible);
    EXPECT_EQ(r.lLeakLatent, c.lLeakLatent);
}

// "revolving" fits leakage of 110 and 70 CFM: 1.1 x 110 x 70 = 8470, 1.1 x 70 x 20 = 1540, and
// 0.68 x 70 x 30 = 1428. The glass door loses through U 0.62 (20 x 0.62 x 65 = 806) but gains
// through 0.65. That gives 20 x 0.65 x 14 = 182 of conduction, the whole gain of "glass_no_wall",
// plus 20 x 68 x 0.81 = 1101.6 of sun, 1284 rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoorLoads,
    ::testing::Values(
        // two hollow-core wood doors with wood storms (U 0.33), 3 openings: CFM 41 and 22
        DoorCase{"wood", 2, 4, 5, 2, 3, 40.0f, 2, false, 924, 264, 6314, 968, 898},
        // no openings: 20 and 10 CFM per door
        DoorCase{"wood_closed", 2, 4, 5, 2, 0, 40.0f, 2, false, 924, 264, 3080, 440, 408},
        // a revolving door of glass is opaque for the sun: U 0.62
        DoorCase{"revolving", 1, 6, 16, 1, 0, 40.0f, 2, false, 1736, 496, 8470, 1540, 1428},
        // solid-core wood doors in the worked job: CFM 48 and 26
        DoorCase{"wood_job", 2, 4, 6, 1, 4, 40.0f, 2, true, 1196, 258, 6864, 801, 1273},
        // a glass door as double-pane 1/4 in glass facing south: S 68, SF 0.81; CFM 34, 18
        DoorCase{"glass_south_job", 1, 3, 3, 1, 2, 20.0f, 2, true, 806, 1284, 2431, 277, 441},
        // the same glass under no wall: conduction alone
        DoorCase{"glass_no_wall", 1, 3, 3, 1, 2, 20.0f, 0, true, 806, 182, 2431, 277, 441},
        // no door record: no leakage; no glass record (construction 5 on a glass type)
        DoorCase{"no_record", 2, 3, 5, 1, 3, 40.0f, 2, false, 0, 0, 0, 0, 0},
        DoorCase{"type_264", 2, 264, 5, 1, 3, 40.0f, 2, false, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST(DoorLoadsKept, AGlassDoorKeepsTheDoorTablesU) {
    CResDoor doors;
    CResWindow windows;
    // Calc writes the U values back into the Values it is given. For type 1 with construction 2
    // both stay at the door table's 0.79.
    CDoorLoads::Values v{1, 1, 2, 1, 0, 40.0f, 2};
    CDoorLoads::Calc(doors, windows, v, Part());
    EXPECT_FLOAT_EQ(v.fULoss, 0.79f);
    EXPECT_FLOAT_EQ(v.fUGain, 0.79f);
}

TEST(DoorLoadsKept, AnOpaqueDoorWithoutARecordUsesTheUItHeld) {
    CResDoor doors;
    CResWindow windows;
    // The last two fields preset the losing and gaining U to 0.5 and 0.25. With no door record
    // Calc falls back on them: 40 x 0.5 x 70 = 1400 and 40 x 0.25 x 20 = 200, with no leakage at
    // all.
    CDoorLoads::Values v{2, 4, 1, 1, 3, 40.0f, 2, 0.5f, 0.25f};
    const auto r = CDoorLoads::Calc(doors, windows, v, Part());
    EXPECT_EQ(r.lLoss, 1400);
    EXPECT_EQ(r.lGain, 200);
    EXPECT_EQ(r.lLeakLoss, 0);
}

TEST(DoorLoadsKept, LeakageBeyond32BitsOverflows) {
    CResDoor doors;
    CResWindow windows;
    // One wood door's winter leakage is 1.1 x 41 x 70 = 3157. Times 100000000 doors that goes far
    // past 32 bits, so Calc must throw OverflowError rather than wrap.
    CDoorLoads::Values v{100000000, 4, 5, 2, 3, 40.0f, 2};
    EXPECT_THROW(CDoorLoads::Calc(doors, windows, v, Part()), plat::OverflowError);
}

// --- Infiltration

struct AirflowCase {
    // The expected fCFM is air changes x volume / 60 plus the exhaust beyond ventilation, never
    // below zero. For example 1.0 x 600 / 60 = 10 plus 50 - 30 = 20 gives 30. With exhaust 20 and
    // ventilation 30 the extra is 0, leaving 10.
    float fAirChanges;
    int32_t lVolume, lExhaust, lVent;
    float fCFM;
};

class InfiltAirflow : public ::testing::TestWithParam<AirflowCase> {};

TEST_P(InfiltAirflow, AirChangesPlusUnmadeUpExhaust) {
    const AirflowCase& c = GetParam();
    EXPECT_FLOAT_EQ(CInfiltLoads::fCFM(c.fAirChanges, c.lVolume, c.lExhaust, c.lVent), c.fCFM);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfiltAirflow,
    ::testing::Values(AirflowCase{1.0f, 600, 50, 30, 30.0f}, AirflowCase{0.5f, 600, 50, 30, 25.0f},
                      AirflowCase{1.0f, 600, 30, 30, 10.0f}, AirflowCase{1.0f, 600, 20, 30, 10.0f},
                      AirflowCase{0.0f, 0, 500, 0, 500.0f},
                      AirflowCase{0.6f, 9000, 300, 200, 190.0f},
                      AirflowCase{-1.0f, 600, 0, 0, -10.0f},
                      // exhaust less ventilation formed in 64 bits
                      AirflowCase{0.0f, 0, 2147483647, -2147483647 - 1, 4294967295.0f}));

TEST(InfiltLoads, LossAndGainsOfTheAirflows) {
    // Calc takes the winter and then the summer CFM. Here WTD is 30 (70 - 40), STD 20 and GD 30.
    // So 1.1 x 30 x 30 = 990 loss, 1.1 x 25 x 20 = 550 sensible, and 0.68 x 25 x 30 = 510 latent.
    auto r = CInfiltLoads::Calc(
        30.0f, 25.0f, CCalcInputsC{CDesignTDC(95, 40, 75, 70, 94, 40, 20, 50), 3, 20, "M"});
    EXPECT_EQ(r.lLoss, 990);
    EXPECT_EQ(r.lGain, 550);
    EXPECT_EQ(r.lLatent, 510);
    r = CInfiltLoads::Calc(10.0f, 5.0f,
                           CCalcInputsC{CDesignTDC(95, 40, 75, 70, 94, 40, 20, 50), 3, 20, "M"});
    EXPECT_EQ(r.lLoss, 330);
    EXPECT_EQ(r.lGain, 110);
    EXPECT_EQ(r.lLatent, 102);
    // Under JobA: 1.1 x 190 x 65 = 13585, then 1.1 x 145 x 14 = 2233 with STDt, then 0.68 x 145 x
    // 36 = 3549.6, rounded to 3550.
    r = CInfiltLoads::Calc(190.0f, 145.0f, JobA());
    EXPECT_EQ(r.lLoss, 13585);
    EXPECT_EQ(r.lGain, 2233);
    EXPECT_EQ(r.lLatent, 3550);
    r = CInfiltLoads::Calc(90.0f, 45.0f, JobA());
    EXPECT_EQ(r.lLoss, 6435);
    EXPECT_EQ(r.lGain, 693);
    EXPECT_EQ(r.lLatent, 1102);
}

// --- Ducts and whole-job air loads

class CommAirJob : public CommCalcFixture {};

TEST_F(CommAirJob, TheInfiltrationTakesTheExhaustThatVentilationDoesNotMakeUp) {
    AddJob();
    AddDesign();
    AddTime(12);
    auto infilt = Add(ctInfilt, "Infiltration", mJob);
    // The infiltration has exhaust 300, volume 9000 and air changes 0.6 winter and 0.3 summer,
    // with the people's 200 CFM of fresh air as ventilation. That gives 90 + 100 = 190 and 45 +
    // 100 = 145 CFM, the airflows of the JobA infiltration checks.
    SetIds(*infilt, {2, 300, 9000});
    infilt->SetfVal(cip::Infilt::fSummerACH, 0.3f);
    infilt->SetfVal(cip::Infilt::fWinterACH, 0.6f);
    auto people = Add(ctPeople, "People", mJob);
    people->SetiProps(cip::People::iFreshAirCFM, 200);
    mCalc.CalcBldgHLHG();
    Loads(*infilt, 13585, 3550, 2233);
    Sums(Row(crInfiltration), 13585, 3550, 2233);
    // At 150 the exhaust no longer exceeds the 200 CFM of ventilation, so only 90 and 45 CFM
    // remain.
    infilt->SetiProps(cip::Infilt::iExhaust, 150);
    mCalc.CalcBldgHLHG();
    Loads(*infilt, 6435, 1102, 693);
}

TEST_F(CommAirJob, DuctFractionsByRow) {
    namespace D = cip::Duct;
    auto duct = Make(ctDuct, "Duct");
    auto setRow = [&](int16_t r, std::initializer_list<int32_t> aValues) {
        int16_t f = 0;
        for (int32_t v : aValues)
            duct->SetiProps(D::iSlot(r, f++), v);
    };
    CResDuct ducts;
    // Both outputs start at -1, so the checks show that Fractions writes both of them.
    float fLoss = -1.0f, fGain = -1.0f;
    // percent, supply or return, location, insulation
    setRow(0, {100, 1, 1, 1});
    setRow(1, {50, 2, 2, 3});
    CDuctLoads::Fractions(ducts, *duct, fLoss, fGain);
    EXPECT_FLOAT_EQ(fLoss, 0.315f);
    EXPECT_FLOAT_EQ(fGain, 0.265f);
    // a later supply row with a blank location adds nothing, not row 1's fractions again
    setRow(2, {50, 1, 0, 3});
    // a row with a percentage but no supply or return adds nothing
    setRow(3, {50, 0, 1, 1});
    // The outputs still hold 0.315 and 0.265 from the first call. Equal results show that
    // Fractions sets them afresh rather than adding to what they held.
    CDuctLoads::Fractions(ducts, *duct, fLoss, fGain);
    EXPECT_FLOAT_EQ(fLoss, 0.315f);
    EXPECT_FLOAT_EQ(fGain, 0.265f);
}

TEST_F(CommAirJob, DuctsTakeTheirShareOfTheBuildingInThePass) {
    namespace D = cip::Duct;
    AddJob();
    AddDesign();
    AddTime(12);
    // A stub wall family gives fixed loads, so the duct's share of them can be traced.
    mCalc.rItemCalc().SetFamily(ctWall, [](CItem& arItem, CCalcC&, const CCalcInputsC&) {
        arItem.SetlVal(cip::lLoss, 53952);
        arItem.SetlVal(cip::lLatent, 10);
        arItem.SetlVal(cip::lSensible, 37373);
    });
    Add(ctWall, "Wall", mJob);
    auto duct = Add(ctDuct, "Duct", mJob);
    for (const auto& [slot, value] :
         std::vector<std::pair<int16_t, int32_t>>{{D::iSlot(0, D::iPercent), 100},
                                                  {D::iSlot(0, D::iSupplyOrReturn), 1},
                                                  {D::iSlot(0, D::iLocation), 2},
                                                  {D::iSlot(0, D::iInsul), 3},
                                                  {D::iSlot(1, D::iPercent), 50},
                                                  {D::iSlot(1, D::iSupplyOrReturn), 2},
                                                  {D::iSlot(1, D::iLocation), 1},
                                                  {D::iSlot(1, D::iInsul), 3}})
        duct->SetiProps(slot, value);
    mCalc.CalcBldgHLHG();
    // 7014 is 53952 x 0.13 and 2990 is 37373 x 0.08, rounded. The duct takes no latent load even
    // though the wall has 10.
    Loads(*duct, 7014, 0, 2990);
    Sums(Row(crDuct), 7014, 0, 2990);
    // The Job's totals add the duct's loads to the wall's.
    Loads(*mJob, 53952 + 7014, 10, 37373 + 2990);
}

TEST_F(CommAirJob, AGlassDoorFacesItsWallAndNothingElse) {
    AddJob();
    AddDesign();
    AddTime(12);
    auto floor = Add(ctFloor, "Slab", mJob);
    SetIds(*floor, {4, 5, 8});
    auto wall = Add(ctWall, "South", mJob);
    // The slab and this wall set the building weight. The door under the wall can take the sun,
    // the door directly under the Job cannot.
    SetWall(*wall, 1, 2, 1, 2, 200.0f); // "G": with the slab the building weighs "M"
    auto door = Add(ctDoor, "Glass door", wall);
    SetIds(*door, {1, 3, 3, 1, 2});
    SetArea(*door, 20.0f);
    auto stray = Add(ctDoor, "Stray door", mJob);
    SetIds(*stray, {1, 3, 3, 1, 2});
    SetArea(*stray, 20.0f);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(Store().sGetBldgWeight(), "M");
    Loads(*door, 806, 0, 1284);
    EXPECT_EQ(door->lVal(cip::Door::lLeakLoss), 2431);
    EXPECT_EQ(door->lVal(cip::Door::lLeakLatent), 441);
    EXPECT_EQ(door->lVal(cip::Door::lLeakSensible), 277);
    // The stored heating U is the glass value 0.62, and the loads match "glass_south_job".
    EXPECT_FLOAT_EQ(door->fValStored(cip::fUHeating), 0.62f);
    Loads(*stray, 806, 0, 182); // conduction alone
    Sums(Row(crDoors), 806 + 806, 0, 1284 + 182);
    // The leakage row holds loss, latent and sensible in that order: each door's 2431, 441 and
    // 277, twice over.
    Sums(Row(crDoorLeakage), 2 * 2431, 2 * 441, 2 * 277);
}
