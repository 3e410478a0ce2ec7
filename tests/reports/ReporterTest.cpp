// The report generator: availability, the by-room fitting, the page breaks of a load
// report, and the print and PDF commands.

#include "ReporterFixture.h"

#include "reports/CPdfSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test builds on the fixture's residential report set and recorded preview; tests that need a
// house call AddSmallHouse before viewing a report.
class ReporterTest : public ReporterFixture {};

// Each case removes or restores the design and infiltration items and sets the host's error flag.
// The page names only the first missing piece, checked in the order design, infiltration, errors.
// So the second case, with only the design missing, still names the design even though
// infiltration is present and there is no error.
TEST_F(ReporterTest, NotAvailablePageGivesTheFirstMissingPieceInOrder) {
    struct Case {
        bool bDesign;
        bool bInfilt;
        bool bError;
        const char* sSecond;
        const char* sThird;
    };
    const Case cases[] = {
        {false, false, true, "the Design Conditions component", "is added to the job."},
        {false, true, false, "the Design Conditions component", "is added to the job."},
        {true, false, true, "the Infiltration component", "is added to the job."},
        {true, true, true, "the error conditions are cleared.",
         "Look in the Tree for the red circle."},
    };
    AddSmallHouse();
    for (const Case& c : cases) {
        // The store is brought to the case's state from whatever the previous case left. An item
        // is removed only if it is present, and re-added from the fixture's kept pointer only if
        // it is absent, so the same item is not added twice.
        CAppWide::rItem design, infilt;
        Store().bGetDesign(design);
        Store().bGetInfilt(infilt);
        if (!c.bDesign && design) {
            Store().RemoveFromBldg(*design);
        }
        if (c.bDesign && !design) {
            Store().AddToBldg(mDesign);
        }
        if (!c.bInfilt && infilt) {
            Store().RemoveFromBldg(*infilt);
        }
        if (c.bInfilt && !infilt) {
            Store().AddToBldg(mInfilt);
        }
        mHost.mbError = c.bError;

        // The paper holds exactly the four texts listed below, so each view's page replaces the
        // previous case's page rather than adding to it.
        mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
        const CRecordingSurface& paper = mPreview.mPaper;
        const SurfaceCall* title = paper.Find("Report Not Available");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->dX, 248);
        EXPECT_EQ(title->dY, 66);
        ASSERT_EQ(paper.Lines().size(), 1u);
        EXPECT_EQ(paper.Lines()[0]->dY, 91);
        const std::vector<QString> expected = {
            "Report Not Available", "Reports are not available until", c.sSecond, c.sThird};
        EXPECT_EQ(paper.Texts(), expected);
        EXPECT_EQ(paper.Find("Reports are not available until")->dY, 105);
        EXPECT_EQ(paper.Find(c.sSecond)->dY, 119);
        EXPECT_EQ(paper.Find(c.sThird)->dY, 133);
        // Print and PDF stay switched off while the not-available page is what the preview shows.
        EXPECT_FALSE(mPreview.mbPrint);
        EXPECT_FALSE(mPreview.mbPdf);
        EXPECT_EQ(mPreview.msCaption, "Quorvent Residential 4.0 Report");
    }
    // Each of the four views opened the preview modally once.
    EXPECT_EQ(mPreview.miModal, 4);
}

// A by-room view that succeeds sets the kind, sub-kind and name. A later by-component view that is
// not available leaves all three as they were, so Print and PDF would still refer to the by-room
// report.
TEST_F(ReporterTest, ANotAvailableViewOfAnotherKindKeepsTheKindShown) {
    AddSmallHouse();
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 4);
    EXPECT_TRUE(mPreview.mbPrint && mPreview.mbPdf);
    mHost.mbError = true;
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 2);
    EXPECT_EQ(mReporter.lReportKind(), ResReportKind::ByRoom);
    EXPECT_EQ(mReporter.iReportSubKind(), 4);
    EXPECT_EQ(mReporter.sReportType(), "ByRoomEachComponentSqFt");
    EXPECT_FALSE(mPreview.mbPrint || mPreview.mbPdf);
    // The by-room view takes its kind whatever the availability.
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 6);
    EXPECT_EQ(mReporter.sReportType(), "ByRoomEachComponentSelectionsSqFt");
}

