/*
 * Implements the device rules once, over a surface and a pager. The position is held as doubles,
 * but CurX and CurY read it back rounded, and most steps start from those rounded values. Each
 * print method first sets x from the column table, then hands the text to PrintOut. LPrint breaks
 * pages: the surface starts a page, the page number grows, y returns to the top margin and the
 * pager draws its header through this same device. Every drawing method returns early while
 * bDrawingStopped is true.
 */
#include "reports/CReportDevice.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace {

int32_t Round(double adValue) {
    return plat::lCLng(adValue);
}

// Blanks only: a report text keeps its other white space.
QString TrimBlanks(const QString& asText) {
    qsizetype first = 0;
    qsizetype last = asText.size();
    while (first < last && asText[first] == ' ') {
        ++first;
    }
    while (last > first && asText[last - 1] == ' ') {
        --last;
    }
    return asText.mid(first, last - first);
}

} // namespace

CReportDevice::CReportDevice(IReportPager& arPager, IReportSurface& arSurface, const Rules& aRules)
    : mrPager(arPager), mrSurface(arSurface), mRules(aRules) {
    PrepareFrame();
}

void CReportDevice::PrepareFrame() {
    mlPageNum = 1;
    mlTopMarg = kTopMargin;
    mlBottomMarg = kBottomMargin;
    // The step is (540 - 54) / 40 = 12.15, so column 1 is Round(66.15) = 66 and column 40 lands
    // exactly on 540.
    const double step = static_cast<double>(kRightMargin - kLeftMargin) / 40.0;
    for (int i = 0; i <= 40; ++i) {
        mlTab[i] = Round(kLeftMargin + step * i);
    }
    mlTab[41] = 0;
}

// Both margins shift by the same amount, so the usable page height stays 648 and the column table
// is untouched.
void CReportDevice::MoveMargins(int32_t alBy) {
    mlTopMarg += alBy;
    mlBottomMarg += alBy;
}

int32_t CReportDevice::lTab(int16_t aiColInd) const {
    if (aiColInd < 0 || aiColInd > 41) {
        throw plat::SubscriptError();
    }
    return mlTab[aiColInd];
}

int32_t CReportDevice::CurX() const {
    return Round(mdX);
}

int32_t CReportDevice::CurY() const {
    return Round(mdY);
}

void CReportDevice::PrintOut(const QString& asStr) {
    mrSurface.DrawText(mdX, mdY, asStr);
    if (mRules.bPrintOutMovesX) {
        mdX += mrSurface.TextWidth(asStr);
    }
}

void CReportDevice::SetFontStyle(int32_t aF) {
    mlFontStyle = aF;
    mFont = ReportFontForStyle(aF, mFont);
    mrSurface.SetFont(mFont);
}

void CReportDevice::MakeLine(int32_t aX1, int32_t aY1, int32_t aX2, int32_t aY2, int32_t alColor,
                             int16_t aiThickness) {
    mrSurface.DrawLine(aX1, aY1, aX2, aY2, alColor, mRules.bPassesThickness ? aiThickness : 1);
}

void CReportDevice::MakeNewPage() {
    mrSurface.NewPage();
    ++mlPageNum;
    SetToTopMarg();
    mrPager.DoNewPage();
}

void CReportDevice::LF(float afAdjust) {
    if (bDrawingStopped()) {
        return;
    }
    // Each unit of afAdjust is 12 points from the rounded y, so LF(1.2) from 100 gives
    // Round(114.4) = 114.
    mdY = Round(CurY() + 12.0 * static_cast<double>(afAdjust));
}

void CReportDevice::LPrint(const QString& asStr, int16_t aiColInd, float afBumpR,
                           bool bNewPageEnabled) {
    if (bDrawingStopped()) {
        return;
    }
    // Strictly below the threshold: a line whose y equals it stays on this page.
    if (bNewPageEnabled && CurY() > mlBottomMarg - mrPager.lBottomAdjust()) {
        MakeNewPage();
        // The new page's header can bring the device to its stop, so the text is dropped then.
        if (bDrawingStopped()) {
            return;
        }
    }
    // afBumpR shifts right in 12-point steps, so column 0 with 0.5 starts at 54 + 6 = 60.
    mdX = Round(lTab(aiColInd) + static_cast<double>(afBumpR) * 12.0);
    PrintOut(asStr);
}

void CReportDevice::LPrintCenter(const QString& asStr) {
    if (bDrawingStopped()) {
        return;
    }
    const int32_t lineWidth = kRightMargin - kLeftMargin;
    // The width is measured without the outer blanks and capped at the 486-point line, so x never
    // falls left of 54. A width of 100 gives x = 54 + 193 = 247, and the blanks are still printed.
    const int32_t width = std::min(Round(mrSurface.TextWidth(TrimBlanks(asStr))), lineWidth);
    mdX = Round(kLeftMargin + (lineWidth - width) / 2.0);
    PrintOut(asStr);
}

void CReportDevice::RPrint(const QString& asStr, int16_t aiColInd) {
    if (bDrawingStopped()) {
        return;
    }
    const double width = mrSurface.TextWidth(asStr);
    // Both rules end the text at the column's x. They differ only in where rounding is applied,
    // because the column values are whole numbers.
    mdX = mRules.bRoundDifference ? Round(lTab(aiColInd) - width) : lTab(aiColInd) - Round(width);
    PrintOut(asStr);
}

void CReportDevice::Separator(int32_t alColor, int16_t aiColInd) {
    if (bDrawingStopped()) {
        return;
    }
    // The rule sits lSeparatorDrop points below y. Afterwards y always ends 3 points below where
    // it started: with a drop of 1, y 100 puts the rule at 101 and y ends at 103.
    mdY = CurY() + mRules.lSeparatorDrop;
    MakeLine(lTab(aiColInd), CurY(), kRightMargin, CurY(), alColor, 1);
    mdX = kLeftMargin;
    mdY = CurY() + (3 - mRules.lSeparatorDrop);
}

void CReportDevice::VertSeparatorBlack(int16_t aiColInd, int32_t alYStart) {
    if (bDrawingStopped()) {
        return;
    }
    // The line is black, one point thick, and runs from the given y down to the current bottom
    // margin, so moved margins move its end too.
    MakeLine(lTab(aiColInd), alYStart, lTab(aiColInd), mlBottomMarg, 0, 1);
}
