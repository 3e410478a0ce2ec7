/*
 * Computes a roof or ceiling's heat loss and sensible gain. CalcHLHG copies the component's props
 * into Values, Calc fetches the U-factor and roof number and picks the summer and winter
 * differences, and CalcHLHG then writes the U-factor and both loads back to the component.
 */
#include "commercial/calc/CCeilingLoads.h"

#include "commercial/calc/catalogues/CResCeiling.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/calc/CWallLoads.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

namespace {
using CommercialLoadTools::yKey;
constexpr int32_t kBelowUnconditioned = 1;
} // namespace

// An unknown colour gives 0, which brings the roof's summer difference, and so its gain, to zero.
float CCeilingLoads::fColorFactor(int32_t alColor) {
    switch (alColor) {
    case 1:
        return 1.0f;
    case 2:
        return 0.83f;
    case 3:
        return 0.65f;
    default:
        return 0.0f;
    }
}

CCeilingLoads::Result CCeilingLoads::Calc(const CResCeiling& arCatalogue, Values& arValues,
                                          const CCalcInputsC& arIn) {
    QString sRoofNum; // an empty roof number matches no ETD record
    arCatalogue.FetchU(arValues.lType, arValues.lConstr, arValues.lThird, arValues.lInsul,
                       arValues.fU, sRoofNum);
    // U is read after FetchU, so a choice the catalogue does not match uses the fUHeating value
    // that CalcHLHG passed in.
    const double U = arValues.fU;

    Result r;
    double dWinterTD = 0.0;
    if (arValues.lType == kBelowUnconditioned) {
        // The differences entered for the space above; the summer one has no floor.
        dWinterTD = arValues.lWinterTD;
        // The entered summer difference is not clamped, so a negative one gives a negative gain.
        r.fSummerTD = static_cast<float>(arValues.lSummerTD);
    } else {
        dWinterTD = arIn.td.iWTD();
        float fETD = 0.0f;
        arCatalogue.FetchETD(sRoofNum, yKey(arIn.lPeakHour), fETD);
        // The wall correction, then the roof's colour, then no difference below 0.
        float fSummer = CWallLoads::fCorrectETD(fETD, arIn.td.iSTD(), arIn.td.iDailyRange()) *
                        fColorFactor(arValues.lColor);
        if (fSummer < 0.0f)
            fSummer = 0.0f;
        r.fSummerTD = fSummer;
    }
    const double A = arValues.fNetArea;
    r.lLoss = plat::lCLng(dWinterTD * U * A);
    r.lGain = plat::lCLng(static_cast<double>(r.fSummerTD) * U * A);
    return r;
}

void CCeilingLoads::CalcHLHG(CItem& arCeiling, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    namespace C = CommItemProps::Ceiling;
    Values v;
    v.lType = arCeiling.iProps(C::iType);
    v.lConstr = arCeiling.iProps(C::iConstr);
    v.lColor = arCeiling.iProps(C::iColor);
    v.lThird = arCeiling.iProps(C::iThird);
    v.lInsul = arCeiling.iProps(C::iInsul);
    v.lWinterTD = arCeiling.iProps(C::iWinterTD);
    v.lSummerTD = arCeiling.iProps(C::iSummerTD);
    v.fU = arCeiling.fValStored(P::fUHeating);
    v.fNetArea = arCeiling.fMyNetArea();
    const Result r = Calc(arCalc.rCeilings(), v, arIn);
    // The cooling U-factor is set to the same value as the heating one.
    arCeiling.SetfVal(P::fUHeating, v.fU);
    arCeiling.SetfVal(P::fUCooling, v.fU);
    arCeiling.SetlVal(P::lLoss, r.lLoss);
    arCeiling.SetlVal(P::lSensible, r.lGain);
}
