/*
 * Turns an airflow and an air speed into a round duct diameter and the duct sizes offered for it.
 * iDuctDiameter gives the diameter in inches, SizeOfferFor looks it up in kDuctSizeTable and
 * builds the numbered choices along with the one to select, and sSpeedText labels the speed list's
 * entries.
 */
#include "ducts/DuctSizeTable.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace ducts {

// Each row is a round diameter in inches with up to four rectangular sizes, where "na" ends the
// list. There are no rows for 19, 21, 23 or 25; SizeOfferFor moves those up to the next row.
const std::array<DuctSizeRow, 20> kDuctSizeTable = {{
    {3, {"na", "na", "na", "na"}},
    {4, {"4.5 X 3", "na", "na", "na"}},
    {5, {"5 X 4", "na", "na", "na"}},
    {6, {"8 X 4", "6 X 5", "na", "na"}},
    {7, {"10 X 4", "8 X 5", "7 X 6", "na"}},
    {8, {"10 X 5", "8 X 6", "na", "na"}},
    {9, {"14 X 5", "12 X 6", "8 X 8", "na"}},
    {10, {"14 X 6", "12 X 7", "10 X 8", "na"}},
    {11, {"18 X 6", "12 X 8", "10 X 10", "na"}},
    {12, {"16 X 8", "12 X 10", "na", "na"}},
    {13, {"18 X 8", "14 X 10", "12 X 12", "na"}},
    {14, {"22 X 8", "16 X 10", "14 X 12", "na"}},
    {15, {"25 X 8", "20 X 10", "16 X 12", "na"}},
    {16, {"30 X 8", "22 X 10", "18 X 12", "na"}},
    {17, {"25 X 10", "20 X 12", "18 X 14", "na"}},
    {18, {"28 X 10", "24 X 12", "20 X 14", "na"}},
    {20, {"36 X 10", "30 X 12", "26 X 14", "na"}},
    {22, {"36 X 12", "30 X 14", "28 X 16", "na"}},
    {24, {"40 X 14", "36 X 16", "32 X 18", "na"}},
    {26, {"40 X 16", "36 X 18", "32 X 20", "na"}},
}};

QString sSpeedText(int aiIndex, bool abRigidSupply) {
    QString sText = QString::number(iSpeedID(aiIndex));
    const int iRecommended = abRigidSupply ? kRigidSupplyRecommended : kOtherRecommended;
    if (iSpeedID(aiIndex) == iRecommended) {
        sText += QStringLiteral(" Recommended");
    }
    return sText;
}

// The area in square feet is CFM over FPM, and the diameter is 2√(area/π) feet times 12: 400 CFM
// at 800 FPM gives 0.5 sq ft and 9.57 inches, which rounds to 10.
int iDuctDiameter(float afCFM, int aiFPM) {
    if (aiFPM <= 0) {
        return 0;
    }
    // The area is a single-precision quotient; the rest is worked in double.
    const float fArea = afCFM / static_cast<float>(aiFPM);
    const double dDiameter = 2.0 * std::sqrt(static_cast<double>(fArea) / 3.1416) * 12.0;
    return static_cast<int>(plat::dRoundHalfEven(dDiameter));
}

DuctSizeOffer SizeOfferFor(int aiDiameter) {
    DuctSizeOffer rOffer;
    int iD = aiDiameter;
    if (iD <= 2) {
        iD = 3;
    }
    if (iD == 19 || iD == 21 || iD == 23 || iD == 25) {
        ++iD;
    }
    rOffer.iDiameter = iD;
    // A diameter above 26 returns with the diameter set and no choices.
    if (iD > 26 || iD < 3) {
        return rOffer;
    }
    for (const DuctSizeRow& rRow : kDuctSizeTable) {
        if (rRow.iDiameter != iD) {
            continue;
        }
        // The round size always has id 1, and the rectangular sizes follow with 2, 3 and 4.
        rOffer.rChoices.push_back({QString::number(iD) + QStringLiteral("\" Round"), 1});
        int iID = 2;
        for (const char* sRect : rRow.asRect) {
            if (QLatin1String(sRect) == QLatin1String("na")) {
                break;
            }
            rOffer.rChoices.push_back({QString::fromLatin1(sRect), iID++});
        }
    }
    const int n = static_cast<int>(rOffer.rChoices.size());
    if (n > 0) {
        // The entry with id n / 2 (halves to even); with one entry no id matches and the
        // first entry is taken.
        const int iWanted = static_cast<int>(plat::dRoundHalfEven(n / 2.0));
        rOffer.iSelectID = rOffer.rChoices.front().iID;
        for (const DuctSizeChoice& rChoice : rOffer.rChoices) {
            if (rChoice.iID == iWanted) {
                rOffer.iSelectID = iWanted;
            }
        }
    }
    return rOffer;
}

} // namespace ducts
