#include "commercial/calc/CPanelRowsC.h"

#include "commercial/calc/catalogues/CResMisc.h"
#include "commercial/calc/CLightsLoads.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <limits>

namespace {

void CheckRow(int aiRow) {
    if (aiRow < 0 || aiRow > 2)
        throw plat::SubscriptError(QStringLiteral("A panel row is 0 to 2"));
}

// A whole number held in 32 bits, or none.
std::optional<int32_t> lFits(double adValue) {
    const double d = plat::dRoundHalfEven(adValue);
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(d);
}

// A whole number as a box or label reads: blank or unreadable text counts 0 (rounded
// halves to even); a number that 32 bits cannot hold is none, not 0, so it is refused
// rather than silently dropped.
std::optional<int32_t> lRead(const QString& asText) {
    double d = 0.0;
    if (!plat::bParseNumber(asText, d))
        return 0;
    return lFits(d);
}

// The sum of the labels and boxes as they read, or none beyond 32 bits.
template <class... Texts> std::optional<int32_t> lSumOfTexts(const Texts&... asTexts) {
    const std::optional<int32_t> alValues[] = {lRead(asTexts)...};
    int64_t lSum = 0;
    for (const std::optional<int32_t>& l : alValues) {
        if (!l)
            return std::nullopt;
        lSum += *l;
    }
    if (lSum < std::numeric_limits<int32_t>::min() || lSum > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(lSum);
}

// Quantity x the gain of one unit, as the panel shows it: the product written with at
// most 15 significant digits and read back, halves to even; none beyond 32 bits.
std::optional<int32_t> lMiscProduct(float afQuantity, int32_t alUnitGain) {
    const double d = static_cast<double>(afQuantity) * static_cast<double>(alUnitGain);
    double dRead = 0.0;
    if (!plat::bParseNumber(QString::number(d, 'g', 15), dRead))
        return std::nullopt;
    return lFits(dRead);
}

} // namespace

QString CPanelRowsC::sTooBig() {
    return QStringLiteral("This number is too big!");
}

bool CPanelRowsC::bCalcLightRow(LightsPanel& arPanel, int aiRow) {
    CheckRow(aiRow);
    LightsRow& row = arPanel.rows[static_cast<size_t>(aiRow)];
    const double dFactor = CLightsLoads::fFactor(row.lType.value_or(0));
    const std::optional<int32_t> lWatts = lRead(row.sWatts);
    const std::optional<int32_t> lBulbs = lRead(row.sBulbs);
    const std::optional<int32_t> lFixtures = lRead(row.sFixtures);
    if (!lWatts || !lBulbs || !lFixtures)
        return false;
    const std::optional<int32_t> lLoad =
        lFits(dFactor * static_cast<double>(*lWatts) * static_cast<double>(*lBulbs) *
              static_cast<double>(*lFixtures));
    if (!lLoad)
        return false;
    const QString sLoad = plat::sFormatLng(*lLoad, true);
    std::array<QString, 3> asLoads{arPanel.rows[0].sLoad, arPanel.rows[1].sLoad,
                                   arPanel.rows[2].sLoad};
    asLoads[static_cast<size_t>(aiRow)] = sLoad;
    const std::optional<int32_t> lTotal = lSumOfTexts(asLoads[0], asLoads[1], asLoads[2]);
    if (!lTotal)
        return false;
    row.sLoad = sLoad;
    arPanel.sTotal = plat::sFormatLng(*lTotal, true);
    return true;
}

bool CPanelRowsC::bCalcMiscRow(MiscPanel& arPanel, int aiRow, const CResMisc& arCatalogue) {
    CheckRow(aiRow);
    std::array<MiscRow, 3> rows = arPanel.rows;
    MiscRow& row = rows[static_cast<size_t>(aiRow)];
    if (row.lItem) {
        const float fQuantity = plat::fCsng(row.sQuantity);
        int32_t lSensible = 0, lLatent = 0;
        arCatalogue.FetchLoad(*row.lItem, lSensible, lLatent);
        const std::optional<int32_t> lRowSensible = lMiscProduct(fQuantity, lSensible);
        const std::optional<int32_t> lRowLatent = lMiscProduct(fQuantity, lLatent);
        if (!lRowSensible || !lRowLatent)
            return false;
        row.sSensible = plat::sFormatLng(*lRowSensible, false);
        row.sLatent = plat::sFormatLng(*lRowLatent, false);
    }
    const std::optional<int32_t> lSensible = lSumOfTexts(rows[0].sSensible, rows[1].sSensible,
                                                         rows[2].sSensible, arPanel.sOtherSensible);
    const std::optional<int32_t> lLatent =
        lSumOfTexts(rows[0].sLatent, rows[1].sLatent, rows[2].sLatent, arPanel.sOtherLatent);
    if (!lSensible || !lLatent)
        return false;
    arPanel.rows = rows;
    arPanel.sTotalSensible = plat::sFormatLng(*lSensible, true);
    arPanel.sTotalLatent = plat::sFormatLng(*lLatent, true);
    return true;
}
