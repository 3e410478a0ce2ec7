#pragma once
// The member set through which the report generator lays out every report: positions in
// whole points on a Letter page (612 x 792, y downward), margins 54 and 540 across and
// 54 and 702 down on page 1, text placed on 41 columns (0 the left margin, 40 the right
// margin), four font styles. Only LPrint breaks pages.

#include <cstdint>
#include <QString>

class IReportDevice {
public:
    virtual ~IReportDevice() = default;

    virtual int32_t CurX() const = 0;
    virtual void SetCurX(int32_t aX) = 0;
    virtual int32_t CurY() const = 0;
    virtual void SetCurY(int32_t aY) = 0;
    virtual int32_t lLMarg() const = 0;
    virtual int32_t lRMarg() const = 0;
    // The text at the current position in the current font; never breaks a page.
    virtual void PrintOut(const QString& asStr) = 0;
    virtual int32_t FontStyle() const = 0;
    virtual void SetFontStyle(int32_t aF) = 0;
    virtual int32_t lPageNum() const = 0;
    virtual void SetlPageNum(int32_t alNum) = 0;
    // Ends the output (printer: hands the job over; PDF: completes the file).
    virtual void Finished() = 0;
    virtual void MakeLine(int32_t aX1, int32_t aY1, int32_t aX2, int32_t aY2, int32_t alColor = 0,
                          int16_t aiThickness = 1) = 0;
    virtual void SetToBottomMarg() = 0;
    virtual void SetToTopMarg() = 0;
    virtual void MakeNewPage() = 0;
    virtual void LF(float afAdjust = 1) = 0;
    virtual void LPrint(const QString& asStr, int16_t aiColInd = 0, float afBumpR = 0,
                        bool bNewPageEnabled = true) = 0;
    virtual void LPrintCenter(const QString& asStr) = 0;
    virtual void RPrint(const QString& asStr, int16_t aiColInd) = 0;
    virtual void Separator(int32_t alColor = 0, int16_t aiColInd = 0) = 0;
    virtual void StashCurrentFont() = 0;
    virtual void RestoreStashFont() = 0;
    virtual void VertSeparatorBlack(int16_t aiColInd, int32_t alYStart) = 0;
};
