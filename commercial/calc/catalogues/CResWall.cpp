#include "commercial/calc/catalogues/CResWall.h"

#include "commercial/calc/catalogues/CResWallData.h"
#include "model/CatalogueTools.h"
#include "model/CItem.h"

#include <algorithm>
#include <array>

namespace {
namespace scan = CatalogueTools;
using namespace ResWallData;

// Wall types 1 to 6 have seven records each; every later type starts at the first
// record after them.
constexpr std::int64_t kFirstOtherTypeRecord = 42;
} // namespace

void CResWall::FetchUandWt(const CItem& arWall, float& afUBkt, QString& asGroupBkt) const {
    FetchUandWt(scan::lProp(arWall, 0), scan::lProp(arWall, 1), afUBkt, asGroupBkt);
}

void CResWall::FetchUandWt(std::int32_t aiType, std::int32_t aiInsul, float& afUBkt,
                           QString& asGroupBkt) const {
    const std::int64_t start =
        std::min<std::int64_t>(7 * (std::int64_t{aiType} - 1), kFirstOtherTypeRecord);
    const std::ptrdiff_t found = scan::lFirstFrom(
        kU, start, [&](const URecord& r) { return r.yType == aiType && r.yInsul == aiInsul; });
    if (found < 0)
        return;
    const URecord& rec = kU[static_cast<std::size_t>(found)];
    afUBkt = rec.fU;
    // The letters as texts made once, so a wall's lookup allocates nothing.
    static const std::array<QString, 256> kLetters = [] {
        std::array<QString, 256> a;
        for (std::size_t c = 0; c < a.size(); ++c)
            a[c] = QString(QLatin1Char(static_cast<char>(c)));
        return a;
    }();
    asGroupBkt = kLetters[static_cast<unsigned char>(rec.cGroup)];
}

void CResWall::FetchETD(std::uint8_t ayDir, const QString& asGroup, std::uint8_t ayHour,
                        float& afETDBkt) const {
    if (asGroup.size() != 1)
        return; // every record carries a one-letter group
    // Eight blocks of 28 in ascending direction code; there is no block for 5.
    const std::int64_t start =
        ayDir <= 5 ? 28 * (std::int64_t{ayDir} - 1) : 28 * (std::int64_t{ayDir} - 2);
    const QChar group = asGroup.at(0);
    const std::ptrdiff_t found = scan::lFirstFrom(kETD, start, [&](const ETDRecord& r) {
        return r.yDir == ayDir && QLatin1Char(r.cGroup) == group && r.yHour == ayHour;
    });
    if (found >= 0)
        afETDBkt = static_cast<float>(kETD[static_cast<std::size_t>(found)].yETD);
}

void CResWall::LoadBox(IChoiceList& arBox, std::int32_t aiWallType) const {
    const QString tag = arBox.sTag();
    if (tag == QLatin1String("LstWallType")) {
        scan::AddAll(arBox, kTypes);
    } else if (tag == QLatin1String("LstWallInsul")) {
        arBox.Clear();
        scan::AddFirstOccurrences(
            arBox, kU, kInsulations, [&](const URecord& r) { return r.yType == aiWallType; },
            [](const URecord& r) { return r.yInsul; }, scan::Nameless::LeftOut);
    }
}
