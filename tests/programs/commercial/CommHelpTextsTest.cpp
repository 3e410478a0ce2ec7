// The commercial help texts: the table loaded once (197 additions, 196 entries), the
// stored headings, the texts given word for word, and the key a control's tag forms for
// a component or a template in view.

#include "CommLineFixture.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

// Every key, in the order of loading.
const char* const kKeys[] = {"AreaBlueTxt",
                             "AreaLbl",
                             "Dim1Lbl",
                             "Dim2Lbl",
                             "defaultAreaBlueTxt",
                             "defaultAreaLbl",
                             "defaultDim1Lbl",
                             "defaultDim2Lbl",
                             "ceiling",
                             "defaultceiling",
                             "defaultCeilingArea",
                             "CeilingArea",
                             "defaultLstCeilingType",
                             "LstCeilingType",
                             "defaultLstCeilingConstr",
                             "LstCeilingConstr",
                             "defaultLstCeilingColor",
                             "LstCeilingColor",
                             "CeilingTD",
                             "defaultCeilingTD",
                             "defaultLstCeilingFloorCover",
                             "LstCeilingFloorCover",
                             "defaultLstCeilingDeckInsul",
                             "LstCeilingDeckInsul",
                             "defaultLstCeilingInsulNA",
                             "LstCeilingInsulNA",
                             "defaultLstCeilingInsul",
                             "LstCeilingInsul",
                             "Design Conditions",
                             "defaultDesign Conditions",
                             "DesCityFra",
                             "defaultDesCityFra",
                             "DesOutsideFra",
                             "defaultDesOutsideFra",
                             "DesGrains",
                             "defaultDesGrains",
                             "DesInsideFra",
                             "defaultDesInsideFra",
                             "defaultDoor",
                             "Door",
                             "defaultDoorQ",
                             "DoorQ",
                             "defaultLstDoorType",
                             "LstDoorType",
                             "defaultLstDoorConstr",
                             "LstDoorConstr",
                             "defaultLstDoorStorm",
                             "LstDoorStorm",
                             "defaultDoorQOpens",
                             "DoorQOpens",
                             "defaultDuct",
                             "Duct",
                             "DuctPerc",
                             "defaultDuctPerc",
                             "defaultDuctSorR",
                             "DuctSorR",
                             "defaultDuctLoc",
                             "DuctLoc",
                             "defaultDuctInsul",
                             "DuctInsul",
                             "Floor",
                             "defaultFloor",
                             "LstFloorLoc",
                             "defaultLstFloorLoc",
                             "LstFloorType",
                             "defaultLstFloorType",
                             "LstFloorInsul",
                             "defaultLstFloorInsul",
                             "floorarea",
                             "defaultfloorarea",
                             "floorperim",
                             "defaultfloorperim",
                             "FloorTD",
                             "defaultFloorTD",
                             "defaultInfiltSugACH",
                             "InfiltSugACH",
                             "defaultInfiltACH",
                             "InfiltACH",
                             "Infilt/Exhaust",
                             "defaultInfilt/Exhaust",
                             "LstInfiltTightness",
                             "defaultLstInfiltTightness",
                             "defaultInfiltRH",
                             "InfiltRH",
                             "InfiltExhaustTxt",
                             "defaultInfiltExhaustTxt",
                             "job",
                             "defaultjob",
                             "jobComment",
                             "defaultjobComment",
                             "Lights",
                             "defaultLights",
                             "LightsType",
                             "defaultLightsType",
                             "LightsWattsPer",
                             "defaultLightsWattsPer",
                             "LightsBulbs",
                             "defaultLightsBulbs",
                             "LightsFixtures",
                             "defaultLightsFixtures",
                             "LightsBTUHRowTotal",
                             "defaultLightsBTUHRowTotal",
                             "LightsTotalBTUH",
                             "defaultLightsTotalBTUH",
                             "Misc",
                             "defaultMisc",
                             "MiscQuantity",
                             "defaultMiscQuantity",
                             "MiscItem",
                             "defaultMiscItem",
                             "MiscLoad",
                             "defaultMiscLoad",
                             "MiscOtherSensible",
                             "defaultMiscOtherSensible",
                             "MiscOtherLatent",
                             "defaultMiscOtherLatent",
                             "MiscOther",
                             "defaultMiscOther",
                             "MiscTotals",
                             "defaultMiscTotals",
                             "defaultPeople/Vent",
                             "People/Vent",
                             "defaultPeopleQ",
                             "PeopleQ",
                             "defaultPeopleFA",
                             "PeopleFA",
                             "defaultPeopleFAEnt",
                             "PeopleFAEnt",
                             "defaultPeopleAct",
                             "PeopleAct",
                             "defaultLstPeopleApplication",
                             "LstPeopleApplication",
                             "defaultPartition",
                             "Partition",
                             "defaultPartitionArea",
                             "PartitionArea",
                             "defaultLstPartitionConstr",
                             "LstPartitionConstr",
                             "defaultLstPartitionFinish",
                             "LstPartitionFinish",
                             "defaultLstPartitionInsul",
                             "LstPartitionInsul",
                             "PartitionTD",
                             "defaultPartitionTD",
                             "Results",
                             "DefaultResults",
                             "defaultSkylightArea",
                             "SkylightArea",
                             "Skylight",
                             "defaultSkylight",
                             "LstSkylightType",
                             "defaultLstSkylightType",
                             "LstSkylightTreatment",
                             "defaultLstSkylightTreatment",
                             "LstSkylightAngle",
                             "defaultLstSkylightAngle",
                             "defaultTempDWinter",
                             "defaultTempDSummer",
                             "TempDWinter",
                             "TempDSummer",
                             "Time of Load",
                             "defaultTime of Load",
                             "LstTime",
                             "defaultLstTime",
                             "Tree",
                             "DefaultTree",
                             "wall",
                             "defaultwall",
                             "LstWallType",
                             "DefaultLstWallType",
                             "LstWallInsul",
                             "DefaultLstWallInsul",
                             "LstWallColor",
                             "DefaultLstWallColor",
                             "wallarea",
                             "defaultwallarea",
                             "WindowArea",
                             "defaultWindowArea",
                             "defaultWindow",
                             "Window",
                             "LstWindowPanes",
                             "defaultLstWindowPanes",
                             "LstWindowThickness",
                             "defaultLstWindowThickness",
                             "LstWindowTreatment",
                             "defaultLstWindowTreatment",
                             "LstWindowInsideShading",
                             "defaultLstWindowInsideShading",
                             "LstWindowOutsideShading",
                             "defaultLstWindowOutsideShading",
                             "defaultVolume",
                             "Volume",
                             "defaultVolumeLbl",
                             "VolumeLbl",
                             "defaultVolTxt",
                             "VolTxt"};

