/*
 * Exercises TreeNodes, a keyed collection that holds each TreeNode twice: in a list in insertion
 * order, reached by 1-based index, by key or by enumeration, and in a tree of parent, child and
 * sibling links. Add places a node by a relative key and a relationship. It throws, leaving
 * everything as it was, on a missing relative, a taken key or a bad relationship. Remove takes the
 * whole subtree and renumbers, selection is single, and writing Expanded raises onExpand or
 * onCollapse only on a change. An observer hears each change once, and key generations and
 * TreeNodeLink show when a node found earlier may no longer be the one its key names.
 */
#include "platform/core/TreeNodes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

#include <QStringList>

using namespace plat;

namespace {

// Keys of a sibling run, from the first sibling through Next.
QString Siblings(const TreeNode* apFirst) {
    QStringList keys;
    // Walks Next from the node given, so a node that is not first lists only itself and those
    // after it.
    for (const TreeNode* n = apFirst; n; n = n->Next()) {
        keys << n->Key();
    }
    return keys.join(',');
}

// Keys in enumeration order.
QString Enumerated(const TreeNodes& aNodes) {
    QStringList keys;
    // Range-for visits the collection in index order, not tree order.
    for (const TreeNode& n : aNodes) {
        keys << n.Key();
    }
    return keys.join(',');
}

// A job with two zones under it, each with two rooms:
//   J
//   +- Z1 (R1, R2)
//   +- Z2 (R3, R4)
class TreeNodesJob : public ::testing::Test {
protected:
    void SetUp() override {
        // Indexes follow this order: J 1, Z1 2, R1 3, R2 4, Z2 5, R3 6, R4 7, and later tests rely
        // on it.
        nodes.Add("", tvwLast, "J", "Job");
        nodes.Add("J", tvwChild, "Z1", "Zone 1");
        nodes.Add("Z1", tvwChild, "R1", "Room 1");
        nodes.Add("Z1", tvwChild, "R2", "Room 2");
        // Next of Z1 makes Z2 a sibling of Z1 under J, not a child of Z1.
        nodes.Add("Z1", tvwNext, "Z2", "Zone 2");
        nodes.Add("Z2", tvwChild, "R3", "Room 3");
        nodes.Add("R3", tvwNext, "R4", "Room 4");
    }
    TreeNodes nodes;
};

} // namespace

// ---- placement ------------------------------------------------------------------

