/*
 * Builds the "What's Next?" guidance for the component in view. A table of rows, keyed by
 * component type and by whether the item is a default, holds each text as a list of pieces: fixed
 * text, or a name slot filled from GuidanceInputs. ReadTreeNames fills those names from the
 * selected tree node and its two ancestors; sGuidanceText finds the matching row and joins its
 * pieces; rGuidanceMsg wraps the result under a heading. A type with no row gives an empty text.
 */
#include "programs/residential/Guidance.h"

#include "calc/EnumsR.h"
#include "platform/core/TreeNodes.h"

#include <vector>

namespace {

// One piece of a guidance text: a fixed text or a name read from the tree.
enum class PieceKind : uint8_t { Text, Selected, Parent, Grandparent, Article };

// sText is read only for the Text kind; the name and article kinds carry null and take their text
// from GuidanceInputs.
struct Piece {
    PieceKind eKind;
    const char* sText;
};

// Short helper so each fixed text in the table below reads as T("...").
constexpr Piece T(const char* asText) {
    return {PieceKind::Text, asText};
}
constexpr Piece kSelected{PieceKind::Selected, nullptr};
constexpr Piece kParent{PieceKind::Parent, nullptr};
constexpr Piece kGrandparent{PieceKind::Grandparent, nullptr};
// " have another " when the type's button is underlined, else " have a ".
constexpr Piece kArticle{PieceKind::Article, nullptr};

// bTemplate is matched against GuidanceInputs::bIsDefault, so each type has one text for a default
// item and one for an item already added.
struct GuidanceRow {
    int32_t iType;
    bool bTemplate;
    std::vector<Piece> aPieces;
};

// The pieces are joined with nothing between them: each carries its own blanks.
const std::vector<GuidanceRow>& Rows() {
    // clang-format off
    static const std::vector<GuidanceRow> rows = {
    {itCeiling, true, {T("Only add a ceiling if there is a heat loss or gain through it, such as when it is below an attic.  If "), kSelected, T(" is below another room, then do not add a Ceiling Component.  Ceilings are owned by Rooms and are the owners of Skylights.")}},
    {itCeiling, false, {T("You can add as many Ceiling Components as you need to a room.  Also, ceilings own skylights so you can add a skylight to this ceiling if it has one.  If the "), kParent, T(" ceiling is below a conditioned space then it shouldn't be here.")}},
    {itDesign, true, {T("Design conditions are remembered from one time to the next so these conditions may be exactly what you want.  If not, make any necessary changes and then click Add.  This is how you do a load calculation, adding components to the tree.")}},
    {itDesign, false, {T("These are the design conditions currently in use for "), kParent, T(".  If you make a change, your load is instantly re-calculated.  To build your load, just keep adding Components")}},
    {itDoor, true, {T("Doors are owned by Wall Components, the same as Windows and Glass Doors.  They do not own anything.  The area blue box has 18 sq ft in it just to save you time.  Of course you can change it.  Does the "), kParent, T(" "), kSelected, kArticle, T("Door?")}},
    {itDoor, false, {T("Doors, which are owned by walls, do not own anything.  You can also add Windows and Glass Doors to the "), kParent, T(" or you can select the "), kGrandparent, T(" to add another Wall.")}},
    {itDuct, true, {T("Add a duct component to the "), kSelected, T(" Zone only if there is a forced air system and if the ductwork for this Zone is not in the conditioned space.")}},
    {itDuct, false, {T("If the system is not forced air or if the duct is in the conditioned space do not add a Duct Component. However if the ductwork is in the attic or some other unconditioned space, it must be accounted for here.")}},
    {itFireplace, true, {T("If the "), kSelected, T(" has a Fireplace, it can be added by selecting the description from the list and then clicking on Add.  Check to see if there are any other components that should be added to the "), kSelected}},
    {itFireplace, false, {T("You have added a Fireplace to the "), kParent, T(".  Are there any other components to be added?  If not, are there any more Rooms to be added to the "), kGrandparent, T(".")}},
    {itFloor, true, {T("Every Room Component must have a Floor Component, even if there is no heat transfer through the floor.  Usually a component is not added if it does not contribute to the load; Floors are an exception.")}},
    {itFloor, false, {T("Floors do not 'own' anything, so there is nothing to add to a floor.  To continue building your load, select "), kParent, T(" in the Tree and add any exterior Walls or Ceilings.")}},
    {itGlassdoor, true, {T("Does this Wall have a Glass Door?  This is a blank Information Screen you can use to add a Glass Door to this Wall.")}},
    {itGlassdoor, false, {T("Glass Doors are owned by Walls but do not own anything.  If you want to add another component to this wall, select the "), kParent, T(" in the Tree.")}},
    {itInfilt, true, {T("You need to add an Infiltration Component to every house.  The House Component owns Design Conditions, Infiltration and Zones.  Make the selection in Step 1, then Click Add.")}},
    {itInfilt, false, {T("There is only one Infiltration Component needed for a House.  The Job Component ("), kParent, T(") can own Design Conditions, Infiltration and Zone Components.")}},
    {itJob, true, {T("Enter the job information in this screen.  Keep the street number and name separate, for sorting later.  Don't forget to make use of the comment area, you can use it for private notes about the job.")}},
    {itJob, false, {T("You currently have the Job Component selected in the Tree.  You do a load calculation by adding Components to the Tree.  The Job Component can own Design Conditions, Infiltration and Zone Components.")}},
    {itMisc, true, {T("A Miscellaneous Component can be added to any Room, but is typically only added to Kitchens.  It's allows the heat given off by appliances to be included in the cooling load.  You might want to add 1000 BTUH for each computer also.")}},
    {itMisc, false, {T("A Miscellaneous Component has been added to this Room.  It is typically added to Kitchens to ensure that the heat given off by appliances to be included in the cooling load.  You might want to add 1000 BTUH for each computer also.")}},
    {itPeople, true, {T("A People Component can be added to any Room, but should be added to the room where the people would be in the afternoon.  If the number of people is unknown, use the number of bedrooms as an indicator.")}},
    {itPeople, false, {T("A People Component has been added to this room.  If the number of people is unknown, use the number of bedrooms as an indicator.  Is the "), kParent, T(" the room where the people would be in the afternoon?")}},
    {itRoom, true, {T("Rooms are added to Zones.  Select the name of the Room from the List or type it in (Tip: use 'All Rooms' for 'Whole House' calculations).  Zones own Room Components and Duct Components.")}},
    {itRoom, false, {T("As you can see in the Button Bar, there are many Components owned by Rooms.  Simply click on the one you want and fill out the Information Screen, then add it.")}},
    {itSkylight, true, {T("Ceilings own Skylights.  If this ceiling has a skylight, select its direction (click on the middle of compass for horizontal), and enter the skylight information.  If there is no skylight, select the Job and then add a different component.")}},
    {itSkylight, false, {T("The Skylight Component is owned by the ceiling component.  You can add as many skylights as you want to a ceiling.  When you are finished with skylights, select the Job in the tree and add a different component.")}},
    {itWall, true, {T("Only add exterior Walls. Interior walls have no heat loss so are ignored.  The Wall Component is owned by the Room Component.  After adding the Wall, you can add Windows and Door Components to it.")}},
    {itWall, false, {T("You can add Window, Door and Glass Door Components to this Wall.  If there are no more, you can select another Component in the Tree and add Components to it.")}},
    {itWindow, true, {T("Windows are owned by Wall Components and they do not own anything.  You can lump together all windows on this wall as one or you can add them individually.")}},
    {itWindow, false, {T("You have a Window owned by the "), kParent, T(" selected. You can add as many windows as necessary to this wall.  Walls also own Door and Glass Door Components.")}},
    {itZone, true, {T("After adding Design and Infiltration, add a Zone Component. The House itself owns the Zone components.  Typically each floor of a house should be a Zone.  Zones own Rooms and Duct Components.")}},
    {itZone, false, {T("To do the load calculation, add Rooms to the Zones.  If the Zone has ductwork and if that ductwork is exposed to the outside, then add a Duct Component.")}},
    };
    // clang-format on
    return rows;
}

// Fixed texts are read as Latin-1, so the table's strings must stay within that set.
QString sPiece(const Piece& arPiece, const GuidanceInputs& arIn) {
    switch (arPiece.eKind) {
    case PieceKind::Text:
        return QString::fromLatin1(arPiece.sText);
    case PieceKind::Selected:
        return arIn.sSelected;
    case PieceKind::Parent:
        return arIn.sParent;
    case PieceKind::Grandparent:
        return arIn.sGrandparent;
    case PieceKind::Article:
        // The article is chosen from bButtonUnderlined, so it follows the underline that rGuidance
        // read from the type's button.
        return arIn.bButtonUnderlined ? QStringLiteral(" have another ")
                                      : QStringLiteral(" have a ");
    }
    // Reached only for a kind outside the enum's listed values; such a piece adds nothing.
    return QString();
}

} // namespace