// The table has 197 rows but 196 keys when case is ignored, so exactly one row repeats an earlier
// key. The first spelling of each key must match kKeys, in order.
TEST(CommHelpTexts, TheTableHoldsEveryKeyOnceInLoadingOrder) {
    const CMsgTexts texts = CommercialMsgTexts();
    EXPECT_EQ(texts.HelpTexts().size(), 197u);
    // Holds each key as spelled on its first row, in loading order, for comparison with kKeys.
    std::vector<QString> firsts;
    // Stores lower-cased keys, so a later row differing only in case counts as a repeat. For
    // example, "DefaultTree" and "defaulttree" would be one key.
    QSet<QString> seen;
    for (const HelpTextRow& row : texts.HelpTexts()) {
        // Every row must carry text, including the one that repeats a key.
        EXPECT_FALSE(row.sText.isEmpty()) << row.sKey.toStdString();
        if (!seen.contains(row.sKey.toLower())) {
            seen.insert(row.sKey.toLower());
            firsts.push_back(row.sKey);
        }
    }
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of kKeys when the
    // counts differ.
    ASSERT_EQ(firsts.size(), std::size(kKeys));
    CMsgMngr msgs{texts};
    for (size_t i = 0; i < firsts.size(); ++i) {
        EXPECT_EQ(firsts[i], QString::fromLatin1(kKeys[i])) << i;
        // The key is upper-cased before lookup, so a found entry shows that CMsgMngr matches keys
        // without regard to case. For example, "defaultLstCeilingType" is looked up as
        // "DEFAULTLSTCEILINGTYPE".
        EXPECT_NE(msgs.rHelpText(QString::fromLatin1(kKeys[i]).toUpper()), nullptr) << kKeys[i];
    }
}

