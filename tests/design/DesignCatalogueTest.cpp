// The catalogue's content in both programs: list order and counts, which positions name a
// city, the stated rows, the commercial program's differences and the value ranges.

#include "design/CInfDesignR.h"
#include "design/CResDesign.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <QSet>

namespace {

// One row of the state table: the state's position, its name, its residential city count and the
// names at residential positions 0 and count - 1. The commercial count is not stored; the test
// derives it, 16 for Iowa and the same count for every other state.
struct StateCase {
    int iState;
    const char* sName;
    int iNumCities; // residential
    const char* sFirstCity;
    const char* sLastCity;
};

// Every state with its residential city count and the first and last name of its list.
constexpr StateCase kStates[] = {
    {0, "Alabama", 15, "Alexander City", "Tuscaloosa"},
    {1, "Alaska", 6, "Anchorage", "Nome"},
    {2, "Arizona", 10, "Douglas", "Yuma"},
    {3, "Arkansas", 10, "Blytheville", "Texarkana"},
    {4, "California", 61, "Bakersfield", "Yuba City"},
    {5, "Colorado", 13, "Alamosa", "Trinidad"},
    {6, "Connecticut", 8, "Bridgeport", "Windsor Locks,Bradley Field"},
    {7, "Delaware", 2, "Dover", "Wilmington"},
    {8, "District of Columbia", 2, "Andrews", "Washington National"},
    {9, "Florida", 23, "Belle Glade", "West Palm Beach"},
    {10, "Georgia", 19, "Albany, Turner", "Waycross"},
    {11, "Hawaii", 4, "Hilo", "Wahaiwa"},
    {12, "Idaho", 9, "Boise", "Twin Falls"},
    {13, "Illinois", 27, "Aurora", "Waukegan"},
    {14, "Indiana", 24, "Anderson", "Vincennes"},
    {15, "Iowa", 17, "Ames", "Waterloo"},
    {16, "Kansas", 16, "Atchison", "Wichita"},
    {17, "Kentucky", 10, "Ashland", "Pudacah"},
    {18, "Louisiana", 11, "Alexandria", "Shreveport"},
    {19, "Maine", 7, "Augusta", "Waterville"},
    {20, "Maryland", 6, "Baltimore AP", "Salisbury"},
    {21, "Massachusetts", 13, "Boston", "Worcester"},
    {22, "Michigan", 21, "Adrian", "Yipsilanti"},
    {23, "Minnesota", 15, "Albert Lea", "Winona"},
    {24, "Mississippi", 13, "Biloxi, Keesler", "Vicksburg"},
    {25, "Missouri", 18, "Cape Girardeau", "Springfield"},
    {26, "Montana", 14, "Billings", "Missoula"},
    {27, "Nebraska", 14, "Beatrice", "Sidney"},
    {28, "Nevada", 9, "Carson City", "Winnemucca"},
    {29, "New Hampshire", 7, "Berlin", "Portsmouth, Pease"},
    {30, "New Jersey", 8, "Atlantic City", "Vineland"},
    {31, "New Mexico", 17, "Alamagordo, Holloman", "Tucumcari"},
    {32, "New York", 35, "Albany AP", "Watertown"},
    {33, "North Carolina", 17, "Ashville", "Winston-Salem"},
    {34, "North Dakota", 8, "Bismarck", "Williston"},
    {35, "Ohio", 30, "Akron-Canton", "Zanesville"},
    {36, "Oklahoma", 16, "Ada", "Woodward"},
    {37, "Oregon", 15, "Albany", "The Dalles"},
    {38, "Pennsylvania", 22, "Allentown", "York"},
    {39, "Rhode Island", 2, "Newport", "Providence"},
    {40, "South Carolina", 12, "Anderson", "Sumter-Shaw"},
    {41, "South Dakota", 9, "Aberdeen", "Yankton"},
    {42, "Tennessee", 13, "Athens", "Tullahoma"},
    {43, "Texas", 49, "Abilene", "Wichita Falls"},
    {44, "Utah", 10, "Cedar City", "Vernal"},
    {45, "Vermont", 3, "Barre", "Rutland"},
    {46, "Virginia", 11, "Charlottesville", "Winchester"},
    {47, "Washington", 17, "Aberdeen", "Yakima"},
    {48, "West Virginia", 10, "Beckley", "Wheeling"},
    {49, "Wisconsin", 16, "Appleton", "Wausau"},
    {50, "Wyoming", 11, "Casper", "Torrington"},
    {51, "Alberta", 8, "Calgary", "Red Deer"},
    {52, "British Columbia", 11, "Dawson Creek", "Victoria"},
    {53, "Manitoba", 7, "Brandon", "Winnipeg"},
    {54, "New Brunswick", 6, "Campbellton", "Saint John"},
    {55, "Newfoundland", 5, "Corner Brook", "Stephenville"},
    {56, "Northwest Territory", 5, "Fort Smith", "Yellowknife"},
    {57, "Nova Scotia", 7, "Amherst", "Yarmouth"},
    {58, "Ontario", 22, "Belleville", "Windsor"},
    {59, "Prince Edward Island", 2, "Charlottetown", "Summerside"},
    {60, "Quebec", 18, "Bagotville", "Valleyfield"},
    {61, "Saskatchewan", 8, "Estevan", "Yorkton"},
    {62, "Yukon Territory", 1, "Whitehorse", "Whitehorse"},
};

// One residential (state, city) position with its expected name and five values. The commercial
// position comes from iCommercialCity, and the commercial values may differ only in iDailyRange.
struct CityCase {
    int iState;
    int iCity; // residential position
    const char* sName;
    // Values in field order {iWinter, iSummer, iGrains, iLatitude, iDailyRange}, the same order
    // the CommercialDiffersOnlyWhereItShould test uses to build its expected record.
    CityDesignData dd; // residential values
};

// The rows whose values are fixed: first and default rows, the extremes, the rows that
// differ between the programs and a few ordinary ones.
constexpr CityCase kStatedRows[] = {
    {0, 0, "Alexander City", {22, 93, 108, 33, 21}},
    {0, 1, "Anniston", {22, 94, 112, 33, 21}},
    {1, 1, "Barrow", {-41, 53, 64, 71, 12}},
    {1, 2, "Fairbanks", {-47, 78, 49, 64, 24}},
    {4, 2, "Blythe", {33, 110, 52, 33, 28}},
    {4, 10, "El Centro", {38, 110, 68, 32, 34}},
    {4, 26, "Needles", {33, 110, 52, 34, 27}},
    {4, 32, "Palm Springs", {35, 110, 46, 33, 35}},
    {4, 47, "San Jose", {36, 81, 67, 37, 24}},
    {4, 48, "San Luis Obispo", {35, 88, 83, 35, 24}},
    {4, 51, "Santa Cruz", {38, 71, 64, 37, 24}},
    {9, 8, "Key West", {57, 90, 129, 24, 9}},
    {11, 0, "Hilo", {62, 83, 101, 19, 15}},
    {11, 2, "Kaneohe Bay MCAS", {66, 84, 111, 21, 12}},
    {13, 7, "Chicago", {2, 91, 100, 41, 15}},
    {15, 5, "Des Moines", {-5, 91, 100, 41, 23}},
    {15, 12, "Newton", {-5, 91, 100, 41, 23}},
    {15, 13, "Newville", {-25, 105, 100, 41, 23}},
    {15, 14, "Ottumwa", {-4, 91, 100, 41, 22}},
    {25, 2, "Farmington", {8, 93, 10, 37, 22}},
    {28, 5, "Reno AP", {10, 92, 27, 39, 45}},
    {28, 6, "Reno", {11, 93, 26, 39, 45}},
    {32, 19, "NYC-Central Park", {15, 89, 98, 40, 17}},
    {35, 12, "Fremont                     ", {1, 88, 99, 41, 24}},
    {43, 19, "Galveston", {36, 89, 135, 29, 10}},
    {56, 2, "Inuvik ", {-53, 77, 51, 68, 21}},
    {56, 3, "Resolute", {-47, 54, 34, 74, 10}},
    {58, 20, "Toronto", {-1, 87, 95, 43, 20}},
    {60, 6, "Montreal", {-10, 85, 98, 45, 17}},
    {62, 0, "Whitehorse", {-43, 77, 42, 60, 22}},
};

// Iowa's state position, which both catalogues share, and the residential position of its
// "Newville" row. The commercial catalogue has no row there.
constexpr int kIowa = 15;
constexpr int kNewville = 13;

// The commercial position of a residential city (Iowa lacks "Newville").
int iCommercialCity(int aiState, int aiCity) {
    // Rows after Newville move up by one. For example, residential (15, 14) "Ottumwa" becomes
    // commercial (15, 13), while (15, 12) "Newton" keeps its place. (15, 13) itself maps to 13, so
    // callers skip Newville before mapping.
    return aiState == kIowa && aiCity > kNewville ? aiCity - 1 : aiCity;
}

TEST(DesignCatalogue, StatesInOrderWithTheirCityCounts) {
    const CInfDesignR res;
    const CResDesign com;
    // Both catalogues and the table must hold 63 states before the loop indexes by the table's
    // positions; ASSERT stops the test if a count is off.
    ASSERT_EQ(res.iNumStates(), 63);
    ASSERT_EQ(com.iNumStates(), 63);
    ASSERT_EQ(std::size(kStates), 63u);
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.sName);
        EXPECT_EQ(res.sStateName(c.iState), c.sName);
        EXPECT_EQ(com.sStateName(c.iState), c.sName);
        EXPECT_EQ(res.iNumCities(c.iState), c.iNumCities);
        // Iowa has 17 residential cities and one fewer commercial ones; every other state has the
        // same count in both programs.
        EXPECT_EQ(com.iNumCities(c.iState), c.iState == kIowa ? 16 : c.iNumCities);
        EXPECT_EQ(res.sCityName(c.iState, 0), c.sFirstCity);
        EXPECT_EQ(res.sCityName(c.iState, c.iNumCities - 1), c.sLastCity);
        // The commercial last name is read at the commercial count - 1, so for Iowa position 15
        // must also be "Waterloo".
        EXPECT_EQ(com.sCityName(c.iState, com.iNumCities(c.iState) - 1), c.sLastCity);
    }
}

