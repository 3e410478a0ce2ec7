// Validation findings: slots, reports to the message sink, node images.

#include "calc/CItemCalcR.h"
#include "CalcFixture.h"

namespace {

// Every test starts with a job, its design conditions, a zone, a room and a 100 ft2 north wall
// under that room, so each finding below is caused only by what the test adds or changes.
class ValidationTest : public CalcFixture {
protected:
    ValidationTest() {
        AddJob();
        mDesign = AddDesign(95, 75, 0, 70);
        mZone = Add(itZone, "Zone", mJob);
        mRoom = Add(itRoom, "Room", mZone);
        mWall = Add(itWall, "Wall", mRoom);
        SetIds(*mWall, {1, 3, 1, dirN});
        SetArea(*mWall, 100.0f);
    }
    // The calculation and then the checks, as every command runs them.
    void Recheck() {
        // The sink's log is emptied first, so each check sees only the messages this pass raised;
        // a finding that still stands sends nothing.
        mSink.mLog.clear();
        mCalc.CalcBldgHLHG();
        // The checks run after the calculation, because findings such as a zero net area depend on
        // what the calculation has just produced.
        mCalc.ErrorCheckBldg();
    }
    // A component has three finding slots; 0 means clear, 1 an error and 2 a warning, as the log
    // lines "HaveError <finding> <level> <slot>" show.
    static std::vector<int> Slots(const CItem& arItem) {
        return {arItem.yErrorState(0), arItem.yErrorState(1), arItem.yErrorState(2)};
    }
    QString Image(const rItem& arItem) { return Node(arItem).Image(); }

