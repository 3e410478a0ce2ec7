#include "commercial/calc/catalogues/CResWindow.h"

#include "commercial/calc/catalogues/CResWindowData.h"
#include "model/CatalogueTools.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace {

namespace scan = CatalogueTools;
using namespace ResWindowData;

// Records per latitude step within a block: the next table latitude with the same
// direction, weight and time is always this many records further on.
constexpr std::ptrdiff_t kLatitudeStep = 4;

// The 0-based direction block (N, NE, E, SE, S, SW, W, NW, horizontal) of a keypad
// direction code; -1 for any other code.
int iDirBlock(std::uint8_t ayDir) {
    switch (ayDir) {
    case 8:
        return 0;
    case 9:
        return 1;
    case 6:
        return 2;
    case 3:
        return 3;
    case 2:
        return 4;
    case 1:
        return 5;
    case 4:
        return 6;
    case 7:
        return 7;
    case 5:
        return 8;
    default:
        return -1;
    }
}

// The weight letter of a text, or '\0' for any text that is not one character.
char cWeight(const QString& asWeight) {
    return asWeight.size() == 1 ? asWeight.at(0).toLatin1() : '\0';
}

// Writes the gain of the found record and the gain at the next table latitude (the
// record kLatitudeStep further on). That record must continue the found one's run of
// direction, weight and time; past the end of the run nothing is written to the higher
// output rather than reading another direction's gain or beyond the table.
template <class Record, std::size_t N, class SameRun>
void WritePair(const std::array<Record, N>& aTable, std::ptrdiff_t alFound,
               std::uint8_t ayLowerLatitude, std::uint8_t ayHigherLatitude,
               std::uint8_t& ayLowerSHGFBkt, std::uint8_t& ayHigherSHGFBkt, SameRun aSameRun) {
    const Record& found = aTable[static_cast<std::size_t>(alFound)];
    ayLowerSHGFBkt = found.ySHGF;
    if (ayHigherLatitude == ayLowerLatitude) {
        ayHigherSHGFBkt = found.ySHGF;
        return;
    }
    const std::ptrdiff_t next = alFound + kLatitudeStep;
    if (next < static_cast<std::ptrdiff_t>(N) &&
        aSameRun(found, aTable[static_cast<std::size_t>(next)]))
        ayHigherSHGFBkt = aTable[static_cast<std::size_t>(next)].ySHGF;
}

} // namespace

void CResWindow::LoadBox(IChoiceList& arBox) const {
    const QString tag = arBox.sTag();
    if (tag == QLatin1String("LstWindowPanes"))
        scan::AddAll(arBox, kPanes);
    else if (tag == QLatin1String("LstWindowThickness"))
        scan::AddAll(arBox, kThickness);
    else if (tag == QLatin1String("LstWindowTreatment"))
        scan::AddAll(arBox, kTreatment);
    else if (tag == QLatin1String("LstWindowInsideShading"))
        scan::AddAll(arBox, kInsideShading);
    else if (tag == QLatin1String("LstWindowOutsideShading"))
        scan::AddAll(arBox, kOutsideShading);
}

void CResWindow::FetchSHGFBare(std::uint8_t ayDir, const QString& asWeight,
                               std::uint8_t ayLowerLatitude, std::uint8_t ayHigherLatitude,
                               std::uint8_t ayTime, std::uint8_t& ayLowerSHGFBkt,
                               std::uint8_t& ayHigherSHGFBkt) const {
    const int block = iDirBlock(ayDir);
    if (block < 0)
        return; // no record carries the direction
    const char weight = cWeight(asWeight);
    std::int64_t start = 60 * block;
    if (weight == 'M')
        start += 20;
    else if (weight == 'H')
        start += 40;
    const std::ptrdiff_t found = scan::lFirstFrom(kBare, start, [&](const BareRecord& r) {
        return r.yDir == ayDir && r.cWeight == weight && r.yLatitude == ayLowerLatitude &&
               r.yTime == ayTime;
    });
    if (found < 0)
        return;
    WritePair(kBare, found, ayLowerLatitude, ayHigherLatitude, ayLowerSHGFBkt, ayHigherSHGFBkt,
              [](const BareRecord& a, const BareRecord& b) {
                  return a.yDir == b.yDir && a.cWeight == b.cWeight && a.yTime == b.yTime;
              });
}