TEST(DesignCatalogue, TotalsOfBothPrograms) {
    const CInfDesignR res;
    const CResDesign com;
    EXPECT_EQ(res.iNumCitiesTotal(), 855);
    EXPECT_EQ(com.iNumCitiesTotal(), 854);
    // Positions 0 to 50 are the 51 US entries, District of Columbia included, and 51 to 62 are
    // Canadian. 755 + 100 gives the residential 855, and the commercial sum is one fewer, 854.
    int iUS = 0, iCanada = 0, iComSum = 0;
    for (int s = 0; s < 63; ++s) {
        (s <= 50 ? iUS : iCanada) += res.iNumCities(s);
        iComSum += com.iNumCities(s);
    }
    EXPECT_EQ(iUS, 755);
    EXPECT_EQ(iCanada, 100);
    EXPECT_EQ(iComSum, 854);
}

TEST(DesignCatalogue, PositionsOutsideTheListsNameNothing) {
    const CInfDesignR res;
    // Both neighbours of the 0..62 range and the int extremes give an empty name, a count of 0 and
    // no city name.
    for (int s : {-1, 63, 64, INT_MIN, INT_MAX}) {
        EXPECT_EQ(res.sStateName(s), QString());
        EXPECT_EQ(res.iNumCities(s), 0);
        EXPECT_EQ(res.sCityName(s, 0), QString());
    }
}

