// The screen half of the area-bearing components on the real main window and panels:
// walls, windows, glass doors, doors, skylights, ceilings and floors carried between the
// component and the panel (lists, area widget, direction, slab perimeter, partition
// temperature differences), the names built from them, and the lists' reactions.

#include "ItemScreenFixture.h"
#include "support/DialogQueue.h"
#include "support/LayoutChecks.h"

#include "calc/CCalcR.h"
#include "model/CClassWides.h"
#include "model/CModel.h"
#include "panels/CCeilingPanel.h"
#include "panels/CDoorPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CFloorPanel.h"
#include "panels/CItemScreenR.h"
#include "panels/CRoomPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "programs/residential/CResidentialKit.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"
#include "ui/CTempDiff.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <QApplication>
#include <set>

namespace {

// Helpers shared by the tests below. Each test builds its own house through the fixture, then
// drives the panels only through list selections, typed box texts and the brain's events, as the
// user would.
class AreaScreen : public ItemScreenFixture {
protected:
    // Shortcuts to the program's own area widget and slab perimeter widget. The tests read and
    // type their boxes directly rather than going through a panel.
    CArea& area() { return program->rArea(); }
    CPerimeter& perim() { return program->rPerim(); }

    // Types the area widget's boxes as the user does.
    void TypeArea(const QString& asArea, const QString& asFt1, const QString& asIn1,
                  const QString& asFt2, const QString& asIn2) {
        // The boxes are set in the order area, first length, second length. In the first wall
        // test, ("", "10", "6", "8", "") with an empty area box stores an area of 84: 10 ft 6 in
        // times 8 ft is 10.5 × 8.
        area().rTxtArea()->SetText(asArea);
        area().rTxtFt1()->SetText(asFt1);
        area().rTxtIn1()->SetText(asIn1);
        area().rTxtFt2()->SetText(asFt2);
        area().rTxtIn2()->SetText(asIn2);
    }
    // Selects the entry with that text; false when the list has none.
    static bool Choose(CPropList& arList, const QString& asText) {
        // Linear search on the list box's own entries with an exact, case-sensitive QString
        // comparison. So "wood" does not match "Wood". The first match is selected through
        // lSelectedIndex, which runs the list's reactions just as a user's pick would.
        for (int i = 0; i < arList.lCount(); ++i) {
            if (arList.rListBox().List(i) == asText) {
                arList.lSelectedIndex(i);
                return true;
            }
        }
        // Callers either assert on this result or, as the door caption test does, add the missing
        // entry themselves and choose again.
        return false;
    }
    // The Settings menu offers the partition walls.
    void OfferPartitions() {
        // The assertion checks the choice setting right after the menu event. A test that needs
        // the partition wall types then stops here rather than later, at a missing list entry.
        rResidentialKit(*program).rCommands().EV_mnuPartClicked();
        ASSERT_TRUE(rResidentialKit(*program).rCommands().rChoiceSettings().bPartitionWalls);
    }
    // A real house, its room clicked, the Wall panel shown with partitions offered.
    void WallPanelOfARealRoomWithPartitions() {
        // Order matters. The last click is forgotten so that the click on the room counts as a
        // first click and shows the room itself. Only then does the Wall button bring up the
        // template, with partitions offered last.
        MakeRealHouse();
        brain().ForgetLastClickedNode();
        Click(Node(room));
        PressItemButton(kWall);
        OfferPartitions();
    }
    // Compares the plus button's picture with image 2 of the main window's area image list. Tests
    // expect a match after a new reading is typed and none after a component's values are
    // transferred to the screen.
    bool bPlusRed() const {
        return program->rArea().rCmdPlus()->Picture().toImage() ==
               program->rMain().ImageListArea().Image(2);
    }
    // The type's property lists in the order the panel shows them, drivers first.
    std::vector<CPropList*> Lists(int aiType) {
        // The drivers come first, so index 0 is the list whose choice refills the others. The
        // refill and layout tests rely on lists[0] and lists[1] being the two leading lists. Types
        // without area lists get an empty vector.
        switch (aiType) {
        case kCeiling: {
            CCeilingPanel& p = drawer().rCeiling();
            return {p.rLstCeilingType.get(), p.rLstCeilingColor.get(), p.rLstCeilingInsul.get()};
        }
        case kDoor: {
            CDoorPanel& p = drawer().rDoor();
            return {p.rLstDoorType.get(), p.rLstDoorCore.get(), p.rLstDoorStorm.get()};
        }
        case kFloor: {
            CFloorPanel& p = drawer().rFloor();
            return {p.rLstFloorLoc.get(), p.rLstFloorType.get(), p.rLstFloorInsul.get()};
        }
        case kGlassdoor: {
            CWindowPanel& p = drawer().rGlassdoor();
            return {p.rLstGlassdoorStyle.get(),   p.rLstGlassdoorType.get(),
                    p.rLstGlassdoorFrame.get(),   p.rLstGlassdoorEmittance.get(),
                    p.rLstGlassdoorCoating.get(), p.rLstGlassdoorInShade.get(),
                    p.rLstGlassdoorOutShade.get()};
        }
        case kSkylight: {
            CSkylightPanel& p = drawer().rSkylight();
            return {p.rLstSkylightType.get(), p.rLstSkylightFrame.get(),
                    p.rLstSkylightTreatment.get(), p.rLstSkylightAngle.get()};
        }
        case kWall: {
            CWallPanel& p = drawer().rWall();
            return {p.rLstWallType.get(), p.rLstWallInsul.get(), p.rLstWallSheath.get()};
        }
        case kWindow: {
            CWindowPanel& p = drawer().rWindow();
            return {p.rLstWindowType.get(),      p.rLstWindowFrame.get(),
                    p.rLstWindowEmittance.get(), p.rLstWindowCoating.get(),
                    p.rLstWindowInShade.get(),   p.rLstWindowOutShade.get()};
        }
        default:
            return {};
        }
    }
    // Collects every int property slot in index order, so a whole item can be compared before and
    // after a round trip through the panel.
    static std::vector<int32_t> Props(const CItem& arItem) {
        std::vector<int32_t> a;
        for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
            a.push_back(arItem.iProps(i));
        return a;
    }
};

// The wall slots read here hold the construction ID in 0, insulation ID in 1, exterior layer ID in
// 2 and direction in 3.
TEST_F(AreaScreen, AWallAddedFromThePanelKeepsItsAreaDirectionAndName) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    CWallPanel& p = drawer().rWall();
    ASSERT_TRUE(Choose(*p.rLstWallType, "Logs"));
    p.rLstWallInsul->lSelectedIndex(p.rLstWallInsul->lCount() - 1);
    area().iDir(dirN);
    // 10 ft 6 in by 8 ft, added by the reading itself since the area box is empty.
    TypeArea("", "10", "6", "8", "");
    // Typing a reading into the template marks the first command button red before anything is
    // added.
    EXPECT_EQ(acd(0).BackColor(), plat::vbRed);
    brain().EV_AddCurrentObj();
    std::shared_ptr<CItem> wall;
    // Keeps the last item in store order, taken to be the wall just added; the type assertion
    // below catches anything else.
    for (const auto& r : store().rBldg())
        wall = r;
    ASSERT_EQ(wall->iType(), kWall);
    EXPECT_EQ(wall->sProps(0), "N Wall");
    EXPECT_EQ(Node(wall).Text(), "N Wall");
    EXPECT_EQ(wall->iProps(0), 11);
    EXPECT_EQ(wall->iProps(1), p.rLstWallInsul->lSelectedID());
    EXPECT_EQ(wall->iProps(2), p.rLstWallSheath->lSelectedID());
    EXPECT_EQ(wall->iProps(3), dirN);
    // 10 ft 6 in by 8 ft: 10.5 × 8 = 84 square feet, with the dimensions kept alongside the area.
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 84.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fFt1(), 10.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fIn1(), 6.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fFt2(), 8.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fIn2(), 0.0f);
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_FALSE(bPlusRed());

    // Another type's panel in between, then the wall again: the panel shows the wall.
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    // The panel is put in a different state (other type, reading and direction), so the click on
    // the wall must overwrite each of them from the stored component.
    Choose(*p.rLstWallType, "Masonry, above grade");
    TypeArea("5", "1", "", "2", "");
    area().iDir(dirSW);
    brain().ForgetLastClickedNode();
    Click(Node(wall));
    EXPECT_EQ(p.rLstWallType->sSelectedText(), "Logs");
    EXPECT_EQ(p.rLstWallInsul->lSelectedID(), wall->iProps(1));
    EXPECT_EQ(area().iDir(), dirN);
    // Numbers come back to the boxes as whole numbers followed by a space, e.g. 84 shows as "84 ".
    EXPECT_EQ(area().rTxtArea()->Text(), "84 ");
    EXPECT_EQ(area().rTxtFt1()->Text(), "10 ");
    EXPECT_EQ(area().rTxtIn1()->Text(), "6 ");
    EXPECT_EQ(area().rTxtFt2()->Text(), "8 ");
    // Showing a wall moves the area widget's picture box into the Wall frame.
    EXPECT_EQ(area().rPicArea()->GetContainer(), itemScreen().CWrFrame(kWall));
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_FALSE(bPlusRed());

    // Change: a new area and direction are stored, the name follows the direction.
    area().iDir(dirW);
    // Only the area box is filled, so the stored area is the typed 100 rather than one worked out
    // from lengths. The second command button turns red to mark the pending change.
    TypeArea("100", "", "", "", "");
    EXPECT_EQ(acd(1).BackColor(), plat::vbRed);
    brain().EV_ChangeCurrentObj();
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 100.0f);
    EXPECT_EQ(wall->iProps(3), dirW);
    EXPECT_EQ(Node(wall).Text(), "W Wall");
}

