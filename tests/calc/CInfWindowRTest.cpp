/*
 * Checks the window catalogue. It has a 56-record U table keyed by type, frame and glass, a
 * 22-record map from (type, glass) to a summer group, and a 135-record cooling table keyed by
 * coating, summer group, direction group and inside shade. FetchU writes U from the U table, and
 * an HTM of base + solar × unshaded / 100 + STD × conduction from the cooling record chosen
 * through the summer group and the facing. With no U record U is kept; with no cooling record the
 * HTM becomes STD times its entry value. pURecord and pCoolRecord are compared with plain table
 * scans. PopulatePropsList derives the glass and frame lists from the selected type.
 */
#include "calc/CInfWindowR.h"
#include "calc/CatalogueTables.h"
#include "model/CAppWide.h"
#include "model/CatalogueTools.h"
#include "CatalogueFakes.h"
#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using CatalogueTables::kSummerTypeTable;
using CatalogueTables::kWindowCoolTable;
using CatalogueTables::kWindowUTable;

// (type, glass) rows of the U grid with the frames that have a record.
const std::map<std::pair<int, int>, std::vector<int>> kUGrid = {
    {{1, 1}, {1, 2, 3, 4}}, {{1, 2}, {1, 2, 3, 4}}, {{1, 3}, {1, 2, 3, 4}}, {{1, 4}, {1, 2, 3, 4}},
    {{2, 1}, {1, 2, 3, 4}}, {{2, 5}, {1, 2, 3, 4}}, {{3, 1}, {1, 2, 3, 4}}, {{3, 5}, {1, 2, 3, 4}},
    {{3, 6}, {1, 2}},       {{4, 1}, {1, 2, 3, 4}}, {{4, 5}, {1, 2, 3, 4}}, {{5, 1}, {1, 2, 3, 4}},
    {{5, 5}, {1, 2, 3, 4}}, {{6, 1}, {1, 2, 3, 4}}, {{7, 1}, {3}},          {{8, 1}, {3}}};

// The map iterates in ascending (type, glass) order, so records are expected by type, then glass,
// then frame. Thirteen rows of four frames, one row of two and two rows of one give 56.
TEST(CInfWindowRTable, UTableHoldsEveryCellOfTheGridOnceInRowOrder) {
    std::vector<std::tuple<int, int, int>> expected; // type, frame, glass in record order
    for (const auto& [row, frames] : kUGrid)
        for (int frame : frames)
            expected.emplace_back(row.first, frame, row.second);
    ASSERT_EQ(kWindowUTable.size(), 56u);
    ASSERT_EQ(expected.size(), 56u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const WindowURecord& r = kWindowUTable[i];
        EXPECT_EQ(std::make_tuple(int(r.yType), int(r.yFrame), int(r.yGlass)), expected[i])
            << "record " << i + 1;
    }
}

TEST(CInfWindowRTable, SummerMapCoversEveryUPairOnce) {
    // Counts how often each (type, glass) pair appears in the summer map.
    const auto counts = CountKeys(kSummerTypeTable, [](const SummerTypeRecord& r) {
        return std::pair<int, int>{r.yType, r.yGlass};
    });
    // Twenty-two records with 22 distinct keys means no pair appears twice.
    EXPECT_EQ(kSummerTypeTable.size(), 22u);
    EXPECT_EQ(counts.size(), 22u);
    for (const auto& [row, frames] : kUGrid)
        EXPECT_EQ(counts.count(row), 1u) << row.first << "," << row.second;
    // Pairs the map holds beyond the U table.
    for (const auto& extra :
         {std::pair{1, 5}, std::pair{2, 2}, std::pair{2, 3}, std::pair{2, 4}, std::pair{4, 6}})
        EXPECT_EQ(counts.count(extra), 1u);
}

TEST(CInfWindowRTable, CoolingTableHoldsEveryCombinationOnceInCoatingGroupDirectionShadeOrder) {
    // 3 coatings × 3 summer groups × 5 direction groups × 3 inside shades = 135 records, in that
    // nesting.
    ASSERT_EQ(kWindowCoolTable.size(), 135u);
    std::size_t i = 0;
    for (int coating = 1; coating <= 3; ++coating)
        for (int group = 1; group <= 3; ++group)
            for (int dir = 1; dir <= 5; ++dir)
                for (int shade = 1; shade <= 3; ++shade, ++i) {
                    const WindowCoolRecord& r = kWindowCoolTable[i];
                    ASSERT_EQ(std::make_tuple(int(r.yCoating), int(r.ySummerGroup),
                                              int(r.yDirGroup), int(r.yInShade)),
                              std::make_tuple(coating, group, dir, shade))
                        << "record " << i + 1;
                    // Conduction depends only on the summer group: 0.8, 0.4 and 0.2 for groups 1
                    // to 3.
                    EXPECT_EQ(r.fCond, group == 1 ? 0.8f : group == 2 ? 0.4f : 0.2f);
                    // Direction group 1 carries no solar gain.
                    if (dir == 1) {
                        EXPECT_EQ(r.fSolar, 0.0f);
                    }
                }
}

