/*
 * Supplies the wall panel's three dependent lists, the wall U and ETD-group lookup, report text
 * and name suffixes. The selected type decides which cavity choices are listed, and the selected
 * type plus cavity decide the exterior choices; both lists are read from the U table. Filling a
 * cavity or exterior list also rewrites msStepCaption through SetStepCaptions. The captions that
 * sStepCaption returns therefore follow the caption set of the records met in the last such fill.
 * The U index is built once, at the first FetchU.
 */
#include "calc/CInfWallR41.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CatalogueTools.h"

using namespace CatalogueTables;
using CatalogueTools::lProp;
using CatalogueTools::sName;

CInfWallR41::CInfWallR41() {
    // Set 0 lies outside the caption sets, so the object starts with the default captions.
    SetStepCaptions(0);
}

void CInfWallR41::FetchU(std::uint8_t ayWallType, std::uint8_t ayCavity, std::uint8_t ayExterior,
                         float& afUBkt, std::int32_t& alETDGroupBkt) const {
    static const auto kIndex = CatalogueTools::IndexFirst(kWallUTable, [](const WallURecord& r) {
        return CatalogueTools::Key(r.yWallType, r.yCavity, r.yExterior);
    });
    const WallURecord* rec = kIndex.pFind(CatalogueTools::Key(ayWallType, ayCavity, ayExterior));
    if (rec == nullptr)
        return;
    afUBkt = rec->fU;
    alETDGroupBkt = rec->yETDGroup;
}

void CInfWallR41::PopulatePropsList(IPropList& arList, IPropList* arTypeList,
                                    IPropList* arCavityList, const CChoiceSettings& aSettings) {
    const std::int32_t typeId = arTypeList != nullptr ? arTypeList->lSelectedID() : 0;
    const std::int32_t cavityId = arCavityList != nullptr ? arCavityList->lSelectedID() : 0;
    const QString tag = arList.sTag();

    if (tag == QLatin1String("LstWallType")) {
        arList.Clear();
        for (const std::uint8_t id : kWallDisplayOrder) {
            // Ids 9 and 10 are the partition types and 8 the mobile-home type, so these three
            // follow the settings; every other id in the display order is always shown.
            const bool shown = (id == 9 || id == 10) ? aSettings.bPartitionWalls
                               : id == 8             ? aSettings.bMobileHome
                                                     : true;
            if (shown)
                arList.AddItem(sWallType(id), id);
        }
        arList.sCaption(msStepCaption[0]);
    } else if (tag == QLatin1String("LstWallInsul")) {
        arList.Clear();
        // One flag per possible byte id adds each cavity id once, at its first record for the
        // type, which keeps the table's order.
        std::array<bool, 256> added{};
        for (const WallURecord& rec : kWallUTable) {
            if (rec.yWallType != typeId || added[rec.yCavity])
                continue;
            added[rec.yCavity] = true;
            arList.AddItem(sCavityInsul(rec.yCavity), rec.yCavity);
            // This runs for each new cavity id, so the captions end up as those of the last cavity
            // added. A type with no records leaves them as the previous fill set them.
            SetStepCaptions(rec.yCaptionSet);
        }
        arList.sCaption(msStepCaption[1]);
    } else if (tag == QLatin1String("LstWallSheath")) {
        arList.Clear();
        std::array<bool, 256> added{};
        bool first = true;
        for (const WallURecord& rec : kWallUTable) {
            if (rec.yWallType != typeId || rec.yCavity != cavityId || added[rec.yExterior])
                continue;
            added[rec.yExterior] = true;
            arList.AddItem(sExteriorInsul(rec.yExterior), rec.yExterior);
            // Unlike the cavity list, only the first matching record sets the captions here.
            if (first) {
                SetStepCaptions(rec.yCaptionSet);
                first = false;
            }
        }
        arList.sCaption(msStepCaption[2]);
    }
}

QString CInfWallR41::sDesc(std::span<const std::int32_t> aiProps) const {
    return "- " + sWallType(lProp(aiProps, wpType)) + "; " +
           sCavityInsul(lProp(aiProps, wpCavity)) + "; " +
           sExteriorInsul(lProp(aiProps, wpExterior));
}

QString CInfWallR41::sWallType(std::int32_t alID) const {
    return sName(kWallTypeNames, alID);
}

QString CInfWallR41::sCavityInsul(std::int32_t alID) const {
    return sName(kCavityInsulNames, alID);
}

QString CInfWallR41::sExteriorInsul(std::int32_t alID) const {
    return sName(kExteriorInsulNames, alID);
}

// Index 1 to 3 reads element 0 to 2; for example, 2 gives the cavity list's caption.
QString CInfWallR41::sStepCaption(int aiIndex) const {
    if (aiIndex < 1 || aiIndex > 3)
        return QString();
    return msStepCaption[static_cast<std::size_t>(aiIndex - 1)];
}

void CInfWallR41::SetStepCaptions(std::uint8_t aySet) {
    for (std::size_t i = 0; i < 3; ++i)
        msStepCaption[i] = QString::fromLatin1(kWallDefaultCaptions[i]);
    // Set 1 and any unknown set keep the defaults.
    if (aySet >= 2 && aySet <= kWallCaptionSets.size()) {
        // Set n reads row n - 1, so set 2 reads row 1. Only captions 2 and 3 change with the set,
        // and caption 1 always stays the default.
        msStepCaption[1] = QString::fromLatin1(kWallCaptionSets[aySet - 1][0]);
        msStepCaption[2] = QString::fromLatin1(kWallCaptionSets[aySet - 1][1]);
    }
}

QString CInfWallR41::sDesc(const CItem& arItem) const {
    return sDesc(CatalogueTools::PropsOf(arItem));
}

std::optional<QString> CInfWallR41::sNameSuffix(std::int32_t alWallType) {
    switch (alWallType) {
    case 1:
    case 2:
    case 5:
    case 8:
    case 11:
    case 12:
        // Ids 11 and 12 share the above-grade suffix with ids 1, 2, 5 and 8.
        return QStringLiteral(" Wall");
    case 3:
    case 4:
    case 6:
    case 7:
        return QStringLiteral(" Wall BelowGr");
    case 9:
    case 10:
        return QStringLiteral(" Partition");
    default:
        return std::nullopt;
    }
}