    rItem mDesign, mZone, mRoom, mWall;
};

TEST_F(ValidationTest, DoorWithoutAreaIsReportedOnceAndCleared) {
    auto door = Add(itDoor, "Door", mWall);
    SetIds(*door, {1, 2, 1});
    // The room is collapsed first, so the test can see that the door's finding expands it.
    mRoom->rMyNode().SetExpanded(false);
    Recheck();
    // A door with no area gets an error in slot 0; the log line reads name, action, finding, level
    // 1 and slot 0.
    EXPECT_EQ(Slots(*door), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(mSink.mLog, QStringList{"Door HaveError AreaZero 1 0"});
    EXPECT_EQ(Image(door), "Error");
    EXPECT_TRUE(mRoom->rMyNode().Expanded()); // scrolled into view
    Recheck();
    EXPECT_TRUE(mSink.mLog.isEmpty()); // a standing finding is not raised again
    SetArea(*door, 20.0f);
    Recheck();
    // A clear names only the finding and its slot, without a level.
    EXPECT_EQ(mSink.mLog, QStringList{"Door RemoveError AreaZero 0"});
    EXPECT_EQ(Slots(*door), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Image(door), "Leaf");
}

struct AreaCase {
    int iType;
    const char* sName;
};

class AreaRuleTest : public ValidationTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaRuleTest, AreaNotAboveZeroIsAnError) {
    auto ceiling = Add(itCeiling, "Ceiling", mRoom);
    SetArea(*ceiling, 100.0f);
    const AreaCase& c = GetParam();
    // Each opening goes under the parent it belongs to: a skylight under the ceiling, a floor
    // under the room, and a door, window or glass door under the wall.
    const rItem parent = c.iType == itSkylight ? ceiling : c.iType == itFloor ? mRoom : mWall;
    auto item = Add(c.iType, c.sName, parent);
    // Both zero and a negative area fall under the same rule; the second pass logs nothing because
    // the finding from the first still stands and Recheck has emptied the log.
    for (float fArea : {0.0f, -3.0f}) {
        SetArea(*item, fArea);
        Recheck();
        EXPECT_EQ(item->yErrorState(0), 1) << fArea;
        EXPECT_TRUE(item->bHasError());
    }
    EXPECT_EQ(mSink.mLog.size(), 0);                         // raised at the first check only
    // NaN fails a "greater than zero" comparison, so it counts as not above 0 as well.
    SetArea(*item, std::numeric_limits<float>::quiet_NaN()); // not above 0 either
    // Only this item is checked and the log is not emptied, so the same slot must still hold 1.
    mCalc.rItemCalc().ErrorCheck(*item);
    EXPECT_EQ(item->yErrorState(0), 1);
    // Any positive area, even under one square foot, clears the finding.
    SetArea(*item, 0.5f);
    Recheck();
    EXPECT_EQ(item->yErrorState(0), 0);
    EXPECT_EQ(mSink.mLog, QStringList{QStringLiteral("%1 RemoveError AreaZero 0").arg(c.sName)});
}

INSTANTIATE_TEST_SUITE_P(Types, AreaRuleTest,
                         ::testing::Values(AreaCase{itDoor, "Door"}, AreaCase{itWindow, "Window"},
                                           AreaCase{itGlassdoor, "GlassDoor"},
                                           AreaCase{itSkylight, "Skylight"},
                                           AreaCase{itFloor, "Floor"}),
                         [](const auto& info) { return std::string(info.param.sName); });

// A window whose type, glass and frame have no U-factor cannot be calculated: an error in
// slot 1 until another frame is chosen, and then the loss is computed.
TEST_F(ValidationTest, WindowWithoutAUFactorIsAnErrorUntilChanged) {
    auto window = Add(itWindow, "Window", mWall);
    // Double pane, blinds between panes, metal frame; no inside shading, no coating, open.
    SetIds(*window, {3, 6, 3, 1, 1, 100});
    SetArea(*window, 20.0f);
    Recheck();
    // Missing U-factor is kept in slot 1, apart from the area rule in slot 0.
    EXPECT_EQ(Slots(*window), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(mSink.mLog, QStringList{"Window HaveError NoU 1 1"});
    EXPECT_TRUE(window->bHasError());
    EXPECT_EQ(Image(window), "Error");
    window->SetiProps(wnFrame, 1); // wood frame
    Recheck();
    EXPECT_EQ(mSink.mLog, QStringList{"Window RemoveError NoU 1"});
    EXPECT_FALSE(window->bHasError());
    // Once the frame gives a U-factor, the same pass both clears the finding and computes a real
    // loss.
    EXPECT_GT(window->lVal(lsLoss), 0);
}

TEST_F(ValidationTest, SlabWithoutPerimeterIsAWarning) {
    auto floor = Add(itFloor, "Floor", mRoom);
    SetIds(*floor, {6, 3, 8});
    SetArea(*floor, 500.0f);
    Recheck();
    // A slab with no perimeter gets level 2 in slot 1, a warning rather than an error.
    EXPECT_EQ(Slots(*floor), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(mSink.mLog, QStringList{"Floor HaveError PerimZero 2 1"});
    EXPECT_EQ(Image(floor), "Warning");
    EXPECT_FALSE(floor->bHasError()); // warnings do not block the results
    floor->SetiProps(0, 4);           // no slab any more
    Recheck();
    EXPECT_EQ(mSink.mLog, QStringList{"Floor RemoveError PerimZero 1"});
    EXPECT_EQ(Image(floor), "Leaf");
    // The slab type is chosen again, so the perimeter warning comes back at the next check, and
    // only the perimeter set below clears it.
    floor->SetiProps(0, 7);
    Recheck();
    floor->SetfVal(1, 80.0f); // a perimeter clears it
    Recheck();
    EXPECT_EQ(Slots(*floor), (std::vector<int>{0, 0, 0}));
}

TEST_F(ValidationTest, LowestSlotDecidesTheImage) {
    auto floor = Add(itFloor, "Floor", mRoom);
    SetIds(*floor, {6, 3, 8});
    // This floor has no area and no perimeter, so slot 0 holds an error and slot 1 a warning.
    Recheck();
    EXPECT_EQ(Slots(*floor), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Image(floor), "Error");

    auto misc = Add(itMisc, "Misc", mRoom);
    misc->SetiProps(0, 100);
    Recheck();
    // The slots are set by hand to show the image follows the first non-zero slot, not the more
    // severe level: warning in slot 0 over error in slot 1 shows "Warning".
    misc->SetyErrorState(0, 2);
    misc->SetyErrorState(1, 1);
    mCalc.rItemCalc().ErrorCheck(*misc);
    EXPECT_EQ(Image(misc), "Warning");
    misc->SetyErrorState(0, 1);
    mCalc.rItemCalc().ErrorCheck(*misc);
    EXPECT_EQ(Image(misc), "Error");
    misc->SetyErrorState(0, 0);
    misc->SetyErrorState(1, 0);
    mCalc.rItemCalc().ErrorCheck(*misc);
    EXPECT_EQ(Image(misc), "Leaf");
}

TEST_F(ValidationTest, MiscAndPeopleNeedAValue) {
    auto misc = Add(itMisc, "Misc", mRoom);
    auto people = Add(itPeople, "People", mRoom);
    // A negative count is flagged just like zero.
    people->SetiProps(0, -1);
    Recheck();
    EXPECT_EQ(mSink.mLog,
              (QStringList{"Misc HaveError MiscZero 1 0", "People HaveError PeopleZero 1 0"}));
    misc->SetiProps(0, 1);
    people->SetiProps(0, 1);
    Recheck();
    EXPECT_EQ(mSink.mLog,
              (QStringList{"Misc RemoveError MiscZero 0", "People RemoveError PeopleZero 0"}));
}

// A People component needs at least one person: none (as a new one starts) and fewer
// are flagged, one is not.
TEST_F(ValidationTest, PeopleNeedAtLeastOnePerson) {
    auto people = Add(itPeople, "People", mRoom);
    // Each pair is a head count and whether it must be flagged. The sequence switches between
    // flagged and not at every step, so each step expects exactly one raise or one clear.
    const std::pair<int32_t, bool> cases[] = {{0, true}, {1, false}, {-1, true}, {3, false}};
    bool bWasFlagged = false;
    for (const auto& [iCount, bFlagged] : cases) {
        people->SetiProps(0, iCount);
        Recheck();
        QStringList want;
        if (bFlagged && !bWasFlagged)
            want << "People HaveError PeopleZero 1 0";
        else if (!bFlagged && bWasFlagged)
            want << "People RemoveError PeopleZero 0";
        // The log is filtered to People lines, so findings on other components cannot disturb the
        // comparison.
        EXPECT_EQ(mSink.mLog.filter("People"), want) << iCount;
        bWasFlagged = bFlagged;
    }
}

TEST_F(ValidationTest, PartitionNeedsATemperatureDifference) {
    // Only this wall type needs a temperature difference; the missing difference goes to slot 2.
    mWall->SetiProps(0, 9);
    Recheck();
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(mSink.mLog, QStringList{"Wall HaveError NoTD 1 0"});
    // Setting this property gives the partition a difference and clears the finding.
    mWall->SetiProps(5, 5);
    Recheck();
    EXPECT_EQ(mSink.mLog, QStringList{"Wall RemoveError NoTD 0"});
    // Setting it back to zero raises the finding again, so the type change below has a standing
    // finding to clear.
    mWall->SetiProps(5, 0);
    Recheck();
    mWall->SetiProps(0, 1); // no partition any more
    Recheck();
    EXPECT_EQ(mSink.mLog, QStringList{"Wall RemoveError NoTD 0"});
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{0, 0, 0}));
}

TEST_F(ValidationTest, OpeningsFillingTheWallLeaveNoNetArea) {
    auto window = Add(itWindow, "Window", mWall);
    SetIds(*window, {1, 1, 1, 1, 1, 100}); // single pane, clear glass, wood frame
    // The window's 60 and the door's 40 together cover all 100 ft2 of the wall.
    SetArea(*window, 60.0f);
    auto door = Add(itDoor, "Door", mWall);
    // No ids are set for this door, but its area alone is enough to cut the wall's net area.
    SetArea(*door, 40.0f);
    Recheck();
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(mSink.mLog, QStringList{"Wall HaveError NetAreaZero 1 1"});
    EXPECT_EQ(mWall->fMyNetArea(), 0.0f);
    // The openings now exceed the wall, at 110 over 100; the net area stays at zero and the loss
    // with it, and since the finding already stands, nothing new is logged.
    SetArea(*door, 50.0f);
    Recheck();
    EXPECT_EQ(mWall->fMyNetArea(), 0.0f); // never negative
    EXPECT_EQ(mWall->lVal(lsLoss), 0);
    EXPECT_TRUE(mSink.mLog.isEmpty());
    // The net area is read back without another calculation: 100 less 60 and 20 gives 20.
    SetArea(*door, 20.0f);
    EXPECT_FLOAT_EQ(mWall->fMyNetArea(), 20.0f);
    EXPECT_EQ(mWall->yErrorState(1), 0);
}

TEST_F(ValidationTest, WallWithoutAreaHasBothAreaFindings) {
    // A wall with no gross area has two findings, gross area in slot 0 and net area in slot 1,
    // logged in that order.
    SetArea(*mWall, 0.0f);
    Recheck();
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(mSink.mLog,
              (QStringList{"Wall HaveError GrossAreaZero 1 0", "Wall HaveError NetAreaZero 1 1"}));
    EXPECT_EQ(Image(mWall), "Error");
}

TEST_F(ValidationTest, PartitionWithoutAreaOrDifferencesHoldsThreeFindings) {
    // This wall type also takes a temperature difference, so a zero area adds the NoTD finding in
    // slot 2 to the two area findings.
    mWall->SetiProps(0, 10);
    SetArea(*mWall, 0.0f);
    Recheck();
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(mSink.mLog,
              (QStringList{"Wall HaveError GrossAreaZero 1 0", "Wall HaveError NetAreaZero 1 1",
                           "Wall HaveError NoTD 1 0"}));
    SetArea(*mWall, 100.0f);
    Recheck();
    // Each clear names its own finding, so the message store can keep "NoTD".
    EXPECT_EQ(mSink.mLog,
              (QStringList{"Wall RemoveError GrossAreaZero 0", "Wall RemoveError NetAreaZero 1"}));
    // Only the temperature-difference finding is left.
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{0, 0, 1}));
}

