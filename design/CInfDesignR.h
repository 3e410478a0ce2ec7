#pragma once
// The residential program's design-condition catalogue: every city of the shared table.

#include "design/CDesignCatalogue.h"
#include "design/DesignDefault.h"

class CInfDesignR : public CDesignCatalogue {
public:
    // A catalogue for its data only, with no panel lists to fill or read.
    CInfDesignR();
    // The program's catalogue, reaching the Design Conditions lists through arPanel.
    explicit CInfDesignR(const DesignPanelLists& arPanel);

    // The residential Design Conditions template: Iowa, "Newville", with that city's values.
    // The residential component keeps no latitude and stores the daily range as its class
    // (iDailyRangeClass).
    static DesignDefault DefaultLocation();

    // The id of the residential daily-range choice for a range in degrees F:
    // 1 "Low" below 15, 3 "High" above 25, else 2 "Medium".
    static int16_t iDailyRangeClass(int16_t aiDailyRange);
};
