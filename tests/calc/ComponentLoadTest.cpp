// Loads of single components.

#include "CalcFixture.h"
#include "platform/core/Errors.h"

namespace {

class ComponentLoadTest : public CalcFixture {
protected:
    ComponentLoadTest() {
        AddJob();
        // STD 20, W 70, daily range Medium, 100 grains at 75 F and 50 %: moisture 36.
        mDesign = AddDesign(95, 75, 0, 70);
        mZone = Add(itZone, "Zone", mJob);
        mRoom = Add(itRoom, "Room", mZone);
    }
    // A wall with stored U (kept when the lookup finds no record).
    rItem AddWall(int32_t alType, int32_t alCavity, int32_t alExterior, float afArea,
                  float afStoredU = 0.0f) {
        auto r = Add(itWall, "Wall", mRoom);
        SetIds(*r, {alType, alCavity, alExterior, 2});
        SetArea(*r, afArea);
        r->SetfVal(3, afStoredU);
        return r;
    }
    rItem mDesign, mZone, mRoom;
};

TEST_F(ComponentLoadTest, WoodFrameWall) {
    auto wall = AddWall(1, 0, 0, 100.0f, 0.1f); // no record: the stored U 0.1 is used
    wall->SetlVal(lsLatent, -7);
    wall->CalcHLHG();
    Loads(*wall, 700, -7, 236);           // 70 x 0.1 x 100; ETD 23.6 x 0.1 x 100; latent untouched
    EXPECT_EQ(wall->fValStored(2), 0.1f); // cooling U follows the heating U
}

TEST_F(ComponentLoadTest, FramePartitionUsesItsEnteredDifferences) {
    auto wall = AddWall(9, 0, 0, 100.0f, 0.1f);
    wall->SetiProps(4, 30);
    wall->SetiProps(5, 25);
    wall->CalcHLHG();
    Loads(*wall, 300, 0, 200);                        // 0.1 x 30 x 100; (25 - 5) x 0.1 x 100
    SetDesign(*mDesign, 95, 75, -40, 70, 100, 2, 50); // W does not matter
    wall->CalcHLHG();
    EXPECT_EQ(wall->lVal(lsLoss), 300);
}

TEST_F(ComponentLoadTest, WallTakesAWinterDifferenceBeyond16Bits) {
    // A damaged job's winter difference of 40070 reaches every wall kind whole, as it
    // reaches every other component, instead of wrapping to a negative 16-bit value.
    SetDesign(*mDesign, 95, 75, -40000, 70, 100, 2, 50);
    for (int32_t lType : {1, 2, 5, 11, 12}) {
        auto wall = AddWall(lType, 0, 0, 100.0f, 0.125f); // no record: stored U 0.125
        wall->CalcHLHG();
        EXPECT_EQ(wall->lVal(lsLoss), 500875) << "wall type " << lType; // 40070 x 0.125 x 100
    }
}

TEST_F(ComponentLoadTest, WallFoundInTheCatalogue) {
    auto log = AddWall(11, 16, 17, 100.0f); // U 0.091, ETD group 8: 1.7 + 20 - 4
    log->CalcHLHG();
    Loads(*log, 637, 0, 161);
    auto wood = AddWall(1, 3, 1, 100.0f); // U 0.08
    wood->CalcHLHG();
    Loads(*wood, 560, 0, 189); // 70 x 0.08 x 100; 23.6 x 0.08 x 100 = 188.8
    EXPECT_FLOAT_EQ(wood->fValStored(3), 0.08f);
    EXPECT_FLOAT_EQ(wood->fValStored(2), 0.08f);
}

TEST_F(ComponentLoadTest, ExteriorThirteenBecomesTheNearestRecord) {
    auto wall = AddWall(5, 3, 13, 100.0f);
    wall->CalcHLHG();
    EXPECT_EQ(wall->iProps(1), 17);
    EXPECT_EQ(wall->iProps(2), 28);
    EXPECT_FLOAT_EQ(wall->fValStored(3), 0.038f); // record (5, 17, 28)
    Loads(*wall, 266, 0, 59);                     // ETD of group 11: 15.6
}

TEST_F(ComponentLoadTest, FailedWallLookupKeepsHeatingUForCooling) {
    auto wall = AddWall(1, 19, 32, 50.0f, 0.25f);
    wall->SetfVal(2, 9.0f);
    wall->CalcHLHG();
    EXPECT_EQ(wall->fValStored(3), 0.25f);
    EXPECT_EQ(wall->fValStored(2), 0.25f);
}

TEST_F(ComponentLoadTest, WallLoadsUseTheNetArea) {
    auto wall = AddWall(1, 3, 1, 120.0f); // U 0.08
    auto window = Add(itWindow, "Window", wall);
    SetArea(*window, 20.0f);
    wall->CalcHLHG();
    EXPECT_EQ(wall->lVal(lsLoss), 560); // 70 x 0.08 x 100
}

TEST_F(ComponentLoadTest, SlabUsesItsPerimeter) {
    // A slab (location 6, F-factor 0.41 per foot of perimeter) and a slab with perimeter
    // ducts (7, F-factor 1.14) both take the perimeter, not the area.
    const std::pair<int32_t, int32_t> cases[] = {{6, 3444},  // 70 x 0.41 x 120
                                                 {7, 9576}}; // 70 x 1.14 x 120
    for (const auto& [iLocation, lLoss] : cases) {
        auto slab = Add(itFloor, "Slab", mRoom);
        SetIds(*slab, {iLocation, 3, 8});
        SetArea(*slab, 900.0f);
        slab->SetfVal(1, 120.0f);
        slab->SetlVal(lsSensible, 0);
        slab->CalcHLHG();
        SCOPED_TRACE(iLocation);
        Loads(*slab, lLoss, 0, 0); // the gain stays unwritten
    }

    auto garage = Add(itFloor, "Over garage", mRoom);
    SetIds(*garage, {4, 1, 3}); // U 0.076 both seasons
    SetArea(*garage, 100.0f);
    garage->SetfVal(1, 120.0f);
    garage->CalcHLHG();
    Loads(*garage, 532, 0, 114); // 70 x 0.076 x 100; ETD 15 x 0.076 x 100

    auto mobile = Add(itFloor, "Mobile", mRoom);
    SetIds(*mobile, {8, 2, 11}); // 0.25 both seasons; the gain uses the STD
    SetArea(*mobile, 100.0f);
    mobile->CalcHLHG();
    Loads(*mobile, 1750, 0, 500);
}

TEST_F(ComponentLoadTest, MiscAndPeople) {
    auto misc = Add(itMisc, "Kitchen", mRoom);
    misc->SetiProps(0, 1200);
    misc->CalcHLHG();
    Loads(*misc, 0, 0, 1200);
    auto people = Add(itPeople, "People", mRoom);
    people->SetiProps(0, 4);
    people->CalcHLHG();
    Loads(*people, 0, 920, 1200);
    people->SetiProps(0, 8000000); // 300 x people leaves 32 bits
    EXPECT_THROW(people->CalcHLHG(), plat::OverflowError);
}

TEST_F(ComponentLoadTest, InfiltrationAirflows) {
    auto floor = Add(itFloor, "Floor", mRoom);
    SetArea(*floor, 750.0f); // no walls: 8 ft, 6000 ft3
    auto infilt = Add(itInfilt, "Infiltration", mJob);
    SetIds(*infilt, {2, 0, 2});                    // manual air changes
    infilt->SetfVal(0, 0.4f);                      // summer: 40 CFM
    infilt->SetfVal(1, 0.5f);                      // winter: 50 CFM
    SetDesign(*mDesign, 95, 75, 0, 70, 94, 2, 50); // moisture 94 - 64 = 30
    infilt->CalcHLHG();
    Loads(*infilt, 3850, 816, 880);
}

TEST_F(ComponentLoadTest, FireplaceLoss) {
    auto floor = Add(itFloor, "Floor", mRoom);
    SetArea(*floor, 750.0f); // 6000 ft3
    auto fireplace = Add(itFireplace, "Fireplace", mRoom);
    fireplace->SetiProps(0, 3); // 0.6 ACH: 60 CFM
    fireplace->SetlVal(lsLatent, 5);
    fireplace->CalcHLHG();
    Loads(*fireplace, 4620, 0, 0); // 70 x 1.1 x 60
}

TEST_F(ComponentLoadTest, HalvesRoundToEven) {
    SetDesign(*mDesign, 95, 75, 65, 70, 100, 2, 50); // W 5
    auto door = Add(itDoor, "Door", Add(itWall, "Wall", mRoom));
    SetIds(*door, {0, 0, 0}); // no record: stored U
    door->SetfVal(3, 0.5f);
    door->SetfVal(2, 0.0f);
    SetArea(*door, 1.0f);
    door->CalcHLHG();
    EXPECT_EQ(door->lVal(lsLoss), 2); // 2.5
    SetArea(*door, 3.0f);
    door->CalcHLHG();
    EXPECT_EQ(door->lVal(lsLoss), 8); // 7.5
    SetArea(*door, 5.0f);
    door->CalcHLHG();
    EXPECT_EQ(door->lVal(lsLoss), 12); // 12.5
}

TEST_F(ComponentLoadTest, SinglePrecisionFactorsShowInTheResult) {
    // 0.46 as a single is 0.4600000083..., so a product that is exactly a half with the
    // decimal 0.46 lies just above it with the single.
    auto wall = Add(itWall, "Wall", mRoom);
    auto door = Add(itDoor, "Door", wall);
    SetIds(*door, {1, 2, 1}); // wood, solid, no storm: U 0.46
    SetArea(*door, 0.5f);
    door->CalcHLHG();
    EXPECT_EQ(door->lVal(lsLoss), 16);    // 70 x 0.46 x 0.5 = 16.1
    EXPECT_EQ(door->lVal(lsSensible), 5); // 23.6 x 0.46 x 0.5 = 5.428
    SetArea(*door, 5.0f);
    SetDesign(*mDesign, 95, 75, 0, 75, 100, 2, 50); // W 75: 75 x 0.46 x 5 = 172.5
    door->CalcHLHG();
    EXPECT_EQ(door->lVal(lsLoss), 173); // 172.5000031..., not the even 172
}

TEST_F(ComponentLoadTest, GlassFacesItsWall) {
    auto south = AddWall(1, 3, 1, 200.0f);
    south->SetiProps(3, dirS);
    auto west = AddWall(1, 3, 1, 200.0f);
    west->SetiProps(3, dirW);
    // Single pane, clear, wood frame, no coating, no inside shading, unshaded: U 0.99;
    // HTM facing S 17 + 15 + 20 x 0.8 = 48, facing W 58 + 15 + 16 = 89.
    for (const rItem& wall : {south, west}) {
        auto window = Add(itWindow, "Window", wall);
        SetIds(*window, {1, 1, 1, 1, 1, 100});
        SetArea(*window, 10.0f);
        window->CalcHLHG();
        EXPECT_EQ(window->lVal(lsLoss), 693); // 10 x 70 x 0.99
        EXPECT_EQ(window->lVal(lsSensible), wall == south ? 480 : 890);
        EXPECT_FLOAT_EQ(window->fValStored(2), wall == south ? 48.0f : 89.0f);
    }
}

TEST_F(ComponentLoadTest, TypesWithoutOwnLoadsKeepTheirSlots) {
    const std::vector<rItem> items{mDesign, mJob, mZone, mRoom, Add(itDuct, "Duct", mZone)};
    for (const rItem& r : items) {
        for (int16_t slot = 0; slot < 3; ++slot)
            r->SetlVal(slot, 11 + slot);
        r->CalcHLHG();
        Loads(*r, 11, 12, 13);
    }
}

TEST_F(ComponentLoadTest, ChoiceIdOutsideAByteFindsNoRecord) {
    // A damaged file's id keeps the U-factors the door already held, as any failed
    // lookup does, and later calculations still run.
    auto door = Add(itDoor, "Door", Add(itWall, "Wall", mRoom));
    SetIds(*door, {1, 256, 1});
    door->SetfVal(3, 0.25f);
    door->SetfVal(2, 0.125f);
    EXPECT_NO_THROW(door->CalcHLHG());
    EXPECT_EQ(door->fValStored(3), 0.25f);
    EXPECT_EQ(door->fValStored(2), 0.125f);
    SetIds(*door, {1, -1, 1});
    EXPECT_NO_THROW(door->CalcHLHG());
    EXPECT_EQ(door->fValStored(3), 0.25f);
}

TEST_F(ComponentLoadTest, NeedsDesignConditions) {
    Store().RemoveFromBldg(*mDesign);
    auto misc = Add(itMisc, "Misc", mRoom);
    EXPECT_THROW(misc->CalcHLHG(), plat::ObjectMissingError);
}

} // namespace
