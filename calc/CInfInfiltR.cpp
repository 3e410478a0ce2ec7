/*
 * Turns the job's Infiltration component into winter and summer outside-air flows and report text.
 * FetchInfiltCFM reads the component through the model's app-wide data and takes the building
 * volume from the injected function or from CGeometryR. It then adds the fresh-air figure to each
 * season's air-change flow. The name helpers map ids 1 to 3 onto two parallel text arrays.
 */
#include "calc/CInfInfiltR.h"

#include "calc/CGeometryR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Numbers.h"

namespace {

constexpr std::array<const char*, 3> kTightness{
    "Best (excellent construction, sealed vapor barrier)",
    "Avg. (normal construction, poor vapor barrier)",
    "Poor (old homes, farm houses)",
};
constexpr std::array<const char*, 3> kTightnessReport{"Best", "Avg.", "Poor"};

// Ids are 1-based, so id 1 reads element 0. For N = 3 only ids 1 to 3 are valid; 0, a negative id
// or 4 gives an empty string instead of reading past the array.
template <std::size_t N> QString sNameOf(const std::array<const char*, N>& aNames, int32_t alID) {
    if (alID < 1 || alID > static_cast<int32_t>(N))
        return QString();
    return QString::fromLatin1(aNames[static_cast<std::size_t>(alID - 1)]);
}

} // namespace

CInfInfiltR::CInfInfiltR(const CModel& arModel, VolumeFn aVolume)
    : mrModel(arModel), mVolume(std::move(aVolume)) {}

void CInfInfiltR::PopulatePropsList(IPropList& arList) const {
    if (arList.sTag() != QLatin1String("LstInfiltTightness"))
        return;
    // The loop bound matches the three entries of kTightness, so every id added has a name.
    for (int16_t id = 1; id <= 3; ++id)
        arList.AddItem(sTightness(id), id);
}

void CInfInfiltR::FetchInfiltCFM(float& afWinterBkt, float& afSummerBkt) const {
    std::shared_ptr<CItem> rInfilt;
    // Without the component both outputs are set to 0 rather than left as the caller had them.
    if (!mrModel.rAppWide().bGetInfilt(rInfilt)) {
        afWinterBkt = 0.0f;
        afSummerBkt = 0.0f;
        return;
    }
    // An empty VolumeFn falls back to the model's geometry, which is then asked again at every
    // call.
    const double dVolume =
        static_cast<double>(mVolume ? mVolume() : CGeometryR::lGetVolBldg(mrModel));
    const double dFresh = static_cast<double>(rInfilt->iProps(ipFreshAir));
    const float fWinterACH = rInfilt->fVal(ivWinterACH);
    // Worked example: 1.5 ACH in a 12000 ft3 house with 50 CFM fresh air gives 1.5 x 12000 / 60 =
    // 300, plus 50 = 350 CFM.
    afWinterBkt = static_cast<float>(static_cast<double>(fWinterACH) * dVolume / 60.0 + dFresh);
    const float fSummerACH = rInfilt->fVal(ivSummerACH);
    afSummerBkt = static_cast<float>(static_cast<double>(fSummerACH) * dVolume / 60.0 + dFresh);
}

QString CInfInfiltR::sDesc(CItem& arInfilt) const {
    return QStringLiteral("- Tightness: ") + sTightnessReport(arInfilt.iProps(ipTightness)) +
           QStringLiteral("; Winter ACH: ") +
           plat::sFormatSng2Dec(arInfilt.fVal(ivWinterACH), false) +
           QStringLiteral("; Summer ACH: ") +
           plat::sFormatSng2Dec(arInfilt.fVal(ivSummerACH), false);
}

QString CInfInfiltR::sTightness(int32_t alID) const {
    return sNameOf(kTightness, alID);
}

QString CInfInfiltR::sTightnessReport(int32_t alID) const {
    return sNameOf(kTightnessReport, alID);
}
