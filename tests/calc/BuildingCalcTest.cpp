// Room, zone, duct, category and building sums.

#include "calc/CBldgCalcR.h"
#include "CalcFixture.h"
#include "model/CClassWides.h"
#include "platform/core/Errors.h"

namespace {

class BuildingCalcTest : public CalcFixture {
protected:
    BuildingCalcTest() {
        AddJob();
        mDesign = AddDesign(95, 75, 0, 70);
        mZone = Add(itZone, "Zone", mJob);
    }
    // A Misc component fixes a room's own sensible gain; People its latent gain.
    rItem AddRoom(const rItem& arZone, const QString& asName) {
        return Add(itRoom, asName, arZone);
    }
    // A wall with stored U and no catalogue record, with one window per area given
    // (windows keep a stored U too, and an HTM of 0).
    rItem AddWall(const rItem& arRoom, float afArea, float afU,
                  std::initializer_list<float> aOpenings = {}) {
        auto wall = Add(itWall, "Wall", arRoom);
        SetIds(*wall, {1, 0, 0, dirN});
        SetArea(*wall, afArea);
        wall->SetfVal(3, afU);
        for (float f : aOpenings) {
            auto window = Add(itWindow, "Window", wall);
            SetIds(*window, {0, 0, 0, 0, 0, 0});
            SetArea(*window, f);
        }
        return wall;
    }
    // An infiltration component with manual air changes and a fresh-air flow only
    // (no rooms with volume needed): loss = 70 x 1.1 x fresh air.
    rItem AddInfilt(int32_t alFreshAir) {
        auto r = Add(itInfilt, "Infiltration", mJob);
        SetIds(*r, {2, alFreshAir, 2});
        return r;
    }
    const std::vector<CResultsRow>& Rows() { return mModel.rClassWides().ResultsTable; }
    rItem mDesign, mZone;
};

TEST_F(BuildingCalcTest, WorkedExampleOneRoom) {
    auto room = AddRoom(mZone, "Room");
    auto floor = Add(itFloor, "Floor", room);
    SetIds(*floor, {4, 1, 3}); // over garage: U 0.076
    SetArea(*floor, 100.0f);
    auto wall = AddWall(room, 115.0f, 0.1f, {15.0f});
    auto window = Store().rGetItemByKey(mTree.Item(wall->sLUID()).Child()->Key());
    window->SetfVal(3, 0.5f);
    auto infilt = AddInfilt(10); // 770 loss, 220 sensible, 0.68 x 36 x 10 = 245 latent
    mCalc.CalcBldgHLHG();

    Loads(*floor, 532, 0, 114);
    Loads(*wall, 700, 0, 236); // net 100 ft2
    Loads(*window, 525, 0, 0); // 15 x 70 x 0.5
    Loads(*infilt, 770, 245, 220);
    EXPECT_EQ(mJob->lVal(3), 15);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsOpenings), 15);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsCompLoss), 532 + 700 + 525);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsCompSensible), 114 + 236);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsInfLoss), 770);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsInfLatent), 245);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsInfSensible), 220);
    Loads(*room, 1757 + 770, 245, 350 + 220);
    Loads(*mZone, 1757 + 770, 245, 350 + 220);
    Loads(*mJob, 1757 + 770, 245, 350 + 220);
    EXPECT_EQ(Rows()[1].lLoss, 532);
    EXPECT_EQ(Rows()[2].lLoss, 700);
    EXPECT_EQ(Rows()[7].lLoss, 525);
    EXPECT_EQ(Rows()[11].lLoss, 770);
    EXPECT_EQ(Rows()[11].lLatent, 245);
    EXPECT_EQ(Rows()[11].lSensible, 220);
    EXPECT_EQ(Rows()[11].sName, "Infiltration");
}

TEST_F(BuildingCalcTest, InfiltrationSharesRoundPerRoom) {
    // Three rooms with equal opening areas each get a third of the infiltration loss,
    // rounded by itself: 1001 x 1/3 = 333.67 -> 334.
    auto infilt = AddInfilt(0);
    std::vector<rItem> rooms;
    for (int i = 0; i < 3; ++i) {
        rooms.push_back(AddRoom(mZone, QStringLiteral("Room %1").arg(i)));
        AddWall(rooms.back(), 100.0f, 0.0f, {10.0f});
    }
    infilt->SetiProps(1, 13);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(infilt->lVal(lsLoss), 1001);
    int32_t lRooms = 0;
    for (const rItem& r : rooms) {
        EXPECT_EQ(r->lVal(CBldgCalcR::lsInfLoss), 334); // 1001 / 3 = 333.67
        lRooms += r->lVal(lsLoss);
    }
    EXPECT_EQ(mJob->lVal(lsLoss), 1001); // the building counts the whole-house loss once
    EXPECT_EQ(lRooms, 1002);
}

