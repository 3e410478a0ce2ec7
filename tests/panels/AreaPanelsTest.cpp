/*
 * Tests the residential area panels, using a window fixture that installs and draws the area and
 * perimeter entry widgets once. ShowArea makes a CItem for a type, prepares the area widget with
 * it and shows that type's panel. The list tests check each panel's lists for tag, caption, entry
 * count, selection and visible rows. A rebuild test checks that showing a type again moves its
 * existing controls instead of making new ones. The layout tests, run over three screen classes,
 * check where columns and gaps land in twips.
 */
#include "PanelPartsR.h"

#include "calc/EnumsR.h"
#include "model/CItem.h"
#include "panels/CCeilingPanel.h"
#include "panels/CDoorPanel.h"
#include "panels/CFloorPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"
#include "ui/CSmartSelect.h"
#include "ui/CTempDiff.h"

#include <cmath>

namespace {

// A panel window with the two entry widgets, made and drawn as start-up does, and moved
// into a type's frame before its panel is shown, as the component's screen half does.
struct AreaWindow : PanelWindow<PanelPartsR>, IAreaPanels {
    // 15 twips per pixel on a 1024-pixel screen is the class every fixture test uses; AreaLayout
    // builds windows for the other classes.
    explicit AreaWindow(int aiTwipsPerPixel = 15, int aiWidthPixels = 1024)
        : PanelWindow<PanelPartsR>(aiTwipsPerPixel, aiWidthPixels) {
        // Install comes before Draw, and both widgets get the same left, top and right twips.
        mArea.Install(*this);
        mArea.bALW(true);
        int32_t l = 2310, t = 500, r = 9570;
        mArea.Draw(l, t, r);
        // Both pictures are hidden after drawing. The floor test relies on the perimeter caption
        // starting hidden.
        mArea.rPicArea()->SetVisible(false);
        mPerim.Draw(2310, 500, 9570);
        mPerim.rPicPerim()->SetVisible(false);
    }
    // The residential step captions and the window's type frames; no skylight angles or
    // rectangles are heard of.
    QString sAreaCaption(int t) const override { return CDrawerR::sAreaCaption(t); }
    // The frames are the window's own, so tests compare a widget's container with Frame(t) to see
    // that it was moved into the type's frame.
    plat::Container* pTypeFrame(int t) override { return Frame(t); }
    // Skylight angle refills and added rectangles are answered with no-ops, so the tests see none
    // of their effects.
    void RefillSkylightAngles(int) override {}
    void RectangleAdded(float, float) override {}

