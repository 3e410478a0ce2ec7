// What the user is told when a job file step outside the whole save is refused: Make a
// Copy, deleting the Job or a job from the list, opening a job or making a new one whose
// marker that it is open cannot be made in the folder, a damaged job's copy as found, a move
// or copy between the Job Folder and Cold Storage, and the folder of templates not made.
// Each message says what did not happen and why in the program's words, naming the job's
// file or folder (a folder whose role is known by it): never the system's own text, nor a
// lock or temporary file. The causes the machine cannot make for real (a read-only disk, a
// full disk, a folder gone) come from disk steps that fail as the system would, through the
// platform's own errno mapping; the lack of permission is real, under an account without the
// super-user's rights.

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CFileSteps.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/SharedFolder.h"
#include "support/AnotherAccount.h"
#include "support/FilesOver.h"
#include "support/JobFilesTyped.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// Disk steps that refuse one kind of step with the error the system gives for aiErr, as
// the platform turns it into a failure: the job's lock (as plat::CLockFile::Take throws
// it), every new file made for a job's bytes (a copy, a save's new file, a copy as found),
// or every removal; or the next write into the job's file, part way through (Put).
class RefusingSteps : public CFileSteps {
public:
    enum class Step { None, Lock, NewFile, Remove, Put };
    Step eRefused = Step::None;
    int iErr = 0;

protected:
    void TakeLock(plat::CLockFile& arLock, const QString& asLock,
                  const QString& asGuarded) override {
        if (eRefused != Step::Lock)
            return CFileSteps::TakeLock(arLock, asLock, asGuarded);
        const plat::FileError e =
            plat::ErrnoError(iErr, QStringLiteral("Cannot make the lock file"), asLock);
        if (iErr == EACCES || iErr == EPERM || iErr == EROFS)
            throw plat::LockBlocked(QFileInfo(asLock).path(), true, e.sText(), QString(), iErr);
        throw e;
    }
    void MakeFile(const QString& asPath, const QString& asFrom) override {
        if (eRefused == Step::NewFile)
            throw plat::ErrnoError(iErr, QStringLiteral("Cannot open"), asPath);
        CFileSteps::MakeFile(asPath, asFrom);
    }
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        if (eRefused != Step::Put)
            return CFileSteps::PutBytes(arFile, alPos, ayBytes);
        eRefused = Step::None;
        CFileSteps::PutBytes(arFile, alPos, ayBytes.left(ayBytes.size() / 2));
        throw plat::ErrnoError(iErr, QStringLiteral("Cannot write"), arFile.sPath());
    }
    void RemoveFile(const QString& asPath) override {
        if (eRefused != Step::Remove)
            return CFileSteps::RemoveFile(asPath);
        throw plat::ErrnoError(iErr, QStringLiteral("Cannot delete"), asPath,
                               plat::errPermissionDenied);
    }
};

const QString kNoPermission = "you have no permission to write in its folder";
const QString kReadOnlyDisk = "the disk may not be written";
const QString kDiskFull = "the disk is full";
const QString kFolderGone = "the folder is not there (is the disk it is on connected?)";
const QString kFileGone =
    "the file is not there any more (another program may have moved or deleted it)";

// A cause the system gives, and how the program says it of a new file in a folder and of a
// file deleted; and whether each reason speaks of the folder (which it then names) or of
// the file.
struct Cause {
    const char* sName;
    int iErr;
    QString sMakeIn;
    QString sRemove;
    bool bMakeInFolder;
    bool bRemoveFolder;
};
const Cause kCauses[] = {
    {"permission denied", EACCES, kNoPermission, kNoPermission, true, true},
    {"a read-only disk", EROFS, kReadOnlyDisk, kReadOnlyDisk, false, false},
    {"a full disk", ENOSPC, kDiskFull, kDiskFull, false, false},
    {"a folder gone", ENOENT, kFolderGone, kFileGone, true, false},
};

