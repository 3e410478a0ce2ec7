#pragma once
// What the model asks of the program that runs it when it must tell the user something
// or ask a question: a notice, a Retry/Cancel question, a Yes/No question and the busy
// state (the wait cursor). The model never opens a box itself: the window program shows
// these through its message boxes, and a program without a window (tests, benchmarks,
// tools) answers as a careful batch program would (CBatchPrompts).

#include <QString>

// The icon a notice or question carries.
enum enPromptIcon : int {
    piNone = 0,
    piCritical = 1,
    piQuestion = 2,
    piExclamation = 3,
    piInformation = 4,
};

class IHostPrompts {
public:
    virtual ~IHostPrompts() = default;

    // A notice with an OK button.
    virtual void Notice(const QString& asText, enPromptIcon aenIcon = piNone,
                        const QString& asTitle = QString()) = 0;
    // Retry and Cancel, Retry the default button; true when the answer is Retry.
    virtual bool bAskRetry(const QString& asText, enPromptIcon aenIcon = piExclamation,
                           const QString& asTitle = QString()) = 0;
    // Yes and No, No the default button when abDefaultNo; true when the answer is Yes.
    virtual bool bAskYesNo(const QString& asText, bool abDefaultNo,
                           enPromptIcon aenIcon = piQuestion,
                           const QString& asTitle = QString()) = 0;
    // The program is busy (a wait cursor) from BeginBusy to its EndBusy; they nest.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

// Busy for the life of the object.
class CHostBusy {
public:
    explicit CHostBusy(IHostPrompts& arPrompts) : mrPrompts(arPrompts) { mrPrompts.BeginBusy(); }
    ~CHostBusy() { mrPrompts.EndBusy(); }
    CHostBusy(const CHostBusy&) = delete;
    CHostBusy& operator=(const CHostBusy&) = delete;

private:
    IHostPrompts& mrPrompts;
};
