#pragma once
// The residential door catalogue: material, core (or insulation) and storm door
// choices, and the table that gives the U of each allowed combination. Wood doors take
// cores 1-3 and storms 1-3, metal doors cores 4-6 and storms 1 and 4.

#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;

class CInfDoorR {
public:
    // Looks up (material, core, storm), the first record in table order. Found: writes
    // its U into both outputs (heating, cooling). Not found: writes neither output.
    void FetchU(std::uint8_t ayMaterial, std::uint8_t ayCore, std::uint8_t ayStorm,
                float& afUHeatBkt, float& afUCoolBkt) const;

    // Fills the door panel list tagged "LstDoorType" (cleared, then the two materials),
    // "LstDoorCore" or "LstDoorStorm" (the cores or storm doors of the material selected
    // in the lead list, when given). Any other tag: nothing, the list is not cleared.
    void PopulatePropsList(IPropList& arList, IPropList* arLeadList) const;

    // Report line from iProps (0 material, 1 core, 2 storm): "- " material "; " core
    // "; " storm.
    QString sDesc(std::span<const std::int32_t> aiProps) const;
    QString sDesc(const CItem& arItem) const;

    QString sMaterial(std::int32_t alID) const;
    QString sCore(std::int32_t alID) const;
    QString sStorm(std::int32_t alID) const;
};
