// The Quick Start Teacher: its steps derived from the tree, and the text and highlighted
// button of each step.

#include "calc/CalcFixture.h"
#include "guidance/CTeach.h"
#include "platform/widgets/Screen.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialTeach.h"
#include "TeachFakes.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Every test resolves type codes through the residential edition, so the tags put on fake nodes
// and the codes the tutorial compares against come from one table.
const EditionTypeCodes& Codes() {
    return ResidentialEdition().codes;
}

// --- The step texts as data

TEST(TeachTexts, EveryStepHasItsRowsInOrder) {
    // Counts the script's rows per state. Comparing the whole map means a missing row, an extra
    // row or an unexpected state all fail the test.
    std::map<int32_t, int> rowsPerState;
    for (const TeachTextRow& row : ResidentialTeachScript().aRows) {
        ++rowsPerState[row.lState];
        // Streaming the state number into the failure message names the state whose text is empty.
        EXPECT_FALSE(QString::fromUtf16(row.sText).isEmpty()) << row.lState;
        // A row that highlights a button needs a type member to say which button flashes; a null
        // one would leave the step with no target.
        if (row.highlight == TeachHighlight::Button) {
            EXPECT_NE(row.pType, nullptr) << row.lState;
        }
    }
    // States 11 to 13 have no rows; they are the states that the ReservedStatesChangeNothing test
    // sets without effect.
    const std::map<int32_t, int> expected = {
        {0, 1},  {1, 1},  {2, 2},  {3, 3},  {4, 3},  {5, 3},  {6, 3},  {7, 3},  {8, 3},
        {9, 3},  {10, 3}, {14, 3}, {15, 3}, {16, 3}, {17, 1}, {18, 1}, {19, 1}, {20, 2},
        {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 1}};
    EXPECT_EQ(rowsPerState, expected);
}

// The comparisons are exact, so double blanks, the triple blank in state 7 and the CR-LF line
// breaks of state 18 are all part of the expected wording.
TEST(TeachTexts, TextsKeepTheirWordingAndBlanks) {
    // Texts are gathered in script order for each state, so texts[7][2] is the third row written
    // for state 7.
    std::map<int32_t, std::vector<QString>> texts;
    for (const TeachTextRow& row : ResidentialTeachScript().aRows)
        texts[row.lState].push_back(QString::fromUtf16(row.sText));
    EXPECT_EQ(texts[0][0], "Let's start a new job.  With 'New Job' selected, click on 'Load'");
    EXPECT_EQ(texts[7][2], "This Wall is 50 feet long by 8 feet high. Put 50 in the Length and 8 "
                           "in the Height then click the little red 'Plus'.  Click on 'N' for "
                           "North.  Now select 'Wood frame', 'R-11' and 'none' in   steps 2, 3 "
                           "and 4, then click on 'Add'.");
    EXPECT_EQ(texts[14][2], "Quorvent has guessed the Ceiling area, the same as the Floor area so "
                            "that is done for us. For Steps 2, 3 and 4, select 'Under ventilated "
                            "attic', 'Dark' and 'R-19 (4 - 6.5 inch).  That's all there is to "
                            "it, click on 'Add'.");
    EXPECT_EQ(texts[18][0],
              "That's it for the Quick Start.  Two things to remember:\r\n"
              "1. Select the owner of the component you want to add\r\n"
              "2. Only add components that have a heat transfer.  Don't add interior walls or "
              "ceilings under heated spaces.  Do always add floors.\r\n"
              "If you want to run the 'Teacher' again, look on the menu under Settings.  Now "
              "you can read the Manual, it is on your hard drive.   Click on 'Close Teacher'.");
    EXPECT_EQ(texts[27][0],
              "I'm sorry, I have lost my place!  Please try deleting the last component you "
              "added to see if I can figure it out (to delete, select in Tree then click "
              "'Delete' button).  If that doesn't work and you would like to start over again "
              "please click on 'File' 'Start new job' on the menu.  I'll pay better attention "
              "next time.  Or, you can fire me by clicking on 'Close Teacher'.");
}

// --- States from the tree

