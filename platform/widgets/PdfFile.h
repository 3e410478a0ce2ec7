#pragma once
// The PDF writer the report's PDF device draws through. One unit is one point on a
// Letter page with no margins; y grows downward from the top edge of the page, and
// TextOut puts the top of the text at y. The file is written to a temporary file beside
// the target and takes the target's name only when EndDoc completes, so a failed or
// abandoned export never leaves a half-written PDF or destroys an older file.
//
// Calling order: LengthUnit, PaperSizeName, FileName, BeginDoc, then fonts, text, lines
// and NewPage in any order, EndDoc. BeginDoc again while a document is open abandons it.

#include "platform/core/Errors.h"
#include "platform/widgets/DeviceFonts.h"

#include <memory>
#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QPdfWriter;
class QSaveFile;

namespace plat {

class PdfFile {
public:
    PdfFile();
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // 1: points, the only unit supported; anything else throws InvalidPropertyError.
    int LengthUnit() const { return miLengthUnit; }
    void SetLengthUnit(int aiUnit);
    // "Letter", "Legal" or "A4" (case does not count); others throw InvalidPropertyError.
    const QString& PaperSizeName() const { return msPaperSizeName; }
    void SetPaperSizeName(const QString& asName);
    const QString& FileName() const { return msFileName; }
    void SetFileName(const QString& asFileName) { msFileName = asFileName; }

    // Opens the document; throws FileError when the file cannot be created.
    void BeginDoc();
    // Completes the file; throws FileError when it cannot be written (the target is then
    // left as it was). Does nothing when no document is open.
    void EndDoc();
    // Drops an open document without writing anything.
    void AbandonDoc();
    bool bDocOpen() const { return static_cast<bool>(mpPainter); }
    // Starts the next page; the page count is 1 after BeginDoc.
    void NewPage();
    int PageCount() const { return miPages; }

    const QString& FontName() const { return msFontName; }
    void SetFontName(const QString& asName) { msFontName = asName; }
    double FontSize() const { return mdFontSize; }
    void SetFontSize(double adPoints) { mdFontSize = adPoints; }
    bool FontBold() const { return mbFontBold; }
    void SetFontBold(bool abBold) { mbFontBold = abBold; }
    // Colours are 0x00BBGGRR values; 0 is black.
    long FontColor() const { return mlFontColor; }
    void SetFontColor(long alColor) { mlFontColor = alColor; }

    // Draws the text with its top at y in the current font; moves no position.
    void TextOut(double adX, double adY, const QString& asText);
    // The width of the text in the current font, in points. Works with no document open.
    double TextWidth(const QString& asText) const;

    double PenWidth() const { return mdPenWidth; }
    void SetPenWidth(double adPoints) { mdPenWidth = adPoints; }
    long PenColor() const { return mlPenColor; }
    void SetPenColor(long alColor) { mlPenColor = alColor; }
    void MoveTo(double adX, double adY);
    // A straight line from the current position; the position moves to its end.
    void LineTo(double adX, double adY);

    // The font TextOut and TextWidth use.
    QFont CurrentFont() const;

private:
    void RequireDoc() const;
    // The current face, size and weight on the open document, or with no document open
    // on a 72 dpi surface.
    DeviceFonts::Entry& CurrentEntry() const;

    int miLengthUnit = 1;
    QString msPaperSizeName = "Letter";
    QString msFileName;
    QString msFontName = "Arial";
    double mdFontSize = 10;
    bool mbFontBold = false;
    long mlFontColor = 0;
    double mdPenWidth = 1;
    long mlPenColor = 0;
    double mdX = 0;
    double mdY = 0;
    int miPages = 0;

    // Destroyed painter first, then writer, then file (members go in reverse order).
    std::unique_ptr<QSaveFile> mpFile;
    std::unique_ptr<QPdfWriter> mpWriter;
    std::unique_ptr<QPainter> mpPainter;
    // The fonts of the open document; reset when a document begins or ends, since
    // metrics belong to the device they were made on.
    mutable DeviceFonts mFonts;
    // The fonts measured with no document open, on a 72 dpi surface: they stay, as
    // nothing of a document is in them.
    mutable DeviceFonts mClosedFonts;
};

// 0x00BBGGRR, as the program passes colours, to a QColor.
QColor ColorFromBGR(long alColor);

} // namespace plat
