/*
 * Registers and runs the per-type validity checks of commercial components. Each check reads the
 * component's inputs, or, for Lights and Misc, first recalculates the component and reads its
 * loads. Through a Checker, it then passes each condition's key, slot, kind and priority, with a
 * raise test and a clear test, to ApplyRule of the component calculation. RegisterRules binds one
 * check function to each of ten component types. ErrorCheckBldg walks the building store and
 * error-checks each component except four types, either through the component calculation or
 * through the component itself.
 */
#include "commercial/calc/CValidationC.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CItemCalcC.h"
#include "commercial/calc/CommercialLoadTools.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Enums.h"

#include <cstdint>

namespace {

namespace P = CommItemProps;
using CommercialLoadTools::fAreaOf;

// One condition of the table: its key, slot, kind and priority.
struct Condition {
    // The finding's key; the same text, such as "AreaZero" or "NoTD", serves several component
    // types.
    QString sKey;
    // The validation slot this condition owns; the conditions of any one type use distinct slots.
    int iSlot;
    uint8_t yKind;
    // Passed to ApplyRule; only the floor perimeter warning uses 1.
    int16_t iPriority;
};

const Condition kCeilingArea{QStringLiteral("GrossAreaZero"), 0, ekError, 0};
const Condition kCeilingNoTD{QStringLiteral("NoTD"), 2, ekError, 0};
const Condition kDoorQZero{QStringLiteral("QZero"), 0, ekError, 0};
const Condition kDuctZero{QStringLiteral("ZeroPCTotal"), 0, ekError, 0};
const Condition kDuctSupply{QStringLiteral("SupplyOver100PC"), 1, ekError, 0};
const Condition kDuctReturn{QStringLiteral("ReturnOver100PC"), 2, ekError, 0};
const Condition kFloorArea{QStringLiteral("AreaZero"), 0, ekError, 0};
// The one warning in the table; every other condition is an error.
const Condition kFloorPerim{QStringLiteral("PerimZero"), 1, ekWarning, 1};
const Condition kFloorNoTD{QStringLiteral("NoTD"), 2, ekError, 0};
const Condition kLightsZero{QStringLiteral("LightsZero"), 0, ekError, 0};
const Condition kMiscZero{QStringLiteral("MiscZero"), 0, ekError, 0};
const Condition kPartitionArea{QStringLiteral("AreaZero"), 0, ekError, 0};
const Condition kPartitionNoTD{QStringLiteral("NoTD"), 1, ekError, 0};
const Condition kPeopleNeither{QStringLiteral("Neither"), 0, ekError, 0};
const Condition kArea{QStringLiteral("AreaZero"), 0, ekError, 0}; // skylights and windows

class Checker {
public:
    Checker(CItem& arItem, CCalcC& arCalc) : mrItem(arItem), mrItemCalc(arCalc.rItemCalc()) {}
    // The raise and clear tests are passed separately, and ApplyRule decides from them and the
    // slot's state what to do.
    void operator()(const Condition& c, bool abRaise, bool abClear) {
        mrItemCalc.ApplyRule(mrItem, c.sKey, c.iSlot, c.yKind, c.iPriority, abRaise, abClear);
    }
    // An area condition: raised at 0 or less, cleared above 0 (exact complements; an
    // area that is not a number counts as none).
    void Area(const Condition& c) {
        const bool bAbove0 = fAreaOf(mrItem) > 0.0f;
        (*this)(c, !bAbove0, bAbove0);
    }

private:
    CItem& mrItem;
    CItemCalcC& mrItemCalc;
};

void CheckCeiling(CItem& arItem, CCalcC& arCalc) {
    namespace C = P::Ceiling;
    Checker check(arItem, arCalc);
    check.Area(kCeilingArea);
    const int32_t lType = arItem.iProps(C::iType);
    const int32_t lWinter = arItem.iProps(C::iWinterTD);
    const int32_t lSummer = arItem.iProps(C::iSummerTD);
    const bool bBelow = lType == C::iTypeBelowUnconditioned;
    // Raised for a below-unconditioned ceiling with both differences 0; for example, winter 0 and
    // summer 10 clears it instead.
    check(kCeilingNoTD, bBelow && lWinter == 0 && lSummer == 0,
          (bBelow && (lWinter > 0 || lSummer > 0)) || lType > C::iTypeBelowUnconditioned);
}

void CheckDoor(CItem& arItem, CCalcC& arCalc) {
    const int32_t lDoors = arItem.iProps(P::Door::iQuantity);
    Checker(arItem, arCalc)(kDoorQZero, lDoors == 0, lDoors > 0);
}

void CheckDuct(CItem& arItem, CCalcC& arCalc) {
    namespace D = P::Duct;
    // Percentages from a job file may be anything: the totals are formed in 64 bits.
    int64_t lSupply = 0, lReturn = 0;
    // Each row adds its percentage to supply or return by its kind; a row of any other kind adds
    // nothing.
    for (int16_t r = 0; r < D::iRows; ++r) {
        const int32_t lKind = arItem.iProps(D::iSlot(r, D::iSupplyOrReturn));
        const int32_t lPercent = arItem.iProps(D::iSlot(r, D::iPercent));
        if (lKind == D::iSupply)
            lSupply += lPercent;
        else if (lKind == D::iReturn)
            lReturn += lPercent;
    }
    Checker check(arItem, arCalc);
    // For example, supply 60 and return 0 clears ZeroPCTotal; supply 120 raises SupplyOver100PC,
    // and any supply of 100 or less clears it.
    const int64_t lBoth = lSupply + lReturn;
    check(kDuctZero, lBoth == 0, lBoth > 0);
    check(kDuctSupply, lSupply > 100, lSupply <= 100);
    check(kDuctReturn, lReturn > 100, lReturn <= 100);
}

void CheckFloor(CItem& arItem, CCalcC& arCalc) {
    namespace F = P::Floor;
    Checker check(arItem, arCalc);
    check.Area(kFloorArea);
    const int32_t lLocation = arItem.iProps(F::iLocation);
    const bool bSlab = lLocation == F::iLocSlab || lLocation == F::iLocSlabPerimeterDucts;
    const bool bPerimeter = arItem.fValStored(F::fPerimeter) > 0.0f;
    // The perimeter matters only for slab floors; every other location clears the warning.
    check(kFloorPerim, bSlab && !bPerimeter, (bSlab && bPerimeter) || !bSlab);
    const bool bOverUnconditioned = lLocation == F::iLocOverUnconditioned;
    const int32_t lSummer = arItem.iProps(F::iSummerTD);
    const int32_t lWinter = arItem.iProps(F::iWinterTD);
    // Only a floor over unconditioned space needs a difference; every other location clears the
    // condition.
    check(kFloorNoTD, bOverUnconditioned && lSummer == 0 && lWinter == 0,
          (bOverUnconditioned && (lSummer > 0 || lWinter > 0)) || !bOverUnconditioned);
}

void CheckLights(CItem& arItem, CCalcC& arCalc) {
    // Recalculated first, so the loads read next are current.
    arItem.CalcHLHG();
    const int32_t lSensible = arItem.lVal(P::lSensible);
    const int32_t lLatent = arItem.lVal(P::lLatent);
    Checker(arItem, arCalc)(kLightsZero, lSensible == 0, lSensible > 0 || lLatent > 0);
}

void CheckMisc(CItem& arItem, CCalcC& arCalc) {
    arItem.CalcHLHG();
    const int32_t lSensible = arItem.lVal(P::lSensible);
    const int32_t lLatent = arItem.lVal(P::lLatent);
    // Misc is valid when either of its loads is above 0.
    Checker(arItem, arCalc)(kMiscZero, lSensible == 0 && lLatent == 0,
                            lSensible > 0 || lLatent > 0);
}

void CheckPartition(CItem& arItem, CCalcC& arCalc) {
    namespace Pa = P::Partition;
    Checker check(arItem, arCalc);
    check.Area(kPartitionArea);
    const int32_t lSummer = arItem.iProps(Pa::iSummerTD);
    const int32_t lWinter = arItem.iProps(Pa::iWinterTD);
    // Either difference above 0 clears the condition, so a partition with only a winter difference
    // is valid.
    check(kPartitionNoTD, lSummer == 0 && lWinter == 0, lSummer > 0 || lWinter > 0);
}

void CheckPeople(CItem& arItem, CCalcC& arCalc) {
    namespace Pe = P::People;
    const int32_t lPeople = arItem.iProps(Pe::iQuantity);
    const int32_t lCFM = arItem.iProps(Pe::iFreshAirCFM);
    // An item needs people or fresh air; for example, 0 people with 50 CFM clears "Neither".
    Checker(arItem, arCalc)(kPeopleNeither, lPeople == 0 && lCFM == 0, lPeople > 0 || lCFM > 0);
}

void CheckArea(CItem& arItem, CCalcC& arCalc) {
    // Skylights and windows have only the area condition.
    Checker(arItem, arCalc).Area(kArea);
}

} // namespace

