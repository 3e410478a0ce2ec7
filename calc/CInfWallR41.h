#pragma once
// The residential wall catalogue: wall types, cavity and exterior insulation choices,
// the order of the wall type list, and the table that gives a wall's U and its cooling
// temperature-difference group. It also keeps the step captions of the wall panel's
// three lists, which follow the kind of wall whose lists were filled last.

#include "calc/CChoiceSettings.h"
#include "model/IPropList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <span>

class CItem;

class CInfWallR41 {
public:
    CInfWallR41();

    // Looks up the record of (wall type, cavity, exterior), the first in table order.
    // Found: writes its U (BTU per hour, square foot and degree F, heating and cooling)
    // and its ETD group (1-11; 0 where the type takes its cooling difference by another
    // rule). Not found: writes neither output, so the caller keeps what it had.
    void FetchU(std::uint8_t ayWallType, std::uint8_t ayCavity, std::uint8_t ayExterior,
                float& afUBkt, std::int32_t& alETDGroupBkt) const;

    // Fills the wall panel list tagged "LstWallType", "LstWallInsul" or "LstWallSheath"
    // (any other tag: nothing). The selected ids of the type and cavity lists (when given)
    // are read first, which selects their first entry when none is selected.
    // - "LstWallType": the wall types in display order; the mobile-home and partition
    //   types only while the settings include them.
    // - "LstWallInsul": the cavity choices of the selected type.
    // - "LstWallSheath": the exterior choices of the selected type and cavity.
    // Each fill sets the list's caption from the step captions; nothing is selected.
    void PopulatePropsList(IPropList& arList, IPropList* arTypeList, IPropList* arCavityList,
                           const CChoiceSettings& aSettings);

    // Report line of a wall from its iProps (0 type, 1 cavity, 2 exterior):
    // "- " type "; " cavity "; " exterior, names as they stand (TABs included).
    QString sDesc(std::span<const std::int32_t> aiProps) const;
    QString sDesc(const CItem& arItem) const;

    // Names by 1-based id; "" outside the list.
    QString sWallType(std::int32_t alID) const;
    QString sCavityInsul(std::int32_t alID) const;
    QString sExteriorInsul(std::int32_t alID) const;
    // What a wall's name says after its direction for a wall type id: " Wall" above
    // grade, " Wall BelowGr" below grade, " Partition"; nothing for an id outside 1-12,
    // whose wall keeps the name it has.
    static std::optional<QString> sNameSuffix(std::int32_t alWallType);
    // Step caption 1-3 as last set: type list, cavity list, exterior list.
    QString sStepCaption(int aiIndex) const;

private:
    void SetStepCaptions(std::uint8_t aySet);

    std::array<QString, 3> msStepCaption;
};
