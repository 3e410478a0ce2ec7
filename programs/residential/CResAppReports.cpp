/*
 * Wires the residential report bodies into the running program. mBodies is built before the
 * baseboard dialog, which reads it, and is then installed in the reporter. The two question
 * callbacks capture this, so they rely on this object outliving mBodies' use of them.
 */
#include "programs/residential/CResAppReports.h"

#include "programs/residential/frmHotWater.h"
#include "reports/CReporter.h"
#include "reports/IPreviewHost.h"

#include "ducts/CCFMMgr.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmCFMQuest.h"

CResAppReports::CResAppReports(CReporter& arReporter, CCalcR& arCalc, CCFMMgr& arCFMMgr,
                               KeyFilter aFilter, std::function<QString()> afnPreviewPages)
    : mrReporter(arReporter), mrCFMMgr(arCFMMgr),
      mBodies(arReporter, arCalc, arCFMMgr, std::move(afnPreviewPages)),
      mpHotWater(std::make_unique<frmHotWater>(mBodies, std::move(aFilter))) {
    mBodies.Install();
    // The equipment airflow is asked over the preview; the duct tool reads the same answers.
    mBodies.SetAirflowQuestion(
        [this, &arCFMMgr] { arCFMMgr.GetHouseCFM(mrReporter.rPreview().pOwnerForm()); });
    mBodies.SetBaseboardQuestion(
        [this](CResReports&) { mpHotWater->Ask(mrReporter.rPreview().pOwnerForm()); });
}

CResAppReports::~CResAppReports() {
    if (mpHotWater && mpHotWater->IsLoaded()) {
        mpHotWater->Unload(plat::vbAppWindows);
    }
}

bool CResAppReports::bDialogOpen() const {
    const auto shown = [](const plat::Form* apForm) {
        return apForm && apForm->IsLoaded() && apForm->Visible();
    };
    // pQuestion may be null when no airflow question exists.
    return shown(mpHotWater.get()) || shown(mrCFMMgr.pQuestion());
}

void CResAppReports::ViewDuctReport(const CDuctSize& arTool) {
    std::vector<CDuctLine> lines;
    // The lines are copied by value, so the report keeps its own data apart from the tool.
    for (const CDuctLine* line : arTool.ReportLinesInOrder()) {
        lines.push_back(*line);
    }
    mBodies.EV_ViewDuctSizeReport(std::move(lines));
}
