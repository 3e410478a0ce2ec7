#pragma once
// What every commercial load family may read besides its own component: the job's design
// values, the hour code of the Time of Peak Load, the summer difference corrected to that
// hour and the building weight letter. The building calculation takes them once per pass;
// a component calculated on its own takes them afresh.

#include "commercial/calc/CDesignTDC.h"

#include <cstdint>
#include <QString>

struct CCalcInputsC {
    CDesignTDC td;
    // enPeakHour: 9 (10 AM), 12 (1 PM), 3 (4 PM), 6 (7 PM); as stored, so a code outside
    // them finds no table record.
    int32_t lPeakHour = CDesignTDC::kNoPeakHour;
    // td.iTimeCorrectedSTD(lPeakHour).
    int32_t lSTDt = 0;
    // "L", "M" or "H".
    QString sWeight;
};
