/*
 * Tests for CPropList, a list box paired with a caption label, driven through a test host whose
 * control arrays load one new list box and one new label for each list created. Each test builds
 * lists on the fixture's shared host, so several lists in one test take successive control
 * indexes. The host's click handler records every click a list raises, which lets the tests check
 * which operations select an entry as if the user clicked. Later tests fill lists from the wall
 * and skylight catalogues, and the last test destroys the host to check the fault raised
 * afterwards.
 */
#include "ui/CPropList.h"

#include "calc/CInfSkylightR.h"
#include "calc/CInfWallR41.h"
#include "platform/core/Errors.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "ui/IPropListHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Expected list heights are whole multiples of this; for example, five entries with no line count
// given expect 6 * 195 = 1170.
constexpr float kHH = 195.0f;    // text height of "HH" in the test window's font
// Move subtracts this from the total height: a list moved to top 600 has its list box at 600 + 255
// = 855.
constexpr float kLblHt = 255.0f; // label height of the layout grid

// A window with the two control arrays; the lists stand alone, as a panel's would before
// they are placed.
class TestPropListHost : public IPropListHost {
public:
    // The label array is built with a second argument of 1; the tests expect the second list's
    // label at index 3.
    TestPropListHost()
        : mLst(std::make_unique<plat::ListBox>(QStringLiteral("lst"))),
          mLbl(std::make_unique<plat::Label>(QStringLiteral("lbl")), 1) {
        // Stores the index of the list box that raised the click, so tests can check both the
        // number of clicks and which list raised them.
        mLst.Events().Click = [this](int aiIndex) { mClicks.push_back(aiIndex); };
    }
    // Each call loads a fresh element, so each CPropList constructed on this host gets its own
    // next list box and label.
    plat::ListBox& rLoadListBox() override { return mLst.Load(); }
    plat::Label& rLoadCaptionLabel() override { return mLbl.Load(); }
    // Only "HH" measures as nonzero, so any list height in these tests comes only from counting
    // lines of HH text.
    float fTextHeight(const QString& asText) const override { return asText == "HH" ? kHH : 0.0f; }
    float fLabelHeight() const override { return kLblHt; }

    plat::ControlArray<plat::ListBox> mLst;
    plat::ControlArray<plat::Label> mLbl;
    std::vector<int> mClicks; // index of the list box element of every click
};

// One host per test, so lists created in the same test share its arrays and its click record.
class PropListFixture : public testing::Test {
protected:
    // Adds the pairs in the order given, narrowing each id to int16 as AddItem takes it.
    void Fill(CPropList& arList, std::initializer_list<std::pair<const char*, int>> aItems) {
        for (const auto& [text, id] : aItems)
            arList.AddItem(QString::fromLatin1(text), static_cast<std::int16_t>(id));
    }

    TestPropListHost mHost;
};

// The first list's box is element 1 and the second's is 2; lists start hidden, and bVisible(true)
// shows both the list box and the caption.
TEST_F(PropListFixture, CreationLoadsTheNextElementsHiddenWithTheLabelHeight) {
    CPropList first(mHost);
    CPropList second(mHost);
    EXPECT_EQ(first.rListBox().Index(), 1);
    EXPECT_EQ(second.rListBox().Index(), 2);
    EXPECT_EQ(second.rCaptionLabel().Index(), 3);
    EXPECT_EQ(second.rCaptionLabel().Height(), kLblHt);
    EXPECT_FALSE(second.rListBox().Visible());
    EXPECT_FALSE(second.bVisible());
    second.bVisible(true);
    EXPECT_TRUE(second.rListBox().Visible());
    EXPECT_TRUE(second.rCaptionLabel().Visible());
}

TEST_F(PropListFixture, TagAndCaptionGoToTheControls) {
    CPropList list(mHost);
    list.sTag("LstWallType");
    list.sCaption("2. Select wall construction");
    EXPECT_EQ(list.sTag(), "LstWallType");
    EXPECT_EQ(list.rCaptionLabel().Tag(), "LstWallType");
    EXPECT_EQ(list.rCaptionLabel().Caption(), "2. Select wall construction");
    EXPECT_EQ(list.sCaption(), "2. Select wall construction");
}