// Names are read at index sub-kind minus one: sub-kinds 1 to 6 for by-room and 1 to 3 for
// by-component. CFM and radiator use sub-kind 0, and the duct report is reached through the
// residential bodies rather than EV_ViewReport.
TEST_F(ReporterTest, ReportTypeNames) {
    AddSmallHouse();
    const char* byRoom[] = {"ByRoomTotalsOnly",
                            "ByRoomTotalsSqFt",
                            "ByRoomEachComponent",
                            "ByRoomEachComponentSqFt",
                            "ByRoomEachComponentSelections",
                            "ByRoomEachComponentSelectionsSqFt"};
    for (int16_t level = 1; level <= 6; ++level) {
        mReporter.EV_ViewReport(ResReportKind::ByRoom, level);
        EXPECT_EQ(mReporter.sReportType(), byRoom[level - 1]);
    }
    const char* byComponent[] = {"ByComponentSortedByGain", "ByComponentSortedByLoss",
                                 "ByComponent"};
    for (int16_t sorting = 1; sorting <= 3; ++sorting) {
        mReporter.EV_ViewReport(ResReportKind::ByComponent, sorting);
        EXPECT_EQ(mReporter.sReportType(), byComponent[sorting - 1]);
    }
    mReporter.EV_ViewReport(ResReportKind::CFM, 0);
    EXPECT_EQ(mReporter.sReportType(), "CFMReport");
    mReporter.EV_ViewReport(ResReportKind::Radiator, 0);
    EXPECT_EQ(mReporter.sReportType(), "RadiatorReport");
    mBodies.EV_ViewDuctSizeReport();
    EXPECT_EQ(mReporter.sReportType(), "DuctReport");
}

// The by-room preview is redrawn with a growing reserve while its last page stays nearly
// empty; the reserve left is always the one the shown rendering used.
TEST_F(ReporterTest, ByRoomFittingRaisesTheReserveOnlyBeforeAnotherRendering) {
    AddSmallHouse();
    std::vector<int32_t> reserves;
    std::vector<int32_t> used;
    ReportKindHooks alwaysNearlyEmpty;
    // Records the reserve each rendering was drawn with, then fills page 1 and puts one line on
    // page 2, so the last page stays nearly empty every time. The generator keeps redrawing with
    // the reserve raised by 72. The list shows it stops after the fifth rendering, leaving 288.
    alwaysNearlyEmpty.fnBody = [&](CReporter& r, IReportDevice& dev) {
        reserves.push_back(r.mlBottomAdjust);
        // Lines until the second page has begun, then one more.
        while (dev.lPageNum() == 1) {
            dev.LPrint("Room", 0);
            dev.LF();
        }
        dev.LPrint("Last room", 0);
        dev.LF();
        // The reference cast throws std::bad_cast unless the preview draws through a cDevScreen.
        used.push_back(dynamic_cast<cDevScreen&>(dev).PageUsed());
    };
    mReporter.SetKindHooks(ResReportKind::ByRoom, alwaysNearlyEmpty);
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    EXPECT_EQ(reserves, (std::vector<int32_t>{0, 72, 144, 216, 288}));
    EXPECT_EQ(mReporter.mlBottomAdjust, 288);
    for (int32_t u : used) {
        EXPECT_LT(u, 40);
    }

    // Forty lines: the reserve grows until the last page is at least 40 % used.
    reserves.clear();
    used.clear();
    ReportKindHooks forty = Lines(40);
    // Wraps the forty-line body so each rendering also records its reserve and the last page's
    // use. The inner body is captured by value before forty.fnBody is replaced.
    forty.fnBody = [&, inner = forty.fnBody](CReporter& r, IReportDevice& dev) {
        reserves.push_back(r.mlBottomAdjust);
        inner(r, dev);
        used.push_back(dynamic_cast<cDevScreen&>(dev).PageUsed());
    };
    mReporter.SetKindHooks(ResReportKind::ByRoom, forty);
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    ASSERT_GE(reserves.size(), 2u);
    ASSERT_LT(reserves.size(), 5u);
    // Every rendering but the last was under 40 % and was drawn with a reserve of 72 times its
    // index: 0, 72, 144 and so on.
    for (size_t i = 0; i + 1 < used.size(); ++i) {
        EXPECT_LT(used[i], 40);
        EXPECT_EQ(reserves[i], static_cast<int32_t>(72 * i));
    }
    EXPECT_GE(used.back(), 40);
    // The reserve kept is the one the shown, last rendering used, not one raised after it.
    EXPECT_EQ(mReporter.mlBottomAdjust, reserves.back());

    // Another kind keeps the reserve the by-room preview left.
    mReporter.SetKindHooks(ResReportKind::ByComponent, Lines(40));
    int32_t seen = -1;
    ReportKindHooks probe;
    // The probe sees the reserve the by-room preview left, because viewing another kind does not
    // reset it.
    probe.fnBody = [&](CReporter& r, IReportDevice&) { seen = r.mlBottomAdjust; };
    mReporter.SetKindHooks(ResReportKind::ByComponent, probe);
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 3);
    EXPECT_EQ(seen, reserves.back());
}

