// The job files both programs share, run over each program's own files: a file that stands
// under the name a new job or a copy takes is kept as it was, a write into the job's file
// that fails part way leaves that file the program's own, a link that leads nowhere
// where the defaults file should be stays a link, a job's file or the defaults file kept
// in another place behind a link stays behind it whatever writes it, and names that lead
// to one file are one version of the job.

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CWholeSave.h"
#include "model/Enums.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TreeNodes.h"
#include "support/AnotherAccount.h"
#include "support/FailingSteps.h"
#include "support/FilesOver.h"
#include "support/JobFilesTyped.h"
#include "support/JobKills.h"
#include "support/LinkedJob.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"
#include "support/SmallDisk.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace JobFileLayout;

const QString kOtherKept =
    "Another file stood under this Job's file name (a copy of the Job kept under another "
    "name, for example). The Job was saved under its name; the other file is kept, as it "
    "was, as:\n";
// Make a Copy of This Job that made no copy; why follows.
const QString kNoCopyMade = "No copy of the Job was made.\n";
// A whole save that failed: why, then what the job's file holds.
const QString kNotSaved = "The Job could not be saved.\n";
const QString kHoldsChanges = "\nIts file was left as this program last wrote it: the changes you "
                              "made are in it, each written into it when you made it.";
const QString kHoldsAllBut = "\nIts file was left as this program last wrote it: the changes you "
                             "made are in it, but for a change that could not be saved when you "
                             "made it.";
const QString kHoldsBeforeCommand = "\nIts file was left as this program last wrote it, before "
                                    "this change: this change is not in it.";
// A write in place that failed after it had begun and could not be taken back: why, then
// what the file holds.
const QString kPartSaved = "The Job could not be saved in full.\n";
const QString kPartInFile = "\nPart of this change may have gone into its file before the "
                            "failure, and could not be taken out again: the Job as shown here "
                            "is not all in the file.";
// Why a whole save could not write the job's file: the file, and the cause in plain words.
QString sDiskFull(const QString& asFile) {
    return "The Job's file could not be written, because the disk is full:\n" + asFile;
}
const QString kNoCopyKept =
    "No copy could be kept of the file now at the Job's place, because the disk is full:\n";

// Disk steps that write only the first half of a chosen write and then fail, as a disk
// that fills up in its middle does: the n-th write into the job's file from now on, and
// every write into a copy kept as found; over the steps a test watches, kills the program
// at, or plays a disk without a free block on (FailingSteps).
class CutShortSteps : public FailingSteps {
public:
    int iFailJobWrite = 0; // 1: the next write into a job file; 0: none
    bool bFailCopies = false;
    bool bDiskFull = false; // every write into a job file fails, as on a full disk
    // Once a file is renamed over this path, the link at sRepointLink is made to lead to
    // sRepointTo instead, as another program that changes the link meanwhile does.
    QString sRepointAfter, sRepointLink, sRepointTo;
    // Every link made holds this instead of what it should, when given: a link that leads
    // nowhere, as one made by copying a way from another folder does.
    QString sPlantedLinkText;

    // Each file made for a job's bytes or written, by name, with its permission bits and
    // group the moment it was made and each time bytes went into it.
    struct Made {
        QString sName;
        mode_t iMode;
        gid_t iGroup;
    };
    std::vector<Made> made;

protected:
    void MakeLink(const QString& asText, const QString& asLink) override {
        FailingSteps::MakeLink(sPlantedLinkText.isEmpty() ? asText : sPlantedLinkText, asLink);
    }
    void MakeFile(const QString& asPath, const QString& asFrom) override {
        FailingSteps::MakeFile(asPath, asFrom);
        Seen(asPath);
    }

private:
    void Seen(const QString& asPath) {
        struct stat st {};
        ::stat(QFile::encodeName(asPath).constData(), &st);
        made.push_back(Made{QFileInfo(asPath).fileName(), st.st_mode & 07777, st.st_gid});
    }

protected:
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        Seen(arFile.sPath());
        const bool bCopy =
            QFileInfo(arFile.sPath()).fileName().contains(CFileSteps::sAsideSuffix());
        const bool bFail =
            bCopy ? bFailCopies : bDiskFull || (iFailJobWrite > 0 && --iFailJobWrite == 0);
        if (!bFail)
            return FailingSteps::PutBytes(arFile, alPos, ayBytes);
        CFileSteps::PutBytes(arFile, alPos, ayBytes.left(ayBytes.size() / 2));
        throw plat::FileError(plat::errDiskFull, "Disk full");
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        FailingSteps::RenameOver(asFrom, asTo);
        if (asTo != sRepointAfter)
            return;
        QFile::remove(sRepointLink);
        QFile::link(sRepointTo, sRepointLink);
    }
};

template <class TProgram> class SharedJobFiles : public JobFilesTest<TProgram> {
protected:
    // A new run over an empty job folder asJobDir (made when missing), the folder asAway
    // gone, nothing said yet.
    void StartAgainIn(const QString& asJobDir, const QString& asAway) {
        this->StartIn(asJobDir);
        QDir(asAway).removeRecursively();
    }

    QStringList JobFolder() const {
        return QDir(this->msJobDir).entryList(QDir::Files, QDir::Name);
    }
    // The job written (WriteJob), closed, its file moved to the folder asAway as
    // "smith.job" with a link under its name leading there (see aeLink), and opened again
    // through the link; the file's new path.
    enum class Link { Direct, Relative, Chain };
    QString LinkedJob(const QString& asAway, Link aeLink = Link::Direct) {
        this->WriteJob();
        const QString sOwn = this->Files().sJobFile();
        this->CloseJob();
        const QString sFile = MoveBehindALink(sOwn, asAway, "smith.job", aeLink == Link::Relative);
        if (aeLink == Link::Chain) {
            // The link leads to a second link beside the file, which leads on to it.
            QFile::remove(sOwn);
            MakeSymLink(asAway + "second.link", sOwn);
            MakeSymLink("smith.job", asAway + "second.link");
        }
        EXPECT_TRUE(this->Files().bLoadJob(QFileInfo(sOwn).fileName()));
        EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();
        return sFile;
    }
};

using Programs = BothPrograms<FilesOver<CutShortSteps>>;
TYPED_TEST_SUITE(SharedJobFiles, Programs, ProgramName);

// A new job (made by its first record's write, or by a whole save), and a copy made of
// the open job (Make a Copy), each take the name made of the Job's id and name. A file already
// bearing that name is none of theirs: it is kept as it was under a name beside it, and the user is
// told where, before the new file takes the name. Where no copy of it can be kept (the disk full)
// nothing is written, the file stays as it was, and the user hears why; a copy then leaves the job
// on its own file.
TYPED_TEST(SharedJobFiles, AFileUnderTheNameANewJobFileTakesIsKept) {
    const QByteArray ayThere = "a file the user keeps under this name";
    enum Route { FirstRecord, WholeSave, Copy };
    const char* asRoutes[] = {"a new job's first record", "a new job's whole save", "a copy"};
    for (const Route eRoute : {FirstRecord, WholeSave, Copy}) {
        const bool bCopy = eRoute == Copy;
        for (const bool bRoom : {true, false}) {
            SCOPED_TRACE(std::string(asRoutes[eRoute]) +
                         (bRoom ? ", the file kept" : ", no room for a copy of it"));
            this->StartAgain();
            QString sName = "Smith House";
            QString sId = this->kJobId;
            std::shared_ptr<CItem> rJob;
            QString sOwn;
            QByteArray ayOwn;
            if (bCopy) {
                rJob = this->WriteJob();
                sOwn = this->Files().sJobFile();
                ayOwn = this->ReadAll(sOwn);
                sName = "Smith House [Copy 1]";
                sId = "EF0000000456";
            }
            const QString sTaken = this->PathOf(sId, sName);
            this->WriteAll(sTaken, ayThere);
            this->Files().bFailCopies = !bRoom;
            bool bDone = false;
            if (bCopy) {
                // What Make a Copy does: the copy of the Job takes its place.
                auto rCopy = rJob->rCopyConstructor();
                rCopy->SetsLUID(sId);
                rCopy->SetsProps(0, sName);
                this->Store().RemoveFromBldg(*rJob);
                this->Store().AddToBldg(rCopy);
                this->mRun->Tree.FirstRoot()->SetKey(sId);
                bDone = this->Files().CopyFile(*rCopy);
            } else if (eRoute == WholeSave) {
                this->NewJob(sName);
                bDone = this->Files().SaveAll();
            } else {
                bDone = this->Files().UpdateDB(*this->NewJob(sName));
            }
            EXPECT_EQ(bDone, bRoom);
            ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
            if (!bRoom) {
                // A new job, made by its whole save on either road, has no file of its own
                // to speak of.
                EXPECT_EQ(this->mPrompts.sLastPrompt(),
                          (bCopy ? kNoCopyMade : kNotSaved) + kNoCopyKept + sTaken);
                EXPECT_EQ(this->ReadAll(sTaken), ayThere);
                EXPECT_FALSE(QFile::exists(sTaken + ".as-found"));
                // The job goes on on its own file, which holds what it held; a new job has
                // no file yet.
                EXPECT_EQ(this->Files().sJobFile(), sOwn);
                if (bCopy) {
                    EXPECT_EQ(this->ReadAll(sOwn), ayOwn);
                }
                continue;
            }
            EXPECT_EQ(this->mPrompts.sLastPrompt(), kOtherKept + sTaken + ".as-found");
            EXPECT_EQ(this->ReadAll(sTaken + ".as-found"), ayThere);
            EXPECT_EQ(this->Files().sJobFile(), sTaken);
            // The new file is the job's, and opens as such; the job copied keeps its file.
            const QStringList want =
                bCopy ? QStringList{sName, "Main", "Upstairs"} : QStringList{sName};
            this->Files().CloseCurrentJob();
            PromptQueue prompts;
            auto run = this->NewRun(prompts);
            ASSERT_TRUE(run->DataMgr->bLoadJob(QFileInfo(sTaken).fileName()));
            EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
            QStringList names;
            for (const plat::TreeNode* p = run->Tree.FirstRoot(); p;
                 p = p->Child() ? p->Child() : p->Next())
                names << run->Store().rGetItemByKey(p->Key())->sProps(0);
            EXPECT_EQ(names, want);
            if (bCopy) {
                EXPECT_EQ(this->ReadAll(sOwn), ayOwn);
            }
        }
    }
}