TEST_F(ValidationTest, CeilingNetArea) {
    auto ceiling = Add(itCeiling, "Ceiling", mRoom);
    SetArea(*ceiling, 30.0f);
    auto skylight = Add(itSkylight, "Skylight", ceiling);
    // A skylight as large as its ceiling leaves the ceiling no net area, as openings do on a wall.
    SetArea(*skylight, 30.0f);
    Recheck();
    EXPECT_EQ(mSink.mLog, QStringList{"Ceiling HaveError NetAreaZero 1 1"});
    EXPECT_EQ(Image(ceiling), "Error");
}

TEST_F(ValidationTest, DesignInfiltrationAndJobAreNeverChecked) {
    auto infilt = Add(itInfilt, "Infiltration", mJob);
    // These three kinds are skipped by the checks, so an image set by hand survives a check.
    for (const rItem& r : {mDesign, infilt, mJob})
        Node(r).SetImage("Mine");
    Recheck();
    for (const rItem& r : {mDesign, infilt, mJob})
        EXPECT_EQ(Image(r), "Mine");
    // Unchecked images are kept, while the checks redraw the zone, wall and room images from each
    // node's children and expanded state.
    EXPECT_EQ(Image(mZone), "CollapsedWithKids");
    EXPECT_EQ(Image(mWall), "Collapsed");
    Node(mRoom).SetExpanded(true);
    Recheck();
    EXPECT_EQ(Image(mRoom), "Expanded");
}

