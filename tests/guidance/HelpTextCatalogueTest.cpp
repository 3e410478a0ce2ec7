// The residential help-text catalogue: its keys, order, headings and texts.

#include "guidance/CMsgMngr.h"
#include "programs/residential/ResidentialMsgTexts.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <utility>
#include <vector>

namespace {

// Every key, in the order the catalogue adds them.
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
                             "defaultLstCeilingColor",
                             "LstCeilingColor",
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
                             "defaultDoorArea",
                             "DoorArea",
                             "defaultLstDoorType",
                             "LstDoorType",
                             "defaultLstDoorCore",
                             "LstDoorCore",
                             "defaultLstDoorStorm",
                             "LstDoorStorm",
                             "defaultDuct",
                             "Duct",
                             "defaultLstDuctSupplyAir",
                             "LstDuctSupplyAir",
                             "defaultLstDuctLoc",
                             "LstDuctLoc",
                             "defaultLstDuctInsul",
                             "LstDuctInsul",
                             "defaultFireplace",
                             "Fireplace",
                             "Floor",
                             "defaultFloor",
                             "floorarea",
                             "defaultfloorarea",
                             "LstFloorLoc",
                             "defaultLstFloorLoc",
                             "LstFloorType",
                             "defaultLstFloorType",
                             "LstFloorInsul",
                             "defaultLstFloorInsul",
                             "floorperim",
                             "defaultfloorperim",
                             "defaultGlass door",
                             "Glass door",
                             "defaultGlass doorArea",
                             "Glass doorArea",
                             "defaultLstGlassdoorStyle",
                             "LstGlassdoorStyle",
                             "defaultLstGlassdoorType",
                             "LstGlassdoorType",
                             "defaultLstGlassdoorEmittance",
                             "LstGlassdoorEmittance",
                             "defaultLstGlassdoorFrame",
                             "LstGlassdoorFrame",
                             "defaultLstGlassdoorInShade",
                             "LstGlassdoorInShade",
                             "defaultLstGlassdoorCoating",
                             "LstGlassdoorCoating",
                             "defaultLstGlassdoorOutShade",
                             "LstGlassdoorOutShade",
                             "defaultInfiltration",
                             "Infiltration",
                             "defaultLstInfiltTightness",
                             "LstInfiltTightness",
                             "defaultLstInfiltVent",
                             "LstInfiltVent",
                             "defaultInfiltACHSuggest",
                             "InfiltACHSuggest",
                             "defaultLstInfiltACHSelect",
                             "LstInfiltACHSelect",
                             "InfiltActualACH",
                             "job",
                             "defaultjob",
                             "jobComment",
                             "defaultjobComment",
                             "defaultMisc",
                             "Misc",
                             "defaultPeople",
                             "People",
                             "Results",
                             "DefaultResults",
                             "DefaultRoom",
                             "Room",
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
                             "defaultLstSkylightFrame",
                             "LstSkylightFrame",
                             "defaultTempD",
                             "TempD",
                             "defaultTempDWinter",
                             "defaultTempDSummer",
                             "TempDWinter",
                             "TempDSummer",
                             "wall",
                             "defaultwall",
                             "LstWallType",
                             "DefaultLstWallType",
                             "LstWallInsul",
                             "DefaultLstWallInsul",
                             "LstWallSheath",
                             "DefaultLstWallSheath",
                             "wallarea",
                             "defaultwallarea",
                             "defaultWindow",
                             "Window",
                             "WindowArea",
                             "defaultWindowArea",
                             "defaultLstWindowType",
                             "LstWindowType",
                             "defaultLstWindowEmittance",
                             "LstWindowEmittance",
                             "defaultLstWindowFrame",
                             "LstWindowFrame",
                             "defaultLstWindowInShade",
                             "LstWindowInShade",
                             "defaultLstWindowCoating",
                             "LstWindowCoating",
                             "defaultLstWindowOutShade",
                             "LstWindowOutShade",
                             "defaultZone",
                             "Zone",
                             "DuctTree",
                             "CFMBox",
                             "lstDuctSizeType",
                             "lstDuctSizeMat",
                             "lstDuctSizeSpeed",
                             "lstDuctSizeSize",
                             "LstDuctReport"};

