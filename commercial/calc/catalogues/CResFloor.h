#pragma once
// The commercial program's floor catalogue: the 5 floor locations, the 5 constructions,
// the 11 insulation choices (ceiling insulation under a floor over unconditioned space,
// slab edge insulation) and the winter and summer U-factor of every valid combination
// (for slabs the winter value is a factor per foot of exposed perimeter). It fills the
// floor panel's three lists and answers the floor calculation's lookup.

#include <cstdint>

class IChoiceList;

class CResFloor {
public:
    // "LstFloorLoc": appends the 5 locations (not cleared first). "LstFloorType" and
    // "LstFloorInsul": clear the list and list the constructions, or the insulations, of
    // the location's records in table order, each once. Item data is the id. Any other
    // tag: nothing.
    void LoadBox(IChoiceList& arBox, std::int32_t aiLocation) const;
    // The winter and summer U-factors of the combination; nothing is written when the
    // table does not hold it.
    void FetchU(std::uint8_t ayLocation, std::uint8_t ayConstruction, std::uint8_t ayInsulation,
                float& afWinterUBkt, float& afSummerUBkt) const;
};
