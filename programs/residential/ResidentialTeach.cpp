// The residential Quick Start Teacher's script. The texts were generated once from the
// tutorial's step table; the sentences are the program's own wording and are kept
// exactly, blanks included.

#include "programs/residential/ResidentialTeach.h"

namespace {

using Cond = TeachCond;

// An error on a glass door has rows of its own, in the manner of a door's, so the window
// never keeps the text of an earlier step.
constexpr TeachTextRow kTeachRows[] = {
    {0, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Unchanged,
     u"Let's start a new job.  With 'New Job' selected, click on 'Load'"},
    {1, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Unchanged,
     u"We need to get started by adding a House.  Type 'My House' in the Name box, and then click "
     u"on 'Add'.  That will add the component to the 'Tree' on the left."},
    {2, &EditionTypeCodes::iDesign, Cond::No, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"Now we need to attach things to the House.  Start with the Design Conditions "
     u"by clicking on the button labelled 'Design Conditions'"},
    {2, &EditionTypeCodes::iDesign, Cond::Yes, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::None,
     u"This is the Design Conditions screen.  For now, just add them as they are, by clicking on "
     u"the 'Add' button."},
    {3, &EditionTypeCodes::iInfilt, Cond::No, Cond::No, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"You need to select the owner of the component you want to add in the tree.  The "
     u"Infiltration component is owned by the House, so select 'My House' in the Tree to "
     u"continue."},
    {3, &EditionTypeCodes::iInfilt, Cond::No, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"Next we will add the Infiltration Component.  The House will soon own Design Conditions, "
     u"Infiltration and a Zone. With 'My House' selected in the Tree, click on the 'Infiltration' "
     u"button to bring up that input screen."},
    {3, &EditionTypeCodes::iInfilt, Cond::Yes, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::None,
     u"Select the building tightness in Step 1. the first list.  The air changes per hour will be "
     u"calculated automatically, so just click on 'Add'."},
    {4, &EditionTypeCodes::iZone, Cond::No, Cond::No, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"You need to select the owner of the component you want to add in the tree.  Zones are owned "
     u"by the House, so select 'My House' in the Tree to continue."},
    {4, &EditionTypeCodes::iZone, Cond::No, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"Notice how these components are 'attached' or 'owned by' the House.  The program is based "
     u"on this concept of everything being owned by something else.  Next, add a Zone Component.  "
     u"Click on the Zone button."},
    {4, &EditionTypeCodes::iZone, Cond::Yes, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::None,
     u"For the name of the Zone, select 'First Floor' in the list, then click on 'Add'.  In this "
     u"program, nothing sticks until you click 'Add' or 'Change'."},
    {5, &EditionTypeCodes::iRoom, Cond::No, Cond::No, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"You need to select 'First Floor' in the tree to continue, because Rooms are owned by "
     u"(attached to) Zones."},
    {5, &EditionTypeCodes::iRoom, Cond::No, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"That's all the things that a House can own.  However Zones own Rooms (and Duct, but we'll "
     u"skip that for now).  Be sure 'First Floor' is highlighted in the Tree (the white box on the "
     u"far left) and click on the Room button."},
    {5, &EditionTypeCodes::iRoom, Cond::Yes, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::None,
     u"Let's do a Whole House calculation.  We will just add one Room to this Zone, click on 'All "
     u"Rooms' and then 'Add'."},
    {6, &EditionTypeCodes::iFloor, Cond::No, Cond::No, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"You need to select 'All Rooms' in the tree to continue, because Walls, Floors and Ceilings "
     u"are owned by Rooms."},
    {6, &EditionTypeCodes::iFloor, Cond::No, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"Look at all the buttons that are enabled now!  All of these things can be added to a Room. "
     u"We'll start by adding a Floor.  Click on the Floor button."},
    {6, &EditionTypeCodes::iFloor, Cond::Yes, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::None,
     u"This house is 50 feet by 30. Put 50 in the Length and 30 in the Width then click the little "
     u"red 'Plus' to the left of 50.  Now select 'Over conditioned space' and click on 'Add'."},
    {7, &EditionTypeCodes::iWall, Cond::No, Cond::No, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"You need to select 'All Rooms' in the tree to continue, because Walls, Floors and Ceilings "
     u"are owned by Rooms."},
    {7, &EditionTypeCodes::iWall, Cond::No, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Button,
     u"Okay, now our Room has a Floor.  Next we want to add a North Wall.  We are adding the wall "
     u"to 'All Rooms' so be sure 'All Rooms' is selected (highlighted) in the Tree and click on "
     u"the 'Wall' button."},
    {7, &EditionTypeCodes::iWall, Cond::Yes, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::None,
     u"This Wall is 50 feet long by 8 feet high. Put 50 in the Length and 8 in the Height then "
     u"click the little red 'Plus'.  Click on 'N' for North.  Now select 'Wood frame', 'R-11' and "
     u"'none' in   steps 2, 3 and 4, then click on 'Add'."},
    {8, &EditionTypeCodes::iWindow, Cond::No, Cond::No, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"You need to select the owner in the tree to continue, Windows are owned by Walls so select "
     u"the Wall in the Tree on the far left."},
    {8, &EditionTypeCodes::iWindow, Cond::No, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"While we are doing the wall, let's add the Window that it owns.  The important thing to "
     u"notice is that we select an item in the Tree, such as N Wall and then we add things to it.  "
     u"Click on the 'Window' button at the top."},
    {8, &EditionTypeCodes::iWindow, Cond::Yes, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::None,
     u"This Wall owns 60 sq ft of Window.  Put 60 in the blue Area box, then make selections in "
     u"Steps 2 to 7.  When ready, click 'Add'."},
    {9, &EditionTypeCodes::iWall, Cond::Any, Cond::Any, Cond::No, Cond::Any,
     TeachHighlight::Unchanged,
     u"Now we will add a second Wall, East this time.  We are adding the wall to 'All Rooms' so "
     u"first select (highlight) 'All Rooms' in the Tree.  You need to select All Rooms in the Tree "
     u"because 'All Rooms' owns the Wall."},
    {9, &EditionTypeCodes::iWall, Cond::No, Cond::Any, Cond::Yes, Cond::Any, TeachHighlight::Button,
     u"Good, when something is selected in the Tree, we can add things to it.  We want to add a "
     u"second Wall to All Rooms so click on the Wall button."},
    {9, &EditionTypeCodes::iWall, Cond::Yes, Cond::Any, Cond::Yes, Cond::Any, TeachHighlight::None,
     u"This Wall is 30 feet long by 8 feet high. Put 30 in the Length.  The Height already has 8, "
     u"so we don't need to change it.  Then click the little red 'Plus'.  Click on 'E' for East.  "
     u"Notice that steps 2 through 4 are done for us so just click on 'Add'."},
    {10, &EditionTypeCodes::iWindow, Cond::No, Cond::No, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"You need to select the owner in the tree to continue, Windows are owned by Walls so select "
     u"the Wall in the Tree on the far left."},
    {10, &EditionTypeCodes::iWindow, Cond::No, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"Let's add the Windows that this wall owns.  The Wall that owns the Window is already "
     u"selected in the Tree, so click on the Window button to bring up an empty Window screen."},
    {10, &EditionTypeCodes::iWindow, Cond::Yes, Cond::Any, Cond::Any, Cond::Any,
     TeachHighlight::None,
     u"This Wall owns 40 sq ft of Window.  Put 40 in the blue Area box. Notice how Steps 2 through "
     u"7 are automatically done for you, just fill out the area and click on 'Add'."},
    {14, &EditionTypeCodes::iCeiling, Cond::Any, Cond::No, Cond::Any, Cond::Any,
     TeachHighlight::Unchanged,
     u"There are two more walls to add, but in order to keep this Quick Start quick, we will skip "
     u"them.  Now we will add a Ceiling to 'All Rooms' so first select 'All Rooms' in the Tree.  "
     u"You need to select All Rooms in the Tree because 'All Rooms' owns the Ceiling."},
    {14, &EditionTypeCodes::iCeiling, Cond::No, Cond::Yes, Cond::Any, Cond::Any,
     TeachHighlight::Button,
     u"When something is selected in the Tree, we can add things to it.  We want to add a Ceiling "
     u"to All Rooms so click on the Ceiling button."},
    {14, &EditionTypeCodes::iCeiling, Cond::Yes, Cond::Yes, Cond::Any, Cond::Any,
     TeachHighlight::None,
     u"Quorvent has guessed the Ceiling area, the same as the Floor area so that is done for us. "
     u"For Steps 2, 3 and 4, select 'Under ventilated attic', 'Dark' and 'R-19 (4 - 6.5 inch).  "
     u"That's all there is to it, click on 'Add'."},
    {15, &EditionTypeCodes::iPeople, Cond::Any, Cond::No, Cond::Any, Cond::Any,
     TeachHighlight::Unchanged,
     u"Since we are doing a Whole House calc, we need to add the People and the Miscellaneous "
     u"components to All Rooms. So select All Rooms in the Tree."},
    {15, &EditionTypeCodes::iPeople, Cond::No, Cond::Yes, Cond::Any, Cond::Any,
     TeachHighlight::Button, u"All Rooms is selected, so click on the 'People' button."},
    {15, &EditionTypeCodes::iPeople, Cond::Yes, Cond::Yes, Cond::Any, Cond::Any,
     TeachHighlight::None, u"Let's select 4 people, then click on 'Add'."},
    {16, &EditionTypeCodes::iMisc, Cond::Any, Cond::No, Cond::Any, Cond::Any,
     TeachHighlight::Unchanged,
     u"Since we are doing a Whole House calc, we need to add the Miscellaneous load of the kitchen "
     u"to this room. So select All Rooms in the Tree."},
    {16, &EditionTypeCodes::iMisc, Cond::No, Cond::Yes, Cond::Any, Cond::Any,
     TeachHighlight::Button, u"All Rooms is selected, so click on the 'Misc' button."},
    {16, &EditionTypeCodes::iMisc, Cond::Yes, Cond::Yes, Cond::Any, Cond::Any, TeachHighlight::None,
     u"The recommended additional cooling load for a kitchen is 1200, so select 1200, then click "
     u"on 'Add'."},
    {17, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Unchanged,
     u"By now you are probably getting the feel for how this program works. It is extremely "
     u"logical 'Select the owner, add the component'.  To see a quicky view of the results, click "
     u"on the Results Tab."},
    {18, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Unchanged,
     u"That's it for the Quick Start.  Two things to remember:\r\n"
     u"1. Select the owner of the component you want to add\r\n"
     u"2. Only add components that have a heat transfer.  Don't add interior walls or "
     u"ceilings under heated spaces.  Do always add floors.\r\n"
     u"If you want to run the 'Teacher' again, look on the menu under Settings.  Now you "
     u"can read the Manual, it is on your hard drive.   Click on 'Close Teacher'."},
    {19, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::Unchanged,
     u"Error: You probably forgot to put the Floor dimensions in. You must either use the little "
     u"calculator or enter the Floor area directly in the blue box.  Put 1500 in the blue area "
     u"box, then click 'Change'.  This program makes it easy to correct errors."},
    {20, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a Wall component.  Please select the Wall component in the Tree that "
     u"is marked by a red circle."},
    {20, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: You probably forgot to put the Wall dimensions in. You must either use the little "
     u"calculator or enter the Wall area directly in the blue box.  Put the area in the blue area "
     u"box, then click 'Change'. This program makes it easy to correct errors. Please also read "
     u"the error message at the bottom of the screen."},
    {21, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a Window component.  Please select the Window component in the Tree "
     u"that is marked by a red circle."},
    {21, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: You probably forgot to put the Window area in. You must either use the little "
     u"calculator or enter the Window area directly in the blue box.  Put the area in the blue "
     u"area box, then click 'Change'. This program makes it easy to correct errors."},
    {22, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a Ceiling component.  Please select the Ceiling component in the "
     u"Tree that is marked by a red circle."},
    {22, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: Somehow you entered a Ceiling with 0 area. You must either use the little calculator "
     u"or enter the Ceiling area directly in the blue box.  Put the area in the blue area box, "
     u"then click 'Change'. This program makes it easy to correct errors."},
    {23, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a Miscellaneous component.  Please select the Miscellaneous "
     u"component in the Tree that is marked by a red circle."},
    {23, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: This program only wants to know about components that contribute to the load.  You "
     u"added a Miscellaneous component with 0 load.  Select the Miscellaneous component in the "
     u"Tree and enter 1200 in the Misc input screen and click on 'Change'. This program makes it "
     u"easy to correct errors."},
    {24, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a People component.  Please select the People component in the Tree "
     u"that is marked by a red circle."},
    {24, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: This program only wants to know about components that contribute to the load.  You "
     u"added a People component with 0 people.  Select the People component in the Tree and enter "
     u"4 in the People input screen and click on 'Change'. This program makes it easy to correct "
     u"errors."},
    {25, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a Door component.  Please select the Door component in the Tree that "
     u"is marked by a red circle."},
    {25, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: Somehow you entered a Door with 0 area. You must either use the little calculator or "
     u"enter the Door area directly in the blue box.  Put the area in the blue area box, then "
     u"click 'Change'. This program makes it easy to correct errors."},
    {26, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::No, TeachHighlight::Unchanged,
     u"You have an error with a Glass door component.  Please select the Glass door component in "
     u"the Tree that is marked by a red circle."},
    {26, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Yes, TeachHighlight::Unchanged,
     u"Error: Somehow you entered a Glass Door with 0 area. You must either use the little "
     u"calculator or enter the Glass Door area directly in the blue box.  Put the area in the blue "
     u"area box, then click 'Change'. This program makes it easy to correct errors."},
    {27, nullptr, Cond::Any, Cond::Any, Cond::Any, Cond::Any, TeachHighlight::None,
     u"I'm sorry, I have lost my place!  Please try deleting the last component you added to see "
     u"if I can figure it out (to delete, select in Tree then click 'Delete' button).  If that "
     u"doesn't work and you would like to start over again please click on 'File' 'Start new job' "
     u"on the menu.  I'll pay better attention next time.  Or, you can fire me by clicking on "
     u"'Close Teacher'."},
};

// An error on one of these types has a step of its own.
constexpr TeachErrorStep kErrorSteps[] = {
    {&EditionTypeCodes::iFloor, tsFloorError},   {&EditionTypeCodes::iWall, tsWallError},
    {&EditionTypeCodes::iWindow, tsWindowError}, {&EditionTypeCodes::iCeiling, tsCeilingError},
    {&EditionTypeCodes::iMisc, tsMiscError},     {&EditionTypeCodes::iPeople, tsPeopleError},
    {&EditionTypeCodes::iDoor, tsDoorError},     {&EditionTypeCodes::iGlassdoor, tsGlassdoorError},
};

// The sample house in the order it is built.
constexpr TeachChainStep kChain[] = {
    {&EditionTypeCodes::iDesign, 1, tsAddInfilt},
    {&EditionTypeCodes::iInfilt, 1, tsAddZone},
    {&EditionTypeCodes::iZone, 1, tsAddRoom},
    {&EditionTypeCodes::iRoom, 1, tsAddFloor},
    {&EditionTypeCodes::iFloor, 1, tsAddNorthWall},
    {&EditionTypeCodes::iWall, 1, tsAddFirstWindow},
    {&EditionTypeCodes::iWindow, 1, tsAddEastWall},
    {&EditionTypeCodes::iWall, 2, tsAddSecondWindow},
    {&EditionTypeCodes::iWindow, 2, tsAddCeiling},
    {&EditionTypeCodes::iCeiling, 1, tsAddPeople},
    {&EditionTypeCodes::iPeople, 1, tsAddMisc},
    {&EditionTypeCodes::iMisc, 1, tsViewResults},
};

// The steps whose texts point at the panels' first rows.
constexpr int32_t kDownToPanels[] = {tsAddFloor, tsAddNorthWall, tsAddEastWall};

} // namespace

