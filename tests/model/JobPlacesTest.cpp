// Job places: the name cleaner, delete, copy and move between the job folder, cold
// storage and the removable-media place.

#include "FilesFixture.h"

#include "platform/core/FileSystem.h"
#include "support/CutAtFileSize.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kNotReady = "Floppy Drive A: is not ready.\nIs there a floppy disk in it?";
const QString kCopyFailed = "The file could NOT be copied, sorry.";
const char* kName = "AB0000000123_Smith_House__2.rld";
} // namespace

class JobPlaces : public FilesFixture {
protected:
    JobPlaces() {
        msMedia = mTemp.path() + "/media/usbstick/";
        QDir().mkpath(msMedia);
        plat::SetRemovableMediaFolder(msMedia);
    }
    ~JobPlaces() override { plat::SetRemovableMediaFolder(QString()); }

    QString Cold() const { return msJobDir + "ColdStorage/"; }
    QByteArray MakeJob() {
        auto job = NewJob("Smith House #2");
        EXPECT_TRUE(Mgr().UpdateDB(*job));
        Mgr().CloseCurrentJob();
        return ReadAll(msJobDir + kName);
    }

    QString msMedia;
};

TEST(JobPlacesNames, CleanNameKeepsLettersDigitsAndUnderscore) {
    const std::pair<QString, QString> cases[] = {{"Smith House #2", "Smith_House__2"},
                                                 {QString::fromUtf8("Élan"), "_lan"},
                                                 {"a_b", "a_b"},
                                                 {"", ""},
                                                 {"../x", "___x"},
                                                 {"Zz09", "Zz09"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CDataMgr::sCleanName(in), out) << qPrintable(in);
}

TEST_F(JobPlaces, MoveToColdStorageAndBack) {
    const QByteArray ay = MakeJob();
    ASSERT_FALSE(QDir(Cold()).exists());
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, true));
    EXPECT_EQ(ReadAll(Cold() + kName), ay);
    EXPECT_FALSE(QFile::exists(msJobDir + kName));
    EXPECT_EQ(Files(Cold()), QStringList({kName})); // no temporary file left

    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvActive, jlvColdStorage, true));
    EXPECT_EQ(ReadAll(msJobDir + kName), ay);
    EXPECT_TRUE(Files(Cold()).isEmpty());
}

TEST_F(JobPlaces, AMoveFlushesTheNewNameBeforeTheSourceGoes) {
    MakeJob();
    Mgr().bLog = true;
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, true));
    EXPECT_TRUE(Mgr().Log.contains("folder")) << Mgr().Log.join(", ").toStdString();
}

TEST_F(JobPlaces, CopyToTheRemovablePlaceAndBack) {
    const QByteArray ay = MakeJob();
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvFloppy, jlvActive, false));
    EXPECT_EQ(ReadAll(msMedia + kName), ay);
    EXPECT_EQ(ReadAll(msMedia + "header.txt"), "qvntresi4000");
    EXPECT_EQ(ReadAll(msJobDir + kName), ay);

    // Copying back replaces the job folder's file.
    WriteAll(msJobDir + kName, "stale");
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvActive, jlvFloppy, false));
    EXPECT_EQ(ReadAll(msJobDir + kName), ay);
    EXPECT_TRUE(QFile::exists(msMedia + kName));
}

TEST_F(JobPlaces, NoMediumAndCancelLeavesEveryFile) {
    const QByteArray ay = MakeJob();
    plat::SetRemovableMediaFolder(mTemp.path() + "/no such medium/");
    mPrompts.ExpectAnswer(true);
    mPrompts.ExpectAnswer(false);
    EXPECT_FALSE(Mgr().MoveOrCopyJob(kName, jlvFloppy, jlvActive, true));
    ASSERT_EQ(mPrompts.Shown().size(), 2u);
    EXPECT_EQ(mPrompts.Shown()[1].sText, kNotReady);
    EXPECT_EQ(mPrompts.Shown()[1].eKind, PromptQueue::pkRetry);
    EXPECT_EQ(ReadAll(msJobDir + kName), ay);
    EXPECT_FALSE(QDir(mTemp.path() + "/no such medium").exists());

    mPrompts.ExpectAnswer(false);
    EXPECT_FALSE(Mgr().KillFile(kName, jlvFloppy));
}

// The probe written on the removable place is made by a disk step like any other: refused,
// the place reads as not ready, and nothing is made there.
TEST_F(JobPlaces, TheProbeOfTheRemovablePlaceIsADiskStep) {
    const QByteArray ay = MakeJob();
    Mgr().sReadOnlyPath = msMedia + "header.txt";
    mPrompts.ExpectAnswer(false);
    EXPECT_FALSE(Mgr().MoveOrCopyJob(kName, jlvFloppy, jlvActive, false));
    EXPECT_EQ(mPrompts.sLastPrompt(), kNotReady);
    EXPECT_EQ(Files(msMedia), QStringList());
    EXPECT_EQ(ReadAll(msJobDir + kName), ay);
}

TEST_F(JobPlaces, DeleteInEachPlace) {
    MakeJob();
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvFloppy, jlvActive, false));
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, false));
    for (enJobListView view : {jlvActive, jlvColdStorage, jlvFloppy})
        EXPECT_TRUE(Mgr().KillFile(kName, view)) << view;
    EXPECT_FALSE(QFile::exists(msJobDir + kName));
    EXPECT_FALSE(QFile::exists(Cold() + kName));
    EXPECT_FALSE(QFile::exists(msMedia + kName));

    // A missing file is reported, not thrown.
    EXPECT_FALSE(Mgr().KillFile(kName, jlvActive));
    EXPECT_TRUE(mPrompts.sLastPrompt().startsWith("The file could NOT be deleted, sorry."));
}

