/*
 * Forms a Duct component's loss and gain fractions as the percentage-weighted sum of the catalogue
 * fractions over its rows. It then scales the building loss and sensible gain, which the caller
 * passes in, by those fractions.
 */
#include "commercial/calc/CDuctLoads.h"

#include "commercial/calc/catalogues/CResDuct.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommercialLoadTools.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

namespace {
using CommercialLoadTools::yKey;
} // namespace

void CDuctLoads::Fractions(const CResDuct& arCatalogue, const CItem& arDuct, float& afLossBkt,
                           float& afGainBkt) {
    namespace D = CommItemProps::Duct;
    // The outputs are accumulators, so they are reset before the rows are summed.
    afLossBkt = 0.0f;
    afGainBkt = 0.0f;
    for (int16_t r = 0; r < D::iRows; ++r) {
        const int32_t lSorR = arDuct.iProps(D::iSlot(r, D::iSupplyOrReturn));
        if (lSorR <= 0)
            continue;
        float fLoss = 0.0f, fGain = 0.0f;
        arCatalogue.FetchU(yKey(lSorR), yKey(arDuct.iProps(D::iSlot(r, D::iLocation))),
                           yKey(arDuct.iProps(D::iSlot(r, D::iInsul))), fLoss, fGain);
        // For example, a row at 60% with a loss fraction of 0.1 and a row at 40% with 0.2 add up
        // to 0.06 + 0.08 = 0.14. Each step rounds the running sum back to single precision.
        const double dShare = static_cast<double>(arDuct.iProps(D::iSlot(r, D::iPercent))) / 100.0;
        afLossBkt = static_cast<float>(static_cast<double>(afLossBkt) +
                                       dShare * static_cast<double>(fLoss));
        afGainBkt = static_cast<float>(static_cast<double>(afGainBkt) +
                                       dShare * static_cast<double>(fGain));
    }
}

void CDuctLoads::CalcDuctHLHG(CItem& arDuct, CCalcC& arCalc, int32_t alBldgLoss,
                              int32_t alBldgSensible) {
    namespace P = CommItemProps;
    namespace D = CommItemProps::Duct;
    float fLoss = 0.0f, fGain = 0.0f;
    Fractions(arCalc.rDucts(), arDuct, fLoss, fGain);
    arDuct.SetfVal(D::fLossFraction, fLoss);
    arDuct.SetfVal(D::fGainFraction, fGain);
    // For example, a loss fraction of 0.14 and a building loss of 50000 give a duct loss of 7000.
    arDuct.SetlVal(P::lLoss,
                   plat::lCLng(static_cast<double>(fLoss) * static_cast<double>(alBldgLoss)));
    arDuct.SetlVal(P::lSensible,
                   plat::lCLng(static_cast<double>(fGain) * static_cast<double>(alBldgSensible)));
}
