/*
 * Fills the skylight panel's lists and answers two lookups from the generated tables. LoadBox
 * picks the list by the box's tag. FetchTransU reads the U-factor table by position. FetchSF finds
 * a shading factor through a key index that is built on first use.
 */
#include "commercial/calc/catalogues/CResSkylight.h"

#include "commercial/calc/catalogues/CResSkylightData.h"
#include "model/CatalogueTools.h"

#include <utility>

namespace {
namespace scan = CatalogueTools;
using namespace ResSkylightData;

// Direction code for which the angle list offers only its first entry.
constexpr std::int32_t kHorizontal = 5;
} // namespace

CResSkylight::CResSkylight(ListSizer aSizer) : mSizer(std::move(aSizer)) {}

void CResSkylight::LoadBox(IChoiceList& arBox, std::int32_t aiDir) const {
    const QString tag = arBox.sTag();
    if (tag == QLatin1String("LstSkylightType")) {
        scan::AddAll(arBox, kTypes);
    } else if (tag == QLatin1String("LstSkylightTreatment")) {
        scan::AddAll(arBox, kTreatments);
    } else if (tag == QLatin1String("LstSkylightAngle")) {
        arBox.Clear();
        if (aiDir == kHorizontal)
            arBox.AddItem(QString::fromUtf8(kAngles[0]), 1);
        else
            scan::AddAll(arBox, kAngles);
        // Every fill ends with entry 0 selected. Direction 5 leaves a single entry with id 1; any
        // other direction gives four entries.
        arBox.SetListIndex(0);
        if (mSizer)
            mSizer(arBox);
    }
}

void CResSkylight::FetchTransU(std::uint8_t ayType, float& afUhBkt, float& afUcBkt) const {
    // Record n belongs to type n; the table is read by position, not searched.
    if (ayType < 1 || ayType > kU.size())
        return;
    // Type 3 reads record 2, so the outputs are Uh 0.70 and Uc 0.57.
    afUhBkt = kU[ayType - 1u].fUh;
    afUcBkt = kU[ayType - 1u].fUc;
}

void CResSkylight::FetchSF(std::uint8_t ayType, std::uint8_t ayTreat, float& afSFBkt) const {
    // As a function-local static, the index is built once on the first call and shared by every
    // later call.
    static const auto kIndex =
        scan::IndexFirst(kSF, [](const SFRecord& r) { return scan::Key(r.yType, r.yTreat); });
    if (const SFRecord* rec = kIndex.pFind(scan::Key(ayType, ayTreat)))
        afSFBkt = rec->fSF;
}