// A write into the job's file that fails part way (the disk full in the middle of it) is
// taken back: the file holds the job as before the change, byte for byte, and the user is
// told the change is not in it. Whatever the file then holds is the program's own: the next
// change goes into the file as any other, with no word of another program and no copy kept
// as found. So it is too when the file's change time has moved since (its permissions set
// again, as a backup tool does), which has every byte compared. A command of many records
// writes the whole job through a temporary file: cut short, it leaves the job's file as it
// was.
TYPED_TEST(SharedJobFiles, AWriteCutShortLeavesTheFileTheProgramsOwn) {
    struct Case {
        const char* sName;
        int iWrite; // which of the change's writes fails
        std::function<bool(CDataMgr&, CItem& arJob, CItem& arMain, CItem& arUpstairs)> Change;
    };
    const Case cases[] = {
        {"the header's date", 1,
         [](CDataMgr& f, CItem&, CItem& rMain, CItem&) {
             rMain.SetsProps(0, "Ground Floor");
             return f.UpdateDB(rMain);
         }},
        {"a record", 2,
         [](CDataMgr& f, CItem&, CItem& rMain, CItem&) {
             rMain.SetsProps(0, "Ground Floor");
             return f.UpdateDB(rMain);
         }},
        {"the Job's header", 1,
         [](CDataMgr& f, CItem& rJob, CItem&, CItem&) {
             rJob.SetsProps(0, "Jones House");
             return f.UpdateDB(rJob);
         }},
        {"a deletion's flag", 1,
         [](CDataMgr& f, CItem&, CItem&, CItem& rUpstairs) { return f.DeleteItem(rUpstairs); }},
        {"a command of many records", 1,
         [](CDataMgr& f, CItem&, CItem& rMain, CItem& rUpstairs) {
             rMain.SetsProps(0, "Ground Floor");
             rUpstairs.SetsProps(0, "Loft");
             return f.UpdateDB(std::vector<CItem*>{&rMain, &rUpstairs});
         }},
        {"a new record appended", 2, [](CDataMgr&, CItem&, CItem&, CItem&) { return false; }},
    };
    for (const Case& c : cases) {
        for (const bool bTouched : {false, true}) {
            SCOPED_TRACE(std::string(c.sName) + (bTouched ? ", the change time moved" : ""));
            this->StartAgain();
            auto rJob = this->WriteJob();
            auto rMain = this->Store().rGetItemByKey("CD0000000001");
            auto rUpstairs = this->Store().rGetItemByKey("CD0000000002");
            const QString sPath = this->Files().sJobFile();
            const QByteArray ayBefore = this->ReadAll(sPath);

            const bool bAppend = std::string(c.sName) == "a new record appended";
            std::shared_ptr<CItem> rAttic;
            if (bAppend)
                rAttic = this->Add("Attic", "CD0000000009");
            this->Files().iFailJobWrite = c.iWrite;
            EXPECT_FALSE(bAppend ? this->Files().UpdateDB(*rAttic)
                                 : c.Change(this->Files(), *rJob, *rMain, *rUpstairs));
            this->Files().iFailJobWrite = 0;
            ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
            EXPECT_EQ(this->mPrompts.sLastPrompt(),
                      kNotSaved + sDiskFull(sPath) + kHoldsBeforeCommand);
            ASSERT_EQ(this->ReadAll(sPath), ayBefore);
            EXPECT_TRUE(this->Files().bChangeUnsaved());
            if (bAppend) {
                EXPECT_EQ(rAttic->iRecordNumber(), 0) << "numbered though not in the file";
            }
            if (bTouched) {
                struct stat before {};
                ASSERT_EQ(::stat(QFile::encodeName(sPath).constData(), &before), 0);
                // Until the file system's clock has moved on.
                for (struct stat now = before; now.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                                               now.st_ctim.tv_nsec == before.st_ctim.tv_nsec;) {
                    ::usleep(1000);
                    ASSERT_EQ(::chmod(QFile::encodeName(sPath).constData(), before.st_mode), 0);
                    ASSERT_EQ(::stat(QFile::encodeName(sPath).constData(), &now), 0);
                }
            }

            // The next change, which writes the whole job as shown: the file lacked a change
            // (or held part of one), which it now holds with the rest.
            auto rNew = this->Add("Basement", "CD0000000003");
            EXPECT_TRUE(this->Files().UpdateDB(*rNew));
            EXPECT_EQ(this->mPrompts.Shown().size(), 1u)
                << this->mPrompts.sLastPrompt().toStdString();
            EXPECT_EQ(this->JobFolder(),
                      QStringList({QFileInfo(sPath).fileName(), QString("current.bak")}));
            EXPECT_FALSE(this->Files().bChangeUnsaved());
            EXPECT_EQ(this->Files().sJobFile(), sPath);
            EXPECT_TRUE(this->ReadAll(sPath).contains("Basement"));
        }
    }
}

// A whole save that fails says what the file holds: every change the user made, each
// written when made; but once a command's change could not be saved, not that one, until a
// whole save puts the job in the file again.
TYPED_TEST(SharedJobFiles, AFailedSaveSaysWhetherEveryChangeIsInTheFile) {
    auto rJob = this->WriteJob();
    auto rMain = this->Store().rGetItemByKey("CD0000000001");
    auto rUpstairs = this->Store().rGetItemByKey("CD0000000002");
    const auto failingSave = [&] {
        this->mPrompts = PromptQueue();
        this->Files().iFailJobWrite = 1;
        EXPECT_FALSE(this->Files().SaveAll());
        this->Files().iFailJobWrite = 0;
        EXPECT_EQ(this->mPrompts.Shown().size(), 1u);
        return this->mPrompts.sLastPrompt();
    };
    // A component added and deleted: its flagged record makes the file differ from the
    // whole job a save writes, so the save cannot be skipped.
    int iAdded = 3;
    const auto addedAndDeleted = [&] {
        auto r = this->Add("Attic", QStringLiteral("CD%1").arg(iAdded++, 10, 10, QChar('0')));
        ASSERT_TRUE(this->Files().UpdateDB(*r));
        this->mRun->Tree.Remove(r->sLUID());
        this->Store().RemoveFromBldg(*r);
        ASSERT_TRUE(this->Files().DeleteItem(*r));
    };
    // Changes of one record each, then a whole save that fails.
    rMain->SetsProps(0, "Ground Floor");
    ASSERT_TRUE(this->Files().UpdateDB(*rMain));
    addedAndDeleted();
    EXPECT_EQ(failingSave(), kNotSaved + sDiskFull(this->Files().sJobFile()) + kHoldsChanges);

    // A command of many records whose write fails: the next failed save leaves it out.
    rMain->SetsProps(0, "Main Floor");
    rUpstairs->SetsProps(0, "Loft");
    this->mPrompts = PromptQueue();
    this->Files().iFailJobWrite = 1;
    EXPECT_FALSE(this->Files().UpdateDB(std::vector<CItem*>{rMain.get(), rUpstairs.get()}));
    this->Files().iFailJobWrite = 0;
    EXPECT_EQ(this->mPrompts.sLastPrompt(),
              kNotSaved + sDiskFull(this->Files().sJobFile()) + kHoldsBeforeCommand);
    EXPECT_EQ(failingSave(), kNotSaved + sDiskFull(this->Files().sJobFile()) + kHoldsAllBut);

    // A whole save puts it in; a later failure says every change is in the file again.
    this->mPrompts = PromptQueue();
    ASSERT_TRUE(this->Files().SaveAll());
    EXPECT_TRUE(this->ReadAll(this->Files().sJobFile()).contains("Loft"));
    addedAndDeleted();
    EXPECT_EQ(failingSave(), kNotSaved + sDiskFull(this->Files().sJobFile()) + kHoldsChanges);
    static_cast<void>(rJob);
}

// A program opening a job reads the whole file under an exclusive lock; meanwhile another
// reads the job's header (its job list, or its own open of the job before it takes the
// job's lock, which is named by the id in the header). The header comes whole and the job
// is listed: a lock taken for the header's read would have failed here, and held a
// moment longer it would have made the open fail as if the job were in use, with neither
// program holding the job.
TYPED_TEST(SharedJobFiles, AHeaderIsReadWhileAnotherProgramOpensTheJob) {
    this->WriteJob();
    const QString sPath = this->Files().sJobFile();
    this->Files().CloseCurrentJob();
    plat::CBinaryFile opening(sPath, plat::ShareMode::Exclusive);
    JobHeaderRecord header;
    ASSERT_TRUE(this->Files().bReadJobHeader(sPath, header));
    EXPECT_EQ(header.sLUID, this->kJobId);
    EXPECT_EQ(header.asTexts[0], "Smith House");
    EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{QFileInfo(sPath).fileName()});
    EXPECT_EQ(this->mPrompts.Shown().size(), 0u);
}

