#pragma once
// The texts of the message line that belong to one program: the validation text of each
// finding (by component type and error key), the words before a type's caption in a
// template's heading ("Adding the ", "Adding a ") and the help texts of the controls.
// Each program builds its own table and hands it to the message manager, so shared code
// holds no program's texts.

#include <cstdint>
#include <QHash>
#include <QString>
#include <vector>

// One help text: the key it is found by, its text and its heading (empty for most).
struct HelpTextRow {
    QString sKey;
    QString sText;
    QString sHeading;
};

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

    // Help texts, kept in the order they are added; the message manager stores them in
    // that order when it is made.
    void AddHelpText(const QString& asKey, const QString& asText, const QString& asHeading) {
        mHelpTexts.push_back({asKey, asText, asHeading});
    }
    const std::vector<HelpTextRow>& HelpTexts() const { return mHelpTexts; }

private:
    static QString sKey(int32_t aiType, const QString& asErrorKey);

    QHash<QString, QString> mTexts;
    QHash<int32_t, QString> mPrefixes;
    QString msDefaultPrefix;
    std::vector<HelpTextRow> mHelpTexts;
};
