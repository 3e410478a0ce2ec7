#pragma once
// The report commands of the running program: owns the report generator with the
// residential report bodies, the equipment airflow of the run and the baseboard dialog;
// answers the generator's questions about the rest of the program (heading lines and
// report settings, the check marks of the main window's menus, whether a component of the
// job is in error); and runs the Reports and Tools menus' reports on the preview. The
// equipment airflow is the program's one CCFMMgr, shared with the duct sizing tool.

#include "reports/CReporter.h"
#include "reports/CResReports.h"
#include "reports/IReportHost.h"
#include "ui/IWindowCommands.h"

#include "ducts/CCFMMgr.h"

#include <functional>
#include <memory>

class CCalcR;
class CDuctSize;
class CCleaner;
class CModel;
class CSettings;
class frmHotWater;

namespace plat {
class Form;
}

class CAppReports : public IReportHost, public IReportCommands {
public:
    // arMainWindow gives the menus' check marks; the key filter checks the baseboard
    // dialog's typing.
    CAppReports(CModel& arModel, CCalcR& arCalc, CSettings& arSettings, plat::Form& arMainWindow,
                const CCleaner& arCleaner, CCFMMgr& arCFMMgr);
    ~CAppReports() override;
    CAppReports(const CAppReports&) = delete;
    CAppReports& operator=(const CAppReports&) = delete;

    CReporter& rReporter() { return mReporter; }
    CResReports& rBodies() { return mBodies; }
    frmHotWater& rHotWater() { return *mpHotWater; }
    // The duct sizing tool's "View full report": its lines in the order of its list.
    // The tool installs it with CDuctSize::SetViewReport.
    void ViewDuctReport(const CDuctSize& arTool);
    // A dialog of the reports is open (the key guard lets its typing through).
    bool bDialogOpen() const;

    // IReportHost
    QString sHeading(int aiLine) const override;
    QString sGetMaxPages() const override;
    QString sGetReportPdfDir() const override;
    void SaveReportPdfDir(const QString& asDir) override;
    bool bPrinterChoice() const override;
    bool bShowTonnage() const override;
    bool bThereIsAnError() const override;
    QString sLoadsNotAvailable() const override {
        return mLoadsNotAvailable ? mLoadsNotAvailable() : QString();
    }
    // Where the reports learn that the last calculation could not finish (the controller).
    void SetLoadsNotAvailable(std::function<QString()> aSource) {
        mLoadsNotAvailable = std::move(aSource);
    }

    // IReportCommands
    void EV_ViewComponentReport(int aiSort) override;
    void EV_ViewByRoomReport(int aiLevel) override;
    void EV_ViewHWReport() override;
    void EV_ViewCFMReport() override;

private:
    std::function<QString()> mLoadsNotAvailable;
    bool bChecked(const char* asMenu) const;

    CModel& mrModel;
    CSettings& mrSettings;
    plat::Form& mrMainWindow;
    CCFMMgr& mrCFMMgr;
    CReporter mReporter;
    CResReports mBodies;
    std::unique_ptr<frmHotWater> mpHotWater;
};