// The template's slots 4 and 5 are preset to 7 and 3 so that each case shows whether the
// differences were read or kept.
TEST_F(AreaScreen, WallNamesFollowTheirTypeAndOnlyPartitionsReadTheDifferences) {
    WallPanelOfARealRoomWithPartitions();
    auto tmpl = store().rDefaultObj(kWall);
    CWallPanel& p = drawer().rWall();
    tmpl->SetiProps(4, 7);
    tmpl->SetiProps(5, 3);
    const struct {
        QString type;
        int dir;
        QString winter, summer;
        QString name;
        int32_t winterStored, summerStored;
        bool tdShown;
    } cases[] = {
        {"Partition, frame", dirN, "20", "10", "N Partition", 20, 10, true},
        {"Logs", dirN, "35", "25", "N Wall", 20, 10, false}, // keeps the differences
        {"Partition, masonry", dirSE, "", "12.5", "SE Partition", 0, 12, true},
        {"Block or brick, extends to 5' below grade", dirW, "5", "5", "W Wall BelowGr", 0, 12,
         false},
        {"ICF Insulated Concrete Form, above grade", dirNE, "5", "5", "NE Wall", 0, 12, false},
    };
    // Worked through: "Partition, frame" stores 20 and 10; "Logs" hides the boxes and keeps 20 and
    // 10 although 35 and 25 were typed; "Partition, masonry" stores an empty winter box as 0 and a
    // summer "12.5" as the whole number 12. Later non-partition types keep 0 and 12.
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose(*p.rLstWallType, c.type)) << c.type.toStdString();
        EXPECT_EQ(p.rWallTempDiff->bVisible(), c.tdShown) << c.type.toStdString();
        area().iDir(c.dir);
        p.rWallTempDiff->sWinterTD(c.winter);
        p.rWallTempDiff->sSummerTD(c.summer);
        itemScreen().UpdateMeFromScreen(*tmpl);
        EXPECT_EQ(tmpl->sProps(0), c.name);
        EXPECT_EQ(tmpl->iProps(3), c.dir);
        EXPECT_EQ(tmpl->iProps(4), c.winterStored) << c.type.toStdString();
        EXPECT_EQ(tmpl->iProps(5), c.summerStored) << c.type.toStdString();
    }
    // Back on screen: the differences as whole numbers, 0 shown as "0 ".
    brain().AdjustRedACD(false);
    itemScreen().XferMyDataToScreen(*tmpl);
    EXPECT_EQ(p.rWallTempDiff->sWinterTD(), "0 ");
    EXPECT_EQ(p.rWallTempDiff->sSummerTD(), "12 ");
    EXPECT_EQ(acd(0).BackColor(), plat::vbWhite);
}