// A tree as letters in the order the nodes were added; "!" marks a node with the error
// image. J Job, D Design, I Infiltration, Z Zone, R Room, F Floor, W Wall, N Window,
// C Ceiling, P People, M Misc, O Door, G Glass door, S Skylight.
struct StateCase {
    // The tree as type letters in the order they are added. Spaces are skipped, and a '!' after a
    // letter gives that node the error image.
    const char* sTree;
    // Copied into the host's results-frame flag; the test table shows it only matters once the
    // whole chain is present.
    bool bResults;
    int32_t lExpected;
};

// Each StateCase builds a fresh host and tutorial, so no state carries over from one case to the
// next.
class DetermineStateTest : public ::testing::TestWithParam<StateCase> {};

// Maps one letter of the tree notation to the edition's type code; the table above the struct
// lists the letters.
int TypeOf(char c) {
    const EditionTypeCodes& t = Codes();
    switch (c) {
    case 'J':
        return t.iJob;
    case 'D':
        return t.iDesign;
    case 'I':
        return t.iInfilt;
    case 'Z':
        return t.iZone;
    case 'R':
        return t.iRoom;
    case 'F':
        return t.iFloor;
    case 'W':
        return t.iWall;
    case 'N':
        return t.iWindow;
    case 'C':
        return t.iCeiling;
    case 'P':
        return t.iPeople;
    case 'M':
        return t.iMisc;
    case 'O':
        return t.iDoor;
    case 'G':
        return t.iGlassdoor;
    case 'S':
        return t.iSkylight;
    }
    // An unknown letter records a non-fatal failure and yields code 0, so the case still runs but
    // is reported as failed.
    ADD_FAILURE() << "no type letter " << c;
    return 0;
}

// Every node goes in at the top level through FakeTeachHost::Add, so a case describes the tree
// only by the kind, order and error marks of its nodes.
TEST_P(DetermineStateTest, FollowsTheTree) {
    FakeTeachHost host;
    host.mbResults = GetParam().bResults;
    for (const char* p = GetParam().sTree; *p; ++p) {
        if (*p == ' ')
            continue;
        // For the last letter, p[1] is the string's terminator, so a final letter without '!' is
        // not an error node.
        const bool bError = p[1] == '!';
        host.Add(TypeOf(*p), QString(), bError);
        // Skips the '!' so the loop's own increment moves past it. For "R! F", the Room is marked
        // and the Floor is not.
        if (bError)
            ++p;
    }
    // The tutorial reads the host's tree only when DetermineState runs, so all nodes are added
    // before it is called.
    CTeach teach(Codes(), ResidentialTeachScript(), host);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), GetParam().lExpected) << GetParam().sTree;
}

// Each node in the chain moves the step on by one, for example "J D I" gives tsAddZone. The full
// chain gives tsViewResults, or tsFinished with results selected. A missing Design gives tsLost,
// while a missing Infiltration gives tsAddInfilt again. A Skylight error has no error step of its
// own and gives tsLost.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, DetermineStateTest,
    ::testing::Values(
        StateCase{"", false, tsAddJob}, StateCase{"J", false, tsAddDesign},
        StateCase{"J D", false, tsAddInfilt}, StateCase{"J D I", false, tsAddZone},
        StateCase{"J D I Z", false, tsAddRoom}, StateCase{"J D I Z R", false, tsAddFloor},
        StateCase{"J D I Z R F", false, tsAddNorthWall},
        StateCase{"J D I Z R F W", false, tsAddFirstWindow},
        StateCase{"J D I Z R F W N", false, tsAddEastWall},
        StateCase{"J D I Z R F W N W", false, tsAddSecondWindow},
        StateCase{"J D I Z R F W N W N", false, tsAddCeiling},
        StateCase{"J D I Z R F W N W N C", false, tsAddPeople},
        StateCase{"J D I Z R F W N W N C P", false, tsAddMisc},
        StateCase{"J D I Z R F W N W N C P M", false, tsViewResults},
        StateCase{"J D I Z R F W N W N C P M", true, tsFinished},
        // Results selected before the end changes nothing.
        StateCase{"J D I Z R F W N W N C P", true, tsAddMisc},
        // Design deleted with the rest present; Infiltration deleted.
        StateCase{"J I Z R F W N W N C P M", false, tsLost},
        StateCase{"J D Z R F W N W N C P M", false, tsAddInfilt},
        // Errors: the last error node of a known type decides, others only stop the walk.
        StateCase{"J D I Z R F! W O!", false, tsDoorError},
        StateCase{"J D I Z R C S!", false, tsLost},
        StateCase{"J D I Z R! F W!", false, tsWallError},
        StateCase{"J D I Z R F W! N W N C", false, tsWallError},
        StateCase{"J D I Z R F W G!", false, tsGlassdoorError},
        // A second Window under the first Wall counts once a second Wall exists.
        StateCase{"J D I Z R F W N N", false, tsAddEastWall},
        StateCase{"J D I Z R F W N N W", false, tsAddCeiling}));

