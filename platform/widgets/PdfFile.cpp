/*
 * Writes a PDF through a QSaveFile, a QPdfWriter and a QPainter that BeginDoc creates together and
 * EndDoc or AbandonDoc destroys together. A document counts as open while the painter is set. Text
 * goes through one of two DeviceFonts caches: mFonts is bound to the writer while a document is
 * open, and mClosedFonts is bound to a 72 dpi image so that widths can be measured with nothing
 * open.
 */
#include "platform/widgets/PdfFile.h"

#include "platform/core/TreeNodes.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace plat {

namespace {

// Trims and ignores case, so " a4 " gives A4; any other name throws.
QPageSize::PageSizeId PageSizeFromName(const QString& asName) {
    const QString name = asName.trimmed().toLower();
    if (name == "letter") {
        return QPageSize::Letter;
    }
    if (name == "legal") {
        return QPageSize::Legal;
    }
    if (name == "a4") {
        return QPageSize::A4;
    }
    throw InvalidPropertyError("Invalid property value: paper size " + asName);
}

} // namespace

// Red is the low byte, so 0x000000FF gives red 255 and 0x00FF0000 gives blue 255.
QColor ColorFromBGR(long alColor) {
    return QColor(static_cast<int>(alColor & 0xFF), static_cast<int>((alColor >> 8) & 0xFF),
                  static_cast<int>((alColor >> 16) & 0xFF));
}

PdfFile::PdfFile() {
    // No document: measure on a 72 dpi surface like the one a document draws on.
    static const QImage kProbe = [] {
        QImage probe(1, 1, QImage::Format_ARGB32);
        probe.setDotsPerMeterX(2835); // 72 dpi
        probe.setDotsPerMeterY(2835);
        return probe;
    }();
    mClosedFonts.Reset(&kProbe);
}

PdfFile::~PdfFile() {
    AbandonDoc();
}

void PdfFile::SetLengthUnit(int aiUnit) {
    if (aiUnit != 1) {
        throw InvalidPropertyError("Invalid property value: length unit " +
                                   QString::number(aiUnit));
    }
    miLengthUnit = aiUnit;
}

void PdfFile::SetPaperSizeName(const QString& asName) {
    // Called only to check the name: a bad name throws before anything is stored, and the name is
    // stored as given, untrimmed.
    PageSizeFromName(asName);
    msPaperSizeName = asName;
}

void PdfFile::BeginDoc() {
    // Opening again first drops any open document without committing it.
    AbandonDoc();
    if (msFileName.isEmpty()) {
        throw FileError(errPathFileAccess, "Path/File access error: no file name given");
    }
    // File, writer and painter stay in locals until every step has succeeded, so a throw here
    // leaves no document open.
    auto file = std::make_unique<QSaveFile>(msFileName);
    if (!file->open(QIODevice::WriteOnly)) {
        throw FileError(errPathFileAccess,
                        "Path/File access error: " + msFileName + ": " + file->errorString());
    }
    auto writer = std::make_unique<QPdfWriter>(file.get());
    // At 72 dpi, with a point page layout and zero margins, a drawing coordinate is a point
    // measured from the page's top-left corner.
    writer->setResolution(72); // one unit is one point
    writer->setPageLayout(QPageLayout(QPageSize(PageSizeFromName(msPaperSizeName)),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Point));
    writer->setCreator("Quorvent");
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(writer.get())) {
        throw FileError(errPathFileAccess, "Path/File access error: " + msFileName);
    }
    // Without a pen change first, the first line of the document comes out as a hairline.
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing);
    mpFile = std::move(file);
    mpWriter = std::move(writer);
    mpPainter = std::move(painter);
    // The fonts are bound to the writer, so TextOut and TextWidth measure on the document's own
    // device.
    mFonts.Reset(mpWriter.get());
    miPages = 1;
    mdX = mdY = 0;
}

void PdfFile::EndDoc() {
    if (!mpPainter) {
        return;
    }
    const bool painted = mpPainter->end();
    mFonts.Reset(nullptr);
    mpPainter.reset();
    mpWriter.reset(); // flushes nothing more; the painter's end wrote the document
    // The file is moved out first, so the object counts as closed even when the commit fails and
    // this throws.
    std::unique_ptr<QSaveFile> file = std::move(mpFile);
    if (!painted || !file->commit()) {
        const QString why = file->errorString();
        file->cancelWriting();
        throw FileError(errPathFileAccess,
                        "Path/File access error: " + msFileName + " could not be written: " + why);
    }
}

// Works with nothing open; the destructor and BeginDoc both call it.
void PdfFile::AbandonDoc() {
    if (mpPainter) {
        mpPainter->end();
    }
    mFonts.Reset(nullptr);
    mpPainter.reset();
    mpWriter.reset();
    if (mpFile) {
        mpFile->cancelWriting();
    }
    mpFile.reset(); // an uncommitted save file leaves the target untouched
}

void PdfFile::RequireDoc() const {
    if (!mpPainter) {
        throw QvError(errGeneral, "Invalid procedure call: no PDF document is open");
    }
}

void PdfFile::NewPage() {
    RequireDoc();
    if (!mpWriter->newPage()) {
        throw FileError(errPathFileAccess, "Path/File access error: " + msFileName);
    }
    ++miPages;
}

QFont PdfFile::CurrentFont() const {
    return DeviceFonts::MakeFont(msFontName, mdFontSize, mbFontBold);
}

DeviceFonts::Entry& PdfFile::CurrentEntry() const {
    // mpWriter decides which cache is used; it is set and cleared together with the painter.
    return (mpWriter ? mFonts : mClosedFonts).rEntry(msFontName, mdFontSize, mbFontBold);
}

void PdfFile::TextOut(double adX, double adY, const QString& asText) {
    RequireDoc();
    mFonts.DrawText(*mpPainter, CurrentEntry(), ColorFromBGR(mlFontColor), adX, adY, asText);
}

double PdfFile::TextWidth(const QString& asText) const {
    return DeviceFonts::Width(CurrentEntry(), asText);
}

void PdfFile::MoveTo(double adX, double adY) {
    mdX = adX;
    mdY = adY;
}

void PdfFile::LineTo(double adX, double adY) {
    RequireDoc();
    QPen pen(ColorFromBGR(mlPenColor));
    pen.setWidthF(mdPenWidth);
    // Flat caps end the line exactly at its ends instead of extending it by half the pen width.
    pen.setCapStyle(Qt::FlatCap);
    mpPainter->setPen(pen);
    mpPainter->drawLine(QPointF(mdX, mdY), QPointF(adX, adY));
    mFonts.PenChanged();
    // The position moves to the end, so a run of LineTo calls draws a connected path.
    mdX = adX;
    mdY = adY;
}

} // namespace plat
