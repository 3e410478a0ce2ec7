#pragma once
// Measuring text as a word-wrapping label lays it out, for windows whose height follows
// their text.

#include <QFont>
#include <QString>

namespace plat {

// The height in twips of a text wrapped at a width in twips in a font: lines break at
// blanks and at line breaks (CR LF counts as one); a word wider than the width keeps a
// line of its own. An empty text is one line high.
float WrappedTextHeight(const QFont& aFont, float afWidthTwips, const QString& asText);

} // namespace plat