// A link that leads nowhere (to a file that is gone, or round in a loop) where the
// defaults file should be is no file, as a named pipe is not: saving the defaults is
// refused with the reason, and a load passes it over for the default folder. Nothing is
// written through it or in its place.
TYPED_TEST(SharedJobFiles, ALinkLeadingNowhereWhereTheDefaultsFileShouldBeStaysALink) {
    const auto linkTarget = [](const QString& asPath) {
        struct stat st {};
        if (::lstat(QFile::encodeName(asPath).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return QString("(no link)");
        return QFile::symLinkTarget(asPath);
    };
    for (const bool bLoop : {false, true}) {
        SCOPED_TRACE(bLoop ? "round in a loop" : "to a file that is gone");
        this->StartAgain();
        const QString sPath = this->Files().sDefaultsFile();
        const QString sGone = this->msJobDir + "sysres/gone";
        QFile::remove(sGone);
        this->Files().LoadDefaults();
        ASSERT_TRUE(QFile::exists(sPath));
        ASSERT_TRUE(QFile::remove(sPath));
        ASSERT_EQ(::symlink(QFile::encodeName(bLoop ? sPath : sGone).constData(),
                            QFile::encodeName(sPath).constData()),
                  0);
        const QString sLinked = linkTarget(sPath);

        EXPECT_FALSE(this->Files().SaveDefaults());
        EXPECT_TRUE(this->mPrompts.sLastPrompt().startsWith(
            "Cannot save the defaults, because what bears its name is not a file (a folder or "
            "a device, for example):\n" +
            sPath + "\nIf this happens frequently, please call "))
            << this->mPrompts.sLastPrompt().toStdString();
        EXPECT_EQ(linkTarget(sPath), sLinked);
        EXPECT_FALSE(QFile::exists(sGone));

        // Read as a named pipe is: this run works in the default folder.
        this->Files().LoadDefaults();
        EXPECT_EQ(this->mPrompts.sLastPrompt(),
                  "Something went wrong with the Job Folder so I had to reset it to " +
                      this->mTemp.path() +
                      "/default jobs/. The file of component templates and list choices could "
                      "not be opened, because what bears its name is not a file (a folder or a "
                      "device, for example):\n" +
                      sPath);
        EXPECT_EQ(linkTarget(sPath), sLinked);
        EXPECT_FALSE(QFile::exists(sGone));
        EXPECT_EQ(this->Store().rDefaultObjs().Count(), this->mRun->Model.rEdition().iNumTypes());
        ASSERT_TRUE(QFile::remove(sPath));
    }
}

// A command that changes many records writes the whole job where the job was opened
// from: a job opened from a copy under another name (no id in it) stays in that file, the
// version before kept as "current.bak", and no file takes the job's own name.
TYPED_TEST(SharedJobFiles, ACommandOfManyRecordsWritesTheFileTheJobWasOpenedFrom) {
    this->WriteJob();
    const QString sOwn = this->Files().sJobFile();
    this->CloseJob();
    const QString sCopy = this->msJobDir + "Smith House copy." + QFileInfo(sOwn).suffix();
    ASSERT_TRUE(QFile::rename(sOwn, sCopy));
    ASSERT_TRUE(this->Files().bLoadJob(QFileInfo(sCopy).fileName()));
    ASSERT_EQ(this->Files().sJobFile(), sCopy);
    const QByteArray ayBefore = this->ReadAll(sCopy);
    auto rMain = this->Store().rGetItemByKey("CD0000000001");
    auto rUpstairs = this->Store().rGetItemByKey("CD0000000002");
    rMain->SetsProps(0, "Ground Floor");
    rUpstairs->SetsProps(0, "Loft");
    ASSERT_TRUE(this->Files().UpdateDB(std::vector<CItem*>{rMain.get(), rUpstairs.get()}));
    EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_EQ(this->Files().sJobFile(), sCopy);
    EXPECT_EQ(this->JobFolder(), QStringList({QFileInfo(sCopy).fileName(), "current.bak"}));
    EXPECT_EQ(this->ReadAll(this->msJobDir + "current.bak"), ayBefore);
    const QByteArray ayCopy = this->ReadAll(sCopy);
    EXPECT_TRUE(ayCopy.contains("Ground Floor"));
    EXPECT_TRUE(ayCopy.contains("Loft"));
}

// A user keeps a job's file in another place (another drive) with a link under the job's
// name, directly, as a way from the job folder, or through a second link. Whatever writes
// the job (a record, a command of many records, a whole save, leaving with a rewrite, a
// renamed Job's save) writes
// the file the link leads to and leaves the link a link: the whole job is written beside
// that file and renamed over it, "current.bak" holds the version before (never a second
// name of the link, which would follow the job), a renamed Job's new name is a link that
// holds what the old one held and the old one goes. Nothing is said, nothing is left
// beside the file, and the job opens again through the link with every change.
TYPED_TEST(SharedJobFiles, ALinkUnderTheJobsNameStaysALinkWhateverWritesTheJob) {
    using Link = typename TestFixture::Link;
    enum Write { Record, Command, Whole, Leave, Rename };
    const std::pair<const char*, Write> writes[] = {
        {"a record written", Record},          {"a command of many records", Command},
        {"the whole job saved", Whole},        {"the job left with a rewrite", Leave},
        {"the Job renamed and saved", Rename},
    };
    const std::pair<const char*, Link> links[] = {
        {"a link", Link::Direct}, {"a relative link", Link::Relative}, {"a chain", Link::Chain}};
    const QString sAway = this->mTemp.path() + "/away/";
    for (const auto& [sLink, eLink] : links) {
        for (const auto& [sWrite, eWrite] : writes) {
            SCOPED_TRACE(std::string(sLink) + ", " + sWrite);
            this->StartAgain();
            QDir(sAway).removeRecursively();
            const QString sFile = this->LinkedJob(sAway, eLink);
            const QString sOwn = this->Files().sJobFile();
            const QString sHolds = sLinkHolds(sOwn);
            const QStringList asAway = this->AllIn(sAway);
            // The change goes in as a record; the whole job (with "Upstairs" renamed too)
            // is written only by a whole write.
            auto rMain = this->Store().rGetItemByKey("CD0000000001");
            rMain->SetsProps(0, "Ground Floor");
            ASSERT_TRUE(this->Files().UpdateDB(*rMain));
            this->Store().rGetItemByKey("CD0000000002")->SetsProps(0, "Loft");
            QByteArray ayBefore = this->ReadAll(sFile);
            QString sNow = sOwn;
            switch (eWrite) {
            case Record:
                break;
            case Command:
                ASSERT_TRUE(this->Files().UpdateDB(std::vector<CItem*>{
                    rMain.get(), this->Store().rGetItemByKey("CD0000000002").get()}));
                break;
            case Whole:
                ASSERT_TRUE(this->Files().SaveAll());
                break;
            case Leave:
                ASSERT_TRUE(this->Files().SaveBeforeLeaving(true));
                break;
            case Rename: {
                auto rJob = this->Store().rBuildingItem();
                rJob->SetsProps(0, "Jones House");
                ASSERT_TRUE(this->Files().UpdateDB(*rJob));
                ayBefore = this->ReadAll(sFile);
                ASSERT_TRUE(this->Files().SaveAll());
                sNow = this->PathOf(this->kJobId, "Jones House");
                break;
            }
            }
            EXPECT_TRUE(this->mPrompts.Shown().empty())
                << this->mPrompts.sLastPrompt().toStdString();
            EXPECT_EQ(this->Files().sJobFile(), sNow);
            EXPECT_TRUE(bIsSymLink(sNow));
            EXPECT_EQ(sLinkHolds(sNow), sHolds);
            EXPECT_EQ(this->AllIn(sAway), asAway);
            const QByteArray ayFile = this->ReadAll(sFile);
            EXPECT_TRUE(ayFile.contains("Ground Floor"));
            EXPECT_EQ(ayFile.contains("Loft"), eWrite != Record);
            const QString sBackup = this->msJobDir + "current.bak";
            if (eWrite == Record) {
                EXPECT_FALSE(QFile::exists(sBackup));
            } else {
                EXPECT_FALSE(bIsSymLink(sBackup));
                EXPECT_TRUE(this->ReadAll(sBackup) == ayBefore) << "not the version before";
            }
            QStringList asJobFolder{QFileInfo(sNow).fileName()};
            if (eWrite != Record)
                asJobFolder << "current.bak";
            asJobFolder.sort();
            EXPECT_EQ(this->JobFolder(), asJobFolder);

            this->Files().CloseCurrentJob();
            PromptQueue prompts;
            auto run = this->NewRun(prompts);
            ASSERT_TRUE(run->DataMgr->bLoadJob(QFileInfo(sNow).fileName()));
            EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
            EXPECT_EQ(run->Store().rGetItemByKey("CD0000000001")->sProps(0), "Ground Floor");
            EXPECT_EQ(run->Store().rBuildingItem()->sProps(0),
                      eWrite == Rename ? "Jones House" : "Smith House");
        }
    }
}

// Whether the names asA and asB lead to one file.
bool bOneFile(const QString& asA, const QString& asB) {
    const QString sA = QFileInfo(asA).canonicalFilePath();
    return !sA.isEmpty() && sA == QFileInfo(asB).canonicalFilePath();
}

// A job kept in another place behind a link (a whole path, a way from the job folder, or a
// chain) goes to another folder: the Job Folder set to another folder (the whole save
// there that Set Job Folder makes), or the job moved to Cold Storage and back. Its name in
// the new folder is a link that leads to the same file, the old name goes, nothing is said,
// the file stays the job's only one, and the job is listed and opens there with its
// changes.
TYPED_TEST(SharedJobFiles, AJobBehindALinkMovedToAnotherFolderLeadsToTheSameFile) {
    using Link = typename TestFixture::Link;
    const std::pair<const char*, Link> links[] = {
        {"a link", Link::Direct}, {"a relative link", Link::Relative}, {"a chain", Link::Chain}};
    enum Road { JobFolder, ColdStorage };
    const std::pair<const char*, Road> roads[] = {{"the Job Folder set elsewhere", JobFolder},
                                                  {"to Cold Storage and back", ColdStorage}};
    const QString sAway = this->mTemp.path() + "/away/";
    const QString sElsewhere = this->mTemp.path() + "/elsewhere/jobs/";
    for (const auto& [sLink, eLink] : links) {
        for (const auto& [sRoad, eRoad] : roads) {
            SCOPED_TRACE(std::string(sLink) + ", " + sRoad);
            this->StartAgain();
            QDir(sAway).removeRecursively();
            QDir(this->mTemp.path() + "/elsewhere").removeRecursively();
            QDir(this->msJobDir + "ColdStorage").removeRecursively();
            const QString sFile = this->LinkedJob(sAway, eLink);
            const QString sOwn = this->Files().sJobFile();
            const QString sName = QFileInfo(sOwn).fileName();
            const QStringList asAway = this->AllIn(sAway);
            auto rMain = this->Store().rGetItemByKey("CD0000000001");
            rMain->SetsProps(0, "Ground Floor");
            ASSERT_TRUE(this->Files().UpdateDB(*rMain));
            QString sDir = this->msJobDir;
            if (eRoad == JobFolder) {
                sDir = sElsewhere;
                QDir().mkpath(sDir + "sysres");
                this->mRun->Settings.SetsJobDir(sDir);
                ASSERT_TRUE(this->Files().SaveAll());
                EXPECT_EQ(this->Files().sJobFile(), sDir + sName);
                EXPECT_EQ(this->AllIn(this->msJobDir), QStringList());
            } else {
                this->CloseJob();
                const QString sCold = this->msJobDir + "ColdStorage/" + sName;
                ASSERT_TRUE(this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true));
                EXPECT_TRUE(bIsSymLink(sCold));
                EXPECT_TRUE(bOneFile(sCold, sFile)) << sLinkHolds(sCold).toStdString();
                EXPECT_EQ(this->AllIn(this->msJobDir), QStringList());
                EXPECT_EQ(this->Files().ListJobFiles(jlvColdStorage), QStringList{sName});
                ASSERT_TRUE(this->Files().MoveOrCopyJob(sName, jlvActive, jlvColdStorage, true));
                EXPECT_EQ(this->AllIn(this->msJobDir + "ColdStorage"), QStringList());
            }
            EXPECT_TRUE(this->mPrompts.Shown().empty())
                << this->mPrompts.sLastPrompt().toStdString();
            const QString sNow = sDir + sName;
            EXPECT_TRUE(bIsSymLink(sNow));
            EXPECT_TRUE(bOneFile(sNow, sFile)) << sLinkHolds(sNow).toStdString();
            EXPECT_EQ(this->AllIn(sAway), asAway);
            EXPECT_TRUE(this->ReadAll(sFile).contains("Ground Floor"));
            EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{sName});
            EXPECT_TRUE(this->mPrompts.Shown().empty())
                << this->mPrompts.sLastPrompt().toStdString();

            this->Files().CloseCurrentJob();
            PromptQueue prompts;
            auto run = this->NewRun(prompts);
            run->Settings.SetsJobDir(sDir);
            ASSERT_TRUE(run->DataMgr->bLoadJob(sName));
            EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
            EXPECT_EQ(run->Store().rGetItemByKey("CD0000000001")->sProps(0), "Ground Floor");
        }
    }
}

// A save that leaves the job's name leading nowhere is no success, whatever made the link
// lead there (here a link made with the old one's way from the job folder in another
// folder): the whole job went into its file, but the job keeps its former name, which
// still leads there, and its lock where that name is; the user is told where the job was
// written and which name could not be made to lead there, and nothing but the version
// before ("current.bak") is left in the new folder. The next save, with the link made
// right, moves it.
TYPED_TEST(SharedJobFiles, ASaveThatLeavesTheJobsNameLeadingNowhereIsNoSuccess) {
    const QString sAway = this->mTemp.path() + "/away/";
    const QString sFile = this->LinkedJob(sAway, TestFixture::Link::Relative);
    const QString sOwn = this->Files().sJobFile();
    const QString sName = QFileInfo(sOwn).fileName();
    const QString sHolds = sLinkHolds(sOwn);
    const QString sDir = this->mTemp.path() + "/elsewhere/jobs/";
    QDir().mkpath(sDir + "sysres");
    this->Store().rGetItemByKey("CD0000000001")->SetsProps(0, "Ground Floor");
    this->mRun->Settings.SetsJobDir(sDir);
    this->Files().sPlantedLinkText = sHolds;
    EXPECT_FALSE(this->Files().SaveAll());
    this->Files().sPlantedLinkText.clear();
    ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
    EXPECT_EQ(this->mPrompts.sLastPrompt(),
              "The whole Job was written to its file:\n" + sFile +
                  "\nbut its name in the Job Folder could not be made to lead there (a link "
                  "made there would lead elsewhere):\n" +
                  sDir + sName + "\nThe Job keeps its former name:\n" + sOwn);
    EXPECT_EQ(this->Files().sJobFile(), sOwn);
    EXPECT_EQ(sLinkHolds(sOwn), sHolds);
    EXPECT_TRUE(this->ReadAll(sFile).contains("Ground Floor"));
    EXPECT_EQ(this->AllIn(sDir), QStringList{"current.bak"});
    EXPECT_TRUE(QFile::exists(this->msJobDir + "." + this->kJobId + ".lock"));
    // What Set Job Folder does then: the old folder again.
    this->mRun->Settings.SetsJobDir(this->msJobDir);
    EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{sName});
    // The job goes on where it is, and moves at the next save.
    this->Store().rGetItemByKey("CD0000000002")->SetsProps(0, "Loft");
    ASSERT_TRUE(this->Files().UpdateDB(*this->Store().rGetItemByKey("CD0000000002")));
    EXPECT_EQ(this->mPrompts.Shown().size(), 1u) << this->mPrompts.sLastPrompt().toStdString();
    this->mRun->Settings.SetsJobDir(sDir);
    ASSERT_TRUE(this->Files().SaveAll());
    EXPECT_EQ(this->mPrompts.Shown().size(), 1u) << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_TRUE(bOneFile(sDir + sName, sFile));
    EXPECT_FALSE(bIsSymLink(sOwn));
    EXPECT_TRUE(this->ReadAll(sFile).contains("Loft"));
}