class WindowFixture : public testing::Test {
protected:
    FixedDesign mDesign;
    CInfWindowR mWindows{mDesign};
};

struct USpot {
    int type, frame, glass;
    float u;
};

class WindowU : public testing::TestWithParam<USpot> {};

TEST_P(WindowU, ComesFromTheUTable) {
    const USpot& s = GetParam();
    FixedDesign design;
    CInfWindowR windows(design);
    float u = -1.0f, htm = 0.0f;
    // Uses facing 8, no coating, no inside shade and 100 unshaded. Only U is checked here.
    windows.FetchU(8, static_cast<std::uint8_t>(s.type), static_cast<std::uint8_t>(s.frame),
                   static_cast<std::uint8_t>(s.glass), 1, 1, 100, u, htm);
    EXPECT_EQ(u, s.u);
}

INSTANTIATE_TEST_SUITE_P(StartMiddleEnd, WindowU,
                         testing::Values(USpot{1, 1, 1, 0.99f}, USpot{1, 4, 2, 0.8262f},
                                         USpot{3, 2, 6, 0.263f}, USpot{4, 3, 5, 0.378f},
                                         USpot{6, 4, 1, 0.237f}, USpot{7, 3, 1, 1.1f},
                                         USpot{8, 3, 1, 0.5f}),
                         [](const auto& info) {
                             return "T" + std::to_string(info.param.type) + "F" +
                                    std::to_string(info.param.frame) + "G" +
                                    std::to_string(info.param.glass);
                         });

TEST_F(WindowFixture, SummerGroupAndCoolingRecordsSpot) {
    // Each entry is (type, glass, expected summer group). For example, type 8 with glass 1 is in
    // group 2.
    const std::tuple<int, int, int> groups[] = {
        {1, 1, 1}, {1, 5, 2}, {3, 6, 2}, {4, 6, 3}, {8, 1, 2}};
    for (const auto& [type, glass, group] : groups) {
        std::uint8_t g = 0;
        mWindows.FetchSummerType(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(glass),
                                 g);
        EXPECT_EQ(g, group) << type << "," << glass;
    }
    struct CoolSpot {
        int group, coating, dir, shade;
        float base, solar, cond;
    };
    // FetchUc takes the group, coating, direction group and shade directly, and writes the
    // record's base, solar and conduction.
    const CoolSpot cools[] = {{1, 1, 1, 1, 15, 0, 0.8f},
                              {1, 1, 5, 1, 15, 17, 0.8f},
                              {2, 2, 4, 3, 6, 21, 0.4f},
                              {3, 2, 3, 2, 4, 15, 0.2f},
                              {3, 3, 5, 3, 3, 4, 0.2f}};
    for (const CoolSpot& c : cools) {
        float base = -1, solar = -1, cond = -1;
        mWindows.FetchUc(static_cast<std::uint8_t>(c.group), static_cast<std::uint8_t>(c.coating),
                         static_cast<std::uint8_t>(c.dir), static_cast<std::uint8_t>(c.shade), base,
                         solar, cond);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(solar, c.solar);
        EXPECT_EQ(cond, c.cond);
    }
}

TEST_F(WindowFixture, LookupsWithoutARecordLeaveTheirOutputs) {
    // Type 3 with glass 2 is not in the summer map, so g keeps 9.
    std::uint8_t g = 9;
    mWindows.FetchSummerType(3, 2, g);
    EXPECT_EQ(g, 9);
    float base = 1, solar = 2, cond = 3;
    // Group 0, coating 4 and direction group 6 each fall outside the cooling table, so all three
    // outputs keep their values.
    mWindows.FetchUc(0, 1, 1, 1, base, solar, cond);
    mWindows.FetchUc(1, 4, 1, 1, base, solar, cond);
    mWindows.FetchUc(1, 1, 6, 1, base, solar, cond);
    EXPECT_EQ(base, 1.0f);
    EXPECT_EQ(solar, 2.0f);
    EXPECT_EQ(cond, 3.0f);

    // "Double pane" with "Blinds between panes" in a metal frame: offered, but no U record.
    float u = 0.42f, htm = 0.0f;
    // Type 3 with glass 6 has U records only for frames 1 and 2, so at frame 3 U keeps 0.42. Its
    // summer group 2 still finds a cooling record: 15 + 15 × 100 / 100 + 20 × 0.4 = 38.
    mWindows.FetchU(2, 3, 3, 6, 1, 1, 100, u, htm);
    EXPECT_EQ(u, 0.42f);
    EXPECT_FLOAT_EQ(htm, 15 + 15 + 20 * 0.4f); // group 2, facing S
}

