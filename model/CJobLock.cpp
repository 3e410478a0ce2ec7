#include "model/CJobLock.h"

#include "model/CJobFolder.h"
#include "model/CRecordCodec.h"

#include <QFileInfo>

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
    rLock->Take(sLock, asJobPath);
    mpLock = std::move(rLock);
}