// Walks every construction type with partitions offered. Each type must leave an insulation and an
// exterior layer selected, and every combination must have a positive U.
TEST_F(AreaScreen, EveryWallTypeLeavesTheThreeListsConsistent) {
    WallPanelOfARealRoomWithPartitions();
    CWallPanel& p = drawer().rWall();
    CInfWallR41& walls = rResidentialKit(*program).rCalc().rWalls();
    for (int i = 0; i < p.rLstWallType->lCount(); ++i) {
        p.rLstWallType->lSelectedIndex(i);
        ASSERT_GE(p.rLstWallInsul->lSelectedIndex(), 0);
        ASSERT_GE(p.rLstWallSheath->lSelectedIndex(), 0);
        // Every insulation of the type, and every exterior layer of the pair, has a U.
        for (int j = 0; j < p.rLstWallInsul->lCount(); ++j) {
            p.rLstWallInsul->lSelectedIndex(j);
            for (int k = 0; k < p.rLstWallSheath->lCount(); ++k) {
                p.rLstWallSheath->lSelectedIndex(k);
                float fU = -1;
                int32_t lGroup = -1;
                // fU and lGroup start at -1, so a combination FetchU leaves unset fails the
                // EXPECT_GT below. The list IDs are narrowed to bytes for the call.
                walls.FetchU(static_cast<uint8_t>(p.rLstWallType->lSelectedID()),
                             static_cast<uint8_t>(p.rLstWallInsul->lSelectedID()),
                             static_cast<uint8_t>(p.rLstWallSheath->lSelectedID()), fU, lGroup);
                EXPECT_GT(fU, 0) << p.rLstWallType->sSelectedText().toStdString();
            }
        }
    }
    // The choice made for a type comes back when the type is chosen again.
    p.rLstWallType->lSelectedIndex(0);
    // The last insulation and exterior layer of type 0 are chosen, then type 1 and back again.
    // This needs at least two construction types and checks that each type remembers its own pair.
    const int iLast = p.rLstWallInsul->lCount() - 1;
    p.rLstWallInsul->lSelectedIndex(iLast);
    const int iSheath = p.rLstWallSheath->lCount() - 1;
    p.rLstWallSheath->lSelectedIndex(iSheath);
    p.rLstWallType->lSelectedIndex(1);
    p.rLstWallType->lSelectedIndex(0);
    EXPECT_EQ(p.rLstWallInsul->lSelectedIndex(), iLast);
    EXPECT_EQ(p.rLstWallSheath->lSelectedIndex(), iSheath);
}

