/*
 * Checks the TabStrip on a shown TestHost: tabs reached by 1-based index or key, tag, image and
 * caption, fixed tab width in twips, the client area inside the border, and when Click is raised.
 * The fixture builds a two-tab strip, records the selected index at each Click, and notes whether
 * the window became active; tests that click or measure the shown strip skip otherwise. Each
 * parameterised case selects a starting tab, clears the log, and acts from code or as the user. It
 * then compares the Click log and the selection both in the strip and in its QTabBar.
 */
#include "platform/widgets/TabStrip.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/StockImages.h"
#include "support/QtPrinters.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QTabBar>
#include <QtTest/QTest>

using namespace plat;

namespace {

// The main window's strip: the component tab and the Results tab, Click counted.
class TabStripTest : public ::testing::Test {
public:
    void SetUp() override {
        // Move takes twips, so at 15 twips per pixel the strip lands at 100, 40 and is 400 by 300
        // pixels.
        strip.SetContainer(&host);
        strip.Move(1500, 600, 6000, 4500);
        strip.SetVisible(true);
        strip.SetImageList(&images);
        // An index of 0 appends the tab. The first tab has no key, so only its index reaches it.
        strip.Add(0, "", "Job", "NoCheckMark").SetTag(3);
        strip.Add(0, "Results", "    Results", "");
        strip.Events().Click = [this](int) {
            // Logs 0 when Click comes with nothing selected.
            clicks.push_back(strip.SelectedItem() ? strip.SelectedItem()->Index() : 0);
        };
        shown = host.ShowActive();
    }
    // Tabs count from 1 and the QTabBar from 0, hence the minus one.
    QPoint TabCentre(int aiIndex) const { return strip.TabBar()->tabRect(aiIndex - 1).center(); }

