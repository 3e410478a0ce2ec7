// The screen half of the area-bearing components on the real main window and panels:
// walls, windows, glass doors, doors, skylights, ceilings and floors carried between the
// component and the panel (lists, area widget, direction, slab perimeter, partition
// temperature differences), the names built from them, and the lists' reactions.

#include "BrainFixture.h"
#include "support/DialogQueue.h"

#include "calc/CCalcR.h"
#include "panels/CCeilingPanel.h"
#include "panels/CDoorPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CFloorPanel.h"
#include "panels/CItemScreenR.h"
#include "panels/CRoomPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CTempDiff.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"

#include <map>

namespace {

// Drives the real panels as a user would: SetUp points the brain at the program's item screen, and
// the helpers click nodes, press item buttons and type into boxes.
class AreaScreen : public BrainFixture {
protected:
    void SetUp() override {
        BrainFixture::SetUp();
        brain().SetItemScreen(&program->rItemScreen());
    }
    CDrawerR& drawer() { return program->rDrawer(); }
    CItemScreenR& itemScreen() { return program->rItemScreen(); }
    CArea& area() { return program->rArea(); }
    CPerimeter& perim() { return program->rPerim(); }

    // Adds a component of the type under the owner with what the user typed.
    std::shared_ptr<CItem> AddTyped(const std::shared_ptr<CItem>& arOwner, int aiType,
                                    const std::function<void()>& aType) {
        // With no owner no node is clicked, which is how the job itself is added.
        if (arOwner) {
            brain().ForgetLastClickedNode();
            Click(Node(arOwner));
        }
        PressItemButton(aiType);
        aType();
        // The count check makes a failed add fail the test here rather than at a later step.
        const int iBefore = store().rBldg().Count();
        brain().EV_AddCurrentObj();
        EXPECT_EQ(store().rBldg().Count(), iBefore + 1);
        std::shared_ptr<CItem> rLast;
        // The component returned is the last one in the store's iteration order.
        for (const auto& r : store().rBldg())
            rLast = r;
        return rLast;
    }
    void MakeRealHouse() {
        job = AddTyped(nullptr, kJob, [] {});
        // Job, zone and room are added in that order, each under the one before, giving the room
        // that the tests click.
        zone = AddTyped(job, kZone, [&] { drawer().rZone().cmbZoneName->SetText("Main"); });
        room = AddTyped(zone, kRoom, [&] { drawer().rRoom().cmbRoomName->SetText("Kitchen"); });
    }
    // Types the area widget's boxes as the user does.
    void TypeArea(const QString& asArea, const QString& asFt1, const QString& asIn1,
                  const QString& asFt2, const QString& asIn2) {
        area().rTxtArea()->SetText(asArea);
        area().rTxtFt1()->SetText(asFt1);
        area().rTxtIn1()->SetText(asIn1);
        area().rTxtFt2()->SetText(asFt2);
        area().rTxtIn2()->SetText(asIn2);
    }
    // Selects the entry with that text; false when the list has none.
    static bool Choose(CPropList& arList, const QString& asText) {
        // Whole texts are compared with QString equality, so case matters, and the first match is
        // selected.
        for (int i = 0; i < arList.lCount(); ++i) {
            if (arList.rListBox().List(i) == asText) {
                arList.lSelectedIndex(i);
                return true;
            }
        }
        return false;
    }
    // The wall type list as it is with partition walls offered.
    void OfferPartitions() {
        CPropList& types = *drawer().rWall().rLstWallType;
        types.Clear();
        CChoiceSettings choices;
        choices.bPartitionWalls = true;
        program->rCalc().rWalls().PopulatePropsList(types, nullptr, nullptr, choices);
    }
    bool bPlusRed() const {
        // Red means the plus button's picture equals image 2 of the main window's area image list.
        return program->rArea().rCmdPlus()->Picture().toImage() ==
               program->rMain().ImageListArea().Image(2);
    }
    // The type's property lists in the order the panel shows them, drivers first.
    std::vector<CPropList*> Lists(int aiType) {
        // Any other type gives an empty vector.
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
    static std::vector<int32_t> Props(const CItem& arItem) {
        // Copies each integer property in index order, from 0 to iIPropsCount minus 1.
        std::vector<int32_t> a;
        for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
            a.push_back(arItem.iProps(i));
        return a;
    }
};

TEST_F(AreaScreen, AWallAddedFromThePanelKeepsItsAreaDirectionAndName) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    // The wall button shows the wall panel while the room is selected, so the new wall goes under
    // the room.
    PressItemButton(kWall);
    CWallPanel& p = drawer().rWall();
    // ASSERT stops the test at once if the list offers no Logs entry, since every later check
    // depends on it.
    ASSERT_TRUE(Choose(*p.rLstWallType, "Logs"));
    // The last insulation entry is picked, so the stored ID is checked against whatever the list
    // holds there.
    p.rLstWallInsul->lSelectedIndex(p.rLstWallInsul->lCount() - 1);
    area().iDir(dirN);
    // 10 ft 6 in by 8 ft, added by the reading itself since the area box is empty.
    TypeArea("", "10", "6", "8", "");
    // Typing alone turns acd(0) red, before anything is added.
    EXPECT_EQ(acd(0).BackColor(), plat::vbRed);
    brain().EV_AddCurrentObj();
    std::shared_ptr<CItem> wall;
    for (const auto& r : store().rBldg())
        wall = r;
    ASSERT_EQ(wall->iType(), kWall);
    // The name joins the direction and the kind: north and a non-partition type give N Wall.
    EXPECT_EQ(wall->sProps(0), "N Wall");
    EXPECT_EQ(Node(wall).Text(), "N Wall");
    // Property 0 holds the wall type's list ID, 11 for Logs.
    EXPECT_EQ(wall->iProps(0), 11);
    EXPECT_EQ(wall->iProps(1), p.rLstWallInsul->lSelectedID());
    EXPECT_EQ(wall->iProps(2), p.rLstWallSheath->lSelectedID());
    EXPECT_EQ(wall->iProps(3), dirN);
    // 84 is 10.5 feet times 8 feet, read from the boxes typed above.
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 84.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fFt1(), 10.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fIn1(), 6.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fFt2(), 8.0f);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fIn2(), 0.0f);
    // After the add, acd(1) is white and the plus button is no longer red.
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_FALSE(bPlusRed());

    // Another type's panel in between, then the wall again: the panel shows the wall.
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    // Type, area and direction are changed on the panel without saving; clicking the wall then
    // reloads its stored values over them.
    Choose(*p.rLstWallType, "Masonry, above grade");
    TypeArea("5", "1", "", "2", "");
    area().iDir(dirSW);
    brain().ForgetLastClickedNode();
    Click(Node(wall));
    EXPECT_EQ(p.rLstWallType->sSelectedText(), "Logs");
    EXPECT_EQ(p.rLstWallInsul->lSelectedID(), wall->iProps(1));
    EXPECT_EQ(area().iDir(), dirN);
    // Numbers come back with a trailing space, as the area boxes show them.
    EXPECT_EQ(area().rTxtArea()->Text(), "84 ");
    EXPECT_EQ(area().rTxtFt1()->Text(), "10 ");
    EXPECT_EQ(area().rTxtIn1()->Text(), "6 ");
    EXPECT_EQ(area().rTxtFt2()->Text(), "8 ");
    // The area widget is reparented into the item screen's wall frame.
    EXPECT_EQ(area().rPicArea()->GetContainer(), itemScreen().CWrFrame(kWall));
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_FALSE(bPlusRed());

    // Change: a new area and direction are stored, the name follows the direction.
    area().iDir(dirW);
    TypeArea("100", "", "", "", "");
    // Editing a loaded wall makes acd(1) red, where the new wall made acd(0) red.
    EXPECT_EQ(acd(1).BackColor(), plat::vbRed);
    brain().EV_ChangeCurrentObj();
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 100.0f);
    EXPECT_EQ(wall->iProps(3), dirW);
    // The tree node is renamed along with the stored name.
    EXPECT_EQ(Node(wall).Text(), "W Wall");
}