// The Design node's numeric tag is replaced by the text "2". The walk gets past Design to
// tsAddInfilt only if that text reads as the Design code.
TEST(DetermineState, ReadsTagsGivenAsText) {
    FakeTeachHost host;
    host.Add(Codes().iJob);
    host.Add(Codes().iDesign).SetTag(QStringLiteral("2"));
    CTeach teach(Codes(), ResidentialTeachScript(), host);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), tsAddInfilt);
}

// The error images as the validation sets them on a job's tree.
class TeachValidationTest : public CalcFixture {
protected:
    // The tutorial reads the fixture's tree, on which the validation sets error images, instead of
    // the fake's own nodes.
    TeachValidationTest() { mHost.mpNodes = &mTree; }
    // The building calculation runs before the error check, and the error check runs before
    // DetermineState, so the step reflects the error images as they stand after validation.
    int32_t State() {
        mCalc.CalcBldgHLHG();
        mCalc.ErrorCheckBldg();
        mTeach.DetermineState();
        return mTeach.lState();
    }
    FakeTeachHost mHost;
    // Declared after mHost, so the host it refers to is already constructed when the tutorial is
    // built.
    CTeach mTeach{Codes(), ResidentialTeachScript(), mHost};
};

// A wall with no area marks the wall's node with an error and holds the tutorial at tsWallError.
// Giving the wall an area of 400 clears the error, and the walk moves on to the first window.
TEST_F(TeachValidationTest, AWallWithNoAreaHoldsTheStepUntilCorrected) {
    AddJob();
    AddDesign(95, 75, 0, 70);
    Add(itInfilt, "Infiltration", mJob);
    auto zone = Add(itZone, "First Floor", mJob);
    auto room = Add(itRoom, "All Rooms", zone);
    SetArea(*Add(itFloor, "Floor", room), 1500.0f);
    auto wall = Add(itWall, "N Wall", room);
    SetIds(*wall, {1, 3, 1, dirN});
    EXPECT_EQ(State(), tsWallError);
    SetArea(*wall, 400.0f);
    EXPECT_EQ(State(), tsAddFirstWindow);
}

// --- Texts and highlights

class TeachUpdateTest : public ::testing::Test {
protected:
    // The fake window is attached at construction, so every SetState in these tests writes its
    // text, placement and relayouts to it.
    TeachUpdateTest() { mTeach.SetWindow(&mWindow); }

    // The text the state shows (the first row of the state whose situation holds).
    static QString Text(int32_t alState, int aiRow) {
        // Because of the &&, i counts only rows of the requested state. Text(tsAddDesign, 1) skips
        // the first Design row and returns the second.
        int i = 0;
        for (const TeachTextRow& row : ResidentialTeachScript().aRows)
            if (row.lState == alState && i++ == aiRow)
                return QString::fromUtf16(row.sText);
        // A row index past the state's last row gives an empty string.
        return QString();
    }

    FakeTeachHost mHost;
    FakeTeachWindow mWindow;
    CTeach mTeach{Codes(), ResidentialTeachScript(), mHost};
};