TEST_F(BuildingCalcTest, OpeningAreaRoundsPerOpeningForTheJobAndRunningForTheRoom) {
    auto infilt = AddInfilt(25); // loss 70 x 1.1 x 25 = 1925
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.0f, {13.0f, 12.5f});
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(mJob->lVal(3), 25);                       // 13 + 12
    EXPECT_EQ(room->lVal(CBldgCalcR::lsOpenings), 26);  // 25.5 -> 26
    EXPECT_EQ(room->lVal(CBldgCalcR::lsInfLoss), 2002); // 26 / 25 x 1925
    EXPECT_EQ(infilt->lVal(lsLoss), 1925);
}

// Each opening of the Job is rounded, not cut: 12.7 counts 13.
TEST_F(BuildingCalcTest, TheJobsOpeningAreaRoundsEachOpening) {
    AddInfilt(25);
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.0f, {12.7f, 10.2f});
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(mJob->lVal(3), 23); // 13 + 10
}

TEST_F(BuildingCalcTest, TinyOpeningsGiveNoShare) {
    AddInfilt(10);
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.0f, {0.5f, 0.5f});
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(mJob->lVal(3), 0);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsInfLoss), 0);
    EXPECT_EQ(room->lVal(lsLoss), 0);
    EXPECT_EQ(mJob->lVal(lsLoss), 770); // the infiltration still counts for the building
    EXPECT_EQ(Rows()[11].lLoss, 770);
}

TEST_F(BuildingCalcTest, DuctFractionsApplyToComponentsAndInfiltrationShare) {
    auto duct = Add(itDuct, "Duct", mZone); // first child of the zone
    SetIds(*duct, {2, 1, 3});               // heat pump, exposed, R-4: 0.15 and 0.15
    AddInfilt(10);                          // 770 / 245 / 220
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 110.0f, 0.2f, {10.0f}); // net 100: loss 1400, sensible 0.2 x 23.6 x 100 = 472
    auto people = Add(itPeople, "People", room);
    people->SetiProps(0, 2); // 460 latent, 600 sensible
    mCalc.CalcBldgHLHG();
    // The window has U 0: loss 0.
    EXPECT_EQ(room->lVal(CBldgCalcR::lsDuctLoss), 326);     // 0.15 x (1400 + 770) = 325.5
    EXPECT_EQ(room->lVal(CBldgCalcR::lsDuctSensible), 194); // 0.15 x (1072 + 220) = 193.8
    EXPECT_EQ(room->lVal(CBldgCalcR::lsUnused), 0);
    Loads(*room, 1400 + 770 + 326, 460 + 245, 1072 + 220 + 194);
    Loads(*duct, 326, 0, 194);
    EXPECT_EQ(Rows()[0].lLoss, 326);
    EXPECT_EQ(Rows()[0].lSensible, 194);
    EXPECT_EQ(Rows()[0].lLatent, 0);
    EXPECT_EQ(mJob->lVal(lsLoss), 1400 + 770 + 326);
}

TEST_F(BuildingCalcTest, DuctRowSumsTheRoomsOfZonesWithDucts) {
    auto duct = Add(itDuct, "Duct", mZone);
    SetIds(*duct, {2, 1, 1}); // 0.30 and 0.30
    auto zone2 = Add(itZone, "Zone 2", mJob);
    std::vector<rItem> rooms;
    for (const rItem& z : {mZone, mZone, zone2}) {
        rooms.push_back(AddRoom(z, "Room"));
        AddWall(rooms.back(), 100.0f, 0.1f); // 700 loss, 236 sensible
    }
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(rooms[0]->lVal(CBldgCalcR::lsDuctLoss), 210);
    EXPECT_EQ(rooms[2]->lVal(CBldgCalcR::lsDuctLoss), 0);
    EXPECT_EQ(Rows()[0].lLoss, 420);
    EXPECT_EQ(Rows()[0].lSensible, rooms[0]->lVal(CBldgCalcR::lsDuctSensible) +
                                       rooms[1]->lVal(CBldgCalcR::lsDuctSensible));
    EXPECT_EQ(mZone->lVal(lsLoss), 2 * 910);
    EXPECT_EQ(zone2->lVal(lsLoss), 700);
    EXPECT_EQ(mJob->lVal(lsLoss), 3 * 700 + 420);
}

