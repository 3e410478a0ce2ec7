#include "calc/CItemCalcR.h"

#include "calc/CCalcR.h"
#include "calc/CDesignTD.h"
#include "calc/CGeometryR.h"
#include "calc/IMsgSink.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Enums.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <limits>

namespace {

// The product of the factors in the order given, in double, converted once to a 32-bit
// whole number (halves to even; beyond 32 bits throws plat::OverflowError).
int32_t lLoad(double a, double b) {
    return plat::lCLng(a * b);
}
int32_t lLoad(double a, double b, double c) {
    return plat::lCLng(a * b * c);
}

// A whole-number product that must fit 32 bits.
int32_t lTimes(int32_t a, int32_t b) {
    const int64_t l = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    if (l > std::numeric_limits<int32_t>::max() || l < std::numeric_limits<int32_t>::min())
        throw plat::OverflowError();
    return static_cast<int32_t>(l);
}

// A choice id as the catalogues take it: a byte. An id outside 0 to 255 (a damaged or
// foreign job file) must find no record rather than stop every later calculation, so it
// becomes kNoRecordId, which no catalogue list uses.
constexpr uint8_t kNoRecordId = 255;
uint8_t yByte(int32_t alValue) {
    if (alValue < 0 || alValue > 254)
        return kNoRecordId;
    return static_cast<uint8_t>(alValue);
}

uint8_t yId(const CItem& arItem, int16_t aiIndex) {
    return yByte(arItem.iProps(aiIndex));
}

float fGross(const CItem& arItem) {
    const CAreaInfo* pArea = arItem.rAreaInfo();
    return pArea ? pArea->fArea() : 0.0f;
}

bool bIsAbove0(float afValue) {
    return afValue > 0.0f; // NaN is not above 0
}

// The direction code of the wall that owns a window or glass door.
uint8_t yParentDir(const CCalcR& arCalc, const CItem& arItem) {
    const plat::TreeNode* pParent = arCalc.rNodeOf(arItem).Parent();
    if (!pParent)
        throw plat::ObjectMissingError(
            QStringLiteral("No wall above the opening %1").arg(arItem.sLUID()));
    return yByte(arCalc.rItemOfNode(*pParent).iProps(3));
}

const QString kAreaZero = QStringLiteral("AreaZero");
const QString kPerimZero = QStringLiteral("PerimZero");
const QString kMiscZero = QStringLiteral("MiscZero");
const QString kPeopleZero = QStringLiteral("PeopleZero");
const QString kNoTD = QStringLiteral("NoTD");
const QString kGrossAreaZero = QStringLiteral("GrossAreaZero");
const QString kNetAreaZero = QStringLiteral("NetAreaZero");

} // namespace