TEST_F(AreaScreen, WallNamesFollowTheirTypeAndOnlyPartitionsReadTheDifferences) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    OfferPartitions();
    // The wall type's default object is the template the screen is read into; its differences
    // start at 7 and 3.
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
    // Every row writes into the same template, so a non-partition row keeps the last stored
    // differences: Logs keeps 20 and 10, and the last two rows keep 0 and 12.
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose(*p.rLstWallType, c.type)) << c.type.toStdString();
        // The difference boxes are visible only while a partition type is selected.
        EXPECT_EQ(p.rWallTempDiff->bVisible(), c.tdShown) << c.type.toStdString();
        area().iDir(c.dir);
        p.rWallTempDiff->sWinterTD(c.winter);
        p.rWallTempDiff->sSummerTD(c.summer);
        // Reading the screen builds the name from the direction and the wall type, with BelowGr
        // added for the below-grade block type.
        itemScreen().UpdateMeFromScreen(*tmpl);
        EXPECT_EQ(tmpl->sProps(0), c.name);
        EXPECT_EQ(tmpl->iProps(3), c.dir);
        // In the masonry row an empty winter box is stored as 0 and 12.5 is stored as 12.
        EXPECT_EQ(tmpl->iProps(4), c.winterStored) << c.type.toStdString();
        EXPECT_EQ(tmpl->iProps(5), c.summerStored) << c.type.toStdString();
    }
    // Back on screen: the differences as whole numbers, 0 shown as "0 ".
    brain().AdjustRedACD(false);
    itemScreen().XferMyDataToScreen(*tmpl);
    // The last row's 0 and 12 come back as text with the boxes' trailing space.
    EXPECT_EQ(p.rWallTempDiff->sWinterTD(), "0 ");
    EXPECT_EQ(p.rWallTempDiff->sSummerTD(), "12 ");
    // After AdjustRedACD(false), the transfer to the screen leaves acd(0) white.
    EXPECT_EQ(acd(0).BackColor(), plat::vbWhite);
}

