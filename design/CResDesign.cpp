#include "design/CResDesign.h"

namespace {

// Positions in the full lists of the shared table.
constexpr int kAlabama = 0;
constexpr int kAnniston = 1;
constexpr int kCalifornia = 4;
constexpr int kIowa = 15;

// Iowa's "Newville" is not a commercial city: the Iowa cities after it move up one.
constexpr CDesignCatalogue::TableCity kOmitted[] = {{kIowa, 13}};

constexpr CDesignCatalogue::DailyRangeChange kRanges[] = {
    {{kCalifornia, 47}, 26}, // "San Jose"
    {{kCalifornia, 48}, 26}, // "San Luis Obispo"
    {{kCalifornia, 51}, 28}, // "Santa Cruz"
};

} // namespace

CResDesign::CResDesign() : CDesignCatalogue(nullptr, kOmitted, kRanges) {}

CResDesign::CResDesign(const DesignPanelLists& arPanel)
    : CDesignCatalogue(&arPanel, kOmitted, kRanges) {}

DesignDefault CResDesign::DefaultLocation() {
    DesignDefault def;
    def.sLocation = QStringLiteral("Sample City");
    def.iState = 1;
    def.iCity = 2;
    CResDesign().bCityData(kAlabama, kAnniston, def.dd);
    return def;
}
