#pragma once
// The residential window catalogue: the window panel's choices, the window U table, the
// map from window type and glass to a summer glass group, and the glass cooling table
// that gives the cooling load per square foot of glass (HTM). The glass door catalogue
// uses the summer-group map and the cooling table too.

#include "calc/ChoiceMemo.h"
#include "calc/IDesignSource.h"
#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;
struct WindowCoolRecord;
struct WindowURecord;

class CInfWindowR {
public:
    // The design conditions are read at every FetchU; the source must outlive the catalogue.
    explicit CInfWindowR(const IDesignSource& arDesign);

    // Fills the window panel list by its tag:
    // - "LstWindowType", "LstWindowCoating", "LstWindowInShade", "LstWindowOutShade": adds
    //   the fixed choices (outside shading: ids are the percent left unshaded, 100 45 35
    //   25 15 0); the list is not cleared first.
    // - "LstWindowEmittance", "LstWindowFrame": cleared, then the glasses or frames that the
    //   U table holds for the type selected in the lead list (none without one).
    // Any other tag: nothing. The lead list's selected id is read once, at the start.
    void PopulatePropsList(IPropList& arList, IPropList* arTypeList) const;

    // A window's U and HTM (BTUH per square foot of glass), facing the direction code of
    // its wall (keypad layout, 5 horizontal). U comes from the U table (unchanged when the
    // combination has no record). HTM = solar x percent unshaded / 100 + base + STD x cond,
    // from the cooling record of the summer group, coating, direction group and inside
    // shading; when no cooling record matches, base and solar count 0 and cond is what the
    // HTM output held on entry. Needs the job's design conditions: without them it throws
    // plat::ObjectMissingError and writes nothing.
    void FetchU(std::uint8_t ayDir, std::uint8_t ayType, std::uint8_t ayFrame, std::uint8_t ayGlass,
                std::uint8_t ayCoating, std::uint8_t ayInShade, std::uint8_t ayPercentUnshaded,
                float& afUBkt, float& afHTMBkt) const;

    // Whether the U table holds (window type, frame, glass). A combination the lists offer
    // may have none: its heat loss cannot be calculated, which the window's validation
    // reports.
    bool bHasU(std::uint8_t ayType, std::uint8_t ayFrame, std::uint8_t ayGlass) const;

    // The summer glass group (1-3) of (window type, glass); not found: output unchanged.
    void FetchSummerType(std::uint8_t ayType, std::uint8_t ayGlass,
                         std::uint8_t& aySummerGroupBkt) const;

    // The cooling record of (summer group, coating, direction group 1-5, inside shading):
    // writes base, solar and conduction factor; not found: all three unchanged.
    void FetchUc(std::uint8_t aySummerGroup, std::uint8_t ayCoating, std::uint8_t ayDirGroup,
                 std::uint8_t ayInShade, float& afBaseBkt, float& afSolarBkt,
                 float& afCondBkt) const;

    // The U record of (window type, frame, glass), and the cooling record of a window's
    // choices: its summer group by (type, glass) as FetchSummerType finds it (0 when none),
    // then coating, the direction group of the direction code and inside shading, as
    // FetchUc finds it. nullptr where the tables hold none. The glass door catalogue asks
    // for its cooling records here too.
    const WindowURecord* pURecord(std::uint8_t ayType, std::uint8_t ayFrame,
                                  std::uint8_t ayGlass) const {
        const std::uint64_t key = decltype(mURecords)::Key(ayType, ayFrame, ayGlass);
        if (const WindowURecord* const* pp = mURecords.pFind(key)) [[likely]]
            return *pp;
        return pFindURecord(key, ayType, ayFrame, ayGlass);
    }
    const WindowCoolRecord* pCoolRecord(std::uint8_t ayType, std::uint8_t ayGlass,
                                        std::uint8_t ayCoating, std::uint8_t ayDir,
                                        std::uint8_t ayInShade) const {
        const std::uint64_t key =
            decltype(mCoolRecords)::Key(ayType, ayGlass, ayCoating, ayDir, ayInShade);
        if (const WindowCoolRecord* const* pp = mCoolRecords.pFind(key)) [[likely]]
            return *pp;
        return pFindCoolRecord(key, ayType, ayGlass, ayCoating, ayDir, ayInShade);
    }

    // Construction line from iProps (0 type, 1 glass, 2 frame): "- " type "; " frame "; "
    // glass.
    QString sDescW(std::span<const std::int32_t> aiProps) const;
    QString sDescW(const CItem& arItem) const;
    // Shading line from iProps (3 inside shading, 4 coating, 5 percent unshaded):
    // "- " inside "; Coating: " coating "; " and the outside shading's report text (none
    // for a value that is not one of the six ids).
    QString sDescS(std::span<const std::int32_t> aiProps) const;
    QString sDescS(const CItem& arItem) const;

    QString sWindowType(std::int32_t alID) const;
    QString sGlass(std::int32_t alID) const;
    QString sFrame(std::int32_t alID) const;
    QString sCoating(std::int32_t alID) const;
    QString sInShade(std::int32_t alID) const;
    // Report text of an outside-shading id (percent unshaded); "" for any other value.
    QString sOutShadeReport(std::int32_t alPercentUnshaded) const;

private:
    // The lookups behind pURecord and pCoolRecord, remembering what they find.
    const WindowURecord* pFindURecord(std::uint64_t aKey, std::uint8_t ayType,
                                      std::uint8_t ayFrame, std::uint8_t ayGlass) const;
    const WindowCoolRecord* pFindCoolRecord(std::uint64_t aKey, std::uint8_t ayType,
                                            std::uint8_t ayGlass, std::uint8_t ayCoating,
                                            std::uint8_t ayDir, std::uint8_t ayInShade) const;

    const IDesignSource& mrDesign;
    // The records found for the combinations asked for so far.
    mutable ChoiceMemo<const WindowURecord*> mURecords;
    mutable ChoiceMemo<const WindowCoolRecord*> mCoolRecords;
};
