// The first-run import of an older installation's job files: what arrives, what is left
// alone, and that the older installation stays as it was.

#include "CommModelFixture.h"
#include "model/CFileSteps.h"
#include "model/JobRecords.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Settings.h"
#include "support/CutAtFileSize.h"

#include <cerrno>
#include <cstring>
#include <QDirIterator>
#include <QMap>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CommImport : public CommModelFixture {
protected:
    CommImport() : msOld(mTemp.path() + "/old install/") {
        plat::SaveSetting(CommercialEdition().sAppName, "HeadingLines", "importdir", msOld);
    }
    ~CommImport() override {
        plat::DeleteSetting(CommercialEdition().sAppName, "HeadingLines", "importdir");
    }

    // An older installation: three jobs, two archived jobs, a folder and a link that
    // look like jobs, a file that is no job, and its defaults file.
    void MakeOldInstallation(const QByteArray& ayDefaults) {
        const QString sData = msOld + "Comm4Data/";
        WriteAll(sData + "AB0000000001_One.hdb", "qvntcomm4000 one");
        WriteAll(sData + "AB0000000002_Two.hdb", "qvntcomm4000 two");
        WriteAll(sData + "A_B.HDB", "qvntcomm4000 three");
        WriteAll(sData + "notes.txt", "not a job");
        WriteAll(sData + "nounderscore.hdb", "not a job name");
        QDir().mkpath(sData + "x_y.hdb");
        WriteAll(mTemp.path() + "/elsewhere/secret.hdb", "outside");
        QFile::link(mTemp.path() + "/elsewhere/secret.hdb", sData + "L_link.hdb");
        WriteAll(sData + "ColdStorage/CD0000000001_Old.hdb", "qvntcomm4000 archived 1");
        WriteAll(sData + "ColdStorage/CD0000000002_Older.hdb", "qvntcomm4000 archived 2");
        WriteAll(msOld + "sys4000.hdb", ayDefaults);
    }

    // Every file under a folder with its bytes.
    QMap<QString, QByteArray> Snapshot(const QString& asFolder) {
        QMap<QString, QByteArray> m;
        QDirIterator it(
            asFolder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString s = it.next();
            m.insert(QDir(asFolder).relativeFilePath(s),
                     QFileInfo(s).isSymLink() ? QByteArray("link") : ReadAll(s));
        }
        return m;
    }
    QStringList Files(const QString& asFolder) {
        return QDir(asFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                            QDir::System | QDir::Hidden,
                                        QDir::Name);
    }

    QString msOld;
    CommTestImport mImport{mModel, mDataMgr.rSteps(), mDataMgr.sDefaultsFile()};
};

TEST_F(CommImport, JobsArchivesAndDefaultsArriveAndTheSourceStays) {
    // The older program's templates: the built-in ones with another sample city.
    mDataMgr.LoadDefaults();
    QByteArray ayOldDefaults = ReadAll(msJobDir + "sysres/sys4000.hdb");
    ASSERT_TRUE(QFile::remove(msJobDir + "sysres/sys4000.hdb"));
    ayOldDefaults.replace("Sample City", "Older Place");
    MakeOldInstallation(ayOldDefaults);
    const auto before = Snapshot(msOld);

    const COldJobsImportC::ImportResult r = mImport.CopyOldFiles();
    EXPECT_EQ(r.iCopied, 5);
    EXPECT_EQ(r.iFailed, 0);
    EXPECT_TRUE(r.bDefaults);
    EXPECT_TRUE(r.sMessage.isEmpty());
    EXPECT_EQ(Files(msJobDir), QStringList({"AB0000000001_One.hdb", "AB0000000002_Two.hdb",
                                            "A_B.HDB", "ColdStorage", "sysres"}));
    EXPECT_EQ(Files(msJobDir + "ColdStorage"),
              QStringList({"CD0000000001_Old.hdb", "CD0000000002_Older.hdb"}));
    EXPECT_EQ(ReadAll(msJobDir + "A_B.HDB"), QByteArray("qvntcomm4000 three"));
    EXPECT_EQ(ReadAll(msJobDir + "ColdStorage/CD0000000002_Older.hdb"),
              QByteArray("qvntcomm4000 archived 2"));
    EXPECT_TRUE(ReadAll(msJobDir + "sysres/sys4000.hdb") == ayOldDefaults);
    EXPECT_TRUE(Snapshot(msOld) == before);

    // The imported defaults are the ones the program then reads.
    mDataMgr.LoadDefaults();
    EXPECT_EQ(Store().rDefaultObj(ctDesign)->sProps(cip::Design::sLocation),
              QString("Older Place"));
    EXPECT_TRUE(ReadAll(msJobDir + "sysres/sys4000.hdb") == ayOldDefaults);
}

