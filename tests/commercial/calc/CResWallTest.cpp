// The wall catalogue: table sizes and order, every record found by its keys, the
// documented U-factors, group letters and ETDs, the type and insulation lists, and
// lookups that find nothing leaving their outputs alone.

#include "commercial/calc/catalogues/CResWall.h"
#include "ComcatAItems.h"
#include "commercial/calc/catalogues/CResWallData.h"
#include "CommercialListProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>
#include <vector>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_wall_test {

namespace {

using namespace ResWallData;

// The first 42 kU records sit at index (type-1)*7 + (insul-1). kETD runs over eight directions (1
// to 9 without 5), groups A to G and hours 9, 12, 3 and 6, giving 8*7*4 = 224 records.
TEST(CResWallTables, CountsOrderAndUniqueKeys) {
    ASSERT_EQ(kU.size(), 53u);
    ASSERT_EQ(kETD.size(), 224u);
    EXPECT_EQ(kTypes.size(), 11u);
    EXPECT_EQ(kInsulations.size(), 12u);
    // Types 1 to 6 with insulations 1 to 7, then the rest.
    for (std::size_t i = 0; i < 42; ++i) {
        EXPECT_EQ(kU[i].yType, i / 7 + 1);
        EXPECT_EQ(kU[i].yInsul, i % 7 + 1);
    }
    // Each (type, insulation) key must appear only once, so a lookup by keys can match a single
    // record.
    std::set<std::pair<int, int>> keys;
    for (const auto& r : kU)
        EXPECT_TRUE(keys.insert({r.yType, r.yInsul}).second);

    const std::array<int, 8> dirs{1, 2, 3, 4, 6, 7, 8, 9};
    const std::array<int, 4> hours{9, 12, 3, 6};
    // The order is direction, then group letter, then hour. ASSERT stops at the first record out
    // of place.
    std::size_t i = 0;
    for (int d : dirs)
        for (char g = 'A'; g <= 'G'; ++g)
            for (int h : hours) {
                const auto& r = kETD[i++];
                ASSERT_EQ(std::make_tuple(int{r.yDir}, r.cGroup, int{r.yHour}),
                          std::make_tuple(d, g, h));
            }
}

TEST(CResWallTables, SpotValues) {
    EXPECT_EQ(kU.front().fU, 1.124f);
    EXPECT_EQ(kU.front().cGroup, 'G');
    // Index 25 is 3*7 + 4, which is type 4 with insulation 5.
    EXPECT_EQ(kU[25].fU, 0.05f); // type 4, R - 19
    EXPECT_EQ(kU.back().fU, 0.0303f);
    EXPECT_EQ(kETD.front().yETD, 23);
    // Index 112 is 4*28, the first record of the fifth direction in the list, which is direction
    // 6.
    EXPECT_EQ(kETD[112].yETD, 22); // E, A, 9
    EXPECT_EQ(kETD.back().yETD, 25);
    EXPECT_EQ(QString::fromUtf8(kTypes[7]), QStringLiteral("Block, 2'  to 5' below grade"));
}

class CResWallTest : public ::testing::Test {
protected:
    CResWall mCat;
};

// Round-trips every record through its own keys. The group comes back as a one-letter QString
// built from cGroup.
TEST_F(CResWallTest, EveryRecordIsFoundByItsKeys) {
    for (const auto& r : kU) {
        float u = -1;
        QString group;
        mCat.FetchUandWt(r.yType, r.yInsul, u, group);
        ASSERT_EQ(u, r.fU);
        ASSERT_EQ(group, QString(QLatin1Char(r.cGroup)));
    }
    for (const auto& r : kETD) {
        float etd = -1;
        mCat.FetchETD(r.yDir, QString(QLatin1Char(r.cGroup)), r.yHour, etd);
        // FetchETD writes an integer table value into a float output, so the expected value is the
        // converted yETD.
        ASSERT_EQ(etd, static_cast<float>(r.yETD));
    }
}

// FetchUandWt also accepts a wall component built by ComcatA::Items. Each case pairs the
// component's first two values with the U-factor and group of that type and insulation in kU.
TEST_F(CResWallTest, UFactorAndGroupOfAWallComponent) {
    ComcatA::Items items;
    struct Case {
        int type, insul;
        float u;
        const char* group;
    };
    for (const Case& c :
         {Case{2, 4, 0.077f, "D"}, Case{6, 7, 0.027f, "A"}, Case{11, 8, 0.0303f, "A"},
          Case{7, 8, 0.039f, "A"}, Case{9, 12, 0.031f, "A"}, Case{1, 1, 1.124f, "G"}}) {
        auto wall = items.Make(ComcatA::kWallType, {c.type, c.insul, 1, 8});
        float u = 0;
        QString group;
        mCat.FetchUandWt(*wall, u, group);
        EXPECT_EQ(u, c.u) << c.type << "/" << c.insul;
        EXPECT_EQ(group, QString::fromLatin1(c.group));
    }
    // Both decimal literals convert to the same float, so comparing against 0.077f is exact.
    EXPECT_EQ(0.077f, 0.0769999996f);
}

TEST_F(CResWallTest, ETDs) {
    struct Case {
        int dir;
        const char* group;
        int hour;
        float etd;
    };
    // For example, direction 6, group G at 9 o'clock gives 57, while direction 3, group B at 6
    // gives 18.
    for (const Case& c : {Case{8, "D", 3, 15}, Case{6, "G", 9, 57}, Case{4, "G", 6, 70},
                          Case{3, "B", 6, 18}, Case{1, "A", 9, 23}, Case{9, "G", 6, 25}}) {
        float etd = -1;
        mCat.FetchETD(static_cast<std::uint8_t>(c.dir), QString::fromLatin1(c.group),
                      static_cast<std::uint8_t>(c.hour), etd);
        EXPECT_EQ(etd, c.etd) << c.dir << c.group << c.hour;
    }
}

// None of these keys has a record, so both outputs keep their start values. Type 3 has no
// insulation 8, type 12 and insulation 0 lie outside the table, and 257 must not be cut to a byte
// and read as 1.
TEST_F(CResWallTest, LookupsThatFindNothingLeaveOutputs) {
    float u = -1;
    QString group = QStringLiteral("keep");
    mCat.FetchUandWt(3, 8, u, group);
    mCat.FetchUandWt(0, 1, u, group);
    mCat.FetchUandWt(-5, 1, u, group);
    mCat.FetchUandWt(12, 8, u, group);
    mCat.FetchUandWt(1, 0, u, group);
    mCat.FetchUandWt(257, 1, u, group); // not taken as type 1
    EXPECT_EQ(u, -1.0f);
    EXPECT_EQ(group, QStringLiteral("keep"));

    float etd = -1;
    // Direction 5 has no ETD rows. The group must be exactly one uppercase letter from A to G, and
    // the hour must be 9, 12, 3 or 6, so 10 fails.
    mCat.FetchETD(5, QStringLiteral("A"), 9, etd);
    mCat.FetchETD(8, QString(), 9, etd);
    mCat.FetchETD(8, QStringLiteral("d"), 9, etd);
    mCat.FetchETD(8, QStringLiteral("DD"), 9, etd);
    mCat.FetchETD(8, QStringLiteral("H"), 9, etd);
    mCat.FetchETD(8, QStringLiteral("A"), 10, etd);
    mCat.FetchETD(0, QStringLiteral("A"), 9, etd);
    mCat.FetchETD(10, QStringLiteral("A"), 9, etd);
    mCat.FetchETD(255, QStringLiteral("A"), 9, etd);
    EXPECT_EQ(etd, -1.0f);
}

// A group is a whole character: one outside Latin-1 whose low byte is a group letter
// ("\u0141", "\u0444") names no group, and a wall type or insulation beyond a byte is
// not taken as its low byte.
TEST_F(CResWallTest, AKeyIsNotTakenAsItsLowByte) {
    float etd = -1;
    for (char16_t c : {u'\u0141', u'\u0444', u'\uFF41', u'\u8047'})
        mCat.FetchETD(8, QString(QChar(c)), 9, etd);
    EXPECT_EQ(etd, -1.0f);
    float u = -1;
    QString group = QStringLiteral("keep");
    // Both 0x10001 and -65535 have a low byte of 1, so a lookup that truncated its key would find
    // type 1 or insulation 1 here.
    mCat.FetchUandWt(0x10001, 1, u, group);
    mCat.FetchUandWt(1, 0x10001, u, group);
    mCat.FetchUandWt(-65535, 1, u, group);
    EXPECT_EQ(u, -1.0f);
    EXPECT_EQ(group, QStringLiteral("keep"));
}

// Fills a fresh insulation list for one wall type and returns its ids in list order.
std::vector<std::int32_t> InsulIds(const CResWall& arCat, int aiType) {
    auto list = TaggedList(QStringLiteral("LstWallInsul"));
    arCat.LoadBox(*list, aiType);
    return IdsOf(*list);
}

// Types 1 to 6 offer insulations 1 to 7, types 7, 10 and 11 offer only 8, and types 8 and 9 offer
// 9 to 12. Types 0 and 12 give an empty list.
TEST_F(CResWallTest, InsulationListFollowsTheWallType) {
    using Ids = std::vector<std::int32_t>;
    EXPECT_EQ(InsulIds(mCat, 1), (Ids{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(InsulIds(mCat, 6), (Ids{1, 2, 3, 4, 5, 6, 7}));
    for (int t : {7, 10, 11})
        EXPECT_EQ(InsulIds(mCat, t), (Ids{8})) << t;
    for (int t : {8, 9})
        EXPECT_EQ(InsulIds(mCat, t), (Ids{9, 10, 11, 12})) << t;
    EXPECT_TRUE(InsulIds(mCat, 0).empty());
    EXPECT_TRUE(InsulIds(mCat, 12).empty());

    auto list = TaggedList(QStringLiteral("LstWallInsul"));
    mCat.LoadBox(*list, 8);
    mCat.LoadBox(*list, 8); // cleared each time
    const ListEntries want{{QStringLiteral("No insulation"), 9},
                           {QStringLiteral("R - 5"), 10},
                           {QStringLiteral("R - 11"), 11},
                           {QStringLiteral("R - 19"), 12}};
    EXPECT_EQ(Entries(*list), want);
    // Switching the type replaces the four entries with the single entry for type 7 rather than
    // adding to them.
    mCat.LoadBox(*list, 7);
    EXPECT_EQ(Entries(*list), (ListEntries{{QStringLiteral("R - 24"), 8}}));
}

// Unlike the insulation list, the type list is appended to, and its second argument does not
// filter it. A second load gives 22 entries, with entry 11 restarting at id 1.
TEST_F(CResWallTest, TypeListAppendsAllTypes) {
    auto list = TaggedList(QStringLiteral("LstWallType"));
    mCat.LoadBox(*list, 0);
    ASSERT_EQ(list->ListCount(), 11);
    EXPECT_EQ(list->List(0), QStringLiteral("Metal"));
    EXPECT_EQ(list->ItemData(0), 1);
    EXPECT_EQ(list->List(10), QStringLiteral("Insulated concrete form, over 5' below grade"));
    EXPECT_EQ(list->ItemData(10), 11);
    mCat.LoadBox(*list, 3);
    ASSERT_EQ(list->ListCount(), 22);
    EXPECT_EQ(list->ItemData(11), 1);

    // A tag that names neither wall list leaves the kept entry alone.
    auto other = TaggedList(QStringLiteral("LstWallColor"));
    other->AddItem(QStringLiteral("kept"), 0);
    mCat.LoadBox(*other, 1);
    EXPECT_EQ(other->ListCount(), 1);
}

} // namespace

} // namespace cres_wall_test
