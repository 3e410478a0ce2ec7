#include "app/CAppReports.h"

#include "app/CSettings.h"
#include "reports/frmHotWater.h"
#include "reports/IPreviewHost.h"
#include "ui/CCleaner.h"

#include "ducts/CDuctSize.h"

#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menu.h"

CAppReports::CAppReports(CModel& arModel, CCalcR& arCalc, CSettings& arSettings,
                         plat::Form& arMainWindow, const CCleaner& arCleaner, CCFMMgr& arCFMMgr)
    : mrModel(arModel), mrSettings(arSettings), mrMainWindow(arMainWindow), mrCFMMgr(arCFMMgr),
      mReporter(arModel, *this), mBodies(mReporter, arCalc, mrCFMMgr) {
    mBodies.Install();
    mpHotWater = std::make_unique<frmHotWater>(mReporter,
                                               [&arCleaner](int& aiKeyAscii, plat::Control& arCtl) {
                                                   arCleaner.CheckKeyPressed(aiKeyAscii, arCtl);
                                               });
    // The equipment airflow is asked over the preview; the duct tool reads the same answers.
    mBodies.SetAirflowQuestion([this] { mrCFMMgr.GetHouseCFM(mReporter.rPreview().pOwnerForm()); });
    mBodies.SetBaseboardQuestion(
        [this](CReporter& arReporter) { mpHotWater->Ask(arReporter.rPreview().pOwnerForm()); });
}

CAppReports::~CAppReports() {
    if (mpHotWater && mpHotWater->IsLoaded()) {
        mpHotWater->Unload(plat::vbAppWindows);
    }
}

bool CAppReports::bDialogOpen() const {
    return mpHotWater && mpHotWater->IsLoaded() && mpHotWater->Visible();
}

void CAppReports::ViewDuctReport(const CDuctSize& arTool) {
    std::vector<CDuctLine> lines;
    for (const CDuctLine* line : arTool.ReportLinesInOrder()) {
        lines.push_back(*line);
    }
    mReporter.EV_ViewDuctSizeReport(std::move(lines));
}

bool CAppReports::bChecked(const char* asMenu) const {
    if (!mrMainWindow.IsLoaded())
        return false;
    const plat::Menu* pItem = mrMainWindow.pMenuItem(QString::fromLatin1(asMenu));
    return pItem && pItem->Checked();
}

QString CAppReports::sHeading(int aiLine) const {
    return mrSettings.sHeading(aiLine);
}

QString CAppReports::sGetMaxPages() const {
    return mrSettings.sGetMaxPages();
}

QString CAppReports::sGetReportPdfDir() const {
    return mrSettings.sGetReportPdfDir();
}

void CAppReports::SaveReportPdfDir(const QString& asDir) {
    mrSettings.SaveReportPdfDir(asDir);
}

bool CAppReports::bPrinterChoice() const {
    return bChecked("mnubPrinterChoice");
}

bool CAppReports::bShowTonnage() const {
    return bChecked("mnubShowTonnage");
}

bool CAppReports::bThereIsAnError() const {
    // An error (not a warning) in any component of the job.
    for (const auto& item : mrModel.rAppWide().rBldg()) {
        if (item->bHasError()) {
            return true;
        }
    }
    return false;
}

void CAppReports::EV_ViewComponentReport(int aiSort) {
    mReporter.EV_ViewComponentReport(static_cast<int16_t>(aiSort));
}

void CAppReports::EV_ViewByRoomReport(int aiLevel) {
    mReporter.EV_ViewByRoomReport(static_cast<int16_t>(aiLevel));
}

void CAppReports::EV_ViewHWReport() {
    mReporter.EV_ViewHWReport();
}

void CAppReports::EV_ViewCFMReport() {
    mReporter.EV_ViewCFMReport();
}
