/*
 * Computes each residential component's heat loss and latent and sensible gain from catalogue
 * U-factors, its area and the design temperature differences, and validates its inputs. CalcHLHG
 * takes the running pass's differences, or else the job's current ones, and dispatches on
 * component type. Walls go through CalcWall; walls and ceilings take their net area from
 * fMyNetArea. U-factors from the catalogue are stored into fVal before the loads read them back,
 * and results go to lVal slots lsLoss, lsLatent and lsSensible. ErrorCheck and fMyNetArea raise or
 * clear findings through ApplyRule, and AdjustMyNodeImage then sets the tree image from the
 * resulting validation slots.
 */
#include "calc/CItemCalcR.h"

#include "calc/CCalcR.h"
#include "calc/CDesignTD.h"
#include "calc/CGeometryR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CatalogueTools.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IMsgSink.h"
#include "model/NodeImage.h"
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
    // The three factors multiply left to right in double before the one rounding, so a float
    // U-factor enters at its stored precision: 70 x 0.5 x 20 gives 700.
    return plat::lCLng(a * b * c);
}

// A glass opening's loads from its U-factor and heat transfer multiplier, both kept:
// loss = area x winter difference x U, sensible gain = area x HTM.
void SetGlassLoads(CItem& arItem, float afU, float afHTM, double adWTD) {
    // Both factors are stored first, so the item keeps the values its loads were computed from.
    arItem.SetfVal(uvHeating, afU);
    arItem.SetfVal(uvCooling, afHTM);
    // The opening's own area; nothing is subtracted from it.
    const double A = CGeometryR::fAreaOf(arItem);
    // The values just stored, as stored: a float keeps its bits through the store.
    arItem.SetlVal(lsLoss, lLoad(A, adWTD, afU));
    // Sensible gain needs no temperature difference: 20 sq ft at an HTM of 30 gives 600.
    arItem.SetlVal(lsSensible, lLoad(A, afHTM));
}

uint8_t yId(const CItem& arItem, int16_t aiIndex) {
    return CatalogueTools::yChoiceId(arItem.iProps(aiIndex));
}

bool bIsAbove0(float afValue) {
    return afValue > 0.0f; // NaN is not above 0
}

// The direction code of the wall that owns a window or glass door.
uint8_t yParentDir(const CCalcR& arCalc, const CItem& arItem) {
    // An opening's direction is its wall's, so an opening node with no parent cannot be
    // calculated.
    const plat::TreeNode* pParent = arCalc.rNodeOf(arItem).Parent();
    if (!pParent)
        throw plat::ObjectMissingError(
            QStringLiteral("No wall above the opening %1").arg(arItem.sLUID()));
    return CatalogueTools::yChoiceId(arCalc.rItemOfNode(*pParent).iProps(wpDirection));
}

// Finding keys; a rule's raise and clear calls pass the same key, so one finding is matched across
// calls.
const QString kAreaZero = QStringLiteral("AreaZero");
const QString kPerimZero = QStringLiteral("PerimZero");
const QString kMiscZero = QStringLiteral("MiscZero");
const QString kPeopleZero = QStringLiteral("PeopleZero");
const QString kNoTD = QStringLiteral("NoTD");
const QString kNoU = QStringLiteral("NoU");
const QString kGrossAreaZero = QStringLiteral("GrossAreaZero");
const QString kNetAreaZero = QStringLiteral("NetAreaZero");
const QString kErrorImage = QStringLiteral("Error");
const QString kWarningImage = QStringLiteral("Warning");

} // namespace

inline void CItemCalcR::ApplyRule(CItem& arItem, const QString& asKey, int aiSlot, uint8_t ayKind,
                                  int16_t aiPriority, bool abRaise, bool abClear) {
    // Every finding goes to the message sink of the owning calculation.
    ApplyFindingRule(arItem, mrCalc.rMsgSink(), asKey, aiSlot, ayKind, aiPriority, abRaise,
                     abClear);
}