// Setting the state writes the text, lays the window out once and makes Design the flash target.
TEST_F(TeachUpdateTest, DesignStepFlashesTheDesignButton) {
    mTeach.SetState(tsAddDesign);
    EXPECT_EQ(mWindow.msText, "Now we need to attach things to the House.  Start with the "
                              "Design Conditions by clicking on the button labelled 'Design "
                              "Conditions'");
    EXPECT_EQ(mWindow.miLayouts, 1);
    ASSERT_EQ(mTeach.iFlashTarget(), Codes().iDesign);
    // The flash ticks alternate normal, bold, normal. This starts with normal, as the expected
    // list of calls shows.
    for (int i = 0; i < 3; ++i)
        mTeach.EV_tmrFlashCall();
    const std::vector<std::pair<int32_t, bool>> ticks = {
        {Codes().iDesign, false}, {Codes().iDesign, true}, {Codes().iDesign, false}};
    EXPECT_EQ(mHost.mBoldCalls, ticks);

    // The Design panel in view: its own text, and the button goes back to normal.
    mHost.miInView = Codes().iDesign;
    // The button is forced bold so the test can show that Update resets it when the panel comes
    // into view.
    mHost.mBold[Codes().iDesign] = true;
    // With the Design panel in view, the second Design row applies. Its highlight clears the flash
    // target and turns the bold button back to normal.
    mTeach.Update();
    EXPECT_EQ(mWindow.msText, Text(tsAddDesign, 1));
    EXPECT_EQ(mTeach.iFlashTarget(), 0);
    EXPECT_FALSE(mHost.mBold[Codes().iDesign]);
}

// Type codes below are the residential program's: 1 Ceiling, 7 Glass door, 8 Infiltration,
// 10 Misc, 14 Wall, 15 Window.
struct UpdateCase {
    // Used as the test instance name by the lambda at the end of the table.
    const char* sName;
    // The state set after the Floor step, whose row the case checks.
    int32_t lState;
    int32_t iInView;        // 0 none
    int32_t iEnabled;       // one enabled item button, 0 none
    const char* sSelected;  // text of the selected node, nullptr none
    bool bSelectedError;    // the selected node shows the error image
    int32_t iRow;           // the row of the state expected
    int32_t iFlashExpected; // -1: the button highlighted before stays
};

// Combines the update fixture with the table's parameters, so each case starts with a tutorial
// already attached to the fake window.
class UpdateTableTest : public TeachUpdateTest, public ::testing::WithParamInterface<UpdateCase> {};

// Every case first sets the Floor step so that Floor is flashing. An expected value of -1 then
// proves that the case's row left the earlier highlight in place.
TEST_P(UpdateTableTest, ShowsTheFirstRowThatHolds) {
    const UpdateCase& c = GetParam();
    // The job node "My House" is added unselected; the "HouseSelectedAsksForAllRooms" case adds
    // and selects a second node with that text.
    mHost.Add(Codes().iJob, "My House");
    mTeach.SetState(tsAddFloor); // an earlier step: the Floor button flashes
    ASSERT_EQ(mTeach.iFlashTarget(), Codes().iFloor);

    mHost.miInView = c.iInView;
    if (c.iEnabled)
        mHost.mEnabled.insert(c.iEnabled);
    // The selected node is always tagged as a Wall. The rows tell nodes apart only by their text
    // and error mark.
    if (c.sSelected)
        mHost.Add(Codes().iWall, c.sSelected, c.bSelectedError).SetSelected(true);
    mTeach.SetState(c.lState);
    EXPECT_EQ(mWindow.msText, Text(c.lState, c.iRow));
    EXPECT_EQ(mTeach.iFlashTarget(), c.iFlashExpected < 0 ? Codes().iFloor : c.iFlashExpected);
}

