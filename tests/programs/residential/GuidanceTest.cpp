// The "What's Next?" guidance: texts by type and state, the names read from the tree, and
// the line it gives over the component tree.

#include "programs/residential/Guidance.h"
#include "calc/EnumsR.h"
#include "platform/core/TreeNodes.h"

#include <gtest/gtest.h>

namespace {

// One case of the parameterized text test: the inputs handed to sGuidanceText and the text its
// result must begin and end with, so only the two ends of each long text are pinned down.
struct GuidanceCase {
    const char* sName;
    // Filled positionally in the cases: the type, a flag that the cases named Template set, three
    // names (by the door cases, the selected node's, its owner's and the owner's owner's) and a
    // flag that turns "have a Door?" into "have another Door?".
    GuidanceInputs in;
    const char* sStart;
    const char* sEnd;
};

class GuidanceTextTest : public ::testing::TestWithParam<GuidanceCase> {};

TEST_P(GuidanceTextTest, TextByTypeStateAndNames) {
    const GuidanceCase& c = GetParam();
    const QString sText = sGuidanceText(c.in);
    // On a failure the whole text is printed, since only its two ends are compared.
    EXPECT_TRUE(sText.startsWith(QLatin1String(c.sStart))) << sText.toStdString();
    EXPECT_TRUE(sText.endsWith(QLatin1String(c.sEnd))) << sText.toStdString();
}

// The name generator turns each case's sName into its test name, so these strings must stay unique
// and be made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, GuidanceTextTest,
    ::testing::Values(
        GuidanceCase{"DoorTemplateFirstDoor",
                     {itDoor, true, "N Wall", "All Rooms", "Zone 1", false},
                     "Doors are owned by Wall Components",
                     "Of course you can change it.  Does the All Rooms N Wall have a Door?"},
        GuidanceCase{"DoorTemplateAnotherDoor",
                     {itDoor, true, "N Wall", "All Rooms", "Zone 1", true},
                     "Doors are owned by Wall Components",
                     "Does the All Rooms N Wall have another Door?"},
        GuidanceCase{"DoorOfTheJob",
                     {itDoor, false, "Front", "N Wall", "All Rooms", false},
                     "Doors, which are owned by walls",
                     "Glass Doors to the N Wall or you can select the All Rooms to add another "
                     "Wall."},
        // Names that do not exist read as empty texts.
        GuidanceCase{"DoorOfTheJobWithoutNodes",
                     {itDoor, false, "", "", "", false},
                     "Doors, which are owned by walls",
                     "Glass Doors to the  or you can select the  to add another Wall."},
        GuidanceCase{"JobTemplateWithoutSelection",
                     {itJob, true, "", "", "", false},
                     "Enter the job information in this screen.",
                     "you can use it for private notes about the job."},
        GuidanceCase{"DesignOfTheJob",
                     {itDesign, false, "Design", "My House", "", false},
                     "These are the design conditions currently in use for My House.",
                     "just keep adding Components"},
        GuidanceCase{"FireplaceTemplate",
                     {itFireplace, true, "Kitchen", "Zone 1", "My House", false},
                     "If the Kitchen has a Fireplace,",
                     "any other components that should be added to the Kitchen"},
        GuidanceCase{"InfiltrationOfTheJob",
                     {itInfilt, false, "Infiltration", "My House", "", false},
                     "There is only one Infiltration Component",
                     "The Job Component (My House) can own Design Conditions, Infiltration and "
                     "Zone Components."},
        GuidanceCase{"ZoneOfTheJob",
                     {itZone, false, "Zone 1", "My House", "", false},
                     "To do the load calculation, add Rooms to the Zones.",
                     "then add a Duct Component."}),
    [](const auto& info) { return std::string(info.param.sName); });

// Type 0 and type 99 both give an empty text, whatever the names and flags hold.
TEST(Guidance, TypeWithoutGuidanceGivesNoText) {
    EXPECT_EQ(sGuidanceText({0, true, "A", "B", "C", false}), "");
    EXPECT_EQ(sGuidanceText({99, false, "A", "B", "C", false}), "");
}

// rGuidanceMsg wraps the text built from the same inputs in a message with the heading "What's
// Next?" and the kind mtHelp; for a wall, the text starts by naming what can be added to it.
TEST(Guidance, MessageIsABlueHelpMessageUnderWhatsNext) {
    const auto rMsg = rGuidanceMsg({itWall, false, "N Wall", "Kitchen", "Zone 1", false});
    EXPECT_EQ(rMsg->sStoredHeading(), "What's Next?");
    EXPECT_EQ(rMsg->enErrorMsg, mtHelp);
    EXPECT_TRUE(rMsg->sStoredMsg().startsWith("You can add Window, Door and Glass Door"));
}

// A chain of three nodes, the root "J" added with tvwNext under no parent and each next node as a
// tvwChild of the one before, lets ReadTreeNames be tried from the bottom, from the middle and
// from no node at all.
TEST(Guidance, NamesComeFromTheSelectedNodeAndItsOwners) {
    plat::TreeNodes nodes;
    nodes.Add(QString(), plat::tvwNext, "J", "My House");
    nodes.Add("J", plat::tvwChild, "Z", "Zone 1");
    nodes.Add("Z", plat::tvwChild, "R", "<b>Den</b>");
    GuidanceInputs in;
    ReadTreeNames(&nodes("R"), in);
    EXPECT_EQ(in.sSelected, "<b>Den</b>"); // names stay as typed
    EXPECT_EQ(in.sParent, "Zone 1");
    EXPECT_EQ(in.sGrandparent, "My House");
    // From "Z" only one owner lies above, so the grandparent name is set to empty rather than
    // keeping "My House" from the read before.
    ReadTreeNames(&nodes("Z"), in);
    EXPECT_EQ(in.sGrandparent, "");
    // A null node empties all three names.
    ReadTreeNames(nullptr, in);
    EXPECT_EQ(in.sSelected + in.sParent + in.sGrandparent, "");
}

} // namespace
