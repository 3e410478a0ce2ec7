#include "platform/widgets/Shell.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace plat {

namespace {
std::function<bool(const QString&)> gShellHook;

QUrl WebAddress(const QString& asTarget) {
    // The text is parsed strictly after trimming; an empty QUrl is the answer for anything that is
    // not one of the three schemes.
    const QUrl url(asTarget.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto"))
        return url;
    return QUrl();
}
} // namespace

void SetShellHook(std::function<bool(const QString&)> aHook) {
    gShellHook = std::move(aHook);
}

bool bIsWebAddress(const QString& asTarget) {
    return !WebAddress(asTarget).isEmpty();
}

ShellResult ShellOpen(const QString& asTarget) {
    QUrl url = WebAddress(asTarget);
    if (url.isEmpty()) {
        QString sPath = asTarget.trimmed();
        const QUrl given(sPath);
        // A file: address becomes its local path, and plain text without a scheme is taken as a
        // path; anything else with a scheme is refused.
        if (given.isLocalFile())
            sPath = given.toLocalFile();
        else if (sPath.isEmpty() || !given.scheme().isEmpty())
            return ShellResult::NotAnAddress; // another scheme ("ftp:", "javascript:")
        const QFileInfo file(sPath);
        if (!file.isFile())
            return ShellResult::NoSuchFile;
        if (!file.isReadable())
            return ShellResult::Unreadable;
        // The absolute path resolves a relative one against the current directory.
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    const bool bOpened = gShellHook ? gShellHook(url.toString()) : QDesktopServices::openUrl(url);
    return bOpened ? ShellResult::Opened : ShellResult::NotOpened;
}

CWaitCursor::CWaitCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        // mbSet pairs each restore with a set that really happened.
        mbSet = true;
    }
}

CWaitCursor::~CWaitCursor() {
    if (mbSet)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace plat