struct PlaceCase {
    const char* name;
    const char* relative;
    int relationship;
    const char* parent;   // expected parent key ("" for top level)
    const char* siblings; // expected sibling run after the add
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class TreeNodesPlace : public TreeNodesJob, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(TreeNodesPlace, NewNodeLandsWhereTheRelationshipSays) {
    const PlaceCase& c = GetParam();
    // The relative's key and the relationship choose both the parent and the place among siblings;
    // the key N is free in the fixture.
    TreeNode& n = nodes.Add(c.relative, c.relationship, "N", "new");
    EXPECT_EQ(n.Parent() ? n.Parent()->Key() : QString(), QString(c.parent));
    EXPECT_EQ(Siblings(n.FirstSibling()), QString(c.siblings));
    // Wherever it lands in the tree, a new node takes the next index.
    EXPECT_EQ(n.Index(), nodes.Count()); // always last in the collection
    EXPECT_EQ(&nodes("N"), &n);
}

// First and Last place the node at either end of the relative's siblings, Next and Previous right
// beside the relative, and Child at the end of the relative's children. With no relative the node
// goes last at top level whatever the relationship, as tvwFirst in the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Relationships, TreeNodesPlace,
    ::testing::Values(PlaceCase{"FirstOfSecondRoom", "R2", tvwFirst, "Z1", "N,R1,R2"},
                      PlaceCase{"LastOfFirstRoom", "R1", tvwLast, "Z1", "R1,R2,N"},
                      PlaceCase{"NextInTheMiddle", "R1", tvwNext, "Z1", "R1,N,R2"},
                      PlaceCase{"NextAtTheEnd", "R2", tvwNext, "Z1", "R1,R2,N"},
                      PlaceCase{"PreviousAtTheStart", "R3", tvwPrevious, "Z2", "N,R3,R4"},
                      PlaceCase{"PreviousInTheMiddle", "R4", tvwPrevious, "Z2", "R3,N,R4"},
                      PlaceCase{"ChildGoesLast", "Z2", tvwChild, "Z2", "R3,R4,N"},
                      PlaceCase{"ChildOfALeaf", "R4", tvwChild, "R4", "N"},
                      PlaceCase{"NextOfTheRoot", "J", tvwNext, "", "J,N"},
                      PlaceCase{"FirstAtTopLevel", "J", tvwFirst, "", "N,J"},
                      PlaceCase{"NoRelativeIsLastTopLevel", "", tvwChild, "", "J,N"},
                      PlaceCase{"NoRelativeIgnoresFirst", "", tvwFirst, "", "J,N"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
    const char* name;
    const char* relative;
    int relationship;
    const char* key;
    int number;
    friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }
};

class TreeNodesFail : public TreeNodesJob, public ::testing::WithParamInterface<FailCase> {};

TEST_P(TreeNodesFail, AFailedAddThrowsAndChangesNothing) {
    const FailCase& c = GetParam();
    const QString before = Enumerated(nodes);
    // Only QvError is caught and its number compared; any other exception escapes and fails the
    // test.
    try {
        nodes.Add(c.relative, c.relationship, c.key, "x");
        FAIL() << "Add did not throw";
    } catch (const QvError& e) {
        EXPECT_EQ(e.iNumber(), c.number);
    }
    // The enumeration and Z1's links match what they were before, so a refused Add leaves no
    // partial node behind.
    EXPECT_EQ(Enumerated(nodes), before);
    EXPECT_EQ(Siblings(nodes("Z1").Child()), QString("R1,R2"));
    EXPECT_EQ(nodes("Z1").Children(), 2);
}

// A key taken anywhere in the collection is refused, not only among siblings: R3 sits under Z2
// while this add goes under Z1. Relationship values such as 5 and -1 are refused as invalid
// property values.
INSTANTIATE_TEST_SUITE_P(
    Failures, TreeNodesFail,
    ::testing::Values(FailCase{"RelativeNotThere", "Nope", tvwChild, "N", errElementNotFound},
                      FailCase{"KeyTaken", "Z1", tvwChild, "R3", errKeyNotUnique},
                      FailCase{"KeyTakenAtTopLevel", "", tvwLast, "J", errKeyNotUnique},
                      FailCase{"RelationshipTooBig", "Z1", 5, "N", errInvalidPropertyValue},
                      FailCase{"RelationshipNegative", "Z1", -1, "N", errInvalidPropertyValue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeNodes, KeysAreCaseSensitiveAndOptional) {
    TreeNodes nodes;
    nodes.Add("", tvwLast, "Qm0000000001", "a");
    // Keys that differ only in case are different keys.
    EXPECT_NO_THROW(nodes.Add("", tvwLast, "qm0000000001", "b"));
    nodes.Add("", tvwLast, "", "no key 1");
    // Nodes without a key may repeat, and Find with an empty key finds none of them.
    nodes.Add("", tvwLast, "", "no key 2"); // empty keys never collide
    EXPECT_EQ(nodes.Count(), 4);
    EXPECT_EQ(nodes.Find(""), nullptr);
    EXPECT_EQ(nodes("qm0000000001").Text(), QString("b"));
}

// ---- links ----------------------------------------------------------------------

TEST_F(TreeNodesJob, LinksNavigateTheTree) {
    // The call operator takes a key or a 1-based index and returns a reference.
    TreeNode& j = nodes("J");
    TreeNode& z1 = nodes("Z1");
    TreeNode& z2 = nodes("Z2");
    TreeNode& r3 = nodes("R3");
    TreeNode& r4 = nodes("R4");
    EXPECT_EQ(j.Parent(), nullptr);
    EXPECT_EQ(j.Child(), &z1);
    EXPECT_EQ(j.Children(), 2);
    EXPECT_EQ(z1.Next(), &z2);
    EXPECT_EQ(z2.Previous(), &z1);
    EXPECT_EQ(z1.Previous(), nullptr);
    EXPECT_EQ(z2.Next(), nullptr);
    EXPECT_EQ(r4.FirstSibling(), &r3);
    EXPECT_EQ(r3.LastSibling(), &r4);
    EXPECT_EQ(r4.Parent(), &z2);
    // Root climbs Parent to the top, so a top-level node is its own root.
    EXPECT_EQ(r4.Root(), &j);
    EXPECT_EQ(j.Root(), &j);
    // Levels count from 1 at the top: J 1, Z2 2, R4 3.
    EXPECT_EQ(r4.Level(), 3);
    EXPECT_EQ(r4.Children(), 0);
    EXPECT_EQ(r4.Child(), nullptr);
    // J is the only top-level node, so it is its own first sibling.
    EXPECT_EQ(j.FirstSibling(), &j);
    EXPECT_EQ(nodes.FirstRoot(), &j);
    EXPECT_EQ(&nodes(1), &j);
}

TEST_F(TreeNodesJob, EnumerationIsInInsertionOrderNotTreeOrder) {
    // Placed before R1 in the tree, R0 still takes index 8, after the seven fixture nodes.
    nodes.Add("R1", tvwPrevious, "R0", "Room 0"); // first in its zone, last in the collection
    EXPECT_EQ(Enumerated(nodes), QString("J,Z1,R1,R2,Z2,R3,R4,R0"));
    EXPECT_EQ(Siblings(nodes("Z1").Child()), QString("R0,R1,R2"));
    EXPECT_EQ(nodes("R0").Index(), 8);
    EXPECT_EQ(nodes(8).Key(), QString("R0"));
}

TEST_F(TreeNodesJob, ItemOutsideTheCollectionThrows) {
    // With seven nodes, the valid indexes are 1 to 7.
    EXPECT_THROW(nodes(0), IndexOutOfBoundsError);
    EXPECT_THROW(nodes(8), IndexOutOfBoundsError);
    EXPECT_THROW(nodes("Z9"), ElementNotFoundError);
    // Find returns null where the call operator throws.
    EXPECT_EQ(nodes.Find("Z9"), nullptr);
}

// ---- keys -----------------------------------------------------------------------

TEST_F(TreeNodesJob, KeysCanBeRewritten) {
    TreeNode& z1 = nodes("Z1");
    // SetKey files the node under the new key and frees the old one.
    z1.SetKey("Z1Temp");
    EXPECT_EQ(&nodes("Z1Temp"), &z1);
    EXPECT_FALSE(nodes.Contains("Z1"));
    // The freed key can be used again, which is how a moved subtree takes back its keys.
    nodes.Add("J", tvwChild, "Z1", "copy");
    // A refused SetKey throws and leaves the old key in place.
    EXPECT_THROW(z1.SetKey("Z2"), KeyNotUniqueError);
    EXPECT_EQ(z1.Key(), QString("Z1Temp"));
    z1.SetKey("Z1Temp"); // its own key is no clash
    // An empty key takes the node out of lookup by key.
    z1.SetKey("");
    EXPECT_FALSE(nodes.Contains("Z1Temp"));
}

// ---- removal --------------------------------------------------------------------

TEST_F(TreeNodesJob, RemoveTakesTheSubtreeAndCompactsIndexes) {
    // Removing Z1 removes R1 and R2 with it; the indexes close up to J 1, Z2 2, R3 3, R4 4.
    nodes.Remove("Z1");
    EXPECT_EQ(Enumerated(nodes), QString("J,Z2,R3,R4"));
    EXPECT_FALSE(nodes.Contains("R1"));
    EXPECT_EQ(nodes("Z2").Index(), 2);
    EXPECT_EQ(nodes("R4").Index(), 4);
    EXPECT_EQ(nodes("J").Children(), 1);
    EXPECT_EQ(nodes("J").Child(), &nodes("Z2"));
    // Z2 becomes J's first child, so it has no Previous.
    EXPECT_EQ(nodes("Z2").Previous(), nullptr);
    // Removed keys are free again.
    nodes.Add("Z2", tvwPrevious, "R1", "back");
    EXPECT_EQ(Siblings(nodes("J").Child()), QString("R1,Z2"));
}

TEST_F(TreeNodesJob, RemoveByIndexAndOfTheLastSibling) {
    // Index 7 is R4, the last node the fixture adds.
    nodes.Remove(7); // R4
    EXPECT_EQ(nodes("R3").Next(), nullptr);
    EXPECT_EQ(nodes("R3").LastSibling(), &nodes("R3"));
    // Index 1 is J, the only root, so its subtree is every node.
    nodes.Remove(1); // the job: everything
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.FirstRoot(), nullptr);
    nodes.Add("", tvwLast, "J", "again");
    // Indexes start again at 1 once the collection is empty.
    EXPECT_EQ(nodes("J").Index(), 1);
}

TEST_F(TreeNodesJob, RemovingTheSelectedNodeOrItsAncestorLeavesNoSelection) {
    nodes("R2").SetSelected(true);
    // Removing a sibling of the selected node keeps the selection.
    nodes.Remove("R1");
    EXPECT_EQ(nodes.SelectedItem(), &nodes("R2"));
    // R2 lies inside Z1's subtree, so the selection goes with it.
    nodes.Remove("Z1");
    EXPECT_EQ(nodes.SelectedItem(), nullptr);
}

TEST_F(TreeNodesJob, ClearEmptiesEverything) {
    nodes("R1").SetSelected(true);
    // Clear also drops the selection and frees every key.
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.SelectedItem(), nullptr);
    EXPECT_FALSE(nodes.Contains("J"));
    EXPECT_NO_THROW(nodes.Add("", tvwLast, "J", "new job"));
}

// ---- selection and expansion events ---------------------------------------------

TEST_F(TreeNodesJob, SelectionFromCodeIsSilentAndSingle) {
    int events = 0;
    // The handlers only count calls, to show that selecting raises neither event.
    nodes.onExpand = [&](TreeNode&) { ++events; };
    nodes.onCollapse = [&](TreeNode&) { ++events; };
    nodes("R1").SetSelected(true);
    EXPECT_TRUE(nodes("R1").Selected());
    // SetSelectedItem moves the single selection, which unselects R1.
    nodes.SetSelectedItem(&nodes("R3"));
    EXPECT_FALSE(nodes("R1").Selected());
    EXPECT_EQ(nodes.SelectedItem(), &nodes("R3"));
    // Unselecting a node that is not selected leaves the selection alone.
    nodes("R1").SetSelected(false); // not selected: no change
    EXPECT_EQ(nodes.SelectedItem(), &nodes("R3"));
    // Unselecting the selected node leaves nothing selected.
    nodes("R3").SetSelected(false);
    EXPECT_EQ(nodes.SelectedItem(), nullptr);
    EXPECT_EQ(events, 0);
}

struct ExpandCase {
    bool start;
    bool write;
    const char* events;
    friend void PrintTo(const ExpandCase& c, std::ostream* os) {
        *os << c.start << "->" << c.write;
    }
};

class TreeNodesExpand : public TreeNodesJob, public ::testing::WithParamInterface<ExpandCase> {};

TEST_P(TreeNodesExpand, WritingExpandedRaisesExpandOrCollapseOnChange) {
    const ExpandCase& c = GetParam();
    TreeNode& z1 = nodes("Z1");
    // The start state is written before the handlers are attached, so only the second write can be
    // logged.
    z1.SetExpanded(c.start);
    QStringList seen;
    nodes.onExpand = [&](TreeNode& n) { seen << "Expand " + n.Key(); };
    nodes.onCollapse = [&](TreeNode& n) { seen << "Collapse " + n.Key(); };
    z1.SetExpanded(c.write);
    EXPECT_EQ(z1.Expanded(), c.write);
    // Writing the state the node already has raises nothing.
    EXPECT_EQ(seen.join(';'), QString(c.events));
}

INSTANTIATE_TEST_SUITE_P(States, TreeNodesExpand,
                         ::testing::Values(ExpandCase{false, true, "Expand Z1"},
                                           ExpandCase{true, false, "Collapse Z1"},
                                           ExpandCase{true, true, ""},
                                           ExpandCase{false, false, ""}));

TEST_F(TreeNodesJob, ExpandHandlerSeesTheNewStateAndMayChangeTheImage) {
    // The main window sets a node's image from Expand and Collapse.
    nodes.onExpand = [](TreeNode& n) { n.SetImage(n.Expanded() ? "Expanded" : "wrong"); };
    nodes.onCollapse = [](TreeNode& n) {
        n.SetImage(n.Children() ? "CollapsedWithKids" : "Collapsed");
    };
    // The handler reads Expanded as true, so Expand runs after the flag is set.
    nodes("Z2").SetExpanded(true);
    EXPECT_EQ(nodes("Z2").Image(), QString("Expanded"));
    nodes("Z2").SetExpanded(false);
    EXPECT_EQ(nodes("Z2").Image(), QString("CollapsedWithKids"));
    // A leaf can be expanded too. Collapsing it raises Collapse, and with no children the handler
    // picks Collapsed.
    nodes("R3").SetExpanded(true); // a leaf keeps the flag too
    nodes("R3").SetExpanded(false);
    EXPECT_EQ(nodes("R3").Image(), QString("Collapsed"));
}

TEST_F(TreeNodesJob, EnsureVisibleExpandsAncestorsOutermostFirst) {
    nodes("Z2").SetExpanded(false);
    QStringList seen;
    nodes.onExpand = [&](TreeNode& n) { seen << n.Key(); };
    // J and Z2 start collapsed, so both expand, J first. The result true reports that something
    // had to change.
    EXPECT_TRUE(nodes("R4").EnsureVisible());
    EXPECT_EQ(seen.join(','), QString("J,Z2"));
    EXPECT_FALSE(nodes("R4").Expanded());      // the node itself stays as it was
    // With J and Z2 now expanded, R3 already shows, so the call returns false and raises no
    // further Expand.
    EXPECT_FALSE(nodes("R3").EnsureVisible()); // already visible
    EXPECT_EQ(seen.size(), 2);
}

// ---- observer -------------------------------------------------------------------

namespace {
// Records each observer call as text, in the order the collection makes the calls.
struct Recorder : TreeNodesObserver {
    QStringList log;
    void NodeAdded(TreeNode& n) override { log << "add " + n.Key(); }
    void NodeRemoving(TreeNode& n) override { log << "remove " + n.Key(); }
    void NodeChanged(TreeNode& n) override { log << "change " + n.Key(); }
    void SelectionChanged(TreeNode* n) override { log << "select " + (n ? n->Key() : "-"); }
    void NodeEnsureVisible(TreeNode& n) override { log << "show " + n.Key(); }
    void Cleared() override { log << "clear"; }
};
} // namespace

TEST_F(TreeNodesJob, ObserverHearsEveryChangeOnce) {
    Recorder rec;
    // The observer is set back to null at the end, so the collection keeps no pointer to rec once
    // rec goes out of scope.
    nodes.SetObserver(&rec);
    nodes("R1").SetSelected(true);
    // Repeating the same selection or the same text reports nothing, while SetBold reports a
    // change.
    nodes("R1").SetSelected(true);
    nodes("R1").SetText("Kitchen");
    nodes("R1").SetText("Kitchen");
    nodes("R1").SetBold(true);
    nodes.Add("R1", tvwChild, "W", "Wall");
    // EnsureVisible expands J, Z1 and R1 in turn, each reported as a change, before reporting W
    // itself.
    nodes("W").EnsureVisible();
    // Removal reports the subtree from W up to R1, then the loss of R1's selection. Clear, with
    // nothing selected, reports only itself.
    nodes.Remove("R1");
    nodes.Clear();
    EXPECT_EQ(rec.log.join(';'),
              QString("select R1;change R1;change R1;add W;change J;change Z1;change R1;show W;"
                      "remove W;remove R1;select -;clear"));
    nodes.SetObserver(nullptr);
}

// An image is a change only when its characters differ: the text the node shares, an equal
// text of its own and a shorter text over the same characters are told apart.
TEST_F(TreeNodesJob, AnImageIsAChangeOnlyWhenItsTextDiffers) {
    Recorder rec;
    nodes.SetObserver(&rec);
    const QString sCollapsed = QStringLiteral("CollapsedWithKids");
    nodes("R1").SetImage(sCollapsed);
    // Equal text, shared or copied, is no change. Of the five writes, only the first, the shorter
    // prefix and the return to the full text are reported.
    nodes("R1").SetImage(sCollapsed);                                 // the same shared text
    nodes("R1").SetImage(QString(sCollapsed.constData(), sCollapsed.size())); // an equal copy
    // fromRawData shares the first nine characters of sCollapsed without copying them, so the
    // shorter text starts at the same storage and must still count as different.
    const QString sPrefix = QString::fromRawData(sCollapsed.constData(), 9); // "Collapsed"
    nodes("R1").SetImage(sPrefix);
    EXPECT_EQ(nodes("R1").Image(), QString("Collapsed"));
    nodes("R1").SetImage(sCollapsed);
    EXPECT_EQ(nodes("R1").Image(), sCollapsed);
    EXPECT_EQ(rec.log.join(';'), QString("change R1;change R1;change R1"));
    nodes.SetObserver(nullptr);
}

namespace {

// A found node stays the one its key names while the key generation stays: adding keeps
// it; removing, clearing and a new key change it; two collections never share one.
TEST(TreeNodes, KeyGenerationChangesWhenAKeyCouldNameAnotherNode) {
    plat::TreeNodes nodes;
    plat::TreeNodes other;
    // Each collection starts at its own generation, so a value taken from one never matches the
    // other.
    EXPECT_NE(nodes.lKeyGeneration(), other.lKeyGeneration());
    nodes.Add(QString(), plat::tvwLast, "A", "a");
    uint64_t lLast = nodes.lKeyGeneration();
    nodes.Add("A", plat::tvwChild, "B", "b");
    // Adding cannot make an existing key name another node, so the generation stays.
    EXPECT_EQ(nodes.lKeyGeneration(), lLast);
    // Reports whether the generation moved since the last look, and takes the current value as the
    // new baseline.
    const auto changed = [&] {
        const bool b = nodes.lKeyGeneration() != lLast;
        lLast = nodes.lKeyGeneration();
        return b;
    };
    nodes.Item("B").SetKey("C");
    EXPECT_TRUE(changed());
    // Setting a node's own key again leaves the generation unchanged.
    nodes.Item("C").SetKey("C"); // the same key: nothing changes
    EXPECT_FALSE(changed());
    // Removing and clearing free keys that a later node could take, so each moves the generation.
    nodes.Remove("C");
    EXPECT_TRUE(changed());
    nodes.Clear();
    EXPECT_TRUE(changed());
}

// A link holds its node until the node leaves the collection (with its subtree, by a
// clearing or with the collection) or takes another key; a second link takes the node
// over, and a link that goes lets go of its node.
TEST(TreeNodes, ALinkIsClearedWhenItsNodeGoesOrTakesAnotherKey) {
    auto nodes = std::make_unique<plat::TreeNodes>();
    plat::TreeNode& a = nodes->Add(QString(), plat::tvwLast, "A", "a");
    plat::TreeNode& b = nodes->Add("A", plat::tvwChild, "B", "b");
    plat::TreeNode& c = nodes->Add("B", plat::tvwChild, "C", "c");
    // In this test each link holds at most one node, and each node is held by at most one link.
    plat::TreeNodeLink toA, toB, toC;
    toA.Set(&a);
    toB.Set(&b);
    toC.Set(&c);

    nodes->Add("A", plat::tvwChild, "D", "d"); // adding moves no node
    EXPECT_EQ(toB.Node(), &b);
    // Removing B clears the links to B and to C below it, and leaves the link to A.
    nodes->Remove("B"); // B and C below it
    EXPECT_EQ(toB.Node(), nullptr);
    EXPECT_EQ(toC.Node(), nullptr);
    EXPECT_EQ(toA.Node(), &a);

    // A node taking its own key again keeps its link; any other key clears it.
    a.SetKey("A"); // the same key keeps the link
    EXPECT_EQ(toA.Node(), &a);
    a.SetKey("A2");
    EXPECT_EQ(toA.Node(), nullptr);

    plat::TreeNode& d = nodes->Item("D");
    toA.Set(&d);
    {
        plat::TreeNodeLink other;
        // Setting a second link to d clears the first.
        other.Set(&d);
        EXPECT_EQ(toA.Node(), nullptr);
        EXPECT_EQ(other.Node(), &d);
    }
    // When other went out of scope it let go of d, so toA can hold d again.
    toA.Set(&d); // the node is free again once the other link is gone
    EXPECT_EQ(toA.Node(), &d);
    // Clearing the collection clears the links to its nodes.
    nodes->Clear();
    EXPECT_EQ(toA.Node(), nullptr);

    toA.Set(&nodes->Add(QString(), plat::tvwLast, "E", "e"));
    // Destroying the collection also clears the links to its nodes.
    nodes.reset();
    EXPECT_EQ(toA.Node(), nullptr);
}

} // namespace
