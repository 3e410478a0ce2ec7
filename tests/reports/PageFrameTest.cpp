// The page frame of a small house, read back from a real PDF file, and the heading lines
// of the first page.

#include "ReporterFixture.h"

#include "reports/CPdfSurface.h"

namespace {

class PageFrameTest : public ReporterFixture {
protected:
    // Each test starts from the small house added here, so the job text and values checked below
    // come from it.
    PageFrameTest() { AddSmallHouse(); }

    // The by-component report with an empty body written to a PDF file; its words.
    std::vector<PdfWord> WritePdf() {
        // Without this maker the PDF would not be a real file; with it, EV_PDF writes one that
        // PdfWords can read back.
        mReporter.SetPdfSurfaceMaker(
            []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); });
        mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
        // The queue has to exist before EV_PDF so the save dialog gets answered with the temporary
        // file path, the same path that is read back afterwards.
        CommonDialogQueue dialogs;
        const QString file = mTemp.filePath("frame.pdf");
        dialogs.ExpectSave(file);
        mReporter.EV_PDF();
        return PdfWords(file);
    }
};

TEST_F(PageFrameTest, SmallHouseInAPdf) {
    const auto words = WritePdf();
    ASSERT_FALSE(words.empty());
    struct Place {
        const char* sWord;
        double dX; // left edge, or right edge when dRight is set
        double dTop;
        bool bRight = false;
    };
    // A dX of 0 skips the horizontal check, so "Elm", "45402" and "Load" are only checked for
    // their top edge. Positions are in PDF points and allow a tolerance of 1.0.
    const Place places[] = {
        {"Page", 54, 66},
        {"For:", 54, 122},
        {"My", 163, 122},
        {"12", 163, 135},
        {"Elm", 0, 135},
        {"Dayton,", 163, 148},
        {"45402", 0, 148},
        {"Design", 54, 176},
        {"Indoor:", 90, 194},
        {"Outdoor:", 358, 194},
        // "Medium" ends at column 37, close enough to its label to read as one word.
        {"range:Medium", 504, 246, true},
        {"Building", 54, 271},
        {"Quorvent", 54, 705},
        {"Load", 0, 718},
    };
    for (const Place& p : places) {
        // A word missing from the file gives nullptr, and the ASSERT stops this test before that
        // pointer is used.
        const PdfWord* w = FindWord(words, p.sWord);
        ASSERT_NE(w, nullptr) << p.sWord;
        EXPECT_NEAR(w->yMin, p.dTop, 1.0) << p.sWord;
        if (p.dX != 0) {
            // Only "range:Medium" is right-aligned, so its xMax must be near 504 while every other
            // word is checked by its xMin.
            EXPECT_NEAR(p.bRight ? w->xMax : w->xMin, p.dX, 1.0) << p.sWord;
        }
    }
}

