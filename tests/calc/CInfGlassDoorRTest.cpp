/*
 * Checks the glass door catalogue. Its U table must hold one record for each offered style, type,
 * frame and glass. FetchU writes the U of the matching record and an HTM, or falls back as
 * described below. PopulatePropsList fills lists by tag, and the type list follows the selected
 * style. sDescW and sDescS join the chosen names into description lines. The fixture builds a
 * FixedDesign, a CInfWindowR over it and the door over both, and the tests expect the door's HTM
 * to equal the window's for the same glazing and to need the design's conditions.
 */
#include "calc/CInfGlassDoorR.h"
#include "calc/CatalogueTables.h"
#include "calc/CInfWindowR.h"
#include "CatalogueFakes.h"
#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using CatalogueTables::kGlassDoorUTable;

TEST(CInfGlassDoorRTable, HoldsEveryFrameAndGlassOfEachOfferedStyleAndType) {
    // The eight offered (style, type) pairs each take frames 1 to 3 and glasses 1 to 2, so 8 × 3 ×
    // 2 = 48 keys. Both this set and the table must have 48 entries, so a duplicate or a stray
    // record fails a check.
    const std::vector<std::pair<int, int>> styleTypes = {{1, 1}, {2, 1}, {1, 2}, {1, 3},
                                                         {2, 3}, {1, 4}, {1, 5}, {2, 5}};
    std::set<std::tuple<int, int, int, int>> expected;
    for (const auto& [style, type] : styleTypes)
        for (int frame = 1; frame <= 3; ++frame)
            for (int glass = 1; glass <= 2; ++glass)
                expected.insert({style, type, frame, glass});
    // Builds a map from each key to the number of records carrying it. count() is checked before
    // at(), so a missing key reads as 0 and fails the equality with 1.
    const auto counts = CountKeys(kGlassDoorUTable, [](const GlassDoorURecord& r) {
        return std::tuple<int, int, int, int>{r.yStyle, r.yType, r.yFrame, r.yGlass};
    });
    EXPECT_EQ(kGlassDoorUTable.size(), 48u);
    EXPECT_EQ(expected.size(), 48u);
    for (const auto& key : expected)
        EXPECT_EQ(counts.count(key) ? counts.at(key) : 0, 1);
}

class GlassDoorFixture : public testing::Test {
protected:
    FixedDesign mDesign;
    CInfWindowR mWindows{mDesign};
    CInfGlassDoorR mDoors{mDesign, mWindows};

    // Asks with facing 8, which gets no solar term in the window tests, with no coating, no inside
    // shade and 100 unshaded. u starts at -1, so a lookup that finds no record returns -1.
    float fU(int style, int type, int frame, int glass) {
        float u = -1.0f, htm = 0.0f;
        mDoors.FetchU(8, static_cast<std::uint8_t>(style), static_cast<std::uint8_t>(type),
                      static_cast<std::uint8_t>(frame), static_cast<std::uint8_t>(glass), 1, 1, 100,
                      u, htm);
        return u;
    }
};

TEST_F(GlassDoorFixture, USpotsStartMiddleEnd) {
    // The marked record numbers pin the first, a middle and the last record of the table.
    EXPECT_EQ(fU(1, 1, 1, 1), 0.99f); // record 1
    EXPECT_EQ(fU(2, 1, 3, 1), 1.21f);
    EXPECT_EQ(fU(1, 3, 2, 2), 0.399f); // record 23
    EXPECT_EQ(fU(2, 3, 3, 2), 0.494f);
    EXPECT_EQ(fU(1, 4, 1, 1), 0.341f);
    EXPECT_EQ(fU(2, 5, 1, 1), 0.371f);
    EXPECT_EQ(fU(2, 5, 3, 2), 0.405f); // record 48
}

// For every frame and glass, the sliding style's type 5 must give the same U as its type 4.
TEST_F(GlassDoorFixture, SlidingTriplePaneMatchesDoublePaneAndStorm) {
    for (int frame = 1; frame <= 3; ++frame)
        for (int glass = 1; glass <= 2; ++glass)
            EXPECT_EQ(fU(1, 5, frame, glass), fU(1, 4, frame, glass));
    EXPECT_EQ(fU(1, 5, 1, 1), 0.341f);
}

