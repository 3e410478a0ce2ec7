/*
 * Answers the report generator's questions for the running program: heading lines and the report
 * folder come from the settings, two options come from the main window's menu check marks, and the
 * error test reads the job's components. The generator is built with this object as its host and
 * runs the Reports menu's reports.
 */
#include "app/CAppReports.h"

#include "app/CSettings.h"

#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menu.h"

#include <utility>

// mReporter is declared last, so it is built after every member it may reach through *this.
CAppReports::CAppReports(CModel& arModel, CSettings& arSettings, plat::Form& arMainWindow,
                         const QString& arLoadsNotAvailable, std::function<QString()> aLine5,
                         CReporter::PreviewWindow aPreview)
    : mrModel(arModel), mrSettings(arSettings), mrMainWindow(arMainWindow),
      mrLoadsNotAvailable(arLoadsNotAvailable), mLine5(std::move(aLine5)),
      mReporter(arModel, *this, std::move(aPreview)) {}

bool CAppReports::bChecked(const char* asMenu) const {
    // Before the main window is loaded, and for a menu item that is absent, an option reads as
    // off.
    if (!mrMainWindow.IsLoaded())
        return false;
    const plat::Menu* pItem = mrMainWindow.pMenuItem(QString::fromLatin1(asMenu));
    return pItem && pItem->Checked();
}

QString CAppReports::sHeading(int aiLine) const {
    constexpr int kProgramLine = 5;
    if (aiLine == kProgramLine)
        return mLine5 ? mLine5() : QString();
    return mrSettings.sHeading(aiLine);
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
        // The first component in error ends the search.
        if (item->bHasError()) {
            return true;
        }
    }
    return false;
}

void CAppReports::EV_ViewReport(int aiKind, int aiSubKind) {
    mReporter.EV_ViewReport(aiKind, static_cast<int16_t>(aiSubKind));
}
