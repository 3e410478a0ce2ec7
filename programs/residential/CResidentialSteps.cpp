/*
 * Passes the core's job and start-up steps on to the residential commands, report set and
 * guidance, held by reference, and answers its questions by reading the main form, reports and
 * commands at the moment asked; it keeps no state of its own.
 */
#include "programs/residential/CResidentialSteps.h"

#include "platform/widgets/Menu.h"
#include "programs/residential/CGuidance.h"
#include "programs/residential/CResAppReports.h"
#include "programs/residential/CResCommands.h"
#include "ui/frmMain.h"

CResidentialSteps::CResidentialSteps(const frmMain& arMain, CResCommands& arCommands,
                                     const CResAppReports& arReports, CGuidance& arGuidance)
    : mrMain(arMain), mrCommands(arCommands), mrReports(arReports), mrGuidance(arGuidance) {}

void CResidentialSteps::JobRead() {
    mrCommands.SetPartandMobile();
}

void CResidentialSteps::JobClosed() {
    mrCommands.JobClosed();
}

bool CResidentialSteps::bJobListCentred() const {
    // The job list stands beside the tutorial; without it, centred.
    const plat::Menu* pTeacher = mrMain.pMenuItem(QStringLiteral("mnuTeacher"));
    // A missing "mnuTeacher" item counts as unchecked, so the job list is then centred.
    return !(pTeacher && pTeacher->Checked());
}

bool CResidentialSteps::bReportDialogOpen() const {
    // True when either the report set has its dialog open or the commands show the duct tool.
    return mrReports.bDialogOpen() || mrCommands.bDuctToolShown();
}

void CResidentialSteps::BeforeMainScreen() {}

void CResidentialSteps::MainScreenShown() {
    mrGuidance.StartUpBeforeJobList();
}

void CResidentialSteps::AfterFirstJobList(bool abJobOpen) {
    if (abJobOpen)
        mrGuidance.StartUpAfterJobList();
}
