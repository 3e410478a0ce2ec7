#pragma once
// Another program writing over a file in place, as copying another file over it does: the
// file stays (its device and inode), its bytes and length become the new ones. bWriteOver
// waits first until the file system's clock has passed the file's change time, as a user's
// copy a moment after the program's own write finds it: the file then gets a change time
// of its own, also where that clock ticks coarsely. bWriteOverAtOnce does not wait, as a
// synchronising tool pulling another machine's version within milliseconds does; with
// WholeSecondStamps in force and right after WaitForAFreshSecond, its write falls within
// the second of the program's write before it, which the program's stamps then cannot
// tell apart.

#include "platform/core/BinaryFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// The inode the path names (through links), 0 when nothing bears the name.
inline ino_t iInodeOf(const QString& asPath) {
    struct stat st {};
    return ::stat(QFile::encodeName(asPath).constData(), &st) == 0 ? st.st_ino : 0;
}

// Waits (a tick of the clock at most, a tenth of a second at worst) until the clock the
// file system dates changes by has passed the file's change time.
inline void WaitPastChangeTime(const QString& asPath) {
    struct stat st {};
    if (::stat(QFile::encodeName(asPath).constData(), &st) != 0)
        return;
    for (int i = 0; i < 100; ++i) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > st.st_ctim.tv_sec ||
            (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
            return;
        ::usleep(1000);
    }
}

// Writes ayBytes over the whole of the existing file in place at once; false when the file
// could not be written or another file came to bear the name.
inline bool bWriteOverAtOnce(const QString& asPath, const QByteArray& ayBytes) {
    const ino_t iBefore = iInodeOf(asPath);
    const int fd = ::open(QFile::encodeName(asPath).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    qsizetype iDone = 0;
    while (iDone < ayBytes.size()) {
        const ssize_t n = ::write(fd, ayBytes.constData() + iDone, ayBytes.size() - iDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        iDone += n;
    }
    ::close(fd);
    return iDone == ayBytes.size() && iBefore != 0 && iInodeOf(asPath) == iBefore;
}

// Writes ayBytes over the whole of the existing file in place once the file system's clock
// has passed its change time; false as above.
inline bool bWriteOver(const QString& asPath, const QByteArray& ayBytes) {
    WaitPastChangeTime(asPath);
    return bWriteOverAtOnce(asPath, ayBytes);
}

// Waits, when more than half of the file system clock's second has passed, for the next
// second to start: writes made at once after it fall within one second.
inline void WaitForAFreshSecond() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    if (now.tv_nsec < 500'000'000)
        return;
    const time_t iSecond = now.tv_sec;
    while (now.tv_sec == iSecond) {
        ::usleep(1000);
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    }
}

// While it stands, every file stamp the program takes counts whole seconds, as on a file
// system whose clock does (plat::SetWholeSecondStamps).
class WholeSecondStamps {
public:
    WholeSecondStamps() { plat::SetWholeSecondStamps(true); }
    ~WholeSecondStamps() { plat::SetWholeSecondStamps(false); }
    WholeSecondStamps(const WholeSecondStamps&) = delete;
    WholeSecondStamps& operator=(const WholeSecondStamps&) = delete;
};
