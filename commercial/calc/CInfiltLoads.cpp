/*
 * Computes an Infiltration component's airflow and loads. fCFM turns air changes and volume into
 * CFM and adds any exhaust that exceeds the ventilation air. The item and store overloads supply
 * the winter or summer air changes with that ventilation value. Calc applies the design
 * differences to the airflows, and CalcHLHG writes the three loads.
 */
#include "commercial/calc/CInfiltLoads.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

float CInfiltLoads::fCFM(float afAirChanges, int32_t alVolume, int32_t alExhaust,
                         int32_t alVentCFM) {
    // For example, 0.5 air changes x 24000 cubic feet / 60 gives 200 CFM.
    const float fBase = static_cast<float>(static_cast<double>(afAirChanges) *
                                           static_cast<double>(alVolume) / 60.0);
    // Subtracting in 64 bits keeps the difference of any two 32-bit values exact.
    const int64_t lExcess = int64_t{alExhaust} - int64_t{alVentCFM};
    if (lExcess <= 0)
        return fBase;
    // For example, an exhaust of 300 and ventilation of 100 add 200, giving 400 CFM.
    return static_cast<float>(static_cast<double>(fBase) + static_cast<double>(lExcess));
}

float CInfiltLoads::fCFMw(const CItem& arInfilt, const CAppWideC& arStore) {
    return fCFMw(arInfilt, arStore.lGetVentCFM());
}

float CInfiltLoads::fCFMs(const CItem& arInfilt, const CAppWideC& arStore) {
    return fCFMs(arInfilt, arStore.lGetVentCFM());
}

float CInfiltLoads::fCFMw(const CItem& arInfilt, int32_t alVentCFM) {
    namespace I = CommItemProps::Infilt;
    return fCFM(arInfilt.fValStored(I::fWinterACH), arInfilt.iProps(I::iVolume),
                arInfilt.iProps(I::iExhaust), alVentCFM);
}

float CInfiltLoads::fCFMs(const CItem& arInfilt, int32_t alVentCFM) {
    namespace I = CommItemProps::Infilt;
    return fCFM(arInfilt.fValStored(I::fSummerACH), arInfilt.iProps(I::iVolume),
                arInfilt.iProps(I::iExhaust), alVentCFM);
}

CInfiltLoads::Result CInfiltLoads::Calc(float afCFMw, float afCFMs, const CCalcInputsC& arIn) {
    Result r;
    // For example, a WTD of 70 x 1.1 x 400 CFM gives a loss of 30800.
    r.lLoss = plat::lCLng(static_cast<double>(arIn.td.iWTD()) * 1.1 * static_cast<double>(afCFMw));
    r.lGain = plat::lCLng(static_cast<double>(arIn.lSTDt) * 1.1 * static_cast<double>(afCFMs));
    r.lLatent =
        plat::lCLng(static_cast<double>(arIn.td.iGrDiff()) * 0.68 * static_cast<double>(afCFMs));
    return r;
}

void CInfiltLoads::CalcHLHG(CItem& arInfilt, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    // The ventilation air is read once and shared by the winter and summer airflows.
    const int32_t lVentCFM = arCalc.lVentCFM();
    const Result r = Calc(fCFMw(arInfilt, lVentCFM), fCFMs(arInfilt, lVentCFM), arIn);
    arInfilt.SetlVal(P::lLoss, r.lLoss);
    arInfilt.SetlVal(P::lSensible, r.lGain);
    arInfilt.SetlVal(P::lLatent, r.lLatent);
}
