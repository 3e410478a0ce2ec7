#pragma once
// The duct calculation of the commercial building pass: a Duct component's loss and gain
// fractions from its four rows (each row's percentage of the duct catalogue's fractions
// for its supply or return, location and insulation), applied to the building's loss and
// sensible gain without ducts. A duct has no latent gain.

#include <cstdint>

class CCalcC;
class CItem;
class CResDuct;

class CDuctLoads {
public:
    // The fractions of the duct's rows into afLossBkt and afGainBkt (single precision). A
    // row with supply or return 0 adds nothing; so does a row whose keys match no record
    // (its working fractions start at 0, never another row's).
    static void Fractions(const CResDuct& arCatalogue, const CItem& arDuct, float& afLossBkt,
                          float& afGainBkt);

    // Writes the fractions into fVal(3) (loss) and fVal(2) (gain) and the loads
    // fraction x total into lVal(0) and lVal(2).
    static void CalcDuctHLHG(CItem& arDuct, CCalcC& arCalc, int32_t alBldgLoss,
                             int32_t alBldgSensible);
};