// Scans the rows in table order and returns the first whose type and template flag both match;
// slots whose names are empty add nothing, so the fixed text runs straight on.
QString sGuidanceText(const GuidanceInputs& arIn) {
    for (const GuidanceRow& row : Rows()) {
        if (row.iType != arIn.iType || row.bTemplate != arIn.bIsDefault)
            continue;
        QString sText;
        for (const Piece& piece : row.aPieces)
            sText += sPiece(piece, arIn);
        return sText;
    }
    return QString();
}

// A new message is made on each call, with the fixed heading and the text for these inputs; an
// unmatched type gives a message with empty text.
std::shared_ptr<CMessage> rGuidanceMsg(const GuidanceInputs& arIn) {
    auto rMsg = std::make_shared<CMessage>();
    rMsg->SetsHeading(QStringLiteral("What's Next?"));
    rMsg->SetsMsg(sGuidanceText(arIn));
    return rMsg;
}

// A null selection leaves all three names empty; a top-level node has no parent's parent, so its
// grandparent name is empty.
void ReadTreeNames(const plat::TreeNode* apSelected, GuidanceInputs& arIn) {
    const plat::TreeNode* pParent = apSelected ? apSelected->Parent() : nullptr;
    const plat::TreeNode* pGrandparent = pParent ? pParent->Parent() : nullptr;
    arIn.sSelected = apSelected ? apSelected->Text() : QString();
    arIn.sParent = pParent ? pParent->Text() : QString();
    arIn.sGrandparent = pGrandparent ? pGrandparent->Text() : QString();
}
