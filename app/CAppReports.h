#pragma once
// The report commands of the running program: owns the report generator, in which the
// program installs its report set; answers the generator's questions about the rest of
// the program (heading lines and report settings, the check marks of the main window's
// menus, whether a component of the job is in error); and runs the Reports menu's
// reports on the preview.

#include "reports/CReporter.h"
#include "reports/IReportHost.h"
#include "ui/IWindowCommands.h"

#include <functional>

class CModel;
class CSettings;

namespace plat {
class Form;
}

class CAppReports : public IReportHost, public IReportCommands {
public:
    // arMainWindow gives the menus' check marks; arLoadsNotAvailable is why the last
    // calculation could not finish, as the controller keeps it (empty when it finished);
    // aLine5 gives the program's own heading line 5, printed under the title (none:
    // empty); aPreview where
    // previews show (the generator's own window when not given).
    CAppReports(CModel& arModel, CSettings& arSettings, plat::Form& arMainWindow,
                const QString& arLoadsNotAvailable, std::function<QString()> aLine5 = {},
                CReporter::PreviewWindow aPreview = {});
    // The reason is kept by reference, so a temporary one is refused.
    CAppReports(CModel&, CSettings&, plat::Form&, QString&&, std::function<QString()> = {},
                CReporter::PreviewWindow = {}) = delete;
    CAppReports(const CAppReports&) = delete;
    CAppReports& operator=(const CAppReports&) = delete;

    CReporter& rReporter() { return mReporter; }

    // IReportHost: lines 0 to 4 from the settings, 5 the program's own.
    QString sHeading(int aiLine) const override;
    QString sGetReportPdfDir() const override;
    void SaveReportPdfDir(const QString& asDir) override;
    bool bPrinterChoice() const override;
    bool bShowTonnage() const override;
    bool bThereIsAnError() const override;
    QString sLoadsNotAvailable() const override { return mrLoadsNotAvailable; }

    // IReportCommands
    void EV_ViewReport(int aiKind, int aiSubKind) override;

private:
    bool bChecked(const char* asMenu) const;

    CModel& mrModel;
    CSettings& mrSettings;
    plat::Form& mrMainWindow;
    const QString& mrLoadsNotAvailable;
    std::function<QString()> mLine5;
    CReporter mReporter;
};
