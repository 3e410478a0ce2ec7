/*
 * Sums the sensible and latent gains of a Misc component: the catalogue rows first, then the other
 * loads the user entered. CalcHLHG takes the catalogue from the calculation frame and stores both
 * sums.
 */
#include "commercial/calc/CMiscLoads.h"

#include "commercial/calc/catalogues/CResMisc.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommercialLoadTools.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

CMiscLoads::Result CMiscLoads::Calc(const CItem& arMisc, const CResMisc& arCatalogue) {
    namespace M = CommItemProps::Misc;
    Result r;
    for (int16_t row = 0; row < M::iRows; ++row) {
        int32_t lSensible = 0, lLatent = 0;
        // Both gains start at 0, so an item that FetchLoad does not fill adds nothing.
        arCatalogue.FetchLoad(arMisc.iProps(M::iItem(row)), lSensible, lLatent);
        // The stored quantity is in tenths: a stored 25 is 2.5 units, so a unit gain of 300 adds
        // 750.
        const double dQuantity = static_cast<double>(arMisc.iProps(M::iQuantity(row))) / 10.0;
        r.lSensible = plat::lCLng(static_cast<double>(r.lSensible) +
                                  dQuantity * static_cast<double>(lSensible));
        r.lLatent =
            plat::lCLng(static_cast<double>(r.lLatent) + dQuantity * static_cast<double>(lLatent));
    }
    // The other loads are added once, after all rows, through lAdd.
    r.lSensible = CommercialLoadTools::lAdd(r.lSensible, arMisc.iProps(M::iOtherSensible));
    r.lLatent = CommercialLoadTools::lAdd(r.lLatent, arMisc.iProps(M::iOtherLatent));
    return r;
}

void CMiscLoads::CalcHLHG(CItem& arMisc, CCalcC& arCalc, const CCalcInputsC&) {
    const Result r = Calc(arMisc, arCalc.rMisc());
    arMisc.SetlVal(CommItemProps::lSensible, r.lSensible);
    arMisc.SetlVal(CommItemProps::lLatent, r.lLatent);
}
