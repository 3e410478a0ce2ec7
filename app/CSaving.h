#pragma once
// How the open job reaches its file beyond the record writes every command makes at once
// (CDataMgr::UpdateDB, DeleteItem): a strategy each program installs in the controller.
// The controller tells it what happened; the strategy decides what else is written.
// - CWholeJobSaving rewrites the whole job in tree order two seconds after the last
//   Add, Delete or Move (its own one-shot timer), and at once before Start New Job,
//   before Make a Copy and at Unload. Neither the timed rewrite nor the one at leaving
//   tells of a failure but where it would lose what the user has not heard of
//   (CDataMgr::SaveAll(true), SaveBeforeLeaving): one box per refusal.
// - CRecordSaving writes nothing more: the records written as they change are the job.

#include "platform/widgets/Timer.h"

#include <functional>

class CDataMgr;

class ISaving {
public:
    virtual ~ISaving() = default;
    // Add, Delete or Move changed the job's tree; the records are written.
    virtual void TreeChanged() = 0;
    // The Job was deleted, and its file with it: nothing may be written for it any more.
    virtual void JobDeleted() = 0;
    // Start New Job is about to empty the store and forget the open job file.
    virtual void BeforeNewJob() = 0;
    // Make a Copy is about to write the job under its new name.
    virtual void BeforeCopy() = 0;
    // The main window is unloading; the defaults file has been written.
    virtual void AtUnload() = 0;
    // Whether BeforeNewJob, BeforeCopy and AtUnload write the whole job (and so find, and
    // keep, whatever another program put in its file): the controller's own check when a
    // job is left is then not made again, and a save that failed is not tried and told
    // twice.
    virtual bool bWritesWholeWhenLeaving() const = 0;
};

class CWholeJobSaving : public ISaving {
public:
    // abInCommand: whether a command that changes the job is running (its tick must then
    // wait, see EV_SaveFileTimerFired).
    CWholeJobSaving(CDataMgr& arDataMgr, std::function<bool()> abInCommand);
    CWholeJobSaving(const CWholeJobSaving&) = delete;
    CWholeJobSaving& operator=(const CWholeJobSaving&) = delete;

    void TreeChanged() override { bFileSaveNeeded(true); }
    void JobDeleted() override { bFileSaveNeeded(false); }
    void BeforeNewJob() override;
    void BeforeCopy() override;
    void AtUnload() override;
    bool bWritesWholeWhenLeaving() const override { return true; }

    // True (re)starts the two-second wait; False stops it.
    void bFileSaveNeeded(bool abRHS);
    // The wait's tick: rewrites the job (a failure said only as news, see
    // CDataMgr::SaveAll), then stops the timer. Inside a running command
    // (under a message box it shows part way) it only restarts the wait, so the job is
    // never written half changed.
    void EV_SaveFileTimerFired();
    plat::Timer& tmrSaveFile() { return mTmrSaveFile; }

private:
    CDataMgr& mrDataMgr;
    std::function<bool()> mbInCommand;
    plat::Timer mTmrSaveFile;
};

class CRecordSaving : public ISaving {
public:
    void TreeChanged() override {}
    void JobDeleted() override {}
    void BeforeNewJob() override {}
    void BeforeCopy() override {}
    void AtUnload() override {}
    bool bWritesWholeWhenLeaving() const override { return false; }
};