// For each program: exactly the pairs (state, 0..n-1) answer, no other pair does, and a
// miss leaves the caller's record as it was.
template <class Catalogue> void ExpectEveryListedPairAndNoOther(int aiTotal) {
    const Catalogue cat;
    int iAnswered = 0;
    // Runs two positions past each end of the state range, where n is expected to be 0, so every
    // city index there must miss.
    for (int s = -2; s <= 64; ++s) {
        const int n = cat.iNumCities(s);
        // Probes both sides of each list's ends. No state has more than 61 cities, so 61 and 62
        // fall outside every list, including California's, whose last index is 60. When n is 0, n
        // - 1 repeats -1, which does no harm.
        for (int c : {INT_MIN, -2, -1, 0, 1, n - 1, n, n + 1, 61, 62, INT_MAX}) {
            // -999 lies below every value range checked later, so any field written on a miss
            // makes the record differ from the sentinel.
            const CityDesignData untouched{-999, -999, -999, -999, -999};
            CityDesignData dd = untouched;
            // The expected answer is worked out from the bounds alone and never from the catalogue
            // under test.
            const bool bListed = s >= 0 && s < 63 && c >= 0 && c < n;
            EXPECT_EQ(cat.bCityData(s, c, dd), bListed) << s << "," << c;
            if (!bListed) {
                EXPECT_EQ(dd, untouched) << s << "," << c;
                EXPECT_EQ(cat.sCityName(s, c), QString()) << s << "," << c;
            }
        }
        // A second pass counts the successes over each state's own list. Matching the total proves
        // the count-based ranges above are the only pairs that answer.
        for (int c = 0; c < n; ++c) {
            CityDesignData dd;
            iAnswered += cat.bCityData(s, c, dd) ? 1 : 0;
            EXPECT_FALSE(cat.sCityName(s, c).isEmpty()) << s << "," << c;
        }
    }
    EXPECT_EQ(iAnswered, aiTotal);
}

