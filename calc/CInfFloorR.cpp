/*
 * Serves the floor panel. FetchU reads the winter and summer values for (location, type,
 * insulation) through an index built on first use. PopulatePropsList fills the location, type and
 * insulation lists, and sDesc builds the report line. The type and insulation lists are drawn from
 * the U table records at the location selected in the location list. The location must therefore
 * be chosen before they are filled for them to offer that location's combinations.
 */
#include "calc/CInfFloorR.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CatalogueTools.h"

using namespace CatalogueTables;
using CatalogueTools::lProp;
using CatalogueTools::sName;

void CInfFloorR::FetchU(std::uint8_t ayFloorLoc, std::uint8_t ayFloorType,
                        std::uint8_t ayFloorInsul, float& afWinterBkt, float& afSummerBkt) const {
    // A function-local static, built once on the first call and shared by every instance; the key
    // order matches the lookup below.
    static const auto kIndex = CatalogueTools::IndexFirst(kFloorUTable, [](const FloorURecord& r) {
        return CatalogueTools::Key(r.yFloorLoc, r.iFloorType, r.iFloorInsul);
    });
    const FloorURecord* rec =
        kIndex.pFind(CatalogueTools::Key(ayFloorLoc, ayFloorType, ayFloorInsul));
    if (rec == nullptr)
        return;
    afWinterBkt = rec->fWinter;
    afSummerBkt = rec->fSummer;
}

void CInfFloorR::PopulatePropsList(IPropList& arList, IPropList* arLocList,
                                   const CChoiceSettings& aSettings) const {
    // Without a location list the filter compares each record's location against 0.
    const std::int32_t locId = arLocList != nullptr ? arLocList->lSelectedID() : 0;
    const QString tag = arList.sTag();
    const auto atLoc = [locId](const FloorURecord& r) { return r.yFloorLoc == locId; };

    if (tag == QLatin1String("LstFloorLoc")) {
        arList.Clear();
        for (std::int16_t id = 1; id <= 7; ++id)
            arList.AddItem(sFloorLoc(id), id);
        if (aSettings.bMobileHome)
            arList.AddItem(sFloorLoc(8), 8);
    } else if (tag == QLatin1String("LstFloorType")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kFloorUTable, kFloorTypeNames, atLoc,
            [](const FloorURecord& r) { return r.iFloorType; }, CatalogueTools::Nameless::Listed);
    } else if (tag == QLatin1String("LstFloorInsul")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kFloorUTable, kFloorInsulNames, atLoc,
            [](const FloorURecord& r) { return r.iFloorInsul; }, CatalogueTools::Nameless::Listed);
    }
}

QString CInfFloorR::sDesc(std::span<const std::int32_t> aiProps) const {
    const std::int32_t loc = lProp(aiProps, flLocation);
    QString line = "- " + sFloorLoc(loc);
    // Location 1 reports the location alone. For example, props (1, 3, 2) give only "- " and the
    // name of location 1, while (4, 3, 2) also name type 3 and insulation 2.
    if (loc > 1)
        line +=
            "; " + sFloorType(lProp(aiProps, flType)) + "; " + sFloorInsul(lProp(aiProps, flInsul));
    return line;
}

QString CInfFloorR::sFloorLoc(std::int32_t alID) const {
    return sName(kFloorLocNames, alID);
}

QString CInfFloorR::sFloorType(std::int32_t alID) const {
    return sName(kFloorTypeNames, alID);
}

QString CInfFloorR::sFloorInsul(std::int32_t alID) const {
    return sName(kFloorInsulNames, alID);
}

QString CInfFloorR::sDesc(const CItem& arItem) const {
    return sDesc(CatalogueTools::PropsOf(arItem));
}
