#pragma once
// A window's message line as the message manager writes it: a coloured heading label
// that sizes itself to its caption, and a wrapping text label under it on a bar whose
// font measures text. The main window and the duct sizing tool each have one.

#include <cstdint>
#include <QString>

class IMessageLine {
public:
    virtual ~IMessageLine() = default;
    // Sets the heading label's caption and colour (0xRRGGBB); the label sizes itself.
    virtual void SetHeading(const QString& asCaption, uint32_t alRGB) = 0;
    // Sets the text label's caption.
    virtual void SetText(const QString& asCaption) = 0;
    // The heading label's width, twips.
    virtual int32_t lHeadingWidth() const = 0;
    // The width of a text in the bar's font, twips.
    virtual int32_t lTextWidth(const QString& asText) const = 0;
};