// On a 640 x 480 ("Low") screen the Wall panel stands in two columns: whatever the
// construction and cavity chosen, every row of the three lists shows whole, and the cavity
// list, a partition's temperature differences and the exterior list stand one under the
// other, right of the construction list, the exterior list ending inside the frame.
TEST_F(AreaScreen, OnALowScreenTheWallListsShowWholeRowsInsideTheFrame) {
    // At 15 twips per pixel, which the pixels lambda also uses, moving the window to 9600 × 7200
    // twips fills the whole 640 × 480 screen.
    plat::ScreenOverride low(15, 640, 480);
    f().SetWindowState(plat::vbNormal);
    f().Move(0, 0, 9600, 7200);
    WallPanelOfARealRoomWithPartitions();
    CWallPanel& p = drawer().rWall();
    // Rounds to the nearest pixel. For example, 1507 twips is 100.47 + 0.5, giving 100 pixels,
    // while 1508 twips gives 101.
    const auto pixels = [](double adTwips) { return static_cast<int>(adTwips / 15.0 + 0.5); };
    const auto whole = [&](const CPropList& arList, const std::string& asWhere) {
        const plat::ListBox& box = arList.rListBox();
        // An entry is shown whole when the width its longest entry needs in pixels does not exceed
        // the box's width.
        EXPECT_LE(box.WidthForEntriesPixels(), pixels(box.Width()))
            << asWhere << ": " << box.Tag().toStdString();
    };
    // The frame is taken as the construction list's container. The cast yields null if that
    // container is no Frame, and the assertion then stops the test.
    const auto* pFrame =
        dynamic_cast<const plat::Frame*>(p.rLstWallType->rListBox().GetContainer());
    ASSERT_NE(pFrame, nullptr);
    const plat::Frame& frame = *pFrame;
    bool bPartitionSeen = false;
    for (int i = 0; i < p.rLstWallType->lCount(); ++i) {
        p.rLstWallType->lSelectedIndex(i);
        for (int j = 0; j < p.rLstWallInsul->lCount(); ++j) {
            p.rLstWallInsul->lSelectedIndex(j);
            const std::string sWhere = p.rLstWallType->sSelectedText().toStdString() + " / " +
                                       p.rLstWallInsul->sSelectedText().toStdString();
            whole(*p.rLstWallType, sWhere);
            whole(*p.rLstWallInsul, sWhere);
            whole(*p.rLstWallSheath, sWhere);
            // Strictly less: the construction list must end left of where the cavity list starts,
            // leaving a gap, since the two stand side by side.
            EXPECT_LT(p.rLstWallType->lLeft() + p.rLstWallType->lWidth(), p.rLstWallInsul->lLeft())
                << sWhere;
            // lBelow tracks the lowest bottom in the right column so far. It starts at the cavity
            // list's bottom and moves to the bottom of the temperature difference frame when a
            // partition type shows it.
            int32_t lBelow = p.rLstWallInsul->lBottom();
            if (p.rWallTempDiff->bVisible()) {
                bPartitionSeen = true;
                const plat::Frame& td = *p.rWallTempDiff->rTempDiffFra();
                EXPECT_GE(td.Top(), lBelow) << sWhere;
                lBelow = static_cast<int32_t>(td.Top() + td.Height());
            }
            EXPECT_GE(p.rLstWallSheath->lTop(), lBelow) << sWhere;
            // Bottoms are compared with the frame's height, so both lists must end inside the
            // frame on every combination.
            EXPECT_LE(p.rLstWallSheath->lBottom(), frame.Height()) << sWhere;
            EXPECT_LE(p.rLstWallType->lBottom(), frame.Height()) << sWhere;
        }
    }
    // This guards against a run in which no partition type was chosen and the temperature
    // difference frame was never placed.
    EXPECT_TRUE(bPartitionSeen);
}

// Each case empties the type list and fills it with one entry, so the reaction sees exactly that
// text on selection.
TEST_F(AreaScreen, PartitionDifferencesShowOnlyForPartitionTypes) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    CWallPanel& p = drawer().rWall();
    // Texts as the list might hold them: only a leading "Partition" counts.
    const struct {
        QString text;
        bool shown;
    } cases[] = {{"Partition, frame", true},
                 {"Partition", true},
                 {"partition, frame", false},
                 {"Wood, Partition", false},
                 {"Logs", false}};
    for (const auto& c : cases) {
        p.rLstWallType->Clear();
        p.rLstWallType->AddItem(c.text, 11);
        p.rLstWallType->lSelectedIndex(0);
        EXPECT_EQ(p.rWallTempDiff->bVisible(), c.shown) << c.text.toStdString();
    }
}

