// Texts drawn through DeviceFonts (the font and pen set only when they change, a text
// that comes back drawn from the glyphs it was shaped into) write exactly the page
// content that drawing every text afresh with QPainter::drawText writes.

#include "platform/widgets/DeviceFonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>

using plat::DeviceFonts;

namespace {

// One call on the painter: a text in a font and colour with its top at (x, y), or (with
// no text) a line across the page, which changes the pen behind the texts' back.
struct Call {
    const char* sFace;
    double dSize;
    bool bBold;
    QColor color;
    double dX, dY;
    QString sText;
    bool bLine = false;
};

std::vector<Call> Calls(double adScale) {
    const QString texts[] = {
        QStringLiteral("1,234 "),
        QStringLiteral("Heat Loss"),
        QStringLiteral("  two  spaces  "),
        QStringLiteral("office fit flow ffl"),
        QStringLiteral("Größe 25°F ½"),
        QStringLiteral("tab\there"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("Ω and שלום"),
        QStringLiteral("soft\u00ADhyphen"),
        QString(),
        QStringLiteral("W"),
    };
    struct Font {
        const char* sFace;
        double dSize;
        bool bBold;
    };
    const Font fonts[] = {{"Arial", 10, false},
                          {"Arial", 10, true},
                          {"Arial", 6, false},
                          {"Courier New", 9, false},
                          {"Times New Roman", 12, true}};
    // Whole points, and places off the text engine's grid of 64ths.
    const double places[][2] = {{54, 54}, {100.3, 200.71}, {311.017, 97.5}, {54, 700.999}};
    std::vector<Call> calls;
    for (int round = 0; round < 3; ++round) {
        for (size_t f = 0; f < std::size(fonts); ++f) {
            for (size_t t = 0; t < std::size(texts); ++t) {
                const auto& at = places[(t + f + round) % std::size(places)];
                const QColor color = (t + round) % 4 == 3 ? QColor(255, 0, 0) : QColor(0, 0, 0);
                calls.push_back({fonts[f].sFace, fonts[f].dSize, fonts[f].bBold, color,
                                 at[0] * adScale, (at[1] + 12 * t) * adScale, texts[t]});
            }
            if (round == 1)
                calls.push_back({"Arial", 10, false, QColor(0, 0, 0), 0, 300 * adScale, {}, true});
        }
    }
    return calls;
}

// A Letter page with no margins at the resolution, painted as the program's documents
// paint: no pen until something sets one, antialiased lines.
struct Document {
    Document(const QString& asPath, int aiDpi) : writer(asPath) {
        writer.setResolution(aiDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        painter.begin(&writer);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    void Line(double adY) {
        QPen pen(Qt::black);
        pen.setWidthF(3);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, adY), QPointF(500, adY));
    }
    QPdfWriter writer;
    QPainter painter;
};

QByteArray Read(const QString& asPath) {
    QFile f(asPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's streams, inflated, but for the metadata (which carries the time of writing).
std::vector<QByteArray> Streams(const QByteArray& ayPdf) {
    std::vector<QByteArray> streams;
    for (qsizetype at = ayPdf.indexOf("stream\n"); at >= 0; at = ayPdf.indexOf("stream\n", at)) {
        const qsizetype start = at + 7;
        const qsizetype end = ayPdf.indexOf("endstream", start);
        if (end < 0)
            break;
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(1 << 20, packed.data());
        packed += ayPdf.mid(start, end - start);
        const QByteArray inflated = qUncompress(packed);
        if (!inflated.contains("<?xpacket"))
            streams.push_back(inflated.isEmpty() ? ayPdf.mid(start, end - start) : inflated);
        at = end + 9;
    }
    return streams;
}

void ExpectSameContent(int aiDpi) {
    QTemporaryDir dir;
    const double scale = aiDpi / 72.0;
    const std::vector<Call> calls = Calls(scale);
    {
        // Every text shaped afresh, the font and pen set only when they change.
        Document doc(dir.filePath("fresh.pdf"), aiDpi);
        QFont current;
        bool fontSet = false;
        QColor pen;
        bool penSet = false;
        for (const Call& c : calls) {
            if (c.bLine) {
                doc.Line(c.dY);
                penSet = false;
                continue;
            }
            const QFont font = DeviceFonts::MakeFont(c.sFace, c.dSize, c.bBold);
            if (!fontSet || font != current) {
                doc.painter.setFont(font);
                current = font;
                fontSet = true;
            }
            if (!penSet || pen != c.color) {
                doc.painter.setPen(c.color);
                pen = c.color;
                penSet = true;
            }
            const double ascent = QFontMetricsF(font, &doc.writer).ascent();
            doc.painter.drawText(QPointF(c.dX, c.dY + ascent), c.sText);
        }
        doc.painter.end();
    }
    {
        Document doc(dir.filePath("kept.pdf"), aiDpi);
        DeviceFonts fonts;
        fonts.Reset(&doc.writer);
        for (const Call& c : calls) {
            if (c.bLine) {
                doc.Line(c.dY);
                fonts.PenChanged();
                continue;
            }
            fonts.DrawText(doc.painter, fonts.rEntry(c.sFace, c.dSize, c.bBold), c.color, c.dX,
                           c.dY, c.sText);
        }
        doc.painter.end();
    }
    const auto fresh = Streams(Read(dir.filePath("fresh.pdf")));
    const auto kept = Streams(Read(dir.filePath("kept.pdf")));
    ASSERT_GE(fresh.size(), 2u); // the page and at least one font
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(kept[i] == fresh[i]) << kept[i].left(3000).toStdString() << "\n-- fresh:\n"
                                         << fresh[i].left(3000).toStdString();
    }
}

} // namespace

TEST(DeviceFonts, TextsDrawnAgainWriteTheSamePageAsShapingThemAfresh) {
    ExpectSameContent(72); // the PDF file's points
}

TEST(DeviceFonts, TextsDrawnAgainWriteTheSamePageOnAHighResolutionDevice) {
    ExpectSameContent(1200); // the printer's device units
}

TEST(DeviceFonts, EntriesAreOnePerFontAndStayPutWhileMoreAreMade) {
    QImage probe(1, 1, QImage::Format_ARGB32);
    probe.setDotsPerMeterX(2835);
    probe.setDotsPerMeterY(2835);
    DeviceFonts fonts;
    fonts.Reset(&probe);
    DeviceFonts::Entry& first = fonts.rEntry("Arial", 10, false);
    const double width = DeviceFonts::Width(first, "Heat Loss");
    for (int size = 4; size < 40; ++size)
        fonts.rEntry("Arial", size + 0.5, size % 2 == 0);
    EXPECT_EQ(&fonts.rEntry("Arial", 10, false), &first);
    EXPECT_NE(&fonts.rEntry("Arial", 10, true), &first);
    EXPECT_DOUBLE_EQ(DeviceFonts::Width(first, "Heat Loss"), width);
    EXPECT_DOUBLE_EQ(width, QFontMetricsF(DeviceFonts::MakeFont("Arial", 10, false), &probe)
                                .horizontalAdvance("Heat Loss"));
    EXPECT_DOUBLE_EQ(DeviceFonts::Ascent(first),
                     QFontMetricsF(DeviceFonts::MakeFont("Arial", 10, false), &probe).ascent());
}
