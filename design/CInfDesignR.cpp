/*
 * Builds the residential catalogue over the whole shared table, omitting no city and changing no
 * daily range.
 */
#include "design/CInfDesignR.h"

namespace {
constexpr int16_t kIowa = 15;
constexpr int16_t kNewville = 13;
} // namespace

CInfDesignR::CInfDesignR() : CDesignCatalogue(nullptr, {}, {}) {}

CInfDesignR::CInfDesignR(const DesignPanelLists& arPanel) : CDesignCatalogue(&arPanel, {}, {}) {}

DesignDefault CInfDesignR::DefaultLocation() {
    DesignDefault def;
    def.sLocation = QStringLiteral("Newville");
    def.iState = kIowa;
    def.iCity = kNewville;
    CInfDesignR().bCityData(kIowa, kNewville, def.dd);
    return def;
}

// Both bounds count as Medium: 14 gives 1, 15 and 25 give 2, and 26 gives 3.
int16_t CInfDesignR::iDailyRangeClass(int16_t aiDailyRange) {
    if (aiDailyRange < 15)
        return 1;
    if (aiDailyRange > 25)
        return 3;
    return 2;
}
