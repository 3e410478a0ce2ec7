// The component checks: each type's conditions raised and cleared on their slots, the
// findings the message sink hears (only when a condition starts or ends), and the node
// images; then the whole-building pass.

#include "CommCalcFixture.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each test starts with a job in the tree, and every component is added under it or under one of
// its children.
class CommValidation : public CommCalcFixture {
protected:
    void SetUp() override { AddJob(); }

    // These are the three error-state slots of an item. A value of 1 shows as the Error image and
    // a value of 2, alone, as Warning, as the slab-without-perimeter case shows.
    static std::array<int, 3> Slots(const CItem& arItem) {
        return {arItem.yErrorState(0), arItem.yErrorState(1), arItem.yErrorState(2)};
    }
    // The image is read from the tree node that matches the item's LUID, so it reflects what the
    // tree displays rather than the item's own fields.
    QString Image(const rItem& arItem) const { return mTree.Item(arItem->sLUID()).Image(); }
    // The sink's log since the last call.
    QStringList Heard() {
        QStringList as = mSink.Log;
        mSink.Log.clear();
        return as;
    }
};

// One fresh component: setUp changes it from its defaults, and aiSlots, heard and sImage are what
// a single ErrorCheck must leave. Each finding reads as name, action, key and two numbers, and the
// first number matches the level written to the slot.
struct RaiseCase {
    const char* sName;
    int iType;
    std::function<void(CItem&)> setUp;
    std::array<int, 3> aiSlots;
    QStringList heard;
    const char* sImage;
};

