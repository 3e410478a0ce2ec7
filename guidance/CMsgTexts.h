#pragma once
// The texts of the message line that belong to one program: the validation text of each
// finding (by component type and error key) and the words before a type's caption in a
// template's heading ("Adding the ", "Adding a "). Each program builds its own table and
// hands it to the message manager, so shared code holds no program's texts.

#include <cstdint>
#include <QHash>
#include <QString>

class CMsgTexts {
public:
    // The text of a finding of the type under the error key. An empty key gives the text
    // of every key of that type that has no text of its own.
    void AddValidationText(int32_t aiType, const QString& asErrorKey, const QString& asText);
    // "" for a type and key without a text.
    QString sValidationText(int32_t aiType, const QString& asErrorKey) const;

    // The words before the type's caption; types without their own take the default.
    void SetAddingPrefix(int32_t aiType, const QString& asPrefix);
    void SetDefaultAddingPrefix(const QString& asPrefix) { msDefaultPrefix = asPrefix; }
    QString sAddingPrefix(int32_t aiType) const;

private:
    static QString sKey(int32_t aiType, const QString& asErrorKey);

    QHash<QString, QString> mTexts;
    QHash<int32_t, QString> mPrefixes;
    QString msDefaultPrefix;
};
