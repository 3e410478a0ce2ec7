/*
 * Draws the preview onto the host window's paper, stacking all pages on one tall sheet. Each
 * MakeNewPage marks the break with a grey rule, grows the paper by a page and moves the margins
 * down, until the limit from mfnMaxPages is met; then it prints a notice and sets mbOutOfSpace,
 * after which every break returns at once.
 */
#include "reports/cDevScreen.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace {
constexpr int32_t kBreakMarkGrey = 0x808080; // RGB 128, 128, 128
constexpr int32_t kPaperWidth = 612;
} // namespace

cDevScreen::cDevScreen(IReportPager& arPager, IPreviewHost& arHost,
                       std::function<QString()> afnMaxPages)
    : CReportDevice(arPager, arHost.rPaper(), kPaperRules), mrHost(arHost),
      mfnMaxPages(std::move(afnMaxPages)) {}

void cDevScreen::Constructor() {
    PrepareFrame();
    mrHost.LayOut();
}

void cDevScreen::SetCaption(const QString& asStr) {
    mrHost.SetCaption(asStr);
}

void cDevScreen::StartAgain() {
    PrepareFrame();
    SetToTopMarg();
    mrHost.ClearPaper();
    mrHost.SetPaperHeight(kPageHeight);
}

int32_t cDevScreen::PageUsed() const {
    // Example: CurY 1188 on 792-point pages gives 150, and % 100 leaves 50 percent of page 2.
    return plat::lCLng(CurY() / static_cast<double>(kPageHeight) * 100.0) % 100;
}

int32_t cDevScreen::iMaxPages() const {
    if (!mfnMaxPages) {
        return 0;
    }
    return std::max<int32_t>(plat::lClng(mfnMaxPages()), 1);
}

void cDevScreen::MakeNewPage() {
    if (mbOutOfSpace) {
        return;
    }
    SetCurY(CurY() + 72);
    MakeLine(0, CurY(), lTab(15), CurY(), kBreakMarkGrey, 1);
    MakeLine(lTab(25), CurY(), kPaperWidth, CurY(), kBreakMarkGrey, 1);
    SetCurY(plat::lCLng(CurY() - mrHost.dWindowLineHeight() / 2.0));
    const int32_t limit = iMaxPages();
    // A limit of 3 adds pages at the breaks after pages 1 and 2; the break after page 3 prints the
    // notice instead.
    if (limit == 0 || lPageNum() < limit) {
        LPrintCenter(QStringLiteral("New Page"));
        mrHost.SetPaperHeight(mrHost.dPaperHeight() + kPageHeight);
        MoveMargins(kPageHeight);
        SetlPageNum(lPageNum() + 1);
        SetToTopMarg();
        rPager().DoNewPage();
    } else {
        SetlPageNum(lPageNum() + 1);
        LF(-2);
        SetFontStyle(1);
        LPrintCenter("Only first " + QString::number(limit) + " pages shown on screen.");
        LF(1);
        LPrintCenter(QStringLiteral("Please click on Print Report to see full report"));
        mbOutOfSpace = true;
    }
}
