/*
 * Plain twip arithmetic for the help window: a tag's style, a label's height, label stacking and
 * the fit of view and bars, none of it touching a window.
 */
#include "guidance/HelpPage.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Scroll ranges are whole numbers; a view larger than the paper scrolls nothing.
int iRange(float afPaper, float afView) {
    // The range is floored, and a negative range becomes 0.
    const double dRange = std::floor(static_cast<double>(afPaper) - afView);
    return static_cast<int>(std::clamp(dRange, 0.0, double(std::numeric_limits<int>::max())));
}

} // namespace

bool bHelpStyleOf(const QString& asTag, HelpLabelStyle& aStyleBkt) {
    if (asTag == QLatin1String("1"))
        aStyleBkt = {true, true, true};
    else if (asTag == QLatin1String("2"))
        aStyleBkt = {true, true, false};
    else if (asTag == QLatin1String("3"))
        aStyleBkt = {false, false, false};
    else
        return false;
    return true;
}

float fHelpLabelHeight(float afTextWidth, float afTextHeight, float afLabelWidth) {
    // A zero or negative width gives one text height plus 100.
    if (afLabelWidth <= 0)
        return afTextHeight + 100;
    // For example, a caption 10000 wide and 200 high in a 5184 label: 11000 / 5184 + 0.5 rounds to
    // 3 lines, giving 700.
    const double dWide = plat::dRoundHalfEven(static_cast<double>(afTextWidth) * 1.1);
    const double dLines = plat::dRoundHalfEven(dWide / afLabelWidth + 0.5);
    return static_cast<float>(dLines * afTextHeight + 100);
}

std::vector<float> HelpLabelTops(const std::vector<float>& aHeights) {
    std::vector<float> tops;
    tops.reserve(aHeights.size());
    // Heights 300 and 500 give tops 100 and 500.
    float fY = 100;
    for (const float fHeight : aHeights) {
        tops.push_back(fY);
        fY += fHeight + 100;
    }
    return tops;
}

HelpViewLayout SizeHelpView(float afInnerWidth, float afInnerHeight, float afVBarWidth,
                            float afHBarHeight) {
    HelpViewLayout l;
    // For example, an inner size of 5000 by 6000 with 360 bars gives a view 4640 by 4920, ranges
    // of 1120 across and 10920 down, and a visible horizontal bar.
    l.fViewWidth = afInnerWidth >= l.fPaperWidth ? l.fPaperWidth : afInnerWidth - afVBarWidth;
    l.fViewWidth = std::max(0.0f, l.fViewWidth);
    l.fViewHeight = std::max(0.0f, afInnerHeight - afHBarHeight - 720);
    l.fHBarTop = std::max(0.0f, l.fViewHeight - l.fHBarHeight);
    l.fHBarWidth = std::max(0.0f, l.fViewWidth - afVBarWidth);
    l.fVBarLeft = std::max(0.0f, l.fViewWidth - l.fVBarWidth);
    l.fVBarHeight = l.fViewHeight;
    l.iVMax = iRange(l.fPaperHeight, l.fViewHeight);
    l.iHMax = iRange(l.fPaperWidth, l.fViewWidth);
    l.bHBarVisible = l.fViewWidth < l.fPaperWidth;
    return l;
}
