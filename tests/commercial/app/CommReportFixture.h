#pragma once
// A commercial building in memory, calculated by the commercial calculation, with the
// commercial report set installed in a report generator whose preview, and whose PDF
// output unless a test says otherwise, are recorded.

#include "commercial/app/CCommReports.h"
#include "commercial/calc/loads/CommCalcFixture.h"
#include "reports/ReportFakes.h"
#include "reports/ReportTranscript.h"

#include "reports/CReporter.h"
#include "support/CommonDialogQueue.h"

#include "platform/core/Numbers.h"

#include <memory>
#include <QTemporaryDir>

class CommReportFixture : public CommCalcFixture {
protected:
    CommReportFixture() {
        mReports.Install();
        mReporter.SetPdfSurfaceMaker([this]() -> std::unique_ptr<IReportSurface> {
            auto surface = std::make_unique<CRecordingSurface>();
            mpPdfRecording = surface.get();
            return surface;
        });
    }

    // The whole building of the calculation tests, named "Main Street Store" in Dayton,
    // with its peak load at "1:00 P.M.", calculated and checked.
    void AddBuilding() {
        AddWholeBuilding()->SetsProps(cip::sName, QStringLiteral("1:00 P.M."));
        mTree.Item(mJob->sLUID()).SetText(QStringLiteral("Main Street Store"));
        mJob->SetsProps(cip::sName, QStringLiteral("Main Street Store"));
        CAppWide::rItem design;
        Store().bGetDesign(design);
        design->SetsProps(cip::Design::sLocation, QStringLiteral("Dayton"));
        for (const auto& r : Store().rBldg()) {
            if (r->sProps(cip::sName) == QLatin1String("Wood doors"))
                mDoor = r;
            else if (r->iType() == ctInfilt)
                mInfilt = r;
        }
        mCalc.CalcBldgHLHG();
        mCalc.ErrorCheckBldg();
    }

    static QString Fmt(int64_t allValue) {
        return plat::sFormatLng(static_cast<int32_t>(allValue), false);
    }
    // A transcript line of a name (or texts) and the four load columns.
    static QString Line(const QStringList& aTexts, int32_t alSensible, int32_t alLatent,
                        int32_t alLoss) {
        return (aTexts + QStringList{Fmt(alSensible), Fmt(alLatent),
                                     Fmt(int64_t{alSensible} + alLatent), Fmt(alLoss)})
            .join(QStringLiteral(" | "));
    }
    static QString LoadLine(const QStringList& aTexts, const CItem& arItem) {
        return Line(aTexts, arItem.lVal(cip::lSensible), arItem.lVal(cip::lLatent),
                    arItem.lVal(cip::lLoss));
    }

    // The report last previewed, saved to a PDF recording.
    const CRecordingSurface* SavePdf() {
        CommonDialogQueue dialogs;
        dialogs.ExpectSave(mTemp.filePath("report.pdf"));
        mReporter.EV_PDF();
        return mpPdfRecording;
    }

    QTemporaryDir mTemp;
    FakeReportHost mHost;
    FakePreview mPreview;
    CReporter mReporter{mModel, mHost, [this] { return &mPreview; }};
    CCommReports mReports{mReporter, mCalc};
    CRecordingSurface* mpPdfRecording = nullptr;
    rItem mDoor;
    rItem mInfilt;
};
