/*
 * Checks the skylight catalogue. The U table holds 16 records in type-then-frame order. The
 * cooling table holds 120 records keyed by glass group, treatment, direction group and angle.
 * FetchU writes the U found by type and frame, and an HTM of base + solar + STD × conduction from
 * the cooling record. When no U record matches, U is kept; when no cooling record matches, the HTM
 * becomes STD times its entry value. PopulatePropsList fills lists by tag, with the angle list
 * depending on the facing, and sDesc joins the chosen names.
 */
#include "calc/CInfSkylightR.h"
#include "calc/CatalogueTables.h"
#include "CatalogueFakes.h"
#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using CatalogueTables::kSkylightCoolTable;
using CatalogueTables::kSkylightUTable;

TEST(CInfSkylightRTable, UTableIsEveryTypeAndFrameInOrder) {
    ASSERT_EQ(kSkylightUTable.size(), 16u);
    // Records must run type 1 to 4 outer and frame 1 to 4 inner, so index = (type − 1) × 4 +
    // (frame − 1). For example, type 2 with frame 4 is index 7.
    std::size_t i = 0;
    for (int type = 1; type <= 4; ++type)
        for (int frame = 1; frame <= 4; ++frame, ++i)
            EXPECT_EQ(std::make_pair(int(kSkylightUTable[i].yType), int(kSkylightUTable[i].yFrame)),
                      std::make_pair(type, frame));
}

TEST(CInfSkylightRTable, CoolingTableIsEveryCombinationOnceWithAnglesDescending) {
    // 2 glass groups × 3 treatments × 5 direction groups × 4 angles = 120 records. Within each
    // direction group the angle counts down from 4 to 1.
    ASSERT_EQ(kSkylightCoolTable.size(), 120u);
    std::size_t i = 0;
    for (int group = 1; group <= 2; ++group)
        for (int treatment = 1; treatment <= 3; ++treatment)
            for (int dir = 1; dir <= 5; ++dir)
                for (int angle = 4; angle >= 1; --angle, ++i) {
                    const SkylightCoolRecord& r = kSkylightCoolTable[i];
                    ASSERT_EQ(std::make_tuple(int(r.yGlassGroup), int(r.yTreatment),
                                              int(r.yDirGroup), int(r.yAngle)),
                              std::make_tuple(group, treatment, dir, angle))
                        << "record " << i + 1;
                    // Horizontal records (angle 1) and direction group 1 carry no solar gain.
                    if (angle == 1 || dir == 1) {
                        EXPECT_EQ(r.fSolar, 0.0f);
                    }
                }
}

class SkylightFixture : public testing::Test {
protected:
    FixedDesign mDesign;
    CInfSkylightR mSkylights{mDesign};

    std::pair<float, float> Fetch(int type, int frame, int treatment, int dir, int angle,
                                  float u = -1.0f, float htm = -1.0f) {
        mSkylights.FetchU(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(frame),
                          static_cast<std::uint8_t>(treatment), static_cast<std::uint8_t>(dir),
                          static_cast<std::uint8_t>(angle), u, htm);
        return {u, htm};
    }
};

TEST_F(SkylightFixture, USpotsStartMiddleEnd) {
    // Facing and angle do not enter U, so facing 8 and angle 1 serve every spot.
    EXPECT_EQ(Fetch(1, 1, 1, 8, 1).first, 1.107f);
    EXPECT_EQ(Fetch(2, 4, 1, 8, 1).first, 0.9315f);
    EXPECT_EQ(Fetch(3, 3, 1, 8, 1).first, 0.875f);
    EXPECT_EQ(Fetch(4, 4, 1, 8, 1).first, 0.4446f);
}

struct SkyHtmCase {
    const char* name;
    int type, treatment, dir, angle;
    float htm;
};

class SkylightHtm : public testing::TestWithParam<SkyHtmCase> {};

TEST_P(SkylightHtm, IsBasePlusSolarPlusConduction) {
    const SkyHtmCase& c = GetParam();
    FixedDesign design;
    CInfSkylightR skylights(design);
    // htm enters as -1, so a result from the fallback would read -20 and fail.
    float u = 0.0f, htm = -1.0f;
    skylights.FetchU(static_cast<std::uint8_t>(c.type), 1, static_cast<std::uint8_t>(c.treatment),
                     static_cast<std::uint8_t>(c.dir), static_cast<std::uint8_t>(c.angle), u, htm);
    EXPECT_FLOAT_EQ(htm, c.htm);
}

