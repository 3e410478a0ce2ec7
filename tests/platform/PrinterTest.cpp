/*
 * Drives the Printer through a print job that writes a PDF file, then reads the file back with
 * PdfInfo and PdfWords for the page count, the page size and each word's page and box. SetCurrentX
 * and SetCurrentY place the next output and Print draws there. NewPage starts a page, EndDoc
 * closes the job, and Page counts the pages of the open job.
 */
#include "platform/widgets/Printer.h"
#include "PdfProbe.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QTemporaryDir>

using namespace plat;

TEST(Printer, DrawsFullLetterPagesInPoints) {
    QTemporaryDir dir;
    const QString file = dir.filePath("printed.pdf");
    Printer printer;
    // With an output file set, the job writes the PDF there, so this test needs no installed
    // printer.
    printer.SetOutputFileName(file);
    printer.SetFontName("Arial");
    printer.SetFontSize(10);
    printer.SetFontBold(false);

    // A label and its value printed one after the other on the same line.
    printer.SetCurrentX(54);
    printer.SetCurrentY(54);
    // TextWidth measures with the font just set, in the same units as CurrentX, so the label's end
    // can be predicted before it is printed.
    const double w = printer.TextWidth("Total: ");
    printer.Print("Total: ");
    // Print moves CurrentX past the text by its width and leaves CurrentY alone, so the value
    // lands right after the label.
    EXPECT_NEAR(printer.CurrentX(), 54 + w, 1e-6);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 54);
    printer.Print("12,345");
    printer.Line(54, 70, 540, 70);
    EXPECT_EQ(printer.Page(), 1);
    // NewPage ends page 1, and the larger bold font set after it applies only to what follows.
    printer.NewPage();
    printer.SetFontSize(12);
    printer.SetFontBold(true);
    printer.SetCurrentX(297);
    printer.SetCurrentY(700);
    printer.Print("Last");
    EXPECT_EQ(printer.Page(), 2);
    printer.EndDoc();
    EXPECT_FALSE(printer.bJobOpen());

    // 612 x 792 points is a Letter page.
    EXPECT_EQ(PdfInfo(file, "Pages"), QString("2"));
    EXPECT_TRUE(PdfInfo(file, "Page size").startsWith("612 x 792 pts"));
    const auto words = PdfWords(file);
    const PdfWord* label = FindWord(words, "Total:");
    const PdfWord* value = FindWord(words, "12,345");
    const PdfWord* last = FindWord(words, "Last");
    ASSERT_TRUE(label && value && last);
    // Across, a word must sit within half a point; down, the check allows about two points.
    EXPECT_NEAR(label->xMin, 54, 0.5);
    EXPECT_NEAR(label->yMin, 54, 2);
    EXPECT_NEAR(value->xMin, 54 + w, 0.5);
    EXPECT_EQ(last->iPage, 2);
    EXPECT_NEAR(last->xMin, 297, 0.5);
    EXPECT_NEAR(last->yMin, 700, 2.5);
}

TEST(Printer, WithNoPrinterTheFirstOutputIsReported) {
    // The check only holds where no printer exists; with one, the first Print would start a real
    // job.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed here";
    }
    Printer printer;
    // With no output file and no printer, each drawing call throws and leaves no job open, and
    // EndDoc then does nothing.
    EXPECT_THROW(printer.Print("lost"), PrinterError);
    EXPECT_THROW(printer.Line(0, 0, 10, 10), PrinterError);
    EXPECT_FALSE(printer.bJobOpen());
    EXPECT_NO_THROW(printer.EndDoc());
    // Measuring needs no job and still works.
    EXPECT_GT(printer.TextWidth("width"), 0);
}

TEST(Printer, EachEndDocClosesAJobAndTheNextOutputStartsAnother) {
    QTemporaryDir dir;
    Printer printer;
    printer.SetOutputFileName(dir.filePath("copy.pdf"));
    for (int copy = 1; copy <= 2; ++copy) {
        printer.SetCurrentX(54);
        printer.SetCurrentY(54);
        printer.Print("Copy");
        EXPECT_EQ(printer.Page(), 1);
        printer.EndDoc();
        // EndDoc sets Page back to 0, and the next Print opens a new job on page 1.
        EXPECT_EQ(printer.Page(), 0);
    }
    // Both jobs write the same file, so the second replaces the first and the file holds one page.
    EXPECT_EQ(PdfInfo(dir.filePath("copy.pdf"), "Pages"), QString("1"));
}
