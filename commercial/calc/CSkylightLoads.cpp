/*
 * Computes a skylight's loss and sensible gain. Calc fetches the heating and cooling U-factors by
 * type. It takes the bare-glass solar value for the horizontal and for the skylight's direction
 * through CWindowLoads::ySolar, then blends the two by angle with yTilted. It fetches the shading
 * factor by type and treatment and adds the conduction and solar parts. CalcHLHG reads the
 * component, runs Calc and writes the U-factors and loads back.
 */
#include "commercial/calc/CSkylightLoads.h"

#include "commercial/calc/catalogues/CResSkylight.h"
#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/calc/CWindowLoads.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

namespace {
using CommercialLoadTools::yKey;
// Direction code of the horizontal; a skylight with this direction gets no separate directional
// lookup.
constexpr int32_t kHorizontal = 5;
} // namespace

uint8_t CSkylightLoads::yTilted(int32_t alAngle, uint8_t ayH, uint8_t ayD) {
    const double H = ayH;
    const double D = ayD;
    double dS = 0.0;
    switch (alAngle) {
    case 1:
        dS = H;
        break;
    case 2:
        // The weights are float literals widened to double, so they differ slightly from 0.866 and
        // 0.5; for example, H 100 and D 40 give about 106.6, stored as 107.
        dS = static_cast<double>(0.866f) * H + static_cast<double>(0.5f) * D;
        break;
    case 3:
        dS = static_cast<double>(0.7071f) * H + static_cast<double>(0.7071f) * D;
        break;
    case 4:
        dS = static_cast<double>(0.5f) * H + static_cast<double>(0.866f) * D;
        break;
    // An angle outside 1 to 4 leaves S at 0, so the gain is conduction only.
    default:
        break;
    }
    return plat::yCByte(dS);
}

CommercialLoadTools::LossAndGain CSkylightLoads::Calc(const CResWindow& arWindows,
                                                      const CResSkylight& arSkylights,
                                                      Values& arValues, const CCalcInputsC& arIn) {
    arSkylights.FetchTransU(yKey(arValues.lType), arValues.fUh, arValues.fUc);

    // Each lookup starts from an empty pair, so a direction without solar rows (such as
    // the 0 of a tilted skylight whose direction was never chosen) gives D = 0, as a
    // skylight facing up does, instead of the horizontal value left in the pair.
    const uint8_t yH = CWindowLoads::ySolar(arWindows, true, kHorizontal, arIn);
    // A skylight whose direction is 5 takes D = 0, so at angles 2 to 4 only the H share counts
    // (for example 0.866 H at angle 2).
    const uint8_t yD = arValues.lDir == kHorizontal
                           ? 0
                           : CWindowLoads::ySolar(arWindows, true, arValues.lDir, arIn);
    const uint8_t yS = yTilted(arValues.lAngle, yH, yD);

    // SF starts at 0, which is the value used if FetchSF sets nothing.
    float fSF = 0.0f;
    arSkylights.FetchSF(yKey(arValues.lType), yKey(arValues.lTreat), fSF);

    const double A = arValues.fArea;
    CommercialLoadTools::LossAndGain r;
    r.lLoss =
        plat::lCLng(A * static_cast<double>(arIn.td.iWTD()) * static_cast<double>(arValues.fUh));
    // Conduction and solar are summed in double and rounded once; for example, A 20, STDt 15, Uc
    // 0.5, S 107 and SF 0.6 give 150 + 1284 = 1434.
    r.lGain = plat::lCLng(A * static_cast<double>(arIn.lSTDt) * static_cast<double>(arValues.fUc) +
                          A * yS * static_cast<double>(fSF));
    return r;
}

void CSkylightLoads::CalcHLHG(CItem& arSkylight, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    Values v;
    v.lType = arSkylight.iProps(P::Skylight::iType);
    v.lTreat = arSkylight.iProps(P::Skylight::iTreatment);
    v.lAngle = arSkylight.iProps(P::Skylight::iAngle);
    v.lDir = arSkylight.iProps(P::Skylight::iDirection);
    v.fArea = CommercialLoadTools::fAreaOf(arSkylight);
    v.fUh = arSkylight.fValStored(P::fUHeating);
    v.fUc = arSkylight.fValStored(P::fUCooling);
    const auto r = Calc(arCalc.rWindows(), arCalc.rSkylights(), v, arIn);
    // The U-factors are written back so the component holds the values the loads used.
    arSkylight.SetfVal(P::fUHeating, v.fUh);
    arSkylight.SetfVal(P::fUCooling, v.fUc);
    arSkylight.SetlVal(P::lLoss, r.lLoss);
    arSkylight.SetlVal(P::lSensible, r.lGain);
}
