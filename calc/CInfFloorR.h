#pragma once
// The residential floor catalogue: floor locations, floor types, insulation choices,
// and the table that gives a floor's winter coefficient (a U per square foot, or for a
// slab on grade, locations 6 and 7, an F-factor per foot of exposed perimeter) and its
// summer U.

#include "calc/CChoiceSettings.h"
#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;

class CInfFloorR {
public:
    // Looks up (location, floor type, insulation), the first record in table order.
    // Found: writes the winter value (U, or the slab F-factor) and the summer U (0 where
    // the floor gains no heat). Not found: writes neither output.
    void FetchU(std::uint8_t ayFloorLoc, std::uint8_t ayFloorType, std::uint8_t ayFloorInsul,
                float& afWinterBkt, float& afSummerBkt) const;

    // Fills the floor panel list tagged "LstFloorLoc" (locations 1-7, and the mobile home
    // floor while the settings include mobile-home choices), "LstFloorType" or
    // "LstFloorInsul" (the types or insulations of the location selected in the location
    // list, when given; every type of a location has the same insulations). Any other
    // tag: nothing. Sets no caption and selects nothing.
    void PopulatePropsList(IPropList& arList, IPropList* arLocList,
                           const CChoiceSettings& aSettings) const;

    // Report line from iProps (0 location, 1 type, 2 insulation): "- " location, and for
    // a location id above 1 "; " type "; " insulation.
    QString sDesc(std::span<const std::int32_t> aiProps) const;
    QString sDesc(const CItem& arItem) const;

    QString sFloorLoc(std::int32_t alID) const;
    QString sFloorType(std::int32_t alID) const;
    QString sFloorInsul(std::int32_t alID) const;
};