// Only zero counts are flagged: a door or people count below 0 raises nothing. Ceilings and walls
// show Collapsed when clean, while the other types show Leaf.
const RaiseCase kRaiseCases[] = {
    {"ceiling of no area",
     ctCeiling,
     [](CItem&) {},
     {1, 0, 0},
     // One key for the area of a ceiling, whichever pass finds it.
     {"X HaveError GrossAreaZero 1 0"},
     "Error"},
    {"ceiling below unconditioned space without differences",
     ctCeiling,
     [](CItem& r) {
         r.rAreaInfo()->SetfArea(100.0f);
         r.SetiProps(cip::Ceiling::iType, 1);
     },
     {0, 0, 1},
     {"X HaveError NoTD 1 0"},
     "Error"},
    {"ceiling of another type needs none",
     ctCeiling,
     [](CItem& r) {
         r.rAreaInfo()->SetfArea(100.0f);
         r.SetiProps(cip::Ceiling::iType, 3);
     },
     {0, 0, 0},
     {},
     "Collapsed"},
    {"door with no doors", ctDoor, [](CItem&) {}, {1, 0, 0}, {"X HaveError QZero 1 0"}, "Error"},
    {"door count below 0",
     ctDoor,
     [](CItem& r) { r.SetiProps(cip::Door::iQuantity, -1); },
     {0, 0, 0},
     {},
     "Leaf"},
    {"duct rows with percentages but no kind",
     ctDuct,
     [](CItem& r) {
         // The percentages total 100 but neither row names supply or return, so the duct is
         // flagged for a zero percentage total rather than for any kind's total.
         r.SetiProps(cip::Duct::iSlot(0, cip::Duct::iPercent), 50);
         r.SetiProps(cip::Duct::iSlot(1, cip::Duct::iPercent), 50);
     },
     {1, 0, 0},
     {"X HaveError ZeroPCTotal 1 0"},
     "Error"},
    {"duct supply exactly 100",
     ctDuct,
     [](CItem& r) {
         namespace D = cip::Duct;
         for (int16_t row : {0, 1}) {
             r.SetiProps(D::iSlot(row, D::iPercent), 50);
             r.SetiProps(D::iSlot(row, D::iSupplyOrReturn), D::iSupply);
         }
     },
     {0, 0, 0},
     {},
     "Leaf"},
    {"duct supply and return above 100",
     ctDuct,
     [](CItem& r) {
         namespace D = cip::Duct;
         // Each kind totals 60 + 60 = 120, so both the supply and the return conditions are
         // raised, one in each of the last two slots.
         const int32_t kinds[] = {D::iSupply, D::iSupply, D::iReturn, D::iReturn};
         for (int16_t row = 0; row < 4; ++row) {
             r.SetiProps(D::iSlot(row, D::iPercent), 60);
             r.SetiProps(D::iSlot(row, D::iSupplyOrReturn), kinds[row]);
         }
     },
     {0, 1, 1},
     {"X HaveError SupplyOver100PC 1 0", "X HaveError ReturnOver100PC 1 0"},
     "Error"},
    {"slab without perimeter",
     ctFloor,
     [](CItem& r) {
         r.rAreaInfo()->SetfArea(900.0f);
         r.SetiProps(cip::Floor::iLocation, 4);
     },
     {0, 2, 0},
     {"X HaveError PerimZero 2 1"},
     "Warning"},
    {"slab of no area and no perimeter",
     ctFloor,
     [](CItem& r) { r.SetiProps(cip::Floor::iLocation, 5); },
     {1, 2, 0},
     {"X HaveError AreaZero 1 0", "X HaveError PerimZero 2 1"},
     "Error"},
    {"floor over unconditioned space without differences",
     ctFloor,
     [](CItem& r) {
         r.rAreaInfo()->SetfArea(900.0f);
         r.SetiProps(cip::Floor::iLocation, 2);
     },
     {0, 0, 1},
     {"X HaveError NoTD 1 0"},
     "Error"},
    {"floor difference below 0 with the other 0",
     ctFloor,
     [](CItem& r) {
         r.rAreaInfo()->SetfArea(900.0f);
         r.SetiProps(cip::Floor::iLocation, 2);
         // With the summer difference still at 0, a winter difference of -5 is enough for the
         // floor to raise no missing-difference condition.
         r.SetiProps(cip::Floor::iWinterTD, -5);
     },
     {0, 0, 0},
     {},
     "Leaf"},
    {"lights without watts",
     ctLights,
     [](CItem& r) { r.SetiProps(cip::Lights::iSlot(0, cip::Lights::iType), 1); },
     {1, 0, 0},
     {"X HaveError LightsZero 1 0"},
     "Error"},
    {"lights with watts",
     ctLights,
     [](CItem& r) {
         namespace L = cip::Lights;
         r.SetiProps(L::iSlot(0, L::iType), 1);
         r.SetiProps(L::iSlot(0, L::iWattsPer), 60);
         r.SetiProps(L::iSlot(0, L::iBulbs), 1);
         r.SetiProps(L::iSlot(0, L::iFixtures), 1);
     },
     {0, 0, 0},
     {},
     "Leaf"},
    {"misc without loads", ctMisc, [](CItem&) {}, {1, 0, 0}, {"X HaveError MiscZero 1 0"}, "Error"},
    {"misc with a latent load only",
     ctMisc,
     [](CItem& r) { r.SetiProps(cip::Misc::iOtherLatent, 10); },
     {0, 0, 0},
     {},
     "Leaf"},
    {"partition of no area and no differences",
     ctPartition,
     [](CItem&) {},
     {1, 1, 0},
     {"X HaveError AreaZero 1 0", "X HaveError NoTD 1 0"},
     "Error"},
    {"people: neither people nor air",
     ctPeople,
     [](CItem&) {},
     {1, 0, 0},
     {"X HaveError Neither 1 0"},
     "Error"},
    {"people: air only",
     ctPeople,
     [](CItem& r) { r.SetiProps(cip::People::iFreshAirCFM, 50); },
     {0, 0, 0},
     {},
     "Leaf"},
    {"people count below 0",
     ctPeople,
     [](CItem& r) { r.SetiProps(cip::People::iQuantity, -3); },
     {0, 0, 0},
     {},
     "Leaf"},
    {"skylight of no area",
     ctSkylight,
     [](CItem&) {},
     {1, 0, 0},
     {"X HaveError AreaZero 1 0"},
     "Error"},
    {"window of no area",
     ctWindow,
     [](CItem&) {},
     {1, 0, 0},
     {"X HaveError AreaZero 1 0"},
     "Error"},
    // A wall's only conditions are the load calculation's net-area ones.
    {"wall of no area", ctWall, [](CItem&) {}, {0, 0, 0}, {}, "Collapsed"},
};

