/*
 * Builds the shared font once, on first call, and returns it.
 */
#include "ui/TheFont.h"

const QFont& rTheFont() {
    static const QFont font(QStringLiteral("MS Sans Serif"), 8);
    return font;
}
