/*
 * Adapts the owned printer to the report surface. Fonts are stored and passed on to the printer,
 * texts are placed by setting the printer's current position before printing, and lines go out
 * with their color only.
 */
#include "reports/CPrinterSurface.h"

CPrinterSurface::CPrinterSurface(std::unique_ptr<plat::Printer> apPrinter)
    : mpPrinter(std::move(apPrinter)) {}

void CPrinterSurface::SetFont(const ReportFont& aFont) {
    mFont = aFont;
    mpPrinter->SetFontName(aFont.sFace);
    mpPrinter->SetFontSize(aFont.dSize);
    mpPrinter->SetFontBold(aFont.bBold);
}

// Widths come from ReportTextWidth with the stored font, not from the printer.
double CPrinterSurface::TextWidth(const QString& asText) const {
    return ReportTextWidth(mFont, asText);
}

void CPrinterSurface::DrawText(double adX, double adY, const QString& asText) {
    mpPrinter->SetCurrentX(adX);
    mpPrinter->SetCurrentY(adY);
    mpPrinter->Print(asText);
}

void CPrinterSurface::DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                               int /*aiThickness*/) {
    // The thickness argument is dropped, so every line uses the printer's own pen.
    mpPrinter->Line(adX1, adY1, adX2, adY2, alColor);
}

void CPrinterSurface::NewPage() {
    mpPrinter->NewPage();
}

void CPrinterSurface::EndDoc() {
    mpPrinter->EndDoc();
}

void CPrinterSurface::AbandonDoc() {
    mpPrinter->KillDoc();
}