TEST(DesignCatalogue, ResidentialAnswersEveryListedPairAndNoOther) {
    ExpectEveryListedPairAndNoOther<CInfDesignR>(855);
}

TEST(DesignCatalogue, CommercialAnswersEveryListedPairAndNoOther) {
    ExpectEveryListedPairAndNoOther<CResDesign>(854);
}

// Each stated row is checked in the residential catalogue first, then at its commercial position
// with the commercial adjustments.
TEST(DesignCatalogue, StatedRowsExactlyInBothPrograms) {
    const CInfDesignR res;
    const CResDesign com;
    // Guards the table's size, so that a row dropped or added to kStatedRows shows up as a
    // failure.
    ASSERT_EQ(std::size(kStatedRows), 30u);
    for (const CityCase& c : kStatedRows) {
        SCOPED_TRACE(c.sName);
        CityDesignData dd;
        ASSERT_TRUE(res.bCityData(c.iState, c.iCity, dd));
        EXPECT_EQ(res.sCityName(c.iState, c.iCity), c.sName);
        EXPECT_EQ(dd, c.dd);
        if (c.iState == kIowa && c.iCity == kNewville)
            continue; // not a commercial city
        // Only three California rows differ. For example, San Jose {36, 81, 67, 37, 24} is
        // expected as {36, 81, 67, 37, 26} in the commercial program, and Santa Cruz's 24 becomes
        // 28.
        CityDesignData expected = c.dd;
        if (c.iState == 4 && (c.iCity == 47 || c.iCity == 48))
            expected.iDailyRange = 26; // "San Jose", "San Luis Obispo"
        if (c.iState == 4 && c.iCity == 51)
            expected.iDailyRange = 28; // "Santa Cruz"
        const int iCity = iCommercialCity(c.iState, c.iCity);
        ASSERT_TRUE(com.bCityData(c.iState, iCity, dd));
        EXPECT_EQ(com.sCityName(c.iState, iCity), c.sName);
        EXPECT_EQ(dd, expected);
    }
}

// Apart from Iowa's "Newville" and the three daily ranges, the commercial catalogue is the
// residential one, name for name and value for value.
TEST(DesignCatalogue, CommercialDiffersOnlyWhereItShould) {
    // Walks every residential row except Newville and compares it with its commercial counterpart,
    // name for name and value for value.
    const CInfDesignR res;
    const CResDesign com;
    int iDifferent = 0;
    for (int s = 0; s < 63; ++s) {
        for (int c = 0; c < res.iNumCities(s); ++c) {
            if (s == kIowa && c == kNewville)
                continue;
            const int iCity = iCommercialCity(s, c);
            EXPECT_EQ(com.sCityName(s, iCity), res.sCityName(s, c)) << s << "," << c;
            CityDesignData r, m;
            ASSERT_TRUE(res.bCityData(s, c, r));
            ASSERT_TRUE(com.bCityData(s, iCity, m));
            if (r != m) {
                ++iDifferent;
                EXPECT_EQ(s, 4) << c;
                // Rebuilds the residential record with the commercial daily range, so any other
                // differing field fails this check. The count of 3 then matches the three
                // California overrides.
                EXPECT_EQ(
                    (CityDesignData{r.iWinter, r.iSummer, r.iGrains, r.iLatitude, m.iDailyRange}),
                    m);
            }
        }
    }
    EXPECT_EQ(iDifferent, 3);
}

