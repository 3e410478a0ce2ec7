/*
 * Maps the face names the program uses to installed Liberation faces through one table, used both
 * for direct lookups and as Qt's substitution list. MappedFont and WindowFont call
 * InstallFontFaces first, so the substitutions and the application font are set before any font is
 * built.
 */
#include "platform/widgets/Fonts.h"

#include <QApplication>
#include <QStringList>

namespace plat {

namespace {

struct FaceMap {
    const char* named;
    const char* installed;
};

constexpr FaceMap kFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

constexpr double kWindowPoints = 8.25;

} // namespace

QString FaceFor(const QString& asFace) {
    for (const FaceMap& face : kFaces) {
        // The match ignores case; a face not in the table passes through unchanged.
        if (asFace.compare(QLatin1String(face.named), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(face.installed);
    }
    return asFace;
}

QFont MappedFont(const QString& asFace, double adPoints) {
    InstallFontFaces();
    QFont font(FaceFor(asFace));
    // A size of zero or less falls back to the 8.25 pt window size.
    font.setPointSizeF(adPoints > 0 ? adPoints : kWindowPoints);
    return font;
}

QFont WindowFont() {
    InstallFontFaces();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(kWindowPoints);
    return font;
}

void InstallFontFaces() {
    static bool installed = false;
    // Without a QApplication the flag stays unset, so a later call made once one exists still
    // installs.
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed = true;
    for (const FaceMap& face : kFaces)
        QFont::insertSubstitutions(QString::fromLatin1(face.named),
                                   QStringList{QString::fromLatin1(face.installed)});
    QFont window(QStringLiteral("Liberation Sans"));
    window.setPointSizeF(kWindowPoints);
    QApplication::setFont(window);
}

} // namespace plat
