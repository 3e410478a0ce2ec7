#pragma once
// A surface that keeps every drawing call as a list and measures texts from a fixed
// table instead of a font, so layouts can be checked to the point with no fonts and no
// display. Widths: half the font size for each character, a quarter for a blank
// ("123" in 10 point is 15 wide, "1 1" 12.5).

#include "reports/IReportSurface.h"

#include <QString>
#include <vector>

struct SurfaceCall {
    enum Kind { Text, Line, NewPage, BeginDoc, EndDoc, AbandonDoc };
    Kind eKind = Text;
    double dX = 0; // text position, or a line's start
    double dY = 0;
    double dX2 = 0; // a line's end
    double dY2 = 0;
    QString sText; // a text, or a document's file name
    ReportFont font;
    long lColor = 0;
    int iThickness = 0;
};

class CRecordingSurface : public IReportSurface {
public:
    void SetFont(const ReportFont& aFont) override { mFont = aFont; }
    double TextWidth(const QString& asText) const override;
    void DrawText(double adX, double adY, const QString& asText) override;
    void DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                  int aiThickness) override;
    void NewPage() override;
    void BeginDoc(const QString& asFileName) override;
    void EndDoc() override;
    void AbandonDoc() override;

    const std::vector<SurfaceCall>& Calls() const { return mCalls; }
    void Clear() { mCalls.clear(); }
    const ReportFont& Font() const { return mFont; }
    // The texts drawn, in order; the first call drawing exactly that text (or null).
    std::vector<QString> Texts() const;
    const SurfaceCall* Find(const QString& asText) const;
    std::vector<const SurfaceCall*> Lines() const;

private:
    void Mark(SurfaceCall::Kind aeKind, const QString& asText = QString());

    std::vector<SurfaceCall> mCalls;
    ReportFont mFont;
};
