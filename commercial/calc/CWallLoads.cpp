/*
 * Computes a wall's heat loss and sensible gain. Calc fetches the heating U-factor and the group
 * letter by type and insulation, and makes the cooling U 0 below grade. It fetches the table ETD
 * for the direction, the letter and the peak hour, corrects it with fCorrectedETD, and multiplies
 * it by U and the net area. CalcHLHG reads the wall, runs Calc and writes back the U-factors, the
 * letter when it is a different string, and the loads.
 */
#include "commercial/calc/CWallLoads.h"

#include "commercial/calc/catalogues/CResWall.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"

namespace {
using CommercialLoadTools::yKey;
} // namespace

float CWallLoads::fCorrectETD(float afTableETD, int32_t alSTD, int32_t alDailyRange) {
    // (STD - 20) is whole and 0.5 x (20 - DR) whole or a half, formed in 64 bits.
    const double dCorrected = static_cast<double>(afTableETD) +
                              static_cast<double>(int64_t{alSTD} - 20) +
                              0.5 * static_cast<double>(20 - int64_t{alDailyRange});
    return static_cast<float>(dCorrected);
}

float CWallLoads::fCorrectedETD(float afTableETD, int32_t alSTD, int32_t alDailyRange,
                                int32_t alColor) {
    float fETD = fCorrectETD(afTableETD, alSTD, alDailyRange);
    // The floor at 0 comes before the colour factor; for example, -3 becomes 0, and a light colour
    // keeps it 0.
    if (fETD < 0.0f)
        fETD = 0.0f;
    if (alColor == 2)
        fETD = fETD * 0.65f; // light colour: a single-precision factor, as stored
    return fETD;
}

CWallLoads::Result CWallLoads::Calc(const CResWall& arCatalogue, Values& arValues,
                                    const CCalcInputsC& arIn) {
    Result r;
    arCatalogue.FetchUandWt(arValues.lType, arValues.lInsul, arValues.fUh, arValues.sGroup);
    // Below grade there is no cooling conduction, while the loss still uses fUh.
    r.fUc = bBelowGrade(arValues.lType) ? 0.0f : arValues.fUh;

    float fTableETD = 0.0f; // no record: the correction alone
    // The ETD lookup uses the group letter just fetched, so a changed type's letter applies in the
    // same pass.
    arCatalogue.FetchETD(yKey(arValues.lDir), arValues.sGroup, yKey(arIn.lPeakHour), fTableETD);
    r.fETD = fCorrectedETD(fTableETD, arIn.td.iSTD(), arIn.td.iDailyRange(), arValues.lColor);

    const double A = arValues.fNetArea;
    r.lLoss =
        plat::lCLng(static_cast<double>(arIn.td.iWTD()) * static_cast<double>(arValues.fUh) * A);
    // The gain uses the corrected ETD, not the summer difference; for example, ETD 23, Uc 0.1 and
    // net area 200 give about 460.
    r.lGain = plat::lCLng(static_cast<double>(r.fETD) * static_cast<double>(r.fUc) * A);
    return r;
}

void CWallLoads::CalcHLHG(CItem& arWall, CCalcC& arCalc, const CCalcInputsC& arIn) {
    namespace P = CommItemProps;
    Values v;
    v.lType = arWall.iProps(P::Wall::iType);
    v.lInsul = arWall.iProps(P::Wall::iInsul);
    v.lColor = arWall.iProps(P::Wall::iColor);
    v.lDir = arWall.iProps(P::Wall::iDirection);
    v.fUh = arWall.fValStored(P::fUHeating);
    v.sGroup = arWall.sProps(P::Wall::sGroupLetter);
    v.fNetArea = arWall.fMyNetArea();
    const Result r = Calc(arCalc.rWalls(), v, arIn);
    // fUh is written back because the catalogue lookup may have replaced it.
    arWall.SetfVal(P::fUHeating, v.fUh);
    // The letter is mostly the very text the wall holds: then there is nothing to store.
    if (!v.sGroup.isSharedWith(arWall.sProps(P::Wall::sGroupLetter)))
        arWall.SetsProps(P::Wall::sGroupLetter, v.sGroup);
    arWall.SetfVal(P::fUCooling, r.fUc);
    arWall.SetlVal(P::lLoss, r.lLoss);
    arWall.SetlVal(P::lSensible, r.lGain);
}
