// Room and building geometry, recommended air changes, and the infiltration and
// fireplace catalogues.

#include "calc/CGeometryR.h"
#include "CalcFixture.h"
#include "CatalogueFakes.h"
#include "platform/core/Errors.h"

namespace {

// Each test starts from a job holding one zone with one room; the helpers add components under a
// given parent and set the values the geometry reads.
class GeometryTest : public CalcFixture {
protected:
    GeometryTest() {
        AddJob();
        mZone = Add(itZone, "Zone", mJob);
        mRoom = Add(itRoom, "Room", mZone);
    }
    rItem AddFloor(const rItem& arRoom, float afArea) {
        auto r = Add(itFloor, "Floor", arRoom);
        SetArea(*r, afArea);
        return r;
    }
    // Property 0 is the wall type; the tests treat types 3, 4 and 7 as below grade and type 9 as
    // above grade.
    rItem AddWall(const rItem& arRoom, int32_t alType, float afFt, float afIn) {
        auto r = Add(itWall, "Wall", arRoom);
        r->SetiProps(0, alType);
        SetHeight(*r, afFt, afIn);
        return r;
    }
    // The ids are set in the order tightness, fresh air, mode; mode 1 recomputes the air changes
    // from the floor area, mode 2 keeps the typed values.
    rItem AddInfilt(int32_t alTightness, int32_t alMode, int32_t alFreshAir = 0) {
        auto r = Add(itInfilt, "Infiltration", mJob);
        SetIds(*r, {alTightness, alFreshAir, alMode});
        return r;
    }
    rItem mZone, mRoom;
};

TEST_F(GeometryTest, FloorAreaRoundsAfterEveryAddition) {
    AddFloor(mRoom, 100.5f);
    AddFloor(mRoom, 100.5f);
    // The running sum is rounded after each floor, with halves going to the even neighbour: 100.5
    // becomes 100, then 100 + 100.5 = 200.5 becomes 200.
    EXPECT_EQ(CGeometryR::lRoomFloorArea(*mRoom), 200); // 100.5 -> 100, 200.5 -> 200
    auto other = Add(itRoom, "Other", mZone);
    AddFloor(other, 50.0f);
    EXPECT_EQ(CGeometryR::lRoomFloorArea(*mRoom), 200);         // floors of other rooms ignored
    EXPECT_FLOAT_EQ(CGeometryR::fGetFloorArea(mModel), 251.0f); // every floor, unrounded
}

TEST_F(GeometryTest, WallHeightAverageCountsZeroHeightWalls) {
    AddWall(mRoom, 1, 8.0f, 6.0f);
    AddWall(mRoom, 2, 0.0f, 0.0f);
    // The zero-height wall counts in the divisor: (8.5 + 0) / 2 = 4.25.
    EXPECT_FLOAT_EQ(CGeometryR::fAvgWallHt(*mRoom), 4.25f);
}

TEST_F(GeometryTest, RoomWithoutWallsIsEightFeet) {
    AddFloor(mRoom, 1000.0f);
    EXPECT_FLOAT_EQ(CGeometryR::fAvgWallHt(*mRoom), 8.0f);
    // With no wall at all the height falls back to 8 ft: 1000 ft2 x 8 = 8000 ft3.
    EXPECT_EQ(CGeometryR::lRoomVolume(*mRoom), 8000);
}

TEST_F(GeometryTest, OnlyBelowGradeWallsGiveNoHeight) {
    AddFloor(mRoom, 1000.0f);
    AddWall(mRoom, 3, 8.0f, 0.0f);
    AddWall(mRoom, 7, 9.0f, 0.0f);
    // Unlike a room with no walls, a room whose walls are all below grade gets a height of 0, not
    // 8 ft, and so a volume of 0.
    EXPECT_FLOAT_EQ(CGeometryR::fAvgWallHt(*mRoom), 0.0f);
    EXPECT_EQ(CGeometryR::lRoomVolume(*mRoom), 0);
}

TEST_F(GeometryTest, BelowGradeWallsAreLeftOutOfTheAverage) {
    AddWall(mRoom, 4, 20.0f, 0.0f);
    AddWall(mRoom, 1, 9.0f, 0.0f);
    AddWall(mRoom, 9, 8.0f, 0.0f); // a partition counts as above grade
    // The 20 ft wall of type 4 is left out: (9 + 8) / 2 = 8.5.
    EXPECT_FLOAT_EQ(CGeometryR::fAvgWallHt(*mRoom), 8.5f);
}

TEST_F(GeometryTest, RoomVolumeRoundsHalvesToEven) {
    AddFloor(mRoom, 1.0f);
    AddWall(mRoom, 1, 2.0f, 6.0f); // 2.5 ft x 1 ft2
    // 2.5 rounds down to 2 and 7.5 rounds up to 8: ties go to the even number.
    EXPECT_EQ(CGeometryR::lRoomVolume(*mRoom), 2);
    AddFloor(mRoom, 2.0f); // 2.5 ft x 3 ft2 = 7.5
    EXPECT_EQ(CGeometryR::lRoomVolume(*mRoom), 8);
}

TEST_F(GeometryTest, BuildingVolumeSumsRooms) {
    AddFloor(mRoom, 100.0f);
    auto other = Add(itRoom, "Other", mZone);
    AddFloor(other, 50.0f);
    AddWall(other, 1, 10.0f, 0.0f);
    // The first room has no walls and so 8 ft x 100 = 800; the second has a 10 ft wall and 50 ft2,
    // giving 500.
    EXPECT_EQ(CGeometryR::lGetVolBldg(mModel), 800 + 500);
}

TEST_F(GeometryTest, BuildingVolumeOverflowThrows) {
    AddFloor(mRoom, 2.0e8f);
    auto other = Add(itRoom, "Other", mZone);
    AddFloor(other, 2.0e8f); // 2 x 1.6e9 ft3
    // Each room alone fits in 32 bits, but the sum of 3.2e9 ft3 is larger than INT32_MAX, so the
    // building total throws plat::OverflowError.
    EXPECT_THROW(CGeometryR::lGetVolBldg(mModel), plat::OverflowError);
}

// Within a calculation the volume is walked once over the calculation's own table of
// components, floor area and wall heights in one walk per room: it must give what the
// store walk gives, room shape by room shape, and stop on the same overflow.
TEST_F(GeometryTest, TheCalculationsVolumeIsTheStoreWalks) {
    AddFloor(mRoom, 100.5f); // 100, then 100 + 50.25 -> 150
    AddFloor(mRoom, 50.25f);
    AddWall(mRoom, 1, 8.0f, 6.0f);
    AddWall(mRoom, 3, 20.0f, 0.0f); // below grade: left out
    AddWall(mRoom, 2, 9.0f, 0.0f);  // (8.5 + 9) / 2 = 8.75 ft x 150 = 1312.5 -> 1312
    auto belowOnly = Add(itRoom, "Below grade", mZone);
    AddFloor(belowOnly, 100.0f);
    AddWall(belowOnly, 7, 9.0f, 0.0f); // no height: 0
    auto noWalls = Add(itRoom, "No walls", mZone);
    AddFloor(noWalls, 100.0f); // 8 ft: 800
    Add(itRoom, "Empty", mZone); // no floor: 0
    EXPECT_EQ(CGeometryR::lGetVolBldg(mModel), 1312 + 0 + 800);
    // lVolBldg is read only between BeginPass and EndPass, which bracket the calculation's own
    // table.
    mCalc.BeginPass();
    EXPECT_EQ(mCalc.lVolBldg(), 1312 + 0 + 800);
    mCalc.EndPass();

    auto huge = Add(itRoom, "Huge", mZone);
    AddFloor(huge, 2.0e8f);
    // With the room holding 100 + 2e8 ft2 at 8 ft, both rooms reach about 1.6e9 ft3.
    AddFloor(noWalls, 2.0e8f); // 2 x 1.6e9 ft3
    EXPECT_THROW(CGeometryR::lGetVolBldg(mModel), plat::OverflowError);
    mCalc.BeginPass();
    EXPECT_THROW(mCalc.lVolBldg(), plat::OverflowError);
    mCalc.EndPass();
}

struct AchCase {
    int32_t lTightness;
    float fArea, fWinter, fSummer;
};

class AchTest : public ::testing::TestWithParam<AchCase> {};

TEST_P(AchTest, RecommendedAirChanges) {
    const AchCase& c = GetParam();
    float fSummer = -1.0f, fWinter = -1.0f;
    // The outputs come summer first, winter second, the reverse of the case's fields; starting
    // both at -1 shows that each one was written.
    CGeometryR::CalcInfiltACH(c.lTightness, c.fArea, fSummer, fWinter);
    EXPECT_FLOAT_EQ(fWinter, c.fWinter);
    EXPECT_FLOAT_EQ(fSummer, c.fSummer);
}

// Area 0 gives the highest rate for each tightness, and both 2400 and 9000 ft2 at tightness 3 give
// the same 1.0 and 0.5; tightness 0 and 4 give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchTest,
    ::testing::Values(AchCase{1, 1500.0f, 0.35f, 0.2f}, AchCase{2, 1200.0f, 1.0f, 0.5f},
                      AchCase{3, 2400.0f, 1.0f, 0.5f}, AchCase{3, 9000.0f, 1.0f, 0.5f},
                      AchCase{1, 0.0f, 0.4f, 0.2f}, AchCase{2, 0.0f, 1.2f, 0.5f},
                      AchCase{3, 0.0f, 2.2f, 0.8f}, AchCase{2, 3000.0f, 0.7f, 0.4f},
                      AchCase{0, 1000.0f, 0.0f, 0.0f}, AchCase{4, 1000.0f, 0.0f, 0.0f}));