// The file behind the link is gone while the job is open (its drive taken out, or the file
// deleted). With its folder there, the next change writes the whole job to it, and the link
// leads to the job again. With its folder gone, the change is refused with a message that
// says where and why; the link stays as it was, the job stays as the user left it, and once
// the folder is back the next change writes the whole job there.
TYPED_TEST(SharedJobFiles, ALinkWhoseFileIsGoneIsWrittenOrSaidWhereItCannotBe) {
    const QString sAway = this->mTemp.path() + "/away/";
    for (const bool bFolderGone : {false, true}) {
        SCOPED_TRACE(bFolderGone ? "its folder gone" : "its file gone");
        this->StartAgain();
        QDir(sAway).removeRecursively();
        const QString sFile = this->LinkedJob(sAway);
        const QString sOwn = this->Files().sJobFile();
        const QString sHolds = sLinkHolds(sOwn);
        if (bFolderGone)
            ASSERT_TRUE(QDir(sAway).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(sFile));
        auto rMain = this->Store().rGetItemByKey("CD0000000001");
        rMain->SetsProps(0, "Ground Floor");
        EXPECT_EQ(this->Files().UpdateDB(*rMain), !bFolderGone);
        ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
        if (bFolderGone) {
            EXPECT_EQ(this->mPrompts.sLastPrompt(),
                      kNotSaved +
                          "The Job's file is a link to a file in another place, which could "
                          "not be written, because the folder it is in is not there (is the "
                          "disk it is on connected?):\n" +
                          sFile +
                          "\nWhile this Job was open, its file went away (another program "
                          "deleted it, or the disk it is on is not connected).\nThe Job as "
                          "shown here, with your changes, is not in any file.");
            EXPECT_EQ(sLinkHolds(sOwn), sHolds);
            EXPECT_EQ(this->JobFolder(), QStringList());
            EXPECT_EQ(this->AllIn(this->msJobDir).filter(".as-found"), QStringList());
            EXPECT_EQ(this->Store().rGetItemByKey("CD0000000001")->sProps(0), "Ground Floor");
            // The drive back, the next change writes the whole job there.
            QDir().mkpath(sAway);
            this->Store().rGetItemByKey("CD0000000002")->SetsProps(0, "Loft");
            ASSERT_TRUE(this->Files().UpdateDB(*this->Store().rGetItemByKey("CD0000000002")));
        } else {
            EXPECT_EQ(this->mPrompts.sLastPrompt(),
                      "While this Job was open, another program deleted its file. The whole "
                      "Job, with your changes, was saved to its file again:\n" +
                          sOwn);
        }
        EXPECT_TRUE(bIsSymLink(sOwn));
        EXPECT_EQ(sLinkHolds(sOwn), sHolds);
        EXPECT_EQ(this->AllIn(sAway), QStringList{"smith.job"});
        EXPECT_TRUE(this->ReadAll(sFile).contains("Ground Floor"));
        EXPECT_EQ(this->ReadAll(sFile).contains("Loft"), bFolderGone);
    }
}

// The folder of the file behind the link may not be written: the whole save is refused
// with a message that says where and why, and what the file holds: the change written
// into it as a record before, or what another program wrote over it (kept as found, named)
// while what the Job shows is not in it. The link stays as it was, the file as it was
// before the save, the job as the user left it. Run as an account without the super-user's
// rights, which writes anywhere.
TYPED_TEST(SharedJobFiles, ALinkToAFolderThatMayNotBeWrittenIsSaidWithWhatTheFileHolds) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString sAway = sBase + "away/";
    const QString sJobs = sBase + "jobs/";
    const QString sOwnName = QFileInfo(this->PathOf(this->kJobId, "Smith House")).fileName();
    const QString sWhy = kNotSaved +
                         "The Job's file is a link to a file in another place, which could not "
                         "be written, because you have no permission to write in its folder:\n" +
                         QDir::cleanPath(sAway) + "\n";
    enum class Before { Nothing, RecordWritten, WrittenOver };
    const struct {
        const char* sName;
        Before eBefore;
        QString sSaid;
        QString sFileHolds; // the file after the save
    } cases[] = {
        {"a change not yet written", Before::Nothing, sWhy + kHoldsChanges.mid(1),
         "the file as before, without the change"},
        {"a change written into the file as a record", Before::RecordWritten,
         sWhy + kHoldsChanges.mid(1), "the file as before, with the change"},
        {"the file written over by another program, then a component added", Before::WrittenOver,
         sWhy +
             "While this Job was open, another program wrote over its file, which now holds "
             "what that program wrote. A copy of it is kept as:\n" +
             sJobs + sOwnName +
             ".as-found-2\nThe Job as shown here, with the changes you made since, is not in the "
             "file.",
         "the file as before, the other program's, kept as found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            this->StartAgainIn(sJobs, sAway);
            const QString sFile = this->LinkedJob(sAway);
            const QString sOwn = this->Files().sJobFile();
            const QString sHolds = sLinkHolds(sOwn);
            auto rMain = this->Store().rGetItemByKey("CD0000000001");
            rMain->SetsProps(0, "Ground Floor");
            // Another program writes the file: a name in it changed, nothing else.
            const auto writeOver = [&] {
                QByteArray ay = this->ReadAll(sFile);
                ay.replace("Upstairs", "Upstairz");
                this->WriteAll(sFile, ay);
            };
            bool bSaved = false;
            if (c.eBefore == Before::WrittenOver) {
                // Once while the folder may be written: saved again, kept as found.
                writeOver();
                if (!this->Files().UpdateDB(*rMain) || this->mPrompts.Shown().size() != 1)
                    return QString("the first write over not saved");
            } else if (c.eBefore == Before::RecordWritten) {
                if (!this->Files().UpdateDB(*rMain))
                    return QString("the record not written");
            }
            ::chmod(QFile::encodeName(sAway).constData(), 0555);
            if (c.eBefore == Before::WrittenOver) {
                writeOver();
                const QByteArray ayOther = this->ReadAll(sFile);
                bSaved = this->Files().UpdateDB(*this->Add("Den", "CD0000000003"));
                if (this->ReadAll(sOwn + ".as-found-2") != ayOther)
                    return QString("the other program's bytes not kept");
            } else {
                bSaved = this->Files().SaveAll();
            }
            const QByteArray ayFile = this->ReadAll(sFile);
            QStringList as{bSaved ? "saved" : "not saved", this->mPrompts.sLastPrompt()};
            as << (sLinkHolds(sOwn) == sHolds ? "the link as it was" : "the link changed");
            if (c.eBefore == Before::WrittenOver)
                as << (ayFile.contains("Upstairz") && !ayFile.contains("Den")
                           ? "the file as before, the other program's, kept as found"
                           : "the file changed");
            else
                as << (ayFile.contains("Ground Floor") ? "the file as before, with the change"
                                                       : "the file as before, without the change");
            as << this->AllIn(sAway).join(' ')
               << this->Store().rGetItemByKey("CD0000000001")->sProps(0);
            ::chmod(QFile::encodeName(sAway).constData(), 0755);
            return as.join('\n');
        });
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        EXPECT_EQ(sAnswer, "not saved\n" + c.sSaid + "\nthe link as it was\n" + c.sFileHolds +
                               "\nsmith.job\nGround Floor");
    }
}

// A job whose file cannot be written is not opened, and the message names the file and
// why, as a save's messages do: behind a link, the file the link leads to. Run as an
// account without the super-user's rights, which writes anywhere.
TYPED_TEST(SharedJobFiles, AJobWhoseFileCannotBeWrittenNamesTheFileAndWhy) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString sAway = sBase + "away/";
    for (const bool bLinked : {false, true}) {
        SCOPED_TRACE(bLinked ? "behind a link" : "its own file");
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            this->StartAgainIn(sBase + "jobs/", sAway);
            QString sFile;
            if (bLinked) {
                sFile = this->LinkedJob(sAway);
            } else {
                this->WriteJob();
                sFile = this->Files().sJobFile();
            }
            const QString sName = QFileInfo(this->Files().sJobFile()).fileName();
            this->CloseJob();
            ::chmod(QFile::encodeName(sFile).constData(), 0440);
            const bool bOpened = this->Files().bLoadJob(sName);
            ::chmod(QFile::encodeName(sFile).constData(), 0640);
            return QStringList{bOpened ? "opened" : "not opened", this->mPrompts.sLastPrompt()}
                .join('\n');
        });
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        const QString sFile =
            bLinked
                ? sAway + "smith.job"
                : sBase + "jobs/" + QFileInfo(this->PathOf(this->kJobId, "Smith House")).fileName();
        EXPECT_EQ(sAnswer, "not opened\nThis Job cannot be opened because its file " +
                               QString(bLinked ? "is a link to a file in another place, which "
                                                 "cannot be written"
                                               : "cannot be written") +
                               " (the file is read-only):\n" + sFile);
    }
}

// A user keeps the defaults file in another place with a link where it should be: saving
// the defaults writes the file the link leads to, the link stays, and the next run reads the
// templates saved through it.
TYPED_TEST(SharedJobFiles, TheDefaultsFileBehindALinkStaysBehindIt) {
    this->Files().LoadDefaults();
    const QString sPath = this->Files().sDefaultsFile();
    const QString sAway = this->mTemp.path() + "/away/";
    const QString sFile = MoveBehindALink(sPath, sAway, "templates");
    const QString sHolds = sLinkHolds(sPath);
    this->Store().rDefaultObj(TypeParam::iPart)->SetsProps(0, "My Part");
    ASSERT_TRUE(this->Files().SaveDefaults());
    EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_EQ(sLinkHolds(sPath), sHolds);
    EXPECT_TRUE(this->ReadAll(sFile).contains("My Part"));
    EXPECT_EQ(this->AllIn(sAway), QStringList{"templates"});
    EXPECT_EQ(this->AllIn(QFileInfo(sPath).path()), QStringList{QFileInfo(sPath).fileName()});
    PromptQueue prompts;
    auto run = this->NewRun(prompts);
    run->DataMgr->LoadDefaults();
    EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
    EXPECT_EQ(run->Store().rDefaultObj(TypeParam::iPart)->sProps(0), "My Part");
}

