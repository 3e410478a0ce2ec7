#pragma once
// The residential program's own steps over the shared core's: once a job is read, the
// building options checked as the job uses them; once a job is closed, the equipment
// airflow forgotten; the job list beside the tutorial, or centred without it; the
// dialogs that take typing over the results; and the tutorial at start-up.

#include "app/IProgramSteps.h"

class CGuidance;
class CResAppReports;
class CResCommands;
class frmMain;

class CResidentialSteps final : public IProgramSteps {
public:
    // All outlive the steps.
    CResidentialSteps(const frmMain& arMain, CResCommands& arCommands,
                      const CResAppReports& arReports, CGuidance& arGuidance);

    void JobRead() override;
    void JobClosed() override;
    // Centred while "Show Teacher" is unchecked.
    bool bJobListCentred() const override;
    // The baseboard dialog, the airflow question or the duct sizing tool is on screen.
    bool bReportDialogOpen() const override;
    // Nothing of its own before the main screen.
    void BeforeMainScreen() override;
    // The tutorial, when on, stands beside the job list at its first step, timers stopped.
    void MainScreenShown() override;
    // Once a job is open the tutorial starts on it.
    void AfterFirstJobList(bool abJobOpen) override;

private:
    const frmMain& mrMain;
    CResCommands& mrCommands;
    const CResAppReports& mrReports;
    CGuidance& mrGuidance;
};
