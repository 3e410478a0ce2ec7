/*
 * Checks the controls of six small input panels after they are shown through the fixture's drawer.
 * One table-driven pass covers the zone, room, people and misc panels: captions, tags, list
 * entries, input kinds and heights. A second pass covers where those panels sit. A third covers
 * the duct and fireplace caption lists: their counts, heights and stacking. Every loop wraps each
 * row in SCOPED_TRACE, so a failure names the panel or tag it came from.
 */
#include "PanelPartsR.h"
#include "PanelTestTools.h"

#include "calc/EnumsR.h"
#include "panels/CDuctPanel.h"
#include "panels/CFireplacePanel.h"
#include "panels/CMiscPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "ui/CPropList.h"

#include <vector>

namespace {

class SmallPanels : public PanelFixture<PanelPartsR> {
protected:
    // One line is the main form's text height of "HH". Combo and list heights are whole multiples
    // of it.
    float Line() const { return mMain.TextHeight("HH"); }
};

// The step label and simple combo of the zone, room, people and misc panels: tags,
// captions, entries with their ids, rows (entries + 2 lines) and input kinds.
TEST_F(SmallPanels, StepCaptionAndSimpleComboPanels) {
    // All four panels are shown before the table below takes its control pointers from the drawer.
    for (int t : std::initializer_list<int>{itZone, itRoom, itPeople, itMisc})
        Show(t);
    struct Row {
        const char* name;
        plat::Label* label;
        plat::ComboBox* combo;
        QString tag;
        QString caption;
        std::vector<ListEntry> entries;
        // Compared with the combo's HelpContextID: zone and room expect 0, while people and misc
        // expect 10.
        int inputKind;
    };
    // Zone is the only row with an empty tag. The people entries carry a leading blank and ids
    // from 1, while the zone and room ids start at 0.
    const Row rows[] = {
        {"zone",
         mDrawer.rZone().lblZoneName,
         mDrawer.rZone().cmbZoneName,
         "",
         "1. Select or enter a name for this zone.",
         {{"First Floor", 0},
          {"Second Floor", 1},
          {"Third Floor", 2},
          {"Basement", 3},
          {"Main Floor", 4},
          {"Lower Level", 5},
          {"Upper Level", 6}},
         0},
        {"room",
         mDrawer.rRoom().lblRoomName,
         mDrawer.rRoom().cmbRoomName,
         "Room",
         "1. Select or enter a name for this Room.",
         {{"All Rooms", 0},
          {"Basement", 1},
          {"Bathroom", 2},
          {"Bedroom", 3},
          {"Den", 4},
          {"Dining Room", 5},
          {"Entry Foyer", 6},
          {"Family Room", 7},
          {"Furnace Room", 8},
          {"Hall", 9},
          {"Kitchen", 10},
          {"Laundry", 11},
          {"Living Room", 12},
          {"Office", 13},
          {"Rec Room", 14},
          {"Storage", 15},
          {"Study", 16}},
         0},
        {"people",
         mDrawer.rPeople().lblPeople,
         mDrawer.rPeople().cmbPeople,
         "People",
         "1. Select the number of people in this room\r\nduring the time of peak cooling load.",
         {{" 1", 1}, {" 2", 2}, {" 3", 3}, {" 4", 4}, {" 5", 5}},
         10},
        {"misc",
         mDrawer.rMisc().lblMisc,
         mDrawer.rMisc().cmbMisc,
         "Misc",
         "1. Enter any miscellaneous cooling load in this room (BTUH)\r\n(usually only used for "
         "Kitchens, 1200 BTUH)",
         {{"1200", 1}},
         10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // An ASSERT here returns from the whole test, so a missing control also skips the rows
        // after it.
        ASSERT_NE(r.label, nullptr);
        ASSERT_NE(r.combo, nullptr);
        EXPECT_EQ(r.label->Tag(), r.tag);
        EXPECT_EQ(r.combo->Tag(), r.tag);
        EXPECT_EQ(r.label->Caption(), r.caption);
        EXPECT_EQ(r.combo->Style(), 1); // simple combo
        EXPECT_EQ(Entries(*r.combo), r.entries);
        // ListIndex -1 together with the empty Text below means the panel opens with nothing
        // chosen.
        EXPECT_EQ(r.combo->ListIndex(), -1);
        EXPECT_EQ(r.combo->HelpContextID(), r.inputKind);
        // The height is one line per entry plus two lines. Room has 17 entries, so 19 lines; misc
        // has 1, so 3 lines. FLOAT_EQ allows for the float product.
        EXPECT_FLOAT_EQ(r.combo->Height(), Line() * static_cast<float>(r.entries.size() + 2));
        EXPECT_EQ(r.combo->Text(), QString());
    }
}

// 9360 x 7185 at 15 twips per pixel: X(15) 1395, X(20) 1860, X(60) 5610, X(70) 6540,
// Y(10) 705, Y(20) 1425.
TEST_F(SmallPanels, StepCaptionAndSimpleComboLayout) {
    for (int t : std::initializer_list<int>{itZone, itRoom, itPeople, itMisc})
        Show(t);
    // H is one caption line. The people and misc captions hold a "\r\n" and take two lines, so
    // their label height is 2 * H.
    const int32_t H = CRunTimeUI::lLblHt();
    struct Row {
        const char* name;
        plat::Label* label;
        plat::ComboBox* combo;
        float left, top, width, labelHeight;
    };
    const Row rows[] = {
        {"zone", mDrawer.rZone().lblZoneName, mDrawer.rZone().cmbZoneName, 1860, 705, 5610,
         float(H)},
        {"room", mDrawer.rRoom().lblRoomName, mDrawer.rRoom().cmbRoomName, 1860, 705, 5610,
         float(H)},
        {"people", mDrawer.rPeople().lblPeople, mDrawer.rPeople().cmbPeople, 1395, 1425, 6540,
         float(2 * H)},
        {"misc", mDrawer.rMisc().lblMisc, mDrawer.rMisc().cmbMisc, 1395, 1425, 6540, float(2 * H)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.label->Left(), r.left);
        EXPECT_EQ(r.label->Top(), r.top);
        EXPECT_EQ(r.label->Width(), r.width);
        EXPECT_EQ(r.label->Height(), r.labelHeight);
        EXPECT_EQ(r.combo->Left(), r.left);
        // Each combo sits directly under its label. For people, the combo's top is 1425 + 2 * H.
        EXPECT_EQ(r.combo->Top(), r.top + r.labelHeight);
        EXPECT_EQ(r.combo->Width(), r.width);
    }
}

// Catalogue lists are filled at creation; the insulation list waits for a location.
TEST_F(SmallPanels, DuctAndFireplaceLists) {
    Show(itDuct);
    Show(itFireplace);
    CDuctPanel& duct = mDrawer.rDuct();
    CFireplacePanel& fire = mDrawer.rFireplace();
    const int32_t H = CRunTimeUI::lLblHt();
    struct Row {
        CPropList* list;
        const char* tag;
        QString caption;
        bool filled;
        float labelHeight;
    };
    const Row rows[] = {
        {duct.rLstDuctSupplyAir.get(), "LstDuctSupplyAir",
         "1. Select temperature of supply air (heating season)", true, float(H)},
        {duct.rLstDuctLoc.get(), "LstDuctLoc",
         "2. Select the location of the duct.\r\n(If in conditioned space, do not add a duct "
         "component.)",
         true, float(2 * H)},
        {duct.rLstDuctInsul.get(), "LstDuctInsul", "3. Select the duct insulation", false,
         float(H)},
        {fire.rLstFireplace.get(), "Fireplace",
         "1. Select the quality of this fireplace as it affects air leakage.", true, float(H)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tag);
        ASSERT_NE(r.list, nullptr);
        EXPECT_EQ(r.list->sTag(), r.tag);
        EXPECT_EQ(r.list->rCaptionLabel().Tag(), r.tag);
        EXPECT_EQ(r.list->sCaption(), r.caption);
        // Only whether the count is above zero is checked. Insulation must be empty until a
        // location is chosen.
        EXPECT_EQ(r.list->lCount() > 0, r.filled);
        EXPECT_EQ(r.list->iListIndex(), -1);
        EXPECT_EQ(r.list->rCaptionLabel().Height(), r.labelHeight);
        if (r.filled) {
            // A filled list box is one line per item plus one, but never under three lines. One or
            // two items give 3 lines; five items give 6.
            EXPECT_FLOAT_EQ(r.list->rListBox().Height(),
                            mMain.TextHeight("HH") * float(std::max(3, r.list->lCount() + 1)));
        }
    }
    // Each list starts Y(6) (420 twips) below the one above; X(10) 930, X(80) 7485.
    EXPECT_EQ(duct.rLstDuctSupplyAir->lTop(), 570); // Y(8)
    // Each list's top is the previous list's bottom plus 420 twips, so a taller location caption
    // pushes the insulation list down.
    EXPECT_EQ(duct.rLstDuctLoc->lTop(), duct.rLstDuctSupplyAir->lBottom() + 420);
    EXPECT_EQ(duct.rLstDuctInsul->lTop(), duct.rLstDuctLoc->lBottom() + 420);
    for (CPropList* p :
         {duct.rLstDuctSupplyAir.get(), duct.rLstDuctLoc.get(), duct.rLstDuctInsul.get()}) {
        EXPECT_EQ(p->lLeft(), 930);
        EXPECT_EQ(p->lWidth(), 7485);
    }
    // The fireplace list takes the same left, top and width as the people and misc rows above.
    EXPECT_EQ(fire.rLstFireplace->lLeft(), 1395);
    EXPECT_EQ(fire.rLstFireplace->lTop(), 1425);
    EXPECT_EQ(fire.rLstFireplace->lWidth(), 6540);
}

} // namespace
