/*
 * Computes a Floor component's loss and sensible gain by location. CalcHLHG reads the floor's
 * choices, area, perimeter, stored U-factors and its current loss. Calc then fetches the U-factors
 * in place and picks the formula for the location. CalcHLHG writes the U-factors and both loads
 * back to the item.
 */
#include "commercial/calc/CFloorLoads.h"

#include "commercial/calc/catalogues/CResFloor.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

namespace {
using CommercialLoadTools::yKey;
} // namespace

CommercialLoadTools::LossAndGain CFloorLoads::Calc(const CResFloor& arCatalogue, Values& arValues,
                                                   const CCalcInputsC& arIn, int32_t alLossBefore) {
    arCatalogue.FetchU(yKey(arValues.lLocation), yKey(arValues.lConstr), yKey(arValues.lInsul),
                       arValues.fUWinter, arValues.fUSummer);
    const double Uw = arValues.fUWinter;
    const double Us = arValues.fUSummer;
    const double A = arValues.fArea;
    const double WTD = arIn.td.iWTD();
    // Loss starts from the caller's earlier value so that an unknown location keeps it, while gain
    // starts at 0.
    CommercialLoadTools::LossAndGain r{alLossBefore, 0};
    switch (arValues.lLocation) {
    case 1: // over conditioned space
    case 3: // basement floor
        // For example, a WTD of 70, U of 0.05 and area of 1000 give a loss of 3500.
        r.lLoss = plat::lCLng(WTD * Uw * A);
        break;
    case 2: // over unconditioned space: the entered differences, not the design ones
        r.lGain = plat::lCLng(Us * static_cast<double>(arValues.lSummerTD) * A);
        r.lLoss = plat::lCLng(Uw * static_cast<double>(arValues.lWinterTD) * A);
        break;
    case 4: // slabs: by the exposed perimeter, not the area
    case 5:
        // For example, a WTD of 70, U of 0.8 per foot and 120 feet of perimeter give a loss of
        // 6720.
        r.lLoss = plat::lCLng(WTD * Uw * static_cast<double>(arValues.fPerimeter));
        break;
    default:
        break;
    }
    return r;
}

void CFloorLoads::CalcHLHG(CItem& arFloor, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    namespace F = CommItemProps::Floor;
    Values v;
    v.lLocation = arFloor.iProps(F::iLocation);
    v.lConstr = arFloor.iProps(F::iConstr);
    v.lInsul = arFloor.iProps(F::iInsul);
    v.lSummerTD = arFloor.iProps(F::iSummerTD);
    v.lWinterTD = arFloor.iProps(F::iWinterTD);
    v.fArea = CommercialLoadTools::fAreaOf(arFloor);
    v.fPerimeter = arFloor.fValStored(F::fPerimeter);
    v.fUWinter = arFloor.fValStored(P::fUHeating);
    v.fUSummer = arFloor.fValStored(P::fUCooling);
    // The stored loss is passed in so that Calc can return it unchanged for a location outside 1
    // to 5.
    const auto r = Calc(arCalc.rFloors(), v, arIn, arFloor.lVal(P::lLoss));
    arFloor.SetfVal(P::fUHeating, v.fUWinter);
    arFloor.SetfVal(P::fUCooling, v.fUSummer);
    arFloor.SetlVal(P::lSensible, r.lGain);
    arFloor.SetlVal(P::lLoss, r.lLoss);
}