// Every case gets its own new item under the job, so no slot or log entry carries over between
// cases.
TEST_F(CommValidation, EachTypesConditionsAreRaisedOnceOnTheirSlots) {
    for (const RaiseCase& c : kRaiseCases) {
        // A second ErrorCheck with nothing changed must leave the slots as they were and add
        // nothing to the log, because findings are sent only when a condition starts or ends.
        auto item = Add(c.iType, "X", mJob);
        c.setUp(*item);
        item->ErrorCheck();
        EXPECT_EQ(Slots(*item), c.aiSlots) << c.sName;
        EXPECT_EQ(Heard(), c.heard) << c.sName;
        EXPECT_EQ(Image(item), QString(c.sImage)) << c.sName;
        // Nothing new: the message store hears nothing.
        item->ErrorCheck();
        EXPECT_EQ(Heard(), QStringList()) << c.sName;
        EXPECT_EQ(Slots(*item), c.aiSlots) << c.sName;
    }
}

// Each sequence works on one item, and each step's change adds to the ones before it, so a step's
// expected slots depend on the whole history so far.
TEST_F(CommValidation, ConditionsClearWhenTheirPremiseEnds) {
    struct Step {
        std::function<void(CItem&)> change;
        std::array<int, 3> aiSlots;
        QStringList heard;
    };
    struct Sequence {
        const char* sName;
        int iType;
        std::vector<Step> steps;
    };
    namespace F = cip::Floor;
    // In the floor sequence, a summer difference of -4 leaves the existing NoTD condition in place
    // and sends nothing; only the winter difference of 10 clears it. Moving to location 3 with
    // both differences at 0 then raises nothing.
    const Sequence sequences[] = {
        {"slab to another location",
         ctFloor,
         {{[](CItem& r) {
               r.rAreaInfo()->SetfArea(900.0f);
               r.SetiProps(F::iLocation, 4);
           },
           {0, 2, 0},
           {"X HaveError PerimZero 2 1"}},
          {[](CItem& r) { r.SetiProps(F::iLocation, 1); },
           {0, 0, 0},
           {"X RemoveError PerimZero 1"}}}},
        {"over unconditioned space: a difference, then below 0 leaves it",
         ctFloor,
         {{[](CItem& r) {
               r.rAreaInfo()->SetfArea(900.0f);
               r.SetiProps(F::iLocation, 2);
           },
           {0, 0, 1},
           {"X HaveError NoTD 1 0"}},
          {[](CItem& r) { r.SetiProps(F::iSummerTD, -4); }, {0, 0, 1}, {}},
          {[](CItem& r) { r.SetiProps(F::iWinterTD, 10); }, {0, 0, 0}, {"X RemoveError NoTD 0"}},
          {[](CItem& r) {
               r.SetiProps(F::iWinterTD, 0);
               r.SetiProps(F::iSummerTD, 0);
               r.SetiProps(F::iLocation, 3);
           },
           {0, 0, 0},
           {}}}},
        {"ceiling type 1 to another type",
         ctCeiling,
         {{[](CItem& r) {
               r.rAreaInfo()->SetfArea(100.0f);
               r.SetiProps(cip::Ceiling::iType, 1);
           },
           {0, 0, 1},
           {"X HaveError NoTD 1 0"}},
          {[](CItem& r) { r.SetiProps(cip::Ceiling::iType, 4); },
           {0, 0, 0},
           {"X RemoveError NoTD 0"}}}},
        {"duct totals back within 100",
         ctDuct,
         {{[](CItem& r) {
               namespace D = cip::Duct;
               r.SetiProps(D::iSlot(0, D::iPercent), 100);
               r.SetiProps(D::iSlot(0, D::iSupplyOrReturn), D::iSupply);
               r.SetiProps(D::iSlot(1, D::iPercent), 10);
               r.SetiProps(D::iSlot(1, D::iSupplyOrReturn), D::iSupply);
           },
           {0, 1, 0},
           {"X HaveError SupplyOver100PC 1 0"}},
          {[](CItem& r) { r.SetiProps(cip::Duct::iSlot(1, cip::Duct::iSupplyOrReturn), 0); },
           {0, 0, 0},
           {"X RemoveError SupplyOver100PC 0"}}}},
        {"people: nobody, then people",
         ctPeople,
         {{[](CItem&) {}, {1, 0, 0}, {"X HaveError Neither 1 0"}},
          {[](CItem& r) { r.SetiProps(cip::People::iQuantity, -1); }, {1, 0, 0}, {}},
          {[](CItem& r) { r.SetiProps(cip::People::iQuantity, 3); },
           {0, 0, 0},
           {"X RemoveError Neither 0"}}}},
    };
    // The step index is streamed with each expectation so that a failure names the sequence and
    // the step together.
    for (const Sequence& seq : sequences) {
        auto item = Add(seq.iType, "X", mJob);
        int iStep = 0;
        for (const Step& step : seq.steps) {
            step.change(*item);
            item->ErrorCheck();
            EXPECT_EQ(Slots(*item), step.aiSlots) << seq.sName << ", step " << iStep;
            EXPECT_EQ(Heard(), step.heard) << seq.sName << ", step " << iStep;
            ++iStep;
        }
    }
}

