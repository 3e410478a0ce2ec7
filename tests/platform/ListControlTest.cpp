// The list rules the program relies on: ListIndex written from code raises Click at once
// (also for the same index, without recursing), filling and clearing raise nothing, a
// filled list starts at -1, sorted lists order case-insensitively, item data follows its
// entry, and indexes outside the list are errors.

#include "platform/core/Errors.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListBox.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "TestHost.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Factory = std::function<std::unique_ptr<plat::ListControl>()>;

struct ListKind {
    const char* name;
    Factory make;
};

class ListRules : public ::testing::TestWithParam<ListKind> {
protected:
    void SetUp() override {
        list = GetParam().make();
        list->Events().Click = [this](int) {
            ++clicks;
            indexesSeen.push_back(list->ListIndex());
        };
    }
    void Fill() {
        for (const char* text : {"North", "east", "South", "West"})
            list->AddItem(QString::fromLatin1(text));
    }
    std::unique_ptr<plat::ListControl> list;
    int clicks = 0;
    std::vector<int> indexesSeen;
};

TEST_P(ListRules, FillingAndClearingRaiseNothingAndLeaveNoSelection) {
    Fill();
    list->RemoveItem(1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->ListCount(), 3);
    list->Clear();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->NewIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_P(ListRules, ListIndexFromCodeRaisesClickSynchronouslyAlsoForTheSameIndex) {
    Fill();
    const int writes[] = {2, 2, 0, -1, -1};
    for (int index : writes)
        list->SetListIndex(index);
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(indexesSeen, (std::vector<int>{2, 2, 0, -1, -1}));
}

TEST_P(ListRules, ClickHandlerWritingItsOwnListIndexDoesNotRecurse) {
    Fill();
    list->Events().Click = [this](int) {
        ++clicks;
        list->SetListIndex(3); // e.g. a reaction that restores a choice
    };
    list->SetListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ListIndex(), 3);
    list->SetListIndex(0); // the guard is released again afterwards
    EXPECT_EQ(clicks, 2);
}

TEST_P(ListRules, ClickHandlerFaultReachesTheWriter) {
    Fill();
    list->Events().Click = [](int) { throw plat::SubscriptError(); };
    EXPECT_THROW(list->SetListIndex(1), plat::SubscriptError);
    list->Events().Click = [this](int) { ++clicks; };
    list->SetListIndex(2); // the re-entrancy guard was released by the fault
    EXPECT_EQ(clicks, 1);
}

TEST_P(ListRules, IndexOutsideTheListIsAnError) {
    Fill();
    struct Case {
        std::function<void()> action;
        int number;
    };
    const Case cases[] = {
        {[&] { list->SetListIndex(4); }, 380}, {[&] { list->SetListIndex(-2); }, 380},
        {[&] { (void)list->List(4); }, 381},   {[&] { (void)list->ItemData(-1); }, 381},
        {[&] { list->RemoveItem(4); }, 5},     {[&] { list->AddItem("x", 6); }, 5},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "no error for case expecting " << c.number;
        } catch (const plat::QvError& e) {
            EXPECT_EQ(e.iNumber(), c.number);
        }
    }
    EXPECT_EQ(clicks, 0);
}

TEST_P(ListRules, AddAtPositionAndRemoveKeepTheSelectedEntryAndItsData) {
    Fill();
    for (int i = 0; i < list->ListCount(); ++i)
        list->SetItemData(i, 100 + i);
    list->SetListIndex(2); // "South"
    list->AddItem("Up", 0);
    EXPECT_EQ(list->NewIndex(), 0);
    EXPECT_EQ(list->ListIndex(), 3);
    list->RemoveItem(1);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->List(2), "South");
    EXPECT_EQ(list->ItemData(2), 102);
    list->RemoveItem(2);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(clicks, 1);
}

