// A small house from start to end: every component's loads, the room, zone and building
// sums and the results table, against values worked by hand from the design conditions,
// the catalogue tables and the load formulas.
//
// Design: summer 95/75 F (STD 20), winter 0/70 F (WTD 70), 100 grains at 75 F and 50 %
// (moisture difference 36), daily range Medium.
// Infiltration "Avg." in automatic mode: 350 ft2 of floor gives winter 1.2 and summer 0.5
// air changes; the house volume is 200 x 8 + 150 x 8.5 = 2875 ft3, so the airflows are
// 57.5 and 23.96 CFM.
// Zone duct: heat pump supply, exposed to outdoor ambient, R-4: 0.15 of loss and gain.

#include "calc/CBldgCalcR.h"
#include "CalcFixture.h"
#include "model/CClassWides.h"

namespace {

class SmallHouseTest : public CalcFixture {
protected:
    SmallHouseTest() {
        AddJob();
        AddDesign(95, 75, 0, 70, 100, 2, 50);
        mInfilt = Add(itInfilt, "Infiltration", mJob);
        SetIds(*mInfilt, {2, 0, 1});
        mZone = Add(itZone, "First Floor", mJob);
        mDuct = Add(itDuct, "Duct", mZone);
        SetIds(*mDuct, {2, 1, 3});

        mLiving = Add(itRoom, "Living Room", mZone);
        mSlab = Add(itFloor, "Slab", mLiving);
        SetIds(*mSlab, {6, 3, 8}); // F-factor 0.41
        SetArea(*mSlab, 200.0f);
        mSlab->SetfVal(1, 30.0f); // exposed perimeter
        mWallS = Add(itWall, "South wall", mLiving);
        SetIds(*mWallS, {1, 3, 1, dirS}); // wood frame, U 0.08
        SetArea(*mWallS, 160.0f);
        SetHeight(*mWallS, 8.0f, 0.0f);
        mWinS = Add(itWindow, "South window", mWallS);
        // Double pane, clear, wood frame, draperies, no coating, unshaded: U 0.551,
        // HTM facing S 9 + 8 + 20 x 0.4 = 25.
        SetIds(*mWinS, {3, 1, 1, 2, 1, 100});
        SetArea(*mWinS, 20.0f);
        mDoor = Add(itDoor, "Front door", mWallS);
        SetIds(*mDoor, {1, 2, 1}); // wood, solid, no storm: U 0.46
        SetArea(*mDoor, 20.0f);
        mCeil1 = Add(itCeiling, "Living ceiling", mLiving);
        SetIds(*mCeil1, {1, 0, 2, 0, 8}); // attic, light roof, R-30: U 0.033
        SetArea(*mCeil1, 200.0f);
        mPeople = Add(itPeople, "People", mLiving);
        mPeople->SetiProps(0, 3);

        mBedroom = Add(itRoom, "Bedroom", mZone);
        mGarage = Add(itFloor, "Over garage", mBedroom);
        SetIds(*mGarage, {4, 1, 3}); // U 0.076 both seasons
        SetArea(*mGarage, 150.0f);
        mWallW = Add(itWall, "West wall", mBedroom);
        SetIds(*mWallW, {1, 3, 1, dirW});
        SetArea(*mWallW, 120.0f);
        SetHeight(*mWallW, 8.0f, 6.0f);
        mWinW = Add(itWindow, "West window", mWallW); // HTM facing W 30 + 8 + 8 = 46
        SetIds(*mWinW, {3, 1, 1, 2, 1, 100});
        SetArea(*mWinW, 15.0f);
        mCeil2 = Add(itCeiling, "Bedroom ceiling", mBedroom);
        SetIds(*mCeil2, {1, 0, 2, 0, 8});
        SetArea(*mCeil2, 150.0f);
    }

