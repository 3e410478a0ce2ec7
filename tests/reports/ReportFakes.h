#pragma once
// Stand-ins for what the output devices and the report generator reach: a page-break
// host that counts breaks, a preview window that records onto a CRecordingSurface, and
// fixed settings and menu states.

#include "reports/CRecordingSurface.h"
#include "reports/IPreviewHost.h"
#include "reports/IReportHost.h"
#include "reports/IReportPager.h"

#include "platform/widgets/CommonDialog.h"
#include "support/QtPrinters.h"

#include <array>
#include <functional>
#include <QString>

class CountingPager : public IReportPager {
public:
    int32_t lBottomAdjust() const override { return mlAdjust; }
    void DoNewPage() override {
        ++miBreaks;
        if (mfnOnBreak) {
            mfnOnBreak();
        }
    }
    int32_t mlAdjust = 0;
    int miBreaks = 0;
    std::function<void()> mfnOnBreak;
};

class FakePreview : public IPreviewHost {
public:
    void LayOut() override {
        ++miLayOuts;
        mPaper.Clear();
        mdHeight = 792;
        mbPrint = mbPdf = true;
    }
    void SetCaption(const QString& asCaption) override { msCaption = asCaption; }
    IReportSurface& rPaper() override { return mPaper; }
    double dPaperHeight() const override { return mdHeight; }
    void SetPaperHeight(double adPoints) override { mdHeight = adPoints; }
    void ClearPaper() override { mPaper.Clear(); }
    // A 16-point window font: break labels sit 8 points above the marks.
    double dWindowLineHeight() const override { return 16; }
    void SetPrintEnabled(bool abEnabled) override { mbPrint = abEnabled; }
    void SetPdfEnabled(bool abEnabled) override { mbPdf = abEnabled; }
    plat::CommonDialog& rCD1() override { return mCD1; }
    void ShowModal() override {
        ++miModal;
        if (mfnWhileModal) {
            mfnWhileModal();
        }
    }
    void ShowModeless() override { ++miModeless; }
    void Hide() override { ++miHidden; }

    CRecordingSurface mPaper;
    double mdHeight = 792;
    bool mbPrint = true;
    bool mbPdf = true;
    QString msCaption;
    plat::CommonDialog mCD1;
    int miLayOuts = 0;
    int miModal = 0;
    int miModeless = 0;
    int miHidden = 0;
    std::function<void()> mfnWhileModal; // what the user does in the open preview
};

class FakeReportHost : public IReportHost {
public:
    QString sHeading(int aiLine) const override { return masHeading.at(aiLine); }
    QString sGetReportPdfDir() const override { return msPdfDir; }
    void SaveReportPdfDir(const QString& asDir) override { msPdfDir = asDir; }
    bool bPrinterChoice() const override { return mbPrinterChoice; }
    bool bShowTonnage() const override { return mbShowTonnage; }
    bool bThereIsAnError() const override { return mbError; }
    QString sShortDate() const override { return msDate; }

    std::array<QString, 6> masHeading;
    QString msMaxPages = "3"; // the residential preview's page limit
    QString msPdfDir;
    bool mbPrinterChoice = false;
    bool mbShowTonnage = false;
    bool mbError = false;
    QString msDate = "12/12/2026";
};