TEST_F(ReporterTest, SecondPageOfALoadReportOnPdfAndScreen) {
    AddSmallHouse();
    // Sixty load lines spill onto a second page, giving both a screen page break and a PDF page
    // break to check.
    mReporter.SetKindHooks(ResReportKind::ByRoom, Lines(60));
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    {
        // Screen: page 2 starts at 846; its first load line lands at 926.
        const CRecordingSurface& paper = mPreview.mPaper;
        // The screen stacks pages on one tall paper, 792 points apart. So page 2's number sits at
        // 792 + 54 = 846, and its first load line is 80 points lower, at 926.
        const SurfaceCall* page2 = paper.Find("Page 2");
        ASSERT_NE(page2, nullptr);
        EXPECT_EQ(page2->dY, 846);
        auto it =
            std::find_if(paper.Calls().begin(), paper.Calls().end(), [page2](const SurfaceCall& c) {
                return c.eKind == SurfaceCall::Text && c.dY > page2->dY &&
                       c.sText.startsWith("Room");
            });
        ASSERT_NE(it, paper.Calls().end());
        EXPECT_EQ(it->dY, 926);
    }

    // The PDF is drawn again onto a recording surface from the fixture's maker, which
    // mpPdfRecording then points at.
    CommonDialogQueue dialogs;
    dialogs.ExpectSave(mTemp.filePath("report.pdf"));
    mReporter.EV_PDF();
    ASSERT_NE(mpPdfRecording, nullptr);
    const auto& calls = mpPdfRecording->Calls();
    const auto newPage = std::find_if(calls.begin(), calls.end(), [](const SurfaceCall& c) {
        return c.eKind == SurfaceCall::NewPage;
    });
    ASSERT_NE(newPage, calls.end());
    // Collects every call from the first page break onward. On the PDF each page has its own
    // coordinates, so page 2's positions start again from its top.
    std::vector<const SurfaceCall*> page2;
    for (auto it = newPage; it != calls.end(); ++it) {
        page2.push_back(&*it);
    }
    auto find = [&page2](const QString& asText) -> const SurfaceCall* {
        for (const SurfaceCall* c : page2) {
            if (c->eKind == SurfaceCall::Text && c->sText == asText) {
                return c;
            }
        }
        return nullptr;
    };
    ASSERT_NE(find("Page 2"), nullptr);
    EXPECT_EQ(find("Page 2")->dX, 54);
    // Page 2's header on the PDF: the page number at 54, the column headings at 78, 90 and 102,
    // the rule at 119, then the first load line at 134.
    EXPECT_EQ(find("Page 2")->dY, 54);
    EXPECT_EQ(find("Building Component")->dY, 78);
    EXPECT_EQ(find("Heat Loss")->dY, 90);
    EXPECT_EQ(find("(BTUH)")->dY, 102);
    const auto rule = std::find_if(page2.begin(), page2.end(), [](const SurfaceCall* c) {
        return c->eKind == SurfaceCall::Line;
    });
    ASSERT_NE(rule, page2.end());
    EXPECT_EQ((*rule)->dY, 119);
    const auto next = std::find_if(page2.begin(), page2.end(), [](const SurfaceCall* c) {
        return c->eKind == SurfaceCall::Text && c->sText.startsWith("Room");
    });
    ASSERT_NE(next, page2.end());
    EXPECT_EQ((*next)->dY, 134);
    // The document is finished by the last call on the surface.
    EXPECT_EQ(calls.back().eKind, SurfaceCall::EndDoc);
}

