// Job places: the name cleaner, delete, copy and move between the job folder, cold
// storage and the removable-media place.

#include "FilesFixture.h"

#include "platform/core/FileSystem.h"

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
    EXPECT_EQ(mPrompts.sLastPrompt(), "The file could NOT be copied, sorry. Is your disk full?");
    EXPECT_EQ(ReadAll(Cold() + kName), "older copy");
    EXPECT_EQ(ReadAll(msJobDir + kName), ay); // a move deletes nothing
}