void CItemCalcR::CalcHLHG(CItem& arItem) {
    const std::optional<CDesignTD> design = mrCalc.DesignTD();
    if (!design)
        throw plat::ObjectMissingError(QStringLiteral("The job has no design conditions"));
    const CDesignTD& td = *design;
    const int32_t W = td.iWTD();
    const double dW = W;

    switch (arItem.iType()) {
    case itCeiling: {
        float u = arItem.fValStored(3), uc = arItem.fValStored(2);
        mrCalc.rCeilings().FetchU(yId(arItem, 0), yId(arItem, 4), yId(arItem, 2), u, uc);
        arItem.SetfVal(3, u);
        arItem.SetfVal(2, uc);
        const double A = fMyNetArea(arItem);
        arItem.SetlVal(lsLoss, lLoad(dW, arItem.fVal(3), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDCeiling(arItem.iProps(2)), arItem.fVal(2), A));
        break;
    }
    case itDoor: {
        float u = arItem.fValStored(3), uc = arItem.fValStored(2);
        mrCalc.rDoors().FetchU(yId(arItem, 0), yId(arItem, 1), yId(arItem, 2), u, uc);
        arItem.SetfVal(3, u);
        arItem.SetfVal(2, uc);
        const double A = fGross(arItem);
        arItem.SetlVal(lsLoss, lLoad(dW, arItem.fVal(3), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDDoor(), arItem.fVal(2), A));
        break;
    }
    case itFireplace: {
        float Q = 0.0f;
        mrCalc.rFireplaces().FetchFireplaceCFM(arItem.iProps(0), Q);
        arItem.SetlVal(lsLoss, lLoad(td.iWTD(), 1.1, Q));
        arItem.SetlVal(lsLatent, 0);
        arItem.SetlVal(lsSensible, 0);
        break;
    }
    case itFloor: {
        float u = arItem.fValStored(3), uc = arItem.fValStored(2);
        mrCalc.rFloors().FetchU(yId(arItem, 0), yId(arItem, 1), yId(arItem, 2), u, uc);
        arItem.SetfVal(3, u);
        arItem.SetfVal(2, uc);
        const double A = fGross(arItem);
        const int32_t lLoc = arItem.iProps(0);
        // The sensible slot is written before the loss slot.
        if (lLoc == 4)
            arItem.SetlVal(lsSensible, lLoad(td.fETDFloorOverGarage(), arItem.fVal(2), A));
        else if (lLoc == 8)
            arItem.SetlVal(lsSensible, lLoad(td.iSTD(), arItem.fVal(2), A));
        if (lLoc == 6 || lLoc == 7) // slab: F-factor per foot of exposed perimeter
            arItem.SetlVal(lsLoss, lLoad(dW, arItem.fVal(3), arItem.fVal(1)));
        else
            arItem.SetlVal(lsLoss, lLoad(dW, arItem.fVal(3), A));
        break;
    }
    case itGlassdoor: {
        float u = arItem.fValStored(3), htm = arItem.fValStored(2);
        mrCalc.rGlassDoors().FetchU(yParentDir(mrCalc, arItem), yId(arItem, 0), yId(arItem, 1),
                                    yId(arItem, 3), yId(arItem, 2), yId(arItem, 5), yId(arItem, 4),
                                    yId(arItem, 6), u, htm);
        arItem.SetfVal(3, u);
        arItem.SetfVal(2, htm);
        const double A = fGross(arItem);
        arItem.SetlVal(lsLoss, lLoad(A, dW, arItem.fVal(3)));
        arItem.SetlVal(lsSensible, lLoad(A, arItem.fVal(2)));
        break;
    }
    case itInfilt: {
        float Qw = 0.0f, Qs = 0.0f;
        mrCalc.rInfilt().FetchInfiltCFM(Qw, Qs);
        arItem.SetlVal(lsLoss, lLoad(td.iWTD(), 1.1, Qw));
        arItem.SetlVal(lsLatent, lLoad(td.iGrDiff(), 0.68, Qs));
        arItem.SetlVal(lsSensible, lLoad(td.iSTD(), 1.1, Qs));
        break;
    }
    case itMisc:
        arItem.SetlVal(lsLoss, 0);
        arItem.SetlVal(lsLatent, 0);
        arItem.SetlVal(lsSensible, arItem.iProps(0));
        break;
    case itPeople:
        arItem.SetlVal(lsLoss, 0);
        arItem.SetlVal(lsLatent, lTimes(230, arItem.iProps(0)));
        arItem.SetlVal(lsSensible, lTimes(300, arItem.iProps(0)));
        break;
    case itSkylight: {
        float u = arItem.fValStored(3), htm = arItem.fValStored(2);
        mrCalc.rSkylights().FetchU(yId(arItem, 0), yId(arItem, 1), yId(arItem, 2), yId(arItem, 4),
                                   yId(arItem, 3), u, htm);
        arItem.SetfVal(3, u);
        arItem.SetfVal(2, htm);
        const double A = fGross(arItem);
        arItem.SetlVal(lsLoss, lLoad(A, dW, arItem.fVal(3)));
        arItem.SetlVal(lsSensible, lLoad(A, arItem.fVal(2)));
        break;
    }
    case itWall:
        CalcWall(arItem, td, W);
        break;
    case itWindow: {
        float u = arItem.fValStored(3), htm = arItem.fValStored(2);
        mrCalc.rWindows().FetchU(yParentDir(mrCalc, arItem), yId(arItem, 0), yId(arItem, 2),
                                 yId(arItem, 1), yId(arItem, 4), yId(arItem, 3), yId(arItem, 5), u,
                                 htm);
        arItem.SetfVal(3, u);
        arItem.SetfVal(2, htm);
        const double A = fGross(arItem);
        arItem.SetlVal(lsLoss, lLoad(A, dW, arItem.fVal(3)));
        arItem.SetlVal(lsSensible, lLoad(A, arItem.fVal(2)));
        break;
    }
    default: // Design, Duct, Job, Room, Zone: their sums belong to the building calculation
        break;
    }
}

