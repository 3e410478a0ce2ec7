/*
 * Maps style codes to fonts and measures text widths with a PDF writer that has no document open.
 */
#include "reports/ReportFont.h"

#include "platform/widgets/PdfFile.h"

ReportFont ReportFontForStyle(int32_t alStyle, const ReportFont& aCurrent) {
    // Copying the current font lets an unknown style code keep its size and weight while still
    // getting the report face.
    ReportFont font = aCurrent;
    font.sFace = QStringLiteral("Arial");
    switch (alStyle) {
    case 0:
        font.dSize = 12;
        font.bBold = true;
        break;
    case 1:
        font.dSize = 10;
        font.bBold = true;
        break;
    case 2:
        font.dSize = 10;
        font.bBold = false;
        break;
    case 3:
        font.dSize = 6;
        font.bBold = false;
        break;
    default:
        break;
    }
    return font;
}

double ReportTextWidth(const ReportFont& aFont, const QString& asText) {
    // One writer with no document open measures on a 72 dpi surface like a document's.
    thread_local plat::PdfFile measure;
    measure.SetFontName(aFont.sFace);
    measure.SetFontSize(aFont.dSize);
    measure.SetFontBold(aFont.bBold);
    return measure.TextWidth(asText);
}