// Expected values are base + solar + 20 × conduction where solar applies. Angle 1 drops the solar
// part even when facing 2, and so do facing 8 and facing 5 at 45 degrees. Facing 1 keeps it: 65 +
// 17 + 20 × 0.6 = 94.
INSTANTIATE_TEST_SUITE_P(
    Worked, SkylightHtm,
    testing::Values(SkyHtmCase{"DoubleLowESouth30", 4, 1, 2, 2, 142.5f},
                    SkyHtmCase{"SingleClearHorizontal", 1, 1, 5, 1, 168.0f},
                    SkyHtmCase{"HorizontalFacingSouthStillNoSolar", 1, 1, 2, 1, 168.0f},
                    SkyHtmCase{"SlopedNorthHasNoSolar", 1, 1, 8, 4, 89 + 20 * 1.1f},
                    SkyHtmCase{"StoredHorizontalAt45IsGroupOne", 1, 1, 5, 3, 117.5f + 20 * 1.15f},
                    SkyHtmCase{"SingleReflective30East", 2, 3, 6, 2, 65.5f + 16 + 20 * 1.05f},
                    SkyHtmCase{"DoubleTinted45SouthWest", 3, 2, 1, 3, 65 + 17 + 20 * 0.6f},
                    SkyHtmCase{"DoubleReflective60NorthEast", 4, 3, 9, 4, 35.5f + 12 + 20 * 0.55f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkylightFixture, BothDoubleTypesShareTheHtmButNotTheU) {
    // Types 3 and 4 share a glass group and so the cooling record and HTM. The U table still gives
    // each its own U.
    const auto plastic = Fetch(3, 2, 2, 6, 3);
    const auto lowE = Fetch(4, 2, 2, 6, 3);
    EXPECT_EQ(plastic.second, lowE.second);
    EXPECT_EQ(plastic.first, 0.735f);
    EXPECT_EQ(lowE.first, 0.546f);
}

TEST_F(SkylightFixture, IdsOutsideTheListsKeepUAndUseTheEntryConduction) {
    // Type 0 has no U record but counts as single glass.
    const auto noType = Fetch(0, 1, 1, 5, 1, 0.7f, -1.0f);
    // Type 0 finds no U record, so the entry 0.7 stays. Its HTM of 168 equals the single clear
    // horizontal case.
    EXPECT_EQ(noType.first, 0.7f);
    EXPECT_FLOAT_EQ(noType.second, 168.0f);
    // Angle 5 is outside the list. U still matches type 1 with frame 1, but no cooling record
    // does, so htm becomes 20 × 0.5 = 10.
    const auto noAngle = Fetch(1, 1, 1, 2, 5, 0.7f, 0.5f);
    EXPECT_EQ(noAngle.first, 1.107f);
    EXPECT_FLOAT_EQ(noAngle.second, 20 * 0.5f);
    // Treatment 4 likewise finds no cooling record and falls back to STD times the entry value.
    const auto noTreatment = Fetch(1, 1, 4, 2, 2, 0.7f, 0.5f);
    EXPECT_FLOAT_EQ(noTreatment.second, 20 * 0.5f);
}

TEST_F(SkylightFixture, WithoutDesignConditionsItThrowsAndWritesNothing) {
    // With no design conditions, FetchU throws ObjectMissingError and both outputs keep their
    // entry values.
    mDesign.mbHas = false;
    float u = 0.7f, htm = 0.5f;
    EXPECT_THROW(mSkylights.FetchU(1, 1, 1, 2, 2, u, htm), plat::ObjectMissingError);
    EXPECT_EQ(u, 0.7f);
    EXPECT_EQ(htm, 0.5f);
}

TEST_F(SkylightFixture, AngleListFollowsTheDirection) {
    FakePropList angles("LstSkylightAngle");
    // The stale item shows the angle list is cleared before it is refilled.
    angles.AddItem("stale", 7);
    // Facing 5 is offered only the horizontal angle.
    mSkylights.PopulatePropsList(angles, 5);
    EXPECT_EQ(angles.Texts(), QStringList{"Horizontal"});
    EXPECT_EQ(angles.miSelected, 0);
    EXPECT_EQ(angles.miHeightLines, IPropList::kNotGiven);

    for (int dir : {0, 2, 8}) {
        FakePropList list("LstSkylightAngle");
        mSkylights.PopulatePropsList(list, dir);
        EXPECT_EQ(list.Texts(),
                  (QStringList{"Horizontal", "30 degrees", "45 degrees", "60 degrees"}));
        EXPECT_EQ(list.Ids(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(list.miSelected, 0);
        // Selecting the first entry counts as one click.
        EXPECT_EQ(list.miClicks, 1);
        EXPECT_EQ(list.miHeightLines, IPropList::kNotGiven);
    }
}

TEST_F(SkylightFixture, FixedListsAreAddedWithoutClearing) {
    FakePropList types("LstSkylightType");
    mSkylights.PopulatePropsList(types, 0);
    EXPECT_EQ(types.Texts(),
              (QStringList{"Single, clear glass", "Single, plastic dome",
                           "Double, plastic dome or clear glass", "Double, low emittance glass"}));
    FakePropList frames("LstSkylightFrame");
    mSkylights.PopulatePropsList(frames, 0);
    EXPECT_EQ(frames.Texts(), (QStringList{"Wood frame", "Thermally improved metal", "Metal frame",
                                           "Vinyl frame"}));
    FakePropList treatments("LstSkylightTreatment");
    treatments.AddItem("kept", 9);
    // The existing item with id 9 stays first because fixed lists are appended without clearing.
    mSkylights.PopulatePropsList(treatments, 0);
    EXPECT_EQ(treatments.Ids(), (std::vector<int>{9, 1, 2, 3}));
    EXPECT_EQ(treatments.Texts().last(), "Reflective coating");
    FakePropList other("LstSkylightColour");
    // An unrecognised tag adds nothing.
    mSkylights.PopulatePropsList(other, 0);
    EXPECT_TRUE(other.mItems.empty());
}

TEST_F(SkylightFixture, DescriptionLine) {
    // The line joins the type, treatment, angle and frame names in that order. Here that is type
    // 4, treatment 1, 30 degrees and a wood frame.
    const std::int32_t props[] = {4, 1, 1, 2, 8};
    EXPECT_EQ(mSkylights.sDesc(props), "- Double, low emittance glass; Treatment: None, clear "
                                       "glass or plastic; 30 degrees; Wood frame");
}

} // namespace