TEST_F(AreaScreen, EveryWallTypeLeavesTheThreeListsConsistent) {
    MakeRealHouse();
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    OfferPartitions();
    CWallPanel& p = drawer().rWall();
    CInfWallR41& walls = program->rCalc().rWalls();
    // Choosing any wall type must leave an entry selected in both dependent lists.
    for (int i = 0; i < p.rLstWallType->lCount(); ++i) {
        p.rLstWallType->lSelectedIndex(i);
        // ASSERT rather than EXPECT: an unselected list would make the IDs read below meaningless.
        ASSERT_GE(p.rLstWallInsul->lSelectedIndex(), 0);
        ASSERT_GE(p.rLstWallSheath->lSelectedIndex(), 0);
        // Every insulation of the type, and every exterior layer of the pair, has a U.
        for (int j = 0; j < p.rLstWallInsul->lCount(); ++j) {
            p.rLstWallInsul->lSelectedIndex(j);
            for (int k = 0; k < p.rLstWallSheath->lCount(); ++k) {
                p.rLstWallSheath->lSelectedIndex(k);
                // fU starts at -1, so a FetchU that leaves it unset fails the check below.
                float fU = -1;
                int32_t lGroup = -1;
                // FetchU takes byte IDs, so the list IDs are narrowed to uint8_t.
                walls.FetchU(static_cast<uint8_t>(p.rLstWallType->lSelectedID()),
                             static_cast<uint8_t>(p.rLstWallInsul->lSelectedID()),
                             static_cast<uint8_t>(p.rLstWallSheath->lSelectedID()), fU, lGroup);
                EXPECT_GT(fU, 0) << p.rLstWallType->sSelectedText().toStdString();
            }
        }
    }
    // The choice made for a type comes back when the type is chosen again.
    p.rLstWallType->lSelectedIndex(0);
    const int iLast = p.rLstWallInsul->lCount() - 1;
    p.rLstWallInsul->lSelectedIndex(iLast);
    const int iSheath = p.rLstWallSheath->lCount() - 1;
    p.rLstWallSheath->lSelectedIndex(iSheath);
    // This needs at least two wall types in the offered list.
    p.rLstWallType->lSelectedIndex(1);
    p.rLstWallType->lSelectedIndex(0);
    EXPECT_EQ(p.rLstWallInsul->lSelectedIndex(), iLast);
    EXPECT_EQ(p.rLstWallSheath->lSelectedIndex(), iSheath);
}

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
    // The prefix test is case-sensitive and anchored at the start: a lowercase "partition" and a
    // "Partition" later in the text both hide the differences.
    for (const auto& c : cases) {
        p.rLstWallType->Clear();
        // Each pass leaves the list with one entry, the text with ID 11, so index 0 selects it.
        p.rLstWallType->AddItem(c.text, 11);
        p.rLstWallType->lSelectedIndex(0);
        EXPECT_EQ(p.rWallTempDiff->bVisible(), c.shown) << c.text.toStdString();
    }
}

} // namespace
