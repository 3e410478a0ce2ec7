#pragma once
// The duct sizing tool's tables and arithmetic: the 24 air speeds with the texts that mark
// the recommended one, the round diameter that carries an airflow at a speed, and the
// round and rectangular sizes offered for a diameter. The tool's lists show what these
// give; nothing here touches a window.

#include <QString>

#include <array>
#include <vector>

namespace ducts {

// Speeds run from 300 to 1450 fpm in steps of 50; the list's ids are the speeds.
inline constexpr int kSpeedCount = 24;
inline constexpr int iSpeedID(int aiIndex) {
    return 300 + 50 * aiIndex;
}
// The speed a rigid supply duct is recommended, and the one for every other duct.
inline constexpr int kRigidSupplyRecommended = 900;
inline constexpr int kOtherRecommended = 700;

// Text of speed aiIndex (0 to 24; 24 is never shown) in the table for a rigid supply duct
// or for every other duct: the speed's digits, the recommended one followed by
// " Recommended".
QString sSpeedText(int aiIndex, bool abRigidSupply);

// One row of the size table: a round diameter in inches and up to three rectangular sizes
// of about the same capacity; "na" marks an empty place.
struct DuctSizeRow {
    int iDiameter;
    std::array<const char*, 4> asRect;
};
extern const std::array<DuctSizeRow, 20> kDuctSizeTable;

// Diameter in whole inches (halves to even) of the round duct whose cross-section carries
// afCFM at aiFPM: 2 x sqrt(area / 3.1416) x 12 with area = cfm / fpm in square feet.
int iDuctDiameter(float afCFM, int aiFPM);

// What the size list offers for a diameter: the diameter is first raised to 3 when 2 or
// less, and 19, 21, 23 and 25 to the next even size; above 26 (or below 3) nothing fits.
struct DuctSizeChoice {
    QString sText;
    int iID; // 1 the round size, 2 to 4 the rectangular sizes in table order
};
struct DuctSizeOffer {
    int iDiameter = 0;                    // after the adjustment
    std::vector<DuctSizeChoice> rChoices; // empty when no size fits
    int iSelectID = 0;                    // id to select; 0 when the list is empty
};
DuctSizeOffer SizeOfferFor(int aiDiameter);

} // namespace ducts
