#pragma once
// A residential job with a report generator whose preview is recorded, the residential
// report set installed, and helpers that print to files and write PDF files into a
// temporary folder.

#include "ReportFakes.h"

#include "programs/residential/CResReports.h"
#include "reports/cDevScreen.h"
#include "reports/CPrinterSurface.h"
#include "reports/CReporter.h"

#include "calc/CCalcR.h"
#include "ducts/CCFMMgr.h"
#include "model/IMsgSink.h"
#include "ui/CCleaner.h"

#include "model/ModelFixture.h"
#include "platform/PdfProbe.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"

#include <memory>
#include <QTemporaryDir>

// A printer that sends every job to a file of its own: job-1.pdf, job-2.pdf...
class FilePrinterSurface : public CPrinterSurface {
public:
    explicit FilePrinterSurface(QString asFolder)
        : CPrinterSurface(std::make_unique<plat::Printer>()), msFolder(std::move(asFolder)) {
        NextFile();
    }
    void EndDoc() override {
        CPrinterSurface::EndDoc();
        NextFile();
    }
    int iJobs() const { return miJob - 2; } // the next file is already set
    QString sJob(int aiJob) const { return msFolder + "/job-" + QString::number(aiJob) + ".pdf"; }

private:
    void NextFile() { rPrinter().SetOutputFileName(sJob(miJob++)); }
    QString msFolder;
    int miJob = 1;
};

class ReporterFixture : public ModelFixture {
protected:
    ReporterFixture() {
        mBodies.Install();
        mReporter.SetPdfSurfaceMaker([this]() -> std::unique_ptr<IReportSurface> {
            auto surface = std::make_unique<CRecordingSurface>();
            mpPdfRecording = surface.get();
            return surface;
        });
    }

    // The job "My House" in Dayton with its design conditions and infiltration.
    void AddSmallHouse() {
        mJob = Add(Codes().iJob, "My House");
        mJob->SetsProps(1, "12");
        mJob->SetsProps(8, "Elm St");
        mJob->SetsProps(3, "Dayton");
        mJob->SetsProps(4, "OH");
        mJob->SetsProps(5, "45402");
        mDesign = Add(Codes().iDesign, "Design", mJob);
        mDesign->SetsProps(1, "Dayton");
        const int32_t values[] = {0, 0, 91, -1, 75, 70, 99, 2, 50};
        for (int16_t i = 2; i <= 8; ++i) {
            mDesign->SetiProps(i, values[i]);
        }
        mInfilt = Add(Codes().iInfilt, "Infiltration", mJob);
    }

    // A body of that many load lines.
    static ReportKindHooks Lines(int aiLines) {
        ReportKindHooks hooks;
        hooks.fnBody = [aiLines](CReporter&, IReportDevice& dev) {
            for (int i = 1; i <= aiLines; ++i) {
                dev.LPrint("Room " + QString::number(i), 0);
                dev.RPrint("1,234 ", 40);
                dev.LF();
            }
        };
        return hooks;
    }

    QTemporaryDir mTemp;
    FakeReportHost mHost;
    FakePreview mPreview;
    // Where previews show: the recorded preview unless a test shows them in a window.
    IPreviewHost* mpPreview = &mPreview;
    CReporter mReporter{mModel, mHost, [this] { return mpPreview; }};
    CCalcR mCalc{mModel, CNoMsgSink::rShared()};
    CCleaner mCleaner;
    CCFMMgr mCFM{mModel, mCleaner};
    CResReports mBodies{mReporter, mCalc, mCFM, [this] { return mHost.msMaxPages; }};
    CRecordingSurface* mpPdfRecording = nullptr;
    std::shared_ptr<CItem> mJob;
    std::shared_ptr<CItem> mDesign;
    std::shared_ptr<CItem> mInfilt;
};
