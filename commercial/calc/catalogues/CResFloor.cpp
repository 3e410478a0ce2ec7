/*
 * Serves the floor panel's lists and the floor U-factor lookup from the kU table. The type and
 * insulation lists show only the ids that occur in records of the chosen location, so the lists
 * follow the table.
 */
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
        // Location 4, for example, gives construction 5 only and insulations 8 to 11; location 1
        // gives constructions 1 and 5.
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
    static const auto kIndex = scan::IndexFirst(
        kU, [](const URecord& r) { return scan::Key(r.yLoc, r.iConstr, r.iInsul); });
    // (4, 5, 9) gives winter 0.41 and summer 0.0; a key the table does not hold writes nothing.
    const URecord* rec = kIndex.pFind(scan::Key(ayLocation, ayConstruction, ayInsulation));
    if (rec == nullptr)
        return;
    afWinterUBkt = rec->fWinterU;
    afSummerUBkt = rec->fSummerU;
}
