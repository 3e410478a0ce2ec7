// Where a new component's node goes: the forward and the backward scan of the type order,
// and the job host placing by whichever rule is installed.

#include "model/CJobHost.h"
#include "model/CNodePlacement.h"
#include "ModelFixture.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <utility>
#include <vector>

namespace {

// Residential type codes used here.
enum : int {
    kCeiling = 1,
    kDoor = 3,
    kFireplace = 5,
    kFloor = 6,
    kGlassdoor = 7,
    kJob = 9,
    kMisc = 10,
    kPeople = 11,
    kRoom = 12,
    kWall = 14,
    kWindow = 15,
    kZone = 16
};

class Placement : public ModelFixture {
protected:
    // The node of a new component placed by the rule under the parent, tagged as the
    // host tags it.
    plat::TreeNode& Place(const CNodePlacement& arRule, plat::TreeNode* apParent, int aiType,
                          const QString& asName) {
        auto r = mModel.rNewItem(aiType);
        r->SetsProps(0, asName);
        plat::TreeNode& node = arRule.rAddNode(mTree, apParent, *r);
        node.SetTag(aiType);
        return node;
    }
    static QStringList Texts(const plat::TreeNode* apFirst) {
        QStringList as;
        for (const plat::TreeNode* p = apFirst; p; p = p->Next())
            as << p->Text();
        return as;
    }
    plat::TreeNode& NodeOf(const std::shared_ptr<CItem>& arItem) {
        return mTree.Item(arItem->sLUID());
    }

