#pragma once
// The prompts of a program without a window: a notice goes nowhere, a Retry/Cancel
// question answers Cancel (nothing is tried again unattended), a Yes/No question answers
// its default button, and the busy state is ignored.

#include "model/IHostPrompts.h"

class CBatchPrompts : public IHostPrompts {
public:
    void Notice(const QString& asText, enPromptIcon aenIcon = piNone,
                const QString& asTitle = QString()) override;
    bool bAskRetry(const QString& asText, enPromptIcon aenIcon = piExclamation,
                   const QString& asTitle = QString()) override;
    bool bAskYesNo(const QString& asText, bool abDefaultNo, enPromptIcon aenIcon = piQuestion,
                   const QString& asTitle = QString()) override;
    void BeginBusy() override {}
    void EndBusy() override {}
};
