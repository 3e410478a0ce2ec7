#pragma once
// The report's four font styles and the one text measurement every output device uses.
// Widths come from the report face at 72 dots per inch without hinting (the PDF writer's
// own measurement), so a text starts at the same x on the preview, on paper and in a
// PDF file, and the pages break at the same lines everywhere.

#include <cstdint>
#include <QString>

struct ReportFont {
    QString sFace;
    double dSize = 10;
    bool bBold = false;

    bool operator==(const ReportFont&) const = default;
};

// The font after the style code is applied to the current one: every code sets the face
// to "Arial"; 0 is 12 point bold, 1 10 point bold, 2 10 point, 3 6 point; any other
// code keeps size and weight.
ReportFont ReportFontForStyle(int32_t alStyle, const ReportFont& aCurrent);

// The width of the text in the font, in points.
double ReportTextWidth(const ReportFont& aFont, const QString& asText);