template <class TProgram> class RefusalWords : public JobFilesTest<TProgram> {
protected:
    static constexpr const char* kCopyId = "EF0000000456";

    // The job "Smith House" with one component, written; its Job.
    std::shared_ptr<CItem> WriteJob() {
        auto job = this->NewJob("Smith House");
        EXPECT_TRUE(this->Files().UpdateDB(*job));
        EXPECT_TRUE(this->Files().UpdateDB(*this->Add("Main", "CD0000000001")));
        EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();
        return job;
    }
    QString Folder() const { return this->msJobDir.chopped(1); }
    // What Make a Copy does: the copy of the Job takes its place, then its file is made.
    bool MakeACopy(const std::shared_ptr<CItem>& arJob) {
        auto rCopy = arJob->rCopyConstructor();
        rCopy->SetsLUID(kCopyId);
        rCopy->SetsProps(0, "Smith House [Copy 1]");
        this->Store().RemoveFromBldg(*arJob);
        this->Store().AddToBldg(rCopy);
        this->mRun->Tree.FirstRoot()->SetKey(kCopyId);
        return this->Files().CopyFile(*rCopy);
    }
    QString CopyPath() { return this->PathOf(kCopyId, "Smith House [Copy 1]"); }

    // What was said last, "" when nothing.
    QString sSaid() const {
        return this->mPrompts.Shown().empty() ? QString() : this->mPrompts.sLastPrompt();
    }
};

using Programs = BothPrograms<FilesOver<RefusingSteps>>;
TYPED_TEST_SUITE(RefusalWords, Programs, ProgramName);

// Nothing the user is told names the job's lock or a temporary file, or carries the
// system's own words for the failure.
void ExpectPlain(const QString& asSaid, int aiErr) {
    EXPECT_FALSE(asSaid.contains(".lock")) << asSaid.toStdString();
    EXPECT_FALSE(asSaid.contains(".saving")) << asSaid.toStdString();
    EXPECT_FALSE(asSaid.contains("Cannot ")) << asSaid.toStdString();
    EXPECT_FALSE(asSaid.contains(QString::fromLocal8Bit(std::strerror(aiErr))))
        << asSaid.toStdString();
}

// Make a Copy whose marker cannot be made, or whose file cannot be, makes no copy: the
// message says so and why, naming the Job's folder or the copy's file; the job stays on its
// own file, and no file of the copy stands.
TYPED_TEST(RefusalWords, MakeACopySaysNoCopyWasMadeAndWhy) {
    using Step = RefusingSteps::Step;
    for (const Cause& c : kCauses) {
        for (const Step eStep : {Step::Lock, Step::NewFile}) {
            SCOPED_TRACE(std::string(c.sName) +
                         (eStep == Step::Lock ? ", the marker" : ", the file"));
            this->StartIn(this->msJobDir);
            auto rJob = this->WriteJob();
            const QString sOwn = this->Files().sJobFile();
            this->Files().eRefused = eStep;
            this->Files().iErr = c.iErr;
            EXPECT_FALSE(this->MakeACopy(rJob));
            this->Files().eRefused = Step::None;
            const QString sWant =
                eStep == Step::Lock
                    ? "No copy of the Job was made.\nThe Job's folder could not be written, "
                      "because " +
                          c.sMakeIn + ":\n" + this->Folder()
                    : "No copy of the Job was made, because " + c.sMakeIn + ":\n" +
                          (c.bMakeInFolder ? this->Folder() : this->CopyPath());
            EXPECT_EQ(this->sSaid(), sWant);
            ExpectPlain(this->sSaid(), c.iErr);
            EXPECT_EQ(this->Files().sJobFile(), sOwn);
            EXPECT_FALSE(QFile::exists(this->CopyPath()));
        }
    }
}

// A change written into the job's file in place that the system refuses part way is taken
// back, and said in the program's words of the job's file, which is as it was.
TYPED_TEST(RefusalWords, AChangeRefusedInPlaceIsSaidOfTheJobsFile) {
    const struct {
        const char* sName;
        int iErr;
        QString sWhy;
    } causes[] = {
        {"a full disk", ENOSPC, kDiskFull},
        {"a quota used up", EDQUOT, kDiskFull},
        {"a disk made read-only", EROFS, kReadOnlyDisk},
        {"a disk that fails", EIO,
         "the disk could not be read or written (it may be disconnected or damaged)"},
    };
    for (const auto& c : causes) {
        SCOPED_TRACE(c.sName);
        this->StartIn(this->msJobDir);
        this->WriteJob();
        const QString sPath = this->Files().sJobFile();
        const QByteArray ayBefore = this->ReadAll(sPath);
        auto rAttic = this->Add("Attic", "CD0000000002");
        this->Files().eRefused = RefusingSteps::Step::Put;
        this->Files().iErr = c.iErr;
        EXPECT_FALSE(this->Files().UpdateDB(*rAttic));
        this->Files().eRefused = RefusingSteps::Step::None;
        EXPECT_EQ(this->sSaid(),
                  "The Job could not be saved.\nThe Job's file could not be written, because " +
                      c.sWhy + ":\n" + sPath +
                      "\nIts file was left as this program last wrote it, before this change: "
                      "this change is not in it.");
        ExpectPlain(this->sSaid(), c.iErr);
        EXPECT_EQ(this->ReadAll(sPath), ayBefore);
    }
}

