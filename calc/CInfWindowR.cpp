/*
 * Answers the window panel's lists and a window's U and HTM from the shared catalogue tables. It
 * also exposes the summer-group map and the cooling lookup that the glass door catalogue reuses.
 * Each table has a function-local index, built once at first use and shared by all instances. On
 * top of these, each CInfWindowR keeps the result found for each combination in two mutable
 * ChoiceMemo members. pURecord and pCoolRecord therefore search an index only when their memo has
 * no entry for the key. FetchU reads the design source before any lookup.
 */
#include "calc/CInfWindowR.h"

#include "calc/CatalogueTables.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CatalogueTools.h"
#include "platform/core/Errors.h"

using namespace CatalogueTables;
using CatalogueTools::AddAll;
using CatalogueTools::lProp;
using CatalogueTools::sName;

CInfWindowR::CInfWindowR(const IDesignSource& arDesign) : mrDesign(arDesign) {}

void CInfWindowR::PopulatePropsList(IPropList& arList, IPropList* arTypeList) const {
    // The lead list is read before the tag is checked, so the emittance and frame lists follow the
    // type it holds. Without a lead list the id is 0, which matches only records of type 0.
    const std::int32_t typeId = arTypeList != nullptr ? arTypeList->lSelectedID() : 0;
    const QString tag = arList.sTag();
    const auto ofType = [typeId](const WindowURecord& r) { return r.yType == typeId; };

    if (tag == QLatin1String("LstWindowType")) {
        AddAll(arList, kWindowTypeNames);
    } else if (tag == QLatin1String("LstWindowEmittance")) {
        arList.Clear();
        // Each glass id is added at its first record for the selected type, in table order, and
        // named from kWindowGlassNames.
        CatalogueTools::AddFirstOccurrences(
            arList, kWindowUTable, kWindowGlassNames, ofType,
            [](const WindowURecord& r) { return r.yGlass; }, CatalogueTools::Nameless::Listed);
    } else if (tag == QLatin1String("LstWindowFrame")) {
        arList.Clear();
        CatalogueTools::AddFirstOccurrences(
            arList, kWindowUTable, kWindowFrameNames, ofType,
            [](const WindowURecord& r) { return r.yFrame; }, CatalogueTools::Nameless::Listed);
    } else if (tag == QLatin1String("LstWindowCoating")) {
        AddAll(arList, kWindowCoatingNames);
    } else if (tag == QLatin1String("LstWindowInShade")) {
        AddAll(arList, kWindowInShadeNames);
    } else if (tag == QLatin1String("LstWindowOutShade")) {
        // Outside-shading ids are percents left unshaded rather than positions, so each choice is
        // added with its own id instead of through AddAll.
        for (const OutShadeChoice& choice : kWindowOutShades)
            arList.AddItem(QString::fromLatin1(choice.sListText), choice.yPercentUnshaded);
    }
}

void CInfWindowR::FetchU(std::uint8_t ayDir, std::uint8_t ayType, std::uint8_t ayFrame,
                         std::uint8_t ayGlass, std::uint8_t ayCoating, std::uint8_t ayInShade,
                         std::uint8_t ayPercentUnshaded, float& afUBkt, float& afHTMBkt) const {
    if (!mrDesign.bHasDesign())
        throw plat::ObjectMissingError(
            "The job has no design conditions for the window's cooling load");

    // The U record goes through the memo, and a combination with no record leaves afUBkt as the
    // caller had it.
    if (const WindowURecord* pU = pURecord(ayType, ayFrame, ayGlass))
        afUBkt = pU->fU;
    float base = 0.0f;
    float solar = 0.0f;
    // The conduction factor goes straight into the HTM output.
    if (const WindowCoolRecord* pCool = pCoolRecord(ayType, ayGlass, ayCoating, ayDir, ayInShade)) {
        base = pCool->fBase;
        solar = pCool->fSolar;
        afHTMBkt = pCool->fCond;
    }
    const float pct = static_cast<float>(ayPercentUnshaded);
    const float summerTD = static_cast<float>(mrDesign.iSTD());
    // Worked example: solar 30, 45 percent unshaded, base 5, STD 15 and cond 1.2 give 30 x 45 /
    // 100 = 13.5, plus 5, plus 15 x 1.2 = 18, for 36.5 BTUH per square foot.
    afHTMBkt = static_cast<float>(static_cast<double>(solar) * static_cast<double>(pct) / 100.0 +
                                  static_cast<double>(base) +
                                  static_cast<double>(summerTD) * static_cast<double>(afHTMBkt));
}

void CInfWindowR::FetchSummerType(std::uint8_t ayType, std::uint8_t ayGlass,
                                  std::uint8_t& aySummerGroupBkt) const {
    static const auto kIndex =
        CatalogueTools::IndexFirst(kSummerTypeTable, [](const SummerTypeRecord& r) {
            return CatalogueTools::Key(r.yType, r.yGlass);
        });
    const SummerTypeRecord* rec = kIndex.pFind(CatalogueTools::Key(ayType, ayGlass));
    // Without a record the output keeps its value, which is why pFindCoolRecord starts the group
    // at 0.
    if (rec != nullptr)
        aySummerGroupBkt = rec->ySummerGroup;
}

