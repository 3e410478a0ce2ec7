// The blocks that frame every report: the first page's header, the job block, the
// design conditions, the load table's column header and the footer.

#include "reports/CReporter.h"

#include "model/CAppWide.h"
#include "model/CModel.h"

namespace {

// Prints one line of two label and value pairs on the 41-column grid: the left label at column 3
// with its value right-aligned to column 15, and the right label at column 25 with its value
// right-aligned to column 37. A null left label skips the left pair, as the daily range row does.
// The caller makes the line feed.
void Row(IReportDevice& arDev, const char* asLeft, const QString& asLeftValue, const char* asRight,
         const QString& asRightValue) {
    if (asLeft) {
        arDev.LPrint(QString::fromLatin1(asLeft), 3);
        arDev.RPrint(asLeftValue, 15);
    }
    arDev.LPrint(QString::fromLatin1(asRight), 25);
    arDev.RPrint(asRightValue, 37);
}

} // namespace

// A heading counts as shown only when it is non-empty and does not start with a NUL character, so
// a line holding just NUL is hidden like an empty one.
bool CReporter::bHeadingShown(int aiLine) const {
    const QString line = mrHost.sHeading(aiLine);
    return !line.isEmpty() && line.at(0) != QChar(0);
}

// Puts "Page 1" and the date right-aligned to column 40 on the top line. Then come the centred
// title, a rule, the optional standard line, the slogan (heading 5, only when the set allows it),
// the "Prepared By" label with heading 0, and headings 1 to 4. A hidden heading also skips its
// line feed, so the shown ones close up.
void CReporter::PrintPageOneHeader(const QString& asTitle, const QString& asStandardLine) {
    IReportDevice& dev = *rDevice();
    dev.SetToTopMarg();
    dev.LF();
    dev.SetFontStyle(2);
    dev.LPrint(QStringLiteral("Page 1"), 0);
    dev.RPrint(mrHost.sShortDate(), 40);
    dev.SetFontStyle(1);
    dev.LPrintCenter(asTitle);
    dev.LF(1.1f);
    dev.Separator();
    // The spacing around the "Report Prepared By:" label comes from the program's report set, not
    // from this code.
    const PageOneStyle& style = mSet.pageOne;
    if (!asStandardLine.isEmpty()) {
        dev.SetFontStyle(2);
        dev.LPrintCenter(asStandardLine);
        dev.LF();
    }
    if (style.bSlogan && bHeadingShown(5)) {
        dev.SetFontStyle(2);
        dev.LPrintCenter(mrHost.sHeading(5));
        dev.LF();
    }
    if (bHeadingShown(0)) {
        dev.LF(style.fBeforePreparedBy);
        dev.SetFontStyle(1);
        dev.LPrint(QStringLiteral("Report Prepared By:"), 0);
        dev.LF(style.fAfterPreparedBy);
        dev.SetFontStyle(0);
        dev.LPrint(mrHost.sHeading(0), 9);
    }
    dev.LF(1.2f);
    dev.SetFontStyle(2);
    for (int line = 1; line <= 4; ++line) {
        if (bHeadingShown(line)) {
            dev.LPrint(mrHost.sHeading(line), 9);
            dev.LF(1.1f);
        }
    }
}

// Without a building item the lambda gives empty text, so the block still prints its label and
// blank lines. The place line adds ", " and the next two values only when either is non-empty. For
// example, "A", "", "" gives "A", while "A", "B", "" gives "A, B ".
void CReporter::PrintJobBlock() {
    IReportDevice& dev = *rDevice();
    const auto job = rModel().rAppWide().rBuildingItem();
    auto text = [&job](int16_t i) { return job ? job->sProps(i) : QString(); };
    dev.SetFontStyle(1);
    dev.LF(1.2f);
    dev.LPrint(QStringLiteral("For:"), 0);
    dev.SetFontStyle(2);
    dev.LPrint(text(0), 9);
    dev.LF(1.1f);
    dev.LPrint(text(1) + ' ' + text(8), 9);
    dev.LF(1.1f);
    if (!text(2).isEmpty()) {
        dev.LPrint(text(2), 9);
        dev.LF(1.1f);
    }
    QString place = text(3);
    if (!(text(4).isEmpty() && text(5).isEmpty())) {
        place += ", " + text(4) + ' ' + text(5);
    }
    dev.LPrint(place, 9);
}

