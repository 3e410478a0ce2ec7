#pragma once
// The window program's prompts: notices and questions in the platform's message boxes,
// with the texts, titles and default buttons the model gives, and the wait cursor while
// the model is busy. Start-up gives it to the model when made (CModel::Services).

#include "model/IHostPrompts.h"

#include <memory>
#include <vector>

namespace plat {
class CWaitCursor;
}

class CBoxPrompts : public IHostPrompts {
public:
    CBoxPrompts();
    ~CBoxPrompts() override;
    CBoxPrompts(const CBoxPrompts&) = delete;
    CBoxPrompts& operator=(const CBoxPrompts&) = delete;

    void Notice(const QString& asText, enPromptIcon aenIcon = piNone,
                const QString& asTitle = QString()) override;
    bool bAskRetry(const QString& asText, enPromptIcon aenIcon = piExclamation,
                   const QString& asTitle = QString()) override;
    bool bAskYesNo(const QString& asText, bool abDefaultNo, enPromptIcon aenIcon = piQuestion,
                   const QString& asTitle = QString()) override;
    void BeginBusy() override;
    void EndBusy() override;

    // The message box style bits of an icon.
    static int iIconStyle(enPromptIcon aenIcon);

private:
    std::vector<std::unique_ptr<plat::CWaitCursor>> mBusy;
};
