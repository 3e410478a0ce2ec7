// Keyboard scrolling of the preview.

#include "reports/PreviewKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewKeys, ScrollTableClampedToTheRanges) {
    struct Case {
        int iKey;
        int iShift;
        int iV;
        int iH;
        bool bHBar;
        int iNewV;
        int iNewH;
    };
    // Viewport 500 x 400 points; ranges 0 to 1000 down and 0 to 112 across.
    const Case cases[] = {
        {34, 0, 0, 0, false, 400, 0},      // Page Down
        {34, 0, 800, 0, false, 1000, 0},   // stops at the maximum
        {33, 0, 300, 0, false, 0, 0},      // Page Up stops at 0
        {40, 0, 0, 0, false, 80, 0},       // Down by a fifth
        {38, 0, 50, 0, false, 0, 0},       // Up
        {39, 0, 0, 0, true, 0, 100},       // Right with the bar shown
        {39, 0, 100, 100, true, 100, 112}, // clamped
        {37, 0, 0, 50, true, 0, 0},        // Left
        {39, 0, 0, 0, false, 0, 0},        // no bar: ignored
        {37, 0, 0, 50, false, 0, 50},      {35, 2, 10, 0, false, 1000, 0}, // Ctrl+End
        {35, 3, 10, 0, false, 1000, 0},                                    // with Shift as well
        {36, 2, 700, 0, false, 0, 0},                                      // Ctrl+Home
        {35, 0, 10, 0, false, 10, 0}, // End alone is not the window's
    };
    for (const Case& c : cases) {
        PreviewScroll s{c.iV, 1000, c.iH, 112, 400, 500, c.bHBar};
        ApplyPreviewKey(c.iKey, c.iShift, s);
        EXPECT_EQ(s.iV, c.iNewV) << "key " << c.iKey << " from " << c.iV;
        EXPECT_EQ(s.iH, c.iNewH) << "key " << c.iKey << " from " << c.iH;
    }
}

TEST(PreviewKeys, FractionsRoundHalvesToEvenAndEmptyRangesStayAtTheTop) {
    PreviewScroll s{0, 1000, 0, 0, 402.5, 0, false}; // a fifth is 80.5
    ApplyPreviewKey(40, 0, s);
    EXPECT_EQ(s.iV, 80);
    ApplyPreviewKey(40, 0, s); // 160.5
    EXPECT_EQ(s.iV, 160);
    PreviewScroll tall{0, 0, 0, 0, 900, 0, false};
    ApplyPreviewKey(34, 0, tall);
    EXPECT_EQ(tall.iV, 0);
    ApplyPreviewKey(35, 2, tall);
    EXPECT_EQ(tall.iV, 0);
}

} // namespace
