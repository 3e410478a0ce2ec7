#include "app/CSaving.h"

#include "model/CDataMgr.h"

#include <utility>

CWholeJobSaving::CWholeJobSaving(CDataMgr& arDataMgr, std::function<bool()> abInCommand)
    : mrDataMgr(arDataMgr), mbInCommand(std::move(abInCommand)) {
    mTmrSaveFile.SetEnabled(false);
    mTmrSaveFile.SetInterval(0);
    mTmrSaveFile.onTimer = [this] { EV_SaveFileTimerFired(); };
}

void CWholeJobSaving::bFileSaveNeeded(bool abRHS) {
    mTmrSaveFile.SetEnabled(false);
    if (abRHS) {
        mTmrSaveFile.SetInterval(2000);
        mTmrSaveFile.SetEnabled(true);
    }
}

void CWholeJobSaving::EV_SaveFileTimerFired() {
    if (mbInCommand && mbInCommand()) {
        bFileSaveNeeded(true);
        return;
    }
    // A failure that loses nothing the user has not heard of (a refusal said at its click,
    // or every change already in the file) shows no second box.
    mrDataMgr.SaveAll(true);
    bFileSaveNeeded(false);
}

void CWholeJobSaving::BeforeNewJob() {
    mrDataMgr.SaveBeforeLeaving(true);
    // The whole job is written: a pending tick would only write it again, or worse,
    // write into the next job's file.
    bFileSaveNeeded(false);
}

void CWholeJobSaving::BeforeCopy() {
    mrDataMgr.SaveBeforeLeaving(true);
}

void CWholeJobSaving::AtUnload() {
    mrDataMgr.SaveBeforeLeaving(true);
}
