#include "model/CJobLock.h"

#include "model/CFileSteps.h"
#include "model/CJobFolder.h"
#include "model/CRecordCodec.h"

#include <QFileInfo>

namespace {
// The lock could not be made in the job's folder (%2); %1 says why.
const QString kFolderNotWritten =
    QStringLiteral("The Job's folder could not be written, because %1:\n%2");
// Another account's lock in the job's folder, which may be neither used nor replaced.
const QString kOthersMarker =
    QStringLiteral("Another user's marker that this Job is open, in its folder, can neither be "
                   "used nor replaced. The folder:\n");
} // namespace

QString CJobLock::sLockFile(const QString& asJobPath, const QString& asId) {
    const QFileInfo fi(asJobPath);
    const QString sName = fi.fileName();
    // Named after the job's id, which stays when the Job is renamed and its file with it.
    const QString sId = CRecordCodec::bIsLUID(asId)             ? asId
                        : CRecordCodec::bIsLUID(sName.left(12)) ? sName.left(12)
                                                                : sName;
    return CJobFolder::sWithSlash(fi.path()) + QLatin1Char('.') + sId + QStringLiteral(".lock");
}

void CJobLock::Take(const QString& asJobPath, const QString& asId) {
    const QString sLock = sLockFile(asJobPath, asId);
    if (mpLock && mpLock->sPath() == sLock)
        return;
    auto rLock = std::make_unique<plat::CLockFile>();
    const QString sFolder = QFileInfo(sLock).path();
    try {
        mpSteps->TakeLock(*rLock, sLock, asJobPath);
    } catch (const plat::SharingViolation&) {
        throw; // the job in use, said as such by whoever asked
    } catch (plat::LockBlocked& e) {
        // Another account's lock that may be neither used nor replaced is no fault of the
        // folder; anything else is what keeps the folder from being written.
        e.SayAs(e.bFolder() ? kFolderNotWritten.arg(
                                  CFileSteps::sWhyNot(CFileSteps::Act::MakeIn, sLock, e), sFolder)
                            : kOthersMarker + sFolder);
        throw;
    } catch (plat::FileError& e) {
        e.SayAs(
            kFolderNotWritten.arg(CFileSteps::sWhyNot(CFileSteps::Act::MakeIn, sLock, e), sFolder));
        throw;
    }
    mpLock = std::move(rLock);
}
