/*
 * Validation texts live in one hash keyed by type and error key, adding prefixes are kept per type
 * with a default, and help-text rows are kept in order for the manager.
 */
#include "guidance/CMsgTexts.h"

QString CMsgTexts::sKey(int32_t aiType, const QString& asErrorKey) {
    // Error keys are letters, so the separator never appears in one.
    return QString::number(aiType) + QLatin1Char('|') + asErrorKey;
}

void CMsgTexts::AddValidationText(int32_t aiType, const QString& asErrorKey,
                                  const QString& asText) {
    mTexts.insert(sKey(aiType, asErrorKey), asText);
}

QString CMsgTexts::sValidationText(int32_t aiType, const QString& asErrorKey) const {
    const auto own = mTexts.constFind(sKey(aiType, asErrorKey));
    if (own != mTexts.constEnd())
        return *own;
    // With no text of its own, the type's text under the empty key is used; if that is missing
    // too, QHash::value gives an empty QString.
    return mTexts.value(sKey(aiType, QString()));
}

void CMsgTexts::SetAddingPrefix(int32_t aiType, const QString& asPrefix) {
    mPrefixes.insert(aiType, asPrefix);
}

QString CMsgTexts::sAddingPrefix(int32_t aiType) const {
    return mPrefixes.value(aiType, msDefaultPrefix);
}