// An imported job has its old file's permissions and group (where this account may give
// it), and from its first moment no permission the old file lacks: a job of mode 0640 in a
// group not the user's own.
TEST_F(CommImport, AnImportedJobIsNoMoreOpenThanItsOldFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only the super-user may put a file in a group it is not a member of.";
    MakeOldInstallation(QByteArray("qvntcomm4000") + QByteArray(4576, '\x01'));
    const QByteArray sOld = QFile::encodeName(msOld + "Comm4Data/AB0000000001_One.hdb");
    ASSERT_EQ(::chown(sOld.constData(), static_cast<uid_t>(-1), 65530), 0);
    ASSERT_EQ(::chmod(sOld.constData(), 0640), 0);
    const mode_t umaskBefore = ::umask(0);
    mImport.CopyOldFiles();
    ::umask(umaskBefore);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(msJobDir + "AB0000000001_One.hdb").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_gid, 65530u);
}

// An imported file (a job, an archived job, the defaults) is readable by its owner alone,
// in its old file's group, while its bytes go in, whatever the old file allows and whatever
// the umask: an import ended part way (at its first write past a size, as a kill would end
// it) leaves that file under its temporary name so.
TEST_F(CommImport, AnImportedFileIsOwnerOnlyUntilItIsWhole) {
    const gid_t group = ::geteuid() == 0 ? 65530 : ::getegid();
    constexpr rlim_t kCutAt = 4096;
    const QByteArray ayLarge = QByteArray("qvntcomm4000") + QByteArray(8 * 1024, '\x01');
    const struct {
        const char* sName;
        QString sOld;
        QString sImported;
    } cases[] = {
        {"a job", "Comm4Data/AB0000000001_One.hdb", "AB0000000001_One.hdb"},
        {"an archived job", "Comm4Data/ColdStorage/CD0000000001_Old.hdb",
         "ColdStorage/CD0000000001_Old.hdb"},
        {"the defaults", "sys4000.hdb", "sysres/sys4000.hdb"},
    };
    const mode_t umaskBefore = ::umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        QDir(msJobDir).removeRecursively();
        QDir(msOld).removeRecursively();
        QDir().mkpath(msJobDir + "sysres");
        MakeOldInstallation(QByteArray("qvntcomm4000") + QByteArray(10, 'd'));
        // The one file past the size.
        const QString sOld = msOld + c.sOld;
        WriteAll(sOld, ayLarge);
        ASSERT_EQ(::chown(QFile::encodeName(sOld).constData(), static_cast<uid_t>(-1), group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(sOld).constData(), 0664), 0);
        EXPECT_TRUE(bCutAtFileSize(kCutAt, [this] { mImport.CopyOldFiles(); }));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(msJobDir + c.sImported + ".importing").constData(), &st),
                  0);
        EXPECT_EQ(QString::number(st.st_mode & 07777, 8), QString("600"));
        EXPECT_EQ(st.st_gid, group);
        EXPECT_EQ(st.st_size, static_cast<off_t>(kCutAt));
        EXPECT_FALSE(QFileInfo::exists(msJobDir + c.sImported));
    }
    ::umask(umaskBefore);
}