// Deleting the Job, or a job from the list, that cannot be deleted keeps the apology the
// user knows and says why of the file, which stays.
TYPED_TEST(RefusalWords, ADeleteRefusedSaysWhyTheFileStays) {
    for (const Cause& c : kCauses) {
        for (const bool bFromList : {false, true}) {
            SCOPED_TRACE(std::string(c.sName) + (bFromList ? ", from the list" : ", the Job"));
            this->StartIn(this->msJobDir);
            auto rJob = this->WriteJob();
            const QString sFile = this->Files().sJobFile();
            if (bFromList)
                this->CloseJob();
            this->Files().eRefused = RefusingSteps::Step::Remove;
            this->Files().iErr = c.iErr;
            EXPECT_FALSE(bFromList ? this->Files().KillFile(QFileInfo(sFile).fileName(), jlvActive)
                                   : this->Files().DeleteItem(*rJob));
            this->Files().eRefused = RefusingSteps::Step::None;
            EXPECT_EQ(this->sSaid(), "The file could NOT be deleted, sorry.\nIt was not deleted, "
                                     "because " +
                                         c.sRemove + ":\n" +
                                         (c.bRemoveFolder ? this->Folder() : sFile));
            ExpectPlain(this->sSaid(), c.iErr);
            EXPECT_TRUE(QFile::exists(sFile));
        }
    }
}

// A job whose marker that it is open cannot be made in its folder is not opened; a new
// job whose marker cannot be made is not saved. Both say why of the Job's folder.
TYPED_TEST(RefusalWords, AMarkerThatCannotBeMadeIsSaidOfTheFolder) {
    for (const Cause& c : kCauses) {
        SCOPED_TRACE(c.sName);
        this->StartIn(this->msJobDir);
        this->WriteJob();
        const QString sName = QFileInfo(this->Files().sJobFile()).fileName();
        this->CloseJob();
        this->Files().eRefused = RefusingSteps::Step::Lock;
        this->Files().iErr = c.iErr;
        EXPECT_FALSE(this->Files().bLoadJob(sName));
        EXPECT_EQ(this->sSaid(), "This Job cannot be opened because its folder cannot be "
                                 "written (" +
                                     c.sMakeIn + "):\n" + this->Folder());
        ExpectPlain(this->sSaid(), c.iErr);
        EXPECT_TRUE(this->Files().sJobFile().isEmpty());

        // A new job, by its first record's write or by a whole save: either takes the
        // marker first.
        for (const bool bWhole : {false, true}) {
            SCOPED_TRACE(bWhole ? "a new job's whole save" : "a new job's first record");
            this->StartIn(this->msJobDir);
            this->Files().eRefused = RefusingSteps::Step::Lock;
            this->Files().iErr = c.iErr;
            auto rJob = this->NewJob("Jones House");
            EXPECT_FALSE(bWhole ? this->Files().SaveAll() : this->Files().UpdateDB(*rJob));
            const QString sSaid = this->sSaid();
            EXPECT_TRUE(sSaid.startsWith("The Job could not be saved")) << sSaid.toStdString();
            EXPECT_TRUE(sSaid.contains("\nThe Job's folder could not be written, because " +
                                       c.sMakeIn + ":\n" + this->Folder()))
                << sSaid.toStdString();
            ExpectPlain(sSaid, c.iErr);
            EXPECT_FALSE(QFile::exists(this->PathOf(this->kJobId, "Jones House")));
        }
    }
}

