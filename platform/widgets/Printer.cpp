/*
 * Drives a high-resolution QPrinter as a page of US Letter measured in points. Callers keep a
 * current position and font in points, and each drawing call multiplies them by the device units
 * per point before painting. The QPainter is made lazily by EnsureStarted at the first output, and
 * opening it is what opens the job. NewPage moves on within that job. EndDoc or KillDoc ends it
 * and drops the painter, so the next output begins a new job. The font cache mFonts is reset
 * whenever the output target or the painter changes.
 */
#include "platform/widgets/Printer.h"

#include "platform/widgets/PdfFile.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace plat {

Printer::Printer(const QString& asPrinterName)
    : mpPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // An empty name leaves the printer that QPrinter starts with.
    if (!asPrinterName.isEmpty()) {
        mpPrinter->setPrinterName(asPrinterName);
    }
    // Full page with zero margins puts the painter's origin at the paper's corner, so position (0,
    // 0) is the top-left edge of the sheet.
    mpPrinter->setFullPage(true);
    mpPrinter->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    mpPrinter->setCopyCount(1); // one job per copy, sent by the caller
    mFonts.Reset(mpPrinter.get());
}

Printer::~Printer() {
    KillDoc();
}

QString Printer::PrinterName() const {
    return mpPrinter->printerName();
}

void Printer::SetOutputFileName(const QString& asFileName) {
    mbToFile = true;
    mpPrinter->setOutputFormat(QPrinter::PdfFormat);
    mpPrinter->setOutputFileName(asFileName);
    // Switching the format resets the page layout: set it again.
    mpPrinter->setFullPage(true);
    mpPrinter->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    mFonts.Reset(mpPrinter.get());
}

void Printer::SetDocName(const QString& asName) {
    mpPrinter->setDocName(asName);
}

// A point is 1/72 inch, so at 600 dpi k is about 8.33, and x = 72 points lands at device x = 600.
double Printer::Scale() const {
    return mpPrinter->resolution() / 72.0;
}

QFont Printer::CurrentFont() const {
    return DeviceFonts::MakeFont(msFontName, mdFontSize, mbFontBold);
}

DeviceFonts::Entry& Printer::CurrentEntry() const {
    return mFonts.rEntry(msFontName, mdFontSize, mbFontBold);
}

void Printer::EnsureStarted() {
    if (mpPainter) {
        return;
    }
    // With no printer installed Qt quietly falls back to a PDF with no file name.
    const bool toPrinter = !mbToFile;
    // A printer job needs a named printer in the native format; otherwise this throws rather than
    // letting begin write an unnamed PDF.
    if (toPrinter && (mpPrinter->printerName().isEmpty() ||
                      mpPrinter->outputFormat() != QPrinter::NativeFormat)) {
        throw PrinterError("No printer is installed. Install a printer, or save the report "
                           "as a PDF file instead.");
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(mpPrinter.get())) {
        throw PrinterError(
            toPrinter ? "The printer \"" + mpPrinter->printerName() + "\" could not be started."
                      : "The file \"" + mpPrinter->outputFileName() + "\" could not be written.");
    }
    painter->setPen(Qt::NoPen);
    mpPainter = std::move(painter);
    mFonts.Reset(mpPrinter.get()); // a new painter: its font and pen are not set yet
    // A fresh job counts from page 1, while Page reads 0 whenever no job is open.
    miPage = 1;
}

void Printer::Print(const QString& asText) {
    EnsureStarted();
    const double k = Scale();
    DeviceFonts::Entry& entry = CurrentEntry();
    // Width is measured in device units and divided back by k, so CurrentX advances in points; 833
    // device units at k 8.33 moves it 100 points.
    mFonts.DrawText(*mpPainter, entry, Qt::black, mdX * k, mdY * k, asText);
    mdX += DeviceFonts::Width(entry, asText) / k;
}

double Printer::TextWidth(const QString& asText) const {
    return DeviceFonts::Width(CurrentEntry(), asText) / Scale();
}

double Printer::TextHeight(const QString& asText) const {
    // Lines are counted as newlines plus one, so "a\nb" is 2 lines of the font's line spacing,
    // converted to points.
    const auto lines = asText.count('\n') + 1;
    return DeviceFonts::Metrics(CurrentEntry()).lineSpacing() * static_cast<double>(lines) /
           Scale();
}

void Printer::Line(double adX1, double adY1, double adX2, double adY2, long alColor) {
    EnsureStarted();
    const double k = Scale();
    QPen pen(ColorFromBGR(alColor));
    pen.setWidthF(k); // one point: the printer's thin line
    pen.setCapStyle(Qt::FlatCap);
    mpPainter->setPen(pen);
    mpPainter->drawLine(QPointF(adX1 * k, adY1 * k), QPointF(adX2 * k, adY2 * k));
    // The line's pen stays on the painter, so the font cache is told its pen was replaced.
    mFonts.PenChanged();
    // The current position ends at the line's second point.
    mdX = adX2;
    mdY = adY2;
}

void Printer::NewPage() {
    if (!mpPainter) {
        // With no open job this first starts one at page 1, and the newPage below then moves it to
        // page 2.
        EnsureStarted();
    }
    if (!mpPrinter->newPage()) {
        throw PrinterError("The printer could not start a new page.");
    }
    ++miPage;
    mdX = mdY = 0;
}

void Printer::EndDoc() {
    if (!mpPainter) {
        return;
    }
    const bool ok = mpPainter->end();
    // The painter is dropped and counters cleared before any failure is thrown, so a failed job
    // still counts as closed and the next output starts a new one.
    mpPainter.reset();
    miPage = 0;
    mdX = mdY = 0;
    if (!ok) {
        throw PrinterError("The print job could not be completed.");
    }
}

void Printer::KillDoc() {
    if (mpPainter) {
        // Aborting before ending the painter discards the job instead of handing it over; the
        // destructor calls this, so a job never ended is dropped with the Printer.
        mpPrinter->abort();
        mpPainter->end();
        mpPainter.reset();
    }
    miPage = 0;
}

} // namespace plat