TEST_F(CommImport, ExistingNamesAreKeptAndAFailedCopyIsReported) {
    MakeOldInstallation(QByteArray("qvntcomm4000") + QByteArray(4576, '\x01'));
    WriteAll(msJobDir + "ab0000000002_two.hdb", "mine");
    mImport.FailingNames = {"A_B.HDB"};

    const COldJobsImportC::ImportResult r = mImport.CopyOldFiles();
    EXPECT_EQ(r.iCopied, 3); // One and the two archived jobs
    EXPECT_EQ(r.iSkipped, 1);
    EXPECT_EQ(r.iFailed, 1);
    // Taken in any case: no second file of the same job.
    EXPECT_EQ(ReadAll(msJobDir + "ab0000000002_two.hdb"), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(msJobDir + "AB0000000002_Two.hdb"));
    EXPECT_FALSE(QFileInfo::exists(msJobDir + "A_B.HDB"));
    EXPECT_FALSE(QFileInfo::exists(msJobDir + "A_B.HDB.importing"));
    EXPECT_EQ(ReadAll(msJobDir + "ColdStorage/CD0000000001_Old.hdb"),
              QByteArray("qvntcomm4000 archived 1"));
    EXPECT_TRUE(r.sMessage.startsWith("1 job could not be copied from "))
        << r.sMessage.toStdString();
    EXPECT_TRUE(r.sMessage.contains("Comm4Data")) << r.sMessage.toStdString();
    EXPECT_EQ(mPrompts.sLastPrompt(), r.sMessage);
}

// Disk steps that refuse as the system would, by its error number: every copy's new file and
// the archive's folder in the job folder (no permission to write in it), or the copy of the
// old job files named (no permission to read them).
class RefusingImportSteps : public CFileSteps {
public:
    bool bFolderRefused = false;
    QStringList UnreadableNames;

protected:
    void CopyWholeFile(const QString& asFrom, const QString& asTo) override {
        if (UnreadableNames.contains(QFileInfo(asFrom).fileName()))
            throw plat::ErrnoError(EACCES, QStringLiteral("Cannot read"), asFrom);
        if (bFolderRefused)
            throw plat::ErrnoError(EACCES, QStringLiteral("Cannot open"), asTo);
        CFileSteps::CopyWholeFile(asFrom, asTo);
    }
    void MakeFolder(const QString& asPath) override {
        if (bFolderRefused && !QDir(asPath).exists())
            throw plat::ErrnoError(EACCES, QStringLiteral("Cannot create the folder"), asPath);
        CFileSteps::MakeFolder(asPath);
    }
};

