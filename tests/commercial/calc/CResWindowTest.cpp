// The window catalogue: table sizes and order, every key reachable through its lookup,
// the documented values, the two-latitude lookups and the latitude interpolation, the
// panel lists, and lookups that find nothing leaving their outputs alone.

#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/catalogues/CResWindowData.h"
#include "CommercialListProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_window_test {

namespace {

using namespace ResWindowData;

// kBare and kShaded list their directions in this order. Direction 2 is fifth and direction 5 is
// last, which is how the spot indices below are worked out.
constexpr std::array<std::uint8_t, 9> kDirOrder{8, 9, 6, 3, 2, 1, 4, 7, 5};
constexpr std::array<char, 3> kWeights{'L', 'M', 'H'};
constexpr std::array<std::uint8_t, 5> kLatitudes{24, 32, 40, 48, 56};
// Latitudes step by 8 degrees from 24 to 56, and times run in the order 9, 12, 3, 6 rather than by
// number.
constexpr std::array<std::uint8_t, 4> kTimes{9, 12, 3, 6};

// FetchSHGFBare takes the weight as a QString, so the table's char is wrapped as a one-letter
// string.
QString Weight(char ac) {
    return QString(QLatin1Char(ac));
}

// The sizes follow from the key ranges. That gives 9 directions * 3 weights * 5 latitudes * 4
// times = 540, 9*5*4 = 180 shaded records, 4*3*4*4 = 192 shading factors, and 4*4 = 16 U-factors.
TEST(CResWindowTables, CountsAndOrder) {
    EXPECT_EQ(kU.size(), 16u);
    EXPECT_EQ(kBare.size(), 540u);
    EXPECT_EQ(kShaded.size(), 180u);
    EXPECT_EQ(kSF.size(), 192u);

    std::size_t i = 0;
    for (std::uint8_t p = 1; p <= 4; ++p)
        for (std::uint8_t s = 1; s <= 4; ++s, ++i)
            EXPECT_EQ(std::make_tuple(kU[i].yPanes, kU[i].yInsideShading), std::make_tuple(p, s));
    i = 0;
    for (auto d : kDirOrder)
        for (auto w : kWeights)
            for (auto l : kLatitudes)
                for (auto t : kTimes) {
                    // i is printed after it has been incremented, so the message gives a 1-based
                    // record number.
                    const auto& r = kBare[i++];
                    ASSERT_EQ(std::make_tuple(r.yDir, r.cWeight, r.yLatitude, r.yTime),
                              std::make_tuple(d, w, l, t))
                        << "bare record " << i;
                }
    i = 0;
    for (auto d : kDirOrder)
        for (auto l : kLatitudes)
            for (auto t : kTimes) {
                const auto& r = kShaded[i++];
                ASSERT_EQ(std::make_tuple(r.yDir, r.yLatitude, r.yTime), std::make_tuple(d, l, t));
            }
    i = 0;
    for (std::uint8_t p = 1; p <= 4; ++p)
        for (std::uint8_t th = 1; th <= 3; ++th)
            for (std::uint8_t tr = 1; tr <= 4; ++tr)
                for (std::uint8_t s = 1; s <= 4; ++s) {
                    const auto& r = kSF[i++];
                    ASSERT_EQ(std::make_tuple(r.yPanes, r.yThick, r.yTreat, r.yInsideShading),
                              std::make_tuple(p, th, tr, s));
                }
}

TEST(CResWindowTables, SpotValuesStartMiddleEnd) {
    EXPECT_EQ(kBare.front().ySHGF, 21);   // N, L, 24, 9
    // Index 270 is 4*60 + 1*20 + 2*4 + 2, which gives direction 2, weight M, latitude 40 and time
    // 3.
    EXPECT_EQ(kBare[270].ySHGF, 79);      // S, M, 40, 3 (record 271)
    EXPECT_EQ(kBare.back().ySHGF, 81);    // horizontal, H, 56, 6
    EXPECT_EQ(kShaded.front().ySHGF, 28); // N, 24, 9
    EXPECT_EQ(kShaded[90].ySHGF, 75);     // S, 40, 3 (record 91)
    EXPECT_EQ(kShaded.back().ySHGF, 48);  // horizontal, 56, 6
    EXPECT_EQ(kSF.front().fSF, 1.0f);
    EXPECT_EQ(kSF[102].fSF, 0.41f); // panes 3, thickness 1, treatment 2, drapes
    EXPECT_EQ(kSF.back().fSF, 0.16f);
    EXPECT_EQ(kU.back().fUc, 0.4f);
}

class CResWindowTest : public ::testing::Test {
protected:
    CResWindow mCat;
};

// The same latitude is passed as both lower and higher, so both outputs must equal the record's
// gain. This reaches all 720 gain records.
TEST_F(CResWindowTest, EveryBareAndShadedRecordIsFoundByItsKeys) {
    for (const auto& r : kBare) {
        std::uint8_t lo = 0, hi = 0;
        mCat.FetchSHGFBare(r.yDir, Weight(r.cWeight), r.yLatitude, r.yLatitude, r.yTime, lo, hi);
        ASSERT_EQ(lo, r.ySHGF);
        ASSERT_EQ(hi, r.ySHGF);
    }
    for (const auto& r : kShaded) {
        std::uint8_t lo = 0, hi = 0;
        mCat.FetchSHGFShaded(r.yDir, r.yLatitude, r.yLatitude, r.yTime, lo, hi);
        ASSERT_EQ(lo, r.ySHGF);
        ASSERT_EQ(hi, r.ySHGF);
    }
    for (const auto& r : kSF) {
        float sf = -1;
        mCat.FetchShadingFactor(r.yPanes, r.yThick, r.yTreat, r.yInsideShading, sf);
        ASSERT_EQ(sf, r.fSF);
    }
    for (const auto& r : kU) {
        float uh = -1, uc = -1;
        mCat.FetchTransU(r.yPanes, r.yInsideShading, uh, uc);
        ASSERT_EQ(uh, r.fUh);
        ASSERT_EQ(uc, r.fUc);
    }
}

// uh, uc and sf are not reset between calls, so each call must overwrite them.
TEST_F(CResWindowTest, UFactorsAndShadingFactors) {
    float uh = 0, uc = 0;
    mCat.FetchTransU(1, 3, uh, uc);
    EXPECT_EQ(uh, 0.83f);
    EXPECT_EQ(uc, 0.81f);
    mCat.FetchTransU(4, 1, uh, uc);
    EXPECT_EQ(uh, 0.39f);
    EXPECT_EQ(uc, 0.44f);
    float sf = 0;
    mCat.FetchShadingFactor(1, 1, 1, 1, sf);
    EXPECT_EQ(sf, 1.0f);
    mCat.FetchShadingFactor(4, 3, 4, 4, sf);
    EXPECT_EQ(sf, 0.16f);
    mCat.FetchShadingFactor(2, 1, 3, 2, sf);
    EXPECT_EQ(sf, 0.39f);
}

// One two-latitude lookup with the two gains it should return.
struct PairCase {
    std::uint8_t dir;
    const char* weight; // nullptr: the shaded table
    std::uint8_t lower, higher, time;
    std::uint8_t wantLower, wantHigher;
};

class CResWindowPairs : public ::testing::TestWithParam<PairCase> {};

// A null weight sends the row to the shaded table, which has no weight key.
TEST_P(CResWindowPairs, GivesBothLatitudes) {
    const PairCase& c = GetParam();
    CResWindow cat;
    std::uint8_t lo = 0, hi = 0;
    if (c.weight)
        cat.FetchSHGFBare(c.dir, QString::fromLatin1(c.weight), c.lower, c.higher, c.time, lo, hi);
    else
        cat.FetchSHGFShaded(c.dir, c.lower, c.higher, c.time, lo, hi);
    EXPECT_EQ(lo, c.wantLower);
    EXPECT_EQ(hi, c.wantHigher);
}

// Adjacent latitudes give each latitude's own gain. For example, direction 2 with weight M at 12
// o'clock gives 37 at 24 and 58 at 32. Passing 56 twice gives the same gain twice.
INSTANTIATE_TEST_SUITE_P(
    Lookups, CResWindowPairs,
    ::testing::Values(PairCase{8, "L", 24, 32, 9, 21, 21}, PairCase{5, "H", 56, 56, 3, 120, 120},
                      PairCase{4, "M", 32, 40, 6, 120, 119}, PairCase{2, "M", 24, 32, 12, 37, 58},
                      PairCase{2, "M", 48, 56, 12, 94, 106}, PairCase{9, "H", 40, 48, 12, 46, 44},
                      PairCase{6, nullptr, 40, 48, 9, 164, 160},
                      PairCase{5, nullptr, 24, 32, 12, 235, 225},
                      PairCase{7, nullptr, 48, 56, 6, 88, 82}));

TEST_F(CResWindowTest, LookupsThatFindNothingLeaveOutputs) {
    // The higher latitude is the lower one plus 8, capped at 56, so in each call only the
    // deliberately bad key is invalid.
    const auto bare = [&](std::uint8_t d, const QString& w, std::uint8_t l, std::uint8_t t) {
        std::uint8_t lo = 201, hi = 202;
        mCat.FetchSHGFBare(d, w, l, l == 56 ? 56 : l + 8, t, lo, hi);
        return std::make_pair(lo, hi);
    };
    const auto untouched = std::make_pair(std::uint8_t{201}, std::uint8_t{202});
    // Rejected here are an unknown weight, an empty weight, a lowercase weight, a two-letter
    // weight, time 11, directions 0 and 10, and latitude 28, which is not a table latitude.
    EXPECT_EQ(bare(2, QStringLiteral("X"), 24, 12), untouched);
    EXPECT_EQ(bare(2, QString(), 24, 12), untouched);
    EXPECT_EQ(bare(2, QStringLiteral("l"), 24, 12), untouched);
    EXPECT_EQ(bare(2, QStringLiteral("LL"), 24, 12), untouched);
    EXPECT_EQ(bare(2, QStringLiteral("M"), 24, 11), untouched);
    EXPECT_EQ(bare(0, QStringLiteral("M"), 24, 12), untouched);
    EXPECT_EQ(bare(10, QStringLiteral("M"), 24, 12), untouched);
    EXPECT_EQ(bare(2, QStringLiteral("M"), 28, 12), untouched);

    std::uint8_t lo = 201, hi = 202;
    // Time 1, latitude 30 and direction 11 are not table keys, so each call must leave the outputs
    // untouched.
    mCat.FetchSHGFShaded(2, 24, 32, 1, lo, hi);
    mCat.FetchSHGFShaded(2, 30, 32, 12, lo, hi);
    mCat.FetchSHGFShaded(11, 24, 32, 12, lo, hi);
    EXPECT_EQ(std::make_pair(lo, hi), untouched);

    // Each output starts at a different value, so a write to the wrong output would show.
    float uh = -1, uc = -2, sf = -3;
    mCat.FetchTransU(5, 1, uh, uc);
    mCat.FetchTransU(1, 0, uh, uc);
    mCat.FetchShadingFactor(0, 1, 1, 1, sf);
    mCat.FetchShadingFactor(1, 4, 1, 1, sf);
    mCat.FetchShadingFactor(1, 1, 5, 1, sf);
    mCat.FetchShadingFactor(4, 3, 4, 5, sf);
    mCat.FetchShadingFactor(255, 255, 255, 255, sf);
    EXPECT_EQ(uh, -1.0f);
    EXPECT_EQ(uc, -2.0f);
    EXPECT_EQ(sf, -3.0f);
}

// A higher latitude that differs from the lower one when the lower is already the last
// table latitude has no next record in its run: the lower gain is written, the higher
// output is left alone instead of reading the next direction's record or past the table.
TEST_F(CResWindowTest, NoNextLatitudeAfterTheLastLeavesHigherOutput) {
    std::uint8_t lo = 0, hi = 202;
    // 81 is the gain in kBare's final record, so a next-latitude read here would go past the end
    // of the table.
    mCat.FetchSHGFBare(5, QStringLiteral("H"), 56, 64, 6, lo, hi);
    EXPECT_EQ(lo, 81);
    EXPECT_EQ(hi, 202);
    lo = 0;
    // Direction 8 comes first in the table, so the record after its latitude 56 belongs to the
    // next direction.
    mCat.FetchSHGFShaded(8, 56, 60, 9, lo, hi);
    EXPECT_EQ(lo, 22);
    EXPECT_EQ(hi, 202);
}

// A latitude from L+1 to L+8 pairs L with L+8, and 24 itself joins the first band. Latitudes below
// 24 give 24 twice, and those above 56 give 56 twice.
TEST(CResWindowLatitude, PairsBracketTheLatitude) {
    const std::array<std::tuple<int, int, int>, 13> cases{{{-10, 24, 24},
                                                           {0, 24, 24},
                                                           {23, 24, 24},
                                                           {24, 24, 32},
                                                           {32, 24, 32},
                                                           {33, 32, 40},
                                                           {40, 32, 40},
                                                           {41, 40, 48},
                                                           {48, 40, 48},
                                                           {49, 48, 56},
                                                           {56, 48, 56},
                                                           {57, 56, 56},
                                                           {90, 56, 56}}};
    for (const auto& [lat, wantLo, wantHi] : cases) {
        std::uint8_t lo = 0, hi = 0;
        CResWindow::LatitudePair(lat, lo, hi);
        EXPECT_EQ(lo, wantLo) << lat;
        EXPECT_EQ(hi, wantHi) << lat;
    }
}

// South glass, weight "M": gains 37, 58, 77, 94, 106 at 12 o'clock and 38, 59 at 3.
TEST(CResWindowLatitude, InterpolatesWithHalvesToEven) {
    CResWindow cat;
    // Runs the whole chain: choose the pair, fetch both gains, then interpolate between them.
    const auto at = [&](int lat, std::uint8_t time) {
        std::uint8_t lower = 0, higher = 0, a = 0, b = 0;
        CResWindow::LatitudePair(lat, lower, higher);
        cat.FetchSHGFBare(2, QStringLiteral("M"), lower, higher, time, a, b);
        return static_cast<int>(CResWindow::ySHGFAtLatitude(lat, lower, higher, a, b));
    };
    EXPECT_EQ(at(20, 12), 37);
    // Latitude 28 lies halfway from 24 to 32, so 37 + (58-37)*4/8 = 47.5, which rounds to the even
    // 48. Likewise 52 gives 94 + 12/2 = 100.
    EXPECT_EQ(at(28, 12), 48); // 47.5
    EXPECT_EQ(at(36, 12), 68); // 67.5
    EXPECT_EQ(at(40, 12), 77);
    EXPECT_EQ(at(52, 12), 100);
    EXPECT_EQ(at(60, 12), 106);
    // 38 + (59-38)/2 = 48.5, which rounds down to the even 48 instead of up to 49.
    EXPECT_EQ(at(28, 3), 48); // 48.5
    EXPECT_EQ(at(24, 12), 37);
    EXPECT_EQ(at(32, 12), 58);
    // A falling run: horizontal, "L", time 12 gives 183, 175 at 24, 32.
    std::uint8_t a = 0, b = 0;
    cat.FetchSHGFBare(5, QStringLiteral("L"), 24, 32, 12, a, b);
    // 183 + (175-183)*6/8 = 183 - 6 = 177, so a falling run interpolates without being clamped or
    // inverted.
    EXPECT_EQ(CResWindow::ySHGFAtLatitude(30, 24, 32, a, b), 177);
}

// A list tag with the names expected for ids 1, 2, 3 and so on.
struct ListCase {
    const char* tag;
    std::vector<const char*> names;
};

// Each panel list gets ids from 1 up in table order, and nothing is selected.
TEST_F(CResWindowTest, ListsInIdOrderWithIds) {
    const std::array<ListCase, 5> cases{{
        {"LstWindowPanes", {"Single pane", "Double pane", "Double with low e", "Triple pane"}},
        {"LstWindowThickness", {"1/8 inch", "1/4 inch", "3/8 inch"}},
        {"LstWindowTreatment", {"None", "Heat absorbing", "Tinted", "Reflective"}},
        {"LstWindowInsideShading", {"None", "Blinds", "Drapes", "Roller shades"}},
        {"LstWindowOutsideShading",
         {"None", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"}},
    }};
    for (const ListCase& c : cases) {
        auto list = TaggedList(QString::fromLatin1(c.tag));
        mCat.LoadBox(*list);
        ListEntries want;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            want.emplace_back(QString::fromLatin1(c.names[i]), static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(Entries(*list), want) << c.tag;
        EXPECT_EQ(list->ListIndex(), -1);
    }
}

TEST_F(CResWindowTest, ListsAppendAndOtherTagsAreIgnored) {
    auto list = TaggedList(QStringLiteral("LstWindowOutsideShading"));
    mCat.LoadBox(*list);
    mCat.LoadBox(*list);
    // Two loads give 22 entries, with the second run restarting at id 1 and ending at id 11.
    ASSERT_EQ(list->ListCount(), 22);
    EXPECT_EQ(list->ItemData(11), 1);
    EXPECT_EQ(list->ItemData(21), 11);

    // Tags must match exactly: a lowercase first letter, a prefix, an empty tag and another
    // catalogue's tag are all ignored.
    for (const char* tag : {"lstWindowPanes", "LstWindow", "", "LstWallType"}) {
        auto other = TaggedList(QString::fromLatin1(tag));
        other->AddItem(QStringLiteral("kept"), 0);
        mCat.LoadBox(*other);
        EXPECT_EQ(other->ListCount(), 1) << tag;
    }
}

// A sorted list orders the texts alphabetically, and each id moves with its text.
TEST_F(CResWindowTest, SortedListKeepsEachIdWithItsText) {
    auto list = TaggedList(QStringLiteral("LstWindowTreatment"));
    list->SetSorted(true);
    mCat.LoadBox(*list);
    const ListEntries want{{QStringLiteral("Heat absorbing"), 2},
                           {QStringLiteral("None"), 1},
                           {QStringLiteral("Reflective"), 4},
                           {QStringLiteral("Tinted"), 3}};
    EXPECT_EQ(Entries(*list), want);
}

} // namespace

} // namespace cres_window_test