// For every area type, the template's panel choices and a reading are stored, the panel is
// scrambled, and then they are shown again. The screen must match the stored values, and reading
// it back must give the same properties.
TEST_F(AreaScreen, EachTypeComesBackFromItsPanelAsStoredWithoutTurningRed) {
    MakeRealHouse();
    auto wall = AddTyped(room, kWall, [] {});
    auto ceiling = AddTyped(room, kCeiling, [] {});
    const struct {
        int type;
        std::shared_ptr<CItem>* owner;
        QString areaShown; // a Door template offers 18 ft2 at each showing
    } cases[] = {{kWall, &room, "85 "},       {kCeiling, &room, "85 "}, {kFloor, &room, "85 "},
                 {kWindow, &wall, "85 "},     {kDoor, &wall, "18 "},    {kGlassdoor, &wall, "85 "},
                 {kSkylight, &ceiling, "85 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        brain().ForgetLastClickedNode();
        Click(Node(*c.owner));
        PressItemButton(c.type);
        auto tmpl = store().rDefaultObj(c.type);
        area().iDir(dirS);
        const std::vector<CPropList*> lists = Lists(c.type);
        for (CPropList* l : lists) {
            ASSERT_GT(l->lCount(), 0) << l->sTag().toStdString();
            // Each list gets its last entry, driver first, so a dependent is refilled before its
            // own choice is made.
            l->lSelectedIndex(l->lCount() - 1);
        }
        std::vector<int> chosen;
        for (CPropList* l : lists)
            chosen.push_back(l->lSelectedIndex());
        TypeArea("", "10", "0", "8", "6");
        itemScreen().UpdateMeFromScreen(*tmpl);
        const std::vector<int32_t> stored = Props(*tmpl);
        // 10 ft 0 in by 8 ft 6 in: 10 × 8.5 = 85. The Door still shows "18 " later because its
        // template offers 18 whenever it is shown.
        EXPECT_FLOAT_EQ(tmpl->rAreaInfo()->fArea(), 85.0f);
        EXPECT_FLOAT_EQ(tmpl->rAreaInfo()->fIn2(), 6.0f);
        // The texts Change All shows are the panel's.
        for (CPropList* l : lists)
            EXPECT_EQ(itemScreen().sSelectedText(*tmpl, l->sTag()), l->sSelectedText());

        // Another panel state, then the stored values shown again. The dependent lists
        // first, so that what they remember for the stored drivers is no longer stored.
        for (auto it = lists.rbegin(); it != lists.rend(); ++it)
            (*it)->lSelectedIndex(0);
        // A different reading marks the plus button, proving the boxes changed before the transfer
        // restores them.
        TypeArea("1", "2", "", "3", "");
        ASSERT_TRUE(bPlusRed());
        brain().AdjustRedACD(false);
        // A panel laid out again takes the area widget into its frame first.
        area().SetContainerTo(itemScreen().CWrFrame(kJob));
        // Marks the type as needing a redraw, so the transfer lays the panel out again and must
        // move the area widget back into the type's frame.
        program->rModel().rClassWides().SetCWbNeedsRedraw(c.type, true);
        itemScreen().XferMyDataToScreen(*tmpl);
        EXPECT_EQ(area().rPicArea()->GetContainer(), itemScreen().CWrFrame(c.type));
        EXPECT_EQ(acd(0).BackColor(), plat::vbWhite);
        EXPECT_FALSE(bPlusRed());
        for (size_t i = 0; i < lists.size(); ++i)
            EXPECT_EQ(lists[i]->lSelectedIndex(), chosen[i]) << lists[i]->sTag().toStdString();
        EXPECT_EQ(area().rTxtArea()->Text(), c.areaShown);
        EXPECT_EQ(area().rTxtFt1()->Text(), "10 ");
        EXPECT_EQ(area().rTxtFt2()->Text(), "8 ");
        EXPECT_EQ(area().rTxtIn2()->Text(), "6 ");
        // A second read of the screen must reproduce every stored slot exactly, not only the list
        // choices.
        itemScreen().UpdateMeFromScreen(*tmpl);
        EXPECT_EQ(Props(*tmpl), stored);
    }
}

// Each window list is read into its own slot: with choices that differ, two slots swapped
// show (a round trip through the panel cannot see them).
TEST_F(AreaScreen, WindowListsAreReadIntoTheirOwnSlots) {
    // The window lists do not map to slots in panel order. Choosing entry i in list i, capped at
    // the list's last entry, gives different IDs, so a read into a wrong slot shows as a mismatch.
    MakeRealHouse();
    auto wall = AddTyped(room, kWall, [] {});
    brain().ForgetLastClickedNode();
    Click(Node(wall));
    PressItemButton(kWindow);
    auto tmpl = store().rDefaultObj(kWindow);
    const std::vector<CPropList*> lists = Lists(kWindow);
    // type, frame, glass, coating, inside shading, outside shading
    const int16_t aSlots[] = {0, 2, 1, 4, 3, 5};
    ASSERT_EQ(lists.size(), std::size(aSlots));
    for (size_t i = 0; i < lists.size(); ++i) {
        ASSERT_GT(lists[i]->lCount(), 0);
        lists[i]->lSelectedIndex(
            std::min<int32_t>(static_cast<int32_t>(i), lists[i]->lCount() - 1));
    }
    itemScreen().UpdateMeFromScreen(*tmpl);
    std::set<int32_t> ids;
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(tmpl->iProps(aSlots[i]), lists[i]->lSelectedID())
            << lists[i]->sTag().toStdString();
        ids.insert(lists[i]->lSelectedID());
    }
    // At least four distinct IDs are needed. With fewer, two swapped slots could hold equal values
    // and pass unseen.
    EXPECT_GE(ids.size(), 4u); // enough different choices to tell the slots apart
}

TEST_F(AreaScreen, SlabPerimeterReachesTheWidgetAsItsTextShowsIt) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kFloor);
    auto tmpl = store().rDefaultObj(kFloor);
    const struct {
        float stored;
        float shown;
    } cases[] = {{123.46f, 123.5f}, {10.04f, 10.0f}, {1234.56f, 1234.6f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        // Float slot 1 of a floor holds its slab perimeter.
        tmpl->SetfVal(1, c.stored);
        itemScreen().XferMyDataToScreen(*tmpl);
        EXPECT_FLOAT_EQ(perim().fPerim(), c.shown) << c.stored;
    }
}

