#include "commercial/calc/CNodeImageC.h"

#include "model/CItem.h"
#include "model/CJobHost.h"
#include "model/Enums.h"
#include "platform/core/TreeNodes.h"

void CNodeImageC::AdjustMyNodeImage(CItem& arItem, CJobHost& arHost) {
    uint8_t yState = ekNone;
    for (int iSlot = 2; iSlot >= 0; --iSlot) {
        if (arItem.yErrorState(iSlot) != ekNone)
            yState = arItem.yErrorState(iSlot);
    }
    switch (yState) {
    case ekNone:
        arHost.AdjustNodeImage(arItem);
        break;
    case ekError:
        arItem.rMyNode().SetImage(QStringLiteral("Error"));
        break;
    case ekWarning:
        arItem.rMyNode().SetImage(QStringLiteral("Warning"));
        break;
    default:
        break;
    }
}