// The catalogue remembers the records each combination found. Every combination of the
// choices (a few beyond each table's ids, so most find nothing), asked twice in
// different orders so that remembered answers are overwritten and asked again, finds
// the records a scan of the tables finds, and FetchU keeps the outputs it finds nothing
// for. Window and glass door share the cooling records.
TEST_F(WindowFixture, RememberedRecordsAreAlwaysThoseOfAScanOfTheTables) {
    // Reference lookup by linear scan, returning the first matching record or null.
    const auto scanU = [](int type, int frame, int glass) {
        return CatalogueTools::pFirst(kWindowUTable, [&](const WindowURecord& r) {
            return r.yType == type && r.yFrame == frame && r.yGlass == glass;
        });
    };
    const auto scanCool = [](int type, int glass, int coating, int dir, int shade) {
        const SummerTypeRecord* pGroup =
            CatalogueTools::pFirst(kSummerTypeTable, [&](const SummerTypeRecord& r) {
                return r.yType == type && r.yGlass == glass;
            });
        // A pair with no summer record gets group 0, which matches no cooling record.
        const int group = pGroup ? pGroup->ySummerGroup : 0;
        // Turns the facing into the cooling table's direction group, as FetchU is expected to do.
        const int dirGroup = CAppWide::yDirectionID(static_cast<std::uint8_t>(dir));
        return CatalogueTools::pFirst(kWindowCoolTable, [&](const WindowCoolRecord& r) {
            return r.ySummerGroup == group && r.yCoating == coating && r.yDirGroup == dirGroup &&
                   r.yInShade == shade;
        });
    };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 10; ++i) {
            // Round 0 asks types 0 to 9 upward and round 1 downward, so remembered results are
            // asked for again in another order.
            const int type = round == 0 ? i : 9 - i;
            // Ids run past each table's range: frame up to 5, glass up to 7, coating and shade up
            // to 4, and facing up to 10.
            for (int frame = 0; frame <= 5; ++frame)
                for (int glass = 0; glass <= 7; ++glass) {
                    const auto y = [](int v) { return static_cast<std::uint8_t>(v); };
                    ASSERT_EQ(mWindows.pURecord(y(type), y(frame), y(glass)),
                              scanU(type, frame, glass))
                        << type << "," << frame << "," << glass;
                    ASSERT_EQ(mWindows.bHasU(y(type), y(frame), y(glass)),
                              scanU(type, frame, glass) != nullptr);
                    for (int coating = 0; coating <= 4; ++coating)
                        for (int dir = 0; dir <= 10; ++dir)
                            for (int shade = 0; shade <= 4; ++shade) {
                                const WindowCoolRecord* pCool = scanCool(type, glass, coating, dir, shade);
                                ASSERT_EQ(mWindows.pCoolRecord(y(type), y(glass), y(coating), y(dir),
                                                               y(shade)),
                                          pCool)
                                    << type << "," << glass << "," << coating << "," << dir << ","
                                    << shade;
                                // FetchU runs only for frame 1 and shade 1, which bounds the
                                // number of calls.
                                if (frame != 1 || shade != 1)
                                    continue;
                                // u enters as -1 and htm as -2, so a kept U reads -1 and the
                                // fallback HTM reads 20 × -2 = -40.
                                float u = -1.0f, htm = -2.0f;
                                mWindows.FetchU(y(dir), y(type), y(frame), y(glass), y(coating),
                                                y(shade), 100, u, htm);
                                const WindowURecord* pU = scanU(type, frame, glass);
                                EXPECT_EQ(u, pU ? pU->fU : -1.0f);
                                if (!pCool) {
                                    EXPECT_EQ(htm, 20 * -2.0f); // STD x the entry value
                                }
                            }
                }
        }
    }
}