namespace {
// FetchUc and pFindCoolRecord both search through this one index, which is built once at the first
// call from either.
const WindowCoolRecord* pWindowCool(std::uint8_t aySummerGroup, std::uint8_t ayCoating,
                                    std::uint8_t ayDirGroup, std::uint8_t ayInShade) {
    static const auto kIndex =
        CatalogueTools::IndexFirst(kWindowCoolTable, [](const WindowCoolRecord& r) {
            return CatalogueTools::Key(r.ySummerGroup, r.yCoating, r.yDirGroup, r.yInShade);
        });
    return kIndex.pFind(CatalogueTools::Key(aySummerGroup, ayCoating, ayDirGroup, ayInShade));
}
} // namespace

void CInfWindowR::FetchUc(std::uint8_t aySummerGroup, std::uint8_t ayCoating,
                          std::uint8_t ayDirGroup, std::uint8_t ayInShade, float& afBaseBkt,
                          float& afSolarBkt, float& afCondBkt) const {
    const WindowCoolRecord* rec = pWindowCool(aySummerGroup, ayCoating, ayDirGroup, ayInShade);
    if (rec == nullptr)
        return;
    afBaseBkt = rec->fBase;
    afSolarBkt = rec->fSolar;
    afCondBkt = rec->fCond;
}

namespace {
const WindowURecord* pWindowU(std::uint8_t ayType, std::uint8_t ayFrame, std::uint8_t ayGlass) {
    static const auto kIndex =
        CatalogueTools::IndexFirst(kWindowUTable, [](const WindowURecord& r) {
            return CatalogueTools::Key(r.yType, r.yFrame, r.yGlass);
        });
    return kIndex.pFind(CatalogueTools::Key(ayType, ayFrame, ayGlass));
}
} // namespace

bool CInfWindowR::bHasU(std::uint8_t ayType, std::uint8_t ayFrame, std::uint8_t ayGlass) const {
    return pURecord(ayType, ayFrame, ayGlass) != nullptr;
}

const WindowURecord* CInfWindowR::pFindURecord(std::uint64_t aKey, std::uint8_t ayType,
                                               std::uint8_t ayFrame, std::uint8_t ayGlass) const {
    // The index result is stored under the key in the mutable memo, so a const lookup can keep it
    // for the next call.
    return mURecords.rPut(aKey, pWindowU(ayType, ayFrame, ayGlass));
}

const WindowCoolRecord* CInfWindowR::pFindCoolRecord(std::uint64_t aKey, std::uint8_t ayType,
                                                     std::uint8_t ayGlass, std::uint8_t ayCoating,
                                                     std::uint8_t ayDir,
                                                     std::uint8_t ayInShade) const {
    // The group stays 0 when type and glass have no summer group, and then only a cooling record
    // with group 0 can match.
    std::uint8_t summerGroup = 0;
    FetchSummerType(ayType, ayGlass, summerGroup);
    // The memo key holds the raw direction code while the index uses its direction group, so codes
    // that share a group get separate memo entries but find the same record.
    return mCoolRecords.rPut(
        aKey, pWindowCool(summerGroup, ayCoating, CAppWide::yDirectionID(ayDir), ayInShade));
}

QString CInfWindowR::sDescW(std::span<const std::int32_t> aiProps) const {
    return "- " + sWindowType(lProp(aiProps, wnType)) + "; " + sFrame(lProp(aiProps, wnFrame)) +
           "; " + sGlass(lProp(aiProps, wnGlass));
}

// A percent unshaded that is not one of the choices leaves the line ending in "; ".
QString CInfWindowR::sDescS(std::span<const std::int32_t> aiProps) const {
    return "- " + sInShade(lProp(aiProps, wnInShade)) +
           "; Coating: " + sCoating(lProp(aiProps, wnCoating)) + "; " +
           sOutShadeReport(lProp(aiProps, wnUnshaded));
}

QString CInfWindowR::sWindowType(std::int32_t alID) const {
    return sName(kWindowTypeNames, alID);
}

QString CInfWindowR::sGlass(std::int32_t alID) const {
    return sName(kWindowGlassNames, alID);
}

QString CInfWindowR::sFrame(std::int32_t alID) const {
    return sName(kWindowFrameNames, alID);
}

QString CInfWindowR::sCoating(std::int32_t alID) const {
    return sName(kWindowCoatingNames, alID);
}

QString CInfWindowR::sInShade(std::int32_t alID) const {
    return sName(kWindowInShadeNames, alID);
}

QString CInfWindowR::sOutShadeReport(std::int32_t alPercentUnshaded) const {
    // Matching is by percent unshaded, not by position, and the first choice with that value gives
    // the text.
    for (const OutShadeChoice& choice : kWindowOutShades) {
        if (choice.yPercentUnshaded == alPercentUnshaded)
            return QString::fromLatin1(choice.sReportText);
    }
    return QString();
}

QString CInfWindowR::sDescW(const CItem& arItem) const {
    return sDescW(CatalogueTools::PropsOf(arItem));
}

QString CInfWindowR::sDescS(const CItem& arItem) const {
    return sDescS(CatalogueTools::PropsOf(arItem));
}