TEST_F(GeometryTest, AutomaticAirChangesFollowTheFloorAreaWhenRead) {
    auto infilt = AddInfilt(1, 1);
    infilt->SetfVal(0, 9.0f);
    infilt->SetfVal(1, 9.0f);
    // In automatic mode a read replaces the typed 9s; with no floor area, tightness 1 gives 0.2
    // summer at index 0 and 0.4 winter at index 1, matching the ACH table.
    EXPECT_FLOAT_EQ(infilt->fVal(0), 0.2f);
    EXPECT_FLOAT_EQ(infilt->fValStored(1), 0.4f); // both refreshed by one read
    AddFloor(mRoom, 1500.0f);
    // After 1500 ft2 is added, the next read gives the table's winter value for that area.
    EXPECT_FLOAT_EQ(infilt->fVal(1), 0.35f);
    // The copy takes the stored values without refreshing them.
    infilt->SetfVal(0, 5.0f);
    infilt->SetfVal(1, 6.0f);
    auto copy = infilt->rCopyConstructor();
    EXPECT_FLOAT_EQ(copy->fValStored(0), 5.0f);
    EXPECT_FLOAT_EQ(copy->fValStored(1), 6.0f);
}

TEST_F(GeometryTest, ManualAirChangesStayAsTyped) {
    auto infilt = AddInfilt(3, 2);
    // Index 0 is summer and index 1 is winter, the same order the airflow uses.
    infilt->SetfVal(0, 0.7f);
    infilt->SetfVal(1, 1.3f);
    AddFloor(mRoom, 1500.0f);
    EXPECT_FLOAT_EQ(infilt->fVal(0), 0.7f);
    EXPECT_FLOAT_EQ(infilt->fVal(1), 1.3f);
}

