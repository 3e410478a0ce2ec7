#pragma once
// Conversions between a component type code, its position in the tree and item-button
// order, and its key word (the keys of the hidden ownership tree). One program-wide
// object; the order table is built once when it is created and never changes.

#include "model/Edition.h"

#include <cstdint>
#include <QString>
#include <vector>

class CDomainConvert {
public:
    explicit CDomainConvert(const Edition& aEdition);

    // The type code at a position of the order table; a position outside the table
    // throws plat::SubscriptError.
    int32_t enOrderToType(int16_t aiOrder) const;
    // The key word of a type code; "" for a code that is not one of the program's types.
    QString TypeToKey(int32_t aiType) const;
    // Number of positions in the order table.
    int iOrderCount() const { return static_cast<int>(maiOrder.size()); }

private:
    void LoadOrderTable(const Edition& aEdition);

    std::vector<int32_t> maiOrder;
    Edition mKeys; // the Edition's type range and key words
};