    // Each call makes a fresh CItem named "T" plus the type number, and prepares the area widget
    // before the panel is shown. The step label therefore always belongs to the type shown last.
    void ShowArea(int aiType) {
        CItem item(mModel, aiType, QStringLiteral("T%1").arg(aiType));
        mArea.Prepare(item);
        Show(aiType);
    }
    // Visible rows are the list box height divided by one text line's height, rounded to the
    // nearest whole number. For example, a height of 9.6 lines counts as 10 rows.
    int Rows(const CPropList& arList) const {
        return static_cast<int>(
            std::lround(arList.rListBox().Height() / mMain.TextHeight(QStringLiteral("HH"))));
    }
};

// Joining the gtest fixture with the window lets test bodies use mArea, mDrawer and Frame
// directly.
class AreaPanels : public ::testing::Test, public AreaWindow {};

// --- Controls of each panel

struct ListRow {
    const char* name;
    const CPropList* list;
    const char* tag;
    const char* caption;
    int entries;
    int rows; // 0: not sized by the panel
};

// Each list must exist and carry its tag on both the list and its caption label. It must have the
// given caption and entry count and nothing selected (-1). A null list stops only this helper, not
// the test.
void CheckLists(const AreaWindow& w, std::initializer_list<ListRow> aRows) {
    for (const ListRow& r : aRows) {
        ASSERT_NE(r.list, nullptr) << r.name;
        EXPECT_EQ(r.list->sTag(), r.tag) << r.name;
        EXPECT_EQ(r.list->rCaptionLabel().Tag(), r.tag) << r.name;
        EXPECT_EQ(r.list->sCaption(), r.caption) << r.name;
        EXPECT_EQ(r.list->lCount(), r.entries) << r.name;
        EXPECT_EQ(r.list->lSelectedIndex(), -1) << r.name;
        if (r.rows > 0) {
            EXPECT_EQ(w.Rows(*r.list), r.rows) << r.name;
        }
    }
}

// The cavity and exterior lists start empty, yet they are already sized to 3 and 10 rows.
TEST_F(AreaPanels, WallListsAndTemperatureDifference) {
    ShowArea(itWall);
    const CWallPanel& p = mDrawer.rWall();
    CheckLists(*this, {
                          {"type", p.rLstWallType.get(), "LstWallType",
                           "2. Select wall construction", 9, 10},
                          {"cavity", p.rLstWallInsul.get(), "LstWallInsul", "3. ", 0, 3},
                          {"exterior", p.rLstWallSheath.get(), "LstWallSheath", "4. ", 0, 10},
                      });
    EXPECT_EQ(p.rLstWallInsul->rListBox().TabStops(), std::vector<int>{24});
    EXPECT_EQ(p.rLstWallSheath->rListBox().TabStops(), std::vector<int>{24});
    ASSERT_NE(p.rWallTempDiff, nullptr);
    // The temperature-difference block is placed in the wall frame but stays hidden.
    EXPECT_EQ(p.rWallTempDiff->rTempDiffFra()->GetContainer(), Frame(itWall));
    EXPECT_FALSE(p.rWallTempDiff->bVisible());
    EXPECT_EQ(mArea.rStepLabel()->Caption(), "1. Select wall direction and enter wall area");
    EXPECT_EQ(mArea.rPicArea()->GetContainer(), Frame(itWall));
}

TEST_F(AreaPanels, WindowAndGlassdoorLists) {
    ShowArea(itWindow);
    const CWindowPanel& w = mDrawer.rWindow();
    CheckLists(
        *this,
        {
            {"w type", w.rLstWindowType.get(), "LstWindowType", "2. Type of window.", 8, 9},
            {"w emittance", w.rLstWindowEmittance.get(), "LstWindowEmittance",
             "4. Emittance of glass.", 0, 0},
            {"w frame", w.rLstWindowFrame.get(), "LstWindowFrame", "3. Window frame.", 0, 5},
            // Inside shading and coating are stretched to the frame list's 5 rows.
            {"w in", w.rLstWindowInShade.get(), "LstWindowInShade", "7. Inside shading.", 3, 5},
            {"w coating", w.rLstWindowCoating.get(), "LstWindowCoating", "5. Glass coating.", 3, 5},
            {"w out", w.rLstWindowOutShade.get(), "LstWindowOutShade", "6. Outside shading.", 6, 7},
        });
    // Only the outside shading list has a tab stop (22); the type list has none.
    EXPECT_EQ(w.rLstWindowOutShade->rListBox().TabStops(), std::vector<int>{22});
    EXPECT_TRUE(w.rLstWindowType->rListBox().TabStops().empty());

    ShowArea(itGlassdoor);
    const CWindowPanel& g = mDrawer.rGlassdoor();
    CheckLists(*this, {
                          {"g style", g.rLstGlassdoorStyle.get(), "LstGlassdoorStyle",
                           "2. Style of glassdoor.", 2, 3},
                          {"g type", g.rLstGlassdoorType.get(), "LstGlassdoorType",
                           "3. Type of glassdoor.", 0, 6},
                          {"g emittance", g.rLstGlassdoorEmittance.get(), "LstGlassdoorEmittance",
                           "5. Emittance of glass.", 2, 3},
                          {"g frame", g.rLstGlassdoorFrame.get(), "LstGlassdoorFrame",
                           "4. Glassdoor frame.", 3, 4},
                          {"g in", g.rLstGlassdoorInShade.get(), "LstGlassdoorInShade",
                           "8. Inside shading.", 3, 4},
                          {"g coating", g.rLstGlassdoorCoating.get(), "LstGlassdoorCoating",
                           "6. Glass coating.", 3, 4},
                          {"g out", g.rLstGlassdoorOutShade.get(), "LstGlassdoorOutShade",
                           "7. Outside shading.", 6, 7},
                      });
    // The two types are two panels: neither fills the other's lists.
    EXPECT_EQ(g.rLstWindowType, nullptr);
    // Each panel holds only its own type's lists, so the other type's pointers are null.
    EXPECT_EQ(w.rLstGlassdoorStyle, nullptr);
    // After the glass door is shown, the compass is visible but disabled.
    EXPECT_FALSE(mArea.bCompassEnabled());
    EXPECT_TRUE(mArea.bCompassVisible());
}

TEST_F(AreaPanels, SkylightListsAndTheCompassRefillingTheAngles) {
    ShowArea(itSkylight);
    CSkylightPanel& p = mDrawer.rSkylight();
    CheckLists(*this, {
                          {"type", p.rLstSkylightType.get(), "LstSkylightType",
                           "2. Select skylight type.", 4, 5},
                          {"frame", p.rLstSkylightFrame.get(), "LstSkylightFrame",
                           "3. Select the type of frame.", 4, 5},
                          {"treatment", p.rLstSkylightTreatment.get(), "LstSkylightTreatment",
                           "4. Select gain reducing treatment.", 3, 4},
                      });
    // The angle list is filled, sized and set to its first entry by the catalogue.
    CPropList& angle = *p.rLstSkylightAngle;
    EXPECT_EQ(angle.sTag(), "LstSkylightAngle");
    EXPECT_EQ(angle.sCaption(), "5. Select angle above horizontal.");
    ASSERT_EQ(angle.lCount(), 4);
    EXPECT_EQ(angle.rListBox().List(3), "60 degrees");
    EXPECT_EQ(Rows(angle), 5);

    // Horizontal offers only "Horizontal"; another direction brings the four angles back
    // with the remembered choice.
    CSmartSelect smart;
    // Constructor is called before the selector is used.
    smart.Constructor();
    // The third angle is selected before refilling for direction 5. The list then drops to the one
    // entry "Horizontal" and shrinks to 3 rows.
    angle.lSelectedIndex(2);
    p.RefillAngles(mCalc.rSkylights(), smart, 5);
    EXPECT_EQ(angle.lCount(), 1);
    EXPECT_EQ(angle.sSelectedText(), "Horizontal");
    EXPECT_EQ(Rows(angle), 3);
    // "Horizontal" is picked in the one-entry list, and refilling for direction 8 keeps it as the
    // selection among the four angles.
    angle.lSelectedIndex(0);
    p.RefillAngles(mCalc.rSkylights(), smart, 8);
    EXPECT_EQ(angle.lCount(), 4);
    EXPECT_EQ(angle.sSelectedText(), "Horizontal");
}

// The three types are shown in a row, so all three panels are built. The step label is the door's
// because the door was shown last.
TEST_F(AreaPanels, CeilingFloorAndDoorLists) {
    ShowArea(itCeiling);
    ShowArea(itFloor);
    ShowArea(itDoor);
    const CCeilingPanel& c = mDrawer.rCeiling();
    const CFloorPanel& f = mDrawer.rFloor();
    const CDoorPanel& d = mDrawer.rDoor();
    CheckLists(
        *this,
        {
            {"c type", c.rLstCeilingType.get(), "LstCeilingType", "2. Select ceiling type", 4, 6},
            {"c color", c.rLstCeilingColor.get(), "LstCeilingColor", "3. Select roof color", 0, 0},
            {"c insul", c.rLstCeilingInsul.get(), "LstCeilingInsul",
             "4. Select insulation above ceiling", 0, 0},
            {"f loc", f.rLstFloorLoc.get(), "LstFloorLoc", "2. Select floor location", 7, 8},
            {"f type", f.rLstFloorType.get(), "LstFloorType", "3. Select floor type", 0, 3},
            {"f insul", f.rLstFloorInsul.get(), "LstFloorInsul", "4. Select floor insulation", 0,
             3},
            {"d type", d.rLstDoorType.get(), "LstDoorType", "2. Select material door is made of", 2,
             3},
            {"d core", d.rLstDoorCore.get(), "LstDoorCore", "", 0, 0},
            {"d storm", d.rLstDoorStorm.get(), "LstDoorStorm", "4. Select type of storm door", 0,
             0},
        });
    ASSERT_NE(f.lblFloorPerim, nullptr);
    EXPECT_EQ(f.lblFloorPerim->Tag(), "floorperim");
    EXPECT_EQ(f.lblFloorPerim->Caption(),
              "5. Enter the perimeter of the slab floor (outside wall only).");
    // The perimeter picture is moved into the floor frame when the floor is shown.
    EXPECT_EQ(mPerim.rPicPerim()->GetContainer(), Frame(itFloor));
    // The caption goes with the widget.
    EXPECT_FALSE(f.lblFloorPerim->Visible());
    // Showing the perimeter widget shows its caption too.
    mPerim.bPerimVisible(true);
    EXPECT_TRUE(f.lblFloorPerim->Visible());
    EXPECT_EQ(mArea.rStepLabel()->Caption(), "1. Enter door area");
}

TEST_F(AreaPanels, EachPanelIsBuiltOnceAndLaterOnlyMoved) {
    for (int t : {itWall, itWindow, itGlassdoor, itSkylight, itCeiling, itFloor, itDoor})
        ShowArea(t);
    // The counts are taken after every type is built once. A second round must not add lists or
    // step labels.
    const int lists = mMain.lst().Count();
    const int labels = mMain.lblStep().Count();
    const CPropList* pType = mDrawer.rWall().rLstWallType.get();
    for (int t : {itWall, itWindow, itGlassdoor, itSkylight, itCeiling, itFloor, itDoor}) {
        // Each frame is resized before its second show, so the width check proves the layout is
        // worked out again on a later show.
        Frame(t)->Move(0, 0, 6000, 5000);
        ShowArea(t);
    }
    EXPECT_EQ(mMain.lst().Count(), lists);
    EXPECT_EQ(mMain.lblStep().Count(), labels);
    EXPECT_EQ(mDrawer.rWall().rLstWallType.get(), pType);
    // The wall type list is the same object as before, yet it is resized to the new 6000-twip
    // frame.
    EXPECT_EQ(pType->lWidth(), 2460); // X(41) of 6000
}

// --- Layout on a fixed screen, 9360 x 7185-twip frames

struct LayoutCase {
    // Per screen class, the fields hold the twips per pixel and screen width in pixels. They then
    // give the expected lefts of wall columns 2 and 3, the gap below the area widget, the winter
    // list width, and the lefts of window columns 2 and 3.
    int tpp;
    int widthPixels;
    int32_t wallColumn2;
    int32_t wallColumn3;
    int32_t wallGap;
    int32_t tdHalf;
    int32_t windowK2;
    int32_t windowK3;
};

class AreaLayout : public ::testing::TestWithParam<LayoutCase> {};

// Each expected twip value is a whole number of pixels. For example, the gap is 285 (19 pixels of
// 15 twips) or 276 (23 pixels of 12 twips).
TEST_P(AreaLayout, ColumnsAndGapsFallOnWholePixels) {
    const LayoutCase& c = GetParam();
    AreaWindow w(c.tpp, c.widthPixels);
    w.ShowArea(itWall);
    const CWallPanel& wall = w.mDrawer.rWall();
    // The first column is 18 pixels at 15 twips (270) or 23 pixels at 12 twips (276).
    EXPECT_EQ(wall.rLstWallType->lLeft(), c.tpp == 15 ? 270 : 276);
    EXPECT_EQ(wall.rLstWallInsul->lLeft(), c.wallColumn2);
    EXPECT_EQ(wall.rLstWallSheath->lLeft(), c.wallColumn3);
    EXPECT_EQ(wall.rLstWallType->lTop(), w.mArea.lBottom() + c.wallGap);
    const CTempDiff& td = *wall.rWallTempDiff;
    EXPECT_EQ(td.rTempDiffFra()->Left(), c.wallColumn2);
    EXPECT_EQ(td.rWinterList()->Width(), c.tdHalf);
    // Equal columns 2 and 3 mark the 640-pixel "Low" layout.
    if (c.wallColumn2 == c.wallColumn3) {
        // "Low": the temperature differences and the exterior list stand under the cavity
        // list (the differences hidden, the list one gap below it).
        EXPECT_EQ(td.rTempDiffFra()->Top(), wall.rLstWallInsul->lBottom() + c.wallGap);
        EXPECT_EQ(wall.rLstWallSheath->lTop(), wall.rLstWallInsul->lBottom() + c.wallGap);
    } else {
        EXPECT_EQ(wall.rLstWallSheath->lTop(), wall.rLstWallType->lTop());
        // The frame top is 3.2 label heights above the bottom of the wall type list, rounded by
        // lCLng.
        EXPECT_EQ(td.rTempDiffFra()->Top(),
                  plat::lCLng(wall.rLstWallType->lTop() + wall.rLstWallType->lHeight() -
                              3.2 * CRunTimeUI::lLblHt()));
    }

    w.ShowArea(itWindow);
    const CWindowPanel& win = w.mDrawer.rWindow();
    EXPECT_EQ(win.rLstWindowEmittance->lLeft(), c.windowK2);
    EXPECT_EQ(win.rLstWindowOutShade->lLeft(), c.windowK3);
    EXPECT_EQ(win.rLstWindowCoating->lHeight(), win.rLstWindowFrame->lHeight());
    EXPECT_EQ(win.rLstWindowInShade->lHeight(), win.rLstWindowFrame->lHeight());
    // The window frame list stands one gap below the type list.
    EXPECT_EQ(win.rLstWindowFrame->lTop(),
              win.rLstWindowType->lBottom() + (c.tpp == 15 ? 285 : 276));

    // The glass door's frame list: 5.4 text lines plus the gap below the type list's top,
    // but never over the type list (its caption and six rows reach further down): then
    // four pixels below it.
    w.ShowArea(itGlassdoor);
    const CWindowPanel& gd = w.mDrawer.rGlassdoor();
    const double dLine = w.mMain.TextHeight(QStringLiteral("HH"));
    const int32_t lGap = c.tpp == 15 ? 285 : 276;
    const int32_t lRule = plat::lCLng(5.4 * dLine + gd.rLstGlassdoorType->lTop() + lGap);
    EXPECT_GT(gd.rLstGlassdoorFrame->lTop(), gd.rLstGlassdoorType->lBottom());
    EXPECT_EQ(gd.rLstGlassdoorFrame->lTop(),
              std::max(lRule, gd.rLstGlassdoorType->lBottom() + 4 * c.tpp));
    EXPECT_EQ(gd.rLstGlassdoorCoating->lTop(), gd.rLstGlassdoorFrame->lTop());

    // The floor's perimeter caption: 9 text rows below the location list's top.
    w.ShowArea(itFloor);
    const CFloorPanel& floor = w.mDrawer.rFloor();
    const int32_t lCaption =
        plat::lCLng(9 * dLine + floor.rLstFloorLoc->lTop() + CRunTimeUI::lLblHt() + 1.5 * lGap);
    EXPECT_EQ(floor.lblFloorPerim->Top(), lCaption);
    // The perimeter picture sits one label height below its caption and has the caption's width.
    EXPECT_EQ(w.mPerim.rPicPerim()->Top(), lCaption + CRunTimeUI::lLblHt());
    EXPECT_EQ(floor.lblFloorPerim->Width(), w.mPerim.rPicPerim()->Width());
    // The floor type list is 4020 twips left of 9075 or 9072, an edge that is whole pixels in each
    // class (605 × 15, 756 × 12).
    EXPECT_EQ(floor.rLstFloorType->lLeft(), c.tpp == 15 ? 9075 - 4020 : 9072 - 4020);

    // Skylight and door gaps are Y(5), the ceiling's Y(4), on every screen class.
    const int32_t lGap5 = c.tpp == 15 ? 345 : 348;
    w.ShowArea(itSkylight);
    const CSkylightPanel& sky = w.mDrawer.rSkylight();
    EXPECT_EQ(sky.rLstSkylightFrame->lTop(), sky.rLstSkylightType->lBottom() + lGap5);
    w.ShowArea(itDoor);
    const CDoorPanel& door = w.mDrawer.rDoor();
    EXPECT_EQ(door.rLstDoorType->lTop(), w.mArea.lBottom() + lGap5);
    w.ShowArea(itCeiling);
    const CCeilingPanel& ceil = w.mDrawer.rCeiling();
    EXPECT_EQ(ceil.rLstCeilingColor->lTop(), ceil.rLstCeilingType->lBottom() + lGap);
}

// In the 640-pixel case both wall columns sit at 4860 and the gap is 135 (9 pixels). The outside
// shading column moves 270 twips (18 pixels) left.
INSTANTIATE_TEST_SUITE_P(
    Screens, AreaLayout,
    ::testing::Values(LayoutCase{15, 1024, 4200, 6375, 285, 2428, 3330, 6390},
                      // "Low": the wall in two columns, the shading column 3 percent wider
                      LayoutCase{15, 640, 4860, 4860, 135, 2098, 3330, 6390 - 270},
                      LayoutCase{12, 1024, 4212, 6360, 276, 2420, 3360, 6444}));

} // namespace
