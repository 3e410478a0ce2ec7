/*
 * Fills a panel list whose entries depend on the choice made in another list of the same panel.
 * LoadListBox picks a rule from the component type and the list's exact tag, reads the leading
 * list's chosen id through lLeadingID, and has the matching catalogue in mrCalc load the list
 * through a CChoiceBox wrapped around it. Lists whose length follows their content then get their
 * height set, and the floor type list also shows or hides the perimeter widget.
 */
#include "commercial/panels/CListFillC.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ListBox.h"
#include "ui/CChoiceBox.h"
#include "ui/CPerimeter.h"
#include "ui/CRunTimeUI.h"

CListFillC::CListFillC(CCalcC& arCalc, PanelControls& arControls, CRunTimeUI& arRunTimeUI,
                       CPerimeter& arPerimeter)
    : mrCalc(arCalc), mrControls(arControls), mrRunTimeUI(arRunTimeUI), mrPerimeter(arPerimeter) {}

int32_t CListFillC::lLeadingID(const plat::ListControl* apList) {
    // The range check covers an empty list (ListCount 0) as well as a negative or stale index, and
    // all of them fall back to id 1.
    if (!apList || apList->ListIndex() < 0 || apList->ListIndex() >= apList->ListCount())
        return 1;
    return apList->ItemData(apList->ListIndex());
}

void CListFillC::SetHeight(plat::ListControl& arList) const {
    // Only a ListBox has its height adjusted; any other kind of ListControl keeps its size.
    if (auto* pBox = dynamic_cast<plat::ListBox*>(&arList))
        mrRunTimeUI.SetHeight(*pBox);
}

void CListFillC::LoadListBox(int32_t aiType, plat::ListControl& arList) {
    const QString sTag = arList.Tag();
    // An exact, case-sensitive match against the list's tag.
    auto is = [&sTag](const char* asTag) { return sTag == QLatin1String(asTag); };
    CChoiceBox box(arList);
    switch (aiType) {
    case ctCeiling:
        if (is("LstCeilingConstr") || is("LstCeilingThird") || is("LstCeilingDeckInsul") ||
            is("LstCeilingFloorCover") || is("LstCeilingInsulNA") || is("LstCeilingInsul")) {
            mrCalc.rCeilings().LoadBox(
                box, static_cast<int16_t>(lLeadingID(mrControls.ceiling.lstType)));
            SetHeight(arList);
        }
        break;
    case ctDoor:
        if (is("LstDoorConstr")) {
            const auto iDoorType = static_cast<int16_t>(lLeadingID(mrControls.door.lstType));
            mrCalc.rDoors().LoadBox(box, iDoorType);
            // The storm list may be absent; when present it gets the same entries as the
            // construction list, keyed by the same door type.
            if (plat::ListBox* pStorm = mrControls.door.lstStorm) {
                CChoiceBox storm(*pStorm);
                mrCalc.rDoors().LoadBox(storm, iDoorType);
            }
        }
        break;
    case ctFloor:
        if (is("LstFloorLoc")) {
            // The location list leads the others and depends on nothing, so it loads with 0.
            mrCalc.rFloors().LoadBox(box, 0);
        } else if (is("LstFloorType") || is("LstFloorInsul")) {
            const int32_t lLocation = lLeadingID(mrControls.floor.lstLoc);
            mrCalc.rFloors().LoadBox(box, lLocation);
            SetHeight(arList);
            // Only the type list toggles the widget: location id 4 shows it, 3 hides it.
            if (is("LstFloorType"))
                mrPerimeter.bPerimVisible(lLocation >= kFirstSlabLocation);
        }
        break;
    case ctPartition:
        if (is("LstPartitionFinish")) {
            mrCalc.rPartitions().LoadBox(box, lLeadingID(mrControls.partition.lstConstr), 0);
            SetHeight(arList);
        } else if (is("LstPartitionInsul")) {
            // Insulation reads both construction and finish, so the finish list must be filled and
            // selected before this runs.
            mrCalc.rPartitions().LoadBox(box, lLeadingID(mrControls.partition.lstConstr),
                                         lLeadingID(mrControls.partition.lstFinish));
            SetHeight(arList);
        }
        break;
    case ctPeople:
        if (is("PeopleAct") || is("LstPeopleApplication"))
            mrCalc.rPeople().LoadBox(box, 0);
        break;
    case ctWall:
        if (is("LstWallType")) {
            mrCalc.rWalls().LoadBox(box, 0);
        } else if (is("LstWallInsul")) {
            mrCalc.rWalls().LoadBox(box, lLeadingID(mrControls.wall.lstType));
            SetHeight(arList);
        } else if (is("LstWallColor")) {
            // The colour entries come from no catalogue, so the old ones are cleared by hand; wall
            // type 8 gives the single entry with data 0, type 7 gives the entries 1 and 2.
            arList.Clear();
            if (lLeadingID(mrControls.wall.lstType) >= kFirstBelowGradeWall) {
                box.AddItem(QStringLiteral("Not applicable"), 0);
            } else {
                box.AddItem(QStringLiteral("Dark color"), 1);
                box.AddItem(QStringLiteral("Light color"), 2);
            }
        }
        break;
    // An unknown component type leaves the list as it is.
    default:
        break;
    }
}
