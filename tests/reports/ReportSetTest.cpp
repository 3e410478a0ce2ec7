// The generator driven by a report set of another program: a small set of two kinds with
// its own names, availability rule, page-one spacing and later-page style, and no
// preview page limit; drawn through the real generator and devices onto recorded paper.

#include "ReportFakes.h"

#include "reports/cDevScreen.h"
#include "reports/CReporter.h"
#include "reports/ReportSet.h"

#include "model/ModelFixture.h"
#include "support/CommonDialogQueue.h"

#include <algorithm>
#include <QTemporaryDir>

namespace {

constexpr int32_t kTotals = 0; // no sub-kinds
constexpr int32_t kLines = 7;  // sub-kinds 1 and 2

class ReportSetTest : public ModelFixture {
protected:
    ReportSetTest() {
        mReporter.SetPdfSurfaceMaker([this]() -> std::unique_ptr<IReportSurface> {
            auto surface = std::make_unique<CRecordingSurface>();
            mpPdf = surface.get();
            return surface;
        });
        mReporter.SetReportSet(ShopSet());
        mJob = Add(Codes().iJob, "Corner Shop");
        mDesign = Add(Codes().iDesign, "Design", mJob);
    }

    ReportSet ShopSet() {
        ReportSet set;
        ReportKindSpec totals;
        totals.lKind = kTotals;
        totals.sName = QStringLiteral("Totals");
        totals.sTitle = QStringLiteral("Shop Load Summary");
        totals.bColumnHeaderFirst = false;
        totals.hooks.fnBody = [](CReporter&, IReportDevice& dev) {
            dev.LF(2);
            dev.LPrint(QStringLiteral("Totals body"), 0);
        };
        set.kinds.push_back(totals);

        ReportKindSpec lines;
        lines.lKind = kLines;
        lines.asSubKindNames = {QStringLiteral("LinesPlain"), QStringLiteral("LinesWithArea")};
        lines.sTitle = QStringLiteral("Shop Lines");
        lines.sStandardLine = QStringLiteral("Standard line");
        lines.bDesignBlock = false;
        lines.bChosenFirst = true;
        lines.hooks.fnColumnHeader = [](CReporter&, IReportDevice& dev) {
            dev.LPrint(QStringLiteral("Line header"), 0);
            dev.LF();
        };
        lines.hooks.fnBody = [this](CReporter&, IReportDevice& dev) {
            dev.SetFontStyle(3);
            for (int i = 1; i <= miLines; ++i) {
                dev.LPrint("Line " + QString::number(i), 0);
                dev.LF();
            }
        };
        set.kinds.push_back(lines);

        set.availability = {
            ReportRequirement::Component(QStringLiteral("Design Conditions"),
                                         [](const CReporter& arReporter) {
                                             CAppWide::rItem design;
                                             return arReporter.rModel().rAppWide().bGetDesign(
                                                 design);
                                         }),
            ReportRequirement::Component(QStringLiteral("Opening Hours"),
                                         [this](const CReporter&) { return mbHours; }),
            ReportRequirement::NoErrors(),
        };
        set.pageOne = PageOneStyle{false, 1.8f, 1.1f};
        set.lLaterPageStyle = -1;
        return set;
    }

    const CRecordingSurface& Paper() const { return mPreview.mPaper; }

