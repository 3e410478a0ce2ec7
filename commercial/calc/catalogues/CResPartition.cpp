/*
 * Serves the partition panel's lists and the partition U-factor lookup from the kU table. The
 * finish list holds the finishes found with the chosen construction, and the insulation list holds
 * those found with both that construction and finish, so each list depends on the choices before
 * it. Both FetchU overloads reach the same index, which is built on first use.
 */
#include "commercial/calc/catalogues/CResPartition.h"

#include "commercial/calc/catalogues/CResPartitionData.h"
#include "model/CatalogueTools.h"
#include "model/CItem.h"

namespace {
namespace scan = CatalogueTools;
using namespace ResPartitionData;
} // namespace

void CResPartition::LoadBox(IChoiceList& arBox, std::int32_t aiConstruction,
                            std::int32_t aiFinish) const {
    const QString tag = arBox.sTag();
    if (tag == QLatin1String("LstPartitionConstr")) {
        scan::AddAll(arBox, kConstructions);
    } else if (tag == QLatin1String("LstPartitionFinish")) {
        arBox.Clear();
        scan::AddFirstOccurrences(
            arBox, kU, kFinishes, [&](const URecord& r) { return r.yConstr == aiConstruction; },
            [](const URecord& r) { return r.iFinish; }, scan::Nameless::LeftOut);
    } else if (tag == QLatin1String("LstPartitionInsul")) {
        arBox.Clear();
        // Construction 3 with finish 6 lists insulations 1, 4, 5 and 6.
        scan::AddFirstOccurrences(
            arBox, kU, kInsulations,
            [&](const URecord& r) { return r.yConstr == aiConstruction && r.iFinish == aiFinish; },
            [](const URecord& r) { return r.iInsul; }, scan::Nameless::LeftOut);
    }
}

void CResPartition::FetchU(const CItem& arPartition, float& afUBkt) const {
    FetchU(scan::lProp(arPartition, 0), scan::lProp(arPartition, 1), scan::lProp(arPartition, 2),
           afUBkt);
}

void CResPartition::FetchU(std::int32_t aiConstruction, std::int32_t aiFinish,
                           std::int32_t aiInsulation, float& afUBkt) const {
    static const auto kIndex = scan::IndexFirst(
        kU, [](const URecord& r) { return scan::Key(r.yConstr, r.iFinish, r.iInsul); });
    // (2, 5, 3) gives 0.052; a combination the table does not hold leaves afUBkt as passed.
    if (const URecord* rec = kIndex.pFind(scan::Key(aiConstruction, aiFinish, aiInsulation)))
        afUBkt = rec->fU;
}
