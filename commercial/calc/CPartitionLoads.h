#pragma once
// The partition family of the commercial calculation: the partition's U-factor from the
// partition catalogue, and its loss and sensible gain at the winter and summer
// differences entered for it over its area; no design value enters. A partition has no
// latent gain.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>

class CCalcC;
class CItem;
class CResPartition;
struct CCalcInputsC;

class CPartitionLoads {
public:
    struct Values {
        int32_t lConstr = 0;
        int32_t lFinish = 0;
        int32_t lInsul = 0;
        int32_t lSummerTD = 0;
        int32_t lWinterTD = 0;
        float fArea = 0.0f;
        float fU = 0.0f; // in and out: a combination not in the table keeps it
    };

    // Loss = U x winter TD x A; gain = U x summer TD x A.
    static CommercialLoadTools::LossAndGain Calc(const CResPartition& arCatalogue,
                                                 Values& arValues);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arPartition, CCalcC& arCalc, const CCalcInputsC& arIn);
};