// Pins the residential help-text catalogue row by row. It checks the exact key order, that no two
// keys differ only in letter case, which rows carry a heading, which keys prefixed "default" share
// text and heading with their plain twins, and a few texts quoted whole. Rows() builds the
// catalogue once, and every test reads the same rows; pRow finds one row by exact key. The last
// test hands a catalogue to the message manager and checks that its lookup ignores case, which
// pRow does not.
const std::vector<HelpTextRow>& Rows() {
    // Static so the catalogue is built once and the vector reference returned below stays valid
    // for every test in the file.
    static const CMsgTexts texts = ResidentialMsgTexts();
    return texts.HelpTexts();
}

const HelpTextRow* pRow(const QString& asKey) {
    // A linear scan with QString ==, so the match respects case and the first row with that key
    // wins. "DefaultLstWallType", for instance, must be asked for with its capital D.
    for (const HelpTextRow& row : Rows()) {
        if (row.sKey == asKey)
            return &row;
    }
    // A missing key gives null, which the twin and quotation tests assert against before reading
    // the row.
    return nullptr;
}

TEST(HelpTextCatalogue, HoldsEveryKeyOnceInOrder) {
    // The expected list is built from kKeys in array order, so any insertion, removal or
    // reordering in the catalogue fails the list comparison below.
    QStringList expected;
    for (const char* sKey : kKeys)
        expected << QLatin1String(sKey);
    QStringList actual;
    QSet<QString> folded;
    for (const HelpTextRow& row : Rows()) {
        actual << row.sKey;
        // Lower-cased copies go into a set. Two keys differing only in case would collapse into
        // one entry and leave the set smaller than the list.
        folded.insert(row.sKey.toLower());
        // Every row needs text; an empty one fails with its key named.
        EXPECT_FALSE(row.sText.isEmpty()) << row.sKey.toStdString();
    }
    EXPECT_EQ(actual, expected);
    // This matters because the manager looks keys up without regard to case, so two case-only
    // variants could not be told apart there.
    EXPECT_EQ(folded.size(), actual.size()); // unique without regard to case
}

TEST(HelpTextCatalogue, HeadingsOnlyWhereGiven) {
    // Maps each row that has a heading to that heading. Any key missing from this table must have
    // an empty heading, since QHash::value returns an empty QString for a missing key.
    const QHash<QString, QString> headings = {
        {"AreaLbl", "Tip:"},
        {"defaultAreaLbl", "Tip:"},
        {"Dim1Lbl", "Tip:"},
        {"defaultDim1Lbl", "Tip:"},
        {"Dim2Lbl", "Tip:"},
        {"defaultDim2Lbl", "Tip:"},
        {"DesGrains", "Grains of moisture - source of confusion"},
        {"defaultDesGrains", "Grains of moisture - source of confusion"},
        {"Results", "Results:"},
        {"DefaultResults", "Results:"},
        {"DuctTree", "The Tree"},
        {"CFMBox", "The CFM Box"},
        {"lstDuctSizeType", "Supply or Return"},
        {"lstDuctSizeMat", "Material"},
        {"lstDuctSizeSpeed", "Air Speed"},
        {"lstDuctSizeSize", "Duct Size"},
        {"LstDuctReport", "Report"}};
    // Every row is checked, not just the listed ones, so a heading added to another row fails just
    // as a wrong or missing heading does.
    for (const HelpTextRow& row : Rows())
        EXPECT_EQ(row.sHeading, headings.value(row.sKey)) << row.sKey.toStdString();
}

