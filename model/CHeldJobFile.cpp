#include "model/CHeldJobFile.h"

#include "model/CFileSteps.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <optional>
#include <QByteArrayView>

void CHeldJobFile::Hold(const QString& asPath) {
    auto rFile = std::make_unique<plat::CBinaryFile>();
    mrSteps.OpenJobFile(*rFile, asPath, plat::ShareMode::Unrestricted);
    mpFile = std::move(rFile);
}

void CHeldJobFile::Close() {
    mpFile.reset();
    mSeen.reset();
    mySeen.clear();
}

plat::CBinaryFile* CHeldJobFile::pOpen(const QString& asPath) {
    if (asPath.isEmpty())
        return nullptr;
    if (!mpFile || !mpFile->bIsOpen()) {
        try {
            Hold(asPath);
        } catch (const plat::QvError&) {
            mpFile.reset();
            return nullptr;
        }
    }
    return mpFile.get();
}

bool CHeldJobFile::bHeldAt(const QString& asPath) const {
    return mpFile && mpFile->bIsOpen() && mpFile->bNamedBy(asPath);
}

bool CHeldJobFile::bSeenHolds(const QByteArray& ayImage, qsizetype aiSkipFrom,
                              qsizetype aiSkipTo) const {
    if (!mSeen || !mbSeenWhole || mySeen.size() != ayImage.size())
        return false;
    return QByteArrayView(mySeen).first(aiSkipFrom) == QByteArrayView(ayImage).first(aiSkipFrom) &&
           QByteArrayView(mySeen).sliced(aiSkipTo) == QByteArrayView(ayImage).sliced(aiSkipTo);
}

void CHeldJobFile::Opened(const plat::FileStamp& aRead, const QByteArray& ayRead) {
    mSeen = aRead;
    mySeen = ayRead;
    mbSeenWhole = true;
}

void CHeldJobFile::Written(const QString& asPath, const QByteArray& ayImage,
                           plat::CBinaryFile* apWritten) {
    try {
        Hold(asPath);
    } catch (const plat::QvError&) {
        mpFile.reset(); // each write opens it again
    }
    mSeen.reset();
    if (apWritten && apWritten->bIsOpen() && apWritten->bNamedBy(asPath))
        SeenNow(*apWritten, &ayImage);
    else if (mpFile)
        SeenNow(*mpFile, &ayImage);
}

void CHeldJobFile::SeenNow(plat::CBinaryFile& arFile, const QByteArray* apBytes) {
    try {
        plat::FileStamp stamp = arFile.Stamp();
        if (apBytes) {
            mySeen = *apBytes;
            mbSeenWhole = true;
        }
        // After a write that failed part way, what the file holds is read again.
        if (!mbSeenWhole) {
            mySeen = mrSteps.GetBytes(arFile, 1, stamp.lLength);
            mbSeenWhole = true;
        }
        // The length this program's writes left: another writer's since then shows at the
        // next check.
        stamp.lLength = mySeen.size();
        mSeen = stamp;
    } catch (const plat::QvError&) {
        mSeen.reset();
    }
}

void CHeldJobFile::BeginPuts() {
    mbPutTried = false;
    mbPutBack = true;
    mReplaced.clear();
    miLengthBefore = mSeen && mbSeenWhole ? mySeen.size() : -1;
}

void CHeldJobFile::PutBack(plat::CBinaryFile& arFile) {
    if (!mbPutTried)
        return; // nothing was put
    mbPutBack = false;
    if (miLengthBefore < 0)
        return;
    QByteArray ay = mySeen;
    try {
        mrSteps.TruncateFile(arFile, miLengthBefore);
        ay.truncate(miLengthBefore);
        // The last put first: each one's bytes before are those the puts before it left.
        for (auto it = mReplaced.rbegin(); it != mReplaced.rend(); ++it) {
            if (it->yBefore.isEmpty())
                continue;
            mrSteps.PutBytes(arFile, it->lPos, it->yBefore);
            PutIntoBytes(ay, it->lPos, it->yBefore);
        }
        if (arFile.lLength() != miLengthBefore) {
            mbSeenWhole = false;
            return;
        }
    } catch (const plat::QvError&) {
        mbSeenWhole = false; // what the file holds is read again when it is measured
        return;
    }
    mySeen = std::move(ay);
    mbSeenWhole = true;
    mbPutBack = true;
}