struct HtmCase {
    const char* name;
    int dir, type, frame, glass, coating, shade, unshaded;
    std::int16_t std;
    float u, htm;
};

class WindowHtm : public testing::TestWithParam<HtmCase> {};

TEST_P(WindowHtm, IsSolarShareBaseAndConduction) {
    const HtmCase& c = GetParam();
    FixedDesign design;
    // Each case sets its own STD, which scales the conduction term.
    design.miSTD = c.std;
    CInfWindowR windows(design);
    float u = -1.0f, htm = -1.0f;
    windows.FetchU(static_cast<std::uint8_t>(c.dir), static_cast<std::uint8_t>(c.type),
                   static_cast<std::uint8_t>(c.frame), static_cast<std::uint8_t>(c.glass),
                   static_cast<std::uint8_t>(c.coating), static_cast<std::uint8_t>(c.shade),
                   static_cast<std::uint8_t>(c.unshaded), u, htm);
    EXPECT_EQ(u, c.u);
    EXPECT_FLOAT_EQ(htm, c.htm);
}

// Expected values follow base + solar × unshaded / 100 + STD × conduction. SouthEast gives 3 + 11
// × 0.25 + 25 × 0.2 = 10.75, and facings 3 and 1 share a direction group. SinglePaneSouth gives 15
// + 17 + 20 × 0.8 = 48. With 0 unshaded, or facing 8, 5 or 0, the 17 drops out, giving 31.
INSTANTIATE_TEST_SUITE_P(
    Worked, WindowHtm,
    testing::Values(
        HtmCase{"SinglePaneSouth", 2, 1, 1, 1, 1, 1, 100, 20, 0.99f, 48.0f},
        HtmCase{"DoubleLowETintedDrapesEast55", 6, 3, 1, 5, 2, 2, 45, 18, 0.361f, 14.35f},
        HtmCase{"UnderPorchKeepsBaseAndConduction", 2, 1, 1, 1, 1, 1, 0, 20, 0.99f, 31.0f},
        HtmCase{"NorthHasNoSolar", 8, 1, 1, 1, 1, 1, 100, 20, 0.99f, 31.0f},
        HtmCase{"HorizontalCountsAsNorth", 5, 1, 1, 1, 1, 1, 100, 20, 0.99f, 31.0f},
        HtmCase{"UnsetCountsAsNorth", 0, 1, 1, 1, 1, 1, 100, 20, 0.99f, 31.0f},
        HtmCase{"SouthEast", 3, 4, 2, 5, 3, 3, 25, 25, 0.297f, 3 + 11 * 0.25f + 25 * 0.2f},
        HtmCase{"SouthWest", 1, 4, 2, 5, 3, 3, 25, 25, 0.297f, 3 + 11 * 0.25f + 25 * 0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFixture, WithoutAMappedGroupHtmIsSTDTimesTheEntryValue) {
    // Type 0 has neither a U record nor a summer group.
    float u = 0.3f, htm = 0.5f;
    // U keeps 0.3 and htm becomes 20 × 0.5 = 10.
    mWindows.FetchU(2, 0, 1, 1, 1, 1, 100, u, htm);
    EXPECT_EQ(u, 0.3f);
    EXPECT_FLOAT_EQ(htm, 20 * 0.5f);
}

TEST_F(WindowFixture, WithoutDesignConditionsItThrowsAndWritesNothing) {
    // With no design conditions, FetchU throws ObjectMissingError and leaves both outputs
    // unchanged.
    mDesign.mbHas = false;
    float u = 0.3f, htm = 0.5f;
    EXPECT_THROW(mWindows.FetchU(2, 1, 1, 1, 1, 1, 100, u, htm), plat::ObjectMissingError);
    EXPECT_EQ(u, 0.3f);
    EXPECT_EQ(htm, 0.5f);
}

struct GlassFrameCase {
    int type;
    std::vector<int> glasses, frames;
};

class WindowTypeLists : public testing::TestWithParam<GlassFrameCase> {};

TEST_P(WindowTypeLists, OfferTheGlassesAndFramesOfTheUTable) {
    const GlassFrameCase& c = GetParam();
    FixedDesign design;
    CInfWindowR windows(design);
    FakePropList types("LstWindowType");
    // The type list is filled and a type selected first, because the glass and frame lists read it
    // as their lead list.
    windows.PopulatePropsList(types, nullptr);
    types.SelectID(c.type);
    FakePropList glasses("LstWindowEmittance");
    FakePropList frames("LstWindowFrame");
    windows.PopulatePropsList(glasses, &types);
    windows.PopulatePropsList(frames, &types);
    EXPECT_EQ(glasses.Ids(), c.glasses);
    EXPECT_EQ(frames.Ids(), c.frames);
}

// The glasses and frames offered are those of the type's rows in the U grid. Type 3 offers glasses
// 1, 5 and 6, and types 7 and 8 offer only frame 3.
INSTANTIATE_TEST_SUITE_P(ByType, WindowTypeLists,
                         testing::Values(GlassFrameCase{1, {1, 2, 3, 4}, {1, 2, 3, 4}},
                                         GlassFrameCase{2, {1, 5}, {1, 2, 3, 4}},
                                         GlassFrameCase{3, {1, 5, 6}, {1, 2, 3, 4}},
                                         GlassFrameCase{4, {1, 5}, {1, 2, 3, 4}},
                                         GlassFrameCase{5, {1, 5}, {1, 2, 3, 4}},
                                         GlassFrameCase{6, {1}, {1, 2, 3, 4}},
                                         GlassFrameCase{7, {1}, {3}}, GlassFrameCase{8, {1}, {3}}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(WindowFixture, FixedListsAreAddedInOrderWithoutClearing) {
    FakePropList types("LstWindowType");
    mWindows.PopulatePropsList(types, nullptr);
    EXPECT_EQ(types.Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(types.Texts()[1], "Single pane & storm");
    // A second fill appends another eight items, making 16, because fixed lists are never cleared.
    mWindows.PopulatePropsList(types, nullptr);
    EXPECT_EQ(types.mItems.size(), 16u);
    EXPECT_EQ(types.miClears, 0);

    FakePropList coatings("LstWindowCoating");
    mWindows.PopulatePropsList(coatings, nullptr);
    EXPECT_EQ(coatings.Texts(),
              (QStringList{"None (clear glass)", "Tinted (heat absorbing)", "Reflective coating"}));
    FakePropList inside("LstWindowInShade");
    mWindows.PopulatePropsList(inside, nullptr);
    EXPECT_EQ(inside.Texts(),
              (QStringList{"No inside shading", "Draperies or blinds", "Roller shades"}));
    FakePropList outside("LstWindowOutShade");
    mWindows.PopulatePropsList(outside, nullptr);
    // Outside ids are unshaded percentages, and each text has a tab between the percentage and the
    // label.
    EXPECT_EQ(outside.Ids(), (std::vector<int>{100, 45, 35, 25, 15, 0}));
    EXPECT_EQ(outside.Texts().first(), "0%\t(No external shading)");
    EXPECT_EQ(outside.Texts()[1], "55%\tShaded");
    EXPECT_EQ(outside.Texts().last(), "100%\t(Under porch)");
}

TEST_F(WindowFixture, GlassListWithoutALeadListEndsEmpty) {
    FakePropList glasses("LstWindowEmittance");
    glasses.AddItem("stale", 1);
    // Unlike the fixed lists, the glass list is cleared once, and with no lead list nothing is
    // added.
    mWindows.PopulatePropsList(glasses, nullptr);
    EXPECT_TRUE(glasses.mItems.empty());
    EXPECT_EQ(glasses.miClears, 1);
}

TEST_F(WindowFixture, DescriptionLines) {
    // sDescW reads props[0] as the type, props[1] as the glass and props[2] as the frame. It
    // prints type, frame, then glass.
    const std::int32_t doubleLowE[] = {3, 5, 1, 1, 1, 100};
    EXPECT_EQ(mWindows.sDescW(doubleLowE), "- Double pane; Wood frame; Low emittance");
    // sDescS reads props[3] as the inside shade, props[4] as the coating and props[5] as the
    // outside id, with 45 printed as 55% shaded.
    const std::int32_t drapes55[] = {1, 1, 1, 2, 1, 45};
    EXPECT_EQ(mWindows.sDescS(drapes55),
              "- Draperies or blinds; Coating: None (clear glass); 55% shaded.");
    // 50 is not an offered outside id, so the shade part is empty and the period is dropped.
    const std::int32_t odd[] = {1, 1, 1, 1, 3, 50};
    EXPECT_EQ(mWindows.sDescS(odd), "- No inside shading; Coating: Reflective coating; ");
    // An outside id of 0 prints as 100% shaded.
    const std::int32_t porch[] = {1, 1, 1, 3, 2, 0};
    EXPECT_EQ(mWindows.sDescS(porch),
              "- Roller shades; Coating: Tinted (heat absorbing); 100% shaded.");
}

} // namespace
