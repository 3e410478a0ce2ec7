/*
 * Tests CDuctTree, which builds a tree of job, zones and rooms from the model and shares the
 * airflow from CCFMMgr among them. Each node's Tag holds its CFM, and its text ends with that
 * figure. Build must run before any node is read. Tests call it again after they change loads or
 * answers, and it rebuilds from the model each time. Other cases cover check sums, changed
 * airflows with their minima and cap, rooms split into lettered outlets, per-zone answers, zero
 * loads and a building with no job.
 */
#include "ducts/CCFMMgr.h"
#include "ducts/CDuctTree.h"

#include "model/ModelFixture.h"
#include "support/PromptQueue.h"
#include "ui/CCleaner.h"

#include <gtest/gtest.h>

namespace {

// A house of one zone with a Kitchen (loss share 0.75) and a Den (gain share 0.6); the
// zone carries the whole building, so at 1200 CFM the rooms get 900 and 720.
class DuctTreeTest : public ModelFixture {
protected:
    DuctTreeTest() {
        mJob = Add(Codes().iJob, "My House");
        SetLoads(*mJob, 10000, 10000);
        mZone = Add(Codes().iZone, "First Floor", mJob);
        SetLoads(*mZone, 10000, 10000);
        mKitchen = Add(Codes().iRoom, "Kitchen", mZone);
        SetLoads(*mKitchen, 7500, 4000);
        mDen = Add(Codes().iRoom, "Den", mZone);
        SetLoads(*mDen, 2500, 6000);
        // 1200 house CFM gives the Kitchen 0.75 × 1200 = 900 and the Den 0.6 × 1200 = 720.
        mCFM.iHouseCFM(1200);
    }

    static void SetLoads(CItem& arItem, int32_t alLoss, int32_t alSensible) {
        arItem.SetlVal(0, alLoss);
        arItem.SetlVal(2, alSensible);
    }

    QStringList Texts() const {
        QStringList r;
        // The tree's items are indexed from 1 through Count.
        for (int i = 1; i <= mDuct.Count(); ++i) {
            r << mDuct.Item(i).Text();
        }
        return r;
    }
    plat::TreeNode& Node(const QString& asKey) { return mDuct.Item(asKey); }
    int32_t CFM(const QString& asKey) { return Node(asKey).Tag().toInt(); }