TEST_F(ReporterTest, FooterOfABodyPastTheMarginGoesOnANewPage) {
    AddSmallHouse();
    ReportKindHooks overrun;
    // The body leaves the position at 720. The footer, whose program line stands at 705, no longer
    // fits after that, so exactly one page break comes before it and "Page 2" is drawn.
    overrun.fnBody = [](CReporter&, IReportDevice& dev) {
        dev.SetCurY(600);
        dev.LPrint("Last line", 0, 0, false);
        dev.SetCurY(720);
    };
    mReporter.SetKindHooks(ResReportKind::ByComponent, overrun);
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    CommonDialogQueue dialogs;
    dialogs.ExpectSave(mTemp.filePath("overrun.pdf"));
    mReporter.EV_PDF();
    const auto& calls = mpPdfRecording->Calls();
    const auto program = std::find_if(calls.begin(), calls.end(), [](const SurfaceCall& c) {
        return c.sText == "Quorvent Residential 4.0";
    });
    ASSERT_NE(program, calls.end());
    EXPECT_EQ(program->dY, 705);
    EXPECT_EQ(std::count_if(calls.begin(), program,
                            [](const SurfaceCall& c) { return c.eKind == SurfaceCall::NewPage; }),
              1);
    EXPECT_NE(mpPdfRecording->Find("Page 2"), nullptr);

    // A body that ends above the margin has its footer on its own last page.
    overrun.fnBody = [](CReporter&, IReportDevice& dev) { dev.SetCurY(690); };
    mReporter.SetKindHooks(ResReportKind::ByComponent, overrun);
    dialogs.ExpectSave(mTemp.filePath("fits.pdf"));
    mReporter.EV_PDF();
    EXPECT_EQ(mpPdfRecording->Find("Page 2"), nullptr);
    EXPECT_EQ(mpPdfRecording->Find("Quorvent Residential 4.0")->dY, 705);
}

TEST_F(ReporterTest, TheQuestionIsAskedOnThePreviewOnly) {
    AddSmallHouse();
    int asked = 0;
    ReportKindHooks hooks;
    // The question hook sets the radiator answers before the body runs; the body reads the BTUH
    // value back to show it arrived.
    hooks.fnQuestion = [&](CReporter&) {
        ++asked;
        mBodies.SetiBbBTUH(575);
        mBodies.SetiBbSafety(20);
    };
    int32_t btuhSeen = 0;
    hooks.fnBody = [&](CReporter&, IReportDevice&) { btuhSeen = mBodies.iBbBTUH(); };
    mReporter.SetKindHooks(ResReportKind::Radiator, hooks);
    mReporter.EV_ViewReport(ResReportKind::Radiator, 0);
    EXPECT_EQ(asked, 1);
    // During this view the preview is shown modeless once and hidden once.
    EXPECT_EQ(mPreview.miModeless, 1);
    EXPECT_EQ(mPreview.miHidden, 1);
    EXPECT_EQ(btuhSeen, 575);

    CommonDialogQueue dialogs;
    dialogs.ExpectSave(mTemp.filePath("radiator.pdf"));
    btuhSeen = 0;
    // The PDF draws the body again with the answer already given, so asked stays 1 and the body
    // still sees 575.
    mReporter.EV_PDF();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(btuhSeen, 575);
}