    void Row(int aiRow, const char* asName, int32_t alLoss, int32_t alLatent, int32_t alSensible) {
        const CResultsRow& row = mModel.rClassWides().ResultsTable.at(static_cast<size_t>(aiRow));
        EXPECT_EQ(row.sName, asName);
        EXPECT_EQ(row.lLoss, alLoss) << asName;
        EXPECT_EQ(row.lLatent, alLatent) << asName;
        EXPECT_EQ(row.lSensible, alSensible) << asName;
    }
    static void RoomSlots(const CItem& arRoom, std::vector<int32_t> aExpected) {
        for (int16_t slot = 0; slot <= 12; ++slot)
            EXPECT_EQ(arRoom.lVal(slot), aExpected[static_cast<size_t>(slot)])
                << arRoom.sProps(0).toStdString() << " slot " << slot;
    }

    rItem mInfilt, mZone, mDuct, mLiving, mSlab, mWallS, mWinS, mDoor, mCeil1, mPeople;
    rItem mBedroom, mGarage, mWallW, mWinW, mCeil2;
};

TEST_F(SmallHouseTest, LoadsWorkedByHand) {
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();

    EXPECT_FLOAT_EQ(mInfilt->fValStored(1), 1.2f);
    EXPECT_FLOAT_EQ(mInfilt->fValStored(0), 0.5f);

    // Components: loss, latent, sensible.
    Loads(*mWallS, 672, 0, 227);  // net 120: 70 x 0.08 x 120; 23.6 x 0.08 x 120
    Loads(*mWinS, 771, 0, 500);   // 20 x 70 x 0.551; 20 x 25
    Loads(*mDoor, 644, 0, 217);   // 70 x 0.46 x 20; 23.6 x 0.46 x 20
    Loads(*mSlab, 861, 0, 0);     // 70 x 0.41 x 30 ft of perimeter
    Loads(*mCeil1, 462, 0, 238);  // 70 x 0.033 x 200; 36 x 0.033 x 200
    Loads(*mPeople, 0, 690, 900); // 3 people
    Loads(*mGarage, 798, 0, 171); // 70 x 0.076 x 150; 15 x 0.076 x 150
    Loads(*mWallW, 588, 0, 198);  // net 105
    Loads(*mWinW, 579, 0, 690);   // 15 x 70 x 0.551; 15 x 46
    Loads(*mCeil2, 346, 0, 178);
    Loads(*mInfilt, 4428, 587, 527); // 70 x 1.1 x 57.5; 36 x 0.68 x 23.96; 20 x 1.1 x 23.96

    // Rooms: the living room has 40 of the job's 55 ft2 of openings, the bedroom 15.
    RoomSlots(*mLiving, {7625, 1117, 2835, 40, 3220, 427, 383, 3410, 690, 2082, 995, 0, 370});
    RoomSlots(*mBedroom, {4047, 160, 1588, 15, 1208, 160, 144, 2311, 0, 1237, 528, 0, 207});
    Loads(*mZone, 7625 + 4047, 1117 + 160, 2835 + 1588);
    Loads(*mDuct, 995 + 528, 0, 370 + 207);

    Row(0, "Duct", 1523, 0, 577);
    Row(1, "Floors", 1659, 0, 171);
    Row(2, "Walls", 1260, 0, 425);
    Row(3, "Ceilings", 808, 0, 416);
    Row(4, "People", 0, 690, 900);
    Row(5, "Fireplaces", 0, 0, 0);
    Row(6, "Misc", 0, 0, 0);
    Row(7, "Windows", 1350, 0, 1190);
    Row(8, "Doors", 644, 0, 217);
    Row(9, "Glassdoors", 0, 0, 0);
    Row(10, "Skylights", 0, 0, 0);
    Row(11, "Infiltration", 4428, 587, 527);

    Loads(*mJob, 11672, 1277, 4423);
    EXPECT_EQ(mJob->lVal(3), 55);

    // A sound house has no findings.
    for (const auto& r : Store().rBldg())
        EXPECT_FALSE(r->bHasError()) << r->sProps(0).toStdString();
    EXPECT_TRUE(mSink.mLog.isEmpty());
    EXPECT_EQ(Node(mWallS).Image(), "CollapsedWithKids");
}

TEST_F(SmallHouseTest, SecondCalculationGivesTheSameResults) {
    mCalc.CalcBldgHLHG();
    mCalc.CalcBldgHLHG();
    Loads(*mJob, 11672, 1277, 4423);
    Loads(*mDuct, 1523, 0, 577);
}

} // namespace