// A damaged job whose copy as found cannot be made is opened read-only, and a change is
// refused; both say why of the folder the copy goes in, never of the job's file.
TYPED_TEST(RefusalWords, ACopyAsFoundNotMadeIsSaidOfItsFolder) {
    for (const Cause& c : kCauses) {
        SCOPED_TRACE(c.sName);
        this->StartIn(this->msJobDir);
        this->WriteJob();
        const QString sFile = this->Files().sJobFile();
        this->CloseJob();
        // A cut-off record at the end: the job opens with what could be read.
        QFile f(sFile);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("cut");
        f.close();
        this->Files().eRefused = RefusingSteps::Step::NewFile;
        this->Files().iErr = c.iErr;
        ASSERT_TRUE(this->Files().bLoadJob(QFileInfo(sFile).fileName()));
        EXPECT_TRUE(this->Files().bReadOnly());
        EXPECT_TRUE(this->sSaid().contains("no copy of the file as it was could be kept (" +
                                           c.sMakeIn + ")"))
            << this->sSaid().toStdString();
        auto rMain = this->Store().rGetItemByKey("CD0000000001");
        ASSERT_TRUE(rMain);
        rMain->SetsProps(0, "Ground Floor");
        EXPECT_FALSE(this->Files().UpdateDB(*rMain));
        this->Files().eRefused = RefusingSteps::Step::None;
        EXPECT_EQ(this->sSaid(),
                  "This change was not saved: the Job is open read-only, because no copy of its "
                  "damaged file could be kept (" +
                      c.sMakeIn + "). Give the disk room or the folder permission, and try again.");
        ExpectPlain(this->sSaid(), c.iErr);
    }
}

// The lack of permission for real: an account that may not write in the job folder is told
// so on every road, naming the Job's file or folder.
TYPED_TEST(RefusalWords, AFolderThatMayNotBeWrittenIsSaidOnEveryRoad) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString sJobs = sBase + "jobs/";
    const QString sFolder = sJobs.chopped(1);
    enum class Road { Copy, DeleteJob, DeleteFromList, ColdStorage, Open, NewJob, KeptRefused };
    const struct {
        const char* sName;
        Road eRoad;
        QString sWant;
    } cases[] = {
        {"Make a Copy", Road::Copy,
         "No copy of the Job was made.\nThe Job's folder could not be written, because " +
             kNoPermission + ":\n" + sFolder},
        {"delete the Job", Road::DeleteJob,
         "The file could NOT be deleted, sorry.\nIt was not deleted, because " + kNoPermission +
             ":\n" + sFolder},
        {"delete a job from the list", Road::DeleteFromList,
         "The file could NOT be deleted, sorry.\nIt was not deleted, because " + kNoPermission +
             ":\n" + sFolder},
        {"move a job to Cold Storage, not made yet", Road::ColdStorage,
         "The file could NOT be copied, sorry.\nIt was not moved, because you have no "
         "permission to write in the Job Folder:\n" +
             sFolder},
        {"open a job", Road::Open,
         "This Job cannot be opened because its folder cannot be written (" + kNoPermission +
             "):\n" + sFolder},
        {"a new job", Road::NewJob,
         "\nThe Job's folder could not be written, because " + kNoPermission + ":\n" + sFolder},
        {"a change to a job open read-only", Road::KeptRefused,
         "This change was not saved: the Job is open read-only, because no copy of its damaged "
         "file could be kept (" +
             kNoPermission + "). Give the disk room or the folder permission, and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        QString sFile;
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            this->StartIn(sJobs);
            std::shared_ptr<CItem> rJob;
            if (c.eRoad != Road::NewJob) {
                rJob = this->WriteJob();
                sFile = this->Files().sJobFile();
            }
            if (c.eRoad == Road::DeleteFromList || c.eRoad == Road::ColdStorage ||
                c.eRoad == Road::Open)
                this->CloseJob();
            if (c.eRoad == Road::KeptRefused) {
                // Opened read-only: no room for the copy as found of its damaged file.
                this->CloseJob();
                QFile f(sFile);
                f.open(QIODevice::Append);
                f.write("cut");
                f.close();
                this->Files().eRefused = RefusingSteps::Step::NewFile;
                this->Files().iErr = ENOSPC;
                this->Files().bLoadJob(QFileInfo(sFile).fileName());
                this->Files().eRefused = RefusingSteps::Step::None;
            }
            ::chmod(QFile::encodeName(sJobs).constData(), 0555);
            bool bDone = false;
            switch (c.eRoad) {
            case Road::Copy:
                bDone = this->MakeACopy(rJob);
                break;
            case Road::DeleteJob:
                bDone = this->Files().DeleteItem(*rJob);
                break;
            case Road::DeleteFromList:
                bDone = this->Files().KillFile(QFileInfo(sFile).fileName(), jlvActive);
                break;
            case Road::ColdStorage:
                bDone = this->Files().MoveOrCopyJob(QFileInfo(sFile).fileName(), jlvColdStorage,
                                                    jlvActive, true);
                break;
            case Road::Open:
                bDone = this->Files().bLoadJob(QFileInfo(sFile).fileName());
                break;
            case Road::NewJob:
                bDone = this->Files().UpdateDB(*this->NewJob("Jones House"));
                break;
            case Road::KeptRefused: {
                auto rMain = this->Store().rGetItemByKey("CD0000000001");
                rMain->SetsProps(0, "Ground Floor");
                bDone = this->Files().UpdateDB(*rMain);
                break;
            }
            }
            ::chmod(QFile::encodeName(sJobs).constData(), 0755);
            return QStringList{bDone ? "done" : "refused", sFile, this->sSaid()}.join('\n');
        });
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        const QStringList asAnswer = sAnswer.split('\n');
        ASSERT_GE(asAnswer.size(), 3);
        EXPECT_EQ(asAnswer[0], "refused");
        const QString sSaid = asAnswer.mid(2).join('\n');
        const QString& sWant = c.sWant;
        if (c.eRoad == Road::NewJob)
            EXPECT_TRUE(sSaid.startsWith("The Job could not be saved") && sSaid.endsWith(sWant))
                << sSaid.toStdString();
        else
            EXPECT_EQ(sSaid, sWant);
        ExpectPlain(sSaid, EACCES);
    }
}

