#pragma once
// The open job's file as this program holds it, and what that file was when this program
// last left it: its stamp right after this program's last read or write of it, and its
// bytes, each write of this program's put into them. Bytes go into the held file in place
// only through eWrite, which first checks that the file at the job's path is still as left
// (see bAsLeft) and afterwards records what the writes left, however they end; a whole job
// written under the path (Written) is recorded the same way.

#include "platform/core/BinaryFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QScopeGuard>
#include <QString>
#include <vector>

class CFileSteps;

// Where the record writes of a command go: the job's file in place (CHeldJobFile::Writer),
// or a copy of its bytes that then replaces the file whole (CJobFile). Positions are
// 1-based.
class IRecordTarget {
public:
    virtual ~IRecordTarget() = default;
    virtual QByteArray Get(int64_t alPos, int64_t alCount) = 0;
    virtual int64_t lLength() const = 0;
    // Writes bytes at a position; throws on a failed write.
    virtual void Put(int64_t alPos, const QByteArray& ayBytes) = 0;
    // Whether the bytes go onto a disk that must give them room (a file), not into memory.
    virtual bool bOnDisk() const = 0;
    // Takes the room for alCount bytes at a position on the disk, before any of a write's
    // bytes are put: a full disk refuses the write there (throws) with nothing put. Where
    // room cannot be taken ahead, the puts find out themselves.
    virtual void Reserve(int64_t alPos, int64_t alCount) = 0;
};

// Puts ayBytes into ay at a 1-based position as a write puts them into a file: ay grows
// with zero bytes up to them where it is shorter.
void PutIntoBytes(QByteArray& ay, int64_t alPos, const QByteArray& ayBytes);

class CHeldJobFile {
public:
    explicit CHeldJobFile(CFileSteps& arSteps) : mrSteps(arSteps) {}
    CHeldJobFile(const CHeldJobFile&) = delete;
    CHeldJobFile& operator=(const CHeldJobFile&) = delete;

    // The held file inside one guarded write: what it holds, and the one way to put bytes
    // into it, both through the disk steps; each write is put into the bytes as left too.
    class Writer : public IRecordTarget {
    public:
        QByteArray Get(int64_t alPos, int64_t alCount) override;
        int64_t lLength() const override { return mrFile.lLength(); }
        void Put(int64_t alPos, const QByteArray& ayBytes) override {
            mrHeld.Put(mrFile, alPos, ayBytes);
        }
        bool bOnDisk() const override { return true; }
        void Reserve(int64_t alPos, int64_t alCount) override;

    private:
        friend class CHeldJobFile;
        Writer(CHeldJobFile& arHeld, plat::CBinaryFile& arFile) : mrHeld(arHeld), mrFile(arFile) {}
        CHeldJobFile& mrHeld;
        plat::CBinaryFile& mrFile;
    };

    enum class WriteResult {
        Done,      // the writes ran and said they were made
        Refused,   // the writes ran and said no (they told the user why)
        NotAsLeft, // another program replaced, removed or wrote over the file: nothing ran
        NotOpen,   // the file could not be opened: nothing ran
    };
    // The one guarded write into the file at asPath in place: when it is still as this
    // program left it (every byte compared, see bAsLeft), afnWrite(Writer&) runs (true:
    // made) and what the file then is, is recorded, also when it throws (which goes on to
    // the caller). Its writes go in place one after another, so only a command of one
    // record writes through it: a kill between two records would leave neither the job
    // before the command nor after it (a command of many records puts them into a copy of
    // the file's bytes, which replaces the file whole).
    // Writes that throw or say no are taken back: the file gets its bytes and length as they
    // were before the first of them (see bPutBack).
    template <typename Fn> WriteResult eWrite(const QString& asPath, Fn&& afnWrite) {
        if (!bAsLeft(asPath))
            return WriteResult::NotAsLeft;
        plat::CBinaryFile* pFile = pOpen(asPath);
        if (!pFile)
            return WriteResult::NotOpen;
        const auto seen = qScopeGuard([this, pFile] { SeenNow(*pFile); });
        BeginPuts();
        Writer writer(*this, *pFile);
        bool bDone = false;
        try {
            bDone = afnWrite(writer);
        } catch (...) {
            PutBack(*pFile);
            throw;
        }
        if (!bDone)
            PutBack(*pFile);
        return bDone ? WriteResult::Done : WriteResult::Refused;
    }

