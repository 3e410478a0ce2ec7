#pragma once
// The faces the program's layouts were drawn for, and the installed faces that stand in
// for them with the same widths: "MS Sans Serif" (the window font) and "Arial" are
// Liberation Sans, "Times New Roman" is Liberation Serif, "Courier New" is Liberation
// Mono. This is the one place that knows it: controls, forms, the printer and the PDF file
// all take their fonts from here, so twip layouts and report page breaks fit as drawn.

#include <QFont>
#include <QString>

namespace plat {

// The installed face for a face the program names; a face it does not know stays itself.
QString FaceFor(const QString& asFace);

// A font of the face the program names (mapped as above) at the size in points.
QFont MappedFont(const QString& asFace, double adPoints);

// The window font: "MS Sans Serif" 8 pt, whose cell is 11 pixels high at 96 dpi (Qt
// measures it as 8.25 pt, the size the program reads back).
QFont WindowFont();

// Registers the stand-ins with Qt's font matching (so a font named "Arial" anywhere
// finds Liberation Sans) and makes the window font the application's. Once per run;
// every control and form calls it before taking a font.
void InstallFontFaces();

} // namespace plat