TEST_F(GlassDoorFixture, CombinationOutsideTheTableLeavesU) {
    // Style 2 offers no type 2, and ids of 0 match nothing, so U keeps its -1 entry value.
    EXPECT_EQ(fU(2, 2, 1, 1), -1.0f);
    EXPECT_EQ(fU(0, 0, 0, 0), -1.0f);
}

TEST_F(GlassDoorFixture, WorkedExample) {
    float u = 0.0f, htm = 0.0f;
    // Style 1, type 3, frame 1 and glass 2, facing 4. U comes from the door table, and the HTM of
    // 64 comes from the cooling path with the fixture's design.
    mDoors.FetchU(4, 1, 3, 1, 2, 1, 1, 100, u, htm); // facing W
    EXPECT_EQ(u, 0.361f);
    EXPECT_FLOAT_EQ(htm, 64.0f);
}

struct SameHtmCase {
    int dir, type, glass, coating, shade, unshaded;
};

class GlassDoorVersusWindow : public testing::TestWithParam<SameHtmCase> {};

TEST_P(GlassDoorVersusWindow, SameGlazingGetsTheSameHtm) {
    const SameHtmCase& c = GetParam();
    FixedDesign design;
    // STD is set to 23 rather than the 20 the other cases see, so matching results show both
    // objects take the conduction multiplier from the same design.
    design.miSTD = 23;
    CInfWindowR windows(design);
    CInfGlassDoorR doors(design, windows);
    // Style does not enter the HTM, so both styles must give the window's HTM for the same type,
    // coating, shade and facing.
    for (int style : {1, 2}) {
        float du = 0.0f, dh = 0.0f, wu = 0.0f, wh = 0.0f;
        doors.FetchU(static_cast<std::uint8_t>(c.dir), static_cast<std::uint8_t>(style),
                     static_cast<std::uint8_t>(c.type), 1, static_cast<std::uint8_t>(c.glass),
                     static_cast<std::uint8_t>(c.coating), static_cast<std::uint8_t>(c.shade),
                     static_cast<std::uint8_t>(c.unshaded), du, dh);
        // Door glass 2 is compared with window glass 5, and door glass 1 with window glass 1. The
        // frame is 1 on both sides.
        const std::uint8_t windowGlass = c.glass == 2 ? 5 : 1;
        windows.FetchU(static_cast<std::uint8_t>(c.dir), static_cast<std::uint8_t>(c.type), 1,
                       windowGlass, static_cast<std::uint8_t>(c.coating),
                       static_cast<std::uint8_t>(c.shade), static_cast<std::uint8_t>(c.unshaded),
                       wu, wh);
        EXPECT_EQ(dh, wh);
        // Keeps both sides from agreeing on a zero that a failed lookup could leave.
        EXPECT_GT(dh, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Glazings, GlassDoorVersusWindow,
    testing::Values(SameHtmCase{2, 1, 1, 1, 1, 100}, SameHtmCase{9, 1, 2, 2, 3, 45},
                    SameHtmCase{6, 2, 1, 3, 2, 35}, SameHtmCase{1, 3, 2, 1, 1, 15},
                    SameHtmCase{3, 4, 1, 2, 2, 25}, SameHtmCase{8, 5, 2, 3, 3, 0}));

TEST_F(GlassDoorFixture, NorthOrUnderPorchKeepsBaseAndConduction) {
    // Single pane clear: summer group 1; no coating, no inside shading: base 15, cond 0.8.
    for (const auto& [dir, unshaded] : {std::pair{8, 100}, std::pair{5, 100}, std::pair{2, 0}}) {
        // Facings 8 and 5 get no solar term, and facing 2 with 0 unshaded scales its solar term to
        // nothing. Each case therefore gives base + STD × conduction = 15 + 20 × 0.8 = 31.
        float u = 0.0f, htm = 0.0f;
        mDoors.FetchU(static_cast<std::uint8_t>(dir), 1, 1, 1, 1, 1, 1,
                      static_cast<std::uint8_t>(unshaded), u, htm);
        EXPECT_FLOAT_EQ(htm, 15 + 20 * 0.8f);
    }
}

TEST_F(GlassDoorFixture, UnmappedTypeGivesSTDTimesTheEntryValue) {
    float u = 0.2f, htm = 0.25f;
    // Type 0 has no record, so U keeps 0.2 and the HTM becomes STD times the value htm held on
    // entry: 20 × 0.25 = 5.
    mDoors.FetchU(2, 1, 0, 1, 1, 1, 1, 100, u, htm);
    EXPECT_EQ(u, 0.2f);
    EXPECT_FLOAT_EQ(htm, 20 * 0.25f);
}

TEST_F(GlassDoorFixture, WithoutDesignConditionsItThrowsAndWritesNothing) {
    // With no design conditions, FetchU throws ObjectMissingError before writing either output.
    mDesign.mbHas = false;
    float u = 0.2f, htm = 0.25f;
    EXPECT_THROW(mDoors.FetchU(2, 1, 1, 1, 1, 1, 1, 100, u, htm), plat::ObjectMissingError);
    EXPECT_EQ(u, 0.2f);
    EXPECT_EQ(htm, 0.25f);
}

TEST_F(GlassDoorFixture, TypeListFollowsTheStyle) {
    FakePropList styles("LstGlassdoorStyle");
    // The style list is fixed, so it needs no lead list.
    mDoors.PopulatePropsList(styles, nullptr);
    EXPECT_EQ(styles.Texts(), (QStringList{"Sliding glass door", "French doors"}));
    FakePropList types("LstGlassdoorType");
    // French doors (id 2) offer only types 1, 3 and 5, the same types the table holds for style 2.
    styles.SelectID(2);
    mDoors.PopulatePropsList(types, &styles);
    EXPECT_EQ(types.Ids(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(types.Texts(), (QStringList{"Single pane", "Double pane", "Triple pane"}));
    styles.SelectID(1);
    mDoors.PopulatePropsList(types, &styles);
    EXPECT_EQ(types.Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Without a lead list, the type list is emptied, including the items from the previous call.
    mDoors.PopulatePropsList(types, nullptr);
    EXPECT_TRUE(types.mItems.empty());
}

TEST_F(GlassDoorFixture, FixedListsAreAddedInOrder) {
    const std::vector<std::pair<const char*, QStringList>> lists = {
        {"LstGlassdoorEmittance", {"Clear glass", "Low emittance"}},
        {"LstGlassdoorFrame", {"Wood or vinyl frame", "Thermally improved metal", "Metal frame"}},
        {"LstGlassdoorCoating",
         {"None (clear glass)", "Tinted (heat absorbing)", "Reflective coating"}},
        {"LstGlassdoorInShade", {"No inside shading", "Draperies or blinds", "Roller shades"}},
        {"LstGlassdoorOutShade",
         {"0% (No external shading)", "55% Shaded", "65% Shaded", "75% Shaded", "85% Shaded",
          "100% (Under porch)"}}};
    for (const auto& [tag, texts] : lists) {
        FakePropList list(tag);
        mDoors.PopulatePropsList(list, nullptr);
        EXPECT_EQ(list.Texts(), texts) << tag;
        // miClears stays 0 because fixed lists are appended to without being cleared.
        EXPECT_EQ(list.miClears, 0);
    }
    FakePropList outside("LstGlassdoorOutShade");
    mDoors.PopulatePropsList(outside, nullptr);
    // Outside shade ids are the unshaded percentage, so id 45 is the 55% entry and id 0 is the
    // porch entry.
    EXPECT_EQ(outside.Ids(), (std::vector<int>{100, 45, 35, 25, 15, 0}));
}

TEST_F(GlassDoorFixture, DescriptionLines) {
    const std::int32_t props[] = {1, 3, 1, 3, 2, 2, 35};
    // sDescW joins the style, type, frame and glass names after "- ", separated by "; ".
    EXPECT_EQ(mDoors.sDescW(props), "- Sliding glass door; Double pane; Metal frame; Clear glass");
    // sDescS gives the inside shade, then the coating, then the outside shade, with 35 unshaded
    // printed as 65% shaded.
    EXPECT_EQ(mDoors.sDescS(props),
              "- Draperies or blinds; Coating: Tinted (heat absorbing); 65% shaded.");
    const std::int32_t odd[] = {1, 3, 1, 3, 1, 1, 99};
    // An outside id of 99 is not offered, so its part is empty and the line ends with no period.
    EXPECT_EQ(mDoors.sDescS(odd), "- No inside shading; Coating: None (clear glass); ");
}

} // namespace
