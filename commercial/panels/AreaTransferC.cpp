/*
 * Carries area data between the model and the commercial area widget. A helper learns from the
 * main form's item buttons whether the job has a ceiling. XFerToScreen copies a component's area
 * record into the widget with change tracking switched off. RectangleAdded passes a new
 * rectangle's sides on to the volume widget as suggestions.
 */
#include "commercial/panels/AreaTransferC.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CVolume.h"
#include "model/CAreaInfo.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "ui/CArea.h"
#include "ui/frmMain.h"

namespace AreaTransferC {

bool bJobHasCeiling(const frmMain& arMain) {
    auto& buttons = const_cast<frmMain&>(arMain).cmdItemButton();
    // A button array without a Ceiling slot reads as a job without a ceiling.
    if (ctCeiling < buttons.LBound() || ctCeiling > buttons.UBound())
        return false;
    return buttons(ctCeiling).FontUnderline();
}

void XFerToScreen(CArea& arArea, const CAreaInfo& arInfo, bool abJobHasCeiling, float afFloorArea) {
    // Tracking stays off while the fields are written so that the transfer is not taken as typing;
    // it is switched back on at the end.
    arArea.bChangeEnabled(false);
    // Writing the area empties the dimension boxes: it goes first.
    const bool bFirstCeiling = arInfo.MyType() == ctCeiling && !abJobHasCeiling;
    // For example, the first ceiling of a job with 1200 ft² of floor shows 1200, whatever its own
    // record holds.
    arArea.fArea(bFirstCeiling ? afFloorArea : arInfo.fArea());
    arArea.fFt2(arInfo.fFt2());
    arArea.fIn2(arInfo.fIn2());
    arArea.fFt1(arInfo.fFt1());
    arArea.fIn1(arInfo.fIn1());
    arArea.TurnRedPlusOff();
    arArea.bChangeEnabled(true);
}

void RectangleAdded(CVolume& arVolume, int32_t aiType, float afDim1, float afDim2) {
    if (aiType == ctWall) {
        arVolume.SetSuggestions(plat::lCLng(afDim1), plat::lCLng(afDim2));
    } else if (aiType == ctFloor) {
        // Each side of a floor goes in as a length with a height of 0.
        arVolume.SetSuggestions(plat::lCLng(afDim1), 0);
        arVolume.SetSuggestions(plat::lCLng(afDim2), 0);
    }
}

} // namespace AreaTransferC
