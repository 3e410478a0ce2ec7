// The layout arithmetic every output device shares, and where the devices differ, on a
// recording surface.

#include "ReportFakes.h"

#include "reports/cDevPDF.h"
#include "reports/cDevPrinter.h"
#include "reports/cDevScreen.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Kind { Screen, Printer, Pdf };

// Gives each instantiation its device's name as the test suffix; a value outside the three kinds
// gets an empty name.
std::string KindName(const ::testing::TestParamInfo<Kind>& aInfo) {
    switch (aInfo.param) {
    case Kind::Screen:
        return "Screen";
    case Kind::Printer:
        return "Printer";
    case Kind::Pdf:
        return "Pdf";
    }
    return "";
}

// One device of each kind over a recording surface, as it stands after Constructor.
class DeviceTest : public ::testing::TestWithParam<Kind> {
protected:
    // The screen draws on the preview's paper, while the printer and PDF take ownership of a new
    // recording surface, so mpSurface is taken before that surface is moved into the device.
    DeviceTest() {
        switch (GetParam()) {
        case Kind::Screen: {
            auto screen = std::make_unique<cDevScreen>(mPager, mPreview, [] { return "9"; });
            screen->Constructor();
            mpSurface = &mPreview.mPaper;
            mpDevice = std::move(screen);
            break;
        }
        case Kind::Printer: {
            auto surface = std::make_unique<CRecordingSurface>();
            mpSurface = surface.get();
            auto printer = std::make_unique<cDevPrinter>(mPager, std::move(surface));
            printer->Constructor();
            mpDevice = std::move(printer);
            break;
        }
        case Kind::Pdf: {
            auto surface = std::make_unique<CRecordingSurface>();
            mpSurface = surface.get();
            mpDevice = std::make_unique<cDevPDF>(mPager, std::move(surface), mCD1, PdfNaming{});
            break;
        }
        }
        mpDevice->SetFontStyle(2); // 10 point: 5 per character, 2.5 per blank
    }

    CReportDevice& Dev() { return *mpDevice; }
    // Searches back from the newest call, so it returns the last text drawn; if there is none it
    // throws, which fails the calling test.
    const SurfaceCall& LastText() const {
        for (auto it = mpSurface->Calls().rbegin(); it != mpSurface->Calls().rend(); ++it) {
            if (it->eKind == SurfaceCall::Text) {
                return *it;
            }
        }
        throw std::logic_error("no text drawn");
    }

    CountingPager mPager;
    FakePreview mPreview;
    plat::CommonDialog mCD1;
    CRecordingSurface* mpSurface = nullptr;
    std::unique_ptr<CReportDevice> mpDevice;
};

// The columns fit 54 + column × 12.15 rounded half to even: column 10 is 175.5 → 176, column 30 is
// 418.5 → 418, and column 40 lands on the right margin, 540; column 41 reads 0 and 42 throws.
TEST_P(DeviceTest, ColumnsAndMarginsOfTheLetterPage) {
    const std::pair<int16_t, int32_t> columns[] = {{0, 54},   {10, 176}, {30, 418},
                                                   {4, 103},  {22, 321}, {28, 394},
                                                   {34, 467}, {40, 540}, {41, 0}};
    for (const auto& [col, x] : columns) {
        EXPECT_EQ(Dev().lTab(col), x) << "column " << col;
    }
    EXPECT_THROW(Dev().lTab(42), plat::SubscriptError);
    EXPECT_EQ(Dev().lLMarg(), 54);
    EXPECT_EQ(Dev().lRMarg(), 540);
    EXPECT_EQ(Dev().lPageNum(), 1);
    Dev().SetToTopMarg();
    EXPECT_EQ(Dev().CurY(), 54);
    Dev().SetToBottomMarg();
    EXPECT_EQ(Dev().CurY(), 702);
}

// A line feed moves 12 per step: 1.4 gives 16.8 → 117, 0.125 gives 1.5 → 102 by rounding to the
// even 2, and −2 moves up 24.
TEST_P(DeviceTest, LineFeedsRoundHalvesToEven) {
    const std::pair<float, int32_t> feeds[] = {{1.4f, 117}, {0.125f, 102}, {-2, 76}, {1, 112}};
    for (const auto& [adjust, y] : feeds) {
        Dev().SetCurY(100);
        Dev().LF(adjust);
        EXPECT_EQ(Dev().CurY(), y) << "LF(" << adjust << ")";
    }
}