void CHeldJobFile::Put(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) {
    mbPutTried = true;
    if (miLengthBefore >= 0 && mbSeenWhole)
        mReplaced.push_back(
            Replaced{alPos, mySeen.mid(static_cast<qsizetype>(alPos - 1), ayBytes.size())});
    try {
        mrSteps.PutBytes(arFile, alPos, ayBytes);
    } catch (...) {
        mbSeenWhole = false;
        throw;
    }
    PutIntoBytes(mySeen, alPos, ayBytes);
}

void PutIntoBytes(QByteArray& ay, int64_t alPos, const QByteArray& ayBytes) {
    const qsizetype iAt = static_cast<qsizetype>(alPos - 1);
    if (ay.size() < iAt + ayBytes.size())
        ay.resize(iAt + ayBytes.size(), '\0');
    ay.replace(iAt, ayBytes.size(), ayBytes);
}

QByteArray CHeldJobFile::Writer::Get(int64_t alPos, int64_t alCount) {
    return mrHeld.mrSteps.GetBytes(mrFile, alPos, alCount);
}

void CHeldJobFile::Writer::Reserve(int64_t alPos, int64_t alCount) {
    // The file's bytes and length stay as they were whatever comes of it: nothing is put,
    // so a refusal here has nothing to take back. Where the file system takes no room
    // ahead, a put the disk cannot hold is taken back (PutBack).
    (void)mrHeld.mrSteps.bReserveRoom(mrFile, alPos, alCount);
}

// Read in pieces: a job of ten thousand components is compared without a second copy of
// it in memory, and the first piece that differs ends the reading.
bool CHeldJobFile::bHoldsExactly(plat::CBinaryFile& arFile, const QByteArray& ayBytes) {
    for (qsizetype iAt = 0; iAt < ayBytes.size(); iAt += kComparedPiece) {
        const qsizetype n = std::min(kComparedPiece, ayBytes.size() - iAt);
        if (mrSteps.GetBytes(arFile, iAt + 1, n) != QByteArrayView(ayBytes).sliced(iAt, n))
            return false;
    }
    // Nothing beyond: a file grown since it was measured is not the one left.
    return mrSteps.GetBytes(arFile, ayBytes.size() + 1, 1).isEmpty();
}

bool CHeldJobFile::bAsLeft(const QString& asPath) {
    if (asPath.isEmpty())
        return true;
    // Nothing measured after the last write: at least the file must still bear the name.
    if (!mSeen)
        return !mpFile || !mpFile->bIsOpen() || bHeldAt(asPath);
    plat::FileStamp now;
    if (!plat::bStampOf(asPath, now) || !now.bSameFile(*mSeen) || now.lLength != mSeen->lLength)
        return false;
    // The same file and length: every byte must be the same too, whatever the change time
    // says. Within one tick of the file system's clock another write leaves it as it was.
    bool bSame = false;
    try {
        // Through the file held while the path still leads to it, else the file there now.
        std::optional<plat::CBinaryFile> there;
        plat::CBinaryFile& file =
            bHeldAt(asPath) ? *mpFile : there.emplace(asPath, plat::ShareMode::SharedRead);
        bSame = bHoldsExactly(file, mySeen);
    } catch (const plat::QvError&) {
        // Unreadable now: when nothing says it changed, the write that follows says why
        // it cannot be made.
        return now == *mSeen;
    }
    // Not a byte changed: the file is the one last seen, as it is now.
    if (bSame)
        mSeen = now;
    return bSame;
}
