/*
 * Copies the edition's type range and key words into mKeys and its type order into maiOrder once;
 * enOrderToType indexes that table after a range check, and TypeToKey hands off to mKeys.
 */
#include "model/CDomainConvert.h"

#include "platform/core/Errors.h"

CDomainConvert::CDomainConvert(const Edition& aEdition) {
    mKeys.iFirstType = aEdition.iFirstType;
    mKeys.iLastType = aEdition.iLastType;
    mKeys.asTypeKeys = aEdition.asTypeKeys;
    LoadOrderTable(aEdition);
}

void CDomainConvert::LoadOrderTable(const Edition& aEdition) {
    maiOrder.assign(aEdition.aiTypeOrder.begin(), aEdition.aiTypeOrder.end());
}

int32_t CDomainConvert::enOrderToType(int16_t aiOrder) const {
    // Negative positions are refused as well, since aiOrder is signed.
    if (aiOrder < 0 || aiOrder >= iOrderCount())
        throw plat::SubscriptError(QStringLiteral("Subscript out of range: order %1").arg(aiOrder));
    return maiOrder[static_cast<size_t>(aiOrder)];
}

QString CDomainConvert::TypeToKey(int32_t aiType) const {
    return mKeys.TypeToKey(aiType);
}
