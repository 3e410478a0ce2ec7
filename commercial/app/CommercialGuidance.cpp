/*
 * Builds the commercial "What's Next?" help text from a CommGuidanceInputs snapshot.
 * CommGuidanceInputsFor fills the snapshot from the item in view, the model's store and the tree.
 * sCommGuidanceText then picks the template wording or the component wording by bIsDefault, and
 * rCommGuidanceMsg wraps the result in a new CMessage under a fixed heading. The Floor and
 * Infiltration texts append sCommGuidanceReminder, and the Floor, Wall and Window component texts
 * splice in the job node, the component name or the selected node's parent. Nothing is kept
 * between calls, so each request reflects the current job and tree.
 */
#include "commercial/app/CommercialGuidance.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

namespace {

// Shortens the many fromLatin1 conversions of the literal texts below.
QString S(const char* asText) {
    return QString::fromLatin1(asText);
}

// Wording for a template, that is, what to fill in before clicking Add; it is also reused by
// sComponentText for Duct and People.
QString sTemplateText(const CommGuidanceInputs& arIn) {
    switch (arIn.iType) {
    case ctCeiling:
        return S("Only add a ceiling if there is a heat loss or gain through it, such as when it "
                 "is below an unconditioned space or a roof.  Ceilings own skylights.");
    case ctDesign:
        return S("Design conditions are remembered from one time to the next so these "
                 "conditions may be exactly what you want.  If not, make any necessary changes "
                 "and then click Add.  Adding components in the same order as the buttons at "
                 "the top works best.");
    case ctDuct:
        return S("Often the duct is in the conditioned space, so there is no heat transfer. "
                 "However if some of the ductwork is on the roof or some other unconditioned "
                 "space, it must be accounted for here.");
    case ctDoor:
        return S("Doors are owned by Wall Components and they do not own anything.  You will "
                 "need to add a Door Component for each different type of door.  The Door "
                 "Component includes the load for leakage due to traffic and leakage around a "
                 "closed door.");
    // The Floor and Infiltration texts end with the reminder, which adds nothing once both Design
    // Conditions and Time of Peak Load components exist.
    case ctFloor:
        return S("The program can help you figure out people loads and other loads after you "
                 "put in the floor component.  So it helps greatly to add the Floor "
                 "Component(s) near the beginning") +
               sCommGuidanceReminder(arIn);
    case ctInfilt:
        return S("The infiltration load on a space comes from leakage through walls, windows "
                 "and cracks.  If the building is pressurized due to fresh air intake being "
                 "larger than exhaust, the infiltration may be 0.") +
               sCommGuidanceReminder(arIn);
    case ctJob:
        return S("Enter the job information in this screen.  Keep the street number and name "
                 "separate, for sorting later.  Don't forget to make use of the comment area, "
                 "you can use it for private notes about the job.");
    case ctLights:
        return S("Lights often are a very significant portion of the cooling load.  Use the "
                 "handy calculator from left to right to quickly enter the lighting load.  Use "
                 "one row for each type of light fixture.");
    case ctMisc:
        return S("With this screen you can add up to 3 Miscellaneous loads.  Enter the quantity "
                 "and select the type of item.  If you need more than 3, you can add another "
                 "Miscellaneous Component.");
    case ctPartition:
        return S("Partition Components are added directly to the Job, just like walls.  If "
                 "there is no temperature difference between your conditioned space and the "
                 "other side of the partition, then it is not necessary to add the partition "
                 "at all.");
    case ctPeople:
        return S("The People Component handles both loads due to people and loads due to fresh "
                 "air intake.  Each People Component can handle only one activity level, but "
                 "you can add as many People Components as you need.");
    case ctSkylight:
        return S("Ceilings own Skylights.  If this ceiling has a skylight, select its direction "
                 "(click on the middle of compass for horizontal), and enter the skylight "
                 "information.  If there is no skylight, slect the Job and then add a "
                 "different component.");
    case ctTime:
        return S("The time of greatest cooling load may not be in late afternoon.  People, "
                 "solar gain and other loads are affected by the time.  Select a time and click "
                 "Add.  Be sure to keep the selected Time in mind when you are adding People "
                 "and Door Traffic.");
    case ctWall:
        return S("You do the load calculation by adding components to the Tree.  The Wall "
                 "Component is owned by the building itself.  After adding the Wall, you can "
                 "add Windows and Door Components to it.");
    case ctWindow:
        return S("Windows are owned by Wall Components and they do not own anything.  You can "
                 "lump together all windows on this wall as one or you can add them "
                 "individually.");
    // An unlisted type code gets an empty text, which sCommGuidanceText hands on unchanged.
    default:
        return QString();
    }
}

// Wording for a component already in the job; some cases splice in text read from the tree or the
// component by CommGuidanceInputsFor.
QString sComponentText(const CommGuidanceInputs& arIn) {
    switch (arIn.iType) {
    case ctCeiling:
        return S("You can add as many Ceiling Components as you need to a job.  Also, ceilings "
                 "own skylights so you can add a skylight to this ceiling if it has one.");
    case ctDesign:
        return S("These are the design conditions currently in use for this job.  Note that "
                 "the Summer Grains of Moisture is the absolute outside design grains, not the "
                 "difference between inside and out as in the residential program.");
    case ctDoor:
        return S("Doors, which are owned by walls, do not own anything.  You can add as many "
                 "Door Components as necessary to this wall.");
    // The job node's tree text is spliced in; with an empty tree the sentence reads "select  at
    // the top of the Tree".
    case ctFloor:
        return S("Floors do not 'own' anything, so there is nothing to add to a floor.  To add "
                 "another component to this job, select ") +
               arIn.sJobNode +
               S(" at the top of the Tree and then click on the button of the component you "
                 "want to add.") +
               sCommGuidanceReminder(arIn);
    case ctInfilt:
        return S("There is only one Infiltration component allowed for each job.  Infiltration "
                 "comes from leakage through walls, windows and cracks.  If the building is "
                 "pressurized due to fresh air intake being larger than exhaust, the "
                 "infiltration may be 0.") +
               sCommGuidanceReminder(arIn);
    case ctJob:
        return S("You currently have the Job component selected in the Tree.  You can change "
                 "any of this information or you can select a component to add to this job by "
                 "using the buttons at the top.  This is how you do your load, by adding "
                 "components to the Job.");
    case ctLights:
        return S("Each row of this screen can be used for a different type of light.  If you "
                 "have more than 3 types, simply add another Lights Component.");
    case ctMisc:
        return S("Each row of this screen can represent a different miscellaneous load.  If you "
                 "need more than 3, add another Component.  You can also enter loads "
                 "directly.");
    case ctPartition:
        return S("After adding a partition and all other building components, then you need to "
                 "add other components such as People, Lights and Miscellaneous.");
    // Duct has no component wording of its own and shows the template text.
    case ctDuct:
        return sTemplateText(arIn);
    // People show the template text plus a closing sentence; the added text starts with two blanks
    // to part it from the sentence before.
    case ctPeople:
        return sTemplateText(arIn) + S("  As always, just keep adding components until you are "
                                       "finished the load.");
    case ctSkylight:
        return S("The Skylight Component is owned by the ceiling component.  You can add as "
                 "many skylights as you want to a ceiling.  When you are finished with "
                 "skylights, select the Job in the tree and add a different component.");
    case ctTime:
        return S("The time of greatest cooling load may not be in late afternoon.  People, "
                 "solar gain and other loads are affected by the time.  To re-calculate at a "
                 "different time, simply select it and Change.  Should number of people and "
                 "door traffic also be changed?");
    // Names the wall through its name property and points back to the job node by its tree text.
    case ctWall:
        return S("You have the ") + arIn.sName +
               S(" selected. You can add Window and Door Components to this Wall.  If there "
                 "are no more, you can select ") +
               arIn.sJobNode + S(" in the Tree and add some other components.");
    // The owning wall's name comes from the selected tree node's parent, not from the window
    // itself, so an empty sSelectedParent leaves a gap in the sentence.
    case ctWindow:
        return S("You have a Window owned by the ") + arIn.sSelectedParent +
               S(" selected. You can add as many windows as necessary to this wall.  Walls "
                 "also own Door Components.");
    default:
        return QString();
    }
}

} // namespace