// A missing design item leaves every value empty, so the standard block still prints all its
// labels with blank values. Numeric values are whole numbers turned into text, because the block
// takes only strings.
void CReporter::PrintDesignConditions() {
    CAppWide::rItem design;
    rModel().rAppWide().bGetDesign(design);
    auto number = [&design](int16_t i) {
        return design ? QString::number(design->iProps(i)) : QString();
    };
    DesignBlockValues values;
    values.sPlace = design ? design->sProps(1) : QString();
    values.sSummerIn = number(4);
    values.sSummerOut = number(2);
    values.sWinterIn = number(5);
    values.sWinterOut = number(3);
    values.sHumidity = number(8);
    values.sGrains = number(6);
    values.sDailyRange = design ? design->sDailyRange() : QString();
    PrintDesignBlock(values);
}

void CReporter::PrintDesignBlock(const DesignBlockValues& arValues) {
    IReportDevice& dev = *rDevice();
    dev.SetFontStyle(1);
    dev.LF(2.1f);
    dev.Separator();
    dev.LPrint(QStringLiteral("Design Conditions:"), 0);
    dev.SetFontStyle(2);
    dev.LPrint(arValues.sPlace, 9);
    dev.LF(1.5f);
    dev.SetFontStyle(1);
    dev.LPrint(QStringLiteral("Indoor:"), 3);
    dev.LPrint(QStringLiteral("Outdoor:"), 25);
    dev.SetFontStyle(2);
    dev.LF(1.1f);
    Row(dev, "Summer temperature:", arValues.sSummerIn, "Summer temperature:", arValues.sSummerOut);
    dev.LF(1.1f);
    Row(dev, "Winter temperature:", arValues.sWinterIn, "Winter temperature:", arValues.sWinterOut);
    dev.LF(1.1f);
    Row(dev, "Relative humidity:", arValues.sHumidity,
        "Summer grains of moisture:", arValues.sGrains);
    dev.LF(1.1f);
    Row(dev, nullptr, QString(), "Daily temperature range:", arValues.sDailyRange);
    dev.LF(1.8f);
    dev.Separator();
}

// Each heading is right-aligned to columns 22, 28, 34 and 40, the columns where PrintLoadColumns
// writes the figures, so headings sit over their numbers. The header ends in the regular style (2)
// with a rule, and the body starts in that style.
void CReporter::PrintLoadTableHeader() {
    IReportDevice& dev = *rDevice();
    dev.SetFontStyle(1);
    dev.LPrint(QStringLiteral("Building Component"), 0);
    dev.RPrint(QStringLiteral("Sensible"), 22);
    dev.RPrint(QStringLiteral("Latent"), 28);
    dev.RPrint(QStringLiteral("Total"), 34);
    dev.RPrint(QStringLiteral("Total"), 40);
    dev.LF();
    dev.RPrint(QStringLiteral("Gain"), 22);
    dev.RPrint(QStringLiteral("Gain"), 28);
    dev.RPrint(QStringLiteral("Heat Gain"), 34);
    dev.RPrint(QStringLiteral("Heat Loss"), 40);
    dev.LF();
    for (int16_t col : {22, 28, 34, 40}) {
        dev.RPrint(QStringLiteral("(BTUH)"), col);
    }
    dev.LF(1.4f);
    dev.SetFontStyle(2);
    dev.Separator();
}

void CReporter::PrintFooter() {
    IReportDevice& dev = *rDevice();
    // A body that ran past the bottom margin gets a page of its own for the footer, so
    // the footer never prints over it.
    const int32_t y = dev.CurY();
    dev.SetToBottomMarg();
    // y grows downward and SetToBottomMarg has just moved the cursor to the bottom margin. On page
    // 1 that margin is 702, so a body that ended at 710 gives 710 > 702 and forces the break. The
    // body's own position is restored before MakeNewPage runs.
    if (y > dev.CurY()) {
        dev.SetCurY(y);
        dev.MakeNewPage();
        dev.SetToBottomMarg();
    }
    dev.SetFontStyle(2);
    dev.Separator();
    const Edition& edition = rModel().rEdition();
    // Page breaking is turned off for this LPrint because the cursor already sits at the bottom
    // margin, inside the reserve where a break check would apply.
    dev.LPrint(edition.sReportProgramLine, 0, 0, false);
    dev.LPrintCenter(edition.sReportMakerLine);
    dev.LF(1.1f);
    dev.SetFontStyle(3);
    dev.LPrintCenter(QStringLiteral("Load calculations are estimates only, actual loads may vary "
                                    "due to weather and construction differences."));
    dev.LF();
    dev.Separator();
}
