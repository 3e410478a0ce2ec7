/*
 * Serves the Duct panel and supplies the duct loss and gain fractions. FetchU indexes the table on
 * first use, keyed on location and insulation only. The supply-air choice enters only as a
 * correction to the loss. The design source given at construction decides whether any fraction
 * survives at all. The lists are filled from list-text tables, while report lines use separate
 * report-text tables, so a choice may read differently on the panel and in the report.
 */
#include "calc/CInfDuctR.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CatalogueTools.h"

using namespace CatalogueTables;
using CatalogueTools::lProp;
using CatalogueTools::sName;

CInfDuctR::CInfDuctR(const IDesignSource& arDesign) : mrDesign(arDesign) {}

void CInfDuctR::FetchU(std::uint8_t aySupplyAir, std::uint8_t ayLocation, std::uint8_t ayInsul,
                       float& afLossBkt, float& afGainBkt) const {
    static const auto kIndex = CatalogueTools::IndexFirst(
        kDuctTable, [](const DuctRecord& r) { return CatalogueTools::Key(r.yLocation, r.yInsul); });
    const DuctRecord* rec = kIndex.pFind(CatalogueTools::Key(ayLocation, ayInsul));
    if (rec != nullptr) {
        afLossBkt = rec->fLoss;
        afGainBkt = rec->fGain;
    }
    // This check runs after the lookup, so without design conditions both outputs end at 0, even
    // when a record was found or the caller preset them.
    if (!mrDesign.bHasDesign()) {
        afLossBkt = 0.0f;
        afGainBkt = 0.0f;
        return;
    }
    // Each correction is computed in double and stored back as a single.
    if (mrDesign.lWinterOutdoor() > 14)
        afLossBkt = static_cast<float>(static_cast<double>(afLossBkt) - 0.05);
    if (aySupplyAir == 1)
        afLossBkt = static_cast<float>(static_cast<double>(afLossBkt) + 0.05);
    // Clears floating-point residue. For example, a loss of 0.05f less 0.05 leaves about 7e-10,
    // which drops to 0. With both corrections applied, a loss of 0.10 comes back as 0.10.
    if (static_cast<double>(afLossBkt) < 0.005)
        afLossBkt = 0.0f;
}

void CInfDuctR::PopulatePropsList(IPropList& arList, IPropList* arLocList) const {
    const QString tag = arList.sTag();
    if (tag == QLatin1String("LstDuctSupplyAir")) {
        // Ids run from 1 to the name table's size, so the list follows that table's order.
        for (std::int16_t id = 1; id <= static_cast<std::int16_t>(kDuctSupplyListNames.size());
             ++id)
            arList.AddItem(sName(kDuctSupplyListNames, id), id);
    } else if (tag == QLatin1String("LstDuctLoc")) {
        for (std::int16_t id = 1; id <= static_cast<std::int16_t>(kDuctLocListNames.size()); ++id)
            arList.AddItem(sName(kDuctLocListNames, id), id);
    } else if (tag == QLatin1String("LstDuctInsul")) {
        arList.Clear();
        // The lead list is read only for the insulation list; without one the filter matches
        // location 0.
        const std::int32_t loc = arLocList != nullptr ? arLocList->lSelectedID() : 0;
        CatalogueTools::AddFirstOccurrences(
            arList, kDuctTable, kDuctInsulNames,
            [loc](const DuctRecord& r) { return r.yLocation == loc; },
            [](const DuctRecord& r) { return r.yInsul; }, CatalogueTools::Nameless::Listed);
    }
}

QString CInfDuctR::sDesc(std::span<const std::int32_t> aiProps) const {
    return "- " + sSupplyAir(lProp(aiProps, duSupplyAir)) + "; " +
           sLocation(lProp(aiProps, duLocation)) + "; " + sInsul(lProp(aiProps, duInsul));
}

QString CInfDuctR::sSupplyAir(std::int32_t alID) const {
    return sName(kDuctSupplyReportNames, alID);
}

QString CInfDuctR::sLocation(std::int32_t alID) const {
    return sName(kDuctLocReportNames, alID);
}

QString CInfDuctR::sInsul(std::int32_t alID) const {
    return sName(kDuctInsulNames, alID);
}

QString CInfDuctR::sDesc(const CItem& arItem) const {
    return sDesc(CatalogueTools::PropsOf(arItem));
}