    CForwardPlacement mForward{mModel};
    CBackwardPlacement mBackward{mModel};
};

TEST_F(Placement, EitherRuleKeepsTheTypeOrderAndPutsANodeAfterItsOwnType) {
    using Seq = std::vector<std::pair<int, const char*>>;
    for (const CNodePlacement* pRule : {static_cast<const CNodePlacement*>(&mForward),
                                        static_cast<const CNodePlacement*>(&mBackward)}) {
        mTree.Clear();
        plat::TreeNode& job = Place(*pRule, nullptr, kJob, "Job");
        plat::TreeNode& room = Place(*pRule, &job, kRoom, "Room");
        for (const auto& [iType, sName] : Seq{{kWall, "Wall A"},
                                              {kCeiling, "Ceiling"},
                                              {kFloor, "Floor"},
                                              {kWall, "Wall B"},
                                              {kPeople, "People"},
                                              {kMisc, "Misc"},
                                              {kFireplace, "Fireplace"}})
            Place(*pRule, &room, iType, sName);
        EXPECT_EQ(Texts(room.Child()), QStringList({"People", "Misc", "Fireplace", "Floor",
                                                    "Wall A", "Wall B", "Ceiling"}));
        plat::TreeNode& wall = *room.Child()->LastSibling()->Previous();
        for (const auto& [iType, sName] : Seq{{kDoor, "Door 1"},
                                              {kWindow, "Window 1"},
                                              {kGlassdoor, "Glass"},
                                              {kWindow, "Window 2"},
                                              {kDoor, "Door 2"}})
            Place(*pRule, &wall, iType, sName);
        EXPECT_EQ(Texts(wall.Child()),
                  QStringList({"Window 1", "Window 2", "Door 1", "Door 2", "Glass"}));
    }
}

// The rules agree only where the siblings already stand in the type order: on a list
// out of order (or with a node of no type) the forward scan stops at the first later
// type, the backward scan at the last earlier one.
TEST_F(Placement, OnSiblingsOutOfOrderTheScansStopAtDifferentNodes) {
    struct Case {
        const char* sWhat;
        std::vector<std::pair<int, const char*>> aBefore; // the room's children, as found
        QStringList asForward;
        QStringList asBackward;
    };
    const std::vector<Case> cases = {
        {"later type first",
         {{kCeiling, "Ceiling"}, {kMisc, "Misc"}},
         {"Wall", "Ceiling", "Misc"},
         {"Ceiling", "Misc", "Wall"}},
        {"no later type",
         {{kMisc, "Misc"}, {kFloor, "Floor"}},
         {"Misc", "Floor", "Wall"},
         {"Misc", "Floor", "Wall"}},
        {"a node of no type",
         {{kMisc, "Misc"}, {-1, "Odd"}, {kCeiling, "Ceiling"}},
         {"Misc", "Odd", "Wall", "Ceiling"},
         {"Misc", "Odd", "Wall", "Ceiling"}},
        {"no type last",
         {{kCeiling, "Ceiling"}, {-1, "Odd"}},
         {"Wall", "Ceiling", "Odd"},
         {"Ceiling", "Odd", "Wall"}},
        {"no children", {}, {"Wall"}, {"Wall"}},
    };
    for (const Case& c : cases) {
        for (const bool bForward : {true, false}) {
            mTree.Clear();
            auto job = Add(kJob, "Job");
            auto room = Add(kRoom, "Room", job);
            for (const auto& [iType, sName] : c.aBefore) {
                plat::TreeNode& n =
                    mTree.Add(room->sLUID(), plat::tvwChild, QString(sName), QString(sName));
                if (iType >= 0)
                    n.SetTag(iType);
                else
                    n.SetTag(QStringLiteral("x"));
            }
            const CNodePlacement& rule =
                bForward ? static_cast<const CNodePlacement&>(mForward) : mBackward;
            Place(rule, &NodeOf(room), kWall, "Wall");
            EXPECT_EQ(Texts(NodeOf(room).Child()), bForward ? c.asForward : c.asBackward)
                << c.sWhat << (bForward ? " forward" : " backward");
        }
    }
}

TEST_F(Placement, TopLevel) {
    auto job = Add(kJob, "Job");
    auto zone = Add(kZone, "Zone", job);
    // Without a parent the forward scan searches the top-level nodes; a Job follows them.
    Place(mForward, nullptr, kJob, "Second");
    EXPECT_EQ(Texts(mTree.FirstRoot()), QStringList({"Job", "Second"}));
    // The backward scan puts a Job at the top level whatever parent it is given.
    plat::TreeNode& third = Place(mBackward, &NodeOf(zone), kJob, "Third");
    EXPECT_EQ(third.Parent(), nullptr);
    EXPECT_EQ(Texts(mTree.FirstRoot()), QStringList({"Job", "Second", "Third"}));
    EXPECT_EQ(NodeOf(zone).Children(), 0);
}

// A rule that puts every node last under its parent, whatever its type.
class AppendLast : public CNodePlacement {
public:
    plat::TreeNode& rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                             const CItem& arItem) const override {
        return apParent ? arTree.Add(apParent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0))
                        : arTree.Add(QString(), plat::tvwLast, arItem.sLUID(), arItem.sProps(0));
    }
};

TEST_F(Placement, TheHostPlacesUnderTheSelectionByTheInstalledRule) {
    CJobHost host(mModel);
    AppendLast append;
    CJobHost appending(mModel, append);
    auto job = Add(kJob, "Job");
    auto room = Add(kRoom, "Room", job);
    Add(kCeiling, "Ceiling", room);
    mTree.SetSelectedItem(&NodeOf(room));
    const auto add = [&](CJobHost& arHost, int aiType, const QString& asName) -> plat::TreeNode& {
        auto r = mModel.rNewItem(aiType);
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        return arHost.rAddToTree(*r);
    };
    // A host made without a rule: the forward scan.
    plat::TreeNode& w1 = add(host, kWall, "Wall 1");
    EXPECT_EQ(w1.Tag().toInt(), kWall);
    add(appending, kFloor, "Floor");
    add(host, kWall, "Wall 2");
    EXPECT_EQ(Texts(NodeOf(room).Child()), QStringList({"Wall 1", "Wall 2", "Ceiling", "Floor"}));
    // The parent's image follows its new children.
    EXPECT_FALSE(NodeOf(room).Image().isEmpty());
}

} // namespace