// --- Print

TEST_F(ReporterTest, ThreeCopiesAreThreeJobsEachFromPageOne) {
    AddSmallHouse();
    mReporter.SetKindHooks(ResReportKind::ByRoom, Lines(60));
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    FilePrinterSurface* printer = nullptr;
    QString printerAsked;
    mReporter.SetPrinterSurfaceMaker([&](const QString& asName) {
        printerAsked = asName;
        auto surface = std::make_unique<FilePrinterSurface>(mTemp.path());
        printer = surface.get();
        return surface;
    });
    // With the printer choice on, the dialog answers printer "Office" with 3 copies, and the maker
    // receives that name.
    mHost.mbPrinterChoice = true;
    CommonDialogQueue dialogs;
    dialogs.ExpectPrinter(plat::PrinterChoice{"Office", 3});
    mReporter.EV_Print();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printerAsked, "Office");
    // NextFile runs in the constructor and after each EndDoc, so after three jobs miJob is 5 and
    // iJobs gives 5 - 2 = 3. The name job-4.pdf is set but never written, which the last check
    // confirms.
    EXPECT_EQ(printer->iJobs(), 3);
    for (int job = 1; job <= 3; ++job) {
        const QString file = printer->sJob(job);
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        // Each copy is a whole two-page job whose first words are "Page 1".
        EXPECT_EQ(PdfInfo(file, "Pages"), "2");
        const auto words = PdfWords(file);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0].sText, "Page");
        EXPECT_EQ(words[1].sText, "1");
    }
    EXPECT_FALSE(QFileInfo::exists(printer->sJob(4)));
}

TEST_F(ReporterTest, PrinterChoiceCancelledOrOffAsksAsItShould) {
    AddSmallHouse();
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    int made = 0;
    mReporter.SetPrinterSurfaceMaker([&](const QString&) -> std::unique_ptr<IReportSurface> {
        ++made;
        return std::make_unique<CRecordingSurface>();
    });
    {
        mHost.mbPrinterChoice = true;
        CommonDialogQueue dialogs;
        // A cancelled printer dialog makes no surface at all.
        dialogs.ExpectPrinter(std::nullopt);
        mReporter.EV_Print();
        EXPECT_EQ(made, 0);
    }
    // Without the choice: no dialog, one copy on the default printer.
    mHost.mbPrinterChoice = false;
    mReporter.EV_Print();
    EXPECT_EQ(made, 1);
}

// The named printer does not exist, so printing fails, and only one box is shown for the three
// copies asked.
TEST_F(ReporterTest, APrinterThatCannotPrintIsToldOnceAndNoMoreCopiesGo) {
    AddSmallHouse();
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    mReporter.SetPrinterSurfaceMaker([](const QString&) -> std::unique_ptr<IReportSurface> {
        return std::make_unique<CPrinterSurface>(
            std::make_unique<plat::Printer>("No Such Printer In This Test"));
    });
    mHost.mbPrinterChoice = true;
    CommonDialogQueue dialogs;
    dialogs.ExpectPrinter(plat::PrinterChoice{"No Such Printer In This Test", 3});
    DialogQueue boxes;
    boxes.ExpectMsgBox(plat::vbOK);
    mReporter.EV_Print();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].sPrompt.startsWith("The report could not be printed."));
}