// Within a state, rows are tried in order. For Infiltration, nothing enabled gives row 0 flashing
// code 8, an enabled button gives row 1, and the panel in view gives row 2 with no flash. The
// lambda names each instance by its sName.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, UpdateTableTest,
    ::testing::Values(
        UpdateCase{"InfiltOwnerNotSelected", tsAddInfilt, 0, 0, nullptr, false, 0, 8},
        UpdateCase{"InfiltButton", tsAddInfilt, 0, 8, nullptr, false, 1, 8},
        UpdateCase{"InfiltPanel", tsAddInfilt, 8, 8, nullptr, false, 2, 0},
        UpdateCase{"HouseSelectedAsksForAllRooms", tsAddEastWall, 14, 14, "My House", false, 0, -1},
        UpdateCase{"NothingSelectedAsksForAllRooms", tsAddEastWall, 0, 0, nullptr, false, 0, -1},
        UpdateCase{"AllRoomsWallButton", tsAddEastWall, 0, 14, "All Rooms", false, 1, 14},
        UpdateCase{"AllRoomsWallPanel", tsAddEastWall, 14, 14, "All Rooms", false, 2, 0},
        UpdateCase{"SecondWindowOwnerNotSelected", tsAddSecondWindow, 0, 0, "First Floor", false, 0,
                   15},
        UpdateCase{"CeilingButtonDisabledKeepsHighlight", tsAddCeiling, 1, 0, nullptr, false, 0,
                   -1},
        UpdateCase{"CeilingButtonEnabled", tsAddCeiling, 0, 1, nullptr, false, 1, 1},
        UpdateCase{"CeilingPanel", tsAddCeiling, 1, 1, nullptr, false, 2, 0},
        UpdateCase{"ResultsKeepHighlight", tsViewResults, 10, 10, nullptr, false, 0, -1},
        UpdateCase{"WallErrorOtherNodeSelected", tsWallError, 0, 0, "East", false, 0, -1},
        UpdateCase{"WallErrorNothingSelected", tsWallError, 0, 0, nullptr, false, 0, -1},
        UpdateCase{"WallErrorMarkedWallSelected", tsWallError, 14, 0, "North", true, 1, -1},
        UpdateCase{"GlassdoorErrorNotSelected", tsGlassdoorError, 0, 0, "North", false, 0, -1},
        UpdateCase{"GlassdoorErrorSelected", tsGlassdoorError, 7, 0, "Slider", true, 1, -1},
        UpdateCase{"LostClearsHighlight", tsLost, 0, 0, nullptr, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.sName); });

// Both Glass door error rows are compared word for word. Row 1 shows only once the marked Glass
// door is selected, as the update table shows.
TEST_F(TeachUpdateTest, GlassdoorErrorTexts) {
    EXPECT_EQ(Text(tsGlassdoorError, 0), "You have an error with a Glass door component.  Please "
                                         "select the Glass door component in the Tree that is "
                                         "marked by a red circle.");
    EXPECT_EQ(Text(tsGlassdoorError, 1),
              "Error: Somehow you entered a Glass Door with 0 area. You must either use the "
              "little calculator or enter the Glass Door area directly in the blue box.  Put the "
              "area in the blue area box, then click 'Change'. This program makes it easy to "
              "correct errors.");
}

// While the job list is visible, SetState forces tsStartJob but keeps the shown text, the flashing
// button and the layout count.
TEST_F(TeachUpdateTest, JobListFreezesTheWindow) {
    mTeach.SetState(tsAddDesign);
    const QString sShown = mWindow.msText;
    mHost.mbJobList = true;
    mTeach.SetState(tsAddZone);
    EXPECT_EQ(mTeach.lState(), tsStartJob);
    EXPECT_EQ(mWindow.msText, sShown);
    EXPECT_EQ(mTeach.iFlashTarget(), Codes().iDesign);
    EXPECT_EQ(mWindow.miLayouts, 1);

    // Derived anew once the list has closed.
    mHost.mbJobList = false;
    mHost.Add(Codes().iJob);
    // The teach timer derives the state from the tree once the list has closed. A Job node gives
    // tsAddDesign, whose text matches what was already shown.
    mTeach.EV_tmrTeachCall();
    EXPECT_EQ(mTeach.lState(), tsAddDesign);
    EXPECT_EQ(mWindow.msText, sShown);
}

// Setting a state whose text equals the last one shown does not lay the window out again; only a
// new text does.
TEST_F(TeachUpdateTest, SameTextLaysNothingOutAgain) {
    mTeach.SetState(tsAddJob);
    mTeach.SetState(tsAddJob);
    EXPECT_EQ(mWindow.miLayouts, 1);
    mTeach.SetState(tsAddDesign);
    EXPECT_EQ(mWindow.miLayouts, 2);
}

TEST_F(TeachUpdateTest, StartAndFirstStepPlaceTheWindow) {
    // 1280 pixels at 15 twips each is 19200 twips. A fifth of that is a width of 3840, and the
    // left edge is 19200 - 3840 = 15360.
    plat::ScreenOverride screen(15, 1280, 1024); // 19200 twips wide
    mTeach.SetState(tsStartJob);
    EXPECT_EQ(mWindow.miPlaced, 1);
    EXPECT_FLOAT_EQ(mWindow.mfWidth, 3840);
    EXPECT_FLOAT_EQ(mWindow.mfLeft, 15360);
    EXPECT_FLOAT_EQ(mWindow.mfTop, 0);
    // The start step leaves both timers off.
    EXPECT_FALSE(mWindow.mbTimers);

    // The first step of a job turns the timers on and moves the window down to the host's panel
    // top.
    mTeach.SetState(tsAddJob);
    EXPECT_TRUE(mWindow.mbTimers);
    EXPECT_FLOAT_EQ(mWindow.mfTop, mHost.mfPanelTop);
}

