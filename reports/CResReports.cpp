/*
 * Connects the residential report bodies to the shared report generator. Install registers hook
 * lambdas for each report kind, and these lambdas capture this, so the object must outlive the
 * generator's use of them. The question hooks read the stored functions when they run, so
 * SetAirflowQuestion and SetBaseboardQuestion work before or after Install. Dev and Model go
 * through the generator on every call, so the bodies always draw on the device the generator
 * currently holds.
 */
#include "reports/CResReports.h"

#include "reports/CReporter.h"

#include "calc/CCalcR.h"
#include "ducts/CCFMMgr.h"
#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

CResReports::CResReports(CReporter& arReporter, CCalcR& arCalc, CCFMMgr& arCFMMgr)
    : mrReporter(arReporter), mrCalc(arCalc), mrCFMMgr(arCFMMgr) {}

// The by-room and by-component kinds get no column header hook, so they keep the load-table
// header. The airflow body checks by-house or by-zone mode when it draws, not at install time. A
// question hook with no question set does nothing.
void CResReports::Install() {
    ReportKindHooks byRoom;
    byRoom.fnBody = [this](CReporter&, IReportDevice&) { PrintByRoomBody(); };
    mrReporter.SetKindHooks(ReportKind::ByRoom, std::move(byRoom));

    ReportKindHooks byComponent;
    byComponent.fnBody = [this](CReporter&, IReportDevice&) { PrintComponentBody(); };
    mrReporter.SetKindHooks(ReportKind::ByComponent, std::move(byComponent));

    ReportKindHooks airflow;
    airflow.fnBody = [this](CReporter&, IReportDevice&) {
        if (mrCFMMgr.bIsByHouse()) {
            PrintCFMByHouse();
        } else {
            PrintCFMByZone();
        }
    };
    airflow.fnQuestion = [this](CReporter&) {
        if (mfnAskAirflow) {
            mfnAskAirflow();
        }
    };
    airflow.fnColumnHeader = [this](CReporter&, IReportDevice&) { PrintCFMHeader(); };
    mrReporter.SetKindHooks(ReportKind::CFM, std::move(airflow));

    ReportKindHooks baseboard;
    baseboard.fnBody = [this](CReporter&, IReportDevice&) { PrintBaseboardBody(); };
    baseboard.fnQuestion = [this](CReporter& arReporter) {
        if (mfnAskBaseboard) {
            mfnAskBaseboard(arReporter);
        }
    };
    baseboard.fnColumnHeader = [this](CReporter&, IReportDevice&) { PrintBaseboardHeader(); };
    mrReporter.SetKindHooks(ReportKind::Radiator, std::move(baseboard));

    ReportKindHooks duct;
    duct.fnBody = [this](CReporter&, IReportDevice&) { PrintDuctLines(); };
    duct.fnColumnHeader = [this](CReporter&, IReportDevice&) { PrintDuctTableHeader(); };
    mrReporter.SetKindHooks(ReportKind::Duct, std::move(duct));
}

IReportDevice& CResReports::Dev() const {
    return *mrReporter.rDevice();
}

CModel& CResReports::Model() const {
    return mrReporter.rModel();
}

const plat::TreeNode* CResReports::pFirstTopNode() const {
    const auto job = Model().rAppWide().rBuildingItem();
    // Returns null without a building item. Otherwise it returns the first child of the job's tree
    // node.
    return job ? job->rMyNode().Child() : nullptr;
}

CItem* CResReports::pItemOf(const plat::TreeNode& arNode) const {
    // Finds the item by the node's key in the app-wide store and hands back a raw pointer from the
    // returned handle.
    return Model().rAppWide().rGetItemByKey(arNode.Key()).get();
}
