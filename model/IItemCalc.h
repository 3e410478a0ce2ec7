#pragma once
// The load calculation and validation of components, reached by CItem through this
// interface: the calculation library (above the model) implements it for its program and
// start-up installs it in CModel. The model never computes a load itself.

#include <cstdint>

class CItem;

class IItemCalc {
public:
    virtual ~IItemCalc() = default;
    // The component's own heat loss and gains into its lVal.
    virtual void CalcHLHG(CItem& arItem) = 0;
    // The validation rules of the component's type: yErrorState, messages, node image.
    virtual void ErrorCheck(CItem& arItem) = 0;
    // The net area of a wall or ceiling in square feet (applies its area rules).
    virtual float fMyNetArea(CItem& arItem) = 0;
    // Runs before CItem::fVal(i) returns element i, so a rule may refresh stored values
    // first (the residential infiltration air changes). Reads of the item's fVal made
    // from inside the rule return the stored values. Nothing by default.
    virtual void BeforeFValRead(CItem& arItem, int16_t aiIndex) {
        (void)arItem;
        (void)aiIndex;
    }
};
