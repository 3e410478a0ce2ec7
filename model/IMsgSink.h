#pragma once
// Where validation reports its findings: the message manager (guidance/CMsgMngr) keeps
// one message per component and error key and shows it on the message line while the
// component is in view. The calculation library only raises and clears findings.

#include "model/CItem.h"

#include <cstdint>
#include <QString>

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

// One validation rule on one slot of the component, as both programs apply it: raised
// (slot set to the kind, finding reported) when abRaise holds and the slot is free, then
// cleared (finding removed, slot freed) when abClear holds and the slot holds the kind;
// otherwise the slot is left alone, so a standing finding is reported once. A sink of
// nullptr keeps the finding in the slot only. (Every pass applies a few rules to every
// component and almost none changes a slot: that test stays inline.)
void ApplyFindingChange(CItem& arItem, IMsgSink* apSink, const QString& asKey, int aiSlot,
                        uint8_t ayKind, int16_t aiPriority, bool abRaise, bool abClear);
inline void ApplyFindingRule(CItem& arItem, IMsgSink* apSink, const QString& asKey, int aiSlot,
                             uint8_t ayKind, int16_t aiPriority, bool abRaise, bool abClear) {
    const uint8_t yState = arItem.yErrorState(aiSlot);
    if ((abRaise && yState == 0) || (abClear && yState == ayKind)) [[unlikely]]
        ApplyFindingChange(arItem, apSink, asKey, aiSlot, ayKind, aiPriority, abRaise, abClear);
}
