#include "platform/widgets/TreeView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/StockImages.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeViewScroll.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <QWheelEvent>

using namespace plat;

namespace {

// A shown tree holding a small job:
//   J
//   +- Z1 (R1, R2)
//   +- Z2 (R3)
// with every handler writing what it saw into a log.
class TreeViewTest : public ::testing::Test {
public:
    void SetUp() override {
        tree.SetContainer(&host);
        tree.Move(0, 0, 4500, 4500);
        tree.SetVisible(true);
        tree.SetImageList(&images);
        TreeNodes& n = tree.Nodes();
        n.Add("", tvwLast, "J", "Job", "Collapsed");
        n.Add("J", tvwChild, "Z1", "Zone 1");
        n.Add("Z1", tvwChild, "R1", "Room 1");
        n.Add("Z1", tvwChild, "R2", "Room 2");
        n.Add("Z1", tvwNext, "Z2", "Zone 2");
        n.Add("Z2", tvwChild, "R3", "Room 3");
        n("J").SetExpanded(true);
        n("Z1").SetExpanded(true);
        n("Z2").SetExpanded(true);
        TreeViewEvents& e = tree.TreeEvents();
        e.NodeClick = [this](TreeNode& node) { log << "NodeClick " + node.Key(); };
        e.Expand = [this](TreeNode& node) { log << "Expand " + node.Key(); };
        e.Collapse = [this](TreeNode& node) { log << "Collapse " + node.Key(); };
        shown = host.ShowActive();
    }

    QTreeWidget* Widget() { return tree.TreeWidgetPtr(); }
    QPoint TextPoint(const QString& asKey) {
        const QRect r = Widget()->visualItemRect(tree.ItemOf(tree.Nodes()(asKey)));
        return QPoint(r.left() + 20, r.center().y());
    }
    QPoint ExpanderPoint(const QString& asKey) {
        const QRect r = Widget()->visualItemRect(tree.ItemOf(tree.Nodes()(asKey)));
        return QPoint(r.left() - Widget()->indentation() / 2, r.center().y());
    }
    void Click(const QPoint& aPos) {
        QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, aPos);
    }
    QString Log() {
        const QString s = log.join(';');
        log.clear();
        return s;
    }
    // Forty more rooms under Z2 make the tree taller than its frame; the box stands beside.
    void MakeTallBeside(TextBox& arBox) {
        for (int i = 0; i < 40; ++i) {
            tree.Nodes().Add("Z2", tvwChild, QStringLiteral("X%1").arg(i),
                             QStringLiteral("Room X%1").arg(i));
        }
        arBox.SetContainer(&host);
        arBox.Move(4600, 0, 1500, 300);
        arBox.SetVisible(true);
    }
    QString SelectedKey() const {
        return tree.SelectedItem() ? tree.SelectedItem()->Key() : QString("-");
    }

    ScreenOverride screen{15};
    TestHost host;
    ImageList images = TreeImages();
    TreeView tree{"Tree"};
    QStringList log;
    bool shown = false;
};

// The widget's items in tree order, as "key" with children in parentheses.
QString Dump(const TreeView& aTree, QTreeWidgetItem* apItem) {
    QStringList parts;
    const int n = apItem ? apItem->childCount() : aTree.TreeWidgetPtr()->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* child = apItem ? apItem->child(i) : aTree.TreeWidgetPtr()->topLevelItem(i);
        QString s = child->text(0);
        if (child->childCount() > 0) {
            s += "(" + Dump(aTree, child) + ")";
        }
        parts << s;
    }
    return parts.join(',');
}

} // namespace

// ---- event rules --------------------------------------------------------------------

struct TreeEventCase {
    const char* name;
    const char* selectedBefore; // "" for none
    void (*act)(TreeViewTest&);
    const char* events;
    const char* selectedAfter;
    friend void PrintTo(const TreeEventCase& c, std::ostream* os) { *os << c.name; }
};

