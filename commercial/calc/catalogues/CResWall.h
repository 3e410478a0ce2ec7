#pragma once
// The commercial program's wall catalogue: the 11 wall types, the 12 insulation choices,
// the U-factor and cooling-load group letter of every valid type and insulation, and the
// equivalent temperature difference by direction, group letter and time of peak load.
// It fills the wall panel's type and insulation lists and answers the wall calculation's
// two lookups; a lookup that finds nothing writes none of its outputs.

#include <cstdint>
#include <QString>

class CItem;
class IChoiceList;

class CResWall {
public:
    // The U-factor and group letter of the wall's type (iProps(0)) and insulation
    // (iProps(1)).
    void FetchUandWt(const CItem& arWall, float& afUBkt, QString& asGroupBkt) const;
    // The same by ids.
    void FetchUandWt(std::int32_t aiType, std::int32_t aiInsul, float& afUBkt,
                     QString& asGroupBkt) const;
    // The ETD in degrees F for a wall direction (keypad code, never 5), group letter
    // ("A" to "G", exact case) and time of peak load (9, 12, 3, 6).
    void FetchETD(std::uint8_t ayDir, const QString& asGroup, std::uint8_t ayHour,
                  float& afETDBkt) const;
    // "LstWallType": appends the 11 types (not cleared first). "LstWallInsul": clears the
    // list and lists the insulations that the wall type offers, in table order, each once.
    // Item data is the id. Any other tag: nothing.
    void LoadBox(IChoiceList& arBox, std::int32_t aiWallType) const;
};