// Only some location IDs show the perimeter widget and store its total. Locations 5 and 1 store 0
// even with "80" typed, and a typed "-5" is stored as 0 while the widget stays shown.
TEST_F(AreaScreen, OnlySlabFloorsStoreAPerimeter) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kFloor);
    auto tmpl = store().rDefaultObj(kFloor);
    CFloorPanel& p = drawer().rFloor();
    const struct {
        int32_t location;
        QString total;
        float stored;
        bool shown;
    } cases[] = {{5, "80", 0.0f, false},
                 {6, "80", 80.0f, true},
                 {7, "42.5", 42.5f, true},
                 {7, "-5", 0.0f, true},
                 {1, "80", 0.0f, false}};
    for (const auto& c : cases) {
        // Selecting by ID runs the location list's reaction, which refills the type and insulation
        // lists and sets the perimeter widget's visibility.
        p.rLstFloorLoc->SelectThisID(c.location);
        EXPECT_EQ(perim().bPerimVisible(), c.shown) << c.location;
        // The floor types and insulations are those of the location, one of each chosen.
        EXPECT_GT(p.rLstFloorType->lCount(), 0);
        EXPECT_GE(p.rLstFloorType->lSelectedIndex(), 0);
        EXPECT_GT(p.rLstFloorInsul->lCount(), 0);
        EXPECT_GE(p.rLstFloorInsul->lSelectedIndex(), 0);
        perim().rTxtTotal()->SetText(c.total);
        itemScreen().UpdateMeFromScreen(*tmpl);
        EXPECT_EQ(tmpl->iProps(0), c.location);
        EXPECT_FLOAT_EQ(tmpl->fValStored(1), c.stored)
            << c.location << " " << c.total.toStdString();
    }
}

// Slot 4 of a skylight holds its direction and slot 3 its angle ID. Choosing "Horizontal" stores
// direction 5, puts the compass at 5 and names it "H Skylight" whatever the compass held before.
TEST_F(AreaScreen, SkylightsFaceTheCompassOrLieHorizontal) {
    MakeRealHouse();
    auto ceiling = AddTyped(room, kCeiling, [] {});
    brain().ForgetLastClickedNode();
    Click(Node(ceiling));
    PressItemButton(kSkylight);
    auto tmpl = store().rDefaultObj(kSkylight);
    CSkylightPanel& p = drawer().rSkylight();
    const struct {
        int dir;
        QString angle;
        int32_t dirStored;
        QString name;
    } cases[] = {{dirE, "30 degrees", dirE, "E Skylight"},
                 {dirE, "Horizontal", 5, "H Skylight"},
                 {dirNW, "60 degrees", dirNW, "NW Skylight"}};
    for (const auto& c : cases) {
        area().iDir(c.dir);
        ASSERT_TRUE(Choose(*p.rLstSkylightAngle, c.angle));
        itemScreen().UpdateMeFromScreen(*tmpl);
        EXPECT_EQ(tmpl->iProps(4), c.dirStored);
        EXPECT_EQ(area().iDir(), c.dirStored);
        EXPECT_EQ(tmpl->sProps(0), c.name);
    }
    // A horizontal skylight's angle list holds only "Horizontal".
    tmpl->SetiProps(4, 5);
    tmpl->SetiProps(3, 1);
    itemScreen().XferMyDataToScreen(*tmpl);
    ASSERT_EQ(p.rLstSkylightAngle->lCount(), 1);
    EXPECT_EQ(p.rLstSkylightAngle->sSelectedText(), "Horizontal");
    EXPECT_EQ(area().iDir(), 5);
    tmpl->SetiProps(4, dirS);
    tmpl->SetiProps(3, 3);
    itemScreen().XferMyDataToScreen(*tmpl);
    EXPECT_EQ(p.rLstSkylightAngle->lCount(), 4);
    EXPECT_EQ(p.rLstSkylightAngle->lSelectedID(), 3);
}

TEST_F(AreaScreen, OpeningsShowTheirWallsDirectionAndStoreNone) {
    MakeRealHouse();
    // Each wall is added with its direction and a 100 ft² area typed during the add, so the
    // openings below have walls facing known ways.
    const auto addWall = [&](int aiDir) {
        return AddTyped(room, kWall, [&] {
            area().iDir(aiDir);
            TypeArea("100", "", "", "", "");
        });
    };
    auto north = addWall(dirN);
    auto west = addWall(dirW);
    ASSERT_EQ(north->iProps(3), dirN);
    for (int iType : {kWindow, kDoor, kGlassdoor}) {
        SCOPED_TRACE(iType);
        auto opening = AddTyped(north, iType, [&] { TypeArea("21", "", "", "", ""); });
        EXPECT_FLOAT_EQ(opening->rAreaInfo()->fArea(), 21.0f);
        // Shown under its wall: the wall's direction, whatever the compass held.
        area().iDir(dirSE);
        brain().ForgetLastClickedNode();
        Click(Node(opening));
        EXPECT_EQ(area().iDir(), dirN);
        // The template while another wall is selected takes that wall's direction.
        brain().ForgetLastClickedNode();
        Click(Node(west));
        PressItemButton(iType);
        EXPECT_EQ(area().iDir(), dirW);
        // No direction is read back: the slots after the lists stay as they were.
        auto tmpl = store().rDefaultObj(iType);
        // The first free slot equals the number of lists: 3 for a door, 6 for a window, 7 for a
        // glass door. The slots from there on are filled with -7 as a marker that a read must
        // leave alone.
        const int16_t iFirstFree = iType == kDoor ? 3 : iType == kWindow ? 6 : 7;
        for (int16_t i = iFirstFree; i < tmpl->iIPropsCount(); ++i)
            tmpl->SetiProps(i, -7);
        area().iDir(dirE);
        itemScreen().UpdateMeFromScreen(*tmpl);
        for (int16_t i = iFirstFree; i < tmpl->iIPropsCount(); ++i)
            EXPECT_EQ(tmpl->iProps(i), -7) << i;
        // A template with no wall selected keeps the compass as it is.
        tree().SetSelectedItem(&Node(room));
        area().iDir(dirNE);
        itemScreen().XferMyDataToScreen(*tmpl);
        EXPECT_EQ(area().iDir(), dirNE);
    }
}

