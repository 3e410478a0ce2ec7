/*
 * Computes a partition's heat loss and sensible gain. Calc looks up the U-factor for the
 * construction, finish and insulation, then multiplies U by each temperature difference and by the
 * area. CalcHLHG reads those inputs from the component, runs Calc, and stores the one U-factor as
 * both the heating and the cooling value, along with the two loads.
 */
#include "commercial/calc/CPartitionLoads.h"

#include "commercial/calc/catalogues/CResPartition.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

CommercialLoadTools::LossAndGain CPartitionLoads::Calc(const CResPartition& arCatalogue,
                                                       Values& arValues) {
    arCatalogue.FetchU(arValues.lConstr, arValues.lFinish, arValues.lInsul, arValues.fU);
    const double U = arValues.fU;
    const double A = arValues.fArea;
    CommercialLoadTools::LossAndGain r;
    // Each load is one double product, rounded once by lCLng; for example, U 0.25, winter TD 40
    // and area 100 give a loss of 1000.
    r.lLoss = plat::lCLng(U * static_cast<double>(arValues.lWinterTD) * A);
    r.lGain = plat::lCLng(U * static_cast<double>(arValues.lSummerTD) * A);
    return r;
}

void CPartitionLoads::CalcHLHG(CItem& arPartition, CCalcC& arCalc, const CCalcInputsC&) {
    namespace P = CommItemProps;
    namespace Pa = CommItemProps::Partition;
    Values v;
    v.lConstr = arPartition.iProps(Pa::iConstr);
    v.lFinish = arPartition.iProps(Pa::iFinish);
    v.lInsul = arPartition.iProps(Pa::iInsul);
    v.lSummerTD = arPartition.iProps(Pa::iSummerTD);
    v.lWinterTD = arPartition.iProps(Pa::iWinterTD);
    v.fArea = CommercialLoadTools::fAreaOf(arPartition);
    // The stored heating U is the starting value that Calc may replace from the catalogue.
    v.fU = arPartition.fValStored(P::fUHeating);
    const auto r = Calc(arCalc.rPartitions(), v);
    // The catalogue gives one U for a partition, so it is written to both the heating and the
    // cooling slots.
    arPartition.SetfVal(P::fUHeating, v.fU);
    arPartition.SetfVal(P::fUCooling, v.fU);
    arPartition.SetlVal(P::lLoss, r.lLoss);
    arPartition.SetlVal(P::lSensible, r.lGain);
}