// Adding entries leaves the selection at -1 with empty text and raises no click; the tab inside
// the last text is stored unchanged.
TEST_F(PropListFixture, EntriesKeepTheirIdsInOrderAndAddingSelectsNothing) {
    CPropList list(mHost);
    Fill(list, {{"Wood", 1}, {"Metal", 2}, {"Storm", 4}, {"0%\t(No external shading)", 100}});
    EXPECT_EQ(list.lCount(), 4);
    EXPECT_EQ(list.lSelectedIndex(), -1);
    EXPECT_EQ(list.sSelectedText(), "");
    EXPECT_EQ(list.rListBox().ItemData(2), 4);
    EXPECT_EQ(list.rListBox().List(3), "0%\t(No external shading)");
    EXPECT_TRUE(mHost.mClicks.empty());
    list.Clear();
    EXPECT_EQ(list.lCount(), 0);
}

// Reading the id with nothing selected selects entry 0 and raises a click from list box 1, this
// test's only list; selecting index 1 then raises the second click.
TEST_F(PropListFixture, SelectedIdWithoutASelectionSelectsTheFirstEntryLikeAClick) {
    CPropList list(mHost);
    Fill(list, {{"Wood", 7}, {"Metal", 9}});
    EXPECT_EQ(list.lSelectedID(), 7);
    EXPECT_EQ(list.lSelectedIndex(), 0);
    EXPECT_EQ(mHost.mClicks, std::vector<int>{1});
    list.lSelectedIndex(1);
    EXPECT_EQ(list.lSelectedID(), 9);
    EXPECT_EQ(list.sSelectedText(), "Metal");
    EXPECT_EQ(mHost.mClicks.size(), 2u);
}

// The queued OK answers the message box; the empty list gives id 0, shows one OK-only box and
// raises no click.
TEST_F(PropListFixture, SelectedIdOfAnEmptyListTellsTheUserAndGivesZero) {
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    CPropList list(mHost);
    EXPECT_EQ(list.lSelectedID(), 0);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.sLastPrompt(), "Error - There are no items in list");
    EXPECT_EQ(dialogs.Shown()[0].iStyle, plat::vbOKOnly);
    EXPECT_TRUE(mHost.mClicks.empty());
}

// One SelectCase entry: name is the test suffix, id the value searched for, and index the expected
// selection.
struct SelectCase {
    const char* name;
    int id;
    int index;
};

class PropListSelect : public PropListFixture, public testing::WithParamInterface<SelectCase> {};