// The defaults file behind a link, found empty or damaged, is made again behind it: the
// file the link leads to gets the built-in templates and the link stays as it was; a
// damaged file is first kept as found (the user told). The next run reads the templates
// through the link and says nothing.
TYPED_TEST(SharedJobFiles, TheDefaultsFileBehindALinkIsMadeAgainBehindIt) {
    this->Files().LoadDefaults();
    const QString sPath = this->Files().sDefaultsFile();
    const QByteArray ayBuiltIn = this->ReadAll(sPath);
    const QString sAway = this->mTemp.path() + "/away/";
    const QString sFile = MoveBehindALink(sPath, sAway, "templates");
    const QString sHolds = sLinkHolds(sPath);
    for (const QByteArray& ayFound : {QByteArray(), QByteArray("damaged templates")}) {
        SCOPED_TRACE(ayFound.isEmpty() ? "empty" : "damaged");
        this->WriteAll(sFile, ayFound);
        QFile::remove(sPath + ".as-found");
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        run->DataMgr->LoadDefaults();
        EXPECT_TRUE(bIsSymLink(sPath));
        EXPECT_EQ(sLinkHolds(sPath), sHolds);
        EXPECT_EQ(this->ReadAll(sFile).size(), ayBuiltIn.size());
        EXPECT_TRUE(this->ReadAll(sFile).startsWith(ayBuiltIn.left(kSignatureLength)));
        EXPECT_EQ(this->AllIn(sAway), QStringList{"templates"});
        if (ayFound.isEmpty()) {
            EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        } else {
            ASSERT_EQ(prompts.Shown().size(), 1u);
            EXPECT_TRUE(prompts.sLastPrompt().endsWith(sPath + ".as-found"))
                << prompts.sLastPrompt().toStdString();
            EXPECT_EQ(this->ReadAll(sPath + ".as-found"), ayFound);
        }
        PromptQueue next;
        auto again = this->NewRun(next);
        again->DataMgr->LoadDefaults();
        EXPECT_TRUE(next.Shown().empty()) << next.sLastPrompt().toStdString();
    }
}

// A renamed Job whose whole save through a link fails (the link's folder gone) leaves no
// temporary link behind, however often it is tried; a temporary link a killed save left
// (leading nowhere, or to the job's file) is removed when the job is next opened, as a
// temporary file is.
TYPED_TEST(SharedJobFiles, NoTemporaryLinkIsLeftBehind) {
    const QString sAway = this->mTemp.path() + "/away/";
    const QString sFile = this->LinkedJob(sAway);
    const QString sOwn = this->Files().sJobFile();
    auto rJob = this->Store().rBuildingItem();
    rJob->SetsProps(0, "Jones House");
    ASSERT_TRUE(this->Files().UpdateDB(*rJob));
    const QByteArray ayFile = this->ReadAll(sFile);
    ASSERT_TRUE(QDir(sAway).rename(sAway, this->mTemp.path() + "/drive taken out"));
    const QString sTemp = this->PathOf(this->kJobId, "Jones House") + ".saving";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(this->Files().SaveAll());
        EXPECT_EQ(this->AllIn(this->msJobDir).filter(".saving"), QStringList());
    }
    EXPECT_EQ(this->Files().sJobFile(), sOwn);
    // A killed save left its temporary links: one to the job's file, one leading nowhere.
    ASSERT_TRUE(QDir().rename(this->mTemp.path() + "/drive taken out", sAway));
    ASSERT_EQ(this->ReadAll(sFile), ayFile);
    this->CloseJob();
    MakeSymLink(sFile, sTemp);
    MakeSymLink(this->mTemp.path() + "/gone/smith.job",
                this->PathOf(this->kJobId, "Jones House") + "-2.saving");
    ASSERT_TRUE(this->Files().bLoadJob(QFileInfo(sOwn).fileName()));
    EXPECT_EQ(this->AllIn(this->msJobDir).filter(".saving"), QStringList());
    EXPECT_EQ(this->ReadAll(sFile), ayFile);
}

// A job's file under a second name (a hard link) and a link beside it that leads to it are
// the job's one file: listed, opened (by any of its names), changed and listed again, the
// job shows once under the name the program gives it, nothing is set aside or renamed and
// nothing is said. A real older file of the job beside them is still set aside, alone.
TYPED_TEST(SharedJobFiles, NamesThatLeadToOneFileAreOneVersionOfTheJob) {
    this->WriteJob();
    const QString sOwn = this->Files().sJobFile();
    const QString sOwnName = QFileInfo(sOwn).fileName();
    const QString sExt = "." + QFileInfo(sOwn).suffix();
    this->CloseJob();
    const QString sSecond = this->msJobDir + "Smith second name" + sExt;
    ASSERT_EQ(::link(QFile::encodeName(sOwn).constData(), QFile::encodeName(sSecond).constData()),
              0);
    MakeSymLink(sOwnName, this->msJobDir + "Smith link" + sExt);
    const QStringList asNames = this->JobFolder();
    ASSERT_EQ(asNames.size(), 3);
    const auto expectOneRow = [&] {
        EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{sOwnName});
        EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();
        EXPECT_EQ(this->JobFolder(), asNames);
    };
    expectOneRow();
    for (const QString& sName : asNames) {
        SCOPED_TRACE("opened as " + sName.toStdString());
        ASSERT_TRUE(this->Files().bLoadJob(sName));
        EXPECT_EQ(this->Files().sJobFile(), sOwn);
        expectOneRow();
        auto rMain = this->Store().rGetItemByKey("CD0000000001");
        rMain->SetsProps(0, "Opened as " + sName);
        ASSERT_TRUE(this->Files().UpdateDB(*rMain));
        expectOneRow();
        this->CloseJob();
        expectOneRow();
        EXPECT_TRUE(this->ReadAll(sSecond).contains(("Opened as " + sName).toLatin1()));
    }
    // An older file of the job under another name is another version.
    QByteArray ayOlder = this->ReadAll(sOwn);
    QByteArray ayDate;
    plat::putF64(ayDate, 0, 45000.0);
    ayOlder.replace(kSignatureLength + kModifiedOffset, 8, ayDate);
    this->WriteAll(this->msJobDir + "Smith old copy" + sExt, ayOlder);
    EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{sOwnName});
    ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
    EXPECT_TRUE(this->mPrompts.sLastPrompt().endsWith(":\n" + this->msJobDir + "Smith old copy" +
                                                      sExt + ".older"))
        << this->mPrompts.sLastPrompt().toStdString();
    QStringList asNow = asNames;
    asNow << "Smith old copy" + sExt + ".older";
    asNow.sort();
    EXPECT_EQ(this->JobFolder(), asNow);
}

// The job list sets aside the older of two files of a job where a link leads to it (beside
// it, as a way from the folder or a whole path; through a second link; in another folder):
// each link is set aside with it and leads to the same older file under the name that file
// now bears, no link is left leading nowhere, and the notice names the file that holds the
// older job and each link to it.
TYPED_TEST(SharedJobFiles, ALinkToAnOlderFileOfTheJobIsSetAsideLeadingToIt) {
    const QString kTwins = "A job was found in two files (a copy kept under another name, or a "
                           "save under a new name that was cut short). The newer file is used. "
                           "The older one is kept, out of the job list, as:\n";
    const QString sAway = this->mTemp.path() + "/away/";
    enum class Where { Beside, BesideWholePath, ThroughASecondLink, Away };
    const std::pair<const char*, Where> cases[] = {
        {"beside it, a way from the folder", Where::Beside},
        {"beside it, a whole path", Where::BesideWholePath},
        {"beside it, through a second link", Where::ThroughASecondLink},
        {"in another folder", Where::Away},
    };
    for (const auto& [sCase, eWhere] : cases) {
        SCOPED_TRACE(sCase);
        this->StartAgain();
        QDir(sAway).removeRecursively();
        QDir().mkpath(sAway);
        this->WriteJob();
        const QString sOwn = this->Files().sJobFile();
        const QString sExt = "." + QFileInfo(sOwn).suffix();
        this->CloseJob();
        QByteArray ayOlder = this->ReadAll(sOwn);
        QByteArray ayDate;
        plat::putF64(ayDate, 0, 45000.0);
        ayOlder.replace(kSignatureLength + kModifiedOffset, 8, ayDate);
        const QString sDir = this->msJobDir;
        const QString sOlder = eWhere == Where::Away ? sAway + "Smith old copy" + sExt
                                                     : sDir + "Smith old copy" + sExt;
        this->WriteAll(sOlder, ayOlder);
        const QString sSpare = sDir + "SPARE3" + sExt.toUpper();
        const QString sSecond = sDir + "SPARE2" + sExt;
        switch (eWhere) {
        case Where::Beside:
            MakeSymLink("Smith old copy" + sExt, sSpare);
            break;
        case Where::BesideWholePath:
        case Where::Away:
            MakeSymLink(sOlder, sSpare);
            break;
        case Where::ThroughASecondLink:
            MakeSymLink("SPARE2" + sExt, sSpare);
            MakeSymLink("Smith old copy" + sExt, sSecond);
            break;
        }

        EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{QFileInfo(sOwn).fileName()});
        ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
        // The older file where it is set aside, then each link with it.
        const QString sOlderNow = eWhere == Where::Away ? sOlder : sOlder + ".older";
        QStringList asNamed;
        if (eWhere != Where::Away)
            asNamed << sOlderNow;
        if (eWhere == Where::ThroughASecondLink)
            asNamed << sSecond + ".older, a link to " + sOlderNow;
        asNamed << sSpare + ".older, a link to " + sOlderNow;
        EXPECT_EQ(this->mPrompts.sLastPrompt(), kTwins + asNamed.join('\n'));
        for (const QString& sLink : {sSpare, sSecond}) {
            if (sLink == sSecond && eWhere != Where::ThroughASecondLink)
                continue;
            EXPECT_TRUE(bIsSymLink(sLink + ".older")) << sLink.toStdString();
            EXPECT_TRUE(bOneFile(sLink + ".older", sOlderNow))
                << sLinkHolds(sLink + ".older").toStdString();
        }
        EXPECT_EQ(this->ReadAll(sOlderNow), ayOlder);
        // No link in the folder leads nowhere, and the list shows the newer file alone.
        for (const QString& sName : this->AllIn(sDir)) {
            EXPECT_NE(plat::ePathKind(sDir + sName), plat::PathKind::DeadLink)
                << sName.toStdString();
        }
        EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{QFileInfo(sOwn).fileName()});
        EXPECT_EQ(this->mPrompts.Shown().size(), 1u) << this->mPrompts.sLastPrompt().toStdString();
    }
}