// The combined case is tested first, so a job missing both components gets one sentence, not two.
// Example: bHasDesign true and bHasTime false skip the first two tests and give only the Time of
// Peak Load sentence. Each sentence starts with two blanks because it is appended to another text.
QString sCommGuidanceReminder(const CommGuidanceInputs& arIn) {
    if (!arIn.bHasDesign && !arIn.bHasTime)
        return S("  Don't forget to add Design Conditions and Time of Peak Load components.");
    if (!arIn.bHasDesign)
        return S("  Don't forget to add a Design Conditions component.");
    if (!arIn.bHasTime)
        return S("  Don't forget to add a Time of Peak Load component.");
    return QString();
}

// bIsDefault picks the template wording; otherwise the component wording for the same type code is
// used.
QString sCommGuidanceText(const CommGuidanceInputs& arIn) {
    return arIn.bIsDefault ? sTemplateText(arIn) : sComponentText(arIn);
}

// A new message is made on every call, so no caller shares a message with another.
std::shared_ptr<CMessage> rCommGuidanceMsg(const CommGuidanceInputs& arIn) {
    auto rMsg = std::make_shared<CMessage>();
    rMsg->SetsHeading(QStringLiteral("What's Next?"));
    rMsg->SetsMsg(sCommGuidanceText(arIn));
    return rMsg;
}

// Gathers everything the texts need at once, so the text functions depend on their inputs alone.
CommGuidanceInputs CommGuidanceInputsFor(const CItem& arInView, const CModel& arModel,
                                         const plat::TreeNodes& arTree) {
    CommGuidanceInputs in;
    in.iType = arInView.iType();
    in.bIsDefault = arInView.bIsDefault();
    in.sName = arInView.sProps(CommItemProps::sName);
    const CAppWide& store = arModel.rAppWide();
    // found only receives the stored components; the guidance uses just whether each one exists.
    CAppWide::rItem found;
    in.bHasDesign = store.bGetDesign(found);
    // bGetTime exists only on the commercial store; with any other store bHasTime stays false and
    // the reminder keeps asking for a Time of Peak Load component.
    if (const auto* pStore = dynamic_cast<const CAppWideC*>(&store))
        in.bHasTime = pStore->bGetTime(found);
    // With no root node, sJobNode stays empty.
    if (const plat::TreeNode* pFirst = arTree.FirstRoot())
        in.sJobNode = pFirst->Text();
    // When nothing is selected, or the selected node has no parent, sSelectedParent stays empty.
    const plat::TreeNode* pSelected = arTree.SelectedItem();
    if (const plat::TreeNode* pParent = pSelected ? pSelected->Parent() : nullptr)
        in.sSelectedParent = pParent->Text();
    return in;
}
