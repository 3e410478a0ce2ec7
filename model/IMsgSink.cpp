/*
 * Provides the shared do-nothing sink and the slot change that ApplyFindingRule calls only when a
 * slot actually changes.
 */
#include "model/IMsgSink.h"

CNoMsgSink& CNoMsgSink::rShared() {
    static CNoMsgSink sink;
    return sink;
}

void ApplyFindingChange(CItem& arItem, IMsgSink& arSink, const QString& asKey, int aiSlot,
                        uint8_t ayKind, int16_t aiPriority, bool abRaise, bool abClear) {
    // The clear test below reads the slot again after this raise, so it sees a kind that was set
    // here.
    if (abRaise && arItem.yErrorState(aiSlot) == 0) {
        arItem.SetyErrorState(aiSlot, ayKind);
        arSink.HaveError(asKey, arItem, ayKind, aiPriority);
    }
    if (abClear && arItem.yErrorState(aiSlot) == ayKind) {
        arSink.RemoveError(asKey, arItem, aiPriority);
        arItem.SetyErrorState(aiSlot, 0);
    }
}