// A move or copy between the Job Folder and its Cold Storage that is refused says what the
// user asked that did not happen (moved, or copied) and why, of the place the refusal came
// from, each way: the job's file that another program holds (the source, which the copy
// reads first), the folder the copy goes in, which may not be written, or a file that stands
// where the Cold Storage folder goes. A folder is named by its role, never as "its folder",
// which would read as the job file's own. The file stays where it was, and no part of a copy
// is left. Run as an account without the super-user's rights, which writes anywhere.
TYPED_TEST(RefusalWords, AMoveOrCopyRefusedSaysWhatWasAskedAndNamesTheFolderByItsRole) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    enum class Refused { SourceHeld, DestinationFolder, FileForColdStorage };
    const QString kInUse = "another program is using it right now";
    const QString kColdRefused = "you have no permission to write in the Cold Storage folder";
    const QString kJobsRefused = "you have no permission to write in the Job Folder";
    const QString kFileForCold = "a file stands where the Cold Storage folder goes";
    const struct {
        const char* sName;
        bool bBack; // from Cold Storage into the Job Folder
        bool bMove; // else a copy
        Refused eRefused;
        QString sWhy;
    } cases[] = {
        {"the job's file in use, moved to Cold Storage", false, true, Refused::SourceHeld, kInUse},
        {"the job's file in use, copied to Cold Storage", false, false, Refused::SourceHeld,
         kInUse},
        {"the job's file in use, moved back from Cold Storage", true, true, Refused::SourceHeld,
         kInUse},
        {"Cold Storage may not be written, moved", false, true, Refused::DestinationFolder,
         kColdRefused},
        {"Cold Storage may not be written, copied", false, false, Refused::DestinationFolder,
         kColdRefused},
        {"the Job Folder may not be written, moved back", true, true, Refused::DestinationFolder,
         kJobsRefused},
        {"the Job Folder may not be written, copied back", true, false, Refused::DestinationFolder,
         kJobsRefused},
        {"a file where Cold Storage goes, moved", false, true, Refused::FileForColdStorage,
         kFileForCold},
        {"a file where Cold Storage goes, copied", false, false, Refused::FileForColdStorage,
         kFileForCold},
    };
    int iCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sJobs = sBase + "jobs" + QString::number(++iCase) + "/";
        const QString sCold = sJobs + "ColdStorage/";
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            this->StartIn(sJobs);
            this->WriteJob();
            const QString sName = QFileInfo(this->Files().sJobFile()).fileName();
            this->CloseJob();
            if (c.bBack && !this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true))
                return QStringLiteral("not put in Cold Storage");
            if (c.eRefused == Refused::FileForColdStorage)
                this->WriteAll(sCold.chopped(1), "not a folder");
            else
                QDir().mkpath(sCold);
            const QString sFrom = (c.bBack ? sCold : sJobs) + sName;
            const QString sTo = (c.bBack ? sJobs : sCold) + sName;
            const QString sDestFolder = c.bBack ? sJobs : sCold;
            const QByteArray ayBefore = this->ReadAll(sFrom);
            // Another program holds the job's file, or the destination may not be written.
            plat::CBinaryFile held;
            if (c.eRefused == Refused::SourceHeld)
                held.Open(sFrom, plat::ShareMode::Exclusive);
            else if (c.eRefused == Refused::DestinationFolder)
                ::chmod(QFile::encodeName(sDestFolder).constData(), 0555);
            const bool bDone =
                c.bBack ? this->Files().MoveOrCopyJob(sName, jlvActive, jlvColdStorage, c.bMove)
                        : this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, c.bMove);
            held.Close();
            ::chmod(QFile::encodeName(sDestFolder).constData(), 0755);
            const bool bCopyLeft = QFileInfo::exists(sTo) || QFileInfo::exists(sTo + ".copying");
            return QStringList{bDone ? "done" : "refused",
                               this->ReadAll(sFrom) == ayBefore ? "the file as it was"
                                                                : "the file changed",
                               bCopyLeft ? "a copy left" : "no copy", this->sSaid()}
                .join('\n');
        });
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        const QString sName = QFileInfo(this->PathOf(this->kJobId, "Smith House")).fileName();
        const QString sWhere = c.eRefused == Refused::SourceHeld
                                   ? (c.bBack ? sCold : sJobs) + sName
                                   : QDir::cleanPath(c.bBack ? sJobs : sCold);
        EXPECT_EQ(sAnswer, "refused\nthe file as it was\nno copy\nThe file could NOT be "
                           "copied, sorry.\nIt was not " +
                               QString(c.bMove ? "moved" : "copied") + ", because " + c.sWhy +
                               ":\n" + sWhere);
        ExpectPlain(sAnswer, EACCES);
    }
}

