/*
 * Answers message and input boxes from queues the test fills, oldest answer first, and records
 * every box shown. The constructor hands the platform two lambdas bound to this object; the
 * destructor checks that each queued answer was used, then puts back the strict hooks.
 */
#include "support/DialogQueue.h"

#include <gtest/gtest.h>

DialogQueue::DialogQueue() {
    plat::SetDialogHooks(
        [this](const plat::MsgBoxCall& c) {
            // Recorded before the queue is checked, so Shown also lists boxes that got no answer.
            mShown.push_back(c);
            if (mMsgAnswers.empty()) {
                ADD_FAILURE() << "Unexpected message box: " << c.sPrompt.toStdString();
                // Cast so both returns give int, since a lambda's deduced return type must be the
                // same for every return.
                return static_cast<int>(plat::vbCancel);
            }
            const int a = mMsgAnswers.front();
            mMsgAnswers.pop_front();
            return a;
        },
        [this](const plat::InputBoxCall& c) {
            mAsked.push_back(c);
            if (mInputAnswers.empty()) {
                ADD_FAILURE() << "Unexpected input box: " << c.sPrompt.toStdString();
                return QString();
            }
            const QString a = mInputAnswers.front();
            mInputAnswers.pop_front();
            return a;
        });
}

DialogQueue::~DialogQueue() {
    EXPECT_TRUE(mMsgAnswers.empty() && mInputAnswers.empty())
        << "queued dialog answers were never used";
    // Replaced so that no hook is left calling into this destroyed object.
    InstallStrictDialogHooks();
}

void InstallStrictDialogHooks() {
    plat::SetDialogHooks(
        [](const plat::MsgBoxCall& c) {
            ADD_FAILURE() << "Unexpected message box: " << c.sPrompt.toStdString();
            return static_cast<int>(plat::vbCancel);
        },
        [](const plat::InputBoxCall& c) {
            ADD_FAILURE() << "Unexpected input box: " << c.sPrompt.toStdString();
            return QString();
        });
}
