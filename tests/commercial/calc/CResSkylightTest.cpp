// The skylight catalogue: table sizes and values, the U-factors read by position, the
// shading factors found by type and treatment, the three lists (the angle list rebuilt
// for the direction, its first entry selected and the list sized), and lookups that
// find nothing leaving their outputs alone.

#include "commercial/calc/catalogues/CResSkylight.h"
#include "commercial/calc/catalogues/CResSkylightData.h"
#include "CommercialListProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_skylight_test {

namespace {

using namespace ResSkylightData;
using Ids = std::vector<std::int32_t>;

// kU holds type n at index n-1. kSF holds types 1 to 4, each with treatments 1 to 3, at index
// (type-1)*3 + (treat-1). For example, type 2 with treatment 2 sits at index 4, where the value is
// 0.57.
TEST(CResSkylightTables, CountsAndOrder) {
    ASSERT_EQ(kU.size(), 4u);
    ASSERT_EQ(kSF.size(), 12u);
    for (std::size_t i = 0; i < kU.size(); ++i)
        EXPECT_EQ(kU[i].yType, i + 1);
    std::set<std::pair<int, int>> keys;
    for (std::size_t i = 0; i < kSF.size(); ++i) {
        EXPECT_EQ(kSF[i].yType, i / 3 + 1);
        EXPECT_EQ(kSF[i].yTreat, i % 3 + 1);
        // set::insert returns false for a pair it already holds, so any duplicated type and
        // treatment key fails here.
        EXPECT_TRUE(keys.insert({kSF[i].yType, kSF[i].yTreat}).second);
    }
    // The exact float comparisons hold because both sides come from the same decimal literal
    // converted to float.
    EXPECT_EQ(kSF.front().fSF, 0.94f);
    EXPECT_EQ(kSF[4].fSF, 0.57f);
    EXPECT_EQ(kSF.back().fSF, 0.40f);
}

class CResSkylightTest : public ::testing::Test {
protected:
    CResSkylight mCat;
};

// Types 1 to 4 each give both U-factors, while types 0, 5 and 255 find no record.
TEST_F(CResSkylightTest, UFactorsByType) {
    struct Case {
        int type;
        float uh, uc;
    };
    for (const Case& c : {Case{1, 1.23f, 0.83f}, Case{2, 1.15f, 0.80f}, Case{3, 0.70f, 0.57f},
                          Case{4, 0.48f, 0.36f}}) {
        float uh = -1, uc = -1;
        mCat.FetchTransU(static_cast<std::uint8_t>(c.type), uh, uc);
        EXPECT_EQ(uh, c.uh) << c.type;
        EXPECT_EQ(uc, c.uc) << c.type;
    }
    // The two outputs start at different values, so a failed lookup that wrote either one, or
    // swapped them, would show.
    float uh = -1, uc = -2;
    mCat.FetchTransU(0, uh, uc);
    mCat.FetchTransU(5, uh, uc);
    mCat.FetchTransU(255, uh, uc);
    EXPECT_EQ(uh, -1.0f);
    EXPECT_EQ(uc, -2.0f);
}

// Each table record is looked up by its own keys. sf is not reset before the spot checks, so each
// of those calls must write it.
TEST_F(CResSkylightTest, ShadingFactors) {
    for (const auto& r : kSF) {
        float sf = -1;
        mCat.FetchSF(r.yType, r.yTreat, sf);
        ASSERT_EQ(sf, r.fSF);
    }
    float sf = 0;
    mCat.FetchSF(3, 2, sf);
    EXPECT_EQ(sf, 0.55f);
    mCat.FetchSF(4, 3, sf);
    EXPECT_EQ(sf, 0.40f);
    // Treatments 0 and 4 and types 5 and 0 are all outside the table, and each must leave the -1
    // untouched.
    sf = -1;
    mCat.FetchSF(1, 0, sf);
    mCat.FetchSF(1, 4, sf);
    mCat.FetchSF(5, 1, sf);
    mCat.FetchSF(0, 1, sf);
    EXPECT_EQ(sf, -1.0f);
}

// The type and treatment lists are appended to, not cleared. A second load gives 8 type entries
// whose ids restart at 1, and no entry is selected. The second argument does not change what the
// type list receives.
TEST_F(CResSkylightTest, TypeAndTreatmentListsAppend) {
    auto type = TaggedList(QStringLiteral("LstSkylightType"));
    mCat.LoadBox(*type, 0);
    EXPECT_EQ(Entries(*type),
              (ListEntries{{QStringLiteral("Single, clear glass"), 1},
                           {QStringLiteral("Single, plastic dome"), 2},
                           {QStringLiteral("Double, plastic dome or clear glass"), 3},
                           {QStringLiteral("Double, low emittance glass"), 4}}));
    mCat.LoadBox(*type, 5);
    EXPECT_EQ(type->ListCount(), 8);
    EXPECT_EQ(type->ItemData(7), 4);
    EXPECT_EQ(type->ListIndex(), -1);

    auto treat = TaggedList(QStringLiteral("LstSkylightTreatment"));
    mCat.LoadBox(*treat, 0);
    EXPECT_EQ(Entries(*treat), (ListEntries{{QStringLiteral("None, clear glass or plastic"), 1},
                                            {QStringLiteral("Tinted glass or opaque plastic"), 2},
                                            {QStringLiteral("Reflective coating"), 3}}));

    // This tag differs from "LstSkylightAngle" only in case, and it is ignored. That shows tag
    // matching is case-sensitive.
    auto other = TaggedList(QStringLiteral("LstSkylightangle"));
    other->AddItem(QStringLiteral("kept"), 0);
    mCat.LoadBox(*other, 5);
    EXPECT_EQ(other->ListCount(), 1);
}

TEST(CResSkylightAngles, RebuiltForTheDirectionSelectedAndSized) {
    int sized = 0;
    int countWhenSized = -1;
    // The constructor takes a sizing callback that receives the list. Recording the count at that
    // moment shows the callback runs only after the list has been filled.
    CResSkylight cat([&](IChoiceList& arBox) {
        ++sized;
        countWhenSized = arBox.iListCount();
    });
    FakeChoiceList list(QStringLiteral("LstSkylightAngle"));
    std::vector<int> clicks;
    // Click fires when the selection is set. Recording ListIndex at each click shows which entry
    // each load selects.
    list.Click = [&] { clicks.push_back(list.ListIndex()); };

    const ListEntries all{{QStringLiteral("Horizontal"), 1},
                          {QStringLiteral("30 degrees"), 2},
                          {QStringLiteral("45 degrees"), 3},
                          {QStringLiteral("60 degrees"), 4}};
    // Directions 0, 1, 8 and 9 each get all four angles, and each load selects entry 0.
    for (int dir : {0, 1, 8, 9}) {
        cat.LoadBox(list, dir);
        EXPECT_EQ(Entries(list), all) << dir;
        EXPECT_EQ(list.ListIndex(), 0);
        EXPECT_EQ(countWhenSized, 4);
    }
    // Direction 5 gets only the horizontal angle, so the callback sees a count of 1.
    cat.LoadBox(list, 5);
    EXPECT_EQ(Entries(list), (ListEntries{{QStringLiteral("Horizontal"), 1}}));
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(list.Text(), QStringLiteral("Horizontal"));
    EXPECT_EQ(countWhenSized, 1);
    // Five loads give five sizer calls and five clicks at index 0, so every load ends with exactly
    // one selection and one sizing.
    EXPECT_EQ(sized, 5);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 0}));
}

// With no callback, LoadBox still clears the stale entry, fills the four angles for direction 3
// and selects the first one.
TEST(CResSkylightAngles, WithoutASizerTheListIsStillFilled) {
    CResSkylight cat;
    auto list = TaggedList(QStringLiteral("LstSkylightAngle"));
    list->AddItem(QStringLiteral("stale"), 0);
    cat.LoadBox(*list, 3);
    EXPECT_EQ(IdsOf(*list), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(list->ListIndex(), 0);
}

} // namespace

} // namespace cres_skylight_test