// --- PDF

class ReporterPdfTest : public ReporterFixture {
protected:
    // Each PDF test starts from a shown ten-line by-room report with a real PDF surface, so real
    // files are written and can be probed.
    ReporterPdfTest() {
        mReporter.SetPdfSurfaceMaker(
            []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); });
        AddSmallHouse();
        mReporter.SetKindHooks(ResReportKind::ByRoom, Lines(10));
        mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    }
    static QByteArray Contents(const QString& asFile) {
        QFile f(asFile);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void Write(const QString& asFile, const QByteArray& aData) {
        QFile f(asFile);
        f.open(QIODevice::WriteOnly);
        f.write(aData);
    }
};

TEST_F(ReporterPdfTest, ProposalFolderAndTheChosenFolderRemembered) {
    CommonDialogQueue dialogs;
    // "pdfdir" names a folder that is gone: the default folder is made and proposed.
    mHost.msPdfDir = mTemp.filePath("deleted");
    const QString fallback = QDir::homePath() + "/Quorvent Reports/";
    dialogs.ExpectSave(std::nullopt);
    mReporter.EV_PDF();
    ASSERT_EQ(dialogs.Saves().size(), 1u);
    EXPECT_EQ(dialogs.Saves()[0].sFileName, fallback + "My_House_ByRoomTotalsOnly");
    EXPECT_EQ(dialogs.Saves()[0].sFilter, "Acrobat (*.pdf)|*.pdf");
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    // Cancel writes nothing and keeps the folder setting.
    EXPECT_TRUE(QDir(fallback).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(mHost.msPdfDir, mTemp.filePath("deleted"));

    // Saved elsewhere, under a name typed without its extension.
    const QString elsewhere = mTemp.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    // The dialog returns a path without .pdf. The file is written as cabin.pdf, and its folder
    // becomes the remembered folder.
    dialogs.ExpectSave(elsewhere + "/cabin");
    mReporter.EV_PDF();
    EXPECT_TRUE(QFileInfo::exists(elsewhere + "/cabin.pdf"));
    EXPECT_EQ(mHost.msPdfDir, elsewhere);
    EXPECT_EQ(PdfInfo(elsewhere + "/cabin.pdf", "Pages"), "1");

    // The next proposal is in that folder, and steps past the file now there.
    Write(elsewhere + "/My_House_ByRoomTotalsOnly.pdf", "older");
    dialogs.ExpectSave(std::nullopt);
    mReporter.EV_PDF();
    EXPECT_EQ(dialogs.Saves().back().sFileName, elsewhere + "/My_House_ByRoomTotalsOnly(2)");
}

TEST_F(ReporterPdfTest, AFolderThatCannotBeWrittenGivesTheBoxAndNoFile) {
    // Root writes into read-only folders; a folder under /proc refuses everyone.
    const QString folder =
        geteuid() == 0 ? QStringLiteral("/proc/quorvent-test") : mTemp.filePath("locked");
    // Only a non-root user has the folder made and then set to 0555, read and search only.
    if (geteuid() != 0) {
        QDir().mkpath(folder);
        ::chmod(folder.toLocal8Bit().constData(), 0555);
    }
    CommonDialogQueue dialogs;
    DialogQueue boxes;
    dialogs.ExpectSave(folder + "/report.pdf");
    // One OK box answers the save failure.
    boxes.ExpectMsgBox(plat::vbOK);
    mReporter.EV_PDF();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].sTitle, "File Saving Problem!");
    EXPECT_EQ(boxes.Shown()[0].sPrompt,
              "ERROR: I cannot save to that filename!  Is the file aleady open?\n"
              "If so, close it, or choose another name.");
    EXPECT_EQ(boxes.Shown()[0].iStyle, plat::vbCritical | plat::vbOKOnly);
    EXPECT_FALSE(QFileInfo::exists(folder + "/report.pdf"));
}

