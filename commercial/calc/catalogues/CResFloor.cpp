#include "commercial/calc/catalogues/CResFloor.h"

#include "commercial/calc/catalogues/CResFloorData.h"
#include "model/CatalogueTools.h"

namespace {
namespace scan = CatalogueTools;
using namespace ResFloorData;
} // namespace

void CResFloor::LoadBox(IChoiceList& arBox, std::int32_t aiLocation) const {
    const QString tag = arBox.sTag();
    const auto ofLocation = [&](const URecord& r) { return r.yLoc == aiLocation; };
    if (tag == QLatin1String("LstFloorLoc")) {
        scan::AddAll(arBox, kLocations);
    } else if (tag == QLatin1String("LstFloorType")) {
        arBox.Clear();
        scan::AddFirstOccurrences(
            arBox, kU, kConstructions, ofLocation, [](const URecord& r) { return r.iConstr; },
            scan::Nameless::LeftOut);
    } else if (tag == QLatin1String("LstFloorInsul")) {
        arBox.Clear();
        scan::AddFirstOccurrences(
            arBox, kU, kInsulations, ofLocation, [](const URecord& r) { return r.iInsul; },
            scan::Nameless::LeftOut);
    }
}

void CResFloor::FetchU(std::uint8_t ayLocation, std::uint8_t ayConstruction,
                       std::uint8_t ayInsulation, float& afWinterUBkt, float& afSummerUBkt) const {
    const std::ptrdiff_t found = scan::lFirstFrom(kU, 0, [&](const URecord& r) {
        return r.yLoc == ayLocation && r.iConstr == ayConstruction && r.iInsul == ayInsulation;
    });
    if (found < 0)
        return;
    afWinterUBkt = kU[static_cast<std::size_t>(found)].fWinterU;
    afSummerUBkt = kU[static_cast<std::size_t>(found)].fSummerU;
}