    // Whether the file at asPath is still what this program last read or wrote there: the
    // same file (device and inode), the same length and every byte the same. Another
    // file, length or a byte that differs is another program's write (or replacement, or
    // removal). The change time decides nothing: on most file systems it moves once per
    // tick of a coarse clock (1 to 10 ms; a whole second on some), and a write through a
    // shared memory mapping may not move it at all, so an unmoved time proves nothing.
    // Without a record (the file could not be measured after the last write): whether the
    // path still names the file held (true while none is).
    bool bAsLeft(const QString& asPath);
    // Whether the last guarded write that failed or said no left the file as it was before
    // it, every byte and its length: nothing was put, or what was put was taken back. False
    // when taking it back failed too, or the bytes as they were are not known.
    bool bPutBack() const { return mbPutBack; }
    // The bytes bAsLeft reads and compares at a time, from the file's start to its end.
    static constexpr qsizetype kComparedPiece = 64 * 1024;

    // Opens the file at asPath and holds it; throws when that fails.
    void Hold(const QString& asPath);
    // Lets go of the file held, keeping the record of it.
    void Release() { mpFile.reset(); }
    // Lets go of the file and forgets the record.
    void Close();
    // The file held while it is open, else nullptr.
    const plat::CBinaryFile* pHeld() const {
        return mpFile && mpFile->bIsOpen() ? mpFile.get() : nullptr;
    }
    // Whether asPath names the file held.
    bool bHeldAt(const QString& asPath) const;
    // Whether the file as this program last left it held ayImage, but for the bytes
    // [aiSkipFrom, aiSkipTo); false without a record of it. Right after bAsLeft found the
    // file as left (nothing written since), that is what the file holds: it is not read
    // again.
    bool bSeenHolds(const QByteArray& ayImage, qsizetype aiSkipFrom, qsizetype aiSkipTo) const;
    // The file's bytes as this program last left it, nullptr without a whole record of
    // them. Right after bAsLeft found the file as left, that is what the file holds.
    const QByteArray* pBytesAsLeft() const { return mSeen && mbSeenWhole ? &mySeen : nullptr; }

    // The file held was just read: aRead is its stamp right after that read, ayRead what
    // was read.
    void Opened(const plat::FileStamp& aRead, const QByteArray& ayRead);
    // A whole job ayImage was just written at asPath, through apWritten (when still open):
    // the file there is held and recorded, measured through the file written while it
    // bears the name (another file renamed over it since is then not taken for it), else
    // through the file now held. Nothing is held when it cannot be opened.
    void Written(const QString& asPath, const QByteArray& ayImage, plat::CBinaryFile* apWritten);

private:
    // The held file, opened and locked again when needed; nullptr when that fails.
    plat::CBinaryFile* pOpen(const QString& asPath);
    void Put(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes);
    // Before a guarded write's first put: what each put replaces is remembered from now on.
    void BeginPuts();
    // Puts back what the puts since BeginPuts replaced, the file cut to its length before
    // them first (what an append added goes, which gives a full disk its room back); the
    // bytes as left are then the file's again. Sets bPutBack; never throws.
    void PutBack(plat::CBinaryFile& arFile);
    // Whether arFile holds exactly ayBytes from its start to its end.
    bool bHoldsExactly(plat::CBinaryFile& arFile, const QByteArray& ayBytes);
    // Records what the file is right after this program's own read or write of it: its
    // stamp, and its bytes when given (else those kept, read again after a failed write).
    // No record when it cannot be measured.
    void SeenNow(plat::CBinaryFile& arFile, const QByteArray* apBytes = nullptr);

    CFileSteps& mrSteps;
    std::unique_ptr<plat::CBinaryFile> mpFile; // held while the job is open
    std::optional<plat::FileStamp> mSeen;
    QByteArray mySeen;
    bool mbSeenWhole = false; // false after a write that failed part way
    bool mbPutTried = false;  // the guarded write under way put bytes, or tried to
    bool mbPutBack = true;    // see bPutBack
    // What each put of the guarded write under way replaced: where, and the bytes there
    // before (fewer, or none, where the file was shorter).
    struct Replaced {
        int64_t lPos;
        QByteArray yBefore;
    };
    std::vector<Replaced> mReplaced;
    // The file's length before the guarded write under way; -1 when its bytes are not
    // known whole, so nothing can be put back.
    qsizetype miLengthBefore = -1;
};