    std::shared_ptr<CItem> mJob, mZone, mKitchen, mDen;
    CCleaner mCleaner;
    CCFMMgr mCFM{mModel, mCleaner};
    plat::TreeNodes mDuct;
    // Declared after mCFM and mDuct because members are built in declaration order and the tree
    // holds both.
    CDuctTree mTree{mDuct, mModel, Store(), mCFM};
};

TEST_F(DuctTreeTest, HouseTreeSharesTheHouseAirflowAndChecksTotal) {
    mTree.Build();
    EXPECT_EQ(Texts(), QStringList({"My House CFM: 1200", "First Floor CFM: 1200",
                                    "[1] Kitchen CFM: 900", "[2] Den CFM: 720"}));
    EXPECT_EQ(mDuct.SelectedItem()->Key(), "h");
    EXPECT_EQ(CDuctTree::GetNodeType(Node("[2]")), CDuctTree::kRoom);
    mTree.ToggleCheck(Node("h")); // no check box
    mTree.ToggleCheck(Node("[1]"));
    mTree.ToggleCheck(Node("[2]"));
    EXPECT_EQ(mTree.llSumCheckedCFM(), 1620);
    CDuctLineSource rSource;
    rSource.sCFM = "1620";
    rSource.lSpeedID = 900;
    rSource.sSize = "28 X 10";
    // The checked rooms come out in order, which gives the "[1, 2]" prefix and the room names of
    // the line.
    rSource.rChecked = mTree.CheckedNodes();
    CDuctLine rLine;
    rLine.Constructor(false, rSource);
    EXPECT_EQ(rLine.sListBoxLine(), "[1, 2]\t1620 CFM at 900 fpm\tSize: 28 X 10");
    EXPECT_EQ(rLine.sRoomsServiced(), "Kitchen||Den||");
    mTree.ToggleCheck(Node("[2]"));
    EXPECT_EQ(mTree.llSumCheckedCFM(), 900);
}

TEST_F(DuctTreeTest, NoHouseAirflowUsesTheSuggestionAndKeepsItUnset) {
    mCFM.iHouseCFM(0);
    mJob->SetlVal(1, 0);
    mJob->SetlVal(2, 30000); // 2.5 tons: 1000 CFM
    mTree.Build();
    EXPECT_EQ(CFM("h"), 1000);
    EXPECT_EQ(mCFM.iHouseCFM(), 0);
}

TEST_F(DuctTreeTest, ChangedAirflowsKeepTheirMinimaAndCap) {
    struct Case {
        const char* sKey;
        const char* sReply;
        int32_t lExpected;
    };
    // A zone is raised to at least 100 and a room to at least 10, and an empty reply gives the
    // minimum. Text that does not parse leaves the house at 100. Commas are accepted, and
    // 2,000,000,000 is capped at 10,000,000.
    const Case aCases[] = {{"z1", "50", 100}, {"[1]", "5", 10},
                           {"[1]", "", 10},   {"z1", "", 100},
                           {"h", "abc", 100}, {"[2]", "2,000,000,000", 10'000'000}};
    for (const Case& rCase : aCases) {
        mTree.Build();
        mTree.ChangeCFM(Node(rCase.sKey), rCase.sReply);
        EXPECT_EQ(CFM(rCase.sKey), rCase.lExpected) << rCase.sKey << " " << rCase.sReply;
        EXPECT_TRUE(Node(rCase.sKey).Text().endsWith(QString::number(rCase.lExpected)));
    }
}

TEST_F(DuctTreeTest, ChangingANodeScalesWhatLiesBelowOnly) {
    mTree.Build();
    // Halving the house halves everything below it: 900 becomes 450 and 720 becomes 360.
    mTree.ChangeCFM(Node("h"), "600");
    EXPECT_EQ(CFM("z1"), 600);
    EXPECT_EQ(CFM("[1]"), 450);
    EXPECT_EQ(CFM("[2]"), 360);
    EXPECT_EQ(mCFM.iHouseCFM(), 1200); // the one-air-handler tree never stores it

    mTree.ChangeCFM(Node("[1]"), "150");
    mTree.SplitOutlet(Node("[1]"));
    EXPECT_EQ(Node("[1] A").Text(), "A CFM: 75");
    // Doubling the room from 150 to 300 doubles its outlets from 75 to 150 each. The zone and the
    // house are not touched.
    mTree.ChangeCFM(Node("[1]"), "300");
    EXPECT_EQ(CFM("[1] A"), 150);
    EXPECT_EQ(CFM("[1] B"), 150);
    EXPECT_EQ(CFM("z1"), 600);
    EXPECT_EQ(CFM("h"), 600);
    // The house's airflow reaches down to the outlets of a split room.
    mTree.ChangeCFM(Node("h"), "1200");
    EXPECT_EQ(CFM("z1"), 1200);
    EXPECT_EQ(CFM("[1]"), 600);
    EXPECT_EQ(CFM("[1] A"), 300);
    EXPECT_EQ(CFM("[1] B"), 300);
    EXPECT_EQ(Node("[1] B").Text(), "B CFM: 300");

    // A node of 0 scales from 10: its children of 0 become 10.
    mTree.ChangeCFM(Node("z1"), "100");
    // A child at 0 is scaled as if it held 10, so when the zone is changed it comes back as the
    // room minimum of 10.
    mTree.SetNodeCFM(Node("[2]"), 0);
    mTree.ChangeCFM(Node("z1"), "0"); // back to the zone minimum of 100
    EXPECT_EQ(CFM("[2]"), 10);
}

TEST_F(DuctTreeTest, OutletsShareTheRoomAndReletterWhenDeleted) {
    mTree.Build();
    // Shares of 125 are rounded: 125 / 2 = 62.5 shows as 62, and 125 / 3 = 41.67 shows as 42.
    mTree.SetNodeCFM(Node("[1]"), 125);
    mTree.ToggleCheck(Node("[1]"));
    mTree.SplitOutlet(Node("[1]"));
    // Splitting blanks the room's check box and drops its check, so the checked sum falls to 0.
    EXPECT_EQ(Node("[1]").Image(), CDuctTree::kBlank);
    EXPECT_EQ(mTree.llSumCheckedCFM(), 0);
    EXPECT_EQ(Node("[1] A").Text(), "A CFM: 62");
    EXPECT_EQ(Node("[1] B").Text(), "B CFM: 62");
    mTree.ToggleCheck(Node("[1] A"));
    mTree.SplitOutlet(Node("[1]"));
    EXPECT_EQ(Node("[1] C").Text(), "C CFM: 42");
    EXPECT_EQ(Node("[1] A").Image(), CDuctTree::kChecked); // kept its check

    // After a delete the outlets are lettered again and the room's 125 is shared again. The
    // remaining outlet A comes back unchecked.
    mTree.DeleteOutlet(Node("[1] B"));
    ASSERT_EQ(Node("[1]").Children(), 2);
    EXPECT_EQ(Node("[1] A").Text(), "A CFM: 62");
    EXPECT_EQ(Node("[1] A").Image(), CDuctTree::kUnChecked);
    EXPECT_EQ(Node("[1] B").Text(), "B CFM: 62");
    // Deleting down to a single outlet removes the split: the room gets its check box back,
    // unchecked, and keeps its 125.
    mTree.DeleteOutlet(Node("[1] A"));
    EXPECT_EQ(Node("[1]").Children(), 0);
    EXPECT_EQ(Node("[1]").Image(), CDuctTree::kUnChecked);
    EXPECT_EQ(CFM("[1]"), 125);
}

TEST_F(DuctTreeTest, BranchSelectionReachesOutletsAndSkipsBlankNodes) {
    mTree.Build();
    mTree.SplitOutlet(Node("[2]"));
    // Checking from the house reaches every room and outlet, but the split Den stays blank. That
    // leaves three checked nodes: [1], [2] A and [2] B.
    mTree.SelectOrClearAll(Node("h"), true);
    EXPECT_EQ(Node("[1]").Image(), CDuctTree::kChecked);
    EXPECT_EQ(Node("[2]").Image(), CDuctTree::kBlank);
    EXPECT_EQ(Node("[2] B").Image(), CDuctTree::kChecked);
    const std::vector<CDuctNodeRef> rChecked = mTree.CheckedNodes();
    ASSERT_EQ(rChecked.size(), 3u);
    EXPECT_EQ(rChecked[1].sKey, "[2] A"); // a room's outlets in order
    EXPECT_EQ(rChecked[1].sRoomText, "[2] Den CFM: 720");
    mTree.SelectOrClearAll(Node("z1"), false);
    EXPECT_EQ(mTree.llSumCheckedCFM(), 0);
}

TEST_F(DuctTreeTest, RoomNamesHoldingCfmKeepTheirNameWhenChanged) {
    mKitchen->rMyNode().SetText("Room CFM: 1");
    mTree.Build();
    EXPECT_EQ(Node("[1]").Text(), "[1] Room CFM: 1 CFM: 900");
    for (int32_t lCFM : {12, 1, 5}) {
        // Each change replaces only the trailing figure, so "CFM:" inside the room's name is kept.
        mTree.SetNodeCFM(Node("[1]"), lCFM);
    }
    EXPECT_EQ(Node("[1]").Text(), "[1] Room CFM: 1 CFM: 5");
    CDuctLine rLine;
    CDuctLineSource rSource;
    rSource.rChecked = {{"[1]", Node("[1]").Text(), {}}};
    rLine.Constructor(false, rSource);
    // Only the "[1] " prefix and the trailing " CFM: 5" are dropped, which leaves the room's own
    // name.
    EXPECT_EQ(rLine.sRoomsServiced(), "Room CFM: 1||");
}

TEST_F(DuctTreeTest, PerZoneTreeUsesTheAnswersAndZeroForZonesWithout) {
    auto rAttic = Add(Codes().iZone, "Attic", mJob); // added after the question
    auto rLoft = Add(Codes().iRoom, "Loft", rAttic);
    SetLoads(*rAttic, 100, 100);
    SetLoads(*rLoft, 100, 100);
    // The Attic has no stored answer, so in per-zone mode it and its Loft get 0. The house node
    // shows no CFM, and the Kitchen gets 0.75 × 1000 = 750.
    mCFM.bIsByHouse(false);
    mCFM.StoreZoneAnswer(mZone->sLUID(), "1000");
    mTree.Build();
    EXPECT_EQ(Node("h").Text(), "My House");
    EXPECT_EQ(CFM("h"), 0);
    EXPECT_EQ(CFM("z1"), 1000);
    EXPECT_EQ(CFM("[1]"), 750);
    EXPECT_EQ(CFM("z2"), 0);
    EXPECT_EQ(CFM("[3]"), 0);

    // The house changed in the per-zone tree becomes the equipment's house airflow.
    mDuct.SetSelectedItem(nullptr);
    EXPECT_EQ(mTree.ChangeCFM(Node("h"), "2000"), CDuctTree::ChangeResult::RebuiltByHouse);
    EXPECT_EQ(mCFM.iHouseCFM(), 2000);
    EXPECT_FALSE(mCFM.bIsByHouse());
    EXPECT_EQ(Node("h").Text(), "My House CFM: 2000");
    ASSERT_NE(mDuct.SelectedItem(), nullptr);
    EXPECT_EQ(mDuct.SelectedItem()->Key(), "h");
}

TEST_F(DuctTreeTest, ZeroLoadsGiveNoAirflowRatherThanOldShares) {
    mTree.Build(); // leaves shares in the rooms
    // A zero loss on the job gives the zone and rooms 0, while the house keeps 1200.
    mJob->SetlVal(0, 0);
    mTree.Build();
    EXPECT_EQ(CFM("h"), 1200);
    EXPECT_EQ(CFM("z1"), 0);
    EXPECT_EQ(CFM("[1]"), 0);

    mCFM.bIsByHouse(false);
    mCFM.StoreZoneAnswer(mZone->sLUID(), "1000");
    mZone->SetlVal(2, 0);
    PromptQueue rPrompts;
    // The prompt queue is set only for this Build, so the one warning about the zero-gain zone is
    // caught there. The zone keeps its answer of 1000, but its rooms get 0.
    mProgram.TestPrompts.Use(&rPrompts);
    mTree.Build();
    mProgram.TestPrompts.Use(nullptr);
    ASSERT_EQ(rPrompts.Shown().size(), 1u); // once per tree build
    EXPECT_EQ(rPrompts.sLastPrompt(), "The First Floor zone has zero as a loss or gain.  "
                                      "Please fix that zone or remove it.");
    EXPECT_EQ(CFM("z1"), 1000);
    EXPECT_EQ(CFM("[1]"), 0);
    EXPECT_EQ(CFM("[2]"), 0);
}

TEST_F(DuctTreeTest, NoJobGivesAnEmptyTree) {
    // With the building cleared there is no job, so Build adds no nodes and selects nothing.
    Store().ClearBldg();
    mTree.Build();
    EXPECT_EQ(mDuct.Count(), 0);
    EXPECT_EQ(mDuct.SelectedItem(), nullptr);
}

} // namespace
