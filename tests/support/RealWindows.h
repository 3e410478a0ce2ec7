#pragma once
// Lifts the strict hooks the test main installs, so the real windows open while a test
// drives them, and puts the hooks back when it goes.

#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Dialogs.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"

// The real save and printer windows, for its life.
struct RealCommonDialogs {
    RealCommonDialogs() { plat::SetCommonDialogHooks(nullptr, nullptr); }
    ~RealCommonDialogs() { InstallStrictCommonDialogHooks(); }
    RealCommonDialogs(const RealCommonDialogs&) = delete;
    RealCommonDialogs& operator=(const RealCommonDialogs&) = delete;
};

// The real save and printer windows and message and input boxes, for its life.
struct RealWindows {
    RealWindows() {
        plat::SetCommonDialogHooks(nullptr, nullptr);
        plat::SetDialogHooks({}, {});
    }
    ~RealWindows() {
        InstallStrictCommonDialogHooks();
        InstallStrictDialogHooks();
    }
    RealWindows(const RealWindows&) = delete;
    RealWindows& operator=(const RealWindows&) = delete;
};