// A stored door keeps its own 21 ft², but the template goes back to 18 ft² each time it is shown
// and stores that value itself.
TEST_F(AreaScreen, TheDoorTemplateOffersEighteenSquareFeetAtEachShowing) {
    MakeRealHouse();
    auto wall = AddTyped(room, kWall, [] {});
    auto door = AddTyped(wall, kDoor, [&] { TypeArea("21", "", "", "", ""); });
    EXPECT_FLOAT_EQ(door->rAreaInfo()->fArea(), 21.0f);
    brain().ForgetLastClickedNode();
    Click(Node(door));
    EXPECT_EQ(area().rTxtArea()->Text(), "21 ");
    brain().ForgetLastClickedNode();
    Click(Node(wall));
    PressItemButton(kDoor);
    EXPECT_EQ(area().rTxtArea()->Text(), "18 ");
    EXPECT_FLOAT_EQ(store().rDefaultObj(kDoor)->rAreaInfo()->fArea(), 18.0f);
}

// With no ceiling in the room yet, the template is offered the floor's 150.4 ft², shown as the
// whole number "150 ".
TEST_F(AreaScreen, ARoomsFirstCeilingIsOfferedTheRoomsFloorArea) {
    MakeRealHouse();
    AddTyped(room, kFloor, [&] { TypeArea("150.4", "", "", "", ""); });
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kCeiling);
    EXPECT_EQ(area().rTxtArea()->Text(), "150 ");
    auto ceiling = AddTyped(room, kCeiling, [&] { TypeArea("120", "", "", "", ""); });
    EXPECT_FLOAT_EQ(ceiling->rAreaInfo()->fArea(), 120.0f);
    // With a ceiling in the room the template shows the area it holds.
    store().rDefaultObj(kCeiling)->rAreaInfo()->SetfArea(33);
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kCeiling);
    EXPECT_EQ(area().rTxtArea()->Text(), "33 ");
}

// Case matters in the door core's reaction: only the exact "Wood" brings the wooden door question.
// "wood" is added with ID 1 when the list lacks it, and gets the other caption.
TEST_F(AreaScreen, ListReactionsRefillTheirDependentsAndMarkTheEdit) {
    MakeRealHouse();
    auto wall = AddTyped(room, kWall, [] {});
    auto ceiling = AddTyped(room, kCeiling, [] {});
    // The door core's question follows the material's exact text.
    brain().ForgetLastClickedNode();
    Click(Node(wall));
    PressItemButton(kDoor);
    CDoorPanel& door = drawer().rDoor();
    const struct {
        QString material;
        QString caption;
    } captions[] = {{"Wood", "3. How is the wood door constructed?"},
                    {"Metal", "3. Select the insulation inside the door"},
                    {"wood", "3. Select the insulation inside the door"}};
    for (const auto& c : captions) {
        if (!Choose(*door.rLstDoorType, c.material)) {
            door.rLstDoorType->AddItem(c.material, 1);
            ASSERT_TRUE(Choose(*door.rLstDoorType, c.material));
        }
        EXPECT_EQ(door.rLstDoorCore->sCaption(), c.caption) << c.material.toStdString();
        EXPECT_GT(door.rLstDoorCore->lCount(), 0);
        EXPECT_GT(door.rLstDoorStorm->lCount(), 0);
    }

    // Lists without a reaction of their own only mark the edit.
    const struct {
        std::shared_ptr<CItem>* owner;
        int type;
        const char* tag;
    } plain[] = {{&ceiling, kSkylight, "LstSkylightType"},
                 {&wall, kWindow, "LstWindowCoating"},
                 {&wall, kWindow, "LstWindowFrame"}};
    for (const auto& c : plain) {
        brain().ForgetLastClickedNode();
        Click(Node(*c.owner));
        PressItemButton(c.type);
        ASSERT_EQ(acd(0).BackColor(), plat::vbWhite);
        for (CPropList* l : Lists(c.type)) {
            if (l->sTag() == QLatin1String(c.tag))
                l->lSelectedIndex(l->lCount() - 1);
        }
        EXPECT_EQ(acd(0).BackColor(), plat::vbRed) << c.tag;
    }

    // A window type, a glass door style and a ceiling type refill their dependents and
    // bring back the choice last made there.
    const struct {
        std::shared_ptr<CItem>* owner;
        int type;
        size_t driver;
        size_t dependent;
    } refills[] = {{&wall, kWindow, 0, 2},
                   {&wall, kWindow, 0, 1},
                   {&wall, kGlassdoor, 0, 1},
                   {&room, kCeiling, 0, 1},
                   {&room, kCeiling, 0, 2}};
    for (const auto& c : refills) {
        brain().ForgetLastClickedNode();
        Click(Node(*c.owner));
        PressItemButton(c.type);
        const std::vector<CPropList*> lists = Lists(c.type);
        CPropList& driver = *lists[c.driver];
        CPropList& dependent = *lists[c.dependent];
        SCOPED_TRACE(dependent.sTag().toStdString());
        ASSERT_GT(driver.lCount(), 1);
        driver.lSelectedIndex(0);
        ASSERT_GT(dependent.lCount(), 1);
        const int iLast = dependent.lCount() - 1;
        dependent.lSelectedIndex(iLast);
        driver.lSelectedIndex(1);
        EXPECT_GE(dependent.lSelectedIndex(), 0);
        driver.lSelectedIndex(0);
        EXPECT_EQ(dependent.lSelectedIndex(), iLast);
    }
}

