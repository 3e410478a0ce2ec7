#include "platform/widgets/DeviceFonts.h"
#include "platform/widgets/Fonts.h"

#include <QPainter>
#include <QTextLayout>

namespace plat {

namespace {

// Bounded, so a report of endless distinct texts does not grow them without end.
constexpr qsizetype kMaxRemembered = 8192;

// The coordinate as the text engine takes it: in 64ths of a unit, cut toward zero.
double OnTheGrid(double adValue) {
    return static_cast<int>(adValue * 64.0) / 64.0;
}

// Texts of Latin characters that print: one glyph per character, drawn left to right
// in one face. Anything else (tabs, line breaks, controls, soft hyphens, other scripts)
// is always shaped afresh.
bool bPlainLatin(const QString& asText) {
    for (const QChar c : asText) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u > 0x7E && u < 0xA0) || u == 0xAD || u > 0xFF)
            return false;
    }
    return !asText.isEmpty();
}

// The glyphs of the text as the painter's font shapes it on the painter's device, with
// positions from the start of the text on its baseline; an empty run when the text does
// not come out as one glyph per character in one face starting at its origin.
QGlyphRun ShapeOnce(const QPainter& arPainter, const QString& asText) {
    QTextLayout layout(asText, arPainter.font(), arPainter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(arPainter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != asText.size())
        return {};
    QGlyphRun run = runs.front();
    QList<QPointF> positions = run.positions();
    const double baseline = line.y() + line.ascent();
    for (QPointF& p : positions) {
        p.ry() -= baseline;
        if (p.y() != 0)
            return {};
    }
    if (positions.front().x() != 0)
        return {};
    run.setPositions(positions);
    return run;
}

} // namespace

void DeviceFonts::Reset(const QPaintDevice* apDevice) {
    mpDevice = apDevice;
    mEntries.clear();
    mpPainterFont = nullptr;
    mbPenKnown = false;
}

QFont DeviceFonts::MakeFont(const QString& asName, double adSize, bool abBold) {
    QFont font(FaceFor(asName));
    font.setPointSizeF(adSize);
    font.setBold(abBold);
    // Widths from the outlines, not snapped to a pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

DeviceFonts::Entry& DeviceFonts::rEntry(const QString& asName, double adSize, bool abBold) {
    for (Entry& e : mEntries) {
        if (e.dSize == adSize && e.bBold == abBold && e.sName == asName)
            return e;
    }
    const QFont font = MakeFont(asName, adSize, abBold);
    const QFontMetricsF metrics(font, mpDevice);
    mEntries.push_back(Entry{asName, adSize, abBold, font, metrics, metrics.ascent(), {}, {}});
    return mEntries.back();
}

double DeviceFonts::Width(const Entry& arEntry, const QString& asText) {
    const auto it = arEntry.widths.constFind(asText);
    if (it != arEntry.widths.cend())
        return *it;
    const double dWidth = arEntry.metrics.horizontalAdvance(asText);
    if (arEntry.widths.size() < kMaxRemembered)
        arEntry.widths.insert(asText, dWidth);
    return dWidth;
}

double DeviceFonts::Ascent(const Entry& arEntry) {
    return arEntry.dAscent;
}

const QFontMetricsF& DeviceFonts::Metrics(const Entry& arEntry) {
    return arEntry.metrics;
}

void DeviceFonts::DrawText(QPainter& arPainter, Entry& arEntry, const QColor& aColor, double adX,
                           double adY, const QString& asText) {
    if (mpPainterFont != &arEntry) {
        arPainter.setFont(arEntry.font);
        mpPainterFont = &arEntry;
    }
    if (!mbPenKnown || mPenColor != aColor) {
        arPainter.setPen(aColor);
        mPenColor = aColor;
        mbPenKnown = true;
    }
    const QPointF origin(adX, adY + arEntry.dAscent);
    auto it = arEntry.drawn.find(asText);
    if (it == arEntry.drawn.end()) {
        // Most texts a report draws once are names; shaping them for later costs more
        // than it saves, so a text is kept as glyphs only when it comes back.
        if (arEntry.drawn.size() < kMaxRemembered && bPlainLatin(asText))
            arEntry.drawn.insert(asText, Entry::Drawn{});
        arPainter.drawText(origin, asText);
        return;
    }
    if (it->eWay == Entry::Way::SeenOnce) {
        it->run = ShapeOnce(arPainter, asText);
        it->eWay = it->run.glyphIndexes().isEmpty() ? Entry::Way::Shaped : Entry::Way::FromGlyphs;
    }
    if (it->eWay == Entry::Way::FromGlyphs) {
        // On the text engine's grid first, so each glyph lands where shaping puts it.
        arPainter.drawGlyphRun(QPointF(OnTheGrid(origin.x()), OnTheGrid(origin.y())), it->run);
    } else {
        arPainter.drawText(origin, asText);
    }
}

} // namespace plat
