#pragma once
// The report fonts of one paint device (a PDF document, a printer, or the 72 dpi surface
// widths are measured on): one font object with its metrics per face, size and weight,
// each text's width measured once per font, and texts drawn on the device's painter with
// the font and pen changed only when they change. A report draws tens of thousands of
// strings in a handful of fonts, and most of them (figures, column captions, page
// headings) over and over: a text drawn a second time in a font is shaped once into its
// glyphs and from then on drawn from them, which puts the same glyphs at the same
// positions as shaping it afresh.
//
// Everything remembered belongs to the device: Reset forgets it all when the device
// changes or a document begins or ends.

#include <deque>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QString>

class QPainter;
class QPaintDevice;

namespace plat {

class DeviceFonts {
public:
    struct Entry;

    // Forgets every font and text, and the painter's font and pen; fonts made from now on
    // are measured on the device (which must outlive the use of the entries).
    void Reset(const QPaintDevice* apDevice);

    // The font of the face (as the program names it), size in points and weight, made
    // on first use: no hinting and no kerning, so widths come from the outlines.
    Entry& rEntry(const QString& asName, double adSize, bool abBold);
    static QFont MakeFont(const QString& asName, double adSize, bool abBold);

    // The width of the text in the entry's font, in device units.
    static double Width(const Entry& arEntry, const QString& asText);
    static double Ascent(const Entry& arEntry);
    static const QFontMetricsF& Metrics(const Entry& arEntry);

    // Draws the text with its top at (adX, adY) in the entry's font and the colour on the
    // painter (which paints on the device these fonts were made for).
    void DrawText(QPainter& arPainter, Entry& arEntry, const QColor& aColor, double adX, double adY,
                  const QString& asText);
    // The painter's pen was changed by someone else: the next text sets its own again.
    void PenChanged() { mbPenKnown = false; }

private:
    const QPaintDevice* mpDevice = nullptr;
    // A deque: entries stay where they are while more are made.
    std::deque<Entry> mEntries;
    const Entry* mpPainterFont = nullptr;
    bool mbPenKnown = false;
    QColor mPenColor;
};

struct DeviceFonts::Entry {
    // How a text is drawn in this font: seen once (drawn by shaping it), drawn from its
    // glyphs, or always shaped (a text whose glyphs do not map one to one onto its
    // characters, or that needs more than one face).
    enum class Way { SeenOnce, FromGlyphs, Shaped };
    struct Drawn {
        Way eWay = Way::SeenOnce;
        // Glyph positions relative to the start of the text on its baseline.
        QGlyphRun run;
    };

    QString sName;
    double dSize = 0;
    bool bBold = false;
    QFont font;
    QFontMetricsF metrics;
    double dAscent = 0;
    mutable QHash<QString, double> widths;
    QHash<QString, Drawn> drawn;
};

} // namespace plat