    QTemporaryDir mTemp;
    FakeReportHost mHost;
    FakePreview mPreview;
    CReporter mReporter{mModel, mHost, [this] { return &mPreview; }};
    CRecordingSurface* mpPdf = nullptr;
    std::shared_ptr<CItem> mJob;
    std::shared_ptr<CItem> mDesign;
    bool mbHours = true;
    int miLines = 3;
};

TEST_F(ReportSetTest, NamesComeFromTheSetAndAKindWithoutSubKindsKeepsTheLastOne) {
    struct Case {
        int32_t lKind;
        int16_t iSubKind;
        const char* sName;
        int16_t iSubKindAfter;
    };
    const Case cases[] = {
        {kLines, 1, "LinesPlain", 1},
        {kLines, 2, "LinesWithArea", 2},
        {kTotals, 9, "Totals", 2},
        {kLines, 3, "", 3},
        {kLines, 0, "", 0},
        {kTotals, 0, "Totals", 0},
        {3, 1, "", 1}, // a kind the set does not hold
    };
    for (const Case& c : cases) {
        mReporter.EV_ViewReport(c.lKind, c.iSubKind);
        EXPECT_EQ(mReporter.lReportKind(), c.lKind);
        EXPECT_EQ(mReporter.sReportType(), c.sName) << c.lKind << "/" << c.iSubKind;
        EXPECT_EQ(mReporter.iReportSubKind(), c.iSubKindAfter) << c.lKind << "/" << c.iSubKind;
    }
    // A kind the set does not hold draws nothing but the footer.
    const std::vector<QString> footer = {
        "Quorvent Residential 4.0", "by Ostrowand Ltd.",
        "Load calculations are estimates only, actual loads may vary due to weather and "
        "construction differences."};
    EXPECT_EQ(Paper().Texts(), footer);
}

TEST_F(ReportSetTest, TheSetsOwnRequirementsDecideInTheirOrder) {
    struct Case {
        bool bDesign;
        bool bHours;
        bool bError;
        const char* sWhat; // null: available
        const char* sThen;
    };
    const Case cases[] = {
        {false, false, true, "the Design Conditions component", "is added to the job."},
        {true, false, true, "the Opening Hours component", "is added to the job."},
        {true, true, true, "the error conditions are cleared.",
         "Look in the Tree for the red circle."},
        {true, true, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CAppWide::rItem design;
        if (Store().bGetDesign(design) != c.bDesign) {
            if (c.bDesign) {
                Store().AddToBldg(mDesign);
            } else {
                Store().RemoveFromBldg(*design);
            }
        }
        mbHours = c.bHours;
        mHost.mbError = c.bError;
        mReporter.EV_ViewReport(kTotals, 0);
        if (!c.sWhat) {
            EXPECT_NE(Paper().Find("Totals body"), nullptr);
            EXPECT_TRUE(mPreview.mbPrint && mPreview.mbPdf);
            continue;
        }
        const std::vector<QString> expected = {"Report Not Available",
                                               "Reports are not available until", c.sWhat, c.sThen};
        EXPECT_EQ(Paper().Texts(), expected);
        EXPECT_FALSE(mPreview.mbPrint || mPreview.mbPdf);
    }
}

// Page one: no slogan, no standard line for a kind without one, the set's spacing around
// "Report Prepared By:"; the design block and the page-one column header as the kind says.
TEST_F(ReportSetTest, PageOneFollowsTheSetAndTheKind) {
    mHost.masHeading = {"Ace Heating", "12 Main St", "", "", "", "Our slogan"};
    struct Case {
        int32_t lKind;
        const char* sTitle;
        bool bStandardLine;
        bool bDesignBlock;
        bool bColumnHeader;
    };
    const Case cases[] = {
        {kTotals, "Shop Load Summary", false, true, false},
        {kLines, "Shop Lines", true, false, true},
    };
    for (const Case& c : cases) {
        mReporter.EV_ViewReport(c.lKind, 1);
        const CRecordingSurface& paper = Paper();
        ASSERT_NE(paper.Find(c.sTitle), nullptr) << c.sTitle;
        EXPECT_EQ(paper.Find("Our slogan"), nullptr);
        EXPECT_EQ(paper.Find("Standard line") != nullptr, c.bStandardLine) << c.sTitle;
        EXPECT_EQ(paper.Find("Design Conditions:") != nullptr, c.bDesignBlock) << c.sTitle;
        EXPECT_EQ(paper.Find("Line header") != nullptr, c.bColumnHeader) << c.sTitle;
        const SurfaceCall* label = paper.Find("Report Prepared By:");
        const SurfaceCall* company = paper.Find("Ace Heating");
        const SurfaceCall* street = paper.Find("12 Main St");
        ASSERT_TRUE(label && company && street);
        // 1.1 lines from the label to heading line 0, 1.2 more to line 1.
        EXPECT_EQ(company->dY - label->dY, 13);
        EXPECT_EQ(street->dY - company->dY, 14);
    }
    // Without a standard line the label stands 1.8 lines under the end of the title's rule
    // (which leaves the position 2 points under it).
    mReporter.EV_ViewReport(kTotals, 0);
    const double rule = Paper().Lines().front()->dY;
    EXPECT_EQ(Paper().Find("Report Prepared By:")->dY - rule, 24);
}

// Without a page limit the preview draws every page; a later page's header keeps the
// style in force at the break.
TEST_F(ReportSetTest, APreviewWithoutALimitShowsEveryPage) {
    miLines = 1200;
    mReporter.EV_ViewReport(kLines, 1);
    auto* screen = dynamic_cast<cDevScreen*>(mReporter.rDevice());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->iMaxPages(), 0);
    EXPECT_FALSE(screen->bOutOfSpace());
    const int32_t pages = screen->lPageNum();
    ASSERT_GE(pages, 20);
    EXPECT_EQ(mPreview.mdHeight, 792.0 * pages);
    const auto& calls = Paper().Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const SurfaceCall& c) { return c.sText == "New Page"; }),
              pages - 1);
    const SurfaceCall* last = Paper().Find("Page " + QString::number(pages));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->dY, 792.0 * (pages - 1) + 54);
    EXPECT_EQ(last->font.dSize, 6); // the body's small style, kept
    EXPECT_NE(Paper().Find("Line 1200"), nullptr);
    EXPECT_EQ(Paper().Find("Only first 3 pages shown on screen."), nullptr);
}

// A kind chosen first takes its kind and sub-kind even when the report is not
// available; another kind keeps the one shown, so Print and PDF stay with it.
TEST_F(ReportSetTest, AChosenFirstKindTakesItsKindWhateverTheAvailability) {
    mReporter.EV_ViewReport(kTotals, 0);
    mbHours = false;
    struct Case {
        int32_t lKind;
        int16_t iSubKind;
        const char* sNameAfter;
    };
    const Case cases[] = {{kLines, 2, "LinesWithArea"}, {kTotals, 0, "LinesWithArea"}};
    for (const Case& c : cases) {
        mReporter.EV_ViewReport(c.lKind, c.iSubKind);
        EXPECT_NE(Paper().Find("the Opening Hours component"), nullptr);
        EXPECT_EQ(mReporter.sReportType(), c.sNameAfter);
    }
    // The PDF of the report last shown proposes its name.
    mbHours = true;
    mReporter.EV_ViewReport(kTotals, 0);
    CommonDialogQueue dialogs;
    dialogs.ExpectSave(std::nullopt);
    mReporter.EV_PDF();
    ASSERT_EQ(dialogs.Saves().size(), 1u);
    EXPECT_TRUE(dialogs.Saves()[0].sFileName.endsWith("/Corner_Shop_Totals"))
        << dialogs.Saves()[0].sFileName.toStdString();
}

TEST_F(ReportSetTest, ReplacingTheHooksOfAKindTheSetLacksIsRefused) {
    EXPECT_THROW(mReporter.SetKindHooks(3, ReportKindHooks{}), std::out_of_range);
}

} // namespace
