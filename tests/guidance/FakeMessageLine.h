#pragma once
// A message line whose font is 10 twips per character and whose heading label is as wide
// as its caption in that font; it keeps what the message manager wrote.

#include "guidance/IMessageLine.h"

#include <QString>

class FakeMessageLine : public IMessageLine {
public:
    void SetHeading(const QString& asCaption, uint32_t alRGB) override {
        msHeading = asCaption;
        mlRGB = alRGB;
    }
    void SetText(const QString& asCaption) override { msText = asCaption; }
    int32_t lHeadingWidth() const override { return lTextWidth(msHeading); }
    int32_t lTextWidth(const QString& asText) const override {
        return 10 * static_cast<int32_t>(asText.size());
    }
    // The text without the blanks that make room for the heading.
    QString sTrimmedText() const { return msText.trimmed(); }

    QString msHeading, msText;
    uint32_t mlRGB = 0;
};
