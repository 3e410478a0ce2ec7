/*
 * A report drawing surface that writes a PDF, with lengths in points on Letter paper. Text widths
 * come from ReportTextWidth applied to the font kept by SetFont, not from the PDF writer.
 */
#include "reports/CPdfSurface.h"

CPdfSurface::CPdfSurface() {
    mPdf.SetLengthUnit(1); // points
    mPdf.SetPaperSizeName(QStringLiteral("Letter"));
}

void CPdfSurface::SetFont(const ReportFont& aFont) {
    mFont = aFont;
    mPdf.SetFontName(aFont.sFace);
    // The font colour is reset to 0 on every SetFont, so report text is always drawn in that one
    // colour.
    mPdf.SetFontColor(0);
    mPdf.SetFontSize(aFont.dSize);
    mPdf.SetFontBold(aFont.bBold);
}

double CPdfSurface::TextWidth(const QString& asText) const {
    return ReportTextWidth(mFont, asText);
}

void CPdfSurface::DrawText(double adX, double adY, const QString& asText) {
    mPdf.TextOut(adX, adY, asText);
}

void CPdfSurface::DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                           int aiThickness) {
    // Pen width and colour are set again for every line, so each line carries its own values.
    mPdf.SetPenWidth(aiThickness);
    mPdf.SetPenColor(alColor);
    mPdf.MoveTo(adX1, adY1);
    mPdf.LineTo(adX2, adY2);
}

void CPdfSurface::NewPage() {
    mPdf.NewPage();
}

void CPdfSurface::BeginDoc(const QString& asFileName) {
    mPdf.SetFileName(asFileName);
    mPdf.BeginDoc();
}

void CPdfSurface::EndDoc() {
    mPdf.EndDoc();
}

void CPdfSurface::AbandonDoc() {
    mPdf.AbandonDoc();
}