// A duct whose (location, insulation) is not in the table gets no duct load of its own,
// whatever duct was computed before it.
TEST_F(BuildingCalcTest, DuctMissingFromTheTableNeverBorrowsFractions) {
    auto duct1 = Add(itDuct, "Duct", mZone);
    SetIds(*duct1, {2, 1, 1}); // 0.30
    auto room1 = AddRoom(mZone, "Room 1");
    AddWall(room1, 100.0f, 0.1f);
    auto zone2 = Add(itZone, "Zone 2", mJob);
    auto duct2 = Add(itDuct, "Duct", zone2);
    SetIds(*duct2, {2, 3, 1}); // location 3 has no "None" record
    auto room2 = AddRoom(zone2, "Room 2");
    AddWall(room2, 100.0f, 0.1f);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(room1->lVal(CBldgCalcR::lsDuctLoss), 210);
    EXPECT_EQ(room2->lVal(CBldgCalcR::lsDuctLoss), 0);
    EXPECT_EQ(room2->lVal(CBldgCalcR::lsDuctSensible), 0);
    Loads(*duct2, 0, 0, 0);
}

// A duct choice id outside a byte (only a damaged or foreign file holds one) finds no
// record like any other lookup: the duct adds nothing and the rest of the job calculates.
// The supply air takes no part in the lookup, so an odd one changes nothing.
TEST_F(BuildingCalcTest, DuctIdOutsideAByteFindsNoRecord) {
    struct Case {
        int32_t lSupplyAir, lLocation, lInsul;
        int32_t lDuctLoss, lDuctSensible; // 0.30 of 700 and 236 when the record is found
    };
    const Case cases[] = {{2, 1, 256, 0, 0},    {2, 257, 1, 0, 0}, {2, 1, -3, 0, 0},
                          {2, 70000, 1, 0, 0},  {2, -1, 1, 0, 0},  {-1, 1, 1, 210, 71},
                          {258, 1, 1, 210, 71}, {2, 1, 1, 210, 71}};
    auto duct = Add(itDuct, "Duct", mZone);
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.1f); // 700 loss, 236 sensible
    for (const Case& c : cases) {
        SetIds(*duct, {c.lSupplyAir, c.lLocation, c.lInsul});
        ASSERT_NO_THROW(mCalc.CalcBldgHLHG())
            << c.lSupplyAir << " " << c.lLocation << " " << c.lInsul;
        EXPECT_EQ(room->lVal(CBldgCalcR::lsDuctLoss), c.lDuctLoss) << c.lLocation;
        EXPECT_EQ(room->lVal(CBldgCalcR::lsDuctSensible), c.lDuctSensible) << c.lLocation;
        Loads(*room, 700 + c.lDuctLoss, 0, 236 + c.lDuctSensible);
        Loads(*duct, c.lDuctLoss, 0, c.lDuctSensible);
        EXPECT_EQ(mJob->lVal(lsLoss), 700 + c.lDuctLoss);
    }
}

TEST_F(BuildingCalcTest, SkylightReachesItsRoomThroughTheCeiling) {
    AddInfilt(10);
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.0f, {10.0f});
    auto ceiling = Add(itCeiling, "Ceiling", room);
    SetIds(*ceiling, {1, 0, 1, 0, 8}); // U 0.033 both seasons, dark roof: ETD 44
    SetArea(*ceiling, 210.0f);
    auto skylight = Add(itSkylight, "Skylight", ceiling);
    SetIds(*skylight, {0, 0, 0, 0, 5});
    skylight->SetfVal(3, 0.5f);
    SetArea(*skylight, 10.0f);
    mCalc.CalcBldgHLHG();
    Loads(*ceiling, 462, 0, 290); // net 200: 70 x 0.033 x 200; 44 x 0.033 x 200 = 290.4
    EXPECT_EQ(skylight->lVal(lsLoss), 350);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsCompLoss), 462 + 350);
    EXPECT_EQ(room->lVal(CBldgCalcR::lsOpenings), 10); // the skylight is no opening
    EXPECT_EQ(mJob->lVal(3), 10);
    EXPECT_EQ(Rows()[10].lLoss, 350);
    EXPECT_EQ(Rows()[3].lLoss, 462);
}

