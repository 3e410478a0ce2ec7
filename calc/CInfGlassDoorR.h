#pragma once
// The residential glass door catalogue (sliding glass doors and French doors): the
// glass door panel's choices and a U table of its own. For the cooling load it maps its
// type and glass onto the window catalogue's ids and uses that catalogue's summer-group
// map and cooling table, so a glass door and a window of the same glazing, coating,
// shading and direction get the same HTM.

#include "calc/CInfWindowR.h"
#include "calc/IDesignSource.h"
#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;

class CInfGlassDoorR {
public:
    // Both are read at every FetchU and must outlive the catalogue.
    CInfGlassDoorR(const IDesignSource& arDesign, const CInfWindowR& arWindows);

    // Fills the glass door panel list by its tag:
    // - "LstGlassdoorStyle", "LstGlassdoorEmittance", "LstGlassdoorFrame",
    //   "LstGlassdoorCoating", "LstGlassdoorInShade", "LstGlassdoorOutShade": adds the fixed
    //   choices (outside shading: ids are the percent left unshaded); not cleared first.
    // - "LstGlassdoorType": cleared, then the types that the U table holds for the style
    //   selected in the lead list (none without one).
    // Any other tag: nothing. The lead list's selected id is read once, at the start.
    void PopulatePropsList(IPropList& arList, IPropList* arStyleList) const;

    // A glass door's U and HTM (BTUH per square foot of glass), facing its wall's direction
    // code. U from the door's own table (unchanged when the combination has no record);
    // HTM as for a window of the same type with the glass mapped ("Low emittance" to the
    // window's "Low emittance", anything else to "Clear glass"). Needs the job's design
    // conditions: without them it throws plat::ObjectMissingError and writes nothing.
    void FetchU(std::uint8_t ayDir, std::uint8_t ayStyle, std::uint8_t ayType, std::uint8_t ayFrame,
                std::uint8_t ayGlass, std::uint8_t ayCoating, std::uint8_t ayInShade,
                std::uint8_t ayPercentUnshaded, float& afUBkt, float& afHTMBkt) const;

    // Construction line from iProps (0 style, 1 type, 2 glass, 3 frame):
    // "- " style "; " type "; " frame "; " glass.
    QString sDescW(std::span<const std::int32_t> aiProps) const;
    QString sDescW(const CItem& arItem) const;
    // Shading line from iProps (4 inside shading, 5 coating, 6 percent unshaded), built as
    // the window's.
    QString sDescS(std::span<const std::int32_t> aiProps) const;
    QString sDescS(const CItem& arItem) const;

    QString sStyle(std::int32_t alID) const;
    QString sType(std::int32_t alID) const;
    QString sGlass(std::int32_t alID) const;
    QString sFrame(std::int32_t alID) const;
    QString sCoating(std::int32_t alID) const;
    QString sInShade(std::int32_t alID) const;
    // Report text of an outside-shading id (percent unshaded); "" for any other value.
    QString sOutShadeReport(std::int32_t alPercentUnshaded) const;

private:
    void LookupU(std::uint8_t ayStyle, std::uint8_t ayType, std::uint8_t ayFrame,
                 std::uint8_t ayGlass, float& afUBkt) const;

    const IDesignSource& mrDesign;
    const CInfWindowR& mrWindows;
};
