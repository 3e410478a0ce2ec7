#pragma once
// The lock that says a job is open in a program: a file beside the job named after its id,
// held exclusively (an advisory lock, which dies with its program) from before the first
// read until the job is closed, whichever file bears the job's name meanwhile. Any account
// that may write the job can take it (plat::CLockFile).

#include "platform/core/SharedFolder.h"

#include <memory>
#include <QString>

class CFileSteps;

class CJobLock {
public:
    // Takes its lock through apSteps (never null), the job files' disk steps, which a test
    // may make fail.
    explicit CJobLock(CFileSteps* apSteps) : mpSteps(apSteps) {}
    CFileSteps& rSteps() const { return *mpSteps; }

    // The lock file of a job file: ".<id>.lock" beside it, for the job's id asId (the one
    // inside the file, which every file of the job shares whatever its name), else for
    // the id its name starts with.
    static QString sLockFile(const QString& asJobPath, const QString& asId = QString());

    // Takes the lock of the job file (see sLockFile), unless it is held already. Throws
    // plat::SharingViolation when another program holds it, plat::LockBlocked when it
    // cannot be made or replaced, plat::FileError when it cannot be taken otherwise; the
    // last two said in the program's words (plat::FileError::bSaid), naming the job's
    // folder and why, never the lock file.
    void Take(const QString& asJobPath, const QString& asId = QString());
    // Lets the lock go; its file goes while it is still held.
    void Release() { mpLock.reset(); }
    // Whether this lock holds the lock file at that path.
    bool bHolds(const QString& asLockPath) const {
        return mpLock && mpLock->bHeld() && mpLock->sPath() == asLockPath;
    }
    // The lock file's path while one is taken, else nullptr.
    const QString* pPath() const { return mpLock ? &mpLock->sPath() : nullptr; }
    // Whether the lock's name still names the file held (see plat::CLockFile).
    bool bStillNamed() const { return mpLock && mpLock->bStillNamed(); }

private:
    CFileSteps* mpSteps;
    std::unique_ptr<plat::CLockFile> mpLock;
};
