/*
 * Serves the door panel. FetchU reads one U per (material, core, storm) from an index built on
 * first use. PopulatePropsList fills the three lists, and sDesc joins the three names. The core
 * and storm lists are drawn from the same U table, filtered by the material selected in the lead
 * list. Each list therefore shows only the choices the table pairs with that material.
 */
#include "calc/CInfDoorR.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CatalogueTools.h"

using namespace CatalogueTables;
using CatalogueTools::lProp;
using CatalogueTools::sName;

void CInfDoorR::FetchU(std::uint8_t ayMaterial, std::uint8_t ayCore, std::uint8_t ayStorm,
                       float& afUHeatBkt, float& afUCoolBkt) const {
    // A function-local static, built once on the first call and shared by every instance
    // afterwards.
    static const auto kIndex = CatalogueTools::IndexFirst(kDoorUTable, [](const DoorURecord& r) {
        return CatalogueTools::Key(r.yMaterial, r.yCore, r.yStorm);
    });
    const DoorURecord* rec = kIndex.pFind(CatalogueTools::Key(ayMaterial, ayCore, ayStorm));
    if (rec == nullptr)
        return;
    // Each record holds a single U, so heating and cooling receive the same value.
    afUHeatBkt = rec->fU;
    afUCoolBkt = rec->fU;
}

void CInfDoorR::PopulatePropsList(IPropList& arList, IPropList* arLeadList) const {
    // With no lead list the material filter compares against 0.
    const std::int32_t material = arLeadList != nullptr ? arLeadList->lSelectedID() : 0;
    const QString tag = arList.sTag();
    const auto ofMaterial = [material](const DoorURecord& r) { return r.yMaterial == material; };

    if (tag == QLatin1String("LstDoorType")) {
        arList.Clear();
        // The two material ids are fixed here rather than read from the table.
        arList.AddItem(sMaterial(1), 1);
        arList.AddItem(sMaterial(2), 2);
    } else if (tag == QLatin1String("LstDoorCore")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kDoorUTable, kDoorCoreNames, ofMaterial,
            [](const DoorURecord& r) { return r.yCore; }, CatalogueTools::Nameless::Listed);
    } else if (tag == QLatin1String("LstDoorStorm")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kDoorUTable, kDoorStormNames, ofMaterial,
            [](const DoorURecord& r) { return r.yStorm; }, CatalogueTools::Nameless::Listed);
    }
}

QString CInfDoorR::sDesc(std::span<const std::int32_t> aiProps) const {
    return "- " + sMaterial(lProp(aiProps, drMaterial)) + "; " + sCore(lProp(aiProps, drCore)) +
           "; " + sStorm(lProp(aiProps, drStorm));
}

QString CInfDoorR::sMaterial(std::int32_t alID) const {
    return sName(kDoorMaterialNames, alID);
}

QString CInfDoorR::sCore(std::int32_t alID) const {
    return sName(kDoorCoreNames, alID);
}

QString CInfDoorR::sStorm(std::int32_t alID) const {
    return sName(kDoorStormNames, alID);
}

QString CInfDoorR::sDesc(const CItem& arItem) const {
    return sDesc(CatalogueTools::PropsOf(arItem));
}