// Every copy the program makes of a job's file (of another program's bytes as found, the
// version before as "current.bak" where the file is written in place, the older file of a
// job set aside, the file in Cold Storage, a copy of the job, and the whole job's new file
// while it bears its temporary name) has the job file's permissions and group, and no
// moment with a permission the job file lacks: a job file of mode 0640 in a group that is
// not the user's own, whatever the user's umask.
TYPED_TEST(SharedJobFiles, CopiesAreNeverMoreOpenThanTheJobsFile) {
    if (!AnotherAccount::bSwitchable())
        GTEST_SKIP() << "Only the super-user may put a file in a group it is not a member of.";
    constexpr gid_t kGroup = 65530;
    constexpr mode_t kMode = 0640;
    const mode_t umaskBefore = ::umask(0);
    struct stat st {};
    const auto modeAndGroup = [&st](const QString& asPath) {
        st = {};
        ::stat(QFile::encodeName(asPath).constData(), &st);
        return QStringLiteral("%1 %2").arg(st.st_mode & 07777, 0, 8).arg(st.st_gid);
    };
    const QString sLike = QStringLiteral("%1 %2").arg(kMode, 0, 8).arg(kGroup);
    const auto jobOf0640 = [&] {
        this->StartAgain();
        QDir(this->msJobDir + "ColdStorage").removeRecursively();
        auto rJob = this->WriteJob();
        const QString sOwn = this->Files().sJobFile();
        EXPECT_EQ(::chown(QFile::encodeName(sOwn).constData(), static_cast<uid_t>(-1), kGroup), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(sOwn).constData(), kMode), 0);
        this->Files().made.clear();
        return rJob;
    };
    const auto writeOver = [&](const QString& asPath) {
        QByteArray ay = this->ReadAll(asPath);
        ay.replace("Upstairs", "Upstairz");
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(ay);
    };
    enum Copy { AsFound, BackupInPlace, Older, ColdStorage, MakeACopy, NewFile };
    const std::pair<const char*, Copy> copies[] = {
        {"another program's bytes kept as found", AsFound},
        {"current.bak where the file is written in place", BackupInPlace},
        {"an older file of the job set aside", Older},
        {"the job moved to Cold Storage", ColdStorage},
        {"a copy of the job", MakeACopy},
        {"the whole job's new file", NewFile},
    };
    for (const auto& [sCopy, eCopy] : copies) {
        SCOPED_TRACE(sCopy);
        auto rJob = jobOf0640();
        const QString sOwn = this->Files().sJobFile();
        const QString sName = QFileInfo(sOwn).fileName();
        QString sCopied;
        switch (eCopy) {
        case AsFound: {
            writeOver(sOwn);
            auto rMain = this->Store().rGetItemByKey("CD0000000001");
            rMain->SetsProps(0, "Ground Floor");
            ASSERT_TRUE(this->Files().UpdateDB(*rMain));
            sCopied = sOwn + ".as-found";
            break;
        }
        case BackupInPlace:
            this->Files().OthersFiles = QStringList{sName};
            this->Store().rGetItemByKey("CD0000000001")->SetsProps(0, "Ground Floor");
            ASSERT_TRUE(this->Files().SaveAll());
            this->Files().OthersFiles.clear();
            sCopied = this->msJobDir + "current.bak";
            break;
        case Older: {
            this->CloseJob();
            QByteArray ayOlder = this->ReadAll(sOwn);
            QByteArray ayDate;
            plat::putF64(ayDate, 0, 45000.0);
            ayOlder.replace(kSignatureLength + kModifiedOffset, 8, ayDate);
            sCopied = this->msJobDir + "Smith old copy." + QFileInfo(sOwn).suffix();
            QFile::rename(sOwn, sCopied);
            this->WriteAll(sCopied, ayOlder);
            this->WriteAll(sOwn, this->ReadAll(sCopied).replace(kSignatureLength + kModifiedOffset,
                                                                8, QByteArray(8, '\x41')));
            ASSERT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{sName});
            sCopied += ".older";
            break;
        }
        case ColdStorage:
            this->CloseJob();
            ASSERT_TRUE(this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true));
            sCopied = this->msJobDir + "ColdStorage/" + sName;
            break;
        case MakeACopy: {
            auto rCopy = rJob->rCopyConstructor();
            rCopy->SetsLUID("EF0000000456");
            rCopy->SetsProps(0, "Smith House [Copy 1]");
            this->Store().RemoveFromBldg(*rJob);
            this->Store().AddToBldg(rCopy);
            this->mRun->Tree.FirstRoot()->SetKey("EF0000000456");
            ASSERT_TRUE(this->Files().CopyFile(*rCopy));
            sCopied = this->Files().sJobFile();
            break;
        }
        case NewFile:
            this->Store().rGetItemByKey("CD0000000001")->SetsProps(0, "Ground Floor");
            ASSERT_TRUE(this->Files().SaveAll());
            sCopied = sOwn;
            break;
        }
        ASSERT_TRUE(QFile::exists(sCopied));
        EXPECT_EQ(modeAndGroup(sCopied), sLike) << sCopied.toStdString();
        for (const auto& m : this->Files().made) {
            EXPECT_EQ(m.iMode & ~kMode, 0u)
                << m.sName.toStdString() << " made " << std::oct << m.iMode;
            EXPECT_EQ(m.iGroup, kGroup) << m.sName.toStdString();
        }
    }
    ::umask(umaskBefore);
}

// As the manuals say: a whole save gives the job's name a new file, so a second name of
// the old file (a hard link) keeps the version before the save, and the next job list sets
// that name aside with its message; the job keeps its name.
TYPED_TEST(SharedJobFiles, AWholeSaveLeavesASecondNameWithTheVersionBefore) {
    this->WriteJob();
    const QString sOwn = this->Files().sJobFile();
    const QString sSecond = this->msJobDir + "Smith second name." + QFileInfo(sOwn).suffix();
    ASSERT_EQ(::link(QFile::encodeName(sOwn).constData(), QFile::encodeName(sSecond).constData()),
              0);
    const QByteArray ayBefore = this->ReadAll(sOwn);
    this->Store().rGetItemByKey("CD0000000001")->SetsProps(0, "Ground Floor");
    ASSERT_TRUE(this->Files().SaveAll());
    EXPECT_EQ(this->ReadAll(sSecond), ayBefore);
    EXPECT_TRUE(this->ReadAll(sOwn).contains("Ground Floor"));
    EXPECT_EQ(this->Files().ListJobFiles(jlvActive), QStringList{QFileInfo(sOwn).fileName()});
    ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
    EXPECT_TRUE(this->mPrompts.sLastPrompt().endsWith(":\n" + sSecond + ".older"))
        << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_EQ(this->ReadAll(sSecond + ".older"), ayBefore);
}

} // namespace

// A command of many records refused (the disk full, or the folder not to be written) leaves
// the file without it, and the job as shown holds it. Nothing is then left behind in
// silence: the next write of any command, and leaving the job, write the whole job as
// shown, so the file never holds part of the job; each write that still cannot is told,
// and the job files say the file lacks a change until one succeeds. Whenever the program is
// killed after the first write that reaches the file, the file holds the job as shown.
TYPED_TEST(SharedJobFiles, ARefusedCommandIsBroughtToTheFileByTheNextWriteOrByLeaving) {
    enum class Then { ChangeWithRoom, LeaveWithRoom, ChangeStillFullThenLeave };
    const struct {
        const char* sName;
        Then eThen;
    } cases[] = {
        {"a Change once the disk has room", Then::ChangeWithRoom},
        {"leaving once the disk has room", Then::LeaveWithRoom},
        {"a Change while the disk is still full, then leaving", Then::ChangeStillFullThenLeave}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        this->StartAgain();
        this->WriteJob();
        const QString sPath = this->Files().sJobFile();
        auto rMain = this->Store().rGetItemByKey("CD0000000001");
        auto rUpstairs = this->Store().rGetItemByKey("CD0000000002");
        const QByteArray ayBefore = this->ReadAll(sPath);
        // The command of many records, refused.
        this->Files().bDiskFull = true;
        rMain->SetsProps(0, "Ground");
        rUpstairs->SetsProps(0, "Loft");
        EXPECT_FALSE(this->Files().UpdateDB(std::vector<CItem*>{rMain.get(), rUpstairs.get()}));
        ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
        EXPECT_TRUE(this->mPrompts.sLastPrompt().endsWith(kHoldsBeforeCommand))
            << this->mPrompts.sLastPrompt().toStdString();
        EXPECT_EQ(this->ReadAll(sPath), ayBefore);
        EXPECT_TRUE(this->Files().bChangeUnsaved());

        switch (c.eThen) {
        case Then::ChangeWithRoom:
            this->Files().bDiskFull = false;
            rMain->SetsProps(0, "Ground Floor");
            EXPECT_TRUE(this->Files().UpdateDB(*rMain));
            break;
        case Then::LeaveWithRoom:
            this->Files().bDiskFull = false;
            EXPECT_TRUE(this->Files().SaveBeforeLeaving(false));
            break;
        case Then::ChangeStillFullThenLeave:
            rMain->SetsProps(0, "Ground Floor");
            EXPECT_FALSE(this->Files().UpdateDB(*rMain));
            EXPECT_TRUE(this->mPrompts.sLastPrompt().endsWith(
                "this change is not in it, nor the change that could not be saved before."))
                << this->mPrompts.sLastPrompt().toStdString();
            EXPECT_FALSE(this->Files().SaveBeforeLeaving(false));
            EXPECT_TRUE(this->Files().bChangeUnsaved());
            EXPECT_EQ(this->ReadAll(sPath), ayBefore);
            this->Files().bDiskFull = false;
            EXPECT_TRUE(this->Files().SaveBeforeLeaving(false));
            break;
        }
        EXPECT_FALSE(this->Files().bChangeUnsaved());
        // Killed now, the program leaves the file holding the job as shown.
        const QString sShown = JobDump(this->mRun->Tree, this->Store());
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        this->Files().CloseCurrentJob();
        ASSERT_TRUE(run->DataMgr->bLoadJob(QFileInfo(sPath).fileName()));
        EXPECT_EQ(JobDump(run->Tree, run->Store()), sShown);
        EXPECT_TRUE(sShown.contains("Loft"));
    }
}

// A whole save refused because the job's folder may not be written names the job's folder
// (the place the cause speaks of) and the cause in plain words, never the temporary file it
// would have written nor the system's text. Right after another program wrote over the file,
// the copy of that program's bytes which cannot be kept says why the same way, naming the
// folder the copy is made in (behind a link too). Run as an account without the super-user's
// rights, which writes anywhere.
TYPED_TEST(SharedJobFiles, ARefusedSaveNamesTheFileAndTheCause) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString sAway = sBase + "away/";
    const QString sJobs = sBase + "jobs/";
    const QString sOwn = sJobs + QFileInfo(this->PathOf(this->kJobId, "Smith House")).fileName();
    const QString sNoRight = "because you have no permission to write in its folder";
    const QString sWrittenOver = "\nWhile this Job was open, another program wrote over its "
                                 "file, which now holds what that program wrote.\nThe Job as "
                                 "shown here, with the changes you made since, is not in the "
                                 "file.";
    const struct {
        const char* sName;
        bool bWrittenOver;
        bool bLinked;
        QString sSaid;
    } cases[] = {
        {"a whole save", false, false,
         kNotSaved + "The Job's file could not be written, " + sNoRight + ":\n" +
             QDir::cleanPath(sJobs) + kHoldsChanges},
        {"a change right after another program's write", true, false,
         kNotSaved + "No copy could be kept of the file now at the Job's place, " + sNoRight +
             ":\n" + QDir::cleanPath(sJobs) + sWrittenOver},
        {"a change right after another program's write, behind a link", true, true,
         kNotSaved + "No copy could be kept of the file now at the Job's place, " + sNoRight +
             ":\n" + QDir::cleanPath(sJobs) + sWrittenOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            this->StartAgainIn(sJobs, sAway);
            QString sFile;
            if (c.bLinked) {
                sFile = this->LinkedJob(sAway);
            } else {
                this->WriteJob();
                sFile = this->Files().sJobFile();
            }
            auto rMain = this->Store().rGetItemByKey("CD0000000001");
            rMain->SetsProps(0, "Ground Floor");
            if (c.bWrittenOver) {
                QByteArray ay = this->ReadAll(sFile);
                ay.replace("Upstairs", "Upstairz");
                this->WriteAll(sFile, ay);
            }
            const QByteArray ayBefore = this->ReadAll(sFile);
            ::chmod(QFile::encodeName(sJobs).constData(), 0555);
            const bool bSaved =
                c.bWrittenOver ? this->Files().UpdateDB(*rMain) : this->Files().SaveAll();
            ::chmod(QFile::encodeName(sJobs).constData(), 0755);
            return QStringList{bSaved ? "saved" : "not saved", this->mPrompts.sLastPrompt(),
                               this->ReadAll(sFile) == ayBefore ? "the file as it was"
                                                                : "the file changed"}
                .join('\n');
        });
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        EXPECT_EQ(sAnswer, "not saved\n" + c.sSaid + "\nthe file as it was");
    }
}