TEST_P(DeviceTest, LPrintPlacesAtTheColumnWithTheBump) {
    Dev().SetCurY(200);
    Dev().LPrint("a", 0, 0.125f);
    EXPECT_EQ(LastText().dX, 56);
    Dev().LPrint("b", 0, 0.5f);
    EXPECT_EQ(LastText().dX, 60);
    Dev().LPrint("c", 9);
    EXPECT_EQ(LastText().dX, 163);
    EXPECT_EQ(LastText().dY, 200);
}

TEST_P(DeviceTest, LPrintBreaksOnlyBelowTheThresholdLessTheReserve) {
    struct Case {
        int32_t lAdjust;
        int32_t lY;
        bool bBreaks;
    };
    // A line breaks once y passes 702 less the pager's reserve: with no reserve 703 breaks, and
    // with 72 reserved the limit is 630.
    const Case cases[] = {{0, 702, false}, {0, 703, true}, {72, 630, false}, {72, 631, true}};
    for (const Case& c : cases) {
        mPager.mlAdjust = c.lAdjust;
        mPager.miBreaks = 0;
        // The screen's margins move down with every page: y is taken on the current page.
        Dev().SetCurY(Dev().lBottomMarg() - 702 + c.lY);
        Dev().LPrint("x");
        EXPECT_EQ(mPager.miBreaks, c.bBreaks ? 1 : 0) << "y " << c.lY << " reserve " << c.lAdjust;
        // After the new page (and its header, which prints nothing here) the line is
        // on the next page's top margin.
        if (c.bBreaks) {
            EXPECT_EQ(LastText().dY, Dev().lTopMarg());
        }
    }
    // The reserve is read at every LPrint, and a disabled break prints below the margin.
    mPager.miBreaks = 0;
    Dev().SetToBottomMarg();
    // Three feeds of 12 put y 36 below the bottom margin, and the footer is drawn there.
    Dev().LF(3);
    Dev().LPrint("footer", 0, 0, false);
    EXPECT_EQ(mPager.miBreaks, 0);
    EXPECT_EQ(LastText().dY, Dev().lBottomMarg() + 36);
}

// The break callback runs where the header would, and by then the page number is already 2 and y
// already sits on the top margin.
TEST_P(DeviceTest, ANewPageIsCountedAndAtItsTopMarginWhenItsHeaderRuns) {
    int32_t pageSeen = 0;
    int32_t ySeen = 0;
    mPager.mfnOnBreak = [&] {
        pageSeen = Dev().lPageNum();
        ySeen = Dev().CurY();
    };
    Dev().SetCurY(703);
    Dev().LPrint("x");
    EXPECT_EQ(pageSeen, 2);
    EXPECT_EQ(ySeen, Dev().lTopMarg());
}

// Centring uses the 486 between the margins: 40 wide gives 54 + (486 − 40) / 2 = 277, the trimmed
// "ab" gives 54 + 238 = 292, and 500 wide is capped to the line and starts at 54.
TEST_P(DeviceTest, CentringMeasuresTheTrimmedTextCappedAtTheLine) {
    Dev().SetCurY(100);
    Dev().LPrintCenter("12345678"); // 40 wide
    EXPECT_EQ(LastText().dX, 277);
    Dev().LPrintCenter("  ab  "); // measured as "ab", 10 wide, printed with its blanks
    EXPECT_EQ(LastText().dX, 292);
    EXPECT_EQ(LastText().sText, "  ab  ");
    Dev().LPrintCenter(QString(100, 'w')); // 500 wide
    EXPECT_EQ(LastText().dX, 54);
}

