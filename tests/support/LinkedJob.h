#pragma once
// A job file a user keeps in another place (another drive, as far as the program can
// tell) with a symbolic link under its name in the job folder, and what a test asks of
// such a link afterwards.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// Whether asPath is a symbolic link (itself, not what it leads to).
inline bool bIsSymLink(const QString& asPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(asPath).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// What the symbolic link asPath holds, as written; "(no link)" when it is none.
inline QString sLinkHolds(const QString& asPath) {
    char ac[4096];
    const ssize_t n = ::readlink(QFile::encodeName(asPath).constData(), ac, sizeof ac);
    return n < 0 ? QStringLiteral("(no link)") : QFile::decodeName(QByteArray(ac, n));
}

// Makes asLink a symbolic link holding asText.
inline void MakeSymLink(const QString& asText, const QString& asLink) {
    ASSERT_EQ(
        ::symlink(QFile::encodeName(asText).constData(), QFile::encodeName(asLink).constData()), 0)
        << asLink.toStdString();
}

// Moves the file at asPath into asFolder (made when missing) under asName and leaves a
// symbolic link under its own name that leads there (holding the new path, or with
// abRelative the way from the link's folder); the file's new path.
inline QString MoveBehindALink(const QString& asPath, const QString& asFolder,
                               const QString& asName, bool abRelative = false) {
    QDir().mkpath(asFolder);
    const QString sMoved = QDir(asFolder).absoluteFilePath(asName);
    EXPECT_TRUE(QFile::rename(asPath, sMoved)) << asPath.toStdString();
    const QString sText =
        abRelative ? QFileInfo(asPath).absoluteDir().relativeFilePath(sMoved) : sMoved;
    MakeSymLink(sText, asPath);
    return sMoved;
}
