#pragma once
// Answers the program's message boxes and input boxes in tests. A test queues the
// answers it expects to give; every box shown is recorded; a box with no queued answer
// fails the test (and answers Cancel so the code under test can finish).

#include "platform/widgets/Dialogs.h"

#include <deque>
#include <QString>
#include <vector>

class DialogQueue {
public:
    DialogQueue();  // installs itself as the dialog hook
    ~DialogQueue(); // restores the strict default (unexpected boxes fail)

    void ExpectMsgBox(int aiAnswer) { mMsgAnswers.push_back(aiAnswer); }
    void ExpectInputBox(const QString& asAnswer) { mInputAnswers.push_back(asAnswer); }

    const std::vector<plat::MsgBoxCall>& Shown() const { return mShown; }
    const std::vector<plat::InputBoxCall>& Asked() const { return mAsked; }
    // The prompt of the last message box, "" when none was shown.
    QString sLastPrompt() const { return mShown.empty() ? QString() : mShown.back().sPrompt; }
    size_t iPendingAnswers() const { return mMsgAnswers.size() + mInputAnswers.size(); }

private:
    std::deque<int> mMsgAnswers;
    std::deque<QString> mInputAnswers;
    std::vector<plat::MsgBoxCall> mShown;
    std::vector<plat::InputBoxCall> mAsked;
};

// Installed by the test main for the whole run: any box fails the test.
void InstallStrictDialogHooks();