TEST_F(JobPlaces, NamesThatLeaveTheFolderAreRefused) {
    MakeJob();
    WriteAll(mTemp.path() + "/outside.rld", "keep me");
    for (const char* sName : {"../outside.rld", "/etc/passwd", ".."}) {
        EXPECT_FALSE(Mgr().KillFile(sName, jlvActive)) << sName;
        EXPECT_FALSE(Mgr().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true)) << sName;
        EXPECT_EQ(mPrompts.sLastPrompt(), kCopyFailed);
    }
    EXPECT_EQ(ReadAll(mTemp.path() + "/outside.rld"), "keep me");
}

TEST_F(JobPlaces, MissingSourceIsReported) {
    EXPECT_FALSE(Mgr().MoveOrCopyJob(kName, jlvActive, jlvColdStorage, true));
    EXPECT_EQ(mPrompts.sLastPrompt(), kCopyFailed);
}

TEST_F(JobPlaces, MovingTheOpenJobLetsGoOfIt) {
    auto job = NewJob("Smith House #2");
    ASSERT_TRUE(Mgr().UpdateDB(*job));
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, true));
    EXPECT_TRUE(Mgr().sJobFile().isEmpty());
    EXPECT_TRUE(QFile::exists(Cold() + kName));
    EXPECT_FALSE(QFile::exists(msJobDir + kName));
}

TEST_F(JobPlaces, FailedCopyLeavesTheDestinationAsItWas) {
    const QByteArray ay = MakeJob();
    ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, false));
    WriteAll(Cold() + kName, "older copy");
    // The copy cannot be made beside the destination.
    QDir().mkpath(Cold() + kName + ".copying");
    EXPECT_FALSE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, true));
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "The file could NOT be copied, sorry.\nIt was not moved, because something in "
              "its folder already bears the name it is made under (a folder or a file, for "
              "example):\n" +
                  Cold() + kName);
    EXPECT_EQ(ReadAll(Cold() + kName), "older copy");
    EXPECT_EQ(ReadAll(msJobDir + kName), ay); // a move deletes nothing
}

// A file where the Cold Storage folder goes: no folder is made over it, and the move says
// so of that place, by its role, the job left where it was.
TEST_F(JobPlaces, AFileWhereColdStorageGoesIsSaidOfThatPlace) {
    const QByteArray ay = MakeJob();
    const QString sCold = QDir::cleanPath(Cold());
    QDir(sCold).removeRecursively();
    WriteAll(sCold, "not a folder");
    EXPECT_FALSE(Mgr().MoveOrCopyJob(kName, jlvColdStorage, jlvActive, true));
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "The file could NOT be copied, sorry.\nIt was not moved, because a file stands "
              "where the Cold Storage folder goes:\n" +
                  sCold);
    EXPECT_EQ(ReadAll(sCold), "not a folder");
    EXPECT_EQ(ReadAll(msJobDir + kName), ay);
}

// A job's copy in another place is readable by its owner alone, in the job file's group,
// while its bytes go in, whatever the job file allows and whatever the umask: a move or
// copy ended part way (at its first write past a size, as a kill would end it) leaves its
// copy under its temporary name so. The whole copy has the job file's permissions.
TEST_F(JobPlaces, ACopyIsOwnerOnlyUntilItIsWhole) {
    const qint64 iLength = MakeJob().size();
    const QString sJob = msJobDir + kName;
    const gid_t group = ::geteuid() == 0 ? 65530 : ::getegid();
    ASSERT_EQ(::chown(QFile::encodeName(sJob).constData(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sJob).constData(), 0664), 0);
    const auto modeAndGroup = [](const QString& asPath) {
        struct stat st {};
        if (::stat(QFile::encodeName(asPath).constData(), &st) != 0)
            return QStringLiteral("missing");
        return QStringLiteral("%1 %2 %3")
            .arg(st.st_mode & 07777, 0, 8)
            .arg(st.st_gid)
            .arg(st.st_size);
    };
    const rlim_t iCutAt = static_cast<rlim_t>(iLength / 2);
    const QString g = QString::number(group);
    const struct {
        const char* sName;
        enJobListView eTo;
        bool bMove;
        QString sCopy;
    } cases[] = {
        {"moved to Cold Storage", jlvColdStorage, true, Cold() + kName},
        {"copied to the removable place", jlvFloppy, false, msMedia + kName},
    };
    const mode_t umaskBefore = ::umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        ASSERT_TRUE(QFile::exists(sJob));
        EXPECT_TRUE(
            bCutAtFileSize(iCutAt, [&] { Mgr().MoveOrCopyJob(kName, c.eTo, jlvActive, c.bMove); }));
        EXPECT_EQ(modeAndGroup(c.sCopy + ".copying"), "600 " + g + " " + QString::number(iCutAt));
        EXPECT_EQ(modeAndGroup(c.sCopy), "missing");
        ASSERT_TRUE(Mgr().MoveOrCopyJob(kName, c.eTo, jlvActive, false));
        EXPECT_EQ(modeAndGroup(c.sCopy), "664 " + g + " " + QString::number(iLength));
    }
    ::umask(umaskBefore);
}
