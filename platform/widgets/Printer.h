#pragma once
// The system printer as the report's printer device draws on it: whole pages of US
// Letter with no margins, positions and sizes in points, y growing downward from the top
// edge of the paper, text drawn with its top at the current y. The print job starts with
// the first output and is handed to the printer by EndDoc; the next output starts a new
// job. A printer that cannot be started (none installed, or the driver refuses) throws
// PrinterError at that first output, so the caller can tell the user instead of
// silently printing nothing.

#include "platform/core/Errors.h"
#include "platform/widgets/DeviceFonts.h"

#include <memory>
#include <QFont>
#include <QString>

class QPainter;
class QPrinter;

namespace plat {

class PrinterError : public QvError {
public:
    explicit PrinterError(const QString& asText) : QvError(errDeviceUnavailable, asText) {}
};

class Printer {
public:
    // The default printer, or the named one (as the printer dialog chose it).
    explicit Printer(const QString& asPrinterName = QString());
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString PrinterName() const;
    // Sends the job to a PDF file instead of a printer (print to file, and tests).
    void SetOutputFileName(const QString& asFileName);
    // The job's name in the printer queue.
    void SetDocName(const QString& asName);

    double CurrentX() const { return mdX; }
    void SetCurrentX(double adX) { mdX = adX; }
    double CurrentY() const { return mdY; }
    void SetCurrentY(double adY) { mdY = adY; }

    const QString& FontName() const { return msFontName; }
    void SetFontName(const QString& asName) { msFontName = asName; }
    double FontSize() const { return mdFontSize; }
    void SetFontSize(double adPoints) { mdFontSize = adPoints; }
    bool FontBold() const { return mbFontBold; }
    void SetFontBold(bool abBold) { mbFontBold = abBold; }

    // Draws the text at the current position; CurrentX moves to just after it.
    void Print(const QString& asText);
    // Width and height of the text in the current font, in points.
    double TextWidth(const QString& asText) const;
    double TextHeight(const QString& asText) const;
    // A thin line in the colour (0x00BBGGRR).
    void Line(double adX1, double adY1, double adX2, double adY2, long alColor = 0);

    // Starts a new page of the current job (starting the job when none is open).
    void NewPage();
    // Hands the job to the printer; throws PrinterError when it failed.
    void EndDoc();
    // Drops the open job; nothing more is printed.
    void KillDoc();
    bool bJobOpen() const { return static_cast<bool>(mpPainter); }
    // Pages of the open job (0 when none is open).
    int Page() const { return miPage; }

    QFont CurrentFont() const;

private:
    void EnsureStarted();
    double Scale() const; // device units per point
    // The current face, size and weight on the printer.
    DeviceFonts::Entry& CurrentEntry() const;

    std::unique_ptr<QPrinter> mpPrinter;
    std::unique_ptr<QPainter> mpPainter;
    // The fonts on the printer; reset when the printer's output or job changes.
    mutable DeviceFonts mFonts;
    QString msFontName = "Arial";
    double mdFontSize = 10;
    bool mbFontBold = false;
    double mdX = 0;
    double mdY = 0;
    int miPage = 0;
    bool mbToFile = false;
};

} // namespace plat
