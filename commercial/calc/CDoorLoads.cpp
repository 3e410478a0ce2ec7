/*
 * Computes the transmission and leakage loads of a Door component. CalcHLHG gathers the door's
 * choices, total area, wall direction and stored U-factors into Values. Calc then fetches the
 * U-factors and one door's winter and summer airflow from the door catalogue. Door types below 4
 * take their transmission from CWindowLoads, the others from the design differences times U times
 * area. Calc also forms three leakage loads from the door count and airflow. CalcHLHG writes the
 * U-factors back, then the five loads into the item's slots.
 */
#include "commercial/calc/CDoorLoads.h"

#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/calc/CWindowLoads.h"
#include "model/CItem.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

namespace {

using CommercialLoadTools::yKey;
constexpr int32_t kLastGlassType = 3;

// factor x (doors x CFM x difference): the whole-number product formed in 64 bits, the
// load in 32 (beyond either, plat::OverflowError).
int32_t lLeakage(double adFactor, int32_t alDoors, int32_t alCFM, int32_t alDiff) {
    int64_t lProduct = 0;
    // Doors x CFM cannot overflow in 64 bits, since both are 32-bit values, so only the
    // multiplication by the difference is checked. For example, 10 doors x 100 CFM x a difference
    // of 70 gives 70000, and x 1.1 gives a leakage of 77000.
    if (__builtin_mul_overflow(int64_t{alDoors} * int64_t{alCFM}, int64_t{alDiff}, &lProduct))
        throw plat::OverflowError(QStringLiteral("The door leakage is too large"));
    return plat::lCLng(adFactor * static_cast<double>(lProduct));
}

} // namespace

int32_t CDoorLoads::lGlassPanes(int32_t alConstr) {
    switch (alConstr) {
    case 1:
        return 1;
    case 2:
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

CDoorLoads::Result CDoorLoads::Calc(const CResDoor& arDoors, const CResWindow& arWindows,
                                    Values& arValues, const CCalcInputsC& arIn) {
    int32_t lWinterCFM = 0, lSummerCFM = 0; // one door's airflow; none without a record
    // The catalogue writes the U-factors into arValues, which is why Calc takes Values by
    // non-const reference. CalcHLHG stores these possibly updated U-factors on the item.
    arDoors.FetchUandCFM(yKey(arValues.lType), yKey(arValues.lConstr), yKey(arValues.lStorm),
                         arValues.lOpenings, arValues.fULoss, arValues.fUGain, lWinterCFM,
                         lSummerCFM);
    Result r;
    // Every type code below 4 takes the window path, including 0 and negative codes.
    if (arValues.lType < 4) {
        // The glass as a window of the doors' area facing the way the wall faces; the
        // door table's U stays on the door.
        CWindowLoads::Values glass;
        glass.lPanes = lGlassPanes(arValues.lConstr);
        glass.lThick = 2;   // 1/4 inch
        glass.lTreat = 1;   // none
        glass.lInside = 1;  // none
        glass.lOutside = 1; // none
        glass.fArea = arValues.fArea;
        // The window calculation uses the window catalogue and the wall's direction, so the door's
        // fetched U plays no part in a glass door's transmission.
        const auto g = CWindowLoads::Calc(arWindows, glass, arValues.lDir, arIn);
        r.lLoss = g.lLoss;
        r.lGain = g.lGain;
    } else {
        const double A = arValues.fArea;
        // Each design difference goes through float before the double product. For example, a WTD
        // of 70, U of 0.5 and area of 40 give a loss of 1400.
        r.lLoss = plat::lCLng(static_cast<double>(static_cast<float>(arIn.td.iWTD())) *
                              static_cast<double>(arValues.fULoss) * A);
        r.lGain = plat::lCLng(static_cast<double>(static_cast<float>(arIn.lSTDt)) *
                              static_cast<double>(arValues.fUGain) * A);
    }
    // Leakage scales with the door count and one door's airflow, not with the area. Winter airflow
    // goes with the winter difference, summer airflow with the summer and grains differences.
    // Sensible leakage uses a factor of 1.1 and latent leakage 0.68.
    r.lLeakLoss = lLeakage(1.1, arValues.lQuantity, lWinterCFM, arIn.td.iWTD());
    r.lLeakSensible = lLeakage(1.1, arValues.lQuantity, lSummerCFM, arIn.lSTDt);
    r.lLeakLatent = lLeakage(0.68, arValues.lQuantity, lSummerCFM, arIn.td.iGrDiff());
    return r;
}

void CDoorLoads::CalcHLHG(CItem& arDoor, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    namespace D = CommItemProps::Door;
    Values v;
    v.lQuantity = arDoor.iProps(D::iQuantity);
    v.lType = arDoor.iProps(D::iType);
    v.lConstr = arDoor.iProps(D::iConstr);
    v.lStorm = arDoor.iProps(D::iStorm);
    v.lOpenings = arDoor.iProps(D::iOpenings);
    v.fArea = CommercialLoadTools::fAreaOf(arDoor);
    v.lDir = arCalc.lParentWallDirection(arDoor);
    v.fULoss = arDoor.fValStored(P::fUHeating);
    v.fUGain = arDoor.fValStored(P::fUCooling);
    // Calc must run before the writes below, since it updates v.fULoss and v.fUGain in place.
    const Result r = Calc(arCalc.rDoors(), arCalc.rWindows(), v, arIn);
    arDoor.SetfVal(P::fUHeating, v.fULoss);
    arDoor.SetfVal(P::fUCooling, v.fUGain);
    arDoor.SetlVal(P::lLoss, r.lLoss);
    // The transmission gain is stored in the sensible slot; the leakage loads go in the door's own
    // slots.
    arDoor.SetlVal(P::lSensible, r.lGain);
    arDoor.SetlVal(D::lLeakLoss, r.lLeakLoss);
    arDoor.SetlVal(D::lLeakLatent, r.lLeakLatent);
    arDoor.SetlVal(D::lLeakSensible, r.lLeakSensible);
}
