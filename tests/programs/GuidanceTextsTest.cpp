// The "What's Next?" guidance of both programs, word for word: every type, as a template
// being entered and as a component of the job, with the names it reads from the tree shown
// as placeholders and, in the commercial program, nothing missing from the job (the
// reminder has its own tests).

#include "calc/EnumsR.h"
#include "commercial/app/CommercialGuidance.h"
#include "commercial/calc/CommItemProps.h"
#include "programs/residential/Guidance.h"

#include <gtest/gtest.h>

namespace {

// Picks which program's builder a row is checked against: sGuidanceOf sends kResidential rows to
// sGuidanceText and every other row to sCommGuidanceText.
enum Program { kResidential, kCommercial };

// One expected guidance text, keyed by program, item type and state. The table holds 16
// residential types and 15 commercial types, each with one template row and one component row: 32
// and 30 rows.
struct GuidanceRow {
    Program enProgram;
    // A type constant from that program's own set (it… for residential, ct… for commercial). Rows
    // are matched on program and type together, so a residential and a commercial type with the
    // same number never stand in for each other.
    int32_t iType;
    // True for the text shown while the template of that type is being entered, passed on as
    // bIsDefault; false for the text shown for a component already in the job.
    bool bTemplate;
    // The exact expected words, turned into a QString by fromLatin1, so they must stay within
    // Latin-1. Names that the builders read from the tree appear as placeholders in angle
    // brackets, such as <parent>.
    const char* sText;
};

// clang-format off
const GuidanceRow kGuidanceRows[] = {
    {kResidential, itCeiling, true, "Only add a ceiling if there is a heat loss or gain through it, such as when it is below an attic.  If <selected> is below another room, then do not add a Ceiling Component.  Ceilings are owned by Rooms and are the owners of Skylights."},
    {kResidential, itCeiling, false, "You can add as many Ceiling Components as you need to a room.  Also, ceilings own skylights so you can add a skylight to this ceiling if it has one.  If the <parent> ceiling is below a conditioned space then it shouldn't be here."},
    {kResidential, itDesign, true, "Design conditions are remembered from one time to the next so these conditions may be exactly what you want.  If not, make any necessary changes and then click Add.  This is how you do a load calculation, adding components to the tree."},
    {kResidential, itDesign, false, "These are the design conditions currently in use for <parent>.  If you make a change, your load is instantly re-calculated.  To build your load, just keep adding Components"},
    {kResidential, itDoor, true, "Doors are owned by Wall Components, the same as Windows and Glass Doors.  They do not own anything.  The area blue box has 18 sq ft in it just to save you time.  Of course you can change it.  Does the <parent> <selected> have a Door?"},
    {kResidential, itDoor, false, "Doors, which are owned by walls, do not own anything.  You can also add Windows and Glass Doors to the <parent> or you can select the <grandparent> to add another Wall."},
    {kResidential, itDuct, true, "Add a duct component to the <selected> Zone only if there is a forced air system and if the ductwork for this Zone is not in the conditioned space."},
    {kResidential, itDuct, false, "If the system is not forced air or if the duct is in the conditioned space do not add a Duct Component. However if the ductwork is in the attic or some other unconditioned space, it must be accounted for here."},
    {kResidential, itFireplace, true, "If the <selected> has a Fireplace, it can be added by selecting the description from the list and then clicking on Add.  Check to see if there are any other components that should be added to the <selected>"},
    {kResidential, itFireplace, false, "You have added a Fireplace to the <parent>.  Are there any other components to be added?  If not, are there any more Rooms to be added to the <grandparent>."},
    {kResidential, itFloor, true, "Every Room Component must have a Floor Component, even if there is no heat transfer through the floor.  Usually a component is not added if it does not contribute to the load; Floors are an exception."},
    {kResidential, itFloor, false, "Floors do not 'own' anything, so there is nothing to add to a floor.  To continue building your load, select <parent> in the Tree and add any exterior Walls or Ceilings."},
    {kResidential, itGlassdoor, true, "Does this Wall have a Glass Door?  This is a blank Information Screen you can use to add a Glass Door to this Wall."},
    {kResidential, itGlassdoor, false, "Glass Doors are owned by Walls but do not own anything.  If you want to add another component to this wall, select the <parent> in the Tree."},
    {kResidential, itInfilt, true, "You need to add an Infiltration Component to every house.  The House Component owns Design Conditions, Infiltration and Zones.  Make the selection in Step 1, then Click Add."},
    {kResidential, itInfilt, false, "There is only one Infiltration Component needed for a House.  The Job Component (<parent>) can own Design Conditions, Infiltration and Zone Components."},
    {kResidential, itJob, true, "Enter the job information in this screen.  Keep the street number and name separate, for sorting later.  Don't forget to make use of the comment area, you can use it for private notes about the job."},
    {kResidential, itJob, false, "You currently have the Job Component selected in the Tree.  You do a load calculation by adding Components to the Tree.  The Job Component can own Design Conditions, Infiltration and Zone Components."},
    {kResidential, itMisc, true, "A Miscellaneous Component can be added to any Room, but is typically only added to Kitchens.  It's allows the heat given off by appliances to be included in the cooling load.  You might want to add 1000 BTUH for each computer also."},
    {kResidential, itMisc, false, "A Miscellaneous Component has been added to this Room.  It is typically added to Kitchens to ensure that the heat given off by appliances to be included in the cooling load.  You might want to add 1000 BTUH for each computer also."},
    {kResidential, itPeople, true, "A People Component can be added to any Room, but should be added to the room where the people would be in the afternoon.  If the number of people is unknown, use the number of bedrooms as an indicator."},
    {kResidential, itPeople, false, "A People Component has been added to this room.  If the number of people is unknown, use the number of bedrooms as an indicator.  Is the <parent> the room where the people would be in the afternoon?"},
    {kResidential, itRoom, true, "Rooms are added to Zones.  Select the name of the Room from the List or type it in (Tip: use 'All Rooms' for 'Whole House' calculations).  Zones own Room Components and Duct Components."},
    {kResidential, itRoom, false, "As you can see in the Button Bar, there are many Components owned by Rooms.  Simply click on the one you want and fill out the Information Screen, then add it."},
    {kResidential, itSkylight, true, "Ceilings own Skylights.  If this ceiling has a skylight, select its direction (click on the middle of compass for horizontal), and enter the skylight information.  If there is no skylight, select the Job and then add a different component."},
    {kResidential, itSkylight, false, "The Skylight Component is owned by the ceiling component.  You can add as many skylights as you want to a ceiling.  When you are finished with skylights, select the Job in the tree and add a different component."},
    {kResidential, itWall, true, "Only add exterior Walls. Interior walls have no heat loss so are ignored.  The Wall Component is owned by the Room Component.  After adding the Wall, you can add Windows and Door Components to it."},
    {kResidential, itWall, false, "You can add Window, Door and Glass Door Components to this Wall.  If there are no more, you can select another Component in the Tree and add Components to it."},
    {kResidential, itWindow, true, "Windows are owned by Wall Components and they do not own anything.  You can lump together all windows on this wall as one or you can add them individually."},
    {kResidential, itWindow, false, "You have a Window owned by the <parent> selected. You can add as many windows as necessary to this wall.  Walls also own Door and Glass Door Components."},
    {kResidential, itZone, true, "After adding Design and Infiltration, add a Zone Component. The House itself owns the Zone components.  Typically each floor of a house should be a Zone.  Zones own Rooms and Duct Components."},
    {kResidential, itZone, false, "To do the load calculation, add Rooms to the Zones.  If the Zone has ductwork and if that ductwork is exposed to the outside, then add a Duct Component."},
    {kCommercial, ctCeiling, true, "Only add a ceiling if there is a heat loss or gain through it, such as when it is below an unconditioned space or a roof.  Ceilings own skylights."},
    {kCommercial, ctCeiling, false, "You can add as many Ceiling Components as you need to a job.  Also, ceilings own skylights so you can add a skylight to this ceiling if it has one."},
    {kCommercial, ctDesign, true, "Design conditions are remembered from one time to the next so these conditions may be exactly what you want.  If not, make any necessary changes and then click Add.  Adding components in the same order as the buttons at the top works best."},
    {kCommercial, ctDesign, false, "These are the design conditions currently in use for this job.  Note that the Summer Grains of Moisture is the absolute outside design grains, not the difference between inside and out as in the residential program."},
    {kCommercial, ctDoor, true, "Doors are owned by Wall Components and they do not own anything.  You will need to add a Door Component for each different type of door.  The Door Component includes the load for leakage due to traffic and leakage around a closed door."},
    {kCommercial, ctDoor, false, "Doors, which are owned by walls, do not own anything.  You can add as many Door Components as necessary to this wall."},
    {kCommercial, ctDuct, true, "Often the duct is in the conditioned space, so there is no heat transfer. However if some of the ductwork is on the roof or some other unconditioned space, it must be accounted for here."},
    {kCommercial, ctDuct, false, "Often the duct is in the conditioned space, so there is no heat transfer. However if some of the ductwork is on the roof or some other unconditioned space, it must be accounted for here."},
    {kCommercial, ctFloor, true, "The program can help you figure out people loads and other loads after you put in the floor component.  So it helps greatly to add the Floor Component(s) near the beginning"},
    {kCommercial, ctFloor, false, "Floors do not 'own' anything, so there is nothing to add to a floor.  To add another component to this job, select <job> at the top of the Tree and then click on the button of the component you want to add."},
    {kCommercial, ctInfilt, true, "The infiltration load on a space comes from leakage through walls, windows and cracks.  If the building is pressurized due to fresh air intake being larger than exhaust, the infiltration may be 0."},
    {kCommercial, ctInfilt, false, "There is only one Infiltration component allowed for each job.  Infiltration comes from leakage through walls, windows and cracks.  If the building is pressurized due to fresh air intake being larger than exhaust, the infiltration may be 0."},
    {kCommercial, ctJob, true, "Enter the job information in this screen.  Keep the street number and name separate, for sorting later.  Don't forget to make use of the comment area, you can use it for private notes about the job."},
    {kCommercial, ctJob, false, "You currently have the Job component selected in the Tree.  You can change any of this information or you can select a component to add to this job by using the buttons at the top.  This is how you do your load, by adding components to the Job."},
    {kCommercial, ctLights, true, "Lights often are a very significant portion of the cooling load.  Use the handy calculator from left to right to quickly enter the lighting load.  Use one row for each type of light fixture."},
    {kCommercial, ctLights, false, "Each row of this screen can be used for a different type of light.  If you have more than 3 types, simply add another Lights Component."},
    {kCommercial, ctMisc, true, "With this screen you can add up to 3 Miscellaneous loads.  Enter the quantity and select the type of item.  If you need more than 3, you can add another Miscellaneous Component."},
    {kCommercial, ctMisc, false, "Each row of this screen can represent a different miscellaneous load.  If you need more than 3, add another Component.  You can also enter loads directly."},
    {kCommercial, ctPartition, true, "Partition Components are added directly to the Job, just like walls.  If there is no temperature difference between your conditioned space and the other side of the partition, then it is not necessary to add the partition at all."},
    {kCommercial, ctPartition, false, "After adding a partition and all other building components, then you need to add other components such as People, Lights and Miscellaneous."},
    {kCommercial, ctPeople, true, "The People Component handles both loads due to people and loads due to fresh air intake.  Each People Component can handle only one activity level, but you can add as many People Components as you need."},
    {kCommercial, ctPeople, false, "The People Component handles both loads due to people and loads due to fresh air intake.  Each People Component can handle only one activity level, but you can add as many People Components as you need.  As always, just keep adding components until you are finished the load."},
    {kCommercial, ctSkylight, true, "Ceilings own Skylights.  If this ceiling has a skylight, select its direction (click on the middle of compass for horizontal), and enter the skylight information.  If there is no skylight, slect the Job and then add a different component."},
    {kCommercial, ctSkylight, false, "The Skylight Component is owned by the ceiling component.  You can add as many skylights as you want to a ceiling.  When you are finished with skylights, select the Job in the tree and add a different component."},
    {kCommercial, ctTime, true, "The time of greatest cooling load may not be in late afternoon.  People, solar gain and other loads are affected by the time.  Select a time and click Add.  Be sure to keep the selected Time in mind when you are adding People and Door Traffic."},
    {kCommercial, ctTime, false, "The time of greatest cooling load may not be in late afternoon.  People, solar gain and other loads are affected by the time.  To re-calculate at a different time, simply select it and Change.  Should number of people and door traffic also be changed?"},
    {kCommercial, ctWall, true, "You do the load calculation by adding components to the Tree.  The Wall Component is owned by the building itself.  After adding the Wall, you can add Windows and Door Components to it."},
    {kCommercial, ctWall, false, "You have the <name> selected. You can add Window and Door Components to this Wall.  If there are no more, you can select <job> in the Tree and add some other components."},
    {kCommercial, ctWindow, true, "Windows are owned by Wall Components and they do not own anything.  You can lump together all windows on this wall as one or you can add them individually."},
    {kCommercial, ctWindow, false, "You have a Window owned by the <parent> selected. You can add as many windows as necessary to this wall.  Walls also own Door Components."},
};
// clang-format on

QString sGuidanceOf(const GuidanceRow& arRow) {
    // The residential builder takes the selected node and its parent and grandparent. Each is
    // filled with its own placeholder, so the expected text shows exactly where each name is put.
    if (arRow.enProgram == kResidential) {
        GuidanceInputs in;
        in.iType = arRow.iType;
        in.bIsDefault = arRow.bTemplate;
        // The placeholders are plain strings passed through unchanged, so a row containing
        // "<selected>" proves that the builder inserted sSelected at that spot and nothing else.
        in.sSelected = QStringLiteral("<selected>");
        in.sParent = QStringLiteral("<parent>");
        in.sGrandparent = QStringLiteral("<grandparent>");
        // Returns the residential text for this type and state. No other field of GuidanceInputs
        // is set, so the expected words come from type, state and the three names alone.
        return sGuidanceText(in);
    }
    // The commercial builder takes a different set of inputs: the selected component's name, the
    // job's tree node and the selected parent, plus two flags.
    CommGuidanceInputs in;
    in.iType = arRow.iType;
    in.bIsDefault = arRow.bTemplate;
    in.sName = QStringLiteral("<name>");
    // Both flags are set, so the job counts as already having its Design and Time components.
    // Every commercial row below is the text for such a job, with nothing reported missing.
    in.bHasDesign = true;
    in.bHasTime = true;
    // The job node becomes "<job>", which is how the commercial Floor and Wall component rows name
    // the top of the tree.
    in.sJobNode = QStringLiteral("<job>");
    in.sSelectedParent = QStringLiteral("<parent>");
    // Returns the commercial text built from the same type and state fields as the residential
    // branch, with the commercial names filled in.
    return sCommGuidanceText(in);
}

// Two checks run in turn. First, every row's built text must equal its expected words exactly.
// Second, every type in each program's range must have a row in both states, so a type with no
// entry cannot pass unnoticed.
TEST(GuidanceTexts, EveryTypeOfBothProgramsWordForWord) {
    // Rows are compared one by one, so a single wrong text fails only its own row while the others
    // are still reported.
    for (const GuidanceRow& r : kGuidanceRows) {
        // The failure message gives the program, the raw type number and the state, because a row
        // carries no readable name for its type.
        EXPECT_EQ(sGuidanceOf(r), QString::fromLatin1(r.sText))
            << (r.enProgram == kResidential ? "residential" : "commercial") << " type " << r.iType
            << (r.bTemplate ? " template" : " component");
    }
    // No type of either program is left out, in either state.
    const auto bListed = [](Program aenProgram, int32_t aiType, bool abTemplate) {
        // A linear scan over the whole table for each type and state it is asked about. It returns
        // at the first matching row, so a duplicate row would pass this coverage check, though
        // each duplicate is still compared word for word by the first loop.
        for (const GuidanceRow& r : kGuidanceRows) {
            // All three keys must match. A row with the right type but the other state does not
            // count, so a type given only a template text fails for the component state.
            if (r.enProgram == aenProgram && r.iType == aiType && r.bTemplate == abTemplate)
                return true;
        }
        // Reached only when no row has this program, type and state, which fails the EXPECT at the
        // call site.
        return false;
    };
    // Each program's range is walked twice, once for template texts and once for component texts.
    // A type with only one of its two rows fails for the state that is missing.
    for (bool bTemplate : {true, false}) {
        // Every integer from itCeiling to itZone, both ends included, is treated as a residential
        // type that needs rows. A value inside that range with no row fails here; a type outside
        // it is not checked.
        for (int32_t t = itCeiling; t <= itZone; ++t)
            EXPECT_TRUE(bListed(kResidential, t, bTemplate)) << "residential " << t;
        // The commercial range runs from ctCeiling to ctWindow inclusive. It is checked against
        // commercial rows only, so residential rows never satisfy it even where the numbers
        // coincide.
        for (int32_t t = ctCeiling; t <= ctWindow; ++t)
            EXPECT_TRUE(bListed(kCommercial, t, bTemplate)) << "commercial " << t;
    }
}

} // namespace
