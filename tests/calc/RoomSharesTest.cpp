// The airflow shares by room: each room's share of its building's or its zone's loss and
// gain.

#include "calc/RoomShares.h"
#include "model/ModelFixture.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A small job: two zones, rooms with their loads, and a room directly under the job.
class AirflowShares : public ModelFixture {
protected:
    // Type numbers here are 9 for the job, 16 for a zone and 12 for a room; loss is kept in
    // lVal(0) and gain in lVal(2). The stray room hangs directly under the job, and its share is
    // set in advance so a later test can see it left alone.
    AirflowShares() {
        job = Add(9, "Job");
        Add(2, "Design", job);
        zone1 = Add(16, "First Floor", job);
        Add(4, "Duct", zone1);
        kitchen = Add(12, "Kitchen", zone1);
        den = Add(12, "Den", zone1);
        zone2 = Add(16, "Basement", job);
        rec = Add(12, "Rec Room", zone2);
        stray = Add(12, "Stray", job);
        Loads(kitchen, 3000, 6000);
        Loads(den, 1000, 2000);
        Loads(rec, 4000, 4000);
        Loads(job, 8000, 12000);
        Loads(zone1, 4000, 8000);
        Loads(zone2, 4000, 4000);
        stray->SetfVal(0, 0.5f);
    }
    static void Loads(const std::shared_ptr<CItem>& r, int32_t aLoss, int32_t aGain) {
        r->SetlVal(0, aLoss);
        r->SetlVal(2, aGain);
    }
    std::shared_ptr<CItem> job, zone1, zone2, kitchen, den, rec, stray;
};

// Building shares: kitchen loss 3000 / 8000 = 0.375 and gain 6000 / 12000 = 0.5. In every case
// checked, index 2 equals the larger of the room's loss and gain shares, e.g. rec max(0.5, 1/3) =
// 0.5.
TEST_F(AirflowShares, RoomsAndZonesOfTheBuilding) {
    zone1->SetfVal(0, 7.0f); // stale shares are replaced, not added to
    CalcFractionCFMPerRoom(mModel);
    EXPECT_FLOAT_EQ(kitchen->fValStored(0), 0.375f);
    EXPECT_FLOAT_EQ(kitchen->fValStored(1), 0.5f);
    EXPECT_FLOAT_EQ(kitchen->fValStored(2), 0.5f);
    EXPECT_FLOAT_EQ(den->fValStored(0), 0.125f);
    EXPECT_FLOAT_EQ(den->fValStored(2), 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(rec->fValStored(0), 0.5f);
    EXPECT_FLOAT_EQ(rec->fValStored(1), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(rec->fValStored(2), 0.5f);
    EXPECT_FLOAT_EQ(zone1->fValStored(0), 0.5f);
    EXPECT_FLOAT_EQ(zone1->fValStored(1), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(zone1->fValStored(2), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(zone2->fValStored(2), 0.5f);
    // A room that is not under a zone gets no share.
    EXPECT_EQ(stray->fValStored(0), 0.5f);
    EXPECT_EQ(stray->fValStored(1), 0.0f);
}

TEST_F(AirflowShares, TwoRoomsShareTheLossOfTheirZone) {
    // With the building loss equal to the first zone's, kitchen 3000 / 4000 = 0.75 and the zone
    // gets the whole 1.0.
    Loads(job, 4000, 8000);
    CalcFractionCFMPerRoom(mModel);
    EXPECT_FLOAT_EQ(kitchen->fValStored(0), 0.75f);
    EXPECT_FLOAT_EQ(den->fValStored(0), 0.25f);
    EXPECT_FLOAT_EQ(zone1->fValStored(0), 1.0f);
}

TEST_F(AirflowShares, NothingChangesWhileTheBuildingHasNoLossOrGain) {
    Loads(job, 0, 12000);
    // A building loss or gain of 0 makes the calculation write nothing at all, so the shares stay
    // at 0 instead of dividing by zero.
    CalcFractionCFMPerRoom(mModel);
    Loads(job, 8000, 0);
    CalcFractionCFMPerRoom(mModel);
    EXPECT_EQ(kitchen->fValStored(0), 0.0f);
    EXPECT_EQ(zone1->fValStored(2), 0.0f);
}

TEST_F(AirflowShares, RoomsOfOneZoneShareThatZonesLoads) {
    zone1->SetfVal(2, 0.9f);
    CalcFractionCFMPerRoomByZone(mModel, zone1->sLUID());
    // Shares are now of the zone: kitchen loss 3000 / 4000 = 0.75 and gain 6000 / 8000 = 0.75;
    // rooms of other zones are left unchanged.
    EXPECT_FLOAT_EQ(kitchen->fValStored(0), 0.75f);
    EXPECT_FLOAT_EQ(kitchen->fValStored(1), 0.75f);
    EXPECT_FLOAT_EQ(den->fValStored(1), 0.25f);
    EXPECT_FLOAT_EQ(den->fValStored(2), 0.25f);
    // The zone's own shares are cleared, not summed.
    EXPECT_EQ(zone1->fValStored(0), 0.0f);
    EXPECT_EQ(zone1->fValStored(1), 0.0f);
    EXPECT_EQ(zone1->fValStored(2), 0.9f);
    EXPECT_EQ(rec->fValStored(0), 0.0f);
}

TEST_F(AirflowShares, AZoneWithoutGainIsRefusedWithItsName) {
    Loads(zone2, 4000, 0);
    rec->SetfVal(0, 0.3f);
    zone2->SetfVal(0, 0.6f);
    PromptQueue prompts;
    mProgram.TestPrompts.Use(&prompts);
    // A zone gain of 0 stops the calculation after one notice naming the zone, and the shares it
    // would have written keep their earlier values.
    CalcFractionCFMPerRoomByZone(mModel, zone2->sLUID());
    mProgram.TestPrompts.Use(nullptr);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(
        prompts.Shown()[0].sText,
        QString(
            "The Basement zone has zero as a loss or gain.  Please fix that zone or remove it."));
    EXPECT_EQ(prompts.Shown()[0].eKind, PromptQueue::pkNotice);
    EXPECT_EQ(prompts.Shown()[0].eIcon, piNone);
    EXPECT_EQ(rec->fValStored(0), 0.3f);
    EXPECT_EQ(zone2->fValStored(0), 0.6f);
}

} // namespace
