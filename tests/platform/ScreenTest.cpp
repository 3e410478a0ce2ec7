// Screen metrics: twips per pixel from the override, the screen size in twips, and the
// conversion of twips to whole pixels.

#include "platform/widgets/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Screen, RealScreenGivesAPlausiblePixelSize) {
    // The offscreen platform reports 96 DPI: 15 twips per pixel.
    EXPECT_EQ(plat::Screen::TwipsPerPixelX(), 15);
    EXPECT_EQ(plat::Screen::TwipsPerPixelY(), 15);
    EXPECT_GT(plat::Screen::Width(), 0);
}

TEST(Screen, OverrideFixesPixelSizeAndScreenSize) {
    struct Case {
        int twipsPerPixel, widthPx, heightPx;
        long width, height;
    };
    const Case cases[] = {
        {15, 800, 600, 12000, 9000},
        {12, 800, 600, 9600, 7200},
        {15, 1024, 768, 15360, 11520},
        {12, 1024, 768, 12288, 9216},
    };
    for (const Case& c : cases) {
        plat::ScreenOverride override(c.twipsPerPixel, c.widthPx, c.heightPx);
        EXPECT_EQ(plat::Screen::TwipsPerPixelX(), c.twipsPerPixel);
        EXPECT_EQ(plat::Screen::TwipsPerPixelY(), c.twipsPerPixel);
        EXPECT_EQ(plat::Screen::Width(), c.width);
        EXPECT_EQ(plat::Screen::Height(), c.height);
    }
    EXPECT_EQ(plat::Screen::TwipsPerPixelX(), 15); // restored
}

TEST(Screen, TwipsToPixelsRoundsToNearest) {
    plat::ScreenOverride override(15);
    struct Case {
        double twips;
        int pixels;
    };
    const Case cases[] = {{0, 0}, {7, 0}, {8, 1}, {3585, 239}, {3592, 239}, {3593, 240}, {-8, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(plat::Screen::PixelsX(c.twips), c.pixels) << c.twips;
}

} // namespace
