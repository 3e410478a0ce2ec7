// The commercial reports' pages: the "Report Not Available" page with its reasons in
// order, the fitted by-each-component preview and the reserve it leaves for later
// reports, a long preview showing every page, a real PDF file, and the plain form of the
// infiltration airflow.

#include "CommReportFixture.h"

#include "platform/PdfProbe.h"
#include "reports/CPdfSurface.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The text drawn first on page 2: of the preview's paper (y past one page, after the
// "New Page" mark and the page header), or of a PDF recording (after its page break).
QString FirstOfPage2(const CRecordingSurface& arSurface, bool abPaper) {
    bool onPage2 = false;
    for (const SurfaceCall& c : arSurface.Calls()) {
        onPage2 = onPage2 || (abPaper ? c.dY > 792 : c.eKind == SurfaceCall::NewPage);
        if (onPage2 && c.eKind == SurfaceCall::Text && c.sText.startsWith("Wall "))
            return c.sText;
    }
    return QString();
}

class CommReportPages : public CommReportFixture {};

TEST_F(CommReportPages, NotAvailableUntilDesignTimeAndNoErrorsInThatOrder) {
    AddJob();
    auto reason = [this](int32_t alKind, int16_t aiSubKind) {
        mReporter.EV_ViewReport(alKind, aiSubKind);
        EXPECT_FALSE(mPreview.mbPrint);
        EXPECT_FALSE(mPreview.mbPdf);
        const QStringList page = Body(mPreview.mPaper, "Report Not Available");
        EXPECT_EQ(page.value(2), "Reports are not available until");
        return page.value(3) + " / " + page.value(4);
    };
    const QString design = "the Design Conditions component / is added to the job.";
    const QString time = "the Time of Peak Load component / is added to the job.";
    const QString errors =
        "the error conditions are cleared. / Look in the Tree for the red circle.";
    mHost.mbError = true;
    for (int32_t kind : {0, 1, 2})
        EXPECT_EQ(reason(kind, 1), design) << kind;
    AddDesign();
    EXPECT_EQ(reason(CommReportKind::ByEachComponent, 2), time);
    AddTime();
    EXPECT_EQ(reason(CommReportKind::ByComponent, 3), errors);
    mHost.mbError = false;
    mReporter.EV_ViewReport(CommReportKind::TotalsOnly, 0);
    EXPECT_TRUE(mPreview.mbPrint);
    EXPECT_TRUE(mPreview.mbPdf);
    EXPECT_EQ(mPreview.mPaper.Find("Report Not Available"), nullptr);
}

// A job with only its Job, Design Conditions and Time of Peak Load: the by-each-component
// report is the header blocks, the column header and a zero whole-building line.
TEST_F(CommReportPages, JobWithoutComponentsPrintsAZeroBuildingLine) {
    AddJob();
    AddDesign();
    AddTime();
    mReporter.EV_ViewReport(CommReportKind::ByEachComponent, 1);
    const QStringList body = Body(mPreview.mPaper, "Building Component");
    EXPECT_EQ(body.mid(3),
              (QStringList{"====", "Whole Building - All Components | 0  | 0  | 0  | 0 "}));
}

// 26 walls run a few lines onto a second page: the preview is drawn again with 72 more
// points of reserve each time until that page is at least 40 per cent full, shows only
// the last drawing, and leaves the reserve for the print and PDF of it and for later
// reports of other kinds.
TEST_F(CommReportPages, NearlyEmptyLastPageIsFittedAndLeavesItsReserve) {
    AddJob();
    AddDesign();
    AddTime();
    for (int i = 1; i <= 26; ++i)
        Add(ctWall, QStringLiteral("Wall %1").arg(i), mJob);
    mReporter.EV_ViewReport(CommReportKind::ByEachComponent, 1);
    EXPECT_EQ(mReporter.mlBottomAdjust, 216);
    EXPECT_EQ(mReporter.rDevice()->lPageNum(), 2);
    EXPECT_EQ(mPreview.mdHeight, 2 * 792);
    const std::vector<QString> texts = mPreview.mPaper.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Wall 26"), 1) << "only the last drawing";
    const QString preview = FirstOfPage2(mPreview.mPaper, true);
    EXPECT_EQ(preview, "Wall 13"); // without the reserve only "Wall 26" would be there
    const CRecordingSurface* pdf = SavePdf();
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(FirstOfPage2(*pdf, false), preview) << "the PDF breaks its page alike";
    mReporter.EV_ViewReport(CommReportKind::TotalsOnly, 0);
    EXPECT_EQ(mReporter.mlBottomAdjust, 216);
    mReporter.EV_ViewReport(CommReportKind::ByComponent, 3);
    EXPECT_EQ(mReporter.mlBottomAdjust, 216);
}

