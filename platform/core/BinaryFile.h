#pragma once
// A file opened for binary random access by 1-based byte position, with one of the
// sharing modes the job and defaults files are opened in. The modes are advisory locks
// (flock), so two running copies of a program on one job folder exclude each other:
//   Exclusive       read and write; nobody else may open the file
//   Unrestricted    read and write; others may open it too, but not exclusively
//   SharedRead      read only; others may read, nobody may hold it exclusively
//   NoReadByOthers  read and write (read only where this account may not write the file
//                   or its disk); nobody else may open the file
//   Glance          read only, no lock: it neither waits for nor keeps out any other
//                   opener (a job list reading a header must not make another program's
//                   exclusive open fail); a missing file is not created
// A lock that cannot be had at once throws SharingViolation. Opening a missing file in
// any other mode creates it empty, with the mode the umask leaves of 0666; anything but a
// regular file (a folder, a named pipe, a device) is refused without waiting. The file is
// closed when the object goes.

#include <cstdint>
#include <QByteArray>
#include <QString>

namespace plat {

enum class ShareMode { Exclusive, Unrestricted, SharedRead, NoReadByOthers, Glance };

// What the file system says of a file without reading it: which file it is (device and
// inode), its length and the time of its last change (the inode's change time, to the
// nanosecond where the file system keeps it). Every write moves the change time on the
// file system's clock, also one that keeps the length, and no program can set it back;
// but that clock moves once a tick (1 to 10 ms on many kernels, a whole second on some
// file systems), so two changes within one tick share it, and a write through a shared
// memory mapping may leave it as it was.
struct FileStamp {
    uint64_t iDevice = 0;
    uint64_t iInode = 0;
    int64_t lLength = 0;
    int64_t lChangeSecs = 0;
    int64_t lChangeNanos = 0;
    bool operator==(const FileStamp&) const = default;
    // Whether the two stamps are of one file (the same device and inode), whatever its
    // length and change time.
    bool bSameFile(const FileStamp& aOther) const {
        return iDevice == aOther.iDevice && iInode == aOther.iInode;
    }
};
// For tests and benchmarks only: every stamp taken from now on drops its fraction of a
// second, as on a file system whose clock counts whole seconds. The environment variable
// QV_TEST_WHOLE_SECOND_STAMPS=1 turns it on for a whole process.
void SetWholeSecondStamps(bool abOn);
// For tests only: every stamp taken from now on carries one change time that never moves,
// as every write falling within one tick of the file system's clock. The environment
// variable QV_TEST_STILL_STAMPS=1 turns it on for a whole process (a program driven from
// outside).
void SetStillStamps(bool abOn);
// The stamp of the file asPath names (through links); false when nothing can be said of
// it (nothing bears the name, or its folder may not be read).
bool bStampOf(const QString& asPath, FileStamp& aStampBkt);
// Whether the names asA and asB lead to one file (through links, see bStampOf): false when
// either names nothing.
bool bSameFile(const QString& asA, const QString& asB);
// Whether asPath leads to the file open as the descriptor aiFd: false once another program
// renamed a file over that name or removed it.
bool bNamesOpenFile(int aiFd, const QString& asPath);

class CBinaryFile {
public:
    CBinaryFile() = default;
    CBinaryFile(const QString& asPath, ShareMode aeMode) { Open(asPath, aeMode); }
    ~CBinaryFile();
    CBinaryFile(const CBinaryFile&) = delete;
    CBinaryFile& operator=(const CBinaryFile&) = delete;
    CBinaryFile(CBinaryFile&& other) noexcept;
    CBinaryFile& operator=(CBinaryFile&& other) noexcept;

    // Throws SharingViolation when the lock is held elsewhere, FileError otherwise.
    void Open(const QString& asPath, ShareMode aeMode);
    void Close();
    bool bIsOpen() const { return miFd >= 0; }
    const QString& sPath() const { return msPath; }
    // Whether asPath names this open file (the same device and inode): false once another
    // program renamed a file over that name or removed it.
    bool bNamedBy(const QString& asPath) const;
    // The open file's stamp; throws FileError when the file is not open.
    FileStamp Stamp() const;

    // Reads up to alCount bytes at 1-based position alPos (or at the current position);
    // fewer come back at the end of the file. The current position moves past them.
    QByteArray Get(int64_t alPos, int64_t alCount);
    QByteArray Get(int64_t alCount);
    // Writes every byte at 1-based position alPos (or at the current position); throws
    // FileError (disk full, read-only) when not all of them could be written.
    void Put(int64_t alPos, const QByteArray& ayBytes);
    void Put(const QByteArray& ayBytes);

    int64_t lLength() const;
    int64_t lPosition() const { return mlPos + 1; } // 1-based, like the file's own Seek
    void Truncate(int64_t alLength);
    // Takes the disk's room for alCount bytes at 1-based position alPos before they are
    // written, keeping the file's length and every byte (room taken past its end stays the
    // file's until it is cut to a length, and is used by the write that follows): true when
    // taken, false where the file system cannot take room ahead (the write then finds out
    // itself). Throws FileError with the system's number (a full disk: ENOSPC) when the disk
    // has not the room, whatever part of it was taken given back.
    bool bReserve(int64_t alPos, int64_t alCount);
    // Flushes the file's data to the disk; throws FileError on failure.
    void Flush();

private:
    int miFd = -1;
    QString msPath;
    int64_t mlPos = 0; // 0-based
};

} // namespace plat
