#include "platform/widgets/TreeView.h"
#include "platform/widgets/TreeViewScroll.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/StockImages.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest/QTest>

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

TEST(TreeViewHidden, WorksWithNoWindow) {
    TreeView hidden("TreeHid");
    hidden.Nodes().Add("", tvwLast, "Job", "Job");
    hidden.Nodes().Add("Job", tvwChild, "Zone", "Zone");
    hidden.Nodes()("Zone").SetSelected(true);
    EXPECT_EQ(hidden.SelectedItem()->Key(), QString("Zone"));
    EXPECT_FALSE(hidden.Widget()->isVisible());
}