// The loads below read the component's decimals as stored: the read rule (BeforeFValRead)
// refreshes only the Infiltration's air changes, which no load here reads through fVal.
void CItemCalcR::CalcHLHG(CItem& arItem) {
    // Within a calculation its differences; otherwise those of the job at this moment.
    std::optional<CDesignTD> fresh;
    // Non-null only while a building pass is running. The optional fresh lives to the end of this
    // method so that pTD, when it points into it, stays valid for the call below.
    const CDesignTD* pTD = mrCalc.pPassDesign();
    if (!pTD) {
        fresh = mrCalc.DesignTD();
        if (!fresh)
            throw plat::ObjectMissingError(QStringLiteral("The job has no design conditions"));
        pTD = &*fresh;
    }
    CalcHLHG(arItem, *pTD);
}

void CItemCalcR::CalcHLHG(CItem& arItem, const CDesignTD& td) {
    const int32_t W = td.iWTD();
    // A double copy so that every lLoad product is formed in double.
    const double dW = W;

    switch (arItem.iType()) {
    case itCeiling: {
        // The stored U-factors are the starting values; FetchU updates them by reference.
        float u = arItem.fValStored(uvHeating), uc = arItem.fValStored(uvCooling);
        mrCalc.rCeilings().FetchU(yId(arItem, cpType), yId(arItem, cpInsul),
                                  yId(arItem, cpRoofColor), u, uc);
        arItem.SetfVal(uvHeating, u);
        arItem.SetfVal(uvCooling, uc);
        // fMyNetArea also raises or clears the area findings while the load is computed.
        const double A = fMyNetArea(arItem);
        arItem.SetlVal(lsLoss, lLoad(dW, arItem.fValStored(uvHeating), A));
        // The cooling difference depends on the roof colour choice.
        arItem.SetlVal(lsSensible, lLoad(td.fETDCeiling(arItem.iProps(cpRoofColor)),
                                         arItem.fValStored(uvCooling), A));
        break;
    }
    case itDoor: {
        float u = arItem.fValStored(uvHeating), uc = arItem.fValStored(uvCooling);
        mrCalc.rDoors().FetchU(yId(arItem, drMaterial), yId(arItem, drCore), yId(arItem, drStorm),
                               u, uc);
        arItem.SetfVal(uvHeating, u);
        arItem.SetfVal(uvCooling, uc);
        const double A = CGeometryR::fAreaOf(arItem);
        arItem.SetlVal(lsLoss, lLoad(dW, arItem.fValStored(uvHeating), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDDoor(), arItem.fValStored(uvCooling), A));
        break;
    }
    case itFireplace: {
        float Q = 0.0f;
        mrCalc.rFireplaces().FetchFireplaceCFM(arItem.iProps(fpQuality), Q);
        // Loss = winter difference x 1.1 x CFM, e.g. 70 x 1.1 x 50 = 3850; a fireplace adds no
        // gain.
        arItem.SetlVal(lsLoss, lLoad(td.iWTD(), 1.1, Q));
        arItem.SetlVal(lsLatent, 0);
        arItem.SetlVal(lsSensible, 0);
        break;
    }
    case itFloor: {
        float u = arItem.fValStored(uvHeating), uc = arItem.fValStored(uvCooling);
        mrCalc.rFloors().FetchU(yId(arItem, flLocation), yId(arItem, flType), yId(arItem, flInsul),
                                u, uc);
        arItem.SetfVal(uvHeating, u);
        arItem.SetfVal(uvCooling, uc);
        const double A = CGeometryR::fAreaOf(arItem);
        // Only the over-garage and mobile-home locations write lsSensible; other locations leave
        // that slot as it was.
        const int32_t lLoc = arItem.iProps(flLocation);
        // The sensible slot is written before the loss slot.
        if (lLoc == flOverGarage)
            arItem.SetlVal(lsSensible,
                           lLoad(td.fETDFloorOverGarage(), arItem.fValStored(uvCooling), A));
        else if (lLoc == flMobileHome)
            arItem.SetlVal(lsSensible, lLoad(td.iSTD(), arItem.fValStored(uvCooling), A));
        // A slab's heating factor is per foot of exposed perimeter.
        if (lLoc == flSlab || lLoc == flSlabWithDucts)
            arItem.SetlVal(lsLoss,
                           lLoad(dW, arItem.fValStored(uvHeating), arItem.fValStored(fvPerimeter)));
        else
            arItem.SetlVal(lsLoss, lLoad(dW, arItem.fValStored(uvHeating), A));
        break;
    }
    case itGlassdoor: {
        float u = arItem.fValStored(uvHeating), htm = arItem.fValStored(uvCooling);
        // The direction comes from the parent wall, so this throws plat::ObjectMissingError for a
        // glass door without one.
        mrCalc.rGlassDoors().FetchU(yParentDir(mrCalc, arItem), yId(arItem, gdStyle),
                                    yId(arItem, gdType), yId(arItem, gdFrame), yId(arItem, gdGlass),
                                    yId(arItem, gdCoating), yId(arItem, gdInShade),
                                    yId(arItem, gdUnshaded), u, htm);
        SetGlassLoads(arItem, u, htm, dW);
        break;
    }
    case itInfilt: {
        float Qw = 0.0f, Qs = 0.0f;
        // Fills winter and summer CFM in one call.
        mrCalc.rInfilt().FetchInfiltCFM(Qw, Qs);
        arItem.SetlVal(lsLoss, lLoad(td.iWTD(), 1.1, Qw));
        // Latent = grain difference x 0.68 x summer CFM: 30 x 0.68 x 100 = 2040.
        arItem.SetlVal(lsLatent, lLoad(td.iGrDiff(), 0.68, Qs));
        // Sensible = summer difference x 1.1 x summer CFM: 20 x 1.1 x 100 = 2200.
        arItem.SetlVal(lsSensible, lLoad(td.iSTD(), 1.1, Qs));
        break;
    }
    case itMisc:
        arItem.SetlVal(lsLoss, 0);
        arItem.SetlVal(lsLatent, 0);
        // The entered BTUH is the load itself.
        arItem.SetlVal(lsSensible, arItem.iProps(mpSensible));
        break;
    case itPeople:
        arItem.SetlVal(lsLoss, 0);
        // 230 BTUH latent and 300 sensible per person: 4 people give 920 and 1200.
        arItem.SetlVal(lsLatent, plat::lMulChecked(230, arItem.iProps(ppPeople)));
        arItem.SetlVal(lsSensible, plat::lMulChecked(300, arItem.iProps(ppPeople)));
        break;
    case itSkylight: {
        float u = arItem.fValStored(uvHeating), htm = arItem.fValStored(uvCooling);
        // Unlike windows, a skylight carries its own direction choice.
        mrCalc.rSkylights().FetchU(yId(arItem, skType), yId(arItem, skFrame),
                                   yId(arItem, skTreatment), yId(arItem, skDirection),
                                   yId(arItem, skAngle), u, htm);
        SetGlassLoads(arItem, u, htm, dW);
        break;
    }
    case itWall:
        CalcWall(arItem, td, W);
        break;
    case itWindow: {
        float u = arItem.fValStored(uvHeating), htm = arItem.fValStored(uvCooling);
        mrCalc.rWindows().FetchU(yParentDir(mrCalc, arItem), yId(arItem, wnType),
                                 yId(arItem, wnFrame), yId(arItem, wnGlass), yId(arItem, wnCoating),
                                 yId(arItem, wnInShade), yId(arItem, wnUnshaded), u, htm);
        SetGlassLoads(arItem, u, htm, dW);
        break;
    }
    default: // Design, Duct, Job, Room, Zone: their sums belong to the building calculation
        break;
    }
}