// A new job whose first writes are refused (the disk full) is in no file, and the job files
// say its file lacks it: each refusal is told, leaving while the disk is still full is
// refused and not told again (why is kept for the question leaving asks), and its first
// write that can reach the disk (the next change, or leaving) writes the whole job as shown,
// so the file opens whole with every component the user added, a component under one whose
// write was refused too.
TYPED_TEST(SharedJobFiles, ANewJobWhoseFirstWritesAreRefusedIsWrittenWholeOnceItCanBe) {
    enum class Then { Change, ChangeUnderTheRefused, Leave };
    const struct {
        const char* sName;
        Then eThen;
    } cases[] = {{"a change once the disk has room", Then::Change},
                 {"a component added under the refused one", Then::ChangeUnderTheRefused},
                 {"leaving once the disk has room", Then::Leave}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        this->StartAgain();
        const QString sPath = this->PathOf(this->kJobId, "Smith House");
        const QString sRefused = kNotSaved + sDiskFull(sPath);
        this->Files().bNoRoom = true;
        auto rJob = this->NewJob("Smith House");
        EXPECT_FALSE(this->Files().UpdateDB(*rJob));
        EXPECT_EQ(this->mPrompts.sLastPrompt(), sRefused);
        EXPECT_TRUE(this->Files().bChangeUnsaved());
        auto rMain = this->Add("Main", "CD0000000001");
        EXPECT_FALSE(this->Files().UpdateDB(*rMain));
        EXPECT_EQ(this->mPrompts.Shown().size(), 2u);
        EXPECT_EQ(this->mPrompts.sLastPrompt(), sRefused);
        EXPECT_TRUE(this->Files().bChangeUnsaved());
        EXPECT_FALSE(this->Files().SaveBeforeLeaving(false));
        EXPECT_EQ(this->mPrompts.Shown().size(), 2u);
        EXPECT_EQ(this->Files().sWhyNotSaved(), sDiskFull(sPath));
        EXPECT_TRUE(this->Files().bChangeUnsaved());
        EXPECT_EQ(this->JobFolder(), QStringList());

        this->Files().bNoRoom = false;
        if (c.eThen == Then::Leave) {
            EXPECT_TRUE(this->Files().SaveBeforeLeaving(false));
            EXPECT_EQ(this->Files().sWhyNotSaved(), QString());
        } else {
            auto rNext = this->Add("Upstairs", "CD0000000002",
                                   c.eThen == Then::ChangeUnderTheRefused ? rMain.get() : nullptr);
            EXPECT_TRUE(this->Files().UpdateDB(*rNext));
        }
        EXPECT_EQ(this->mPrompts.Shown().size(), 2u) << this->mPrompts.sLastPrompt().toStdString();
        EXPECT_FALSE(this->Files().bChangeUnsaved());
        EXPECT_EQ(this->Files().sJobFile(), sPath);
        EXPECT_EQ(this->JobFolder(), QStringList{QFileInfo(sPath).fileName()});
        // Killed now, the program leaves the file holding the job as shown.
        const QString sShown = JobDump(this->mRun->Tree, this->Store());
        EXPECT_TRUE(sShown.contains("Main"));
        this->Files().CloseCurrentJob();
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(QFileInfo(sPath).fileName()));
        EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        EXPECT_EQ(JobDump(run->Tree, run->Store()), sShown);
    }
}

// A component's record refused on a full disk leaves no byte of it in the file: its room is
// taken before any byte goes in, so the disk refuses it with the file untouched; where the
// file system takes no room ahead, the part written is taken out again. The file is byte
// for byte as before, another run (or this one after a kill) opens it whole, and the user is
// told the change is not in it. Only where even putting the file back fails is the user told
// that part of the change went in; the next write that can, writes the whole job over it.
TYPED_TEST(SharedJobFiles, ARecordRefusedOnAFullDiskLeavesNoBytesBehind) {
    enum class Disk { NoRoom, NoRoomAhead, PutBackFails };
    const struct {
        const char* sName;
        Disk eDisk;
    } cases[] = {{"the disk has no free block", Disk::NoRoom},
                 {"a file system that takes no room ahead", Disk::NoRoomAhead},
                 {"no write at all goes in", Disk::PutBackFails}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        this->StartAgain();
        this->WriteJob();
        const QString sPath = this->Files().sJobFile();
        const QString sName = QFileInfo(sPath).fileName();
        const QByteArray ayBefore = this->ReadAll(sPath);
        const QString sBefore = JobDump(this->mRun->Tree, this->Store());
        const bool bPutBackFails = c.eDisk == Disk::PutBackFails;
        (bPutBackFails ? this->Files().bDiskFull : this->Files().bNoRoom) = true;
        this->Files().bNoRoomAhead = c.eDisk == Disk::NoRoomAhead;
        this->Files().bLog = true;
        auto rAttic = this->Add("Attic", "CD0000000003");
        EXPECT_FALSE(this->Files().UpdateDB(*rAttic));
        ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
        EXPECT_TRUE(this->Files().bChangeUnsaved());
        EXPECT_EQ(rAttic->iRecordNumber(), 0);
        // The room is asked for first; refused, it is the only step.
        if (c.eDisk == Disk::NoRoom)
            EXPECT_EQ(this->Files().Log, QStringList{"reserve " + sName});
        else
            EXPECT_EQ(this->Files().Log.value(0), "reserve " + sName);
        this->Files().bDiskFull = this->Files().bNoRoom = this->Files().bNoRoomAhead = false;
        this->Files().bLog = false;
        if (bPutBackFails) {
            EXPECT_EQ(this->mPrompts.sLastPrompt(), kPartSaved + sDiskFull(sPath) + kPartInFile);
            auto rCellar = this->Add("Cellar", "CD0000000004");
            EXPECT_TRUE(this->Files().UpdateDB(*rCellar));
            EXPECT_EQ(this->mPrompts.Shown().size(), 1u)
                << this->mPrompts.sLastPrompt().toStdString();
            EXPECT_FALSE(this->Files().bChangeUnsaved());
        } else {
            EXPECT_EQ(this->mPrompts.sLastPrompt(),
                      kNotSaved + sDiskFull(sPath) + kHoldsBeforeCommand);
            EXPECT_EQ(this->ReadAll(sPath), ayBefore);
        }
        const QString sInFile = bPutBackFails ? JobDump(this->mRun->Tree, this->Store()) : sBefore;
        this->Files().CloseCurrentJob();
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(sName));
        EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        EXPECT_EQ(JobDump(run->Tree, run->Store()), sInFile);
    }
}

// The room a component's record takes past the file's end is taken ahead for that record to
// the byte, in both programs: a disk that fills once the room is taken still takes the
// record, and so does one with room for the record and not a byte more; one with a byte
// less refuses it before any byte goes in, the file byte for byte as before.
TYPED_TEST(SharedJobFiles, ARecordTakesItsRoomAheadToTheByte) {
    enum class Disk { FillsOnceTaken, RoomForTheRecord, AByteShort };
    const struct {
        const char* sName;
        Disk eDisk;
    } cases[] = {{"the disk fills once the room is taken", Disk::FillsOnceTaken},
                 {"room for the record and no more", Disk::RoomForTheRecord},
                 {"room for a byte less than the record", Disk::AByteShort}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        this->StartAgain();
        this->WriteJob();
        const QString sPath = this->Files().sJobFile();
        const QString sName = QFileInfo(sPath).fileName();
        const QByteArray ayBefore = this->ReadAll(sPath);
        // The file ends with a whole record: the next one makes it a record longer.
        ASSERT_EQ((ayBefore.size() - kFirstRecordOffset) % kItemSize, 0);
        const bool bWritten = c.eDisk != Disk::AByteShort;
        // Right before the room is taken, the disk has what the case gives; right after,
        // it may fill.
        int iAtReserve = 0;
        this->Files().bLog = true;
        this->Files().OnStep = [&] {
            if (this->Files().Log.last() != "reserve " + sName)
                return;
            if (++iAtReserve == 1 && c.eDisk != Disk::FillsOnceTaken)
                this->Files().lRoomLeft = c.eDisk == Disk::AByteShort ? kItemSize - 1 : kItemSize;
            if (iAtReserve == 2 && c.eDisk == Disk::FillsOnceTaken)
                this->Files().bNoRoom = true;
        };
        auto rAttic = this->Add("Attic", "CD0000000003");
        EXPECT_EQ(this->Files().UpdateDB(*rAttic), bWritten);
        this->Files().OnStep = nullptr;
        this->Files().bNoRoom = false;
        this->Files().lRoomLeft = -1;
        this->Files().bLog = false;
        EXPECT_EQ(iAtReserve, bWritten ? 2 : 1); // a refused step runs nothing after it
        const QByteArray ayAfter = this->ReadAll(sPath);
        if (bWritten) {
            EXPECT_TRUE(this->mPrompts.Shown().empty())
                << this->mPrompts.sLastPrompt().toStdString();
            EXPECT_FALSE(this->Files().bChangeUnsaved());
            EXPECT_EQ(ayAfter.size(), ayBefore.size() + kItemSize);
            EXPECT_TRUE(ayAfter.contains("Attic"));
        } else {
            EXPECT_EQ(this->mPrompts.sLastPrompt(),
                      kNotSaved + sDiskFull(sPath) + kHoldsBeforeCommand);
            EXPECT_TRUE(ayAfter == ayBefore) << "the file is not as it was";
            EXPECT_FALSE(this->Files().Log.contains("put " + sName))
                << this->Files().Log.join(", ").toStdString();
        }
    }
}

// On a real disk of the test's own, full once the job is written: each component's record
// that fits the room the job's file already holds on the disk (its last block) is written
// without a word; the first that needs a new block is refused when its room is asked for,
// before any byte of it is put, the file byte for byte as before and the user told the disk
// is full.
TYPED_TEST(SharedJobFiles, OnARealFullDiskARecordIsWrittenWhereItFitsAndElseRefusedUnput) {
    const QString sDisk = this->mTemp.path() + "/small disk";
    ASSERT_TRUE(QDir().mkpath(sDisk));
    const SmallDisk disk(sDisk, 256);
    if (!disk.sWhyNot().isEmpty())
        GTEST_SKIP() << "No small disk here, " << disk.sWhyNot().toStdString();
    this->StartIn(sDisk + "/jobs/");
    this->WriteJob();
    const QString sPath = this->Files().sJobFile();
    const QString sName = QFileInfo(sPath).fileName();
    ASSERT_TRUE(disk.bFillWith(sDisk + "/other"));
    const int64_t lBlock = disk.lBlockSize();
    const auto blocksFor = [lBlock](int64_t alLength) { return (alLength + lBlock - 1) / lBlock; };
    int iRecords = 0;
    while (blocksFor(QFileInfo(sPath).size() + kItemSize) == blocksFor(QFileInfo(sPath).size())) {
        const QString sId = QString("CD%1").arg(++iRecords + 2, 10, 10, QChar('0'));
        ASSERT_TRUE(this->Files().UpdateDB(*this->Add(QString("Room %1").arg(iRecords), sId)))
            << this->mPrompts.sLastPrompt().toStdString();
    }
    EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_GT(iRecords, 0);
    const QByteArray ayBefore = this->ReadAll(sPath);
    this->Files().bLog = true;
    auto rAttic = this->Add("Attic", "CD0000000099");
    EXPECT_FALSE(this->Files().UpdateDB(*rAttic));
    EXPECT_EQ(this->mPrompts.sLastPrompt(), kNotSaved + sDiskFull(sPath) + kHoldsBeforeCommand);
    EXPECT_TRUE(this->ReadAll(sPath) == ayBefore) << "the file is not as it was";
    EXPECT_EQ(this->Files().Log, QStringList{"reserve " + sName});
    this->Files().bLog = false;
    this->Files().CloseCurrentJob();
}

