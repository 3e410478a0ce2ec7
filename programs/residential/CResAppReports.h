#pragma once
// The residential program's reports in the running program: installs the residential
// report set in the program's report generator and answers the set's questions over the
// preview window (the equipment airflow, shared with the duct sizing tool, and the
// baseboard dialog); shows the duct sizing tool's report.

#include "ducts/CDuctSize.h"
#include "programs/residential/CResReports.h"

#include <functional>
#include <memory>
#include <QString>

class CCalcR;
class CCFMMgr;
class CReporter;
class frmHotWater;

namespace plat {
class Control;
}

class CResAppReports : public IDuctReportView {
public:
    // The key filter every key typed into the baseboard dialog's lists passes through.
    using KeyFilter = std::function<void(int& aiKeyAscii, plat::Control& arCtl)>;

    // afnPreviewPages: the maximum preview pages setting as stored.
    CResAppReports(CReporter& arReporter, CCalcR& arCalc, CCFMMgr& arCFMMgr, KeyFilter aFilter,
                   std::function<QString()> afnPreviewPages);
    ~CResAppReports() override;
    CResAppReports(const CResAppReports&) = delete;
    CResAppReports& operator=(const CResAppReports&) = delete;

    CResReports& rBodies() { return mBodies; }
    frmHotWater& rHotWater() { return *mpHotWater; }
    // The duct sizing tool's "View full report": its lines in the order of its list.
    void ViewDuctReport(const CDuctSize& arTool) override;
    // A dialog of the reports is open, the baseboard dialog or the airflow question (the
    // key guard lets its typing through).
    bool bDialogOpen() const;

private:
    CReporter& mrReporter;
    const CCFMMgr& mrCFMMgr;
    CResReports mBodies;
    std::unique_ptr<frmHotWater> mpHotWater;
};