void CItemCalcR::CalcWall(CItem& arItem, const CDesignTD& td, int32_t alWTD) {
    // Exterior 13 is a choice no construction record carries; such a wall becomes the
    // nearest one that exists (exterior 28, cavity 17), and keeps the change.
    constexpr int32_t kExteriorWithoutRecord = 13;
    // The remapping is written into the component's properties, so later reads and saves see 28
    // and 17.
    if (arItem.iProps(wpExterior) == kExteriorWithoutRecord) {
        arItem.SetiProps(wpExterior, 28);
        arItem.SetiProps(wpCavity, 17);
    }
    float u = arItem.fValStored(uvHeating);
    // FetchU fills the cooling temperature-difference group of the wall record.
    int32_t lGroup = 0;
    mrCalc.rWalls().FetchU(yId(arItem, wpType), yId(arItem, wpCavity), yId(arItem, wpExterior), u,
                           lGroup);
    arItem.SetfVal(uvHeating, u);
    arItem.SetfVal(uvCooling, arItem.fValStored(uvHeating)); // walls have one U for both seasons
    // Net of the wall's openings; 0 when nothing is left, which zeroes both loads.
    const double A = fMyNetArea(arItem);

    const int32_t lType = arItem.iProps(wpType);
    switch (lType) {
    case wtICF:
    case wtLogs:
    case wtSIP:
        arItem.SetlVal(lsLoss, lLoad(alWTD, arItem.fValStored(uvHeating), A));
        // These types take their cooling difference from the record's group.
        arItem.SetlVal(lsSensible, lLoad(td.fETDWall41(lGroup), arItem.fValStored(uvCooling), A));
        break;
    case wtPartitionFrame:
    case wtPartitionMasonry: // partitions: the entered differences take the place of the design
                             // ones
        arItem.SetlVal(lsLoss, lLoad(arItem.fValStored(uvHeating), arItem.iProps(wpWinterTD), A));
        // The entered summer difference goes to fETDWall; other types pass 0.
        arItem.SetlVal(lsSensible, lLoad(td.fETDWall(lType, arItem.iProps(wpSummerTD)),
                                         arItem.fValStored(uvCooling), A));
        break;
    default:
        arItem.SetlVal(lsLoss, lLoad(alWTD, arItem.fValStored(uvHeating), A));
        arItem.SetlVal(lsSensible, lLoad(td.fETDWall(lType, 0), arItem.fValStored(uvCooling), A));
        break;
    }
}