class TreeViewRules : public TreeViewTest, public ::testing::WithParamInterface<TreeEventCase> {};

// What each row does.
void ClickR1(TreeViewTest& t) {
    t.Click(t.TextPoint("R1"));
}
void ClickZ2Expander(TreeViewTest& t) {
    t.Click(t.ExpanderPoint("Z2"));
}
void KeyDown(TreeViewTest& t) {
    QTest::keyClick(t.Widget(), Qt::Key_Down);
}
void KeyLeft(TreeViewTest& t) {
    QTest::keyClick(t.Widget(), Qt::Key_Left);
}
void SelectR2(TreeViewTest& t) {
    t.tree.Nodes()("R2").SetSelected(true);
}
void SelectedItemR3(TreeViewTest& t) {
    t.tree.SetSelectedItem(&t.tree.Nodes()("R3"));
}
void CollapseZ1(TreeViewTest& t) {
    t.tree.Nodes()("Z1").SetExpanded(false);
}
void ExpandZ1Again(TreeViewTest& t) {
    t.tree.Nodes()("Z1").SetExpanded(true);
}
void EnsureVisibleR3(TreeViewTest& t) {
    t.tree.Nodes()("Z2").SetExpanded(false);
    t.tree.Nodes()("J").SetExpanded(false);
    t.Log();
    t.tree.Nodes()("R3").EnsureVisible();
}