TEST_F(ValidationTest, TemplatesAreNeverChecked) {
    // The item is made without being added to the building or the tree.
    auto tmpl = mModel.rNewItem(itDoor, QStringLiteral("fixed"));
    tmpl->SetsLUID(QStringLiteral("DefaultObj"));
    tmpl->SetbIsDefault(true);
    // The template has no node and no area, yet no slot is set, because templates are not checked
    // at all.
    mCalc.rItemCalc().ErrorCheck(*tmpl); // no node, no area: nothing happens
    EXPECT_EQ(Slots(*tmpl), (std::vector<int>{0, 0, 0}));
}

TEST_F(ValidationTest, WithoutDesignAreaFindingsWait) {
    // The design is removed from both the store and the tree, so the job has no design conditions
    // at all.
    Store().RemoveFromBldg(*mDesign);
    mTree.Remove(mDesign->sLUID());
    SetArea(*mWall, 0.0f);
    Recheck();
    // Without a design the area findings are held back, even though the wall has no area.
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{0, 0, 0}));
    auto design = AddDesign(95, 75, 0, 70);
    // A design added again lets the held-back findings appear at the next check.
    Recheck();
    EXPECT_EQ(Slots(*mWall), (std::vector<int>{1, 1, 0}));
}

} // namespace