TEST_F(BuildingCalcTest, WithoutDesignConditionsNothingChanges) {
    auto room = AddRoom(mZone, "Room");
    auto wall = AddWall(room, 100.0f, 0.1f);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(mJob->lVal(lsLoss), 700);
    Store().RemoveFromBldg(*mDesign);
    mTree.Remove(mDesign->sLUID());
    wall->SetfVal(3, 0.2f);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(wall->lVal(lsLoss), 700);
    EXPECT_EQ(mJob->lVal(lsLoss), 700);
    EXPECT_EQ(Rows()[2].lLoss, 700);
}

TEST_F(BuildingCalcTest, WithoutInfiltrationRoomsGetNoShare) {
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.1f, {10.0f});
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(room->lVal(CBldgCalcR::lsInfLoss), 0);
    EXPECT_EQ(Rows()[11].lLoss, 0);
    EXPECT_EQ(mJob->lVal(lsLoss), 630);
}

TEST_F(BuildingCalcTest, JobWithoutRoomsStillHasCategories) {
    auto misc = Add(itMisc, "Misc", mJob);
    misc->SetiProps(0, 500);
    AddInfilt(10);
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(Rows()[6].lSensible, 500);
    Loads(*mJob, 770, 245, 720);
}

TEST_F(BuildingCalcTest, RecalculationStartsFromZero) {
    auto duct = Add(itDuct, "Duct", mZone);
    SetIds(*duct, {2, 1, 1});
    auto room = AddRoom(mZone, "Room");
    AddWall(room, 100.0f, 0.1f);
    mCalc.CalcBldgHLHG();
    mCalc.CalcBldgHLHG();
    Loads(*room, 910, 0, 236 + 71);
    Loads(*duct, 210, 0, 71);
    EXPECT_EQ(Rows()[0].lLoss, 210);
    EXPECT_EQ(mJob->lVal(lsLoss), 910);
}

TEST_F(BuildingCalcTest, DuctIsOnlyTheZonesFirstChild) {
    std::shared_ptr<CItem> found;
    EXPECT_FALSE(mCalc.rBldgCalc().bGetDuctThisZone(Node(mZone), found));
    AddRoom(mZone, "Room");
    EXPECT_FALSE(mCalc.rBldgCalc().bGetDuctThisZone(Node(mZone), found));
    Add(itDuct, "Duct", mZone); // after the room: not examined
    EXPECT_FALSE(mCalc.rBldgCalc().bGetDuctThisZone(Node(mZone), found));
    EXPECT_EQ(found, nullptr);
    auto zone2 = Add(itZone, "Zone 2", mJob);
    auto duct2 = Add(itDuct, "Duct", zone2);
    EXPECT_TRUE(mCalc.rBldgCalc().bGetDuctThisZone(Node(zone2), found));
    EXPECT_EQ(found, duct2);
}

} // namespace

namespace {

// A calculation finds a node's component in a table it fills at its start. A component
// that left the store since an earlier calculation is never taken from that one's table:
// its node, still in the tree, has no component now, and the next calculation says so.
TEST_F(BuildingCalcTest, AComponentGoneSinceTheLastCalculationIsNeverReached) {
    auto room = AddRoom(mZone, "Room");
    auto wall = AddWall(room, 100.0f, 0.1f, {10.0f});
    auto window = Store().rGetItemByKey(mTree.Item(wall->sLUID()).Child()->Key());
    mCalc.CalcBldgHLHG();
    Store().RemoveFromBldg(*window);
    window.reset(); // the store held the other reference: the component is gone
    EXPECT_THROW(mCalc.CalcBldgHLHG(), plat::ObjectMissingError);
}

TEST_F(BuildingCalcTest, OverflowStopsTheCalculationAndTheNextOneStartsClean) {
    auto room = AddRoom(mZone, "Room");
    auto people = Add(itPeople, "People", room);
    people->SetiProps(0, 8000000); // 300 x people leaves 32 bits
    EXPECT_THROW(mCalc.CalcBldgHLHG(), plat::OverflowError);
    people->SetiProps(0, 2);
    AddWall(room, 100.0f, 0.1f);
    mCalc.CalcBldgHLHG();
    Loads(*room, 700, 460, 600 + 236);
    // Outside a calculation the geometry is read from the store again.
    auto floor = Add(itFloor, "Floor", room);
    SetArea(*floor, 100.0f);
    EXPECT_EQ(mCalc.lVolBldg(), 800);
}

} // namespace
