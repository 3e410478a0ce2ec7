/*
 * Places a temperature-difference widget, then gives it the step caption and tag for the type of
 * component in view.
 */
#include "commercial/panels/TempDiffC.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "ui/CTempDiff.h"

void DrawTempDiffC(CTempDiff& arTD, const CItem* apInView, int32_t alLeft, int32_t alTop,
                   int32_t alWidth, plat::Container* apContainer) {
    arTD.Draw(alLeft, alTop, alWidth, apContainer);
    const int32_t iType = apInView ? apInView->iType() : ctFloor;
    const QString sStep5 = QStringLiteral("5. Enter actual temperature difference.");
    // Each caption pairs its text with a tag for its type, so the same widget is tagged CeilingTD,
    // FloorTD or PartitionTD.
    switch (iType) {
    case ctCeiling:
        arTD.SetCaption({QStringLiteral("4. Enter actual temperature difference."),
                         QStringLiteral("CeilingTD")});
        break;
    case ctFloor:
        arTD.SetCaption({sStep5, QStringLiteral("FloorTD")});
        break;
    case ctPartition:
        arTD.SetCaption({sStep5, QStringLiteral("PartitionTD")});
        break;
    default:
        break;
    }
}
