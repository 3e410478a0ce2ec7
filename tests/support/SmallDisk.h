#pragma once
// A small file system of a test's own, which the test can fill: tmpfs of a given size
// mounted on a folder of the test's, in a mount namespace of the test's thread (made once
// per process, its mounts private), so no other process sees it and it goes with the
// process however that ends.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallDisk {
public:
    // Mounts tmpfs of aiKib KiB on the folder asFolder, which must exist.
    SmallDisk(const QString& asFolder, int aiKib) : myFolder(QFile::encodeName(asFolder)) {
        if (::geteuid() != 0) {
            msWhyNot = QStringLiteral("the test does not run as the super-user, who alone may "
                                      "mount a file system");
            return;
        }
        static const int iNamespaceErr = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return errno;
            // Mounts made from here on stay in this namespace, never reach the machine's.
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return errno;
            return 0;
        }();
        if (iNamespaceErr != 0) {
            msWhyNot = QStringLiteral("this machine does not let the test make a mount "
                                      "namespace: ") +
                       QString::fromLocal8Bit(std::strerror(iNamespaceErr));
            return;
        }
        const QByteArray yOptions = "size=" + QByteArray::number(aiKib) + "k,mode=0777";
        if (::mount("tmpfs", myFolder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    yOptions.constData()) != 0) {
            msWhyNot = QStringLiteral("this machine does not let the test mount tmpfs: ") +
                       QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mbMounted = true;
    }
    ~SmallDisk() {
        if (mbMounted)
            ::umount2(myFolder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk could not be mounted; "" once it is.
    const QString& sWhyNot() const { return msWhyNot; }
    // Makes a new file at asPath on the disk take every free block, a whole block at a
    // time: false where the disk still has one free after.
    bool bFillWith(const QString& asPath) const {
        const int fd = ::open(QFile::encodeName(asPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray ayBlock(lBlockSize(), 'f');
        off_t lAt = 0;
        while (::pwrite(fd, ayBlock.constData(), ayBlock.size(), lAt) == ayBlock.size())
            lAt += ayBlock.size();
        ::close(fd);
        return lFreeBlocks() == 0;
    }
    // The disk's block (the least room a file takes at a time), and its free blocks.
    int64_t lBlockSize() const { return Stat().f_frsize; }
    int64_t lFreeBlocks() const { return static_cast<int64_t>(Stat().f_bfree); }

private:
    struct statvfs Stat() const {
        struct statvfs st {};
        ::statvfs(myFolder.constData(), &st);
        return st;
    }

    QByteArray myFolder;
    QString msWhyNot;
    bool mbMounted = false;
};
