/*
 * Serves the skylight panel's lists and a skylight's heat-transfer figures from the shared
 * catalogue tables. FetchU checks the design source before any lookup. It takes U from the index
 * keyed by type and frame. HTM comes from the cooling index keyed by glass group, treatment,
 * direction group and angle, with the conduction factor scaled by the summer temperature
 * difference. Each index is a function-local static built at its first use and shared by every
 * instance. The description helpers read iProps through lProp and turn ids into names.
 */
#include "calc/CInfSkylightR.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CatalogueTools.h"
#include "platform/core/Errors.h"

using namespace CatalogueTables;
using CatalogueTools::lProp;
using CatalogueTools::sName;

namespace {

using CatalogueTools::AddAll;

// The direction code of a horizontal skylight, the only direction that narrows the angle list.
constexpr std::int32_t kHorizontal = 5;

} // namespace

CInfSkylightR::CInfSkylightR(const IDesignSource& arDesign) : mrDesign(arDesign) {}

void CInfSkylightR::PopulatePropsList(IPropList& arList, std::int32_t alDir) const {
    const QString tag = arList.sTag();
    if (tag == QLatin1String("LstSkylightType")) {
        AddAll(arList, kSkylightTypeNames);
    } else if (tag == QLatin1String("LstSkylightFrame")) {
        AddAll(arList, kSkylightFrameNames);
    } else if (tag == QLatin1String("LstSkylightTreatment")) {
        AddAll(arList, kSkylightTreatmentNames);
    } else if (tag == QLatin1String("LstSkylightAngle")) {
        // Only the angle list is cleared, because its choices change with the direction while the
        // other lists are fixed.
        arList.Clear();
        if (alDir == kHorizontal)
            arList.AddItem(sAngle(1), 1);
        else
            AddAll(arList, kSkylightAngleNames);
        // Id 1 is selected in both branches, since it is the one entry a horizontal skylight is
        // offered.
        arList.SelectThisID(1);
        arList.SetHeight(IPropList::kNotGiven);
    }
}

void CInfSkylightR::FetchU(std::uint8_t ayType, std::uint8_t ayFrame, std::uint8_t ayTreatment,
                           std::uint8_t ayDir, std::uint8_t ayAngle, float& afUBkt,
                           float& afHTMBkt) const {
    if (!mrDesign.bHasDesign())
        throw plat::ObjectMissingError(
            "The job has no design conditions for the skylight's cooling load");

    LookupU(ayType, ayFrame, afUBkt);
    // Types 1 and 2 fall in glass group 1, types 3 and above in group 2, and type 0 also lands in
    // group 1.
    const std::uint8_t glassGroup = ayType < 3 ? 1 : 2;
    float base = 0.0f;
    float solar = 0.0f;
    // The conduction factor goes straight into the HTM output.
    LookupUc(glassGroup, ayTreatment, CAppWide::yDirectionID(ayDir), ayAngle, base, solar,
             afHTMBkt);
    const float summerTD = static_cast<float>(mrDesign.iSTD());
    // Worked example: base 10, solar 20, STD 20 and cond 1.5 give 10 + 20 + 20 x 1.5 = 60 BTUH per
    // square foot.
    afHTMBkt = static_cast<float>(static_cast<double>(base) + static_cast<double>(solar) +
                                  static_cast<double>(summerTD) * static_cast<double>(afHTMBkt));
}

void CInfSkylightR::LookupU(std::uint8_t ayType, std::uint8_t ayFrame, float& afUBkt) const {
    // The index is built once, at the first call, keeping the first record of each key, so a later
    // duplicate in the table is never returned.
    static const auto kIndex =
        CatalogueTools::IndexFirst(kSkylightUTable, [](const SkylightURecord& r) {
            return CatalogueTools::Key(r.yType, r.yFrame);
        });
    const SkylightURecord* rec = kIndex.pFind(CatalogueTools::Key(ayType, ayFrame));
    if (rec != nullptr)
        afUBkt = rec->fU;
}

void CInfSkylightR::LookupUc(std::uint8_t ayGlassGroup, std::uint8_t ayTreatment,
                             std::uint8_t ayDirGroup, std::uint8_t ayAngle, float& afBaseBkt,
                             float& afSolarBkt, float& afCondBkt) const {
    static const auto kIndex =
        CatalogueTools::IndexFirst(kSkylightCoolTable, [](const SkylightCoolRecord& r) {
            return CatalogueTools::Key(r.yGlassGroup, r.yTreatment, r.yDirGroup, r.yAngle);
        });
    const SkylightCoolRecord* rec =
        kIndex.pFind(CatalogueTools::Key(ayGlassGroup, ayTreatment, ayDirGroup, ayAngle));
    // With no record all three outputs keep their values, which is why FetchU starts base and
    // solar at 0.
    if (rec == nullptr)
        return;
    afBaseBkt = rec->fBase;
    afSolarBkt = rec->fSolar;
    afCondBkt = rec->fCond;
}

QString CInfSkylightR::sDesc(std::span<const std::int32_t> aiProps) const {
    return "- " + sType(lProp(aiProps, skType)) +
           "; Treatment: " + sTreatment(lProp(aiProps, skTreatment)) + "; " +
           sAngle(lProp(aiProps, skAngle)) + "; " + sFrame(lProp(aiProps, skFrame));
}

QString CInfSkylightR::sType(std::int32_t alID) const {
    return sName(kSkylightTypeNames, alID);
}

QString CInfSkylightR::sTreatment(std::int32_t alID) const {
    return sName(kSkylightTreatmentNames, alID);
}

QString CInfSkylightR::sAngle(std::int32_t alID) const {
    return sName(kSkylightAngleNames, alID);
}

QString CInfSkylightR::sFrame(std::int32_t alID) const {
    return sName(kSkylightFrameNames, alID);
}

QString CInfSkylightR::sDesc(const CItem& arItem) const {
    return sDesc(CatalogueTools::PropsOf(arItem));
}
