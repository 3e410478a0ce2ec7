#include "programs/commercial/CommercialChangeAll.h"

#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "model/CItem.h"

namespace {

namespace cip = CommItemProps;

// A door's area is its own number of doors times the standard area of its (new) type.
void DoorAreaFollowsType(CItem& arDoor, const CItem&, IChangeAllHost&) {
    static const CResDoor kDoors;
    if (CAreaInfo* pArea = arDoor.rAreaInfo())
        pArea->SetfArea(static_cast<float>(arDoor.iProps(cip::Door::iQuantity)) *
                        kDoors.fGetArea(arDoor.iProps(cip::Door::iType)));
}

// A list quoted as it stands, after the prefix.
ChangeAllLine Quote(const char* asListTag, const char* asPrefix = "") {
    return {QString::fromLatin1(asListTag), QString::fromLatin1(asPrefix), false, QString()};
}
// A list quoted only while the panel shows it.
ChangeAllLine QuoteShown(const char* asListTag) {
    return {QString::fromLatin1(asListTag), QString(), true, QString()};
}

} // namespace

std::vector<ChangeAllRule> CommercialChangeAll(const EditionTypeCodes& c) {
    return {
        // The third list carries one of three tags by ceiling type; the one on the panel
        // is quoted. The temperature differences go along whether shown or not.
        {c.iCeiling,
         "If you click on OK, I will change all the other ceilings to be:",
         {Quote("LstCeilingType"),
          Quote("LstCeilingConstr"),
          QuoteShown("LstCeilingColor"),
          QuoteShown("LstCeilingFloorCover"),
          QuoteShown("LstCeilingDeckInsul"),
          QuoteShown("LstCeilingInsulNA"),
          {QStringLiteral("LstCeilingInsul"), QString(), false, QStringLiteral("Not applicable")}},
         "I will set their summer and winter temperature differences too.",
         "TempDWinter",
         "Ceilings",
         {0, 1, 2, 3, 4, 5, 6},
         {}},
        {c.iDoor,
         "If you click on OK, I will change all the other doors to be:",
         {Quote("LstDoorType"), Quote("LstDoorConstr"), Quote("LstDoorStorm")},
         "I won't change their quantity or the number of openings.",
         "",
         "Doors",
         {cip::Door::iType, cip::Door::iConstr, cip::Door::iStorm},
         &DoorAreaFollowsType},
        {c.iFloor,
         "If you click on OK, I will change all the other floors to be:",
         {Quote("LstFloorLoc"), Quote("LstFloorType", "Type: "),
          Quote("LstFloorInsul", "Insulation: ")},
         "I won't change their area (or perimeter if applicable).",
         "",
         "Floors",
         {0, 1, 2},
         {}},
        {c.iPartition,
         "If you click on OK, I will change all the other partitions to be:",
         {Quote("LstPartitionConstr"), Quote("LstPartitionFinish"),
          Quote("LstPartitionInsul", "Insulation: ")},
         "I won't change their area or their temperature differences.",
         "",
         "Partitions",
         {0, 1, 2},
         {}},
        {c.iSkylight,
         "If you click on OK, I will change all the other skylights to be:",
         {Quote("LstSkylightType"), Quote("LstSkylightTreatment")},
         "I won't change their area, direction, or angle.",
         "",
         "Skylights",
         {0, 1},
         {}},
        {c.iWall,
         "If you click on OK, I will change all the other walls to be:",
         {Quote("LstWallType"), Quote("LstWallInsul"), Quote("LstWallColor")},
         "",
         "",
         "Walls",
         {0, 1, 2},
         {}},
        {c.iWindow,
         "If you click on OK, I will change all the other windows to be:",
         {Quote("LstWindowPanes"), Quote("LstWindowThickness"), Quote("LstWindowTreatment"),
          Quote("LstWindowInsideShading")},
         "I won't change the settings for outside shading",
         "",
         "Windows",
         {0, 1, 2, 3},
         {}},
    };
}
