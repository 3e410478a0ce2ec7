/*
 * Serves the ceiling panel. FetchU finds a ceiling's heating and cooling U through an index over
 * the U table, built on first use. PopulatePropsList fills the type, colour and insulation lists.
 * The sDesc overloads build the report line from the three name lookups. The colour and insulation
 * lists come from the same U table as FetchU, filtered by the type selected in the type list when
 * they are filled. They therefore offer only the combinations the table holds for that type.
 */
#include "calc/CInfCeilingR.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CatalogueTools.h"

using namespace CatalogueTables;
using CatalogueTools::lProp;
using CatalogueTools::sName;

void CInfCeilingR::FetchU(std::uint8_t ayCeilingType, std::uint8_t ayInsul,
                          std::uint8_t ayRoofColor, float& afUHeatBkt, float& afUCoolBkt) const {
    // A function-local static, so the index is built once on the first call and then reused by
    // every later call and every instance.
    static const auto kIndex =
        CatalogueTools::IndexFirst(kCeilingUTable, [](const CeilingURecord& r) {
            return CatalogueTools::Key(r.yCeilingType, r.yInsul, r.yRoofColor);
        });
    const CeilingURecord* rec =
        kIndex.pFind(CatalogueTools::Key(ayCeilingType, ayInsul, ayRoofColor));
    // An unknown combination returns here, so whatever the caller placed in the outputs beforehand
    // survives.
    if (rec == nullptr)
        return;
    afUHeatBkt = rec->fUHeat;
    afUCoolBkt = rec->fUCool;
}

void CInfCeilingR::PopulatePropsList(IPropList& arList, IPropList* arTypeList,
                                     const CChoiceSettings& aSettings) const {
    // Without a type list the filter compares each record's type against 0.
    const std::int32_t typeId = arTypeList != nullptr ? arTypeList->lSelectedID() : 0;
    const QString tag = arList.sTag();
    const auto ofType = [typeId](const CeilingURecord& r) { return r.yCeilingType == typeId; };

    if (tag == QLatin1String("LstCeilingType")) {
        arList.Clear();
        for (std::int16_t id = 1; id <= 4; ++id)
            arList.AddItem(sCeilingType(id), id);
        if (aSettings.bMobileHome)
            arList.AddItem(sCeilingType(5), 5);
    } else if (tag == QLatin1String("LstCeilingColor")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kCeilingUTable, kRoofColorNames, ofType,
            [](const CeilingURecord& r) { return r.yRoofColor; }, CatalogueTools::Nameless::Listed);
    } else if (tag == QLatin1String("LstCeilingInsul")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kCeilingUTable, kCeilingInsulNames, ofType,
            [](const CeilingURecord& r) { return r.yInsul; }, CatalogueTools::Nameless::Listed);
    }
}

QString CInfCeilingR::sDesc(std::span<const std::int32_t> aiProps) const {
    // The parts are joined in the order type, insulation, colour, not in the order of their prop
    // indexes.
    return "- " + sCeilingType(lProp(aiProps, cpType)) + "; " +
           sCeilingInsul(lProp(aiProps, cpInsul)) + "; " + sRoofColor(lProp(aiProps, cpRoofColor));
}

QString CInfCeilingR::sCeilingType(std::int32_t alID) const {
    return sName(kCeilingTypeNames, alID);
}

QString CInfCeilingR::sRoofColor(std::int32_t alID) const {
    return sName(kRoofColorNames, alID);
}

QString CInfCeilingR::sCeilingInsul(std::int32_t alID) const {
    return sName(kCeilingInsulNames, alID);
}

QString CInfCeilingR::sDesc(const CItem& arItem) const {
    return sDesc(CatalogueTools::PropsOf(arItem));
}