// Pins the exact text the manager returns for DuctPerc. Because one key in the table is loaded
// twice, lookup has to settle on one of the texts for a repeated key.
TEST(CommHelpTexts, DuctPercentageKeepsItsFirstText) {
    CMsgMngr msgs{CommercialMsgTexts()};
    EXPECT_EQ(msgs.rHelpText("DuctPerc")->sStoredMsg(),
              "Enter the percentage of the duct, either supply or return but not both, that is "
              "in this particular location.");
}

// Stored headings, including keys whose stored heading is empty. "Tree" and "DefaultTree" differ:
// the first keeps a trailing " - " and the second is just "Tree".
TEST(CommHelpTexts, StoredHeadings) {
    CMsgMngr msgs{CommercialMsgTexts()};
    const std::pair<const char*, const char*> headings[] = {
        {"AreaLbl", "Tip:"},
        {"Dim1Lbl", "Tip:"},
        {"Dim2Lbl", "Tip:"},
        {"defaultAreaLbl", "Tip:"},
        {"defaultDim1Lbl", "Tip:"},
        {"defaultDim2Lbl", "Tip:"},
        {"DesGrains", "Grains of moisture - source of confusion"},
        {"defaultDesGrains", "Grains of moisture - source of confusion"},
        {"Results", "Results:"},
        {"DefaultResults", "Results:"},
        {"Tree", "The Tree - "},
        {"DefaultTree", "Tree"},
        {"AreaBlueTxt", ""},
        {"LstWallType", ""},
        {"defaultTime of Load", ""},
    };
    // Each key here is also in kKeys, so the first test already shows the lookup finds it before
    // the pointer is dereferenced.
    for (const auto& [key, heading] : headings)
        EXPECT_EQ(msgs.rHelpText(key)->sStoredHeading(), heading) << key;
}

// Texts compared character for character, with their double spaces and spelling exactly as stored.
// Any change to the wording in the table makes this test fail.
TEST(CommHelpTexts, GivenTextsWordForWord) {
    CMsgMngr msgs{CommercialMsgTexts()};
    const std::pair<const char*, const char*> given[] = {
        {"defaultAreaBlueTxt",
         "You can type the area directly in the blue box, or usually it is easier to use the boxes "
         "to the right to put in the dimensions and click the Plus button."},
        {"Dim2Lbl", "Double clicking right on the word will clear out this dimension."},
        {"defaultCeilingArea",
         "Enter the area of this ceiling.  If you have already entered the floor, it is here as a "
         "default.  You can change it or just leave it there if it is right."},
        {"DesGrains", "This is the moisture content of the outside air in grains per pound.  This "
                      "program uses the absolute outside grains per pound."},
        {"defaultDoorQOpens",
         "Enter the average number of times EACH door is opened at the time of peak load.  This "
         "number of openings is multiplied by the number of this type of door and an infiltration "
         "load for both leakage and door traffic is calculated."},
        {"defaultfloorarea",
         "Enter the area of the floor, even if it is over a conditioned space.  The floor area is "
         "used in the infiltration calculation.  You can either enter the area directly in the "
         "blue box or enter the Length and Height and click the 'Plus' button."},
        {"InfiltRH", "Here you have the amount of Exhaust CFM and the infiltration ACH.  If you "
                     "have a People/Vent Component then Quorvent will have a suggested ACH for "
                     "you.  Note, if the ventilation air is larger than the exhaust plus "
                     "infiltration CFM, the infiltration load may be 0."},
        {"LightsType",
         "This selection shows which type of light this fixture uses.  The flourescent selection "
         "includes an allowance for the heat produced in the ballast."},
        {"MiscQuantity", "This is the number, or quantity of the item shown to the right.  Note "
                         "that decimal fractions are allowed such as .5"},
        {"DefaultResults",
         "This screen shows a summary of the heat loss and heat gain in BTUH for all the "
         "components of each type.  To see the numbers for a specific component, click on it in "
         "the Tree.  To print the results, select Reports on the menu."},
        {"defaultSkylight",
         "The area of the skylight is automatically subtracted from the area of the ceiling.  A "
         "horizontal skylight is indicated by an H in the middle of the compass."},
        {"defaultLstTime",
         "You must add a Time of Load component before Quorvent can calculate a load.  The time of "
         "load affects gain through glass and gain due to walls."},
        {"DefaultTree", "This is the Tree - default msg"},
        {"LstWallInsul",
         "This is the additional insulation on this wall.  The R-value of this insulation is added "
         "to that of the construction type (Step 2) which is built in to the program."},
        {"LstWindowTreatment",
         "Commercial building windows are sometimes treated to reduce the heat gain.  The "
         "selection shown here is for this window.  Use the Change All button to simultaneously "
         "change all windows in the building to match this one."},
        {"defaultVolume",
         "You need to tell Quorvent the volume of the conditioned space.  The calculator part can "
         "be switched between L x W x H and Area x H by clicking on the button on the top right.  "
         "The boxes can be automatically filled by clicking on Suggest."},
    };
    for (const auto& [key, text] : given)
        EXPECT_EQ(msgs.rHelpText(key)->sStoredMsg(), text) << key;
}