void CItemCalcR::CalcWall(CItem& arItem, const CDesignTD& td, int32_t alWTD) {
    // Exterior 13 is a choice no construction record carries; such a wall becomes the
    // nearest one that exists, and keeps the change.
    if (arItem.iProps(2) == 13) {
        arItem.SetiProps(2, 28);
        arItem.SetiProps(1, 17);
    }
    float u = arItem.fValStored(3);
    int32_t lGroup = 0;
    mrCalc.rWalls().FetchU(yId(arItem, 0), yId(arItem, 1), yId(arItem, 2), u, lGroup);
    arItem.SetfVal(3, u);
    arItem.SetfVal(2, arItem.fVal(3)); // walls have one U for both seasons
    const double A = fMyNetArea(arItem);

    const int32_t lType = arItem.iProps(0);
    switch (lType) {
    case 5:
    case 11:
    case 12:
        arItem.SetlVal(lsLoss, lLoad(alWTD, arItem.fVal(3), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDWall41(lGroup), arItem.fVal(2), A));
        break;
    case 9:
    case 10: // partitions: the entered differences take the place of the design ones
        arItem.SetlVal(lsLoss, lLoad(arItem.fVal(3), arItem.iProps(4), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDWall(lType, arItem.iProps(5)), arItem.fVal(2), A));
        break;
    default:
        arItem.SetlVal(lsLoss, lLoad(alWTD, arItem.fVal(3), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDWall(lType, 0), arItem.fVal(2), A));
        break;
    }
}

void CItemCalcR::ApplyRule(CItem& arItem, const QString& asKey, int aiSlot, uint8_t ayKind,
                           int16_t aiPriority, bool abRaise, bool abClear) {
    IMsgSink* pSink = mrCalc.pMsgSink();
    if (abRaise && arItem.yErrorState(aiSlot) == 0) {
        arItem.SetyErrorState(aiSlot, ayKind);
        if (pSink)
            pSink->HaveError(asKey, arItem, ayKind, aiPriority);
    }
    if (abClear && arItem.yErrorState(aiSlot) == ayKind) {
        if (pSink)
            pSink->RemoveError(asKey, arItem, aiPriority);
        arItem.SetyErrorState(aiSlot, 0);
    }
}