// A move whose copy stands but whose file cannot be deleted where it was says so of the
// folder it was in, by its role: the Job Folder, or Cold Storage on the way back. The copy
// stays, and so does the file.
TYPED_TEST(RefusalWords, AMovedFileNotDeletedNamesTheFolderItWasInByItsRole) {
    for (const bool bBack : {false, true}) {
        SCOPED_TRACE(bBack ? "back from Cold Storage" : "to Cold Storage");
        const QString sJobs = this->mTemp.path() + (bBack ? "/back/" : "/there/");
        const QString sCold = sJobs + "ColdStorage/";
        this->StartIn(sJobs);
        this->WriteJob();
        const QString sName = QFileInfo(this->Files().sJobFile()).fileName();
        this->CloseJob();
        ASSERT_TRUE(!bBack || this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true));
        // The copy is made; the removal where the file was is refused, as in a folder that
        // may not be written.
        this->Files().eRefused = RefusingSteps::Step::Remove;
        this->Files().iErr = EACCES;
        EXPECT_FALSE(bBack ? this->Files().MoveOrCopyJob(sName, jlvActive, jlvColdStorage, true)
                           : this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true));
        this->Files().eRefused = RefusingSteps::Step::None;
        EXPECT_TRUE(QFileInfo::exists(sJobs + sName));
        EXPECT_TRUE(QFileInfo::exists(sCold + sName));
        EXPECT_EQ(this->sSaid(), "The file was copied to:\n" + (bBack ? sJobs : sCold) + sName +
                                     "\nbut it was not deleted where it was, because you have "
                                     "no permission to write in " +
                                     (bBack ? "the Cold Storage folder:\n" + sCold.chopped(1)
                                            : "the Job Folder:\n" + sJobs.chopped(1)));
    }
}