// Room steps move a window above the fake's panel top of 1200 down to it, but leave a lower
// window, at 2000, where it is. The Zone step does not move the window at all.
TEST_F(TeachUpdateTest, RoomStepsMoveTheWindowDownOnly) {
    struct Case {
        int32_t lState;
        float fTopBefore;
        float fTopAfter;
    };
    for (const Case& c : {Case{tsAddFloor, 0, 1200}, Case{tsAddNorthWall, 300, 1200},
                          Case{tsAddEastWall, 2000, 2000}, Case{tsAddZone, 0, 0}}) {
        mWindow.mfTop = c.fTopBefore;
        mTeach.SetState(c.lState);
        EXPECT_FLOAT_EQ(mWindow.mfTop, c.fTopAfter) << c.lState;
    }
}

// Two flash ticks reach the bold phase. A new target must reset the old button first, or it would
// stay bold.
TEST_F(TeachUpdateTest, SwitchingTheHighlightLeavesTheOldButtonNormal) {
    mTeach.SetState(tsAddDesign);
    mTeach.EV_tmrFlashCall();
    mTeach.EV_tmrFlashCall(); // bold phase
    ASSERT_TRUE(mHost.mBold[Codes().iDesign]);
    mTeach.SetState(tsAddZone); // Zone flashes now
    EXPECT_FALSE(mHost.mBold[Codes().iDesign]);
    EXPECT_EQ(mTeach.iFlashTarget(), Codes().iZone);

    mTeach.EV_tmrFlashCall();
    mTeach.EV_tmrFlashCall();
    ASSERT_TRUE(mHost.mBold[Codes().iZone]);
    // CloseDown returns the flashing button to normal and clears the target.
    mTeach.CloseDown();
    EXPECT_FALSE(mHost.mBold[Codes().iZone]);
    EXPECT_EQ(mTeach.iFlashTarget(), 0);
}

// States 11 to 13 have no rows, so setting them keeps the Design highlight and lays nothing out.
TEST_F(TeachUpdateTest, ReservedStatesChangeNothing) {
    mTeach.SetState(tsAddDesign);
    for (int32_t lState : {11, 12, 13}) {
        mTeach.SetState(lState);
        EXPECT_EQ(mTeach.iFlashTarget(), Codes().iDesign);
        EXPECT_EQ(mWindow.miLayouts, 1);
    }
}

// Without a window, SetState neither picks a flash target nor records a shown text.
TEST_F(TeachUpdateTest, NoWindowNoChange) {
    mTeach.SetWindow(nullptr);
    mTeach.SetState(tsAddDesign);
    EXPECT_EQ(mTeach.iFlashTarget(), 0);
    EXPECT_TRUE(mTeach.sLastText().isEmpty());
}

// --- Another program's script: the tutorial takes its steps, rules and texts from the
// script alone.