// Pins the one-place shift of Iowa's tail: residential 14, 15 and 16 are commercial 13, 14 and 15,
// and commercial 16 is one past the end, so it names nothing.
TEST(DesignCatalogue, IowaInBothPrograms) {
    const CInfDesignR res;
    const CResDesign com;
    EXPECT_EQ(res.sStateName(kIowa), "Iowa");
    EXPECT_EQ(res.iNumCities(kIowa), 17);
    EXPECT_EQ(com.iNumCities(kIowa), 16);
    EXPECT_EQ(res.sCityName(kIowa, 12), "Newton");
    EXPECT_EQ(com.sCityName(kIowa, 12), "Newton");
    // A stored (15, 13) shows "Newville" in one program and "Ottumwa" in the other.
    EXPECT_EQ(res.sCityName(kIowa, 13), "Newville");
    // A stored position means different cities in the two programs, so (15, 13) cannot be moved
    // between them unchanged.
    EXPECT_EQ(com.sCityName(kIowa, 13), "Ottumwa");
    const char* asTail[] = {"Ottumwa", "Sioux City", "Waterloo"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(res.sCityName(kIowa, 14 + i), asTail[i]);
        EXPECT_EQ(com.sCityName(kIowa, 13 + i), asTail[i]);
    }
    EXPECT_EQ(com.sCityName(kIowa, 16), QString());
    for (int c = 0; c < com.iNumCities(kIowa); ++c)
        EXPECT_NE(com.sCityName(kIowa, c), "Newville");
    // "Sioux City" carries the same values at its two positions.
    CityDesignData r, m;
    ASSERT_TRUE(res.bCityData(kIowa, 15, r));
    ASSERT_TRUE(com.bCityData(kIowa, 14, m));
    EXPECT_EQ(r, m);
}

// Names are compared exactly as the catalogue stores them, trailing blanks and letters included,
// with no trimming.
TEST(DesignCatalogue, NamesKeepTheirBlanksAndSpelling) {
    const CInfDesignR res;
    struct Name {
        int iState, iCity;
        const char* sName;
    };
    const Name names[] = {
        {15, 3, "Clinton "},
        {15, 6, "Debuque "},
        {15, 8, "lowa City"},
        {15, 10, "MarshalItown"},
        {47, 10, "Seattle-Boeing Fid "},
        {52, 3, "Nanaimo "},
        {56, 2, "Inuvik "},
        {57, 2, "Kentvllle "},
        {60, 11, "Sept. lIes"},
        {6, 7, "Windsor Locks,Bradley Field"},
        {12, 2, "Coeur D'Alene"},
        {55, 3, "St. John's"},
        {4, 31, "Palmdale"},
        {4, 32, "Palm Springs"},
        {13, 6, "Chicago, O Hare"},
        {13, 7, "Chicago"},
    };
    for (const Name& n : names)
        EXPECT_EQ(res.sCityName(n.iState, n.iCity), n.sName);
    // Ohio's Fremont is "Fremont" followed by 21 blanks, 28 characters in all.
    const QString sOhioFremont = res.sCityName(35, 12);
    EXPECT_EQ(sOhioFremont.size(), 28);
    EXPECT_EQ(sOhioFremont, QString("Fremont") + QString(21, ' '));
    // Exactly seven names end in a blank.
    int iTrailing = 0;
    // The six padded names listed above plus Ohio's Fremont account for all seven, so no other
    // name may end in a blank.
    for (int s = 0; s < 63; ++s)
        for (int c = 0; c < res.iNumCities(s); ++c)
            iTrailing += res.sCityName(s, c).endsWith(' ') ? 1 : 0;
    EXPECT_EQ(iTrailing, 7);
}

// Nebraska's unpadded "Fremont" and Ohio's padded one are told apart by their stored names, and
// their values differ as well.
TEST(DesignCatalogue, TheTwoFremontsAreDifferentPlaces) {
    const CInfDesignR res;
    const QString sNebraska = res.sCityName(27, 3);
    const QString sOhio = res.sCityName(35, 12);
    EXPECT_EQ(sNebraska, "Fremont");
    EXPECT_NE(sNebraska, sOhio);
    CityDesignData nebraska, ohio;
    ASSERT_TRUE(res.bCityData(27, 3, nebraska));
    ASSERT_TRUE(res.bCityData(35, 12, ohio));
    EXPECT_NE(nebraska, ohio);
}

TEST(DesignCatalogue, NamesUniqueWithinAStateButSharedAcrossStates) {
    const CInfDesignR res;
    // Maps each name to the set of states that list it. Inside a state, a repeated name is
    // reported at its second position.
    std::map<QString, QSet<int>> states;
    for (int s = 0; s < 63; ++s) {
        QSet<QString> seen;
        for (int c = 0; c < res.iNumCities(s); ++c) {
            const QString sName = res.sCityName(s, c);
            EXPECT_FALSE(seen.contains(sName)) << s << "," << c;
            seen.insert(sName);
            states[sName].insert(s);
        }
    }
    int iShared = 0;
    for (const auto& [sName, where] : states)
        iShared += where.size() > 1 ? 1 : 0;
    // 48 distinct names occur in more than one state, and "Greenville" occurs in six.
    EXPECT_EQ(iShared, 48);
    EXPECT_EQ(states["Greenville"].size(), 6);
}