// The prompt is built from the lists' displayed texts, with CR LF between lines and a tab before
// each choice. Cancel is queued, so the other wall stays as it was.
TEST_F(AreaScreen, ChangeAllNamesTheWallsChoicesAsTheListsShowThem) {
    MakeRealHouse();
    auto logs = AddTyped(room, kWall, [&] {
        Choose(*drawer().rWall().rLstWallType, "Logs");
        area().iDir(dirN);
    });
    AddTyped(room, kWall, [&] { area().iDir(dirS); });
    brain().ForgetLastClickedNode();
    Click(Node(logs));
    CWallPanel& p = drawer().rWall();
    const QString n = "\r\n";
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbCancel);
    brain().EV_ChangeAll();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].sPrompt,
              "If you click on OK, I will change all the other walls to be:" + n + "\tLogs" + n +
                  "\t" + p.rLstWallInsul->sSelectedText() + n + "\t" +
                  p.rLstWallSheath->sSelectedText() + n +
                  "I won't change their area or direction (or temp difference if applicable).");
}

} // namespace

namespace {

// Every panel, with partitions offered, and each area panel in each state its leading
// lists give it (each entry of the first list, and with it each entry of the second), in a
// large window, the smallest normal one and on a "Low" screen: no shown control covers
// another, none reaches out of its frame, so every entry of a list can be seen or
// scrolled to.
TEST_F(AreaScreen, NoShownControlCoversAnotherOnAnyPanel) {
    // For each window size, check shows every panel and runs the layout checks on the type's
    // frame. Job-level types are reached from the job, Room and Duct from the zone, the rest from
    // the room, and the Job needs no button press.
    WallPanelOfARealRoomWithPartitions();
    frmMain& f = program->rMain();
    const auto check = [&](const char* asWindow) {
        for (int type : {kJob, kDesign, kInfilt, kZone, kDuct, kRoom, kPeople, kFireplace, kMisc}) {
            brain().ForgetLastClickedNode();
            Click(Node(type == kJob || type == kZone || type == kDesign || type == kInfilt ? job
                       : type == kRoom || type == kDuct                                    ? zone
                                                                                           : room));
            if (type != kJob)
                PressItemButton(type);
            plat::Frame* pFrame = itemScreen().CWrFrame(type);
            ASSERT_NE(pFrame, nullptr) << type;
            for (const std::string& s : layoutchecks::Faults(*pFrame))
                ADD_FAILURE() << asWindow << ", type " << type << ": " << s;
        }
        brain().ForgetLastClickedNode();
        Click(Node(room));
        for (int type : {kWall, kWindow, kGlassdoor, kDoor, kSkylight, kCeiling, kFloor}) {
            PressItemButton(type);
            plat::Frame* pFrame = itemScreen().CWrFrame(type);
            ASSERT_NE(pFrame, nullptr);
            const std::vector<CPropList*> lists = Lists(type);
            ASSERT_GE(lists.size(), 2u);
            // Each pair of entries from the first two lists is checked. A type with n driver
            // entries and m dependent entries is checked n × m times per window size.
            for (int i = 0; i < lists[0]->lCount(); ++i) {
                lists[0]->lSelectedIndex(i);
                for (int j = 0; j < lists[1]->lCount(); ++j) {
                    lists[1]->lSelectedIndex(j);
                    for (const std::string& s : layoutchecks::Faults(*pFrame))
                        ADD_FAILURE() << asWindow << ", type " << type << ", "
                                      << lists[0]->sSelectedText().toStdString() << " / "
                                      << lists[1]->sSelectedText().toStdString() << ": " << s;
                }
            }
        }
    };
    // Runs the whole check once for each window size the layout helpers provide, naming the size
    // in each failure.
    layoutchecks::AtEveryWindowSize(f, check);
}

} // namespace