// A component's record refused on a disk without a free block, the program killed at each
// step of the refused write: the file is byte for byte as before at every kill, and opens
// whole in another run. No byte of the record goes in before the disk gives its room, so
// no kill finds part of it in the file.
TYPED_TEST(SharedJobFiles, ARecordRefusedOnAFullDiskKilledAtAnyStepLeavesTheFileAsBefore) {
    this->WriteJob();
    const QString sPath = this->Files().sJobFile();
    const QString sName = QFileInfo(sPath).fileName();
    const QString sBefore = JobDump(this->mRun->Tree, this->Store());
    this->CloseJob();
    const QByteArray ayBefore = this->ReadAll(sPath);
    // The refused Add, in this run (each step counted) or in a child killed at a step: the
    // job opened, the disk then full, the Attic added under the Job.
    const auto refusedAdd = [&](std::function<void()> afnOnStep) {
        if (!this->Files().bLoadJob(sName))
            return 3;
        this->Files().bSkipSync = true;
        this->Files().bNoRoom = true;
        this->Files().OnStep = std::move(afnOnStep);
        auto rAttic = this->Add("Attic", "CD0000000003");
        const bool bWritten = this->Files().UpdateDB(*rAttic);
        this->Files().OnStep = nullptr;
        this->Files().bNoRoom = false;
        return bWritten ? 4 : 0;
    };
    int iSteps = 0;
    ASSERT_EQ(refusedAdd([&iSteps] { ++iSteps; }), 0);
    EXPECT_EQ(this->mPrompts.sLastPrompt(), kNotSaved + sDiskFull(sPath) + kHoldsBeforeCommand);
    this->CloseJob();
    ASSERT_GT(iSteps, 0);
    for (int iKillAt = 1; iKillAt <= iSteps; ++iKillAt) {
        SCOPED_TRACE("killed at step " + std::to_string(iKillAt) + " of " + std::to_string(iSteps));
        RunKilledChild(iKillAt, 0, refusedAdd);
        ASSERT_FALSE(this->HasFatalFailure());
        EXPECT_TRUE(this->ReadAll(sPath) == ayBefore) << "the file is not as it was";
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(sName));
        EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        EXPECT_EQ(JobDump(run->Tree, run->Store()), sBefore);
        run.reset();
        this->WriteAll(sPath, ayBefore);
    }
}

// A command with no record to write (the Delete of a component whose Add the disk refused)
// while the file lacks changes is no write that brings the file level: with the disk still
// full it is refused too, the file as it was and still lacking the refused changes, so
// leaving is refused and the job files still say the file lacks them (the user is asked
// before leaving). Once the disk has room, it writes the whole job as shown, as every
// command's write does while the file lacks a change.
TYPED_TEST(SharedJobFiles, ACommandWithNoRecordsWhileTheFileLacksAChangeIsNoWrite) {
    for (const bool bRoom : {false, true}) {
        SCOPED_TRACE(bRoom ? "the disk has room again" : "the disk still full");
        this->StartAgain();
        this->WriteJob();
        const QString sPath = this->Files().sJobFile();
        const QByteArray ayBefore = this->ReadAll(sPath);
        const QString sBefore = JobDump(this->mRun->Tree, this->Store());
        this->Files().bNoRoom = true;
        auto rAttic = this->Add("Attic", "CD0000000003");
        EXPECT_FALSE(this->Files().UpdateDB(*rAttic));
        auto rCellar = this->Add("Cellar", "CD0000000004");
        EXPECT_FALSE(this->Files().UpdateDB(*rCellar));
        ASSERT_TRUE(this->Files().bChangeUnsaved());
        ASSERT_EQ(rCellar->iRecordNumber(), 0);
        const size_t iSaid = this->mPrompts.Shown().size();
        // The Cellar deleted as the controller deletes: out of the tree and the store, then
        // its record (it has none) from the file.
        this->Files().bNoRoom = !bRoom;
        this->mRun->Tree.Remove(rCellar->sLUID());
        this->Store().RemoveFromBldg(*rCellar);
        EXPECT_EQ(this->Files().DeleteItems(std::vector<CItem*>{rCellar.get()}), bRoom);
        EXPECT_EQ(this->Files().bChangeUnsaved(), !bRoom);
        EXPECT_EQ(this->mPrompts.Shown().size(), iSaid + (bRoom ? 0 : 1))
            << this->mPrompts.sLastPrompt().toStdString();
        const QString sShown = JobDump(this->mRun->Tree, this->Store());
        if (!bRoom) {
            EXPECT_TRUE(this->ReadAll(sPath) == ayBefore) << "the file is not as it was";
            EXPECT_FALSE(this->Files().SaveBeforeLeaving(false));
            EXPECT_TRUE(this->Files().bChangeUnsaved());
            this->Files().bNoRoom = false;
        }
        this->Files().CloseCurrentJob();
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(QFileInfo(sPath).fileName()));
        EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        EXPECT_EQ(JobDump(run->Tree, run->Store()), bRoom ? sShown : sBefore);
    }
}

// A change refused because the job's file cannot be opened for writing ("Someone is using
// the file": here the file made read-only while the job is open, so the file a whole save
// put in its place cannot be held for writing again) leaves the file lacking it, and the
// job files say so: the next change writes the whole job as shown, the refused change in
// it. Run as an account without the super-user's rights, whom a read-only file stops.
TYPED_TEST(SharedJobFiles, AChangeRefusedWhileTheFileCannotBeOpenedIsBroughtByTheNextWrite) {
    const QString sBase = this->PlainFolder();
    ASSERT_FALSE(sBase.isEmpty());
    const QString sJobs = sBase + "jobs/";
    const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
        this->StartAgainIn(sJobs, sBase + "away/");
        this->WriteJob();
        const QString sPath = this->Files().sJobFile();
        ::chmod(QFile::encodeName(sPath).constData(), 0444);
        // A whole save puts a file of the same permissions in its place.
        this->Store().rGetItemByKey("CD0000000002")->SetsProps(0, "Loft");
        QStringList out{this->Files().SaveAll() ? "saved whole" : "not saved whole"};
        auto rMain = this->Store().rGetItemByKey("CD0000000001");
        rMain->SetsProps(0, "Ground Floor");
        out << (this->Files().UpdateDB(*rMain) ? "changed" : "change refused")
            << (this->mPrompts.sLastPrompt().contains(CWholeSave::sSomeoneUsing())
                    ? "someone is using the file"
                    : this->mPrompts.sLastPrompt())
            << (this->Files().bChangeUnsaved() ? "the file lacks it" : "the file lacks nothing");
        auto rCellar = this->Add("Cellar", "CD0000000004");
        out << (this->Files().UpdateDB(*rCellar) ? "next change written" : "next change refused")
            << (this->Files().bChangeUnsaved() ? "the file lacks it" : "the file lacks nothing");
        const QString sShown = JobDump(this->mRun->Tree, this->Store());
        this->Files().CloseCurrentJob();
        // A read-only job file is not opened: the user makes it writable first.
        ::chmod(QFile::encodeName(sPath).constData(), 0644);
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        const bool bLoaded = run->DataMgr->bLoadJob(QFileInfo(sPath).fileName());
        out << (bLoaded && JobDump(run->Tree, run->Store()) == sShown ? "the file holds the job"
                                                                      : "the file lacks a change");
        return out.join('\n');
    });
    if (sAnswer == AnotherAccount::kCannotSwitch)
        GTEST_SKIP() << "This machine does not let a process take another account's user id.";
    EXPECT_EQ(sAnswer.split('\n'),
              QStringList({"saved whole", "change refused", "someone is using the file",
                           "the file lacks it", "next change written", "the file lacks nothing",
                           "the file holds the job"}));
}

// A command of many records whose file was written whole, but whose name another program
// made to lead elsewhere meanwhile, is told as not saved under its name; yet the file written
// holds its records, so the components it appended keep the numbers they have there, and are
// not appended a second time, and the file is not said to lack a change.
TYPED_TEST(SharedJobFiles, ACommandsFileWrittenButNotNamedKeepsTheNumbersItGave) {
    const QString sAway = this->mTemp.path() + "/away/";
    const QString sFile = this->LinkedJob(sAway);
    const QString sOwn = this->Files().sJobFile();
    this->WriteAll(sAway + "other.job", this->ReadAll(sFile));
    this->Files().sRepointAfter = sFile;
    this->Files().sRepointLink = sOwn;
    this->Files().sRepointTo = sAway + "other.job";
    auto rAttic = this->Add("Attic", "CD0000000003");
    auto rCellar = this->Add("Cellar", "CD0000000004");
    EXPECT_FALSE(this->Files().UpdateDB(std::vector<CItem*>{rAttic.get(), rCellar.get()}));
    this->Files().sRepointAfter.clear();
    EXPECT_TRUE(this->mPrompts.sLastPrompt().contains("could not be made to lead there"))
        << this->mPrompts.sLastPrompt().toStdString();
    // The file holds the job as shown: it lacks no change.
    EXPECT_FALSE(this->Files().bChangeUnsaved());
    const QByteArray ay = this->ReadAll(sFile);
    using namespace JobFileLayout;
    ASSERT_EQ(ay.size(), kFirstRecordOffset + 4 * kItemSize);
    const std::pair<std::shared_ptr<CItem>, QByteArray> appended[] = {{rAttic, "Attic"},
                                                                      {rCellar, "Cellar"}};
    for (const auto& [r, sName] : appended) {
        ASSERT_GE(r->iRecordNumber(), 3) << sName.toStdString() << " lost its number";
        EXPECT_TRUE(
            ay.mid(CJobFile::lRecordPosition(r->iRecordNumber()) - 1, kItemSize).contains(sName))
            << sName.toStdString();
    }
    EXPECT_NE(rAttic->iRecordNumber(), rCellar->iRecordNumber());
}

// The timed rewrite (SaveAll of itself, at no command) says what the user has not heard of,
// and nothing else. Another program wrote over the job's file, and a change was refused
// right after, the disk full: said once, with no copy of the other program's bytes kept.
// The timed rewrite that then fails the same way says nothing; one that keeps the copy
// before it fails says so, and where the copy is.
TYPED_TEST(SharedJobFiles, ATimedRewriteSaysOnlyWhatTheUserHasNotHeard) {
    this->WriteJob();
    const QString sPath = this->Files().sJobFile();
    QByteArray ayOther = this->ReadAll(sPath);
    ayOther.replace("Upstairs", "Upstairz");
    this->WriteAll(sPath, ayOther);
    this->Files().bDiskFull = this->Files().bFailCopies = true;
    auto rMain = this->Store().rGetItemByKey("CD0000000001");
    rMain->SetsProps(0, "Ground Floor");
    EXPECT_FALSE(this->Files().UpdateDB(*rMain));
    ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
    EXPECT_TRUE(this->mPrompts.sLastPrompt().startsWith(kNotSaved + "No copy could be kept"))
        << this->mPrompts.sLastPrompt().toStdString();

    EXPECT_FALSE(this->Files().SaveAll(true));
    EXPECT_EQ(this->mPrompts.Shown().size(), 1u) << this->mPrompts.sLastPrompt().toStdString();

    this->Files().bFailCopies = false;
    EXPECT_FALSE(this->Files().SaveAll(true));
    ASSERT_EQ(this->mPrompts.Shown().size(), 2u);
    const QString sSaid = this->mPrompts.sLastPrompt();
    const qsizetype iAt = sSaid.indexOf("A copy of it is kept as:\n");
    ASSERT_GE(iAt, 0) << sSaid.toStdString();
    const QString sCopy = sSaid.mid(iAt).section('\n', 1, 1);
    EXPECT_EQ(this->ReadAll(sCopy), ayOther);
    EXPECT_EQ(this->ReadAll(sPath), ayOther);
    EXPECT_TRUE(this->Files().bChangeUnsaved());
    this->Files().bDiskFull = false;
}
