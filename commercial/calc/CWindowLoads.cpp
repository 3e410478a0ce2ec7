/*
 * Computes a window's loss and sensible gain, and the solar values that the commercial families
 * share. yLookUpSolar gets the two table latitudes for the job's latitude, fetches bare or shaded
 * solar heat gain factors for the direction and peak hour at both, and combines them for the
 * latitude. ySolar uses precomputed gains from the inputs when they are present, and SolarGainsOf
 * builds that table for directions 1 to 9. Calc splits a window into a sunlit part at the wall's
 * direction and an outside-shaded part that gains as north glass. CalcHLHG takes the direction
 * from the parent wall.
 */
#include "commercial/calc/CWindowLoads.h"

#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

namespace {
using CommercialLoadTools::yKey;
// The direction code whose solar value the outside-shaded fraction uses.
constexpr int32_t kNorth = 8;
} // namespace

uint8_t CWindowLoads::yLookUpSolar(const CResWindow& arCatalogue, bool abBare, int32_t alDir,
                                   const CCalcInputsC& arIn) {
    uint8_t yLower = 0, yHigher = 0;
    // LatitudePair fills the two table latitudes that both lookups below use.
    CResWindow::LatitudePair(arIn.td.iLatitude(), yLower, yHigher);
    uint8_t ySHGFLower = 0, ySHGFHigher = 0;
    // The bare-glass lookup also keys on arIn.sWeight; the shaded lookup does not.
    if (abBare)
        arCatalogue.FetchSHGFBare(yKey(alDir), arIn.sWeight, yLower, yHigher, yKey(arIn.lPeakHour),
                                  ySHGFLower, ySHGFHigher);
    else
        arCatalogue.FetchSHGFShaded(yKey(alDir), yLower, yHigher, yKey(arIn.lPeakHour), ySHGFLower,
                                    ySHGFHigher);
    return CResWindow::ySHGFAtLatitude(arIn.td.iLatitude(), yLower, yHigher, ySHGFLower,
                                       ySHGFHigher);
}

uint8_t CWindowLoads::ySolar(const CResWindow& arCatalogue, bool abBare, int32_t alDir,
                             const CCalcInputsC& arIn) {
    // Precomputed gains replace the catalogue lookup, so results match the lookup only when they
    // were built from the same inputs.
    if (arIn.solar)
        return arIn.solar->yGain(abBare, alDir);
    return yLookUpSolar(arCatalogue, abBare, alDir, arIn);
}

CCalcInputsC::SolarGains CWindowLoads::SolarGainsOf(const CResWindow& arCatalogue,
                                                    const CCalcInputsC& arIn) {
    CCalcInputsC::SolarGains gains;
    for (int32_t lDir = 1; lDir <= 9; ++lDir) {
        // Row 0 holds the bare values and row 1 the shaded ones, indexed by direction; slot 0 is
        // not filled here.
        gains.ay[0][static_cast<size_t>(lDir)] = yLookUpSolar(arCatalogue, true, lDir, arIn);
        gains.ay[1][static_cast<size_t>(lDir)] = yLookUpSolar(arCatalogue, false, lDir, arIn);
    }
    return gains;
}

CommercialLoadTools::LossAndGain CWindowLoads::Calc(const CResWindow& arCatalogue, Values& arValues,
                                                    int32_t alDir, const CCalcInputsC& arIn) {
    arCatalogue.FetchTransU(yKey(arValues.lPanes), yKey(arValues.lInside), arValues.fUh,
                            arValues.fUc);
    // Inside-shading code 1 selects the bare-glass solar values; any other code selects the shaded
    // ones.
    const bool bBare = arValues.lInside == 1;

    // One pass without outside shading; otherwise the shaded fraction f gains as north
    // glass in a second pass.
    const bool bTwoPasses = arValues.lOutside != 1;
    // Outside-shading code n shades (n - 1)/10 of the glass; for example, code 4 gives f 0.3 (as a
    // float). The subtraction is done in 64 bits.
    const float f =
        bTwoPasses ? static_cast<float>(static_cast<double>(int64_t{arValues.lOutside} - 1) / 10.0)
                   : 0.0f;
    // A direction code outside 1 to 9 finds no record, so the sunlit part gains nothing; the
    // shaded part still gains as north glass whatever the wall's code.
    const bool bWall = alDir != kNoWall;
    const uint8_t yS0 = bWall ? ySolar(arCatalogue, bBare, alDir, arIn) : 0;
    // The north lookup runs only when there is a wall and outside shading; otherwise the shaded
    // part's value is 0.
    const uint8_t yS1 = bWall && bTwoPasses ? ySolar(arCatalogue, bBare, kNorth, arIn) : 0;

    float fSF = 0.0f;
    arCatalogue.FetchShadingFactor(yKey(arValues.lPanes), yKey(arValues.lThick),
                                   yKey(arValues.lTreat), yKey(arValues.lInside), fSF);

    const double A = arValues.fArea;
    const double SF = fSF;
    const double F = f;
    CommercialLoadTools::LossAndGain r;
    // A negative winter difference gives a negative loss: nothing is clamped.
    r.lLoss =
        plat::lCLng(A * static_cast<double>(arIn.td.iWTD()) * static_cast<double>(arValues.fUh));
    r.lGain = plat::lCLng(A * static_cast<double>(arIn.lSTDt) * static_cast<double>(arValues.fUc) +
                          A * F * yS1 * SF + (1.0 - F) * A * yS0 * SF);
    return r;
}

void CWindowLoads::CalcHLHG(CItem& arWindow, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    Values v;
    v.lPanes = arWindow.iProps(P::Window::iPanes);
    v.lThick = arWindow.iProps(P::Window::iThickness);
    v.lTreat = arWindow.iProps(P::Window::iTreatment);
    v.lInside = arWindow.iProps(P::Window::iInsideShading);
    v.lOutside = arWindow.iProps(P::Window::iOutsideShading);
    v.fArea = CommercialLoadTools::fAreaOf(arWindow);
    v.fUh = arWindow.fValStored(P::fUHeating);
    v.fUc = arWindow.fValStored(P::fUCooling);
    // A window lies under a wall; one that does not (outside the data model) gains no sun.
    const CItem* pWall = arCalc.pParentItem(arWindow);
    const int32_t lDir =
        pWall && pWall->iType() == ctWall ? pWall->iProps(P::Wall::iDirection) : kNoWall;
    const auto r = Calc(arCalc.rWindows(), v, lDir, arIn);
    // The U-factors are written back because FetchTransU may have replaced them.
    arWindow.SetfVal(P::fUHeating, v.fUh);
    arWindow.SetfVal(P::fUCooling, v.fUc);
    arWindow.SetlVal(P::lLoss, r.lLoss);
    arWindow.SetlVal(P::lSensible, r.lGain);
}
