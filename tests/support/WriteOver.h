#pragma once
// Another program writing over a file in place, as copying another file over it does: the
// file stays (its device and inode), its bytes and length become the new ones. bWriteOver
// waits first until the file system's clock has passed the file's change time, as a user's
// copy a moment after the program's own write finds it: the file then gets a change time
// of its own, also where that clock ticks coarsely. bWriteOverAtOnce does not wait, as a
// synchronising tool pulling another machine's version within milliseconds does; with
// StillStamps in force, or WholeSecondStamps right after WaitForAFreshSecond, its write
// falls within the tick of the program's write before it, which the program's stamps then
// cannot tell apart. SharedMapping writes as a program with the file mapped into its
// memory does: once a page was written through the mapping, later writes to it leave the
// change time as it was on any file system, with no test switch.

#include "platform/core/BinaryFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/mman.h>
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

// While it stands, a test switch of the platform layer's file stamps is on.
template <void (*Set)(bool)> class StampSwitchOn {
public:
    StampSwitchOn() { Set(true); }
    ~StampSwitchOn() { Set(false); }
    StampSwitchOn(const StampSwitchOn&) = delete;
    StampSwitchOn& operator=(const StampSwitchOn&) = delete;
};
// Every file stamp the program takes counts whole seconds, as on a file system whose clock
// does (plat::SetWholeSecondStamps).
using WholeSecondStamps = StampSwitchOn<plat::SetWholeSecondStamps>;
// Every file stamp the program takes carries a change time that never moves, as every
// write within one tick of the file system's clock (plat::SetStillStamps).
using StillStamps = StampSwitchOn<plat::SetStillStamps>;

// Another program's shared mapping of a file's first iLength bytes (as long as the file is
// when mapped). TouchAll writes a byte of each page through it as it stands, so every page
// is writable in the mapping from then on; a later Set changes the file's byte in memory
// without moving the file's change time (no fault, no time update) until the page is
// written back.
class SharedMapping {
public:
    SharedMapping(const QString& asPath, qsizetype aiLength) : miLength(aiLength) {
        const int fd = ::open(QFile::encodeName(asPath).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return;
        void* p = ::mmap(nullptr, static_cast<size_t>(miLength), PROT_READ | PROT_WRITE, MAP_SHARED,
                         fd, 0);
        ::close(fd);
        if (p != MAP_FAILED)
            mpBytes = static_cast<volatile char*>(p);
    }
    ~SharedMapping() {
        if (mpBytes)
            ::munmap(const_cast<char*>(mpBytes), static_cast<size_t>(miLength));
    }
    SharedMapping(const SharedMapping&) = delete;
    SharedMapping& operator=(const SharedMapping&) = delete;

    bool bMapped() const { return mpBytes != nullptr; }
    // Writes a byte of every page as it stands.
    void TouchAll() {
        for (qsizetype i = 0; i < miLength; i += 4096)
            mpBytes[i] = mpBytes[i];
    }
    void Set(qsizetype aiAt, char acByte) { mpBytes[aiAt] = acByte; }

private:
    qsizetype miLength;
    volatile char* mpBytes = nullptr;
};
