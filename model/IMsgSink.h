#pragma once
// Where validation reports its findings: the message manager (guidance/CMsgMngr) keeps
// one message per component and error key and shows it on the message line while the
// component is in view. The calculation library only raises and clears findings.

#include <cstdint>
#include <QString>

class CItem;

class IMsgSink {
public:
    virtual ~IMsgSink() = default;
    // A finding of the component stands: kind 1 error, 2 warning; the priority orders
    // the component's findings on the message line (0 first).
    virtual void HaveError(const QString& asErrorKey, const CItem& arItem, uint8_t ayKind,
                           int16_t aiPriority) = 0;
    // The finding no longer stands; a finding that is not stored is ignored.
    virtual void RemoveError(const QString& asErrorKey, const CItem& arItem,
                             int16_t aiPriority) = 0;
};
