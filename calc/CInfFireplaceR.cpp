/*
 * Turns a fireplace quality into the added airflow in cfm for the whole building. The volume comes
 * from the function given at construction or, without one, from CGeometryR, which throws when the
 * sum overflows.
 */
#include "calc/CInfFireplaceR.h"

#include "calc/CGeometryR.h"
#include "calc/EnumsR.h"
#include "model/CItem.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kQuality{
    "Best - combustion air from outdoors, glass doors, damper",
    "Average - glass doors, damper",
    "Poor",
};
// Indexed by quality id less 1, parallel to kQuality.
constexpr std::array<float, 3> kACH{0.1f, 0.2f, 0.6f};

} // namespace

CInfFireplaceR::CInfFireplaceR(const CModel& arModel, VolumeFn aVolume)
    : mrModel(arModel), mVolume(std::move(aVolume)) {}

void CInfFireplaceR::PopulatePropsList(IPropList& arList) const {
    arList.Clear();
    for (int16_t id = 1; id <= 3; ++id)
        arList.AddItem(sQuality(id), id);
}

void CInfFireplaceR::FetchFireplaceCFM(int32_t alQuality, float& afCFMBkt) const {
    if (alQuality >= 1 && alQuality <= 3)
        afCFMBkt = kACH[static_cast<std::size_t>(alQuality - 1)];
    // Example: quality 2 in a 12,000 ft3 building gives 0.2 x 12000 / 60 = 40 cfm.
    const double dVolume =
        static_cast<double>(mVolume ? mVolume() : CGeometryR::lGetVolBldg(mrModel));
    afCFMBkt = static_cast<float>(static_cast<double>(afCFMBkt) * dVolume / 60.0);
}

QString CInfFireplaceR::sDesc(const CItem& arFireplace) const {
    return QStringLiteral("- ") + sQuality(arFireplace.iProps(fpQuality));
}

QString CInfFireplaceR::sQuality(int32_t alID) const {
    if (alID < 1 || alID > 3)
        return QString();
    return QString::fromLatin1(kQuality[static_cast<std::size_t>(alID - 1)]);
}
