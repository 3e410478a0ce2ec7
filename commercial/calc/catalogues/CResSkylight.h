#pragma once
// The commercial program's skylight catalogue: the skylight types, gain-reducing
// treatments and angles above horizontal, the heating and cooling U-factor of each type
// and the shading factor of each type and treatment. Skylight solar gains come from the
// window catalogue's bare-glass table.

#include <cstdint>
#include <functional>

class IChoiceList;

class CResSkylight {
public:
    // Sizes a refilled list to its entries (the run-time UI's list height rule); the
    // program installs it, without one the list keeps its size.
    using ListSizer = std::function<void(IChoiceList&)>;

    explicit CResSkylight(ListSizer aSizer = {});

    // "LstSkylightType", "LstSkylightTreatment": append the names in id order (not
    // cleared first). "LstSkylightAngle": clears the list, lists only "Horizontal" for the
    // horizontal direction (5) and all four angles otherwise, selects the first entry
    // (raising the list's click) and sizes the list. Item data is the id. Any other tag:
    // nothing.
    void LoadBox(IChoiceList& arBox, std::int32_t aiDir) const;
    // The heating and cooling U-factors of the type (1 to 4); any other type writes
    // nothing.
    void FetchTransU(std::uint8_t ayType, float& afUhBkt, float& afUcBkt) const;
    // The shading factor of the type and treatment; nothing is written when the table
    // does not hold the pair.
    void FetchSF(std::uint8_t ayType, std::uint8_t ayTreat, float& afSFBkt) const;

private:
    ListSizer mSizer;
};