TEST_P(ListRules, SortedListOrdersCaseInsensitivelyAndReportsNewIndex) {
    list->SetSorted(true);
    struct Step {
        const char* text;
        int newIndex;
    };
    const Step steps[] = {{"Wood", 0}, {"brick", 0}, {"Stone", 1}, {"adobe", 0}, {"BRICK", 2}};
    for (const Step& step : steps) {
        list->AddItem(QString::fromLatin1(step.text), 0);
        EXPECT_EQ(list->NewIndex(), step.newIndex) << step.text;
        list->SetItemData(list->NewIndex(), step.newIndex + 10);
    }
    const QStringList expected = {"adobe", "brick", "BRICK", "Stone", "Wood"};
    for (int i = 0; i < list->ListCount(); ++i)
        EXPECT_EQ(list->List(i), expected[i]);
    EXPECT_EQ(list->ItemData(2), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ListRules,
    ::testing::Values(
        ListKind{"ListBox", [] { return std::make_unique<plat::ListBox>("lst"); }},
        ListKind{"Dropdown",
                 [] { return std::make_unique<plat::ComboBox>("cmb", plat::vbComboDropdown); }},
        ListKind{"Simple",
                 [] { return std::make_unique<plat::ComboBox>("ListCmb", plat::vbComboSimple); }},
        ListKind{
            "DropdownList",
            [] { return std::make_unique<plat::ComboBox>("cmbS2", plat::vbComboDropdownList); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The Qt widget mirrors the list without adding behaviour of its own: Qt's combo box would
// select its first entry when filled and emit on clear.
TEST(ComboMirror, QtWidgetFollowsWithoutSelectingTheFirstEntry) {
    for (int style : {plat::vbComboDropdown, plat::vbComboDropdownList}) {
        plat::ComboBox combo("cmb", style);
        int events = 0;
        combo.Events().Click = [&](int) { ++events; };
        combo.Events().Change = [&](int) { ++events; };
        combo.AddItem("Alpha");
        combo.AddItem("Beta");
        auto* widget = qobject_cast<QComboBox*>(combo.Widget());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->currentIndex(), -1);
        EXPECT_EQ(widget->count(), 2);
        EXPECT_EQ(combo.Text(), "");
        combo.SetListIndex(1);
        EXPECT_EQ(widget->currentIndex(), 1);
        EXPECT_EQ(combo.Text(), "Beta");
        combo.Clear();
        EXPECT_EQ(widget->count(), 0);
        EXPECT_EQ(combo.Text(), "");
        EXPECT_EQ(events, 1) << "style " << style;
    }
}

// The open list of a simple combo has rows one text line high, like a list box, so a combo
// sized in text lines shows every row it was sized for.
TEST(ComboSimple, ListRowsAreOneTextLineHigh) {
    plat::ComboBox combo("ListCmb", plat::vbComboSimple);
    combo.AddItem("Alpha");
    combo.AddItem("Beta");
    auto* list = combo.Widget()->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    const int line = QFontMetrics(list->font()).height();
    EXPECT_EQ(list->sizeHintForRow(0), line);
    EXPECT_EQ(list->sizeHintForRow(1), line);
}

// A user's pick raises Click and takes the entry's text without a Change; typing raises
// Change and leaves the list index when the text no longer is the entry's.
TEST(ComboUser, PickRaisesClickTypingRaisesChange) {
    plat::ComboBox combo("cmb", plat::vbComboDropdown);
    std::vector<QString> log;
    combo.Events().Click = [&](int) { log.push_back("Click " + combo.Text()); };
    combo.Events().Change = [&](int) { log.push_back("Change " + combo.Text()); };
    combo.AddItem("Alpha");
    combo.AddItem("Beta");
    auto* widget = qobject_cast<QComboBox*>(combo.Widget());
    emit widget->activated(1); // what Qt sends when the user picks an entry
    EXPECT_EQ(combo.ListIndex(), 1);
    emit widget->lineEdit()->textEdited("Bet"); // what Qt sends when the user types
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(log, (std::vector<QString>{"Click Beta", "Change Bet"}));
}

// A list refilled while another list's Click runs (a choice refilling the lists that
// depend on it) ends as one refilled by code outside any Click: the same rows, current
// row, selection and scrolling, also behind a message box shown before its selection.
TEST(ListBoxRefill, ARefillInsideAClickEndsAsOneOutsideIt) {
    const auto entries = [](const QString& asPrefix, int aiCount) {
        QStringList r;
        for (int i = 0; i < aiCount; ++i)
            r << asPrefix + QString::number(i);
        return r;
    };
    struct Case {
        const char* name;
        QStringList entries;
        int iSelect;
        bool bBoxFirst;
    };
    const std::vector<Case> cases = {
        {"the same entries, the first selected", entries("Entry ", 12), 0, false},
        {"the same entries, the last selected", entries("Entry ", 12), 11, false},
        {"the same entries, one in the middle", entries("Entry ", 12), 6, false},
        {"fewer entries, none selected", entries("Entry ", 2), -1, false},
        {"other entries in part", entries("Entry ", 5) + entries("Other ", 3), 6, false},
        {"more entries, a box first", entries("Entry ", 14), 13, true},
    };
    struct Seen {
        QStringList rows;
        int iCurrent = -2;
        int iSelected = -2;
        int iScroll = -2;
        QStringList rowsBehindBox;
    };
    const auto run = [&](const Case& c, bool abInClick) {
        DialogQueue boxes;
        TestHost host;
        plat::ListBox driver("lstDriver");
        plat::ListBox list("lstList");
        driver.SetContainer(&host);
        list.SetContainer(&host);
        driver.Move(0, 0, 1500, 1000);
        list.Move(2000, 0, 2000, 1000); // a few rows high
        driver.SetVisible(true);
        list.SetVisible(true);
        EXPECT_TRUE(host.ShowActive());
        for (const QString& s : entries("Entry ", 12))
            list.AddItem(s);
        list.SetListIndex(10); // scrolled down
        auto* w = qobject_cast<QListWidget*>(list.Widget());
        EXPECT_GT(w->verticalScrollBar()->value(), 0);
        Seen seen;
        const auto rows = [&] {
            QStringList r;
            for (int i = 0; i < w->count(); ++i)
                r << w->item(i)->text();
            return r;
        };
        plat::SetDialogHooks(
            [&](const plat::MsgBoxCall&) {
                seen.rowsBehindBox = rows();
                return plat::vbOK;
            },
            nullptr);
        const auto refill = [&] {
            list.Clear();
            for (const QString& s : c.entries)
                list.AddItem(s);
            if (c.bBoxFirst)
                plat::MsgBox("Look", plat::vbOKOnly);
            if (c.iSelect >= 0)
                list.SetListIndex(c.iSelect);
        };
        if (abInClick) {
            driver.AddItem("Go");
            driver.Events().Click = [&](int) { refill(); };
            driver.SetListIndex(0);
        } else {
            refill();
        }
        QCoreApplication::processEvents();
        seen.rows = rows();
        seen.iCurrent = w->currentRow();
        seen.iSelected = w->selectedItems().size();
        seen.iScroll = w->verticalScrollBar()->value();
        return seen;
    };
    for (const Case& c : cases) {
        const Seen outside = run(c, false);
        const Seen inside = run(c, true);
        EXPECT_EQ(outside.rows, c.entries) << c.name;
        EXPECT_EQ(outside.iCurrent, c.iSelect) << c.name;
        EXPECT_EQ(inside.rows, outside.rows) << c.name;
        EXPECT_EQ(inside.rowsBehindBox, outside.rowsBehindBox) << c.name;
        EXPECT_EQ(inside.iCurrent, outside.iCurrent) << c.name;
        EXPECT_EQ(inside.iSelected, outside.iSelected) << c.name;
        EXPECT_EQ(inside.iScroll, outside.iScroll) << c.name;
    }
}

TEST(ListBoxTabs, StopsCountInQuartersOfTheAverageCharacterWidth) {
    plat::ListBox list("lstJobs");
    list.SetTabStops({110, 210});
    const int average = QFontMetrics(list.Font()).averageCharWidth();
    const std::vector<int> pixels = list.TabStopPixels();
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_EQ(pixels[0], (110 * average + 2) / 4);
    EXPECT_EQ(pixels[1], (210 * average + 2) / 4);
}

} // namespace
