/*
 * Checks the duct size table: the diameter worked out from an airflow and a speed, the round and
 * rectangular sizes offered for that diameter, the entry selected, the texts of the speed list,
 * and the rows of the table. Each case passes the raw result of iDuctDiameter to SizeOfferFor, so
 * the adjusted diameter, the offered texts and the selection are checked together.
 */
#include "ducts/DuctSizeTable.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

struct SizeCase {
    float fCFM;
    int iFPM;
    int iDiameter;         // after the adjustment
    QStringList rOffered;  // the size list in order
    const char* sSelected; // text of the entry selected, "" for an empty list
};

// Finds the choice whose iID equals iSelectID; with no match, as for an empty offer, it returns an
// empty string, which is why a case gives "" when nothing is offered.
QString sSelectedText(const ducts::DuctSizeOffer& arOffer) {
    for (const auto& rChoice : arOffer.rChoices) {
        if (rChoice.iID == arOffer.iSelectID) {
            return rChoice.sText;
        }
    }
    return {};
}

TEST(DuctSizeTable, DiameterAndOfferedSizes) {
    // Raw diameters of 1 and 0 are raised to 3, the first row. A raw 27 lies past the last row,
    // 26, so nothing is offered.
    const SizeCase aCases[] = {
        {100, 700, 5, {"5\" Round", "5 X 4"}, "5\" Round"},
        {150, 700, 6, {"6\" Round", "8 X 4", "6 X 5"}, "8 X 4"},
        {1200, 900, 16, {"16\" Round", "30 X 8", "22 X 10", "18 X 12"}, "30 X 8"},
        {1620, 900, 18, {"18\" Round", "28 X 10", "24 X 12", "20 X 14"}, "28 X 10"},
        {1800, 900, 20, {"20\" Round", "36 X 10", "30 X 12", "26 X 14"}, "36 X 10"},
        {3000, 900, 26, {"26\" Round", "40 X 16", "36 X 18", "32 X 20"}, "40 X 16"},
        {10, 1450, 3, {"3\" Round"}, "3\" Round"},
        {3600, 900, 27, {}, ""},
        {0, 900, 3, {"3\" Round"}, "3\" Round"},
    };
    for (const SizeCase& rCase : aCases) {
        SCOPED_TRACE(testing::Message() << rCase.fCFM << " CFM at " << rCase.iFPM);
        const ducts::DuctSizeOffer rOffer =
            ducts::SizeOfferFor(ducts::iDuctDiameter(rCase.fCFM, rCase.iFPM));
        EXPECT_EQ(rOffer.iDiameter, rCase.iDiameter);
        QStringList rTexts;
        for (const auto& rChoice : rOffer.rChoices) {
            rTexts << rChoice.sText;
        }
        EXPECT_EQ(rTexts, rCase.rOffered);
        EXPECT_EQ(sSelectedText(rOffer), QString::fromUtf8(rCase.sSelected));
    }
}

TEST(DuctSizeTable, RawDiametersRoundHalvesToEven) {
    // 1200 / 900 gives 15.64, 1800 / 900 gives 19.15 before the move to 20.
    EXPECT_EQ(ducts::iDuctDiameter(1200, 900), 16);
    EXPECT_EQ(ducts::iDuctDiameter(1800, 900), 19);
    EXPECT_EQ(ducts::iDuctDiameter(3000, 900), 25);
    EXPECT_EQ(ducts::iDuctDiameter(3600, 900), 27);
    EXPECT_EQ(ducts::iDuctDiameter(10, 1450), 1);
}

// Odd diameters above 18 have no row, so SizeOfferFor moves each of them up by one.
TEST(DuctSizeTable, OddDiametersWithoutARowMoveUp) {
    for (int iOdd : {19, 21, 23, 25}) {
        EXPECT_EQ(ducts::SizeOfferFor(iOdd).iDiameter, iOdd + 1);
    }
    EXPECT_TRUE(ducts::SizeOfferFor(-5).rChoices.size() == 1); // raised to 3
}

// The flag decides which index carries the recommendation: true marks index 12 (900), false marks
// index 8 (700).
TEST(DuctSizeTable, SpeedTextsMarkOneRecommendedSpeedPerTable) {
    EXPECT_EQ(ducts::sSpeedText(0, true), "300");
    EXPECT_EQ(ducts::sSpeedText(12, true), "900 Recommended");
    EXPECT_EQ(ducts::sSpeedText(8, true), "700");
    EXPECT_EQ(ducts::sSpeedText(8, false), "700 Recommended");
    EXPECT_EQ(ducts::sSpeedText(12, false), "900");
    EXPECT_EQ(ducts::sSpeedText(23, false), "1450");
    EXPECT_EQ(ducts::iSpeedID(ducts::kSpeedCount - 1), 1450);
}

TEST(DuctSizeTable, TableRowsAndTheirSizes) {
    // The table has 20 rows, from 3 to 26. In each row the fourth rectangular column is "na", and
    // no row has an odd diameter above 18.
    ASSERT_EQ(ducts::kDuctSizeTable.size(), 20u);
    EXPECT_EQ(ducts::kDuctSizeTable.front().iDiameter, 3);
    EXPECT_EQ(ducts::kDuctSizeTable.back().iDiameter, 26);
    for (const auto& rRow : ducts::kDuctSizeTable) {
        EXPECT_STREQ(rRow.asRect[3], "na") << rRow.iDiameter;
        EXPECT_NE(rRow.iDiameter % 2 == 1 && rRow.iDiameter > 18, true) << rRow.iDiameter;
    }
    EXPECT_EQ(ducts::SizeOfferFor(4).rChoices.at(1).sText, "4.5 X 3");
    EXPECT_EQ(ducts::SizeOfferFor(12).rChoices.size(), 3u);
}

} // namespace
