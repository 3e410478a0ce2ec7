#include "commercial/calc/catalogues/CResWall.h"

#include "commercial/calc/catalogues/CResWallData.h"
#include "model/CatalogueTools.h"
#include "model/CItem.h"

#include <array>

namespace {
namespace scan = CatalogueTools;
using namespace ResWallData;
} // namespace

void CResWall::FetchUandWt(const CItem& arWall, float& afUBkt, QString& asGroupBkt) const {
    FetchUandWt(scan::lProp(arWall, 0), scan::lProp(arWall, 1), afUBkt, asGroupBkt);
}

void CResWall::FetchUandWt(std::int32_t aiType, std::int32_t aiInsul, float& afUBkt,
                           QString& asGroupBkt) const {
    static const auto kIndex =
        scan::IndexFirst(kU, [](const URecord& r) { return scan::Key(r.yType, r.yInsul); });
    const URecord* pRec = kIndex.pFind(scan::Key(aiType, aiInsul));
    if (pRec == nullptr)
        return;
    const URecord& rec = *pRec;
    afUBkt = rec.fU;
    // The letters as texts made once, so a wall's lookup allocates nothing.
    static const std::array<QString, 256> kLetters = [] {
        std::array<QString, 256> a;
        for (std::size_t c = 0; c < a.size(); ++c)
            a[c] = QString(QLatin1Char(static_cast<char>(c)));
        return a;
    }();
    const QString& sLetter = kLetters[static_cast<unsigned char>(rec.cGroup)];
    if (!asGroupBkt.isSharedWith(sLetter))
        asGroupBkt = sLetter;
}

void CResWall::FetchETD(std::uint8_t ayDir, const QString& asGroup, std::uint8_t ayHour,
                        float& afETDBkt) const {
    if (asGroup.size() != 1)
        return; // every record carries a one-letter group
    // Eight blocks of 28 in ascending direction code (none for 5): the first record of a
    // key is the one a scan from its direction's block would meet.
    static const auto kIndex = scan::IndexFirst(kETD, [](const ETDRecord& r) {
        return scan::Key(r.yDir, QLatin1Char(r.cGroup).unicode(), r.yHour);
    });
    if (const ETDRecord* rec = kIndex.pFind(scan::Key(ayDir, asGroup.at(0).unicode(), ayHour)))
        afETDBkt = static_cast<float>(rec->yETD);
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
