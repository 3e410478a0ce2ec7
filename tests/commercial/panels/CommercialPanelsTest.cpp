// The commercial panels' controls: what each builder makes (tags, captions, input kinds,
// list contents), the frames, the dependent lists and the boxes that refuse what their
// slot cannot hold.

#include "PanelPartsC.h"

#include "support/DialogQueue.h"

#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CListFillC.h"
#include "model/CAreaInfo.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Line.h"
#include "ui/CChoiceBox.h"
#include "ui/CTempDiff.h"
#include "ui/PanelGrid.h"

#include <algorithm>
#include <QStringList>
#include <QTest>

namespace {

using P = PanelControls;

// One control of a panel's table: tag, caption (labels) and input kind.
struct Row {
    // Control under test; CheckRows stops at the first row whose control is null, so the rows
    // after it go unchecked.
    plat::Control* pCtl;
    const char* sTag;
    // An empty string still demands a Label, one whose caption is empty; only nullptr skips the
    // Label cast.
    const char* sCaption; // nullptr: not a label
    // Compared with the control's HelpContextID, which is where the builders record the input
    // kind; the tables use 0, 10, 11 and 12.
    int iKind;
};

// Checks each row in order: the control exists, its Tag and HelpContextID match, and, when a
// caption is given, it is a plat::Label with that caption. Every failure message carries the row's
// tag, so a wrong row can be found in a long table. ASSERT_NE returns from CheckRows alone, so the
// calling test goes on with its other checks.
void CheckRows(const std::vector<Row>& aRows) {
    for (const Row& r : aRows) {
        ASSERT_NE(r.pCtl, nullptr) << r.sTag;
        EXPECT_EQ(r.pCtl->Tag(), QString::fromLatin1(r.sTag)) << r.sTag;
        EXPECT_EQ(r.pCtl->HelpContextID(), r.iKind) << r.sTag;
        if (r.sCaption) {
            auto* pLabel = dynamic_cast<plat::Label*>(r.pCtl);
            ASSERT_NE(pLabel, nullptr) << r.sTag;
            EXPECT_EQ(pLabel->Caption(), QString::fromLatin1(r.sCaption)) << r.sTag;
        }
    }
}

// Every test below shows one or more panel types first, then reads the built controls through C();
// shown panels stay built within a test, so a test can show several and check them all.
class Builder : public PanelFixture<PanelPartsC> {};

// Every type is shown in turn; asKeys is indexed by type, so it holds one name per type in type
// order and is only matched on its first four characters against the edition's key.
TEST_F(Builder, EachTypeIsBuiltOnceInItsCaptionedFrame) {
    const char* asKeys[] = {"Ceiling", "Design",   "Door",   "Duct", "Floor",
                            "Infilt",  "Job",      "Lights", "Misc", "Partition",
                            "People",  "Skylight", "Time",   "Wall", "Window"};
    // Each frame's caption is "Frame: " plus the type key, and only the Floor frame carries a tag.
    for (int type = 0; type < CPanelsC::kTypes; ++type) {
        Show(type);
        EXPECT_TRUE(mPanels.bLoaded(type)) << type;
        const QString sKey = mEdition.asTypeKeys.at(static_cast<size_t>(type));
        EXPECT_EQ(Frame(type)->Caption(), QStringLiteral("Frame: ") + sKey) << type;
        EXPECT_TRUE(sKey.startsWith(QString::fromLatin1(asKeys[type]).left(4))) << type;
        EXPECT_EQ(Frame(type)->Tag(), type == ctFloor ? QStringLiteral("Floor") : QString())
            << type;
    }
    // A second showing moves the controls and makes none.
    const int labels = mMain.lblStep().Count();
    const int lists = mMain.lst().Count();
    for (int type = 0; type < CPanelsC::kTypes; ++type)
        Show(type);
    EXPECT_EQ(mMain.lblStep().Count(), labels);
    EXPECT_EQ(mMain.lst().Count(), lists);
}

// The lifecycle both programs share (codes outside the types, no frame, the Job panel's
// results frame) is checked over both in tests/ui/PanelKitProgramsTest.cpp.

// --- The panels with construction choices

TEST_F(Builder, CeilingPanel) {
    // The ceiling's third and fifth step labels are built with empty captions; the second and
    // fourth carry fixed text.
    Show(ctCeiling);
    P::Ceiling& c = C().ceiling;
    // Each step label shares its tag with the list it introduces, so a tag ties the caption to its
    // input.
    CheckRows({{c.lblStep[0], "Ceilingarea", "1. Enter ceiling area", 0},
               {c.lblStep[1], "LstCeilingType", "2. Select ceiling type", 0},
               {c.lstType, "LstCeilingType", nullptr, 0},
               {c.lblStep[2], "LstCeilingConstr", "", 0},
               {c.lstConstr, "LstCeilingConstr", nullptr, 0},
               {c.lblStep[3], "LstCeilingColor", "4. Select roof color", 0},
               {c.lstColor, "LstCeilingColor", nullptr, 0},
               {c.lblStep[4], "LstCeilingThird", "", 0},
               {c.lstThird, "LstCeilingThird", nullptr, 0},
               {c.lblStep[5], "LstCeilingInsul", "6. Select insulation above ceiling", 0}});
    EXPECT_EQ(Items(*c.lstType),
              QStringList({"Below unconditioned space", "Flat roof, no ceiling",
                           "Flat roof, with ceiling", "Pitched roof, unvented attic",
                           "Pitched roof, vented attic"}));
    // Data gives the item data in display order, so each type keeps an id from 1 to 5 matching its
    // place in the list.
    EXPECT_EQ(Data(*c.lstType), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Items(*c.lstColor), QStringList({"Dark", "Medium", "Light"}));
    EXPECT_EQ(Data(*c.lstColor), (std::vector<int32_t>{1, 2, 3}));
    // Construction, third choice and insulation depend on the leading choices and stay empty until
    // one is loaded.
    for (plat::ListBox* p : {c.lstConstr, c.lstThird, c.lstInsul})
        EXPECT_EQ(p->ListCount(), 0);
    // Heights are measured in lines of "HH" text on the main form: the five-entry type list is 6
    // lines tall and the three-entry colour list is 4, one line more than its entries.
    const float fHH = mMain.TextHeight(QStringLiteral("HH"));
    EXPECT_FLOAT_EQ(c.lstType->Height(), 6 * fHH);
    EXPECT_FLOAT_EQ(c.lstColor->Height(), 4 * fHH);
    // The temperature-difference widget is numbered as step 4 although the fourth step label is
    // the roof colour; the test pins that caption as built.
    ASSERT_NE(c.pTD, nullptr);
    EXPECT_EQ(c.pTD->rCaption()->Caption(),
              QStringLiteral("4. Enter actual temperature difference."));
    EXPECT_EQ(c.pTD->rCaption()->Tag(), QStringLiteral("CeilingTD"));
}

// Partition construction, finish and insulation form a chain; only the first list is filled at
// build time.
TEST_F(Builder, PartitionPanel) {
    Show(ctPartition);
    P::Partition& c = C().partition;
    CheckRows({{c.lblStep[0], "Partitionarea", "1. Enter partition area", 0},
               {c.lblStep[1], "LstPartitionConstr", "2. Select partition construction.", 0},
               {c.lstConstr, "LstPartitionConstr", nullptr, 0},
               {c.lblStep[2], "LstPartitionFinish", "3. Select partition finish.", 0},
               {c.lstFinish, "LstPartitionFinish", nullptr, 0},
               {c.lblStep[3], "LstPartitionInsul", "4. Select partition insulation.", 0},
               {c.lstInsul, "LstPartitionInsul", nullptr, 0}});
    EXPECT_EQ(Items(*c.lstConstr),
              QStringList({"Metal frame", "Wood frame", "Block or tile, filled core",
                           "Block or tile, hollow core", "Poured concrete"}));
    EXPECT_EQ(Data(*c.lstConstr), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // Five entries: six text lines high.
    EXPECT_FLOAT_EQ(c.lstConstr->Height(), 6 * mMain.TextHeight(QStringLiteral("HH")));
    EXPECT_EQ(c.lstFinish->ListCount(), 0);
    EXPECT_EQ(c.lstInsul->ListCount(), 0);
    // Unlike the ceiling, the partition's temperature-difference widget is checked to be visible
    // straight after building.
    EXPECT_TRUE(c.pTD->bVisible());
    EXPECT_EQ(c.pTD->rCaption()->Caption(),
              QStringLiteral("5. Enter actual temperature difference."));
    EXPECT_EQ(c.pTD->rCaption()->Tag(), QStringLiteral("PartitionTD"));
}

TEST_F(Builder, WallWindowAndSkylightPanels) {
    // All three panels are shown in one test because the Wall, Window and Skylight panels are
    // checked together below.
    Show(ctWall);
    Show(ctWindow);
    Show(ctSkylight);
    P::Wall& w = C().wall;
    CheckRows({{w.lblStep[0], "WallArea", "1. Select wall direction and enter wall area", 0},
               {w.lblStep[1], "LstWallType", "2. Select wall type", 0},
               {w.lstType, "LstWallType", nullptr, 0},
               {w.lblStep[2], "LstWallInsul", "3. Select additional insulation", 0},
               {w.lstInsul, "LstWallInsul", nullptr, 0},
               {w.lblStep[3], "LstWallColor", "4. Select exterior color", 0},
               {w.lstColor, "LstWallColor", nullptr, 0}});
    // Eleven wall types are built; the last of them are below-grade types, as the dependent-list
    // test relies on.
    EXPECT_EQ(w.lstType->ListCount(), 11);
    EXPECT_GT(w.lstInsul->ListCount(), 0); // the first type's insulations
    // No type chosen yet: the first is assumed, which has a colour.
    EXPECT_EQ(Items(*w.lstColor), QStringList({"Dark color", "Light color"}));
    EXPECT_EQ(Data(*w.lstColor), (std::vector<int32_t>{1, 2}));
    // lInsulHeight records the insulation list's height as built, truncated to an int.
    EXPECT_EQ(w.lInsulHeight, static_cast<int32_t>(w.lstInsul->Height()));

    P::Window& n = C().window;
    // Most window captions begin with a space, and the check compares them exactly.
    const char* asWindow[][2] = {
        {"WindowArea", "1. Enter window area."},
        {"LstWindowPanes", " 2. Select number of panes of glass."},
        {"LstWindowThickness", " 3. Select thickness of glass panes."},
        {"LstWindowTreatment", " 4. Select gain reducing treatment."},
        {"LstWindowInsideShading", " 5. Select type of inside shading."},
        {"LstWindowOutsideShading", " 6. What percentage of this window is always in the shade."}};
    // Label i pairs with list i - 1, since step 1 is an area entry with no list; for example label
    // 3, "LstWindowTreatment", pairs with lst[2]. Each list's first entry has item data 1.
    for (size_t i = 0; i < 6; ++i) {
        CheckRows({{n.lblStep[i], asWindow[i][0], asWindow[i][1], 0}});
        if (i > 0) {
            CheckRows({{n.lst[i - 1], asWindow[i][0], nullptr, 0}});
            EXPECT_GT(n.lst[i - 1]->ListCount(), 0) << i;
            EXPECT_EQ(n.lst[i - 1]->ItemData(0), 1) << i;
        }
    }

    P::Skylight& s = C().skylight;
    CheckRows({{s.lblStep[0], "SkylightArea",
                "1. Select direction the skylight faces and enter area.  Center of compass for "
                "horizontal.",
                0},
               {s.lblStep[1], "LstSkylightType", " 2. Select skylight type.", 0},
               {s.lblStep[2], "LstSkylightTreatment", "3. Select gain reducing treatment.", 0},
               {s.lblStep[3], "LstSkylightAngle", "4. Select angle above horizontal.", 0}});
    // The skylight lists are filled at build time: 4 types and 3 treatments.
    EXPECT_EQ(s.lstType->ListCount(), 4);
    EXPECT_EQ(s.lstTreatment->ListCount(), 3);
    // No direction known: all four angles, none chosen.
    EXPECT_EQ(Items(*s.lstAngle),
              QStringList({"Horizontal", "30 degrees", "45 degrees", "60 degrees"}));
    // ListIndex -1 means no angle is chosen until a direction is known.
    EXPECT_EQ(s.lstAngle->ListIndex(), -1);
}

// Floor's lead list is the location; construction waits for it and insulation is still empty.
TEST_F(Builder, FloorPanel) {
    Show(ctFloor);
    P::Floor& c = C().floor;
    CheckRows({{c.lblStep[0], "floorarea", "1. Enter floor area", 0},
               {c.lblStep[1], "LstFloorLoc", "2. Select floor location", 0},
               {c.lstLoc, "LstFloorLoc", nullptr, 0},
               {c.lblStep[2], "LstFloorType", "3. Select floor construction", 0},
               {c.lstType, "LstFloorType", nullptr, 0},
               {c.lblStep[3], "LstFloorInsul", "4. Select floor insulation", 0},
               {c.lstInsul, "LstFloorInsul", nullptr, 0},
               {c.lblStep[4], "floorperim", "5. Enter the perimeter of the slab floor.", 0}});
    // More than four locations, since the slab locations start at id 4 and the perimeter test
    // below walks through them all.
    EXPECT_GT(c.lstLoc->ListCount(), 4);
    EXPECT_EQ(c.lstType->ListCount(), 0);
    // Sized while empty: three text lines.
    EXPECT_FLOAT_EQ(c.lstInsul->Height(), 3 * mMain.TextHeight(QStringLiteral("HH")));
    // The perimeter widget is moved into the Floor frame, the only frame with a tag.
    EXPECT_EQ(mPerim.rPicPerim()->GetContainer(), static_cast<plat::Container*>(Frame(ctFloor)));
    EXPECT_EQ(c.pTD->rCaption()->Caption(),
              QStringLiteral("5. Enter actual temperature difference."));
    EXPECT_EQ(c.pTD->rCaption()->Tag(), QStringLiteral("FloorTD"));
}

// Door list heights are measured in label heights from CRunTimeUI rather than in text lines.
TEST_F(Builder, DoorPanel) {
    Show(ctDoor);
    P::Door& c = C().door;
    // Quantity and openings are combo boxes of kind 10, each followed by an empty area label with
    // the same tag.
    const int32_t L = CRunTimeUI::lLblHt();
    CheckRows({{c.lblStep[0], "DoorQ", "1. Enter number of doors of this type.", 0},
               {c.cmbQ, "DoorQ", nullptr, 10},
               {c.lblQArea, "DoorQ", "", 0},
               {c.lblStep[1], "LstDoorType", "2. Select the door type.", 0},
               {c.lstType, "LstDoorType", nullptr, 0},
               {c.lblStep[2], "LstDoorConstr", "3. Select the door construction.", 0},
               {c.lblStep[3], "LstDoorStorm", "4. Select the type of storm door", 0},
               {c.lblStep[4], "DoorQOpens",
                "5. Enter the number of times each door is opened in one hour at the time of "
                "peak load.",
                0},
               {c.cmbOpens, "DoorQOpens", nullptr, 10},
               {c.lblOpensArea, "DoorQOpens", "", 0}});
    // Openings jump from steps of 1 to steps of 5 after 5, so the list holds 14 entries rather
    // than 50.
    EXPECT_EQ(Items(*c.cmbQ), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Items(*c.cmbOpens), QStringList({"1", "2", "3", "4", "5", "10", "15", "20", "25",
                                               "30", "35", "40", "45", "50"}));
    EXPECT_EQ(c.lstType->ListCount(), 9);
    EXPECT_EQ(c.lstConstr->ListCount(), 0);
    EXPECT_EQ(c.lstStorm->ListCount(), 0);
    // Construction and storm are empty but already sized: 5 and 3 label heights.
    EXPECT_FLOAT_EQ(c.lstConstr->Height(), 5.0f * L);
    EXPECT_FLOAT_EQ(c.lstStorm->Height(), 3.0f * L);
    for (plat::Label* p : {c.lblQArea, c.lblOpensArea}) {
        EXPECT_EQ(p->BackStyle(), plat::vbTransparent);
        EXPECT_EQ(p->BorderStyle(), plat::vbBSNone);
    }
    // A door type fills construction and storm and they keep their heights.
    c.lstType->SetListIndex(0);
    mPanels.rLists().LoadListBox(ctDoor, *c.lstConstr);
    EXPECT_GT(c.lstConstr->ListCount(), 0);
    EXPECT_GT(c.lstStorm->ListCount(), 0);
    EXPECT_FLOAT_EQ(c.lstConstr->Height(), 5.0f * L);
}

// --- The other panels

TEST_F(Builder, LightsPanel) {
    // Headings use CR LF inside the caption to break onto two lines.
    Show(ctLights);
    P::Lights& c = C().lights;
    CheckRows({{c.lblHead[0], "LightsType", "Type of Light", 0},
               {c.lblHead[1], "LightsWattsPer", "Watts per\r\nbulb", 0},
               {c.lblHead[2], "LightsBulbs", "Bulbs per\r\nfixture", 0},
               {c.lblHead[3], "LightsFixtures", "Number of\r\nFixtures", 0},
               {c.lblHead[4], "LightsBTUHRowTotal", "Load\r\n(BTUH)", 0},
               {c.lblTotalCaption, "LightsTotalBTUH", "Total BTUH", 0},
               {c.lblTotal, "LightsTotalBTUH", "", 0},
               {c.lblWattsArea, "LightsWattsPer", "", 0},
               {c.lblBulbsArea, "LightsBulbs", "", 0}});
    // Three rows, each of type × watts × bulbs × fixtures = load, with bold 14-point "X" and "="
    // labels between the inputs.
    for (size_t r = 0; r < 3; ++r) {
        CheckRows({{c.lblTimes1[r], "LightsBTUHRowTotal", "X", 0},
                   {c.lblTimes2[r], "LightsBTUHRowTotal", "X", 0},
                   {c.lblEquals[r], "LightsBTUHRowTotal", "=", 0},
                   {c.cmbType[r], "LightsType", nullptr, 0},
                   {c.cmbWatts[r], "LightsWattsPer", nullptr, 10},
                   {c.cmbBulbs[r], "LightsBulbs", nullptr, 10},
                   {c.txtFixtures[r], "LightsFixtures", nullptr, 10},
                   {c.lblLoad[r], "LightsBTUHRowTotal", "", 0}});
        // Each row's inputs carry the row number with a leading space as DataField: row 2 gives "
        // 2".
        const QString sRow = QStringLiteral(" %1").arg(r);
        for (plat::Control* p : std::initializer_list<plat::Control*>{
                 c.cmbType[r], c.cmbWatts[r], c.cmbBulbs[r], c.txtFixtures[r]})
            EXPECT_EQ(p->DataField(), sRow) << r;
        // The type combo starts with an empty entry of data 0; watts and bulbs hold their values
        // directly as item data.
        EXPECT_EQ(Items(*c.cmbType[r]), QStringList({"", "Incandescent", "Fluorescent"}));
        EXPECT_EQ(Data(*c.cmbType[r]), (std::vector<int32_t>{0, 1, 2}));
        EXPECT_EQ(Data(*c.cmbWatts[r]), (std::vector<int32_t>{40, 60, 100, 150}));
        EXPECT_EQ(Data(*c.cmbBulbs[r]), (std::vector<int32_t>{1, 2, 4, 8}));
        for (plat::Label* p : {c.lblTimes1[r], c.lblTimes2[r], c.lblEquals[r]}) {
            EXPECT_TRUE(p->FontBold());
            EXPECT_FLOAT_EQ(p->FontSize(), 14);
            EXPECT_EQ(p->BackStyle(), plat::vbTransparent);
        }
        // Load cells are bordered and right-aligned with AutoSize off, so a longer number does not
        // change their width.
        EXPECT_EQ(c.lblLoad[r]->BorderStyle(), plat::vbFixedSingle);
        EXPECT_EQ(c.lblLoad[r]->Alignment(), plat::vbRightJustify);
        EXPECT_FALSE(c.lblLoad[r]->AutoSize());
    }
    // The total stands under the fixtures column.
    EXPECT_FLOAT_EQ(c.lblTotalCaption->Left(), c.txtFixtures[0]->Left());
    EXPECT_FLOAT_EQ(c.lblTotal->Left(), c.lblLoad[0]->Left());
}

// The time list is unsorted so the four times keep the order they are built in, and their item
// data (9, 12, 3, 6) is not the order of the captions.
TEST_F(Builder, TimePanel) {
    Show(ctTime);
    P::Time& c = C().time;
    CheckRows(
        {{c.lblStep, "LstTime", "1. Select the time of day for the cooling load calculation.", 0},
         {c.lstTime, "LstTime", nullptr, 0}});
    EXPECT_EQ(Items(*c.lstTime),
              QStringList({"10:00 AM Daylight Savings Time", "1:00 PM  Daylight Savings Time",
                           "4:00 PM  Daylight Savings Time", "7:00 PM  Daylight Savings Time"}));
    EXPECT_EQ(Data(*c.lstTime), (std::vector<int32_t>{9, 12, 3, 6}));
    EXPECT_FALSE(c.lstTime->Sorted());
    EXPECT_EQ(c.lstTime->ListIndex(), -1);
    // Four entries and five text lines high, one line more than the entries, as with the other
    // lists.
    EXPECT_FLOAT_EQ(c.lstTime->Height(), 5 * mMain.TextHeight(QStringLiteral("HH")));
}

// People captions are numbered 1, 2, 4, 3 in screen order: the activity step comes before the
// fresh air step among the controls.
TEST_F(Builder, PeoplePanel) {
    Show(ctPeople);
    P::People& c = C().people;
    CheckRows({{c.lblStep1, "LstPeopleApplication", "1. Select application type.", 0},
               {c.lstApplication, "LstPeopleApplication", nullptr, 0},
               {c.lblFloorAreaCap, "PeopleQ", "Based on the floor area of:", 0},
               {c.lblPeopleCap, "PeopleQ", "2. Enter actual number of people:", 0},
               {c.txtPeople, "PeopleQ", nullptr, 10},
               {c.lblActCap, "PeopleAct", "4. Select the activity level you want to use:", 0},
               {c.cmbAct, "PeopleAct", nullptr, 0},
               {c.lblFACap, "PeopleFAEnt", "3. Enter actual fresh air intake:", 0},
               {c.txtFA, "PeopleFAEnt", nullptr, 10},
               {c.lblFAAdvice, "PeopleFA", "", 0}});
    // Sorted by name, each application keeps its id.
    ASSERT_EQ(c.lstApplication->ListCount(), 41);
    // The list is sorted, so positions no longer match ids; sorting the ids and finding 0 to 40
    // each once shows none was lost or repeated.
    EXPECT_TRUE(c.lstApplication->Sorted());
    std::vector<int32_t> ids = Data(*c.lstApplication);
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i <= 40; ++i)
        EXPECT_EQ(ids[static_cast<size_t>(i)], i);
    const QStringList names = Items(*c.lstApplication);
    // The names are compared without regard to case.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));
    EXPECT_EQ(Data(*c.cmbAct), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (plat::Label* p : {c.lblFloorAreaCap, c.lblPeopleAdvice, c.lblFAAdvice}) {
        EXPECT_EQ(p->BackStyle(), plat::vbTransparent);
        EXPECT_EQ(p->BorderStyle(), plat::vbBSNone);
    }
    EXPECT_EQ(c.lblPeopleAdvice->Alignment(), plat::vbLeftJustify);
    // The people box matches the suggested value's width, while the activity combo is 350 wider
    // than its suggestion.
    EXPECT_FLOAT_EQ(c.txtPeople->Width(), c.lblSugPeople->Width());
    EXPECT_FLOAT_EQ(c.cmbAct->Width(), c.lblSugAct->Width() + 350);
    for (plat::Line* p : {c.linFirst, c.linSecond})
        EXPECT_EQ(p->BorderWidth(), 1);
    // The step 2 caption ends one gap left of the value column.
    EXPECT_NEAR(c.lblPeopleCap->Left() + c.lblPeopleCap->Width() +
                    PanelGrid::X(*Frame(ctPeople), 2),
                c.txtPeople->Left(), 0.5);
}

// Misc has three item rows, plus one free "other" row of sensible and latent boxes and a totals
// row.
TEST_F(Builder, MiscPanel) {
    Show(ctMisc);
    P::Misc& c = C().misc;
    CheckRows({{c.lblTitle, "Misc", "Enter miscellaneous cooling loads.", 0},
               {c.lblLoadHead, "MiscLoad", "Load (BTUH)", 0},
               {c.lblQuantity, "MiscQuantity", "Quantity", 0},
               {c.lblItem, "MiscItem", "Item", 0},
               {c.lblOther, "MiscOther", "Enter any other cooling loads here -->", 0},
               {c.lblTotals, "MiscTotals", "  Totals (BTUH)  ", 0},
               {c.lblQuantityArea, "MiscQuantity", "", 0},
               {c.lblItemArea, "MiscItem", "", 0},
               {c.txtOtherSensible, "MiscOtherSensible", nullptr, 10},
               {c.txtOtherLatent, "MiscOtherLatent", nullptr, 10},
               {c.lblTotalSensible, "MiscTotals", "", 0},
               {c.lblTotalLatent, "MiscTotals", "", 0}});
    for (size_t r = 0; r < 3; ++r) {
        // Quantity combos are kind 12 and offer a half unit (".5") as well as whole numbers.
        CheckRows({{c.cmbQuantity[r], "MiscQuantity", nullptr, 12},
                   {c.cmbItem[r], "MiscItem", nullptr, 0},
                   {c.lblSensibleCell[r], "MiscLoad", "", 0},
                   {c.lblLatentCell[r], "MiscLoad", "", 0}});
        EXPECT_EQ(Items(*c.cmbQuantity[r]), QStringList({".5", "1", "2", "3"}));
        // The item combo holds 45 entries, the first empty with data 0, so a row of zeros shows as
        // blank.
        EXPECT_EQ(c.cmbItem[r]->ListCount(), 45);
        EXPECT_EQ(c.cmbItem[r]->List(0), QString());
        EXPECT_EQ(c.cmbItem[r]->ItemData(0), 0);
        EXPECT_EQ(c.cmbQuantity[r]->DataField(), QStringLiteral(" %1").arg(r));
        EXPECT_EQ(c.cmbItem[r]->DataField(), QStringLiteral(" %1").arg(r));
        EXPECT_EQ(c.lblSensibleCell[r]->BorderStyle(), plat::vbFixedSingle);
    }
    for (plat::Label* p : {c.lblQuantityArea, c.lblItemArea})
        EXPECT_EQ(p->BackStyle(), plat::vbTransparent);
}

// Show returns the component behind the panel; the test later changes it and redraws.
TEST_F(Builder, InfiltrationPanel) {
    CItem& item = Show(ctInfilt);
    P::Infilt& c = C().infilt;
    CheckRows({{c.lblStep1, "Volume", "1. Enter or calculate volume of building.", 0},
               {c.lblStep2, "LstInfiltTightness", "2. Select tightness.", 0},
               {c.lstTightness, "LstInfiltTightness", nullptr, 0},
               {c.lblRight, "InfiltRH", "", 0},
               {c.lblExhaustCap, "InfiltRH", "3. Enter the forced exhaust CFM:   ", 0},
               {c.txtExhaust, "InfiltExhaustTxt", nullptr, 10},
               {c.txtSummer, "InfiltACH", nullptr, 12},
               {c.txtWinter, "InfiltACH", nullptr, 12},
               {c.lblSugSummerCap, "InfiltSugACH", "Summer  ", 0},
               {c.lblWinterCap, "InfiltACH", "Winter ", 0}});
    EXPECT_EQ(Items(*c.lstTightness), QStringList({"Tight", "Average", "Poor", "Loose"}));
    EXPECT_EQ(c.cmdUseSuggested->Caption(), QStringLiteral("Use Suggested"));
    // The button colour is compared as an exact value.
    EXPECT_EQ(c.cmdUseSuggested->BackColor(), 0x00C0FFFFu);
    // No People component: the ventilation shows "0 ".
    EXPECT_EQ(c.lblVentCFM->Caption(), QStringLiteral("0 "));
    // The volume widget sits in the panel, shown, under step 1.
    EXPECT_EQ(mVolume.rPicVolume()->GetContainer(), static_cast<plat::Container*>(Frame(ctInfilt)));
    EXPECT_TRUE(mVolume.rPicVolume()->Visible());
    // The volume widget sits one label height below the step 1 caption.
    EXPECT_FLOAT_EQ(mVolume.rPicVolume()->Top(), c.lblStep1->Top() + CRunTimeUI::lLblHt());
    // "Use Suggested" only for a component of the job.
    EXPECT_TRUE(c.cmdUseSuggested->Visible());
    // Marking the component as default and calling DrawControls again hides the button, so
    // visibility is decided on each redraw and not only when the panel is built.
    item.SetbIsDefault(true);
    mPanels.DrawControls(ctInfilt);
    EXPECT_FALSE(c.cmdUseSuggested->Visible());
    // The boxes and values share one edge; the captions end on it.
    EXPECT_FLOAT_EQ(c.lblExhaustCap->Left() + c.lblExhaustCap->Width(), c.txtExhaust->Left());
    EXPECT_FLOAT_EQ(c.lblVentCFM->Left(), c.txtExhaust->Left());
    // The button's right edge lines up with the winter suggestion's right edge.
    EXPECT_FLOAT_EQ(c.cmdUseSuggested->Left() + c.cmdUseSuggested->Width(),
                    c.lblSugWinter->Left() + c.lblSugWinter->Width());
}

// Four duct rows, each with percentage, supply or return, location and insulation combos.
TEST_F(Builder, DuctPanel) {
    Show(ctDuct);
    P::Duct& c = C().duct;
    CheckRows({{c.lblStep, "Duct",
                "Select the percentage of duct in each location, if there is a heat transfer.", 0},
               {c.lblSorR, "DuctSorR", "Supply or Return", 0},
               {c.lblPerc, "DuctPerc", "Percentage", 0},
               {c.lblLoc, "DuctLoc", "Location of this portion of duct", 0},
               {c.lblInsul, "DuctInsul", "Insulation", 0},
               {c.lblPercArea, "DuctPerc", "", 0},
               {c.lblInsulArea, "DuctInsul", "", 0}});
    for (size_t r = 0; r < 4; ++r) {
        CheckRows({{c.cmbPerc[r], "DuctPerc", nullptr, 10},
                   {c.cmbSorR[r], "DuctSorR", nullptr, 0},
                   {c.cmbLoc[r], "DuctLoc", nullptr, 0},
                   {c.cmbInsul[r], "DuctInsul", nullptr, 0}});
        // Percentage and supply/return carry the row's DataField, while the location combo's is
        // left empty.
        EXPECT_EQ(c.cmbPerc[r]->DataField(), QStringLiteral(" %1").arg(r));
        EXPECT_EQ(c.cmbSorR[r]->DataField(), QStringLiteral(" %1").arg(r));
        EXPECT_EQ(c.cmbLoc[r]->DataField(), QString());
        // Percentages begin with 0 for the empty choice and then run down from 100 in steps of 10.
        EXPECT_EQ(Data(*c.cmbPerc[r]),
                  (std::vector<int32_t>{0, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
        EXPECT_EQ(Items(*c.cmbSorR[r]), QStringList({"", "Supply", "Return"}));
        EXPECT_EQ(Data(*c.cmbLoc[r]), (std::vector<int32_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(Items(*c.cmbInsul[r]), QStringList({"", "None", "R-2", "R-4", "R-6"}));
        // Every empty entry has item data 0: a component of all zeros shows them all.
        EXPECT_EQ(c.cmbInsul[r]->ItemData(0), 0);
        // Each location combo is as wide as its column heading.
        EXPECT_FLOAT_EQ(c.cmbLoc[r]->Width(), c.lblLoc->Width());
    }
}

// Eight labels name nine text boxes: "Street number and name" covers txt[1] and txt[8], which has
// no label of its own. Index 7 is the comment and carries its own tag.
TEST_F(Builder, JobPanel) {
    Show(ctJob);
    P::Job& c = C().job;
    const char* asCaptions[] = {"Name  ",           "Street number and name  ",
                                "Address 2  ",      "City  ",
                                "State/Province  ", "Zip/Postal  ",
                                "Phone  ",          "Comment  "};
    for (size_t i = 0; i < 8; ++i) {
        CheckRows({{c.lbl[i], i == 7 ? "jobComment" : "Job", asCaptions[i], 0}});
        EXPECT_EQ(c.lbl[i]->Alignment(), plat::vbRightJustify);
    }
    for (size_t i = 0; i < 9; ++i)
        CheckRows({{c.txt[i], i == 7 ? "jobComment" : "Job", nullptr, 0}});
    // Only the comment box is multi-line, checked here and in the line-break test below.
    EXPECT_TRUE(c.txt[7]->MultiLine());
    // The tab order runs name, street number, street name, address 2 ...
    const size_t order[] = {0, 1, 8, 2, 3, 4, 5, 6, 7};
    for (size_t i = 1; i < 9; ++i)
        EXPECT_LT(c.txt[order[i - 1]]->TabIndex(), c.txt[order[i]]->TabIndex()) << i;
}

// The Design panel has three inner frames, each acting as the tag for the controls inside it.
TEST_F(Builder, DesignPanel) {
    Show(ctDesign);
    P::Design& c = C().design;
    // The RH combo is built with an empty tag, and the outside winter box is the only kind 11
    // input.
    CheckRows({{c.fraCity, "DesCityFra", nullptr, 0},
               {c.fraOutside, "DesOutsideFra", nullptr, 0},
               {c.fraInside, "DesInsideFra", nullptr, 0},
               {c.lblLocation, "DesCityFra", "Location", 0},
               {c.lblOr, "DesCityFra", "OR", 0},
               {c.txtCity, "DesCityFra", nullptr, 0},
               {c.cmbState, "BuiltInStateCmb", nullptr, 0},
               {c.cmbCity, "BuiltInCityCmb", nullptr, 0},
               {c.lblOutHead[0], "DesOutsideFra", "    Temperature    ", 0},
               {c.lblOutHead[2], "DesGrains", "    Summer grains of moisture    ", 0},
               {c.txtOutSummer, "DesOutsideFra", nullptr, 10},
               {c.txtOutWinter, "DesOutsideFra", nullptr, 11},
               {c.txtLatitude, "DesOutsideFra", nullptr, 10},
               {c.txtGrains, "DesGrains", nullptr, 10},
               {c.txtRange, "DesOutsideFra", nullptr, 10},
               {c.lblInRH, "DesInsideFra", "    Relative Humidity    ", 0},
               {c.txtInSummer, "DesInsideFra", nullptr, 10},
               {c.txtInWinter, "DesInsideFra", nullptr, 10},
               {c.cmbRH, "", nullptr, 0}});
    EXPECT_EQ(c.cmdUseThisSet->Caption(), QStringLiteral("Use this set ->"));
    // 63 states are loaded at build time; the city combo stays empty until a state is picked.
    EXPECT_EQ(c.cmbState->ListCount(), 63);
    EXPECT_EQ(c.cmbCity->ListCount(), 0);
    EXPECT_EQ(Items(*c.cmbRH), QStringList({"50% RH", "55% RH", "60% RH"}));
    EXPECT_EQ(Data(*c.cmbRH), (std::vector<int32_t>{50, 55, 60}));
    // The design lists hold the panel's own state and city choice objects, so a choice made
    // through either goes to the combos on this panel.
    EXPECT_EQ(mDesignLists.rStateCmb, static_cast<IChoiceList*>(c.pStateList.get()));
    EXPECT_EQ(mDesignLists.rCityCmb, static_cast<IChoiceList*>(c.pCityList.get()));
}

// --- Dependent lists

TEST_F(Builder, DependentListsFollowTheirLeadingChoice) {
    // Wall, Partition and Floor are all shown so that their lists exist before LoadListBox refills
    // them.
    Show(ctWall);
    Show(ctPartition);
    Show(ctFloor);
    CListFillC& lists = mPanels.rLists();
    P::Wall& w = C().wall;
    // Below-grade wall types have no colour.
    w.lstType->SetListIndex(w.lstType->ListCount() - 1);
    ASSERT_GE(w.lstType->ItemData(w.lstType->ListIndex()), CListFillC::kFirstBelowGradeWall);
    lists.LoadListBox(ctWall, *w.lstColor);
    // A below-grade wall gets a single "Not applicable" colour with data 0.
    EXPECT_EQ(Items(*w.lstColor), QStringList({"Not applicable"}));
    EXPECT_EQ(Data(*w.lstColor), (std::vector<int32_t>{0}));
    // Clearing the choice falls back to the first type, which restores the two colours.
    w.lstType->SetListIndex(-1);
    lists.LoadListBox(ctWall, *w.lstColor);
    EXPECT_EQ(Items(*w.lstColor), QStringList({"Dark color", "Light color"}));

    // Neither construction nor finish chosen: both leading ids are 1.
    P::Partition& p = C().partition;
    // Loading insulation with nothing chosen, then again after picking the first construction and
    // finish (both id 1), must give the same list.
    lists.LoadListBox(ctPartition, *p.lstInsul);
    const QStringList firstInsul = Items(*p.lstInsul);
    p.lstConstr->SetListIndex(0);
    lists.LoadListBox(ctPartition, *p.lstFinish);
    p.lstFinish->SetListIndex(0);
    lists.LoadListBox(ctPartition, *p.lstInsul);
    EXPECT_EQ(Items(*p.lstInsul), firstInsul);
    EXPECT_GT(p.lstInsul->ListCount(), 0);

    // The slab locations (4 and up) show the perimeter widget.
    P::Floor& f = C().floor;
    // Every location, slab or not, fills the construction list, and the perimeter widget is
    // visible exactly when the location's id is 4 or more.
    for (int i = 0; i < f.lstLoc->ListCount(); ++i) {
        f.lstLoc->SetListIndex(i);
        lists.LoadListBox(ctFloor, *f.lstType);
        EXPECT_EQ(mPerim.bPerimVisible(), f.lstLoc->ItemData(i) >= 4) << i;
        EXPECT_GT(f.lstType->ListCount(), 0) << i;
    }

    // A list of another tag, or a type without dependent lists, stays as it is.
    const QStringList types = Items(*w.lstType);
    // ctTime has no dependent lists, and the partition's list does not carry a wall tag, so
    // neither call changes anything: the five constructions stay.
    lists.LoadListBox(ctTime, *w.lstType);
    lists.LoadListBox(ctWall, *p.lstConstr);
    EXPECT_EQ(Items(*w.lstType), types);
    EXPECT_EQ(p.lstConstr->ListCount(), 5);
}

// --- Boxes that refuse what their slot cannot hold

// Types the keys into the box through the key filter; what the box ends up holding.
QString Typed(const CCleaner& arCleaner, plat::Control& arBox, const QString& asKeys) {
    for (QChar ch : asKeys) {
        int key = ch.unicode();
        arCleaner.CheckKeyPressed(key, arBox);
        if (key == 0)
            continue;
        // The key goes in at the end, and the caret stays after it, as typing leaves it.
        if (auto* pCombo = dynamic_cast<plat::ComboBox*>(&arBox)) {
            pCombo->SetText(pCombo->Text() + QChar(key));
            pCombo->SetSelStart(static_cast<int>(pCombo->Text().size()));
        } else if (auto* pText = dynamic_cast<plat::TextBox*>(&arBox)) {
            pText->SetText(pText->Text() + QChar(key));
            pText->SetSelStart(static_cast<int>(pText->Text().size()));
        }
    }
    if (auto* pCombo = dynamic_cast<plat::ComboBox*>(&arBox))
        return pCombo->Text();
    return static_cast<plat::TextBox&>(arBox).Text();
}

TEST_F(Builder, SixteenBitBoxesRefuseWhatTheirSlotCannotHold) {
    // Door and Design are both shown because the cases mix door combos with design text boxes.
    Show(ctDoor);
    Show(ctDesign);
    P::Design& d = C().design;
    // A refused key tells why (one box each); the box keeps what it had.
    struct Case {
        // The box is cleared before each case, since several cases reuse the same box.
        plat::Control* pBox;
        const char* keys;
        const char* kept;
        // True when the refused key must bring up one OK message box; other refused keys are
        // dropped silently.
        bool bTold;
    } cases[] = {
        {C().door.cmbQ, "40000", "4000", true},       {C().door.cmbQ, "ab-.1", "1", false},
        {C().door.cmbOpens, "32767", "32767", false}, {C().door.cmbOpens, "32768", "3276", true},
        {d.txtOutWinter, "-32768", "-32768", false},  {d.txtOutWinter, "-40000", "-4000", true},
        {d.txtOutSummer, "-95", "95", false},         {d.txtGrains, "99999", "9999", true},
        {d.txtInWinter, "7.2", "72", false},
    };
    for (const Case& c : cases) {
        // A new DialogQueue for each case, so messages from one case cannot count toward the next.
        DialogQueue dialogs;
        if (c.bTold)
            dialogs.ExpectMsgBox(plat::vbOK);
        if (auto* p = dynamic_cast<plat::ComboBox*>(c.pBox))
            p->SetText(QString());
        else
            static_cast<plat::TextBox*>(c.pBox)->SetText(QString());
        EXPECT_EQ(Typed(mCleaner, *c.pBox, QString::fromLatin1(c.keys)),
                  QString::fromLatin1(c.kept))
            << c.pBox->Tag().toStdString() << " " << c.keys;
        // A told case shows exactly one box even when more keys follow the refusal.
        EXPECT_EQ(dialogs.Shown().size(), c.bTold ? 1u : 0u) << c.keys;
    }
}

TEST_F(Builder, JobTextsStopAtTheirFieldsLength) {
    Show(ctJob);
    P::Job& c = C().job;
    // Field lengths by box index: 200 for the comment at index 7, 50 for the street name at index
    // 8.
    const int lengths[] = {50, 20, 50, 50, 15, 12, 20, 200, 50};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(c.txt[i]->MaxLength(), lengths[i]) << i;
        // SetText cuts 300 characters down to MaxLength, so loading a longer value cannot overflow
        // the field.
        c.txt[i]->SetText(QString(300, QLatin1Char('x')));
        EXPECT_EQ(c.txt[i]->Text().size(), lengths[i]) << i;
    }
}

// The comment counts a line break as CR LF: typing past 200 that way is refused.
TEST_F(Builder, TheCommentCountsALineBreakAsTwoCharacters) {
    Show(ctJob);
    plat::TextBox& comment = *C().job.txt[7];
    // 99 + 2 + 99 = 200 characters, the comment's limit, counting CR LF as two.
    const QString sLines =
        QString(99, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(99, QLatin1Char('b'));
    comment.SetText(sLines);
    ASSERT_EQ(comment.Text().size(), 200);
    comment.SetFocus();
    // The caret position counts the break as one, so 99 + 1 + 99 = 199 puts the caret at the end
    // of the text.
    comment.SetSelStart(static_cast<int>(99 + 1 + 99));
    // The box is full, so the C is refused and the text is unchanged.
    QTest::keyClick(comment.Widget(), Qt::Key_C);
    EXPECT_EQ(comment.Text(), sLines);
    // Backspace removes the last 'b' and leaves 199 characters, so a C now fits and takes that
    // place.
    QTest::keyClick(comment.Widget(), Qt::Key_Backspace);
    QTest::keyClick(comment.Widget(), Qt::Key_C);
    EXPECT_EQ(comment.Text(), sLines.left(199) + QLatin1Char('c'));
}

} // namespace