// The folder of templates, where the defaults file is kept, is made with the Job Folder.
// Where it is not there at the start, the reason names the cause, in the same words when
// the defaults are saved: a Job Folder that may not be written (named by its role), or a
// file that stands where the folder goes. A reset to another folder keeps the words the
// program has always shown, then why; one to the folder in force changes nothing, so the box
// says what went wrong and that the Job Folder stays, never that it was reset. The built-in
// templates serve. The lack of permission is real, under an account without the
// super-user's rights.
TYPED_TEST(RefusalWords, TheFolderOfTemplatesNotMadeSaysTheCause) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString kNotOpened =
        "The file of component templates and list choices could not be opened, because ";
    const struct {
        const char* sName;
        bool bNoPermission; // else a file named as the folder of templates
        bool bDefault;      // the Job Folder is the default one, to which a reset would go
    } cases[] = {
        {"a Job Folder that may not be written, the default one", true, true},
        {"a Job Folder that may not be written, reset to the default", true, false},
        {"a file named sysres, in the default Job Folder", false, true},
        {"a file named sysres, reset to the default", false, false},
    };
    const int iTypes = this->mRun->Model.rEdition().iNumTypes();
    int iCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sJobs = sBase + "jobs " + QString::number(++iCase) + "/";
        const QString sDefault =
            c.bDefault ? sJobs : sBase + "default " + QString::number(iCase) + "/";
        ASSERT_TRUE(QDir().mkpath(sJobs));
        if (c.bNoPermission)
            ASSERT_EQ(::chmod(QFile::encodeName(sJobs).constData(), 0555), 0);
        else
            this->WriteAll(sJobs + "sysres", "not a folder");
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            PromptQueue prompts;
            typename TestFixture::Run run(
                HeadlessSettings(TestFixture::Run::sAppName(), sJobs, sDefault), &prompts);
            run.OpenFiles().LoadDefaults();
            const QString sLoaded = prompts.sLastPrompt();
            const int iShown = static_cast<int>(prompts.Shown().size());
            const int iTemplates = run.Store().rDefaultObjs().Count();
            const bool bSaved = run.DataMgr->SaveDefaults();
            return QStringList{QString::number(iShown), sLoaded, QString::number(iTemplates),
                               bSaved ? "saved" : prompts.sLastPrompt()}
                .join('\n');
        });
        ::chmod(QFile::encodeName(sJobs).constData(), 0755);
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        const QString sWhy = c.bNoPermission ? "you have no permission to write in the Job Folder"
                                             : "a file stands where the folder of templates goes";
        const QString sWhere = c.bNoPermission ? sJobs.chopped(1) : sJobs + "sysres";
        const QString sSaid = kNotOpened + sWhy + ":\n" + sWhere;
        const QString sLoaded =
            c.bDefault ? "Something went wrong with the Job Folder. " + sSaid +
                             "\nThe Job Folder stays as it is: it is the default Job Folder "
                             "already."
                       : "Something went wrong with the Job Folder so I had to reset it to " +
                             sDefault + ". " + sSaid;
        // Reset, the defaults are saved in the default folder; else not, for the same cause.
        const QString sSaved = c.bDefault
                                   ? "Cannot save the defaults, because " + sWhy + ":\n" + sWhere +
                                         "\nIf this happens frequently, please call "
                                   : QString("saved");
        const QStringList asAnswer = sAnswer.split('\n');
        ASSERT_GE(asAnswer.size(), 4) << sAnswer.toStdString();
        EXPECT_EQ(asAnswer[0], "1");
        const int iLoadedLines = static_cast<int>(sLoaded.count('\n')) + 1;
        EXPECT_EQ(asAnswer.mid(1, iLoadedLines).join('\n'), sLoaded);
        EXPECT_EQ(asAnswer.value(1 + iLoadedLines), QString::number(iTypes));
        EXPECT_TRUE(asAnswer.mid(2 + iLoadedLines).join('\n').startsWith(sSaved))
            << sAnswer.toStdString();
    }
}

// Delete the Job by an account without the super-user's rights, whose job file was made
// read-only while the Job was open: the folder allows the delete, so the file goes, and
// nothing is said.
TYPED_TEST(RefusalWords, DeleteTheJobWhoseFileWasMadeReadOnlyWhileOpen) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString sJobs = sBase + "jobs/";
    const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
        this->StartIn(sJobs);
        auto rJob = this->WriteJob();
        const QString sFile = this->Files().sJobFile();
        ::chmod(QFile::encodeName(sFile).constData(), 0444);
        const bool bDeleted = this->Files().DeleteItem(*rJob);
        return QStringList{bDeleted ? "deleted" : "refused",
                           QFileInfo::exists(sFile) ? "the file stays" : "the file is gone",
                           this->AllIn(sJobs).join(' '), this->sSaid()}
            .join('\n');
    });
    if (sAnswer == AnotherAccount::kCannotSwitch)
        GTEST_SKIP() << "This machine does not let a process take another account's user id.";
    EXPECT_EQ(sAnswer, "deleted\nthe file is gone\n\n");
}