void CItemCalcR::ErrorCheck(CItem& arItem) {
    if (arItem.bIsDefault())
        return;
    switch (arItem.iType()) {
    case itDoor:
    case itGlassdoor:
    case itSkylight:
    case itWindow: {
        const bool bOK = bIsAbove0(fGross(arItem));
        ApplyRule(arItem, kAreaZero, 0, ekError, 0, !bOK, bOK);
        break;
    }
    case itFloor: {
        const bool bAreaOK = bIsAbove0(fGross(arItem));
        ApplyRule(arItem, kAreaZero, 0, ekError, 0, !bAreaOK, bAreaOK);
        const int32_t lLoc = arItem.iProps(0);
        const bool bSlab = lLoc == 6 || lLoc == 7;
        const bool bPerimOK = bIsAbove0(arItem.fValStored(1));
        ApplyRule(arItem, kPerimZero, 1, ekWarning, 1, bSlab && !bPerimOK, bSlab && bPerimOK);
        ApplyRule(arItem, kPerimZero, 1, ekWarning, 1, false, !bSlab);
        break;
    }
    case itMisc:
        ApplyRule(arItem, kMiscZero, 0, ekError, 0, arItem.iProps(0) < 1, arItem.iProps(0) > 0);
        break;
    case itPeople:
        ApplyRule(arItem, kPeopleZero, 0, ekError, 0, arItem.iProps(0) < 1, arItem.iProps(0) > 0);
        break;
    case itWall: {
        const int32_t lType = arItem.iProps(0);
        const bool bPartition = lType == 9 || lType == 10;
        const int32_t lWinter = arItem.iProps(4);
        const int32_t lSummer = arItem.iProps(5);
        ApplyRule(arItem, kNoTD, 2, ekError, 0, bPartition && lWinter == 0 && lSummer == 0,
                  bPartition && (lSummer > 0 || lWinter > 0));
        ApplyRule(arItem, kNoTD, 2, ekError, 0, false, !bPartition);
        break;
    }
    default:
        break;
    }
    AdjustMyNodeImage(arItem);
}

float CItemCalcR::fMyNetArea(CItem& arItem) {
    const float fGrossArea = fGross(arItem);
    const bool bGrossOK = bIsAbove0(fGrossArea);
    ApplyRule(arItem, kGrossAreaZero, 0, ekError, 0, !bGrossOK, bGrossOK);

    float fNet = fGrossArea;
    for (const plat::TreeNode* p = mrCalc.rNodeOf(arItem).Child(); p; p = p->Next())
        fNet = fNet - fGross(mrCalc.rItemOfNode(*p));
    const bool bNetOK = bIsAbove0(fNet);
    ApplyRule(arItem, kNetAreaZero, 1, ekError, 1, !bNetOK, bNetOK);
    return bNetOK ? fNet : 0.0f;
}

void CItemCalcR::BeforeFValRead(CItem& arItem, int16_t aiIndex) {
    if (arItem.iType() != itInfilt || (aiIndex != 0 && aiIndex != 1) || arItem.iProps(2) != 1)
        return;
    float fSummer = 0.0f, fWinter = 0.0f;
    CGeometryR::CalcInfiltACH(arItem.iProps(0), mrCalc.fFloorArea(), fSummer, fWinter);
    arItem.SetfVal(0, fSummer);
    arItem.SetfVal(1, fWinter);
}

void CItemCalcR::AdjustMyNodeImage(CItem& arItem) {
    uint8_t yState = 0;
    for (int slot = 2; slot >= 0; --slot) {
        if (arItem.yErrorState(slot) > 0)
            yState = arItem.yErrorState(slot);
    }
    switch (yState) {
    case ekNone:
        AdjustNodeImage(arItem);
        break;
    case ekError: {
        plat::TreeNode& node = arItem.rMyNode();
        node.SetImage(QStringLiteral("Error"));
        node.EnsureVisible();
        break;
    }
    case ekWarning:
        arItem.rMyNode().SetImage(QStringLiteral("Warning"));
        break;
    default:
        break;
    }
}

void CItemCalcR::AdjustNodeImage(CItem& arItem) {
    plat::TreeNode& node = arItem.rMyNode();
    switch (arItem.iType()) {
    case itCeiling:
    case itJob:
    case itRoom:
    case itWall:
    case itZone:
        if (node.Children() == 0)
            node.SetImage(QStringLiteral("Collapsed"));
        else if (node.Expanded())
            node.SetImage(QStringLiteral("Expanded"));
        else
            node.SetImage(QStringLiteral("CollapsedWithKids"));
        break;
    default:
        node.SetImage(QStringLiteral("Leaf"));
        break;
    }
}
