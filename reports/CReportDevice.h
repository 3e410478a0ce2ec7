#pragma once
// The position, margin, column and font rules that every output device shares, written
// once. The devices differ only where their surfaces do, and those differences are the
// rules a device is made with: the screen and the printer draw a separator 1 point
// lower than the PDF file does, round (column - width) where the PDF file subtracts a
// rounded width, move x past a printed text, and draw every line with their standard
// thin pen, while the PDF file passes a line's thickness on.

#include "reports/IReportDevice.h"
#include "reports/IReportPager.h"
#include "reports/IReportSurface.h"
#include "reports/ReportFont.h"

#include <array>
#include <cstdint>

class CReportDevice : public IReportDevice {
public:
    struct Rules {
        int32_t lSeparatorDrop = 1;    // points from CurY down to the separator's rule
        bool bRoundDifference = true;  // RPrint rounds (column - width)
        bool bPrintOutMovesX = true;   // x ends just after a printed text
        bool bPassesThickness = false; // MakeLine hands its thickness to the surface
    };
    static constexpr Rules kPaperRules{1, true, true, false};
    static constexpr Rules kPdfRules{0, false, false, true};

    static constexpr int32_t kLeftMargin = 54;
    static constexpr int32_t kRightMargin = 540;
    static constexpr int32_t kTopMargin = 54;
    static constexpr int32_t kBottomMargin = 702;
    static constexpr int32_t kPageHeight = 792;

    int32_t CurX() const override;
    void SetCurX(int32_t aX) override { mdX = aX; }
    int32_t CurY() const override;
    void SetCurY(int32_t aY) override { mdY = aY; }
    int32_t lLMarg() const override { return kLeftMargin; }
    int32_t lRMarg() const override { return kRightMargin; }
    void PrintOut(const QString& asStr) override;
    int32_t FontStyle() const override { return mlFontStyle; }
    void SetFontStyle(int32_t aF) override;
    int32_t lPageNum() const override { return mlPageNum; }
    void SetlPageNum(int32_t alNum) override { mlPageNum = alNum; }
    void Finished() override {}
    void MakeLine(int32_t aX1, int32_t aY1, int32_t aX2, int32_t aY2, int32_t alColor = 0,
                  int16_t aiThickness = 1) override;
    void SetToBottomMarg() override { mdY = mlBottomMarg; }
    void SetToTopMarg() override { mdY = mlTopMarg; }
    void MakeNewPage() override;
    void LF(float afAdjust = 1) override;
    void LPrint(const QString& asStr, int16_t aiColInd = 0, float afBumpR = 0,
                bool bNewPageEnabled = true) override;
    void LPrintCenter(const QString& asStr) override;
    void RPrint(const QString& asStr, int16_t aiColInd) override;
    void Separator(int32_t alColor = 0, int16_t aiColInd = 0) override;
    void StashCurrentFont() override { mlStashFont = mlFontStyle; }
    void RestoreStashFont() override { SetFontStyle(mlStashFont); }
    void VertSeparatorBlack(int16_t aiColInd, int32_t alYStart) override;

    // The x of a report column (0 to 40; 41 is 0); other indexes throw SubscriptError.
    int32_t lTab(int16_t aiColInd) const;
    int32_t lTopMarg() const { return mlTopMarg; }
    int32_t lBottomMarg() const { return mlBottomMarg; }

protected:
    CReportDevice(IReportPager& arPager, IReportSurface& arSurface, const Rules& aRules);

    // Page 1, margins 54 and 702, the column table.
    void PrepareFrame();
    // True while the device draws nothing more (the preview at its page limit).
    virtual bool bDrawingStopped() const { return false; }
    void MoveMargins(int32_t alBy);
    IReportPager& rPager() const { return mrPager; }

private:
    IReportPager& mrPager;
    IReportSurface& mrSurface;
    Rules mRules;
    int32_t mlPageNum = 1;
    int32_t mlTopMarg = kTopMargin;
    int32_t mlBottomMarg = kBottomMargin;
    std::array<int32_t, 42> mlTab{};
    int32_t mlFontStyle = 0;
    int32_t mlStashFont = 0;
    ReportFont mFont;
    double mdX = 0;
    double mdY = 0;
};
