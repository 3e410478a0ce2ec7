#include "platform/widgets/PdfFile.h"
#include "PdfProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

using namespace plat;

namespace {

class PdfFileTest : public ::testing::Test {
protected:
    QString Path(const QString& asName) const { return dir.filePath(asName); }
    // Sets the document up the way the report's PDF device does.
    void Begin(const QString& asPath) {
        pdf.SetLengthUnit(1);
        pdf.SetPaperSizeName("Letter");
        pdf.SetFileName(asPath);
        pdf.BeginDoc();
    }
    void Style(double adSize, bool abBold) {
        pdf.SetFontName("Arial");
        pdf.SetFontColor(0);
        pdf.SetFontSize(adSize);
        pdf.SetFontBold(abBold);
    }
    static QByteArray Read(const QString& asPath) {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Write(const QString& asPath, const QByteArray& ayData) {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ayData);
    }

    QTemporaryDir dir;
    PdfFile pdf;
};

// One text placed on a page, and where it must come out.
struct Placed {
    int page;
    double x, y, size;
    bool bold;
    const char* text;
};

constexpr Placed kPlaced[] = {
    {1, 54, 54, 12, true, "Heading"},   {1, 297, 120, 10, false, "Middle"},
    {1, 500, 690, 6, false, "Foot"},    {2, 54, 54, 10, true, "Second"},
    {2, 418, 400, 10, false, "Column"},
};

} // namespace

TEST_F(PdfFileTest, TwoPageLetterDocumentPutsTextWhereItWasPlaced) {
    const QString file = Path("report.pdf");
    Begin(file);
    std::vector<double> widths;
    int page = 1;
    for (const Placed& p : kPlaced) {
        if (p.page != page) {
            pdf.NewPage();
            page = p.page;
        }
        Style(p.size, p.bold);
        widths.push_back(pdf.TextWidth(p.text));
        pdf.TextOut(p.x, p.y, p.text);
    }
    EXPECT_EQ(pdf.PageCount(), 2);
    pdf.EndDoc();

    EXPECT_EQ(PdfInfo(file, "Pages"), QString("2"));
    EXPECT_TRUE(PdfInfo(file, "Page size").startsWith("612 x 792 pts"))
        << PdfInfo(file, "Page size").toStdString();
    const auto words = PdfWords(file);
    ASSERT_EQ(words.size(), std::size(kPlaced));
    for (size_t i = 0; i < std::size(kPlaced); ++i) {
        const Placed& p = kPlaced[i];
        SCOPED_TRACE(p.text);
        const PdfWord* w = FindWord(words, p.text);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->iPage, p.page);
        EXPECT_NEAR(w->xMin, p.x, 0.5);
        EXPECT_NEAR(w->xMax - w->xMin, widths[i], 0.5);
        // The top of the text is at y: the box starts there and is about one size high.
        EXPECT_NEAR(w->yMin, p.y, 0.15 * p.size + 0.5);
        EXPECT_NEAR(w->yMax - w->yMin, 1.15 * p.size, 0.25 * p.size);
    }
}

TEST_F(PdfFileTest, WidthsDoNotDependOnAnOpenDocumentAndFollowTheFont) {
    Style(10, false);
    const double closed = pdf.TextWidth("Heat Loss 12,345");
    Begin(Path("w.pdf"));
    EXPECT_DOUBLE_EQ(pdf.TextWidth("Heat Loss 12,345"), closed);
    EXPECT_GT(closed, 60);
    EXPECT_LT(closed, 90);
    Style(10, true);
    EXPECT_GT(pdf.TextWidth("Heat Loss 12,345"), closed);
    Style(20, false);
    EXPECT_NEAR(pdf.TextWidth("Heat Loss 12,345"), 2 * closed, 0.5);
    EXPECT_EQ(pdf.TextWidth(""), 0);
}

// Widths remembered per font and text come back the same as a fresh measurement,
// whichever font was measured between, with no document open and in each document.
TEST_F(PdfFileTest, RememberedWidthsFollowTheFontAndTheDocument) {
    struct Style_ {
        const char* sFace;
        double dSize;
        bool bBold;
    };
    const Style_ styles[] = {{"Arial", 10, false},
                             {"Arial", 10, true},
                             {"Arial", 12, false},
                             {"Courier New", 10, false},
                             {"Times New Roman", 9, true}};
    const QString texts[] = {"Heat Loss 12,345", "1,234 ", "W", "WWWW iiii", ""};
    const auto use = [&](const Style_& st) {
        pdf.SetFontName(st.sFace);
        pdf.SetFontSize(st.dSize);
        pdf.SetFontBold(st.bBold);
    };
    // Each measured afresh on a 72 dpi surface, as a document measures.
    QImage probe(1, 1, QImage::Format_ARGB32);
    probe.setDotsPerMeterX(2835);
    probe.setDotsPerMeterY(2835);
    std::vector<double> fresh;
    for (const Style_& st : styles) {
        use(st);
        for (const QString& t : texts)
            fresh.push_back(QFontMetricsF(pdf.CurrentFont(), &probe).horizontalAdvance(t));
    }
    // With no document open, then in two documents one after the other.
    for (int doc = -1; doc < 2; ++doc) {
        if (doc >= 0)
            Begin(Path(QStringLiteral("widths%1.pdf").arg(doc)));
        // Each text in every font, twice over, the fonts changing between measurements.
        for (int round = 0; round < 2; ++round) {
            for (size_t t = 0; t < std::size(texts); ++t) {
                for (size_t f = 0; f < std::size(styles); ++f) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 round %4 document %5")
                                     .arg(styles[f].sFace)
                                     .arg(styles[f].dSize)
                                     .arg(texts[t])
                                     .arg(round)
                                     .arg(doc)
                                     .toStdString());
                    use(styles[f]);
                    EXPECT_DOUBLE_EQ(pdf.TextWidth(texts[t]), fresh[f * std::size(texts) + t]);
                }
            }
        }
        if (doc >= 0)
            pdf.EndDoc();
    }
    // Different fonts give different widths, so a width kept for the wrong font shows.
    EXPECT_NE(fresh[0], fresh[std::size(texts)]);
    EXPECT_NE(fresh[0], fresh[2 * std::size(texts)]);
}

