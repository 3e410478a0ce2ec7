#pragma once
// The general help window's page and its layout arithmetic, as data and plain functions
// that need no window: a label of the page with its style tag and caption (the program
// gives the page), the three label styles, the height a label takes for its caption, how the labels
// stack on the paper and how view, paper and scroll bars fit the window. frmHelpGen applies them
// (CHelp). All sizes are twips.

#include <QString>
#include <vector>

struct HelpPageLabel {
    QString sTag; // "1" main heading, "2" question heading, "3" answer text
    QString sCaption;
};

// The look a style tag gives a label: Arial 9 point, blue, 5184 twips wide, with the
// boldness, underline and alignment below.
struct HelpLabelStyle {
    bool bBold = false;
    bool bUnderline = false;
    bool bCentred = false;
};
inline constexpr float kHelpLabelWidth = 5184;
inline constexpr float kHelpFontPoints = 9;
// Returns false for a tag that is no style (the label keeps its look).
bool bHelpStyleOf(const QString& asTag, HelpLabelStyle& aStyleBkt);

// A label's height for its caption, from the caption's width and height in the label's
// font (the widest line, all lines): n = round(round(W * 1.1) / width + 0.5), halves to
// even, lines of height H, and 100 to spare.
float fHelpLabelHeight(float afTextWidth, float afTextHeight, float afLabelWidth);

// The tops of the labels stacked from 100 down with 100 between them (all at left 100).
inline constexpr float kHelpLabelLeft = 100;
std::vector<float> HelpLabelTops(const std::vector<float>& aHeights);

// Where view, paper and bars go for a window's inner size and the bars' current
// thickness (the vertical bar's width, the horizontal bar's height).
struct HelpViewLayout {
    float fPaperWidth = 5760; // 4 by 11 inches
    float fPaperHeight = 15840;
    float fViewTop = 450;
    float fViewWidth = 0;
    float fViewHeight = 0;
    float fHBarLeft = 0;
    float fHBarTop = 0;
    float fHBarWidth = 0;
    float fHBarHeight = 360;
    bool bHBarVisible = false;
    float fVBarLeft = 0;
    float fVBarTop = 0;
    float fVBarWidth = 360;
    float fVBarHeight = 0;
    // The bars' ranges: how far the paper scrolls; never below 0.
    int iVMax = 0;
    int iHMax = 0;
};
HelpViewLayout SizeHelpView(float afInnerWidth, float afInnerHeight, float afVBarWidth,
                            float afHBarHeight);