TEST_F(CommValidation, ACeilingsAreaIsOneConditionForBothPasses) {
    // Without a Time of Peak Load only the check sees the ceiling of no area.
    AddDesign();
    auto ceiling = Add(ctCeiling, "Roof", mJob);
    // These are the same identifiers as the worked roof in CommSurfaceLoadTest, so the load
    // calculation finds a real U factor and only the area is missing.
    SetIds(*ceiling, {3, 7, 2, 7, 4});
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    EXPECT_EQ(Slots(*ceiling), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(Heard(), QStringList({"Roof HaveError GrossAreaZero 1 0"}));
    // The Time added: the net area finds slot 0 taken and reports nothing again; the net
    // area (slot 1) is the load calculation's own.
    AddTime(12);
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    // Only the load calculation's NetAreaZero is new here. GrossAreaZero is still held from the
    // first check, so no second finding for it appears.
    EXPECT_EQ(Heard(), QStringList({"Roof HaveError NetAreaZero 1 1"}));
    // The area fixed: both slots and both findings go, whichever pass comes first.
    SetArea(*ceiling, 900.0f);
    // The load calculation alone clears both findings. The building check that follows must
    // therefore find nothing left to remove.
    mCalc.CalcBldgHLHG();
    EXPECT_EQ(Heard(),
              QStringList({"Roof RemoveError GrossAreaZero 0", "Roof RemoveError NetAreaZero 1"}));
    mCalc.ErrorCheckBldg();
    EXPECT_EQ(Heard(), QStringList());
    EXPECT_EQ(Slots(*ceiling), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Image(ceiling), QString("Collapsed"));
}

TEST_F(CommValidation, TheBuildingPassSkipsTheJobWideComponents) {
    auto design = AddDesign();
    auto time = AddTime(12);
    auto infilt = Add(ctInfilt, "Infiltration", mJob);
    auto wall = Add(ctWall, "Wall", mJob);
    auto window = Add(ctWindow, "Window", wall);
    auto lights = Add(ctLights, "Lights", mJob);
    // The building check runs before any load calculation, so the wall has no net-area condition
    // yet while its window and the lights are flagged.
    mCalc.ErrorCheckBldg();
    // The job, the design, the time and the infiltration item are all skipped by the building
    // pass, so all three of their slots stay at 0.
    for (const rItem& r : {mJob, design, time, infilt})
        EXPECT_EQ(Slots(*r), (std::array<int, 3>{0, 0, 0})) << r->sProps(0).toStdString();
    EXPECT_EQ(Heard(),
              QStringList({"Window HaveError AreaZero 1 0", "Lights HaveError LightsZero 1 0"}));
    EXPECT_EQ(Image(window), QString("Error"));
    // A wall shows the net-area conditions of the load calculation.
    mCalc.CalcBldgHLHG();
    mCalc.ErrorCheckBldg();
    EXPECT_EQ(Image(wall), QString("Error"));
    EXPECT_TRUE(wall->bHasError());
}

} // namespace
