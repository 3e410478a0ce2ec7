#pragma once
// What a program does of its own at the shared core's steps: once a job is read or
// closed, where its job list stands, whether one of its dialogs is open over the results,
// and at start-up. Its kit makes one object of these and hands it over with its parts
// (ProgramParts::pSteps); a program with no steps of its own hands over CNoProgramSteps.

class IProgramSteps {
public:
    virtual ~IProgramSteps() = default;

    // A job's components are all read, before the job is calculated (the residential
    // building options).
    virtual void JobRead() = 0;
    // The job is closed by Start New Job or Open Existing Job (the residential equipment
    // airflow is forgotten).
    virtual void JobClosed() = 0;
    // Whether the job list stands centred on the screen rather than at the Edition's place
    // (the residential one while the tutorial is off).
    virtual bool bJobListCentred() const = 0;
    // Whether one of the program's dialogs that take typing over the results is open (the
    // key filter then lets keys through).
    virtual bool bReportDialogOpen() const = 0;

    // Start-up, in the order the steps run, after the entry widgets are made:
    // the settings are restored and the first-run marker read, the main screen is not
    // built yet;
    virtual void BeforeMainScreen() = 0;
    // the main window is shown, maximised, before the job list;
    virtual void MainScreenShown() = 0;
    // the first job list has closed (true: a job is open).
    virtual void AfterFirstJobList(bool abJobOpen) = 0;

protected:
    IProgramSteps() = default;
    IProgramSteps(const IProgramSteps&) = default;
    IProgramSteps& operator=(const IProgramSteps&) = default;
};

// The program has no steps of its own: nothing happens at any step, the job list stands
// at the Edition's place and no dialog of the program is ever open. It also stands in for
// the program's steps until the controller is handed them.
class CNoProgramSteps : public IProgramSteps {
public:
    // The one shared object without steps.
    static CNoProgramSteps& rShared() {
        static CNoProgramSteps none;
        return none;
    }

    void JobRead() override {}
    void JobClosed() override {}
    bool bJobListCentred() const override { return false; }
    bool bReportDialogOpen() const override { return false; }
    void BeforeMainScreen() override {}
    void MainScreenShown() override {}
    void AfterFirstJobList(bool) override {}
};