// Jobs that could not be copied are told with why, of the place the refusal came from: the
// job folder the copies (and the archive's folder) could not be made in, the archive's
// folder already there that refused its copies, or the old job's file that could not be
// read; one reason at one place said of them all, each other reason or place with its
// count (one reason at two places names both). Then where they are left, as they were (the
// old data folder, its archive), and the job folder a copy made by hand is listed in.
// Nothing of the older installation changes, and no part of a copy is left.
TEST_F(CommImport, JobsNotCopiedAreToldWhyOfThePlaceItCameFromAndWhereTheyAre) {
    const QString sFrom = msOld + "Comm4Data/";
    const QString sJobs = QDir::cleanPath(msJobDir);
    // A folder the import writes in is called by its role, as the job list calls it.
    const QString sNoWrite = "you have no permission to write in the Job Folder";
    const QString sNoWriteCold = "you have no permission to write in the Cold Storage folder";
    const QString sNoRead = "you have no permission to read the file";
    const QString sAllLeft = "\nThey are left as they were in " + sFrom + " and " + sFrom +
                             "ColdStorage/. Copy them into the Job Folder once it may be "
                             "written, and the job list shows them:\n" +
                             sJobs;
    const struct {
        const char* sName;
        bool bFolderRefused;
        bool bArchiveThere; // the job folder has its "ColdStorage" folder already
        QStringList asUnreadable;
        QString sSaid;
    } cases[] = {
        {"the Job Folder may not be written",
         true,
         false,
         {},
         "5 jobs could not be copied from " + sFrom + ".\nThey were not copied, because " +
             sNoWrite + ":\n" + sJobs + sAllLeft},
        {"the Job Folder and its Cold Storage folder may not be written",
         true,
         true,
         {},
         "5 jobs could not be copied from " + sFrom + ".\n3 were not copied, because " + sNoWrite +
             ":\n" + sJobs + "\n2 were not copied, because " + sNoWriteCold + ":\n" + sJobs +
             "/ColdStorage" + sAllLeft},
        {"an old job's file may not be read",
         false,
         false,
         {"A_B.HDB"},
         "1 job could not be copied from " + sFrom + ".\nIt was not copied, because " + sNoRead +
             ":\n" + sFrom + "A_B.HDB\nIt is left as it was in " + sFrom +
             ". Copy it into the Job Folder once it may be written, and the job list shows "
             "it:\n" +
             sJobs},
        {"two old jobs' files may not be read",
         false,
         false,
         {"A_B.HDB", "AB0000000001_One.hdb"},
         "2 jobs could not be copied from " + sFrom + ".\n1 was not copied, because " + sNoRead +
             ":\n" + sFrom + "A_B.HDB\n1 was not copied, because " + sNoRead + ":\n" + sFrom +
             "AB0000000001_One.hdb\nThey are left as they were in " + sFrom +
             ". Copy them into the Job Folder once it may be written, and the job list shows "
             "them:\n" +
             sJobs},
        {"an archived job's file may not be read",
         false,
         false,
         {"CD0000000002_Older.hdb"},
         "1 job could not be copied from " + sFrom + ".\nIt was not copied, because " + sNoRead +
             ":\n" + sFrom + "ColdStorage/CD0000000002_Older.hdb\nIt is left as it was in " +
             sFrom +
             "ColdStorage/. Copy it into the Job Folder once it may be written, and the job "
             "list shows it:\n" +
             sJobs},
        {"both",
         true,
         false,
         {"A_B.HDB"},
         "5 jobs could not be copied from " + sFrom + ".\n1 was not copied, because " + sNoRead +
             ":\n" + sFrom + "A_B.HDB\n4 were not copied, because " + sNoWrite + ":\n" + sJobs +
             sAllLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        QDir(msJobDir).removeRecursively();
        QDir(msOld).removeRecursively();
        QDir().mkpath(msJobDir + "sysres");
        if (c.bArchiveThere)
            QDir().mkpath(msJobDir + "ColdStorage");
        MakeOldInstallation(QByteArray("qvntcomm4000") + QByteArray(4576, '\x01'));
        const auto before = Snapshot(msOld);
        RefusingImportSteps steps;
        steps.bFolderRefused = c.bFolderRefused;
        steps.UnreadableNames = c.asUnreadable;
        COldJobsImportC import(mModel, steps, mDataMgr.sDefaultsFile());
        const COldJobsImportC::ImportResult r = import.CopyOldFiles();
        EXPECT_EQ(r.sMessage, c.sSaid);
        EXPECT_EQ(mPrompts.sLastPrompt(), c.sSaid);
        EXPECT_FALSE(r.sMessage.contains(".importing"));
        EXPECT_FALSE(r.sMessage.contains("Cannot ")) << r.sMessage.toStdString();
        EXPECT_FALSE(r.sMessage.contains(QString::fromLocal8Bit(std::strerror(EACCES))));
        EXPECT_TRUE(Snapshot(msOld) == before);
        for (const QString& s : Snapshot(msJobDir).keys())
            EXPECT_FALSE(s.endsWith(".importing")) << s.toStdString();
    }
}

// Jobs the import could not copy are where its notice says, as they were; copied from there
// by hand into the job folder it names, the job list lists them and each opens, an archived
// job too, whatever the case of its file's extension.
TEST_F(CommImport, AJobLeftBehindIsListedAndOpensOnceCopiedIntoTheJobFolder) {
    const QString sFrom = msOld + "Comm4Data/";
    const auto job = [](const char* asId, const char* asName) {
        JobHeaderRecord h;
        h.sLUID = asId;
        h.asTexts[0] = QString(asName);
        return QByteArray("qvntcomm4000") + h.Encode();
    };
    const QString sOffices = "AB0000000001_Offices.hdb";
    const QString sStore = "CD0000000001_Old_Store.HDB";
    WriteAll(sFrom + sOffices, job("AB0000000001", "Offices"));
    WriteAll(sFrom + "ColdStorage/" + sStore, job("CD0000000001", "Old Store"));
    RefusingImportSteps steps;
    steps.bFolderRefused = true;
    COldJobsImportC import(mModel, steps, mDataMgr.sDefaultsFile());
    const COldJobsImportC::ImportResult r = import.CopyOldFiles();
    ASSERT_EQ(r.iFailed, 2);
    EXPECT_TRUE(r.sMessage.contains("\nThey are left as they were in " + sFrom + " and " + sFrom +
                                    "ColdStorage/. "))
        << r.sMessage.toStdString();
    EXPECT_TRUE(r.sMessage.endsWith(" Copy them into the Job Folder once it may be written, and "
                                    "the job list shows them:\n" +
                                    QDir::cleanPath(msJobDir)))
        << r.sMessage.toStdString();
    EXPECT_TRUE(mDataMgr.ListJobFiles(jlvActive).isEmpty());

    // By hand, from where the notice says into the job folder it names.
    ASSERT_TRUE(QFile::copy(sFrom + sOffices, msJobDir + sOffices));
    ASSERT_TRUE(QFile::copy(sFrom + "ColdStorage/" + sStore, msJobDir + sStore));
    EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList({sOffices, sStore}));
    ASSERT_TRUE(mDataMgr.bLoadJob(sStore));
    EXPECT_EQ(Store().sBuildingLUID(), QString("CD0000000001"));
    EXPECT_EQ(Store().rBuildingItem()->sProps(cip::sName).trimmed(), QString("Old Store"));
    EXPECT_EQ(mTree.Count(), 1);
    CommRun other(msJobDir);
    ASSERT_TRUE(other.DataMgr->bLoadJob(sOffices));
    EXPECT_EQ(other.Store().rBuildingItem()->sProps(cip::sName).trimmed(), QString("Offices"));
    EXPECT_EQ(mPrompts.Shown().size(), 1u) << mPrompts.sLastPrompt().toStdString();
    EXPECT_TRUE(other.Prompts.Shown().empty()) << other.Prompts.sLastPrompt().toStdString();
}