TEST_F(GeometryTest, InfiltrationAirflow) {
    CInfInfiltR& cat = mCalc.rInfilt();
    float fW = -1.0f, fS = -1.0f;
    cat.FetchInfiltCFM(fW, fS);
    EXPECT_EQ(fW, 0.0f); // no Infiltration component
    EXPECT_EQ(fS, 0.0f);

    auto infilt = AddInfilt(1, 2, 50);
    cat.FetchInfiltCFM(fW, fS);
    EXPECT_EQ(fW, 50.0f); // house volume 0: only the fresh air
    EXPECT_EQ(fS, 50.0f);

    AddFloor(mRoom, 750.0f); // 6000 ft3
    infilt->SetfVal(0, 0.4f);
    infilt->SetfVal(1, 0.5f);
    cat.FetchInfiltCFM(fW, fS);
    // 750 ft2 x 8 ft = 6000 ft3; winter 6000 x 0.5 / 60 = 50 plus 50 fresh air gives 100, and
    // summer 6000 x 0.4 / 60 = 40 plus 50 gives 90.
    EXPECT_FLOAT_EQ(fW, 100.0f);
    EXPECT_FLOAT_EQ(fS, 90.0f);
}

TEST_F(GeometryTest, FireplaceAirflowUsesTheWholeHouse) {
    AddFloor(mRoom, 750.0f); // 6000 ft3
    auto other = Add(itRoom, "Other", mZone);
    AddFloor(other, 750.0f); // 6000 ft3 more
    const CInfFireplaceR& cat = mCalc.rFireplaces();
    float fCFM = 0.0f;
    cat.FetchFireplaceCFM(2, fCFM);
    EXPECT_FLOAT_EQ(fCFM, 40.0f); // 0.2 x 12000 / 60
    float fPoor = 0.0f;
    cat.FetchFireplaceCFM(3, fPoor);
    // Quality 3 gives 0.6 x 12000 / 60 = 120.
    EXPECT_FLOAT_EQ(fPoor, 120.0f);
    float fKept = 0.3f; // an unknown quality keeps what the caller passed
    cat.FetchFireplaceCFM(0, fKept);
    // The caller's 0.3 serves as the air change rate: 0.3 x 12000 / 60 = 60.
    EXPECT_FLOAT_EQ(fKept, 60.0f);
}