// Every value of both programs within the catalogue's ranges, and each range reached.
TEST(DesignCatalogue, EveryValueWithinTheCataloguesRanges) {
    // A pointer to one int16_t field of CityDesignData and the exact lowest and highest value
    // expected across a whole catalogue.
    struct Range {
        int16_t CityDesignData::*field;
        int iLow, iHigh;
    };
    const Range ranges[] = {
        {&CityDesignData::iWinter, -53, 66},   {&CityDesignData::iSummer, 53, 110},
        {&CityDesignData::iGrains, 10, 135},   {&CityDesignData::iLatitude, 19, 74},
        {&CityDesignData::iDailyRange, 9, 45},
    };
    const CInfDesignR res;
    const CResDesign com;
    // Both catalogues are walked through their common base CDesignCatalogue, so the same bounds
    // hold in each program. The commercial daily ranges 26 and 28 stay inside 9 to 45.
    for (const CDesignCatalogue* cat :
         {static_cast<const CDesignCatalogue*>(&res), static_cast<const CDesignCatalogue*>(&com)}) {
        for (const Range& r : ranges) {
            int iMin = INT_MAX, iMax = INT_MIN;
            for (int s = 0; s < 63; ++s) {
                for (int c = 0; c < cat->iNumCities(s); ++c) {
                    CityDesignData dd;
                    ASSERT_TRUE(cat->bCityData(s, c, dd));
                    iMin = std::min<int>(iMin, dd.*r.field);
                    iMax = std::max<int>(iMax, dd.*r.field);
                }
            }
            // Equality on both ends fails for any value outside the range and also for a bound
            // that no row reaches.
            EXPECT_EQ(iMin, r.iLow);
            EXPECT_EQ(iMax, r.iHigh);
        }
    }
}

// The residential default is Iowa's Newville at (15, 13), a position the commercial catalogue
// fills with Ottumwa. Its values agree with Newville's stated row.
TEST(DesignCatalogue, ResidentialDefaultIsNewville) {
    const DesignDefault def = CInfDesignR::DefaultLocation();
    EXPECT_EQ(def.sLocation, "Newville");
    EXPECT_EQ(def.iState, 15);
    EXPECT_EQ(def.iCity, 13);
    EXPECT_EQ(CInfDesignR().sCityName(def.iState, def.iCity), "Newville");
    EXPECT_EQ(def.dd.iWinter, -25);
    EXPECT_EQ(def.dd.iSummer, 105);
    EXPECT_EQ(def.dd.iGrains, 100);
    EXPECT_EQ(def.dd.iDailyRange, 23);
    EXPECT_EQ(CInfDesignR::iDailyRangeClass(def.dd.iDailyRange), 2); // Medium
}

TEST(DesignCatalogue, DailyRangeClasses) {
    // Each class boundary is tested from both sides, 14 against 15 and 25 against 26. 9 and 45 are
    // the catalogue's lowest and highest daily ranges.
    const std::pair<int16_t, int16_t> cases[] = {{9, 1},  {14, 1}, {15, 2}, {23, 2},
                                                 {25, 2}, {26, 3}, {45, 3}};
    for (const auto& [iRange, iClass] : cases)
        EXPECT_EQ(CInfDesignR::iDailyRangeClass(iRange), iClass) << iRange;
}

// The commercial default carries Anniston's stated values {22, 94, 112, 33, 21}, although its
// position (1, 2) holds Fairbanks in the catalogue.
TEST(DesignCatalogue, CommercialDefaultIsSampleCityWithAnnistonsValues) {
    const DesignDefault def = CResDesign::DefaultLocation();
    EXPECT_EQ(def.sLocation, "Sample City");
    EXPECT_EQ(def.iState, 1);
    EXPECT_EQ(def.iCity, 2);
    EXPECT_EQ(def.dd, (CityDesignData{22, 94, 112, 33, 21}));
    const CResDesign com;
    // "Sample City" exists only as the default; no listed row carries that name.
    for (int s = 0; s < 63; ++s)
        for (int c = 0; c < com.iNumCities(s); ++c)
            EXPECT_NE(com.sCityName(s, c), "Sample City");
}

} // namespace
