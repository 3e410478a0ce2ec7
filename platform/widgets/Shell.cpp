#include "platform/widgets/Shell.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace plat {

namespace {
std::function<bool(const QString&)> gShellHook;
}

void SetShellHook(std::function<bool(const QString&)> aHook) {
    gShellHook = std::move(aHook);
}

bool bShellOpen(const QString& asTarget) {
    QUrl url;
    const QString t = asTarget.trimmed();
    const QUrl asUrl(t, QUrl::StrictMode);
    const QString scheme = asUrl.scheme().toLower();
    if (asUrl.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto")) {
        url = asUrl;
    } else if (QFileInfo(t).isFile()) {
        url = QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    } else {
        return false;
    }
    if (gShellHook)
        return gShellHook(url.toString());
    return QDesktopServices::openUrl(url);
}

CWaitCursor::CWaitCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        mbSet = true;
    }
}

CWaitCursor::~CWaitCursor() {
    if (mbSet)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace plat
