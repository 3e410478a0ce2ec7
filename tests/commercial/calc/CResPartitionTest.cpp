// The partition catalogue: table size and order, every record found by its keys (by ids
// and from a Partition component), the construction, finish and insulation lists, and a
// lookup that finds nothing leaving its output alone.

#include "commercial/calc/catalogues/CResPartition.h"
#include "ComcatAItems.h"
#include "commercial/calc/catalogues/CResPartitionData.h"
#include "CommercialListProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_partition_test {

namespace {

using namespace ResPartitionData;
using Ids = std::vector<std::int32_t>;

// Checks the table sizes, that every (construction, finish, insulation) key is unique, and that
// records are grouped by construction in non-decreasing order.
TEST(CResPartitionTables, CountsAndUniqueKeys) {
    ASSERT_EQ(kU.size(), 23u);
    EXPECT_EQ(kConstructions.size(), 5u);
    EXPECT_EQ(kFinishes.size(), 6u);
    EXPECT_EQ(kInsulations.size(), 6u);
    std::set<std::tuple<int, int, int>> keys;
    int lastConstr = 0;
    for (const auto& r : kU) {
        EXPECT_TRUE(keys.insert({r.yConstr, r.iFinish, r.iInsul}).second);
        EXPECT_GE(r.yConstr, lastConstr);
        lastConstr = r.yConstr;
    }
    EXPECT_EQ(kU.front().fU, 0.735f);
    // Zero-based index 11 is the 12th record.
    EXPECT_EQ(kU[11].fU, 0.091f); // record 12
    EXPECT_EQ(kU.back().fU, 0.094f);
}

class CResPartitionTest : public ::testing::Test {
protected:
    ListEntries Load(const char* asTag, int aiConstr, int aiFinish) {
        auto list = TaggedList(QString::fromLatin1(asTag));
        mCat.LoadBox(*list, aiConstr, aiFinish);
        return Entries(*list);
    }
    Ids LoadIds(const char* asTag, int aiConstr, int aiFinish) {
        Ids ids;
        for (const auto& e : Load(asTag, aiConstr, aiFinish))
            ids.push_back(e.second);
        return ids;
    }
    CResPartition mCat;
};

// Builds a Partition component whose first three values are a record's keys; the component form of
// FetchU must return that record's U exactly. The id form gives 0.081 for (3, 6, 6).
TEST_F(CResPartitionTest, EveryRecordIsFoundFromItsComponent) {
    ComcatA::Items items;
    for (const auto& r : kU) {
        auto part = items.Make(ComcatA::kPartitionType, {r.yConstr, r.iFinish, r.iInsul, 10, 20});
        float u = -1;
        mCat.FetchU(*part, u);
        ASSERT_EQ(u, r.fU);
    }
    float u = 0;
    mCat.FetchU(3, 6, 6, u);
    EXPECT_EQ(u, 0.081f);
}

// Keys with no record leave u at -1, whether the lookup uses a component or ids.
TEST_F(CResPartitionTest, LookupThatFindsNothingLeavesOutput) {
    ComcatA::Items items;
    float u = -1;
    mCat.FetchU(*items.Make(ComcatA::kPartitionType, {5, 6, 2}), u);
    mCat.FetchU(*items.Make(ComcatA::kPartitionType, {0, 0, 0}), u);
    mCat.FetchU(1, 1, 2, u);
    mCat.FetchU(6, 6, 1, u);
    EXPECT_EQ(u, -1.0f);
}

// Each construction offers two finishes. The insulation list depends on both construction and
// finish: the first finish offers only id 1, and the second offers more.
TEST_F(CResPartitionTest, FinishAndInsulationLists) {
    struct Case {
        int constr;
        Ids finishes;
        Ids firstInsul;
        Ids secondInsul;
    };
    for (const Case& c : {Case{1, {1, 2}, {1}, {1, 2, 3}}, Case{2, {4, 5}, {1}, {1, 2, 3}},
                          Case{3, {3, 6}, {1}, {1, 4, 5, 6}}, Case{4, {3, 6}, {1}, {1, 4, 5, 6}},
                          Case{5, {3, 6}, {1}, {1, 4, 5, 6}}}) {
        const Ids finishes = LoadIds("LstPartitionFinish", c.constr, 0);
        EXPECT_EQ(finishes, c.finishes) << c.constr;
        ASSERT_EQ(finishes.size(), 2u);
        EXPECT_EQ(LoadIds("LstPartitionInsul", c.constr, finishes[0]), c.firstInsul);
        EXPECT_EQ(LoadIds("LstPartitionInsul", c.constr, finishes[1]), c.secondInsul);
    }
    EXPECT_EQ(Load("LstPartitionFinish", 2, 0),
              (ListEntries{{QStringLiteral("Finish or sheathing one side"), 4},
                           {QStringLiteral("Finish or sheathing both sides"), 5}}));
    EXPECT_EQ(Load("LstPartitionInsul", 3, 6),
              (ListEntries{{QStringLiteral("No insulation"), 1},
                           {QStringLiteral("1/2 in. board R-1.8"), 4},
                           {QStringLiteral("1 in. bead board R-3.6"), 5},
                           {QStringLiteral("1 in. extruded board R-5"), 6}}));
    // Finish 1 has no record under construction 3, and construction 0 has none at all, so both
    // lists are empty.
    EXPECT_TRUE(Load("LstPartitionInsul", 3, 1).empty());
    EXPECT_TRUE(Load("LstPartitionFinish", 0, 0).empty());
}

// The finish list is cleared on each load, so construction 1 then 2 leaves {4, 5}. The
// construction list ignores its arguments and appends, growing from 5 to 10 entries. The unmatched
// tag "LstPartition" keeps its one entry.
TEST_F(CResPartitionTest, DependentListsAreClearedConstructionListAppends) {
    auto finish = TaggedList(QStringLiteral("LstPartitionFinish"));
    mCat.LoadBox(*finish, 1, 0);
    mCat.LoadBox(*finish, 2, 0);
    EXPECT_EQ(IdsOf(*finish), (Ids{4, 5}));

    auto constr = TaggedList(QStringLiteral("LstPartitionConstr"));
    mCat.LoadBox(*constr, 0, 0);
    ASSERT_EQ(constr->ListCount(), 5);
    EXPECT_EQ(constr->List(0), QStringLiteral("Metal frame"));
    EXPECT_EQ(constr->List(4), QStringLiteral("Poured concrete"));
    EXPECT_EQ(IdsOf(*constr), (Ids{1, 2, 3, 4, 5}));
    mCat.LoadBox(*constr, 0, 0);
    EXPECT_EQ(constr->ListCount(), 10);

    auto other = TaggedList(QStringLiteral("LstPartition"));
    other->AddItem(QStringLiteral("kept"), 0);
    mCat.LoadBox(*other, 1, 1);
    EXPECT_EQ(other->ListCount(), 1);
}

} // namespace

} // namespace cres_partition_test