void CItemCalcR::ErrorCheck(CItem& arItem) {
    // Templates get neither rules nor a new image.
    if (arItem.bIsDefault())
        return;
    switch (arItem.iType()) {
    case itDoor:
    case itGlassdoor:
    case itSkylight:
    case itWindow: {
        // NaN and negative areas fail as well as zero.
        const bool bOK = bIsAbove0(CGeometryR::fAreaOf(arItem));
        ApplyRule(arItem, kAreaZero, vsArea, ekError, 0, !bOK, bOK);
        if (arItem.iType() == itWindow) {
            // The lists offer combinations the U table lacks; their loss would be 0 or a
            // previous window's.
            const bool bUOK = mrCalc.rWindows().bHasU(yId(arItem, wnType), yId(arItem, wnFrame),
                                                      yId(arItem, wnGlass));
            // A missing U combination is an error in slot vsNoU at priority 1.
            ApplyRule(arItem, kNoU, vsNoU, ekError, 1, !bUOK, bUOK);
        }
        break;
    }
    case itFloor: {
        const bool bAreaOK = bIsAbove0(CGeometryR::fAreaOf(arItem));
        ApplyRule(arItem, kAreaZero, vsArea, ekError, 0, !bAreaOK, bAreaOK);
        const int32_t lLoc = arItem.iProps(flLocation);
        const bool bSlab = lLoc == flSlab || lLoc == flSlabWithDucts;
        const bool bPerimOK = bIsAbove0(arItem.fValStored(fvPerimeter));
        // Only slab floors can raise or clear the perimeter warning here.
        ApplyRule(arItem, kPerimZero, vsPerimeter, ekWarning, 1, bSlab && !bPerimOK,
                  bSlab && bPerimOK);
        // Any non-slab floor clears a standing perimeter warning, e.g. one left after its location
        // changed from slab.
        ApplyRule(arItem, kPerimZero, vsPerimeter, ekWarning, 1, false, !bSlab);
        break;
    }
    case itMisc:
        // Raised below 1 and cleared above 0, so a negative entry raises too.
        ApplyRule(arItem, kMiscZero, vsZeroInput, ekError, 0, arItem.iProps(mpSensible) < 1,
                  arItem.iProps(mpSensible) > 0);
        break;
    case itPeople:
        ApplyRule(arItem, kPeopleZero, vsZeroInput, ekError, 0, arItem.iProps(ppPeople) < 1,
                  arItem.iProps(ppPeople) > 0);
        break;
    case itWall: {
        const int32_t lType = arItem.iProps(wpType);
        const bool bPartition = lType == wtPartitionFrame || lType == wtPartitionMasonry;
        const int32_t lWinter = arItem.iProps(wpWinterTD);
        const int32_t lSummer = arItem.iProps(wpSummerTD);
        // Raised when both differences are 0 and cleared when either is positive; a negative one
        // with the other 0 does neither.
        ApplyRule(arItem, kNoTD, vsNoTD, ekError, 0, bPartition && lWinter == 0 && lSummer == 0,
                  bPartition && (lSummer > 0 || lWinter > 0));
        // Non-partition walls always clear it.
        ApplyRule(arItem, kNoTD, vsNoTD, ekError, 0, false, !bPartition);
        break;
    }
    default:
        break;
    }
    // The image follows the slots as every rule above leaves them.
    AdjustMyNodeImage(arItem);
}

