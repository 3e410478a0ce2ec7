#include "ui/PanelGrid.h"

#include "platform/widgets/Frame.h"

#include <gtest/gtest.h>

namespace {

// Every percentage is turned on its own and cut down to a whole pixel, so a sum of
// percentages is not the percentage of the sum: X(3) + X(29) + X(4) is 3330 in a
// 9360-twip frame at 15 twips per pixel, not X(36) (3360).
TEST(PanelGrid, EachPercentOnItsOwnDownToAPixel) {
    struct Case {
        int tpp;
        int32_t percent;
        int32_t x; // of 9360
        int32_t y; // of 7185
    };
    const Case cases[] = {{15, 10, 930, 705},   {15, 40, 3735, 2865}, {15, 3, 270, 210},
                          {15, 29, 2700, 2070}, {15, 4, 360, 285},    {12, 10, 936, 708},
                          {12, 40, 3744, 2868}, {15, 0, 0, 0},        {15, 100, 9360, 7185}};
    plat::Frame frame;
    frame.Move(0, 0, 9360, 7185);
    for (const Case& c : cases) {
        plat::ScreenOverride screen(c.tpp);
        EXPECT_EQ(PanelGrid::X(frame, c.percent), c.x) << c.tpp << " " << c.percent;
        EXPECT_EQ(PanelGrid::Y(frame, c.percent), c.y) << c.tpp << " " << c.percent;
    }
    plat::ScreenOverride screen(15);
    EXPECT_EQ(PanelGrid::X(frame, 3) + PanelGrid::X(frame, 29) + PanelGrid::X(frame, 4), 3330);
    EXPECT_EQ(PanelGrid::X(frame, 36), 3360);
}

TEST(PanelGrid, PixelsAndWholeTwips) {
    plat::ScreenOverride screen(12);
    EXPECT_EQ(PanelGrid::lPixelsX(271), 3252);
    EXPECT_EQ(PanelGrid::lPixelsY(19), 228);
    EXPECT_EQ(PanelGrid::lTwips(1490.5), 1490);
    EXPECT_EQ(PanelGrid::lTwips(1491.5), 1492);
}

} // namespace