TEST(HelpTextCatalogue, TwinsShareTheirText) {
    // Keys whose twin is "default" plus the key, keeping the key's own case after the prefix. For
    // each pair, text and heading must be equal.
    for (const char* sKey : {"AreaBlueTxt", "AreaLbl", "Dim1Lbl", "Dim2Lbl", "DesCityFra",
                             "DesGrains", "Fireplace", "LstGlassdoorOutShade", "LstInfiltACHSelect",
                             "jobComment", "Skylight", "LstSkylightAngle", "LstWindowOutShade"}) {
        const HelpTextRow* pOwn = pRow(QLatin1String(sKey));
        // The twin key is built with lower-case "default" and found case-sensitively, so a key
        // whose twin is spelt "Default", such as LstWallType, cannot go in this list.
        const HelpTextRow* pTwin = pRow(QStringLiteral("default") + QLatin1String(sKey));
        // ASSERT ends the whole test at the first missing row, so later pairs are not checked
        // until that row exists.
        ASSERT_TRUE(pOwn && pTwin) << sKey;
        EXPECT_EQ(pOwn->sText, pTwin->sText) << sKey;
        EXPECT_EQ(pOwn->sHeading, pTwin->sHeading) << sKey;
    }
    // Elsewhere the template's text tells how to enter a new component.
    EXPECT_NE(pRow("LstWallType")->sText, pRow("DefaultLstWallType")->sText);
}

TEST(HelpTextCatalogue, QuotedTextsVerbatim) {
    // Pairs of key and full text. Equality is exact, so spacing between sentences and closing
    // punctuation are pinned character for character.
    const std::pair<const char*, const char*> cases[] = {
        {"Dim2Lbl", "Double clicking right on the word will clear out this dimension."},
        {"ceiling", "If the ceiling is below a conditioned space, then you do not need to add "
                    "it to the job at all. Only add components with a heat transfer."},
        {"Design Conditions",
         "Here you see the design conditions for this house.  It is easy to change a condition "
         "and then click on the Change button.  Your load calculation be updated will "
         "immediately."},
        {"defaultjob", "You are starting a new job.  Enter in the identification details.  Use "
                       "the Comments field for notes.  When you are finished, click on Add"},
        {"floorperim",
         "Because this floor is a slab, the heat loss depends on the number of linear feet of "
         "the outside edge of the slab.  Enter the outside length (do not count any inside "
         "edges) of the slab.  You can enter directly into the blue box or use the 'Plus' "
         "button"},
        {"DesGrains",
         "This is the moisture content of the outside air in grains per pound.  Quorvent "
         "Residential 3.0 uses the difference between outside and inside whereas this program "
         "uses the absolute outside grains per pound."},
        {"LstDuctReport", "This is a summary of the duct sizes you have added to the report.  To "
                          "view the complete report and print it, click on the 'View full "
                          "report' button below"},
    };
    for (const auto& [sKey, sText] : cases) {
        const HelpTextRow* p = pRow(QLatin1String(sKey));
        // A missing key stops the test before p is read.
        ASSERT_TRUE(p) << sKey;
        EXPECT_EQ(p->sText, QLatin1String(sText)) << sKey;
    }
}

// The manager stores the catalogue when it is made; keys are found without regard to case.
TEST(HelpTextCatalogue, ManagerFindsTheTextsByAnyCase) {
    const CMsgMngr msgs(ResidentialMsgTexts());
    // Each spelling differs in case from its catalogue row ("DefaultLstWallType", "Glass doorArea"
    // and "defaultfloorarea"), so all three are found only because lookup ignores case.
    for (const char* sKey : {"defaultLstWallType", "glass doorarea", "DEFAULTFLOORAREA"})
        EXPECT_NE(msgs.rHelpText(QLatin1String(sKey)), nullptr) << sKey;
    // Neither key is in the catalogue, because "InfiltActualACH" and "DuctTree" have no template
    // twin. The manager returns null rather than falling back to the key without its prefix.
    EXPECT_EQ(msgs.rHelpText("defaultInfiltActualACH"), nullptr);
    EXPECT_EQ(msgs.rHelpText("defaultDuctTree"), nullptr);
}

} // namespace
