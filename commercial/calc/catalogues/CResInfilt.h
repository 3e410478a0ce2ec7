#pragma once
// The commercial infiltration catalogue: the building tightness choices of the
// infiltration panel. The tightness never enters the loads; the panel uses it to suggest
// air changes.

#include <cstdint>
#include <QString>

class IChoiceList;

class CResInfilt {
public:
    // "LstInfiltTightness": appends Tight, Average, Poor, Loose with item data 1 to 4 (not
    // cleared first). Any other tag: nothing.
    void LoadBox(IChoiceList& arList) const;

    // The name of a tightness id; "" outside 1 to 4.
    QString sTightness(std::int32_t alID) const;
};