    // Declared first so that 15 twips per pixel is in force while the host, images and strip below
    // are built, since members are built in declaration order.
    ScreenOverride screen{15};
    TestHost host;
    ImageList images = TabImages();
    TabStrip strip{"TabStrip"};
    std::vector<int> clicks; // the selected tab's index at each Click
    bool shown = false;
};

struct TabCase {
    const char* name;
    int selectedBefore;
    void (*act)(TabStripTest&);
    std::vector<int> clicks;
    int selectedAfter;
    friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

void SelectSecondFromCode(TabStripTest& t) {
    t.strip.Tabs(2).SetSelected(true);
}
void SelectFirstAgainFromCode(TabStripTest& t) {
    t.strip.Tabs(1).SetSelected(true);
}
void SelectedItemByKey(TabStripTest& t) {
    t.strip.SetSelectedItem(&t.strip.Tabs("Results"));
}
void UnselectDoesNothing(TabStripTest& t) {
    t.strip.Tabs(1).SetSelected(false);
}
void UserClicksSecond(TabStripTest& t) {
    QTest::mouseClick(t.strip.TabBar(), Qt::LeftButton, {}, t.TabCentre(2));
}
void UserClicksTheSelected(TabStripTest& t) {
    QTest::mouseClick(t.strip.TabBar(), Qt::LeftButton, {}, t.TabCentre(1));
}
void AddAThird(TabStripTest& t) {
    t.strip.Add(0, "x", "Third");
}
void RemoveTheSelected(TabStripTest& t) {
    t.strip.Remove(2);
}

class TabStripEvents : public TabStripTest, public ::testing::WithParamInterface<TabCase> {};

} // namespace

TEST_P(TabStripEvents, ClickComesWhenTheRuleSays) {
    const TabCase& c = GetParam();
    if (!shown) {
        GTEST_SKIP() << "no active window under this platform";
    }
    // Selecting from code raises Click itself, so the log is cleared only after the starting tab
    // is set.
    strip.Tabs(c.selectedBefore).SetSelected(true);
    clicks.clear();
    c.act(*this);
    EXPECT_EQ(clicks, c.clicks);
    ASSERT_NE(strip.SelectedItem(), nullptr);
    EXPECT_EQ(strip.SelectedItem()->Index(), c.selectedAfter);
    EXPECT_EQ(strip.TabBar()->currentIndex(), c.selectedAfter - 1);
}

// Click follows every selection, from code or by the user, even of the tab already selected.
// Unselecting, adding and removing raise none. Removing the selected second tab leaves the first
// selected.
INSTANTIATE_TEST_SUITE_P(
    Rules, TabStripEvents,
    ::testing::Values(TabCase{"CodeSelectsAnother", 1, SelectSecondFromCode, {2}, 2},
                      TabCase{"CodeSelectsTheSelectedAgain", 1, SelectFirstAgainFromCode, {1}, 1},
                      TabCase{"CodeSetsSelectedItem", 1, SelectedItemByKey, {2}, 2},
                      TabCase{"CodeUnselectsNothing", 1, UnselectDoesNothing, {}, 1},
                      TabCase{"UserPicksAnother", 1, UserClicksSecond, {2}, 2},
                      TabCase{"UserPicksTheSelected", 1, UserClicksTheSelected, {1}, 1},
                      TabCase{"AddingIsSilent", 2, AddAThird, {}, 2},
                      TabCase{"RemovingTheSelectedIsSilent", 2, RemoveTheSelected, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabStripTest, TabsByIndexAndKeyWithTagAndImage) {
    EXPECT_EQ(strip.Count(), 2);
    EXPECT_EQ(strip.Tabs(1).Tag().toInt(), 3);
    EXPECT_EQ(strip.Tabs("Results").Index(), 2);
    EXPECT_THROW(strip.Tabs("Nope"), ElementNotFoundError);
    EXPECT_THROW(strip.Tabs(3), IndexOutOfBoundsError);
    EXPECT_THROW(strip.Add(0, "Results", "again"), KeyNotUniqueError);
    // Inserting at 1 shifts the others up, so the Job tab becomes index 2 and Results index 3.
    strip.Add(1, "first", "Before all");
    EXPECT_EQ(strip.Tabs("Results").Index(), 3);
    EXPECT_EQ(strip.TabBar()->tabText(0), QString("Before all"));
    Tab& job = strip.Tabs(2);
    job.SetCaption("Wall");
    job.SetImage("CheckMark");
    EXPECT_EQ(strip.TabBar()->tabText(1), QString("Wall"));
    EXPECT_FALSE(strip.TabBar()->tabIcon(1).isNull());
    job.SetImage("NoCheckMark");
    EXPECT_EQ(job.Image(), QString("NoCheckMark"));
    // None of these calls selects a tab, so no Click came.
    EXPECT_TRUE(clicks.empty());
}

// A caption padded with blanks to place it in a fixed-width tab keeps its text, but the tab
// shows it without the padding, which would push its first letters under the tab image.
TEST_F(TabStripTest, FixedWidthTabsShowCaptionsWithoutPadding) {
    Tab& job = strip.Tabs(1);
    job.SetCaption("    Job          ");
    EXPECT_EQ(strip.TabBar()->tabText(0), QString("    Job          "));
    // 1500 twips is 100 pixels at 15 twips per pixel. Only under a fixed width does the shown text
    // lose its blanks, while Caption keeps them.
    strip.SetTabFixedWidth(1500);
    EXPECT_EQ(strip.TabBar()->tabText(0), QString("Job"));
    job.SetCaption("    Wall   ");
    EXPECT_EQ(job.Caption(), QString("    Wall   "));
    EXPECT_EQ(strip.TabBar()->tabText(0), QString("Wall"));
    // A caption too long for the fixed width widens its tab rather than being clipped.
    job.SetCaption("  Design Conditions with a much longer caption  ");
    QTabBar* bar = strip.TabBar();
    EXPECT_GE(bar->tabRect(0).width(),
              bar->fontMetrics().horizontalAdvance("Design Conditions with a much longer caption"));
    // The widened first tab leaves the second at the fixed 100 pixels.
    EXPECT_EQ(bar->tabRect(1).width(), 100);
}

TEST_F(TabStripTest, FixedTabWidthIsInTwips) {
    strip.SetTabFixedWidth(1500);
    EXPECT_FLOAT_EQ(strip.TabFixedWidth(), 1500);
    EXPECT_EQ(strip.TabBar()->tabRect(0).width(), 100);
    EXPECT_EQ(strip.TabBar()->tabRect(1).width(), 100);
    strip.SetTabFixedWidth(0);
    // A width of 0 drops the fixed width, so each tab sizes to its own caption, and the two
    // captions differ in length.
    EXPECT_NE(strip.TabBar()->tabRect(0).width(), strip.TabBar()->tabRect(1).width());
}

TEST_F(TabStripTest, ClientAreaLiesInsideTheBorderUnderTheTabs) {
    if (!shown) {
        GTEST_SKIP() << "no active window under this platform";
    }
    QWidget* outer = strip.Widget();
    const auto* panel = outer->findChild<QFrame*>();
    ASSERT_NE(panel, nullptr);
    // The panel's contents rectangle, moved by the panel's offset and the strip's own, gives the
    // client area in the host's pixels; each side times 15 gives twips.
    const QRect inside = panel->contentsRect().translated(panel->pos() + outer->pos());
    EXPECT_FLOAT_EQ(strip.ClientLeft(), inside.left() * 15.0f);
    EXPECT_FLOAT_EQ(strip.ClientTop(), inside.top() * 15.0f);
    EXPECT_FLOAT_EQ(strip.ClientWidth(), inside.width() * 15.0f);
    EXPECT_FLOAT_EQ(strip.ClientHeight(), inside.height() * 15.0f);
    // The tabs sit above the client area, so it starts more than 150 twips (10 pixels) below the
    // strip's top.
    EXPECT_GT(strip.ClientTop(), strip.Top() + 150);
    // Moving the strip moves the client area with it.
    strip.SetTop(900);
    // Moving the strip from 600 to 900 twips shifts the client area by the same 300.
    EXPECT_FLOAT_EQ(strip.ClientTop(), inside.top() * 15.0f + 300);
}
