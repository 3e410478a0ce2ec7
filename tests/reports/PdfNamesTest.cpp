// The name and folder a PDF report is first offered under.

#include "reports/PdfNames.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

namespace {

TEST(PdfNames, ProposalFromFolderJobAndReportType) {
    struct Case {
        const char* sJob;
        const char* sType;
        QSet<QString> existing;
        const char* sProposal;
    };
    const Case cases[] = {
        {"Lake Cabin", "ByRoomTotalsOnly", {}, "/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly"},
        {"Lake Cabin",
         "ByRoomTotalsOnly",
         {"/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly.pdf"},
         "/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly(2)"},
        {"Lake Cabin",
         "ByRoomTotalsOnly",
         {"/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly.pdf",
          "/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly(2).pdf",
          "/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly(3).pdf"},
         "/home/u/Reports/Lake_Cabin_ByRoomTotalsOnly(4)"},
        // A name without ".pdf" does not count as taken.
        {"Lake Cabin",
         "CFMReport",
         {"/home/u/Reports/Lake_Cabin_CFMReport"},
         "/home/u/Reports/Lake_Cabin_CFMReport"},
        {" O'Hara & Sons ", "CFMReport", {}, "/home/u/Reports/O_Hara___Sons_CFMReport"},
        // Nothing in a job name leads out of the folder.
        {"../../etc/x", "DuctReport", {}, "/home/u/Reports/______etc_x_DuctReport"},
        {"", "RadiatorReport", {}, "/home/u/Reports/_RadiatorReport"},
    };
    for (const Case& c : cases) {
        const auto exists = [&c](const QString& asPath) { return c.existing.contains(asPath); };
        EXPECT_EQ(sProposePdfName("/home/u/Reports", c.sJob, c.sType, exists), c.sProposal)
            << c.sJob;
    }
    // A folder given with its closing '/' gives the same name.
    EXPECT_EQ(sProposePdfName("/home/u/Reports/", "Lake Cabin", "DuctReport",
                              [](const QString&) { return false; }),
              "/home/u/Reports/Lake_Cabin_DuctReport");
}

TEST(PdfNames, FolderFallsBackToTheCreatedDefault) {
    QTemporaryDir root;
    const QString fallback = root.filePath("Quorvent Reports/");
    const QString kept = root.filePath("kept");
    QDir().mkpath(kept);

    EXPECT_EQ(sReportPdfFolder(kept, fallback), kept);
    EXPECT_FALSE(QFileInfo::exists(fallback));

    EXPECT_EQ(sReportPdfFolder(root.filePath("deleted"), fallback), fallback);
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    EXPECT_EQ(sReportPdfFolder("", fallback), fallback);

    // A default that cannot be made is still proposed.
    const QString blocked = root.filePath("file");
    QFile(blocked).open(QIODevice::WriteOnly);
    EXPECT_EQ(sReportPdfFolder("", blocked + "/Reports/"), blocked + "/Reports/");
}

} // namespace
