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

// No message line: findings are kept in the components' slots only (a calculation in a
// tool, a benchmark or a test that does not follow them).
class CNoMsgSink : public IMsgSink {
public:
    // The one shared null sink.
    static CNoMsgSink& rShared();
    void HaveError(const QString&, const CItem&, uint8_t, int16_t) override {}
    void RemoveError(const QString&, const CItem&, int16_t) override {}
};

// One validation rule on one slot of the component, as both programs apply it: raised
// (slot set to the kind, finding reported) when abRaise holds and the slot is free, then
// cleared (finding removed, slot freed) when abClear holds and the slot holds the kind;
// otherwise the slot is left alone, so a standing finding is reported once. (Every pass
// applies a few rules to every component and almost none changes a slot: that test stays
// inline.)
void ApplyFindingChange(CItem& arItem, IMsgSink& arSink, const QString& asKey, int aiSlot,
                        uint8_t ayKind, int16_t aiPriority, bool abRaise, bool abClear);
inline void ApplyFindingRule(CItem& arItem, IMsgSink& arSink, const QString& asKey, int aiSlot,
                             uint8_t ayKind, int16_t aiPriority, bool abRaise, bool abClear) {
    const uint8_t yState = arItem.yErrorState(aiSlot);
    if ((abRaise && yState == 0) || (abClear && yState == ayKind)) [[unlikely]]
        ApplyFindingChange(arItem, arSink, asKey, aiSlot, ayKind, aiPriority, abRaise, abClear);
}