TEST_F(PdfFileTest, TheFirstLineHasTheWidthAskedForNotAHairline) {
    const QString file = Path("lines.pdf");
    Begin(file);
    pdf.SetPenWidth(1);
    pdf.SetPenColor(0);
    pdf.MoveTo(54, 100);
    pdf.LineTo(540, 100);
    pdf.SetPenWidth(3);
    pdf.SetPenColor(0x0000FF); // red in 0x00BBGGRR
    pdf.MoveTo(300, 200);
    pdf.LineTo(300, 300);
    pdf.EndDoc();

    const QImage page = PdfRender(file, 1, 288); // 4 pixels per point
    ASSERT_FALSE(page.isNull());
    auto darkRun = [&](int x, int y0, int y1, bool vertical) {
        int n = 0;
        for (int i = y0; i <= y1; ++i) {
            const QRgb px = vertical ? page.pixel(x, i) : page.pixel(i, x);
            n += qGray(px) < 160;
        }
        return n;
    };
    // Column 200 pt crosses the 1 pt rule at y = 100 pt: about 4 dark pixels.
    const int rule = darkRun(200 * 4, 95 * 4, 105 * 4, true);
    EXPECT_GE(rule, 3);
    EXPECT_LE(rule, 5);
    // Row 250 pt crosses the 3 pt line at x = 300 pt: about 12 pixels.
    const int thick = darkRun(250 * 4, 295 * 4, 305 * 4, false);
    EXPECT_GE(thick, 10);
    EXPECT_LE(thick, 14);
    // The rule ends where it was drawn to.
    EXPECT_EQ(darkRun(545 * 4, 95 * 4, 105 * 4, true), 0);
}

TEST_F(PdfFileTest, BeginDocFailsWhenTheFileCannotBeCreated) {
    pdf.SetFileName(Path("missing-folder/report.pdf"));
    EXPECT_THROW(pdf.BeginDoc(), FileError);
    EXPECT_FALSE(pdf.bDocOpen());
    EXPECT_FALSE(QFile::exists(Path("missing-folder/report.pdf")));
    pdf.SetFileName("");
    EXPECT_THROW(pdf.BeginDoc(), FileError);
}

TEST_F(PdfFileTest, AnUnfinishedDocumentLeavesTheOlderFileAlone) {
    const QString file = Path("keep.pdf");
    Write(file, "older export");
    Begin(file);
    Style(10, false);
    pdf.TextOut(54, 54, "never saved");
    pdf.AbandonDoc();
    EXPECT_EQ(Read(file), QByteArray("older export"));
    {
        PdfFile dropped; // going away mid-document writes nothing either
        dropped.SetFileName(file);
        dropped.BeginDoc();
        dropped.TextOut(54, 54, "never saved");
    }
    EXPECT_EQ(Read(file), QByteArray("older export"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.pdf"});
    // A finished one replaces it.
    Begin(file);
    pdf.EndDoc();
    EXPECT_TRUE(Read(file).startsWith("%PDF"));
}

TEST_F(PdfFileTest, AFailedEndDocIsReportedAndLeavesNoStrayFile) {
    const QString file = Path("r.pdf");
    Begin(file);
    Style(10, false);
    pdf.TextOut(54, 54, "text");
    // The target's place is taken by a folder before the document ends: it cannot be
    // renamed into place.
    QDir().mkpath(file + "/inside");
    EXPECT_THROW(pdf.EndDoc(), FileError);
    EXPECT_FALSE(pdf.bDocOpen());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(PdfFileTest, SettingsOutsideWhatTheDeviceUsesAreRefused) {
    EXPECT_THROW(pdf.SetLengthUnit(0), QvError);
    EXPECT_THROW(pdf.SetPaperSizeName("Tabloid"), QvError);
    EXPECT_EQ(pdf.PaperSizeName(), QString("Letter"));
    EXPECT_NO_THROW(pdf.SetPaperSizeName("letter"));
    EXPECT_THROW(pdf.TextOut(1, 1, "no document"), QvError);
    EXPECT_THROW(pdf.NewPage(), QvError);
    EXPECT_NO_THROW(pdf.EndDoc()); // nothing open: nothing to do
}

TEST(ColorFromBGR, ReadsBlueGreenRed) {
    EXPECT_EQ(ColorFromBGR(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromBGR(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(ColorFromBGR(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorFromBGR(0), QColor(0, 0, 0));
}
