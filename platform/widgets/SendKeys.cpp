/*
 * Turns a key string into keystrokes and delivers them from a zero-delay timer, after the current
 * event has finished. Each stroke goes as a press and then a release to whichever widget has the
 * focus at that moment. A key that moves the focus therefore sends the later keys to the new
 * control.
 */
#include "platform/widgets/SendKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace plat {

namespace {

struct Stroke {
    int iKey;
    QString sText;
};

std::vector<Stroke> Parse(const QString& asKeys) {
    std::vector<Stroke> strokes;
    for (qsizetype i = 0; i < asKeys.size(); ++i) {
        const QChar c = asKeys.at(i);
        if (c == QLatin1Char('{')) {
            const qsizetype end = asKeys.indexOf(QLatin1Char('}'), i + 1);
            // Brace names are compared in upper case. A known name gives one stroke; an unknown
            // name is skipped whole. A '{' with no closing '}' falls through and is sent as a
            // plain character.
            if (end > i) {
                const QString name = asKeys.mid(i + 1, end - i - 1).toUpper();
                if (name == QLatin1String("TAB"))
                    strokes.push_back({Qt::Key_Tab, QStringLiteral("\t")});
                else if (name == QLatin1String("ENTER"))
                    strokes.push_back({Qt::Key_Return, QStringLiteral("\r")});
                else if (name == QLatin1String("ESC"))
                    strokes.push_back({Qt::Key_Escape, QString(QChar(27))});
                else if (name == QLatin1String("BS") || name == QLatin1String("BACKSPACE"))
                    strokes.push_back({Qt::Key_Backspace, QString(QChar(8))});
                i = end;
                continue;
            }
        }
        if (c == QLatin1Char('~')) {
            strokes.push_back({Qt::Key_Return, QStringLiteral("\r")});
            continue;
        }
        // Letters take their upper-case code as the key, matching Qt's letter keys, while the text
        // keeps the typed case.
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        strokes.push_back({key, QString(c)});
    }
    return strokes;
}

} // namespace

void SendKeys(const QString& asKeys) {
    const std::vector<Stroke> strokes = Parse(asKeys);
    // The strokes are copied into the lambda, which outlives this call until the timer fires.
    QTimer::singleShot(0, QApplication::instance(), [strokes] {
        for (const Stroke& stroke : strokes) {
            QPointer<QWidget> target = QApplication::focusWidget();
            // With no focused widget, every remaining stroke is dropped.
            if (!target)
                return;
            QKeyEvent press(QEvent::KeyPress, stroke.iKey, Qt::NoModifier, stroke.sText);
            QCoreApplication::sendEvent(target, &press);
            // The QPointer becomes null if the press deleted the widget; the release is then
            // skipped.
            if (!target)
                continue;
            QKeyEvent release(QEvent::KeyRelease, stroke.iKey, Qt::NoModifier, stroke.sText);
            QCoreApplication::sendEvent(target, &release);
        }
    });
}

} // namespace plat