// 800 walls fill 20 pages or more: the preview has no page limit, every page after the
// first follows the grey marks with "New Page" and the page header with the column header.
TEST_F(CommReportPages, LongReportShowsEveryPage) {
    AddJob();
    AddDesign();
    AddTime();
    for (int i = 1; i <= 800; ++i)
        Add(ctWall, QStringLiteral("Wall %1").arg(i), mJob);
    mReporter.EV_ViewReport(CommReportKind::ByEachComponent, 1);
    const IReportDevice& dev = *mReporter.rDevice();
    const int pages = dev.lPageNum();
    EXPECT_GE(pages, 20);
    EXPECT_EQ(mPreview.mdHeight, 792.0 * pages);
    const std::vector<QString> texts = mPreview.mPaper.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "New Page"), pages - 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Building Component"), pages);
    EXPECT_NE(mPreview.mPaper.Find("Page " + QString::number(pages)), nullptr);
    EXPECT_NE(mPreview.mPaper.Find("Wall 800"), nullptr);
    // The footer is on the last page, below its last line.
    const SurfaceCall* footer = mPreview.mPaper.Find("Quorvent Commercial 4.0");
    ASSERT_NE(footer, nullptr);
    EXPECT_GT(footer->dY, 792.0 * (pages - 1));
    // The PDF of the same report has the same number of pages.
    const CRecordingSurface* pdf = SavePdf();
    ASSERT_NE(pdf, nullptr);
    int pdfPages = 1;
    for (const SurfaceCall& c : pdf->Calls())
        pdfPages += c.eKind == SurfaceCall::NewPage;
    EXPECT_EQ(pdfPages, pages);
}

// A real PDF file: Letter pages, and the load columns where the report put them.
TEST_F(CommReportPages, RealPdfFile) {
    AddBuilding();
    mReporter.SetPdfSurfaceMaker(
        []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); });
    mReporter.EV_ViewReport(CommReportKind::ByEachComponent, 2);
    CommonDialogQueue dialogs;
    const QString file = mTemp.filePath("each.pdf");
    dialogs.ExpectSave(file);
    mReporter.EV_PDF();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Kept for a look when pictures are asked for (QV_SCREENSHOT_DIR, as the journeys do).
    if (const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !shots.isEmpty())
        QFile::copy(file, shots + "/commercial-each-component-sqft.pdf");
    EXPECT_TRUE(PdfInfo(file, "Page size").contains("letter"))
        << PdfInfo(file, "Page size").toStdString();
    EXPECT_EQ(PdfInfo(file, "Pages"), "1");
    const auto words = PdfWords(file);
    struct Place {
        const char* sWord;
        double dX;
        bool bRight;
    };
    // A right-aligned number ends with its trailing blank, which pdftotext leaves out of
    // the word's box (2.5 points in the 10-point face).
    const Place places[] = {
        {"Roof", 54, false},   {"Skylight", 66, false}, {"Leakage", 78, false},
        {"884", 200, true},    {"Whole", 54, false},    {"14,720", 394, true},
        {"55,083", 467, true}, {"60,966", 540, true},
    };
    for (const Place& p : places) {
        const PdfWord* w = FindWord(words, p.sWord);
        ASSERT_NE(w, nullptr) << p.sWord;
        EXPECT_NEAR(p.bRight ? w->xMax + 2.5 : w->xMin, p.dX, 1.5) << p.sWord;
    }
    // The sensible gain of the whole building sits under its column too.
    const PdfWord* sensible = FindWord(words, "40,363");
    ASSERT_NE(sensible, nullptr);
    EXPECT_NEAR(sensible->xMax + 2.5, 321, 1.5);
}

TEST(CommPlainNumber, AtMostSevenDigitsAndNoExponent) {
    const std::pair<float, const char*> cases[] = {
        {145.0f, "145"},           {0.5f, "0.5"},         {123.4567f, "123.4567"},
        {1234.5678f, "1234.568"},  {1.5e-5f, "0.000015"}, {1.0e7f, "10000000"},
        {12345678.0f, "12345680"}, {0.0f, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CCommReports::sPlainNumber(value), text) << value;
}

} // namespace