// Ids are 5, 3, 3, 8: id 3 matches first at index 1, and the missing id 4 falls back to index 0;
// every case raises exactly one click.
TEST_P(PropListSelect, SelectsTheFirstEntryWithTheIdElseEntryZeroAndRaisesTheClick) {
    CPropList list(mHost);
    Fill(list, {{"a", 5}, {"b", 3}, {"c", 3}, {"d", 8}});
    list.SelectThisID(GetParam().id);
    EXPECT_EQ(list.lSelectedIndex(), GetParam().index);
    EXPECT_EQ(mHost.mClicks.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ids, PropListSelect,
                         testing::Values(SelectCase{"First", 5, 0}, SelectCase{"FirstOfTwo", 3, 1},
                                         SelectCase{"Last", 8, 3},
                                         SelectCase{"MissingGivesZero", 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The prompt names the list by its tag, and the selection stays at -1 with no click.
TEST_F(PropListFixture, SelectingInAnEmptyListTellsTheUserAndSelectsNothing) {
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    CPropList list(mHost);
    list.sTag("LstWallType");
    list.SelectThisID(1);
    EXPECT_EQ(dialogs.sLastPrompt(), "Error in PropList LstWallType, no items!");
    EXPECT_EQ(list.lSelectedIndex(), -1);
    EXPECT_TRUE(mHost.mClicks.empty());
}

// With one entry, the only valid index is 0, so 1 throws QvError.
TEST_F(PropListFixture, SelectingAnIndexOutsideTheListIsAnError) {
    CPropList list(mHost);
    Fill(list, {{"a", 1}});
    EXPECT_THROW(list.lSelectedIndex(1), plat::QvError);
}

struct HeightCase {
    const char* name;
    int items;
    std::int16_t lines;
    float height;
};

class PropListHeight : public PropListFixture, public testing::WithParamInterface<HeightCase> {};

// Adds entries numbered 1 to items; the text is never "HH", so only the line count sets the
// height.
TEST_P(PropListHeight, IsLinesOfHHText) {
    const HeightCase& c = GetParam();
    CPropList list(mHost);
    for (int i = 1; i <= c.items; ++i)
        list.AddItem(QString::number(i), static_cast<std::int16_t>(i));
    list.SetHeight(c.lines);
    EXPECT_EQ(list.rListBox().Height(), c.height);
}

// With no line count given, the expected values fit entries + 1 lines with a minimum of three: 0,
// 1 or 2 entries give 3 lines, and 5 give 6; a given count of 2 is used as is.
INSTANTIATE_TEST_SUITE_P(
    Lines, PropListHeight,
    testing::Values(HeightCase{"EmptyFitsThree", 0, IPropList::kNotGiven, 3 * kHH},
                    HeightCase{"OneFitsThree", 1, IPropList::kNotGiven, 3 * kHH},
                    HeightCase{"TwoFitsThree", 2, IPropList::kNotGiven, 3 * kHH},
                    HeightCase{"FiveFitsSix", 5, IPropList::kNotGiven, 6 * kHH},
                    HeightCase{"GivenLines", 5, 2, 2 * kHH}),
    [](const auto& info) { return std::string(info.param.name); });

// Move(300, 600, 4000, 1500) puts the list box at top 855 with height 1500 - 255 = 1245, and the
// bottom is 600 + 1500 = 2100.
TEST_F(PropListFixture, MovePlacesCaptionAboveTheListWithinTheTotalHeight) {
    CPropList list(mHost);
    list.Move(300, 600, 4000, 1500);
    EXPECT_EQ(list.lLeft(), 300);
    EXPECT_EQ(list.lTop(), 600);
    EXPECT_EQ(list.lWidth(), 4000);
    EXPECT_EQ(list.rListBox().Left(), 300.0f);
    EXPECT_EQ(list.rListBox().Top(), 600.0f + kLblHt);
    EXPECT_EQ(list.rListBox().Width(), 4000.0f);
    EXPECT_EQ(list.rListBox().Height(), 1500.0f - kLblHt);
    EXPECT_EQ(list.lHeight(), 1500);
    EXPECT_EQ(list.lBottom(), 2100);

    // kNotGiven keeps the earlier top, width and height, so only the left edge changes and the
    // bottom stays 2100.
    list.Move(100, IPropList::kNotGiven, IPropList::kNotGiven, IPropList::kNotGiven);
    EXPECT_EQ(list.lLeft(), 100);
    EXPECT_EQ(list.lTop(), 600);
    EXPECT_EQ(list.lWidth(), 4000);
    EXPECT_EQ(list.lHeight(), 1500);
    EXPECT_EQ(list.rListBox().Left(), 100.0f);
    EXPECT_EQ(list.lBottom(), 2100);
}

// With a 510 label, Move(0, 0, 1000, 1510) puts the list box at top 510 with height 1510 - 510 =
// 1000.
TEST_F(PropListFixture, LabelHeightCanChange) {
    CPropList list(mHost);
    list.SetLabelHeight(510);
    list.Move(0, 0, 1000, 1510);
    EXPECT_EQ(list.rListBox().Top(), 510.0f);
    EXPECT_EQ(list.rListBox().Height(), 1000.0f);
}

// One TabCase entry: three requested stops and the stops the list box is expected to hold.
struct TabCase {
    const char* name;
    std::int32_t first, second, third;
    std::vector<int> stops;
};

class PropListTabs : public PropListFixture, public testing::WithParamInterface<TabCase> {};

// The cases show that trailing zero or negative stops are dropped, but a zero before a positive
// third stop is kept.
TEST_P(PropListTabs, TakeTheStopsGiven) {
    const TabCase& c = GetParam();
    CPropList list(mHost);
    list.SetListTabsByPixel(c.first, c.second, c.third);
    EXPECT_EQ(list.rListBox().TabStops(), c.stops);
}

INSTANTIATE_TEST_SUITE_P(Stops, PropListTabs,
                         testing::Values(TabCase{"One", 40, 0, 0, {40}},
                                         TabCase{"Two", 40, 90, 0, {40, 90}},
                                         TabCase{"Three", 40, 90, 130, {40, 90, 130}},
                                         TabCase{"ThirdWithoutSecond", 40, 0, 130, {40, 0, 130}},
                                         TabCase{"NegativeLeftOut", 40, -5, -1, {40}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The catalogues fill property lists on screen as they fill any list.
TEST_F(PropListFixture, WallCatalogueFillsRealListsAndReadingTheTypeSelectsItsFirstEntry) {
    // The first fill gives types 9 entries and its caption without a click; filling cavities with
    // types as its source then selects entry 0 of types, and the click comes from types' list box.
    CInfWallR41 walls;
    CPropList types(mHost);
    types.sTag("LstWallType");
    CPropList cavities(mHost);
    cavities.sTag("LstWallInsul");
    walls.PopulatePropsList(types, nullptr, nullptr, CChoiceSettings{false, false});
    EXPECT_EQ(types.lCount(), 9);
    EXPECT_EQ(types.sCaption(), "2. Select wall construction");
    EXPECT_TRUE(mHost.mClicks.empty());

    walls.PopulatePropsList(cavities, &types, nullptr, CChoiceSettings{});
    EXPECT_EQ(types.lSelectedIndex(), 0);
    EXPECT_EQ(mHost.mClicks, std::vector<int>{types.rListBox().Index()});
    EXPECT_EQ(cavities.lCount(), 7);
    EXPECT_EQ(cavities.rListBox().List(1), "R-11\t3 1/2 in.");
    EXPECT_EQ(cavities.sCaption(), "3. Select cavity insulation");

    // Selecting type id 12 and refilling changes the cavity list's first id to 18 and its caption.
    types.SelectThisID(12);
    walls.PopulatePropsList(cavities, &types, nullptr, CChoiceSettings{});
    EXPECT_EQ(cavities.rListBox().ItemData(0), 18);
    EXPECT_EQ(cavities.sCaption(), "3. Select panel thickness");
}

TEST_F(PropListFixture, SkylightAngleListSelectsHorizontalAndFitsItsEntries) {
    // The design source reports no design and zero values, so the skylight catalogue is built
    // without one.
    struct NoDesign : IDesignSource {
        bool bHasDesign() const override { return false; }
        std::int32_t iSTD() const override { return 0; }
        std::int32_t lWinterOutdoor() const override { return 0; }
    } design;
    CInfSkylightR skylights(design);
    CPropList angles(mHost);
    angles.sTag("LstSkylightAngle");
    // With 8, the list holds 4 entries, selects "Horizontal" and sizes to 4 + 1 = 5 lines with one
    // click; with 5, one entry fits the three-line minimum.
    skylights.PopulatePropsList(angles, 8);
    EXPECT_EQ(angles.lCount(), 4);
    EXPECT_EQ(angles.sSelectedText(), "Horizontal");
    EXPECT_EQ(angles.rListBox().Height(), 5 * kHH);
    EXPECT_EQ(mHost.mClicks.size(), 1u);

    skylights.PopulatePropsList(angles, 5);
    EXPECT_EQ(angles.lCount(), 1);
    EXPECT_EQ(angles.lSelectedIndex(), 0);
    EXPECT_EQ(angles.rListBox().Height(), 3 * kHH);
}

} // namespace

namespace {

// A window that unloads its controls destroys them: the property list then reports a
// typed fault to whoever fills it, never reaching a destroyed control.
TEST(PropListGuard, ControlsUnloadedWithTheirWindowAreAnObjectFault) {
    // The host is held by a unique pointer so that it can be destroyed while the list still refers
    // to it; after reset, each operation below throws ObjectMissingError.
    auto host = std::make_unique<TestPropListHost>();
    CPropList list(*host);
    list.sTag("LstDoorType");
    list.AddItem("Wood", 1);
    host.reset();
    EXPECT_THROW(list.Clear(), plat::ObjectMissingError);
    EXPECT_THROW(list.AddItem("Metal", 2), plat::ObjectMissingError);
    EXPECT_THROW((void)list.iListCount(), plat::ObjectMissingError);
    EXPECT_THROW(list.sCaption("1. Select door type"), plat::ObjectMissingError);
    EXPECT_THROW(list.bVisible(true), plat::ObjectMissingError);
}

} // namespace
