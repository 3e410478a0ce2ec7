#include "model/IMsgSink.h"

void ApplyFindingChange(CItem& arItem, IMsgSink* apSink, const QString& asKey, int aiSlot,
                        uint8_t ayKind, int16_t aiPriority, bool abRaise, bool abClear) {
    if (abRaise && arItem.yErrorState(aiSlot) == 0) {
        arItem.SetyErrorState(aiSlot, ayKind);
        if (apSink)
            apSink->HaveError(asKey, arItem, ayKind, aiPriority);
    }
    if (abClear && arItem.yErrorState(aiSlot) == ayKind) {
        if (apSink)
            apSink->RemoveError(asKey, arItem, aiPriority);
        arItem.SetyErrorState(aiSlot, 0);
    }
}