TEST_F(PageFrameTest, RulesAndValuesOnTheRecording) {
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    CommonDialogQueue dialogs;
    dialogs.ExpectSave(mTemp.filePath("frame.pdf"));
    mReporter.EV_PDF();
    // No PDF surface maker is set in this test, so the output of EV_PDF is read from the recorded
    // calls in mpPdfRecording.
    const CRecordingSurface& pdf = *mpPdfRecording;
    const auto lines = pdf.Lines();
    // At least four lines must be recorded, but only the first three are checked by their y
    // position.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0]->dY, 79);  // under the title
    EXPECT_EQ(lines[1]->dY, 173); // above the design conditions
    EXPECT_EQ(lines[2]->dY, 268); // below them
    const std::pair<const char*, std::pair<double, double>> texts[] = {
        {"Residential Heat Loss and Heat Gain Calculation", {0, 66}},
        {"In accordance with ACCA Manual J", {0, 82}},
        {"12 Elm St", {163, 135}},
        {"Dayton, OH 45402", {163, 148}},
        {"Dayton", {163, 176}},
        {"Summer grains of moisture:", {358, 233}},
        {"Daily temperature range:", {358, 246}},
    };
    for (const auto& [text, at] : texts) {
        const SurfaceCall* c = pdf.Find(text);
        ASSERT_NE(c, nullptr) << text;
        // An x of 0 means only y is compared, as for the two title lines.
        if (at.first != 0) {
            EXPECT_EQ(c->dX, at.first) << text;
        }
        EXPECT_EQ(c->dY, at.second) << text;
    }
    // Values end at columns 15 and 37 (recorded widths: 5 per digit, "-1" is 10 wide).
    const std::pair<const char*, double> values[] = {{"75", 236 - 10}, {"91", 504 - 10},
                                                     {"70", 236 - 10}, {"-1", 504 - 10},
                                                     {"50", 236 - 10}, {"99", 504 - 10}};
    // Each value starts at its column's right edge minus its recorded width; for example "75" has
    // two digits at 5 each, so 10 wide, and starts at 236 - 10 = 226.
    for (const auto& [value, x] : values) {
        const SurfaceCall* c = pdf.Find(value);
        ASSERT_NE(c, nullptr) << value;
        EXPECT_EQ(c->dX, x) << value;
    }
    // The stamp is ten characters at 5 each, so 50 wide, and ends at 540.
    EXPECT_EQ(pdf.Find("12/12/2026")->dX, 540 - 50);
    EXPECT_EQ(pdf.Find("by Ostrowand Ltd.")->dY, 705);
    EXPECT_EQ(pdf.Find("Load calculations are estimates only, actual loads may vary due to "
                       "weather and construction differences.")
                  ->font.dSize,
              6);
}

TEST_F(PageFrameTest, HeadingLinesShowWhenNotEmptyAndNotStartingWithNul) {
    // Entries 1 and 4 are empty and entry 3 starts with NUL, so none of them is drawn. "55 Main
    // St" then sits 14 below "Ace Heating", at 152 against 138.
    mHost.masHeading = {"Ace Heating",     "", "55 Main St", QString(QChar(0)) + "hidden", "",
                        "We keep you warm"};
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    const CRecordingSurface& paper = mPreview.mPaper;
    ASSERT_NE(paper.Find("We keep you warm"), nullptr);
    EXPECT_EQ(paper.Find("We keep you warm")->dY, 94);
    ASSERT_NE(paper.Find("Report Prepared By:"), nullptr);
    EXPECT_EQ(paper.Find("Report Prepared By:")->dY, 120);
    EXPECT_EQ(paper.Find("Ace Heating")->dY, 138);
    EXPECT_EQ(paper.Find("Ace Heating")->dX, 163);
    EXPECT_TRUE(paper.Find("Ace Heating")->font.bBold);
    EXPECT_EQ(paper.Find("55 Main St")->dY, 152);
    EXPECT_EQ(paper.Find(QString(QChar(0)) + "hidden"), nullptr);

    // Heading 0 empty: no label, line 2 still at column 9.
    mHost.masHeading = {"", "", "55 Main St", "", "", ""};
    // The report is viewed again, this time with only heading 2 set.
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    EXPECT_EQ(mPreview.mPaper.Find("Report Prepared By:"), nullptr);
    EXPECT_EQ(mPreview.mPaper.Find("55 Main St")->dX, 163);
}

TEST_F(PageFrameTest, JobBlockLeavesOutWhatIsEmpty) {
    // Properties 1, 8, 4 and 5 are emptied and only 2 and 3 keep text. The drawn rows "Unit 4" and
    // "Ottawa" sit 13 apart, at 148 and 161.
    mJob->SetsProps(1, "");
    mJob->SetsProps(8, "");
    mJob->SetsProps(2, "Unit 4");
    mJob->SetsProps(3, "Ottawa");
    mJob->SetsProps(4, "");
    mJob->SetsProps(5, "");
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    const CRecordingSurface& paper = mPreview.mPaper;
    ASSERT_NE(paper.Find(" "), nullptr); // the empty street row is one blank
    EXPECT_EQ(paper.Find(" ")->dX, 163);
    EXPECT_EQ(paper.Find("Unit 4")->dY, 148);
    EXPECT_EQ(paper.Find("Ottawa")->dY, 161);
}

} // namespace