TEST_P(TreeViewRules, RaisesWhatTheRuleSays) {
    const TreeEventCase& c = GetParam();
    if (!shown) {
        GTEST_SKIP() << "no active window under this platform";
    }
    if (*c.selectedBefore) {
        tree.Nodes()(c.selectedBefore).SetSelected(true);
    }
    Widget()->setFocus();
    Log();
    c.act(*this);
    EXPECT_EQ(Log(), QString(c.events));
    EXPECT_EQ(SelectedKey(), QString(c.selectedAfter));
    // The widget shows the same selection.
    QTreeWidgetItem* current = Widget()->currentItem();
    EXPECT_EQ(current ? current->text(0) : QString("-"),
              tree.SelectedItem() ? tree.SelectedItem()->Text() : QString("-"));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TreeViewRules,
    ::testing::Values(
        TreeEventCase{"UserClickOnAnotherNode", "R2", ClickR1, "NodeClick R1", "R1"},
        TreeEventCase{"UserClickOnTheSelectedNode", "R1", ClickR1, "NodeClick R1", "R1"},
        TreeEventCase{"UserClickWithNothingSelected", "", ClickR1, "NodeClick R1", "R1"},
        TreeEventCase{"ExpanderIsNoNodeClick", "R1", ClickZ2Expander, "Collapse Z2", "R1"},
        TreeEventCase{"KeyboardMoveIsANodeClick", "R1", KeyDown, "NodeClick R2", "R2"},
        TreeEventCase{"KeyboardCollapse", "Z1", KeyLeft, "Collapse Z1", "Z1"},
        TreeEventCase{"SelectedFromCodeIsSilent", "R1", SelectR2, "", "R2"},
        TreeEventCase{"SelectedItemFromCodeIsSilent", "R1", SelectedItemR3, "", "R3"},
        TreeEventCase{"CodeCollapses", "R1", CollapseZ1, "Collapse Z1", "R1"},
        TreeEventCase{"CodeExpandsOnlyOnChange", "R1", ExpandZ1Again, "", "R1"},
        TreeEventCase{"EnsureVisibleExpandsAncestors", "", EnsureVisibleR3, "Expand J;Expand Z2",
                      "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeViewTest, ExpandedStateReachesTheWidgetBothWays) {
    Log();
    QTreeWidgetItem* z1 = tree.ItemOf(tree.Nodes()("Z1"));
    EXPECT_TRUE(z1->isExpanded());
    tree.Nodes()("Z1").SetExpanded(false);
    EXPECT_FALSE(z1->isExpanded());
    Widget()->expandItem(z1); // as the user would
    EXPECT_TRUE(tree.Nodes()("Z1").Expanded());
    EXPECT_EQ(Log(), QString("Collapse Z1;Expand Z1"));
}

TEST_F(TreeViewTest, AFaultInAUserEventIsShownAndAFaultFromCodeReachesTheWriter) {
    DialogQueue q;
    q.ExpectMsgBox(vbOK);
    tree.TreeEvents().NodeClick = [](TreeNode&) { throw ObjectMissingError(); };
    tree.ClickNode(tree.Nodes()("R1"));
    EXPECT_TRUE(q.sLastPrompt().contains("Object not found"));
    tree.TreeEvents().Expand = [](TreeNode&) { throw ObjectMissingError(); };
    EXPECT_THROW(tree.Nodes()("R1").SetExpanded(true), ObjectMissingError);
    EXPECT_TRUE(tree.Nodes()("R1").Expanded());
    // The user's expanding of a node goes through the message box instead.
    q.ExpectMsgBox(vbOK);
    Widget()->expandItem(tree.ItemOf(tree.Nodes()("R2")));
    EXPECT_TRUE(tree.Nodes()("R2").Expanded());
    EXPECT_EQ(q.iPendingAnswers(), 0u);
}

// ---- mirroring ----------------------------------------------------------------------

TEST_F(TreeViewTest, TheWidgetMirrorsAddsMovesAndRemovals) {
    EXPECT_EQ(Dump(tree, nullptr), QString("Job(Zone 1(Room 1,Room 2),Zone 2(Room 3))"));
    TreeNodes& n = tree.Nodes();
    n.Add("R1", tvwPrevious, "R0", "Room 0");
    n.Add("Z2", tvwFirst, "Z0", "Zone 0");
    n.Add("R3", tvwChild, "W", "Wall");
    EXPECT_EQ(Dump(tree, nullptr),
              QString("Job(Zone 0,Zone 1(Room 0,Room 1,Room 2),Zone 2(Room 3(Wall)))"));
    // A move as the program makes one: copy under temporary keys, remove, take the keys back.
    n("R1").SetSelected(true);
    n.Add("R3", tvwNext, "R1Temp", "Room 1");
    n.Remove("R1");
    n("R1Temp").SetKey("R1");
    EXPECT_EQ(Dump(tree, nullptr),
              QString("Job(Zone 0,Zone 1(Room 0,Room 2),Zone 2(Room 3(Wall),Room 1))"));
    EXPECT_EQ(tree.SelectedItem(), nullptr);
    EXPECT_EQ(Widget()->currentItem(), nullptr);
    n.Remove("Z1");
    EXPECT_EQ(Dump(tree, nullptr), QString("Job(Zone 0,Zone 2(Room 3(Wall),Room 1))"));
    n.Clear();
    EXPECT_EQ(Widget()->topLevelItemCount(), 0);
    n.Add("", tvwLast, "J2", "Next job");
    EXPECT_EQ(Dump(tree, nullptr), QString("Next job"));
}

// A job load adds, selects and shows node after node under one parent: the widget ends
// with every row in the nodes' order, the last selection current and scrolled into view.
TEST_F(TreeViewTest, AFlurryOfAddsEndsWithTheLastSelectedNodeCurrentAndShown) {
    TreeNodes& n = tree.Nodes();
    for (int i = 0; i < 300; ++i) {
        const QString sKey = QStringLiteral("W%1").arg(i);
        n.Add("Z2", tvwChild, sKey, QStringLiteral("Wall %1").arg(i));
        n(sKey).SetSelected(true);
        n(sKey).EnsureVisible();
    }
    n.Add("W150", tvwPrevious, "Mid", "Between");
    n("W299").SetSelected(true);
    QTreeWidgetItem* zone = tree.ItemOf(n("Z2"));
    ASSERT_EQ(zone->childCount(), 302);
    EXPECT_EQ(zone->child(0)->text(0), "Room 3");
    EXPECT_EQ(zone->child(150)->text(0), "Wall 149");
    EXPECT_EQ(zone->child(151)->text(0), "Between");
    EXPECT_EQ(zone->child(152)->text(0), "Wall 150");
    EXPECT_EQ(zone->child(301)->text(0), "Wall 299");
    QTreeWidget* w = Widget();
    ASSERT_NE(w->currentItem(), nullptr);
    EXPECT_EQ(w->currentItem()->text(0), "Wall 299");
    EXPECT_TRUE(w->viewport()->rect().contains(w->visualItemRect(w->currentItem())));
    // A selection removed before the widget followed it leaves no current row.
    n("W10").SetSelected(true);
    n.Remove("W10");
    EXPECT_EQ(Widget()->currentItem(), nullptr);
}

// A command that adds a node, selects it and scrolls the tree back to its left edge ends
// with the new row current and the tree at its left edge, whether the widget follows once
// the event is done or is looked at before.
TEST_F(TreeViewTest, ScrollingBackToTheLeftEndsAtTheLeftEdgeWithTheNewRowCurrent) {
    TreeNodes& n = tree.Nodes();
    n("R3").SetText(QString(120, QLatin1Char('W')));
    QCoreApplication::processEvents();
    QScrollBar* bar = Widget()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (const bool bLookFirst : {false, true}) {
        bar->setValue(bar->maximum());
        const QString sKey = bLookFirst ? "W2" : "W1";
        n.Add("R2", tvwChild, sKey, "Wall");
        n(sKey).SetSelected(true);
        n(sKey).EnsureVisible();
        ScrollTreeToLeft(tree);
        if (!bLookFirst)
            QCoreApplication::processEvents();
        QTreeWidget* w = Widget();
        EXPECT_EQ(w->horizontalScrollBar()->value(), 0) << bLookFirst;
        ASSERT_NE(w->currentItem(), nullptr);
        EXPECT_EQ(w->currentItem(), tree.ItemOf(n(sKey))) << bLookFirst;
        QCoreApplication::processEvents();
        EXPECT_EQ(w->horizontalScrollBar()->value(), 0) << bLookFirst;
    }
}

// ---- a click after the wheel ---------------------------------------------------------

// A box beside a tree taller than its frame has the focus, with the node its panel
// belongs to (R1) selected; the user turns the wheel until R1 is out of view and clicks a
// node near the bottom (X38). Whatever leaving the box does before the click is processed,
// the click opens the node that was under the pointer, and the tree does not move under it.
// When leaving the box adds or removes rows so that another row now stands under the
// pointer (or the pressed row is gone), the click opens nothing, never the row that moved
// under the pointer, and the program's selection stays; while the pressed row stays under
// the pointer, the click opens it.
struct LeaveCase {
    const char* name;
    void (*leave)(TreeViewTest&); // the box's LostFocus
    const char* opened;           // the node the click opens; "" for none
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class TreeViewClickAfterWheel : public TreeViewTest,
                                public ::testing::WithParamInterface<LeaveCase> {};

// The program selects the node of the panel being left again.
void SelectR1Again(TreeViewTest& t) {
    t.tree.SetSelectedItem(nullptr);
    t.tree.SetSelectedItem(&t.tree.Nodes()("R1"));
    t.tree.Nodes()("R1").EnsureVisible();
}

TEST_P(TreeViewClickAfterWheel, OpensTheNodeUnderThePointer) {
    if (!shown) {
        GTEST_SKIP() << "no active window under this platform";
    }
    TreeNodes& n = tree.Nodes();
    TextBox box("txt");
    MakeTallBeside(box);
    box.Events().LostFocus = [this](int) { GetParam().leave(*this); };
    n("R1").SetSelected(true);
    QCoreApplication::processEvents();
    box.SetFocus();
    ASSERT_TRUE(box.Widget()->hasFocus());

    // The wheel over the tree scrolls it to its end, the focus staying in the box.
    QScrollBar* bar = Widget()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QPoint middle = Widget()->viewport()->rect().center();
    for (int i = 0; i < 40 && bar->value() < bar->maximum(); ++i) {
        QWheelEvent wheel(middle, Widget()->viewport()->mapToGlobal(middle), {}, {0, -120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Widget()->viewport(), &wheel);
    }
    ASSERT_EQ(bar->value(), bar->maximum());
    ASSERT_TRUE(box.Widget()->hasFocus());
    const QRect r1 = Widget()->visualItemRect(tree.ItemOf(n("R1")));
    ASSERT_FALSE(Widget()->viewport()->rect().intersects(r1));
    const int iScrolled = bar->value();
    Log();

    // Through the window, as the pointer's press comes.
    QWidget* pWindow = Widget()->window();
    ASSERT_NE(pWindow->windowHandle(), nullptr);
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {},
                      Widget()->viewport()->mapTo(pWindow, TextPoint("X38")));
    const QString sOpened = QString::fromLatin1(GetParam().opened);
    EXPECT_EQ(Log(), sOpened.isEmpty() ? QString() : "NodeClick " + sOpened);
    EXPECT_EQ(SelectedKey(), sOpened.isEmpty() ? QString("R1") : sOpened);
    QCoreApplication::processEvents();
    ASSERT_NE(Widget()->currentItem(), nullptr);
    EXPECT_EQ(Widget()->currentItem()->text(0),
              sOpened.isEmpty() ? QString("Room 1") : "Room " + sOpened);
    // The tree stayed where the user put it, as far as it still reaches.
    EXPECT_EQ(bar->value(), std::min(iScrolled, bar->maximum()));
}

INSTANTIATE_TEST_SUITE_P(
    Leave, TreeViewClickAfterWheel,
    ::testing::Values(
        LeaveCase{"DoesNothing", [](TreeViewTest&) {}, "X38"},
        LeaveCase{"SelectsItsNodeAgain", SelectR1Again, "X38"},
        // A message box's loop lets the tree follow the selection meanwhile.
        LeaveCase{"SelectsItsNodeAgainAndWaits",
                  [](TreeViewTest& t) {
                      SelectR1Again(t);
                      QCoreApplication::processEvents();
                  },
                  "X38"},
        LeaveCase{"SelectsItsNodeAgainAndLooksAtTheTree",
                  [](TreeViewTest& t) {
                      SelectR1Again(t);
                      (void)t.tree.TreeWidgetPtr();
                  },
                  "X38"},
        // A row added above: the rows below it move down, X37 stands under the pointer.
        LeaveCase{"AddsARowAbove",
                  [](TreeViewTest& t) { t.tree.Nodes().Add("R1", tvwPrevious, "R0", "Room 0"); },
                  ""},
        LeaveCase{"AddsARowAboveAndWaits",
                  [](TreeViewTest& t) {
                      t.tree.Nodes().Add("R1", tvwPrevious, "R0", "Room 0");
                      QCoreApplication::processEvents();
                  },
                  ""},
        // A row moved from above to below the pressed one: X39 stands under the pointer.
        LeaveCase{"MovesARowFromAboveToBelow",
                  [](TreeViewTest& t) {
                      t.tree.Nodes().Remove("R2");
                      t.tree.Nodes().Add("X39", tvwNext, "R2", "Room 2");
                  },
                  ""},
        // A row removed above a tree scrolled to its end: the tree scrolls up by the row,
        // so the pressed row stays under the pointer.
        LeaveCase{"RemovesARowAbove", [](TreeViewTest& t) { t.tree.Nodes().Remove("R2"); }, "X38"},
        LeaveCase{"RemovesARowAboveAndWaits",
                  [](TreeViewTest& t) {
                      t.tree.Nodes().Remove("R2");
                      QCoreApplication::processEvents();
                  },
                  "X38"},
        // The pressed row gone: X37 comes down under the pointer.
        LeaveCase{"RemovesThePressedRow", [](TreeViewTest& t) { t.tree.Nodes().Remove("X38"); },
                  ""},
        // A row added below the pressed one moves nothing under the pointer.
        LeaveCase{"AddsARowBelow",
                  [](TreeViewTest& t) { t.tree.Nodes().Add("X39", tvwNext, "X40", "Room X40"); },
                  "X38"}),
    [](const auto& info) { return std::string(info.param.name); });

// Focus coming to the tree from code or the keyboard scrolls nothing either.
TEST_F(TreeViewTest, TakingTheFocusLeavesTheTreeWhereItIs) {
    TreeNodes& n = tree.Nodes();
    TextBox box("txt");
    MakeTallBeside(box);
    n("R1").SetSelected(true);
    QCoreApplication::processEvents();
    box.SetFocus();
    QScrollBar* bar = Widget()->verticalScrollBar();
    bar->setValue(bar->maximum());
    tree.SetFocus();
    ASSERT_TRUE(Widget()->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(Widget()->currentItem(), tree.ItemOf(n("R1")));
}

TEST_F(TreeViewTest, TextBoldAndImageShowOnTheItem) {
    TreeNode& r1 = tree.Nodes()("R1");
    QTreeWidgetItem* item = tree.ItemOf(r1);
    r1.SetText("Kitchen");
    r1.SetBold(true);
    r1.SetImage("Error");
    EXPECT_EQ(item->text(0), QString("Kitchen"));
    EXPECT_TRUE(item->font(0).bold());
    EXPECT_EQ(
        item->icon(0).pixmap(15, 15).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        images.Image("Error"));
    r1.SetBold(false);
    r1.SetImage("NotInTheList");
    EXPECT_FALSE(item->font(0).bold());
    EXPECT_TRUE(item->icon(0).isNull());
}

// The column spans the widest shown row: a longer text widens it at once; a removal or a
// collapse narrows it once the event is done.
TEST_F(TreeViewTest, TheColumnFollowsTheWidestShownRow) {
    QTreeWidget* w = Widget();
    const auto width = [&] { return w->header()->sectionSize(0); };
    const auto fitted = [&] {
        QCoreApplication::processEvents();
        return width();
    };
    const int iStart = fitted();
    EXPECT_GT(iStart, 0);

    TreeNode& r3 = tree.Nodes()("R3");
    r3.SetText(QString(60, QLatin1Char('W')));
    const int iLong = width();
    EXPECT_GT(iLong, iStart);
    EXPECT_EQ(fitted(), iLong); // the row's own measure is the whole column's
    tree.Nodes()("Z2").SetExpanded(false);
    EXPECT_EQ(fitted(), iStart);
    tree.Nodes()("Z2").SetExpanded(true);
    EXPECT_EQ(fitted(), iLong);
    tree.Nodes().Remove("R3");
    EXPECT_EQ(fitted(), iStart);
    tree.Nodes().Add("R2", tvwChild, "X", QString(40, QLatin1Char('W')));
    EXPECT_EQ(width(), iStart); // R2 is collapsed: nothing more to show
    tree.Nodes()("R2").SetExpanded(true);
    EXPECT_GT(fitted(), iStart);
}

// What a shown tree shows of every row in tree order: text, image, bold, expanded.
QString Look(QTreeWidget* apWidget, QTreeWidgetItem* apItem = nullptr) {
    QStringList rows;
    const int n = apItem ? apItem->childCount() : apWidget->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* item = apItem ? apItem->child(i) : apWidget->topLevelItem(i);
        QString s = item->text(0) + (item->icon(0).isNull() ? "" : " img") +
                    (item->font(0).bold() ? " bold" : "") + (item->isExpanded() ? " open" : "");
        if (item->childCount() > 0) {
            s += " (" + Look(apWidget, item) + ")";
        }
        rows << s;
    }
    return rows.join(", ");
}

// Nodes added and changed in a bulk change get their items at its end, or as soon as
// anyone looks: the tree then shows exactly what the same changes made one by one show,
// new rows among old ones, the column's width included.
TEST_F(TreeViewTest, ABulkChangeShowsWhatTheSameChangesOneByOneShow) {
    TreeView twin{"Twin"};
    twin.SetContainer(&host);
    twin.Move(4600, 0, 4500, 4500);
    twin.SetVisible(true);
    twin.SetImageList(&images);
    for (TreeNode& node : tree.Nodes()) {
        TreeNode& copy = twin.Nodes().Add(node.Parent() ? node.Parent()->Key() : QString(),
                                          node.Parent() ? tvwChild : tvwLast, node.Key(),
                                          node.Text(), node.Image());
        copy.SetExpanded(node.Expanded());
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(Look(twin.TreeWidgetPtr()), Look(Widget()));

    const auto change = [](TreeNodes& n, bool abBulk) {
        std::optional<TreeNodes::Bulk> bulk;
        if (abBulk) {
            bulk.emplace(n);
        }
        n.Add("Z1", tvwChild, "R4", "Room 4", "Leaf");
        n.Add("R1", tvwFirst, "R0", "Room 0");
        n.Add("Z2", tvwNext, "Z3", "Zone 3 with a longer name than any other", "Expanded");
        n.Add("Z3", tvwChild, "R5", "Room 5");
        n.Add("R5", tvwChild, "W1", "Wall 1", "Leaf");
        n("R5").SetExpanded(true);
        n("Z3").SetExpanded(true);
        n("R5").SetImage("Error");
        n("R1").SetText("Kitchen");
        n("R1").SetBold(true);
        n("R1").SetImage("Error");
        n.Remove("R2");
        n.Add("J", tvwChild, "Z4", "Zone 4");
        n.Add("Z4", tvwChild, "R6", "Room 6");
    };
    change(tree.Nodes(), true);
    change(twin.Nodes(), false);
    EXPECT_EQ(Look(Widget()), Look(twin.TreeWidgetPtr()));
    EXPECT_EQ(Look(Widget()),
              "Job img open (Zone 1 open (Room 0, Kitchen img bold, Room 4 img), Zone 2 open "
              "(Room 3), Zone 3 with a longer name than any other img open (Room 5 img open "
              "(Wall 1 img)), Zone 4 (Room 6))");
    QCoreApplication::processEvents();
    EXPECT_EQ(Widget()->header()->sectionSize(0), twin.TreeWidgetPtr()->header()->sectionSize(0));

    // Looking inside a bulk change finds the new node's row at once; later ones follow.
    {
        TreeNodes::Bulk bulk(tree.Nodes());
        TreeNode& r7 = tree.Nodes().Add("Z4", tvwChild, "R7", "Room 7");
        QTreeWidgetItem* item = tree.ItemOf(r7);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(0), QString("Room 7"));
        tree.Nodes().Add("R7", tvwPrevious, "R8", "Room 8");
        tree.Nodes()("Z4").SetExpanded(true);
    }
    EXPECT_EQ(Look(Widget(), Widget()->topLevelItem(0)->child(3)), "Room 6, Room 8, Room 7");
    EXPECT_TRUE(Widget()->topLevelItem(0)->child(3)->isExpanded());
}

TEST(TreeViewHidden, WorksWithNoWindow) {
    TreeView hidden("TreeHid");
    hidden.Nodes().Add("", tvwLast, "Job", "Job");
    hidden.Nodes().Add("Job", tvwChild, "Zone", "Zone");
    hidden.Nodes()("Zone").SetSelected(true);
    EXPECT_EQ(hidden.SelectedItem()->Key(), QString("Zone"));
    EXPECT_FALSE(hidden.Widget()->isVisible());
}
