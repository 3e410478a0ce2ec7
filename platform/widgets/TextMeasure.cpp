/*
 * Measures the height a word-wrapped text takes in a font at a given width, converting twips to
 * pixels and back through Screen.
 */
#include "platform/widgets/TextMeasure.h"

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Screen.h"

#include <algorithm>
#include <QFontMetrics>
#include <QRect>

namespace plat {

float WrappedTextHeight(const QFont& aFont, float afWidthTwips, const QString& asText) {
    InstallFontFaces();
    const QFontMetrics metrics(aFont);
    const QString shown = QString(asText).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A width of at least one pixel, so a zero width still lays the text out.
    const int width = std::max(1, Screen::PixelsX(afWidthTwips));
    // A box 2^24 pixels high never cuts the wrapped text short.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, shown);
    const int height = std::max(bounds.height(), metrics.height());
    return static_cast<float>(height * Screen::TwipsPerPixelY());
}

} // namespace plat
