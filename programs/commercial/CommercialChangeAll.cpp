/*
 * Builds the commercial program's Change All rules from the edition's type codes, one rule each
 * for ceilings, doors, floors, partitions, skylights, walls and windows. Each rule holds the
 * confirmation text, the panel lists it quotes, a closing remark, the plural caption, the property
 * slots copied to the other items and an optional function run on each changed item. Only the door
 * rule has such a function, and it recomputes the door's area after its type has been copied.
 */
#include "programs/commercial/CommercialChangeAll.h"

#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "model/CItem.h"

namespace {

namespace cip = CommItemProps;

// A door's area is its own number of doors times the standard area of its (new) type.
void DoorAreaFollowsType(CItem& arDoor, const CItem&, IChangeAllHost&) {
    // One catalogue is built on the first call and serves every later call; it supplies the
    // standard area for each door type.
    static const CResDoor kDoors;
    // A door without area info is left unchanged. Example: a quantity of 3 and a type whose
    // catalogue area is 20 give an area of 60; the quantity itself is never copied, so each door
    // keeps its own.
    if (CAreaInfo* pArea = arDoor.rAreaInfo())
        pArea->SetfArea(static_cast<float>(arDoor.iProps(cip::Door::iQuantity)) *
                        kDoors.fGetArea(arDoor.iProps(cip::Door::iType)));
}

} // namespace

// Types with no entry here, such as Design, Duct or Job, get no rule from this list.
std::vector<ChangeAllRule> CommercialChangeAll(const EditionTypeCodes& c) {
    // In every rule the number of quoted lines equals the number of copied slots: the seven
    // ceiling lines pair with slots 0 to 6, and the window's four with slots 0 to 3. Doors name
    // their slots from the door properties, where the other types use plain numbers counted from
    // 0. An empty remark or empty fifth field leaves that part of the rule blank, as for walls.
    return {
        // The third list carries one of three tags by ceiling type; the one on the panel
        // is quoted. The temperature differences go along whether shown or not.
        {c.iCeiling,
         "If you click on OK, I will change all the other ceilings to be:",
         {ChangeAllLine::Quote("LstCeilingType"),
          ChangeAllLine::Quote("LstCeilingConstr"),
          ChangeAllLine::QuoteShown("LstCeilingColor"),
          ChangeAllLine::QuoteShown("LstCeilingFloorCover"),
          ChangeAllLine::QuoteShown("LstCeilingDeckInsul"),
          ChangeAllLine::QuoteShown("LstCeilingInsulNA"),
          {QStringLiteral("LstCeilingInsul"), QString(), false, QStringLiteral("Not applicable")}},
         "I will set their summer and winter temperature differences too.",
         "TempDWinter",
         "Ceilings",
         {0, 1, 2, 3, 4, 5, 6},
         {}},
        {c.iDoor,
         "If you click on OK, I will change all the other doors to be:",
         {ChangeAllLine::Quote("LstDoorType"), ChangeAllLine::Quote("LstDoorConstr"),
          ChangeAllLine::Quote("LstDoorStorm")},
         "I won't change their quantity or the number of openings.",
         "",
         "Doors",
         {cip::Door::iType, cip::Door::iConstr, cip::Door::iStorm},
         &DoorAreaFollowsType},
        {c.iFloor,
         "If you click on OK, I will change all the other floors to be:",
         {ChangeAllLine::Quote("LstFloorLoc"), ChangeAllLine::Quote("LstFloorType", "Type: "),
          ChangeAllLine::Quote("LstFloorInsul", "Insulation: ")},
         "I won't change their area (or perimeter if applicable).",
         "",
         "Floors",
         {0, 1, 2},
         {}},
        {c.iPartition,
         "If you click on OK, I will change all the other partitions to be:",
         {ChangeAllLine::Quote("LstPartitionConstr"), ChangeAllLine::Quote("LstPartitionFinish"),
          ChangeAllLine::Quote("LstPartitionInsul", "Insulation: ")},
         "I won't change their area or their temperature differences.",
         "",
         "Partitions",
         {0, 1, 2},
         {}},
        {c.iSkylight,
         "If you click on OK, I will change all the other skylights to be:",
         {ChangeAllLine::Quote("LstSkylightType"), ChangeAllLine::Quote("LstSkylightTreatment")},
         "I won't change their area, direction, or angle.",
         "",
         "Skylights",
         {0, 1},
         {}},
        {c.iWall,
         "If you click on OK, I will change all the other walls to be:",
         {ChangeAllLine::Quote("LstWallType"), ChangeAllLine::Quote("LstWallInsul"),
          ChangeAllLine::Quote("LstWallColor")},
         "",
         "",
         "Walls",
         {0, 1, 2},
         {}},
        {c.iWindow,
         "If you click on OK, I will change all the other windows to be:",
         {ChangeAllLine::Quote("LstWindowPanes"), ChangeAllLine::Quote("LstWindowThickness"),
          ChangeAllLine::Quote("LstWindowTreatment"),
          ChangeAllLine::Quote("LstWindowInsideShading")},
         "I won't change the settings for outside shading",
         "",
         "Windows",
         {0, 1, 2, 3},
         {}},
    };
}
