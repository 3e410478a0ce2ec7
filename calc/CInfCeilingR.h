#pragma once
// The residential ceiling catalogue: ceiling and roof constructions, roof colours,
// insulation choices, and the table that gives a ceiling's heating and cooling U. The
// roof colour does not change U; the load calculation uses it for the roof's cooling
// temperature difference.

#include "calc/CChoiceSettings.h"
#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;

class CInfCeilingR {
public:
    // Looks up (ceiling type, insulation, roof colour), the first record in table order.
    // Found: writes its heating and cooling U. Not found: writes neither output.
    void FetchU(std::uint8_t ayCeilingType, std::uint8_t ayInsul, std::uint8_t ayRoofColor,
                float& afUHeatBkt, float& afUCoolBkt) const;

    // Fills the ceiling panel list tagged "LstCeilingType" (types 1-4, and the metal roof
    // while the settings include mobile-home choices), "LstCeilingColor" or
    // "LstCeilingInsul" (the colours or insulations of the type selected in the type
    // list, when given). Any other tag: nothing. Sets no caption and selects nothing.
    void PopulatePropsList(IPropList& arList, IPropList* arTypeList,
                           const CChoiceSettings& aSettings) const;

    // Report line from iProps (0 type, 2 roof colour, 4 insulation):
    // "- " type "; " insulation "; " colour.
    QString sDesc(std::span<const std::int32_t> aiProps) const;
    QString sDesc(const CItem& arItem) const;

    QString sCeilingType(std::int32_t alID) const;
    QString sRoofColor(std::int32_t alID) const;
    QString sCeilingInsul(std::int32_t alID) const;
};