void CValidationC::RegisterRules(CItemCalcC& arItemCalc) {
    // One check function per component type; skylights and windows share CheckArea.
    arItemCalc.SetCheckRule(ctCeiling, &CheckCeiling);
    arItemCalc.SetCheckRule(ctDoor, &CheckDoor);
    arItemCalc.SetCheckRule(ctDuct, &CheckDuct);
    arItemCalc.SetCheckRule(ctFloor, &CheckFloor);
    arItemCalc.SetCheckRule(ctLights, &CheckLights);
    arItemCalc.SetCheckRule(ctMisc, &CheckMisc);
    arItemCalc.SetCheckRule(ctPartition, &CheckPartition);
    arItemCalc.SetCheckRule(ctPeople, &CheckPeople);
    arItemCalc.SetCheckRule(ctSkylight, &CheckArea);
    arItemCalc.SetCheckRule(ctWindow, &CheckArea);
}

void CValidationC::ErrorCheckBldg(CCalcC& arCalc) {
    // The component calculation is called as itself while the model holds it (it always
    // does in the programs), so no check goes through the component and the model.
    CItemCalcC& itemCalc = arCalc.rItemCalc();
    const bool bOwnItemCalc = arCalc.rModel().pItemCalc() == &itemCalc;
    // Components are checked in store order; the four types listed below have no rules and are
    // skipped.
    for (const auto& r : arCalc.rStore().rBldg()) {
        switch (r->iType()) {
        case ctDesign:
        case ctInfilt:
        case ctJob:
        case ctTime:
            continue;
        default:
            if (bOwnItemCalc)
                itemCalc.ErrorCheck(*r);
            else
                r->ErrorCheck();
        }
    }
}
