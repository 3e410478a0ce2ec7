// The general help page and its layout arithmetic.

#include "guidance/HelpPage.h"
#include "programs/residential/ResidentialHelpPage.h"

#include <gtest/gtest.h>

namespace {

// Checks the residential help page's nine labels, each with a style tag and a caption, against the
// layout helpers. Those helpers turn a tag into bold, underline and centring, size one label from
// its measured text, stack labels down the paper, and size the view and scroll bars for a window
// interior. Each helper depends only on its arguments, so every case gives inputs and expected
// outputs without showing a window.
TEST(HelpPage, LabelsCarryTheirStylesAndCaptions) {
    const auto& page = ResidentialHelpPage();
    // Nine labels. The tag string below ties each index to its style, so adding or moving a label
    // changes both the count and the tag sequence.
    ASSERT_EQ(page.size(), 9u);
    QString sTags;
    for (const HelpPageLabel& label : page)
        sTags += label.sTag;
    EXPECT_EQ(sTags, "123232323");
    EXPECT_EQ(page[0].sCaption, "General Help");
    EXPECT_EQ(page[7].sCaption, "How Do I Know What Component Owns What?");
    // The manual is reached from this window's link and the menu.
    EXPECT_TRUE(page[4].sCaption.contains("the background knowledge you need.  \r\nTo see the "
                                          "manual, click on 'Complete Instruction Manual' at "
                                          "the top of this page, or on View Manual in the "
                                          "menu."));
    EXPECT_TRUE(page[6].sCaption.contains("on the left hand side.\r\nTo get started, first add"));
}

TEST(HelpPage, OwnershipChartIsIndentedAndEndsWithALineBreak) {
    const QString& sChart = ResidentialHelpPage()[8].sCaption;
    EXPECT_TRUE(sChart.startsWith("It's actually very logical"));
    EXPECT_TRUE(sChart.contains("Infiltration and Zones.\r\n\r\nHere is a chart that sets out "
                                "what is owned by what.\r\nHouse owns:\r\n     Design "
                                "Conditions\r\n"));
    EXPECT_TRUE(sChart.contains("\r\n          Rooms own:\r\n               Floors\r\n"));
    EXPECT_TRUE(sChart.contains("\r\n                    Glass Doors\r\n               Ceilings "
                                "own\r\n                    Skylights\r\n"));
    EXPECT_TRUE(sChart.endsWith("\r\n               Fireplaces\r\n               Misc\r\n"));
}

TEST(HelpPage, StylesByTag) {
    HelpLabelStyle style;
    ASSERT_TRUE(bHelpStyleOf("1", style));
    EXPECT_TRUE(style.bBold && style.bUnderline && style.bCentred);
    ASSERT_TRUE(bHelpStyleOf("2", style));
    EXPECT_TRUE(style.bBold && style.bUnderline && !style.bCentred);
    ASSERT_TRUE(bHelpStyleOf("3", style));
    EXPECT_FALSE(style.bBold || style.bUnderline || style.bCentred);
    // Only tags 1 to 3 are known. An unknown or empty tag returns false, and these cases assert
    // nothing about what style holds afterwards.
    EXPECT_FALSE(bHelpStyleOf("4", style));
    EXPECT_FALSE(bHelpStyleOf("", style));
}

struct HeightCase {
    float fW, fH, fWidth, fExpected;
};

TEST(HelpPage, LabelHeightRoundsLinesHalvesToEven) {
    // Height is 100 plus fH per line. The line count is fW × 1.1 / fWidth + 0.5, rounded with
    // halves to even. For example, 5184 × 1.1 / 5184 + 0.5 = 1.6 gives 2 lines, and 2 × 200 + 100
    // = 500. A zero width gives 0.5, which rounds to 0 lines, so the height is 100.
    const HeightCase cases[] = {
        {0, 200, 5184, 100},             // no text: no line
        {100, 200, 5184, 300},           // a short caption: one line
        {5184, 200, 5184, 500},          // 1.1 widths: two lines
        {10368 / 1.1f, 225, 5184, 550},  // exactly 2.5 lines' worth rounds to 2
        {15552 / 1.1f, 225, 5184, 1000}, // exactly 3.5 rounds to 4
        {20000, 210, 5184, 1150},        // 22000 / 5184 + 0.5 = 4.74: five lines
    };
    for (const HeightCase& c : cases)
        EXPECT_FLOAT_EQ(fHelpLabelHeight(c.fW, c.fH, c.fWidth), c.fExpected) << c.fW;
}

TEST(HelpPage, LabelsStackFrom100With100Between) {
    // Each top is the previous top plus that label's height plus 100: 100, then 100 + 300 + 100 =
    // 500, then 500 + 500 + 100 = 1100. The last height never affects any top.
    const std::vector<float> tops = HelpLabelTops({300, 500, 250});
    EXPECT_EQ(tops, (std::vector<float>{100, 500, 1100}));
}

struct ViewCase {
    const char* sName;
    float fInnerW, fInnerH, fVBar, fHBar;
    float fViewW, fViewH;
    bool bHBar;
    int iVMax, iHMax;
    float fHBarWidth, fVBarLeft;
};

TEST(HelpPage, ViewFitsTheWindow) {
    // The view width is the interior width less the vertical bar, capped at 5760 and floored at 0
    // (4000 − 360 = 3640). The view height is the interior height less 720 and the horizontal bar
    // (9000 − 720 − 375 = 7905). Each maximum is 15840 or 5760 less the view, floored at 0 (15840
    // − 7905 = 7935). The horizontal bar shows whenever the view is narrower than 5760.
    const ViewCase cases[] = {
        // The opening width: the whole paper, no horizontal bar; first layout bars 375.
        {"opening", 6504, 9000, 375, 375, 5760, 7905, false, 7935, 0, 5385, 5400},
        // Narrower than the paper: the view loses the vertical bar's width.
        {"narrow", 4000, 9000, 360, 360, 3640, 7920, true, 7920, 2120, 3280, 3280},
        // Taller than the paper: nothing to scroll, the range stays 0.
        {"tall", 6504, 20000, 360, 360, 5760, 18920, false, 0, 0, 5400, 5400},
        // Smaller than the bars: sizes stop at 0.
        {"tiny", 100, 100, 360, 360, 0, 0, true, 15840, 5760, 0, 0},
    };
    for (const ViewCase& c : cases) {
        const HelpViewLayout l = SizeHelpView(c.fInnerW, c.fInnerH, c.fVBar, c.fHBar);
        EXPECT_FLOAT_EQ(l.fViewWidth, c.fViewW) << c.sName;
        EXPECT_FLOAT_EQ(l.fViewHeight, c.fViewH) << c.sName;
        EXPECT_EQ(l.bHBarVisible, c.bHBar) << c.sName;
        EXPECT_EQ(l.iVMax, c.iVMax) << c.sName;
        EXPECT_EQ(l.iHMax, c.iHMax) << c.sName;
        EXPECT_FLOAT_EQ(l.fHBarWidth, c.fHBarWidth) << c.sName;
        EXPECT_FLOAT_EQ(l.fVBarLeft, c.fVBarLeft) << c.sName;
        EXPECT_FLOAT_EQ(l.fVBarHeight, l.fViewHeight) << c.sName;
        // In every case the vertical bar's left and the horizontal bar's top sit 360 in from the
        // view's edge, whatever bar sizes are passed. So the opening case puts the vertical bar at
        // 5760 − 360 = 5400, while its horizontal bar is 5760 − 375 = 5385 wide.
        EXPECT_FLOAT_EQ(l.fHBarTop, std::max(0.0f, l.fViewHeight - 360)) << c.sName;
    }
}

} // namespace