TEST_F(GeometryTest, InfiltrationAndFireplaceLists) {
    FakePropList tight(QStringLiteral("LstInfiltTightness"));
    tight.AddItem(QStringLiteral("kept"), 9);
    mCalc.rInfilt().PopulatePropsList(tight);
    EXPECT_EQ(tight.Ids(), (std::vector<int>{9, 1, 2, 3})); // not cleared first
    EXPECT_EQ(tight.Texts().at(1), "Best (excellent construction, sealed vapor barrier)");
    EXPECT_EQ(tight.Texts().at(3), "Poor (old homes, farm houses)");
    FakePropList other(QStringLiteral("Fireplace"));
    // Only a list named LstInfiltTightness is filled from the infiltration catalogue; a list with
    // any other name is left empty.
    mCalc.rInfilt().PopulatePropsList(other);
    EXPECT_TRUE(other.mItems.empty());

    other.AddItem(QStringLiteral("old"), 7);
    mCalc.rFireplaces().PopulatePropsList(other);
    // The fireplace catalogue clears the list before filling it, so the old id 7 is gone.
    EXPECT_EQ(other.Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(other.Texts().at(1), "Average - glass doors, damper");
}

TEST_F(GeometryTest, ReportLines) {
    auto infilt = AddInfilt(2, 2);
    infilt->SetfVal(0, 0.45f);
    infilt->SetfVal(1, 1.0f);
    // The winter figure comes from index 1 and the summer from index 0; 1.0 prints as "1 " and
    // 0.45 as ".45 ".
    EXPECT_EQ(mCalc.rInfilt().sDesc(*infilt),
              "- Tightness: Avg.; Winter ACH: 1 ; Summer ACH: .45 ");
    auto fireplace = Add(itFireplace, "Fireplace", mRoom);
    fireplace->SetiProps(0, 1);
    EXPECT_EQ(mCalc.rFireplaces().sDesc(*fireplace),
              "- Best - combustion air from outdoors, glass doors, damper");
    fireplace->SetiProps(0, 9);
    // An unknown quality leaves only the leading dash.
    EXPECT_EQ(mCalc.rFireplaces().sDesc(*fireplace), "- ");
}

} // namespace