// Each step from 3 to 10 has three rows. The two rows whose first condition is No highlight the
// item button, and the Yes row highlights nothing. Steps 9, 14, 15 and 16 each begin with a row
// whose first condition is Any and whose highlight is Unchanged. Error steps 20 to 26 each have
// two rows that differ only in their fourth condition, No then Yes. Step 19 and step 27 (tsLost)
// have one row each, with every condition Any. No row or table uses steps 11 to 13.
const TeachScript& ResidentialTeachScript() {
    // The values are given by position, so their order must follow TeachScript's members. The step
    // codes here all have the same enum type, so the compiler would not catch two of them swapped.
    // In kChain, a type paired with a count leads to a step. For example, one Wall leads to
    // tsAddFirstWindow (8) and two Walls lead to tsAddSecondWindow (10). Wall and Window are the
    // only types listed twice. "All Rooms" is the same room name the rows tell the user to select
    // in the tree.
    static const TeachScript script{
        tsStartJob,    tsAddJob,   tsAddDesign,   tsLost,       kErrorSteps, kChain,
        tsViewResults, tsFinished, kDownToPanels, u"All Rooms", kTeachRows,
    };
    // A function-local static is built on the first call, and only once even if calls race, as
    // C++11 guarantees. It lasts until the program exits, so callers may keep the reference. The
    // tables it is built from are namespace-scope constants with static storage, so whatever the
    // script keeps of them also stays valid.
    return script;
}