// The one rule by which a refused step is said: what the file and its folder show first,
// else the system's number for the failure, never its text.
TEST(RefusalCause, TheSystemsNumberIsSaidInTheProgramsWords) {
    QTemporaryDir temp;
    const QString sFile = temp.path() + "/job.rld";
    const struct {
        int iErr;
        CFileSteps::Act eAct;
        QString sWant;
    } cases[] = {
        {EACCES, CFileSteps::Act::Write, "you have no permission to write the file"},
        {EACCES, CFileSteps::Act::MakeIn, kNoPermission},
        {EPERM, CFileSteps::Act::Remove, kNoPermission},
        {EROFS, CFileSteps::Act::Write, kReadOnlyDisk},
        {EROFS, CFileSteps::Act::Remove, kReadOnlyDisk},
        {ENOSPC, CFileSteps::Act::Write, kDiskFull},
        {EDQUOT, CFileSteps::Act::MakeIn, kDiskFull},
        {ENOENT, CFileSteps::Act::MakeIn, kFolderGone},
        {ENOENT, CFileSteps::Act::Remove, kFileGone},
        {EIO, CFileSteps::Act::Write,
         "the disk could not be read or written (it may be disconnected or damaged)"},
        {EBUSY, CFileSteps::Act::MakeIn,
         "the system refused it (the disk may be disconnected, damaged or full)"},
    };
    QFile f(sFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.iErr));
        const plat::FileError e = plat::ErrnoError(c.iErr, "Cannot write", sFile);
        EXPECT_EQ(e.iSystemError(), c.iErr);
        EXPECT_EQ(CFileSteps::sWhyNot(c.eAct, sFile, e), c.sWant);
    }
    // What the folder shows comes first: a folder gone, whatever the failure says.
    const plat::FileError full = plat::ErrnoError(ENOSPC, "Cannot write", sFile);
    EXPECT_EQ(CFileSteps::sWhyNot(CFileSteps::Act::MakeIn, temp.path() + "/gone/job.rld", full),
              kFolderGone);
    // A failure said in the program's words stays as said; the platform's never is.
    plat::FileError said = full;
    EXPECT_FALSE(said.bSaid());
    said.SayAs("The Job's folder could not be written.");
    EXPECT_TRUE(said.bSaid());
    EXPECT_EQ(said.iSystemError(), ENOSPC);
}

// Each reason carries the place it speaks of: the folder (that may not be written, is not
// there, or has a file in its place, also one above a folder to be made), else the file; and
// a folder the caller knows is called by its role, a file never.
TEST(RefusalCause, EachReasonCarriesThePlaceItSpeaksOf) {
    using Act = CFileSteps::Act;
    QTemporaryDir temp;
    const QString sDir = temp.path();
    const QString sBlocked = sDir + "/blocked"; // a file where a folder would go
    QFile blocker(sBlocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString kFileForFolder = "a file stands where its folder goes";
    const struct {
        const char* sName;
        Act eAct;
        QString sPath;
        int iErr;
        QString sWhy;
        QString sWhere;
        bool bOfFolder;
    } cases[] = {
        {"a new file in a file's place", Act::MakeIn, sBlocked + "/job.rld", ENOTDIR,
         kFileForFolder, sBlocked, true},
        {"a folder in a file's place", Act::MakeFolder, sBlocked, EEXIST, kFileForFolder, sBlocked,
         true},
        {"a folder below a file's place", Act::MakeFolder, sBlocked + "/a/b", ENOTDIR,
         kFileForFolder, sBlocked, true},
        {"a write in a file's place", Act::Write, sBlocked + "/job.rld", ENOTDIR, kFileForFolder,
         sBlocked, true},
        {"a new file in a folder gone", Act::MakeIn, sDir + "/gone/job.rld", ENOENT, kFolderGone,
         sDir + "/gone", true},
        {"a new file refused", Act::MakeIn, sDir + "/job.rld", EACCES, kNoPermission, sDir, true},
        {"a folder made that is not there", Act::MakeFolder, sDir + "/new", ENOENT, kFolderGone,
         sDir + "/new", true},
        {"a folder refused", Act::MakeFolder, sDir + "/new", EACCES, kNoPermission, sDir, true},
        {"a full disk", Act::Write, sBlocked, ENOSPC, kDiskFull, sBlocked, false},
        {"a file deleted that is gone", Act::Remove, sDir + "/gone.rld", ENOENT, kFileGone,
         sDir + "/gone.rld", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const CFileSteps::Refusal why =
            CFileSteps::WhyNot(c.eAct, c.sPath, plat::ErrnoError(c.iErr, "Cannot", c.sPath));
        EXPECT_EQ(why.sWhy, c.sWhy);
        EXPECT_EQ(why.sWhere, c.sWhere);
        EXPECT_EQ(why.bOfFolder(), c.bOfFolder);
        // Called by its role where the reason speaks of that folder; as it is otherwise.
        const CFileSteps::Refusal named = why.Naming(c.sWhere + "/", "the Cold Storage folder");
        EXPECT_EQ(named.sWhere, why.sWhere);
        EXPECT_EQ(named.sWhy != why.sWhy, c.bOfFolder);
        EXPECT_EQ(named.sWhy.contains("the Cold Storage folder"), c.bOfFolder);
        EXPECT_EQ(why.Naming(sDir + "/elsewhere", "the Job Folder").sWhy, why.sWhy);
    }
}

} // namespace