namespace other {

// This script's state numbers lie outside the residential ones, so any result comes from this
// script alone.
constexpr int32_t kStart = 40, kEmpty = 41, kOne = 42, kLost = 43, kDesign = 44, kTwoWalls = 45,
                  kDone = 46, kWallError = 47;
// Only a Wall error has its own step here; an error node of any other type gives kLost, as the
// trace below shows.
constexpr TeachErrorStep kErrors[] = {{&EditionTypeCodes::iWall, kWallError}};
// The chain gives kDesign once one Design exists, and kTwoWalls once two Walls exist.
constexpr TeachChainStep kChain[] = {{&EditionTypeCodes::iDesign, 1, kDesign},
                                     {&EditionTypeCodes::iWall, 2, kTwoWalls}};
// Only kDesign moves the window down to the panel top. kTwoWalls leaves it in place in the test
// below.
constexpr int32_t kDown[] = {kDesign};
// kDesign has two rows. The first needs its third condition to hold, which it does once the node
// with the script's "Whole Building" text is selected; otherwise the second row shows with no
// highlight.
constexpr TeachTextRow kRows[] = {
    {kStart, nullptr, TeachCond::Any, TeachCond::Any, TeachCond::Any, TeachCond::Any,
     TeachHighlight::None, u"start"},
    {kEmpty, nullptr, TeachCond::Any, TeachCond::Any, TeachCond::Any, TeachCond::Any,
     TeachHighlight::Unchanged, u"empty"},
    {kTwoWalls, nullptr, TeachCond::Any, TeachCond::Any, TeachCond::Any, TeachCond::Any,
     TeachHighlight::Unchanged, u"two walls"},
    {kDesign, &EditionTypeCodes::iWall, TeachCond::Any, TeachCond::Any, TeachCond::Yes,
     TeachCond::Any, TeachHighlight::Button, u"the whole building is selected"},
    {kDesign, &EditionTypeCodes::iWall, TeachCond::Any, TeachCond::Any, TeachCond::Any,
     TeachCond::Any, TeachHighlight::None, u"select the whole building"},
};
// kTwoWalls appears again as the step from which a selected results frame leads to kDone, as the
// trace below confirms.
const TeachScript kScript{kStart, kEmpty,    kOne,  kLost, kErrors,
                          kChain, kTwoWalls, kDone, kDown, u"Whole Building",
                          kRows};

} // namespace other

// The trace: an empty tree gives kEmpty and one Job gives kOne. Adding a Zone gives kLost. Adding
// a Design and a Wall gives kDesign, a second Wall gives kTwoWalls, and results selected give
// kDone. Then a Floor error gives kLost and a Wall error gives kWallError.
TEST(OtherScript, StepsFollowTheScriptsRules) {
    FakeTeachHost host;
    CTeach teach(Codes(), other::kScript, host);
    EXPECT_EQ(teach.lState(), other::kStart);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kEmpty);
    host.Add(Codes().iJob);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kOne);
    // Neither the residential chain nor its error steps apply: a Zone counts for nothing.
    host.Add(Codes().iZone);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kLost);
    host.Add(Codes().iDesign);
    host.Add(Codes().iWall);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kDesign);
    host.Add(Codes().iWall);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kTwoWalls);
    host.mbResults = true;
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kDone);
    host.Add(Codes().iFloor, QString(), true);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kLost);
    host.Add(Codes().iWall, QString(), true);
    teach.DetermineState();
    EXPECT_EQ(teach.lState(), other::kWallError);
}

TEST(OtherScript, TextsHighlightAndPlaceFollowTheScript) {
    FakeTeachHost host;
    FakeTeachWindow window;
    CTeach teach(Codes(), other::kScript, host);
    teach.SetWindow(&window);
    // The first step shows the script's start text and places the window once.
    teach.ShowFirstStep();
    EXPECT_EQ(window.msText, "start");
    EXPECT_EQ(window.miPlaced, 1);

    window.mfTop = 0;
    // No node is selected, so the second kDesign row applies with no flash target. kDesign is in
    // the script's move-down list, so the window goes to the panel top.
    teach.SetState(other::kDesign);
    EXPECT_EQ(window.msText, "select the whole building");
    EXPECT_EQ(teach.iFlashTarget(), 0);
    EXPECT_EQ(window.mfTop, host.mfPanelTop);

    // Selecting the "Whole Building" node makes the first kDesign row hold, and its Button
    // highlight flashes the Wall button.
    host.Add(Codes().iJob, QStringLiteral("Whole Building")).SetSelected(true);
    teach.SetState(other::kDesign);
    EXPECT_EQ(window.msText, "the whole building is selected");
    EXPECT_EQ(teach.iFlashTarget(), Codes().iWall);

    // A step outside the script's list leaves the window where it stands; the script's
    // empty-tree step starts the timers and brings the window down.
    window.mfTop = 0;
    teach.SetState(other::kTwoWalls);
    EXPECT_EQ(window.msText, "two walls");
    EXPECT_EQ(window.mfTop, 0);
    EXPECT_FALSE(window.mbTimers);
    teach.SetState(other::kEmpty);
    EXPECT_TRUE(window.mbTimers);
    EXPECT_EQ(window.mfTop, host.mfPanelTop);
}

} // namespace
