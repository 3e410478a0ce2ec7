/*
 * Computes the heat of a space's people and of the outdoor air they bring in. CalcHLHG fetches the
 * per-person sensible and latent gains for the activity from the people catalogue. It passes them,
 * with the head count and the fresh-air CFM, to Calc and stores the five results. Calc multiplies
 * people by gains exactly and forms the three ventilation loads from the CFM and the design
 * differences.
 */
#include "commercial/calc/CPeopleLoads.h"

#include "commercial/calc/catalogues/CResPeople.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

namespace {

// An exact product of two whole numbers: formed in 64 bits, which always holds it, then
// checked into 32 bits.
int32_t lExactProduct(int32_t alA, int32_t alB) {
    // Any product that lands in the 32-bit range is exact in double, so lCLng only checks the
    // range here.
    return plat::lCLng(static_cast<double>(int64_t{alA} * int64_t{alB}));
}

} // namespace

CPeopleLoads::Result CPeopleLoads::Calc(int32_t alPeople, int32_t alSensiblePerPerson,
                                        int32_t alLatentPerPerson, int32_t alFreshAirCFM,
                                        const CCalcInputsC& arIn) {
    Result r;
    r.lSensible = lExactProduct(alPeople, alSensiblePerPerson);
    r.lLatent = lExactProduct(alPeople, alLatentPerPerson);
    const double dCFM = alFreshAirCFM;
    // For example, 100 CFM at a winter difference of 50 gives 1.1 x 100 x 50 = 5500.
    r.lVentLoss = plat::lCLng(dCFM * 1.1 * static_cast<double>(arIn.td.iWTD()));
    r.lVentSensible = plat::lCLng(dCFM * 1.1 * static_cast<double>(arIn.lSTDt));
    // The latent part uses 0.68 with the grain difference of the design conditions rather than a
    // temperature difference.
    r.lVentLatent = plat::lCLng(dCFM * 0.68 * static_cast<double>(arIn.td.iGrDiff()));
    return r;
}

void CPeopleLoads::CalcHLHG(CItem& arPeople, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    namespace Pe = CommItemProps::People;
    int32_t lSensible = 0, lLatent = 0;
    arCalc.rPeople().FetchHGs(arPeople.iProps(Pe::iActivity), lSensible, lLatent);
    const Result r = Calc(arPeople.iProps(Pe::iQuantity), lSensible, lLatent,
                          arPeople.iProps(Pe::iFreshAirCFM), arIn);
    // The people's loads go to the shared sensible and latent slots; the ventilation loads go to
    // the People-specific ones.
    arPeople.SetlVal(P::lSensible, r.lSensible);
    arPeople.SetlVal(P::lLatent, r.lLatent);
    arPeople.SetlVal(Pe::lVentLoss, r.lVentLoss);
    arPeople.SetlVal(Pe::lVentLatent, r.lVentLatent);
    arPeople.SetlVal(Pe::lVentSensible, r.lVentSensible);
}