TEST_F(CommImport, OldDefaultsOnlyWhenSignedAndNoneExist) {
    struct Case {
        const char* sName;
        QByteArray ayOld;
        bool bExisting;
        bool bCopied;
    };
    const QByteArray aySigned = QByteArray("qvntcomm4000") + QByteArray(10, 'd');
    const Case cases[] = {
        {"signed, none there", aySigned, false, true},
        {"signed, one there", aySigned, true, false},
        {"residential", QByteArray("qvntresi4000") + QByteArray(10, 'd'), false, false},
        {"short", QByteArray("qvnt"), false, false},
    };
    for (const Case& c : cases) {
        QDir(msJobDir).removeRecursively();
        QDir(msOld).removeRecursively();
        QDir().mkpath(msJobDir + "sysres");
        MakeOldInstallation(c.ayOld);
        if (c.bExisting)
            WriteAll(msJobDir + "sysres/sys4000.hdb", "existing");
        const COldJobsImportC::ImportResult r = mImport.CopyOldFiles();
        EXPECT_EQ(r.bDefaults, c.bCopied) << c.sName;
        const QByteArray ay = ReadAll(msJobDir + "sysres/sys4000.hdb");
        EXPECT_EQ(ay, c.bCopied     ? c.ayOld
                      : c.bExisting ? QByteArray("existing")
                                    : QByteArray())
            << c.sName;
    }
}

TEST_F(CommImport, NothingWithoutAnOlderInstallation) {
    for (const QString& sSetting : {QString(), msOld, mTemp.path() + "/missing/"}) {
        plat::SaveSetting(CommercialEdition().sAppName, "HeadingLines", "importdir", sSetting);
        QDir().mkpath(msOld); // a folder without "Comm4Data"
        WriteAll(msOld + "sys4000.hdb", QByteArray("qvntcomm4000"));
        const COldJobsImportC::ImportResult r = mImport.CopyOldFiles();
        EXPECT_EQ(r.iCopied + r.iFailed + r.iSkipped, 0) << sSetting.toStdString();
        EXPECT_FALSE(r.bDefaults);
        EXPECT_TRUE(r.sMessage.isEmpty());
        EXPECT_EQ(Files(msJobDir), QStringList({"sysres"}));
        EXPECT_TRUE(Files(msJobDir + "sysres").isEmpty());
    }
}

TEST_F(CommImport, DataFolderNameInAnyCase) {
    WriteAll(msOld + "COMM4DATA/AB0000000001_One.hdb", "qvntcomm4000 one");
    const COldJobsImportC::ImportResult r = mImport.CopyOldFiles();
    EXPECT_EQ(r.iCopied, 1);
    EXPECT_TRUE(QFileInfo::exists(msJobDir + "AB0000000001_One.hdb"));
}

} // namespace
