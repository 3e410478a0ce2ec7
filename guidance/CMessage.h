#pragma once
// One message of the message line: a validation finding of a component (kind 1 error,
// 2 warning, with its error key and priority) or a help or guidance text (kind 0, keyed
// by its help-text key). The heading and text it shows depend on the component in view;
// see CMsgMngr.

#include <cstdint>
#include <QString>

// What a message is: 1 error, 2 warning; any other value a help or guidance text.
enum enMsgType : int32_t {
    mtHelp = 0,
    mtError = 1,
    mtWarning = 2,
};

class CMessage {
public:
    // The validation slot of a finding (0 to 2): the message line shows a component's
    // findings in this order.
    int16_t iPriority = 0;
    // The error key of a finding, or the help-text key of a help text.
    QString sMsgKey;
    int32_t enErrorMsg = mtHelp;

    // The stored heading and text (validation messages store no heading).
    const QString& sStoredHeading() const { return msHeading; }
    void SetsHeading(const QString& asRHS) { msHeading = asRHS; }
    const QString& sStoredMsg() const { return msMsg; }
    void SetsMsg(const QString& asRHS) { msMsg = asRHS; }

private:
    QString msHeading;
    QString msMsg;
};