float CItemCalcR::fMyNetArea(CItem& arItem) {
    const float fGrossArea = CGeometryR::fAreaOf(arItem);
    const bool bGrossOK = bIsAbove0(fGrossArea);
    // A gross area that is not positive is an error in slot vsArea.
    ApplyRule(arItem, kGrossAreaZero, vsArea, ekError, 0, !bGrossOK, bGrossOK);

    float fNet = fGrossArea;
    // Each child node is an opening; its area comes off the parent's.
    for (const plat::TreeNode* p = mrCalc.rNodeOf(arItem).Child(); p; p = p->Next())
        fNet = fNet - CGeometryR::fAreaOf(mrCalc.rItemOfNode(*p));
    const bool bNetOK = bIsAbove0(fNet);
    ApplyRule(arItem, kNetAreaZero, vsNetArea, ekError, 1, !bNetOK, bNetOK);
    // A non-positive net returns 0 with a NetAreaZero error: 100 gross less openings of 60 and 50
    // gives -10, hence 0.
    return bNetOK ? fNet : 0.0f;
}

void CItemCalcR::BeforeFValRead(CItem& arItem, int16_t aiIndex) {
    // Acts only for an Infiltration component in automatic mode (1), and only when one of its two
    // air-change slots is read.
    if (arItem.iType() != itInfilt || (aiIndex != ivSummerACH && aiIndex != ivWinterACH) ||
        arItem.iProps(ipAutoACH) != 1)
        return;
    float fSummer = 0.0f, fWinter = 0.0f;
    // Both air-change values are computed and stored, whichever of the two was asked for.
    CGeometryR::CalcInfiltACH(arItem.iProps(ipTightness), mrCalc.fFloorArea(), fSummer, fWinter);
    arItem.SetfVal(ivSummerACH, fSummer);
    arItem.SetfVal(ivWinterACH, fWinter);
}

void CItemCalcR::AdjustMyNodeImage(CItem& arItem) {
    uint8_t yState = 0;
    // Runs from the highest slot down and overwrites, so the lowest-numbered slot holding a
    // finding decides.
    for (int slot = vsNoTD; slot >= vsArea; --slot) {
        if (arItem.yErrorState(slot) > 0)
            yState = arItem.yErrorState(slot);
    }
    // A state other than none, error or warning leaves the image unchanged.
    if (yState != ekNone && yState != ekError && yState != ekWarning)
        return;
    // The node once (a component without one throws).
    plat::TreeNode& node = arItem.rMyNode();
    switch (yState) {
    case ekNone:
        SetOrdinaryNodeImage(arItem, node);
        break;
    case ekError:
        node.SetImage(kErrorImage);
        // Error nodes are scrolled or expanded into view; warnings are not.
        node.EnsureVisible();
        break;
    default: // ekWarning
        node.SetImage(kWarningImage);
        break;
    }
}
