/*
 * Serves the glass door panel and computes a glass door's U and cooling HTM. The U comes from the
 * door's own table, indexed on first use by style, type, frame and glass. The cooling part borrows
 * the window catalogue's cooling record, with the door's glass id mapped to a window glass id, and
 * combines it with the job's summer temperature difference. Both sources are held by reference
 * from construction and must outlive the object. Reports come as two lines: sDescW for the
 * construction, sDescS for shading and coating.
 */
#include "calc/CInfGlassDoorR.h"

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

// The window catalogue's glass ids: "Low emittance" is 5 there, "Clear glass" 1.
constexpr std::uint8_t kWindowLowE = 5;
constexpr std::uint8_t kWindowClear = 1;

} // namespace

CInfGlassDoorR::CInfGlassDoorR(const IDesignSource& arDesign, const CInfWindowR& arWindows)
    : mrDesign(arDesign), mrWindows(arWindows) {}

void CInfGlassDoorR::PopulatePropsList(IPropList& arList, IPropList* arStyleList) const {
    const std::int32_t styleId = arStyleList != nullptr ? arStyleList->lSelectedID() : 0;
    const QString tag = arList.sTag();

    // Only the type list is filtered, by the style selected in the lead list (style 0 when there
    // is none); the other name lists take every name of their table.
    if (tag == QLatin1String("LstGlassdoorStyle")) {
        AddAll(arList, kGlassDoorStyleNames);
    } else if (tag == QLatin1String("LstGlassdoorType")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kGlassDoorUTable, kGlassDoorTypeNames,
            [styleId](const GlassDoorURecord& r) { return r.yStyle == styleId; },
            [](const GlassDoorURecord& r) { return r.yType; }, CatalogueTools::Nameless::Listed);
    } else if (tag == QLatin1String("LstGlassdoorEmittance")) {
        AddAll(arList, kGlassDoorGlassNames);
    } else if (tag == QLatin1String("LstGlassdoorFrame")) {
        AddAll(arList, kGlassDoorFrameNames);
    } else if (tag == QLatin1String("LstGlassdoorCoating")) {
        AddAll(arList, kGlassDoorCoatingNames);
    } else if (tag == QLatin1String("LstGlassdoorInShade")) {
        AddAll(arList, kGlassDoorInShadeNames);
    } else if (tag == QLatin1String("LstGlassdoorOutShade")) {
        // Outer shade items use the percent unshaded as their id, not a running number, so the
        // stored prop is a percentage that sOutShadeReport later matches.
        for (const OutShadeChoice& choice : kGlassDoorOutShades)
            arList.AddItem(QString::fromLatin1(choice.sListText), choice.yPercentUnshaded);
    }
}

void CInfGlassDoorR::FetchU(std::uint8_t ayDir, std::uint8_t ayStyle, std::uint8_t ayType,
                            std::uint8_t ayFrame, std::uint8_t ayGlass, std::uint8_t ayCoating,
                            std::uint8_t ayInShade, std::uint8_t ayPercentUnshaded, float& afUBkt,
                            float& afHTMBkt) const {
    // Throws before any output is written, so with no design conditions both outputs stay
    // untouched.
    if (!mrDesign.bHasDesign())
        throw plat::ObjectMissingError(
            "The job has no design conditions for the glass door's cooling load");

    LookupU(ayStyle, ayType, ayFrame, ayGlass, afUBkt);
    // Glass door glass 2 maps to the window's low-emittance id; every other glass id maps to clear
    // glass.
    const std::uint8_t windowGlass = ayGlass == 2 ? kWindowLowE : kWindowClear;
    float base = 0.0f;
    float solar = 0.0f;
    // The glass door type ids name the same glazings as the window type ids 1-5; the
    // conduction factor goes straight into the HTM output.
    if (const WindowCoolRecord* pCool =
            mrWindows.pCoolRecord(ayType, windowGlass, ayCoating, ayDir, ayInShade)) {
        base = pCool->fBase;
        solar = pCool->fSolar;
        afHTMBkt = pCool->fCond;
    }
    const float pct = static_cast<float>(ayPercentUnshaded);
    const float summerTD = static_cast<float>(mrDesign.iSTD());
    // HTM = solar x unshaded% / 100 + base + summer TD x conduction, in double. Example: solar 30,
    // 50% unshaded, base 2, TD 20 and conduction 0.5 give 15 + 2 + 10 = 27.
    afHTMBkt = static_cast<float>(static_cast<double>(solar) * static_cast<double>(pct) / 100.0 +
                                  static_cast<double>(base) +
                                  static_cast<double>(summerTD) * static_cast<double>(afHTMBkt));
}

void CInfGlassDoorR::LookupU(std::uint8_t ayStyle, std::uint8_t ayType, std::uint8_t ayFrame,
                             std::uint8_t ayGlass, float& afUBkt) const {
    // Built once on the first call; a key that is not found leaves afUBkt as it was passed.
    static const auto kIndex =
        CatalogueTools::IndexFirst(kGlassDoorUTable, [](const GlassDoorURecord& r) {
            return CatalogueTools::Key(r.yStyle, r.yType, r.yFrame, r.yGlass);
        });
    const GlassDoorURecord* rec =
        kIndex.pFind(CatalogueTools::Key(ayStyle, ayType, ayFrame, ayGlass));
    if (rec != nullptr)
        afUBkt = rec->fU;
}

QString CInfGlassDoorR::sDescW(std::span<const std::int32_t> aiProps) const {
    return "- " + sStyle(lProp(aiProps, gdStyle)) + "; " + sType(lProp(aiProps, gdType)) + "; " +
           sFrame(lProp(aiProps, gdFrame)) + "; " + sGlass(lProp(aiProps, gdGlass));
}

QString CInfGlassDoorR::sDescS(std::span<const std::int32_t> aiProps) const {
    // The shading line gives the inner shade, then the labelled coating, then the outer shade's
    // report text.
    return "- " + sInShade(lProp(aiProps, gdInShade)) +
           "; Coating: " + sCoating(lProp(aiProps, gdCoating)) + "; " +
           sOutShadeReport(lProp(aiProps, gdUnshaded));
}

QString CInfGlassDoorR::sOutShadeReport(std::int32_t alPercentUnshaded) const {
    // The first choice holding this percentage supplies the text; a percentage that no choice
    // holds gives an empty string.
    for (const OutShadeChoice& choice : kGlassDoorOutShades) {
        if (choice.yPercentUnshaded == alPercentUnshaded)
            return QString::fromLatin1(choice.sReportText);
    }
    return QString();
}

QString CInfGlassDoorR::sStyle(std::int32_t alID) const {
    return sName(kGlassDoorStyleNames, alID);
}

QString CInfGlassDoorR::sType(std::int32_t alID) const {
    return sName(kGlassDoorTypeNames, alID);
}

QString CInfGlassDoorR::sGlass(std::int32_t alID) const {
    return sName(kGlassDoorGlassNames, alID);
}

QString CInfGlassDoorR::sFrame(std::int32_t alID) const {
    return sName(kGlassDoorFrameNames, alID);
}

QString CInfGlassDoorR::sCoating(std::int32_t alID) const {
    return sName(kGlassDoorCoatingNames, alID);
}

QString CInfGlassDoorR::sInShade(std::int32_t alID) const {
    return sName(kGlassDoorInShadeNames, alID);
}

QString CInfGlassDoorR::sDescW(const CItem& arItem) const {
    return sDescW(CatalogueTools::PropsOf(arItem));
}

QString CInfGlassDoorR::sDescS(const CItem& arItem) const {
    return sDescS(CatalogueTools::PropsOf(arItem));
}
