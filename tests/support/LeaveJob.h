#pragma once
// Leaving the open job by one of the controller's ways out (or running any other step),
// every message box answered OK and its text kept: what a test of what leaving a job tells
// needs.

#include "app/CBrain.h"
#include "platform/widgets/Dialogs.h"
#include "support/DialogQueue.h"

#include <functional>
#include <QStringList>

enum class JobLeave { NewJob, Copy, Exit };

inline const char* sJobLeave(JobLeave aeLeave) {
    return aeLeave == JobLeave::NewJob ? "another job started"
           : aeLeave == JobLeave::Copy ? "a copy made"
                                       : "the program ending";
}

// The texts of the message boxes aDo shows, each answered OK, in order; the strict hooks
// are in force again after.
inline QStringList PromptsShownBy(const std::function<void()>& aDo) {
    QStringList asPrompts;
    plat::SetDialogHooks(
        [&](const plat::MsgBoxCall& c) {
            asPrompts << c.sPrompt;
            return static_cast<int>(plat::vbOK);
        },
        [](const plat::InputBoxCall&) { return QString(); });
    aDo();
    InstallStrictDialogHooks();
    return asPrompts;
}

// The texts of the message boxes shown, in order; the strict hooks are in force again after.
inline QStringList LeaveJob(CBrain& arBrain, JobLeave aeLeave) {
    return PromptsShownBy([&] {
        switch (aeLeave) {
        case JobLeave::NewJob:
            arBrain.EV_StartNewJob();
            break;
        case JobLeave::Copy:
            arBrain.EV_MakeACopy();
            break;
        case JobLeave::Exit:
            arBrain.EV_Unload();
            break;
        }
    });
}
