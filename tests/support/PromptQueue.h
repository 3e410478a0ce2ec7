#pragma once
// The model's prompts in tests: every notice and question is recorded with its text,
// icon and title; a question takes the next queued answer, and a question with none
// queued fails the test (and answers Cancel or the default button, so the code under
// test can finish). Busy begin and end are counted, to show they pair up.

#include "model/IHostPrompts.h"

#include <deque>
#include <gtest/gtest.h>
#include <QString>
#include <vector>

class PromptQueue : public IHostPrompts {
public:
    enum enKind { pkNotice, pkRetry, pkYesNo };
    struct Call {
        enKind eKind;
        QString sText;
        enPromptIcon eIcon;
        QString sTitle;
        bool bDefaultNo = false;
    };

    void ExpectAnswer(bool abRetryOrYes) { mAnswers.push_back(abRetryOrYes); }

    void Notice(const QString& asText, enPromptIcon aenIcon, const QString& asTitle) override {
        mShown.push_back(Call{pkNotice, asText, aenIcon, asTitle});
    }
    bool bAskRetry(const QString& asText, enPromptIcon aenIcon, const QString& asTitle) override {
        mShown.push_back(Call{pkRetry, asText, aenIcon, asTitle});
        return bNext(false);
    }
    bool bAskYesNo(const QString& asText, bool abDefaultNo, enPromptIcon aenIcon,
                   const QString& asTitle) override {
        mShown.push_back(Call{pkYesNo, asText, aenIcon, asTitle, abDefaultNo});
        return bNext(!abDefaultNo);
    }
    void BeginBusy() override { ++miBusy; }
    void EndBusy() override {
        if (--miBusy < 0)
            ADD_FAILURE() << "EndBusy without BeginBusy";
    }

    const std::vector<Call>& Shown() const { return mShown; }
    // The text of the last notice or question, "" when none was shown.
    QString sLastPrompt() const { return mShown.empty() ? QString() : mShown.back().sText; }
    size_t iPendingAnswers() const { return mAnswers.size(); }
    int iBusy() const { return miBusy; }

private:
    bool bNext(bool abUnanswered) {
        if (mAnswers.empty()) {
            ADD_FAILURE() << "Unexpected question: " << mShown.back().sText.toStdString();
            return abUnanswered;
        }
        const bool b = mAnswers.front();
        mAnswers.pop_front();
        return b;
    }

    std::deque<bool> mAnswers;
    std::vector<Call> mShown;
    int miBusy = 0;
};