// Starts each help-line test with a job and with Design Conditions and Time of Peak Load
// components in place.
class CommHelpLine : public CommLineFixture {
protected:
    void SetUp() override {
        AddJob();
        AddDesign();
        AddTime();
    }
    // Gives a new item of the type the default flag, so the help line forms the template form of
    // each key.
    rItem Template(int aiType) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetbIsDefault(true);
        return r;
    }
};

// The key is built from the tag and the item in view. A template adds the default prefix, "area"
// joins the lower-case type name ("wall" becomes "wallarea"), an empty tag on the Time template
// gives "defaultTime of Load", and a component's tag such as DuctPerc is used as it stands.
TEST_F(CommHelpLine, TheTagFormsTheKeyForATemplateOrAComponent) {
    auto wall = Add(ctWall, "North", mJob);
    SetWall(*wall, 1, 1, 1, 1, 100.0f);
    Recheck();
    auto wallTemplate = Template(ctWall);
    auto timeTemplate = Template(ctTime);
    auto duct = Add(ctDuct, "Duct", mJob);
    struct Case {
        rItem rInView;
        const char* sTag;
        const char* sKey;
    };
    // The wall template's key is spelled "DefaultLstWallType" as in the table; lookup ignores
    // case, so the capital letter makes no difference to finding it.
    const Case cases[] = {
        {wallTemplate, "LstWallType", "DefaultLstWallType"}, {wall, "LstWallType", "LstWallType"},
        {wallTemplate, "area", "defaultwallarea"},           {wall, "area", "wallarea"},
        {timeTemplate, "", "defaultTime of Load"},           {duct, "DuctPerc", "DuctPerc"},
    };
    // A separate manager built from the same table supplies the expected text for each key,
    // independent of the line under test.
    CMsgMngr texts{CommercialMsgTexts()};
    for (const Case& c : cases) {
        Show(c.rInView, c.sTag);
        SCOPED_TRACE(c.sKey);
        // The trimmed line must equal the stored message exactly, so nothing is added to or
        // dropped from the help text.
        EXPECT_EQ(mLine.sTrimmedText(), texts.rHelpText(c.sKey)->sStoredMsg());
        EXPECT_EQ(mLine.mlRGB, CMsgMngr::kBlue);
    }
    // The stored heading for DefaultLstWallType is empty, yet the line shows "Adding a Wall". An
    // empty stored heading is therefore replaced by one chosen for the template's type, as "Adding
    // the Time of Load" is for the Time template.
    Show(wallTemplate, "LstWallType");
    EXPECT_EQ(mLine.msHeading, "Adding a Wall");
    Show(timeTemplate, "");
    EXPECT_EQ(mLine.msHeading, "Adding the Time of Load");
    // A non-empty stored heading such as "Tip:" is shown as it is.
    Show(wall, "AreaLbl");
    EXPECT_EQ(mLine.msHeading, "Tip:");
}

TEST_F(CommHelpLine, ATagWithoutATextBlanksTheLine) {
    auto wall = Add(ctWall, "North", mJob);
    SetWall(*wall, 1, 1, 1, 1, 100.0f);
    Recheck();
    // The line is first filled from a known key, so the blank that follows comes from the unknown
    // tag and not from a line that was never written.
    Show(wall, "LstWallType");
    ASSERT_FALSE(mLine.msText.isEmpty());
    Show(wall, "LstRoomType"); // a tag of the other program only
    // Both the text and the heading are cleared; neither keeps its value from the previous tag.
    EXPECT_EQ(mLine.msText, "");
    EXPECT_EQ(mLine.msHeading, "");
}

} // namespace
