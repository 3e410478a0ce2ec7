#pragma once
// Where an output device's drawing goes: the PDF writer, the printer, the preview's paper,
// or a recording for tests. Positions are points with y growing downward; a text is
// drawn with its top at y. The device does all the layout arithmetic; a surface only
// draws what it is told, measures texts, and starts and ends documents.

#include "reports/ReportFont.h"

#include <QString>

class IReportSurface {
public:
    virtual ~IReportSurface() = default;

    virtual void SetFont(const ReportFont& aFont) = 0;
    // Width of the text in the current font, in points.
    virtual double TextWidth(const QString& asText) const = 0;
    virtual void DrawText(double adX, double adY, const QString& asText) = 0;
    // Colours are 0x00BBGGRR; the thickness is in points.
    virtual void DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                          int aiThickness) = 0;
    // The next sheet of paper or page of the file (the preview's paper has none).
    virtual void NewPage() {}

    // Documents (printer and PDF): open one under a file name, complete it (throws when
    // it cannot be completed), or drop it with nothing written.
    virtual void BeginDoc(const QString& asFileName) { (void)asFileName; }
    virtual void EndDoc() {}
    virtual void AbandonDoc() {}
};