TEST_P(DeviceTest, FontStylesAndTheStash) {
    const struct {
        int32_t lStyle;
        double dSize;
        bool bBold;
    } styles[] = {{0, 12, true}, {1, 10, true}, {2, 10, false}, {3, 6, false}};
    for (const auto& s : styles) {
        Dev().SetFontStyle(s.lStyle);
        EXPECT_EQ(mpSurface->Font(), (ReportFont{"Arial", s.dSize, s.bBold}));
        EXPECT_EQ(Dev().FontStyle(), s.lStyle);
    }
    // Another code only sets the face; it reads back as written.
    Dev().SetFontStyle(1);
    Dev().SetFontStyle(7);
    EXPECT_EQ(Dev().FontStyle(), 7);
    EXPECT_EQ(mpSurface->Font(), (ReportFont{"Arial", 10, true}));

    // The stash keeps style 3, so restoring after style 0 brings back its code and its 6-point
    // size.
    Dev().SetFontStyle(3);
    Dev().StashCurrentFont();
    Dev().SetFontStyle(0);
    Dev().RestoreStashFont();
    EXPECT_EQ(Dev().FontStyle(), 3);
    EXPECT_EQ(mpSurface->Font().dSize, 6);
}

TEST_P(DeviceTest, VerticalSeparatorRunsToTheBottomMargin) {
    // Column 10 is x 176; the rule runs from the given y of 300 down to the 702 bottom margin.
    Dev().VertSeparatorBlack(10, 300);
    const auto lines = mpSurface->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->dX, 176);
    EXPECT_EQ(lines[0]->dY, 300);
    EXPECT_EQ(lines[0]->dX2, 176);
    EXPECT_EQ(lines[0]->dY2, 702);
}

INSTANTIATE_TEST_SUITE_P(AllDevices, DeviceTest,
                         ::testing::Values(Kind::Screen, Kind::Printer, Kind::Pdf), KindName);

// Where the devices differ, one row per device.
struct Difference {
    Kind eKind;
    double dRuleY;       // Separator from y 300
    double dRPrintX;     // "1 1" (12.5 wide) ending at column 20 (297)
    double dXAfterPrint; // x after PrintOut("abc") at 100
    int iThickness;      // MakeLine(..., 3)
};

// Its own instantiation below runs the fixture once per device against the table of differences.
class DeviceDifferenceTest : public DeviceTest {};

TEST_P(DeviceDifferenceTest, SeparatorRPrintPrintOutAndLines) {
    const Difference rows[] = {
        {Kind::Screen, 301, 284, 115, 1},
        {Kind::Printer, 301, 284, 115, 1},
        {Kind::Pdf, 300, 285, 100, 3},
    };
    // Every kind has a row, so the search never reaches the end.
    const Difference& row =
        *std::find_if(std::begin(rows), std::end(rows),
                      [](const Difference& d) { return d.eKind == GetParam(); });

    Dev().SetCurY(300);
    Dev().SetCurX(200);
    // The rule starts at column 20, 54 + 243 = 297, and ends at the right margin; on every device
    // it leaves y 3 lower and x back at the left margin.
    Dev().Separator(0, 20);
    auto lines = mpSurface->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->dX, 297);
    EXPECT_EQ(lines[0]->dX2, 540);
    EXPECT_EQ(lines[0]->dY, row.dRuleY);
    EXPECT_EQ(lines[0]->dY2, row.dRuleY);
    EXPECT_EQ(Dev().CurY(), 303);
    EXPECT_EQ(Dev().CurX(), 54);

    // The 12.5-wide "1 1" ends at 297, so its left edge is 284.5, drawn at 284 by the screen and
    // printer and at 285 by the PDF.
    Dev().RPrint("1 1", 20);
    EXPECT_EQ(LastText().dX, row.dRPrintX);
    Dev().RPrint("123", 40); // 15 wide: ends at the right margin on every device
    EXPECT_EQ(LastText().dX, 525);

    Dev().SetCurX(100);
    Dev().PrintOut("abc");
    EXPECT_EQ(Dev().CurX(), row.dXAfterPrint);

    // Only the PDF keeps the thickness of 3; the colour passes through on every device.
    Dev().MakeLine(1, 2, 3, 4, 255, 3);
    lines = mpSurface->Lines();
    EXPECT_EQ(lines.back()->iThickness, row.iThickness);
    EXPECT_EQ(lines.back()->lColor, 255);
}

INSTANTIATE_TEST_SUITE_P(AllDevices, DeviceDifferenceTest,
                         ::testing::Values(Kind::Screen, Kind::Printer, Kind::Pdf), KindName);

} // namespace