void CResWindow::FetchSHGFShaded(std::uint8_t ayDir, std::uint8_t ayLowerLatitude,
                                 std::uint8_t ayHigherLatitude, std::uint8_t ayTime,
                                 std::uint8_t& ayLowerSHGFBkt,
                                 std::uint8_t& ayHigherSHGFBkt) const {
    const int block = iDirBlock(ayDir);
    if (block < 0)
        return;
    const std::ptrdiff_t found = scan::lFirstFrom(kShaded, 20 * block, [&](const ShadedRecord& r) {
        return r.yDir == ayDir && r.yLatitude == ayLowerLatitude && r.yTime == ayTime;
    });
    if (found < 0)
        return;
    WritePair(kShaded, found, ayLowerLatitude, ayHigherLatitude, ayLowerSHGFBkt, ayHigherSHGFBkt,
              [](const ShadedRecord& a, const ShadedRecord& b) {
                  return a.yDir == b.yDir && a.yTime == b.yTime;
              });
}

void CResWindow::FetchTransU(std::uint8_t ayPanes, std::uint8_t ayInsideShading, float& afUhBkt,
                             float& afUcBkt) const {
    static const auto kIndex = scan::IndexFirst(
        kU, [](const URecord& r) { return scan::Key(r.yPanes, r.yInsideShading); });
    const URecord* rec = kIndex.pFind(scan::Key(ayPanes, ayInsideShading));
    if (rec == nullptr)
        return;
    afUhBkt = rec->fUh;
    afUcBkt = rec->fUc;
}

void CResWindow::FetchShadingFactor(std::uint8_t ayPanes, std::uint8_t ayThick,
                                    std::uint8_t ayTreat, std::uint8_t ayInsideShading,
                                    float& afSFBkt) const {
    // The records of one panes and thickness stand together in that order, so the first
    // record of a key is the one a scan from its block would meet.
    static const auto kIndex = scan::IndexFirst(kSF, [](const SFRecord& r) {
        return scan::Key(r.yPanes, r.yThick, r.yTreat, r.yInsideShading);
    });
    if (const SFRecord* rec = kIndex.pFind(scan::Key(ayPanes, ayThick, ayTreat, ayInsideShading)))
        afSFBkt = rec->fSF;
}

void CResWindow::LatitudePair(std::int32_t aiLatitude, std::uint8_t& ayLowerBkt,
                              std::uint8_t& ayHigherBkt) {
    if (aiLatitude < 24) {
        ayLowerBkt = 24;
        ayHigherBkt = 24;
    } else if (aiLatitude <= 32) {
        ayLowerBkt = 24;
        ayHigherBkt = 32;
    } else if (aiLatitude <= 40) {
        ayLowerBkt = 32;
        ayHigherBkt = 40;
    } else if (aiLatitude <= 48) {
        ayLowerBkt = 40;
        ayHigherBkt = 48;
    } else if (aiLatitude <= 56) {
        ayLowerBkt = 48;
        ayHigherBkt = 56;
    } else {
        ayLowerBkt = 56;
        ayHigherBkt = 56;
    }
}

std::uint8_t CResWindow::ySHGFAtLatitude(std::int32_t aiLatitude, std::uint8_t ayLower,
                                         std::uint8_t ayHigher, std::uint8_t ayLowerSHGF,
                                         std::uint8_t ayHigherSHGF) {
    if (ayLower == ayHigher)
        return ayHigherSHGF;
    const double a = ayLowerSHGF;
    const double b = ayHigherSHGF;
    const double value = a + (static_cast<double>(aiLatitude) - ayLower) * (b - a) /
                                 (static_cast<double>(ayHigher) - ayLower);
    // Between the two gains for a latitude inside the pair; clamped for any other.
    return static_cast<std::uint8_t>(plat::lCLng(std::clamp(value, 0.0, 255.0)));
}