// A report saved over another: the save window asks first; No keeps the file byte for byte
// and shows the save window again, Yes replaces it. The free name proposed asks nothing.
TEST_F(ReporterPdfTest, AnExistingFileChosenIsReplacedOnlyOnYes) {
    // Proposals start in the temporary folder.
    mHost.msPdfDir = mTemp.path();
    const QString other = mTemp.filePath("My_House_ByRoom.pdf");
    Write(other, "the other report");
    CommonDialogQueue dialogs;
    DialogQueue boxes;
    dialogs.ExpectSave(other);
    // No keeps the older file and brings the save window back; that second window is cancelled.
    boxes.ExpectMsgBox(plat::vbNo);
    dialogs.ExpectSave(std::nullopt);
    mReporter.EV_PDF();
    EXPECT_EQ(Contents(other), "the other report");
    ASSERT_EQ(dialogs.Saves().size(), 2u);
    // The second save window proposes the report's own name, not the name just refused.
    EXPECT_EQ(dialogs.Saves()[1].sFileName, mTemp.filePath("My_House_ByRoomTotalsOnly"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].sPrompt,
              "My_House_ByRoom.pdf already exists. Do you want to replace it?");
    EXPECT_EQ(boxes.Shown()[0].iStyle,
              plat::vbYesNo | plat::vbExclamation | plat::vbDefaultButton2);

    // Typed without its extension, answered Yes: the report takes the file's place.
    dialogs.ExpectSave(mTemp.filePath("My_House_ByRoom"));
    boxes.ExpectMsgBox(plat::vbYes);
    mReporter.EV_PDF();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].sPrompt, boxes.Shown()[0].sPrompt);
    // After Yes the file begins with the PDF header and holds the one-page report.
    EXPECT_TRUE(Contents(other).startsWith("%PDF"));
    EXPECT_EQ(PdfInfo(other, "Pages"), "1");

    // The proposal steps past a file of its name, so taking it asks nothing.
    Write(mTemp.filePath("My_House_ByRoomTotalsOnly.pdf"), "older");
    const QString proposal = mTemp.filePath("My_House_ByRoomTotalsOnly(2)");
    dialogs.ExpectSave(proposal);
    mReporter.EV_PDF();
    EXPECT_EQ(dialogs.Saves().back().sFileName, proposal);
    // No new box appears, since the proposed file did not exist.
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(PdfInfo(proposal + ".pdf", "Pages"), "1");
    EXPECT_EQ(Contents(mTemp.filePath("My_House_ByRoomTotalsOnly.pdf")), "older");
}

// A surface whose file cannot be completed.
class FailingAtEnd : public CPdfSurface {
public:
    // Throws at EndDoc, after the whole report has been drawn.
    void EndDoc() override { throw plat::FileError(plat::errDiskFull, "Disk full"); }
};

TEST_F(ReporterPdfTest, AFailureAtTheEndLeavesTheOlderFileAsItWas) {
    const QString target = mTemp.filePath("kept.pdf");
    Write(target, "the older report");
    mReporter.SetPdfSurfaceMaker(
        []() -> std::unique_ptr<IReportSurface> { return std::make_unique<FailingAtEnd>(); });
    CommonDialogQueue dialogs;
    DialogQueue boxes;
    dialogs.ExpectSave(target);
    // Yes to replacing the file, then OK to the save problem box.
    boxes.ExpectMsgBox(plat::vbYes); // replace it
    boxes.ExpectMsgBox(plat::vbOK);
    mReporter.EV_PDF();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].sTitle, "File Saving Problem!");
    // The older contents remain, and the folder holds only kept.pdf, so nothing was written into
    // the target or beside it under another name.
    EXPECT_EQ(Contents(target), "the older report");
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(mTemp.path()).entryList(QDir::Files), QStringList{"kept.pdf"});
}

} // namespace
