/*
 * Sets a component's tree image from its validation state. Slots 0, 1 and 2 are read in that
 * order, and the first one that is not ekNone decides the image.
 */
#include "commercial/calc/CNodeImageC.h"

#include "model/CItem.h"
#include "model/CJobHost.h"
#include "model/Enums.h"
#include "platform/core/TreeNodes.h"

namespace {
const QString kErrorImage = QStringLiteral("Error");
const QString kWarningImage = QStringLiteral("Warning");
} // namespace

void CNodeImageC::AdjustMyNodeImage(CItem& arItem, CJobHost& arHost) {
    AdjustMyNodeImage(arItem, arItem.rMyNode(), arHost);
}

void CNodeImageC::AdjustMyNodeImage(CItem& arItem, plat::TreeNode& arNode, CJobHost& arHost) {
    // With slot 0 empty, slot 1 a warning and slot 2 an error, the image is "Warning".
    uint8_t yState = arItem.yErrorState(0);
    if (yState == ekNone)
        yState = arItem.yErrorState(1);
    if (yState == ekNone)
        yState = arItem.yErrorState(2);
    switch (yState) {
    case ekNone:
        // With no state in any slot, the host restores the ordinary image.
        arHost.AdjustNodeImage(arItem);
        break;
    case ekError:
        arNode.SetImage(kErrorImage);
        break;
    case ekWarning:
        arNode.SetImage(kWarningImage);
        break;
    default:
        break;
    }
}
