// The defaults file: the built-in templates byte for byte, foreign and short files made
// again, the remembered choices, and the fall-backs when the file cannot be read.

#include "FilesFixture.h"
#include "support/AnotherAccount.h"

#include <sys/stat.h>

namespace {

// Why the job folder was reset, after the text the program has always shown.
const QString kNotOpened =
    "The file of component templates and list choices could not be opened, because ";
const QString kNotAFile = "what bears its name is not a file (a folder or a device, for example)";

struct BuiltIn {
    int iType;
    const char* sName;
    std::vector<std::pair<int, int32_t>> props; // index, value
};

const std::vector<BuiltIn> kBuiltIns = {
    {1, "Ceiling", {}},
    {2,
     "Design Conditions",
     {{0, 15}, {1, 13}, {2, 105}, {3, -25}, {4, 75}, {5, 72}, {6, 100}, {7, 2}, {8, 50}}},
    {3, "Door", {}},
    {4, "Duct", {}},
    {5, "Fireplace", {}},
    {6, "Floor", {}},
    {7, "Glassdoor", {{6, 100}}},
    {8, "Infiltration", {{0, 2}}},
    {10, "Miscellaneous", {{0, 2}}},
    {11, "People", {{0, 2}}},
    {12, "All Rooms", {{0, 2}}},
    {13, "Skylight", {{0, 2}}},
    {14, "Default Wall", {{0, 1}, {1, 1}, {2, 1}, {3, 8}, {6, 100}}},
    {15, "Window", {{5, 100}}},
    {16, "First Floor", {}},
};

int templateOffset(int t) {
    return t < 9 ? 12 + (t - 1) * 291 : 2842 + (t - 10) * 291;
}

// The built-in defaults file as its layout fixes it.
QByteArray builtInFile() {
    Bytes b(4879);
    b.text(0, "qvntresi4000", 12);
    for (const BuiltIn& row : kBuiltIns) {
        const int o = templateOffset(row.iType);
        b.record(o).i16(o + 5, -1).i32(o + 7, row.iType).text(o + 13, "DefaultObj", 12);
        b.text(o + 101, row.sName, 50);
        for (auto [i, v] : row.props)
            b.i32(o + 37 + 4 * i, v);
        if (row.iType == 2)
            b.text(o + 151, "Newville", 50);
    }
    b.record(2340).i16(2345, -1).text(2347, "DefaultObj", 12).text(2359, "", 50);
    return b.ay;
}

QByteArray selection(const char* asKey, int16_t aiIndex) {
    return Bytes(27).text(0, asKey, 25).i16(25, aiIndex).ay;
}

} // namespace

class DefaultsFile : public FilesFixture {
protected:
    QString DefaultsPath() const { return msJobDir + "sysres/sysRes4000.rld"; }
    QStringList Keys() const {
        QStringList keys;
        for (const auto& e : mRun->Selections.Entries())
            keys << QString("%1=%2").arg(e.sKey).arg(e.rItem->iListIndex);
        return keys;
    }
};

TEST_F(DefaultsFile, FirstStartWritesTheBuiltInTemplates) {
    Mgr().LoadDefaults();
    EXPECT_EQ(ReadAll(DefaultsPath()), builtInFile());
    EXPECT_EQ(Store().rDefaultObjs().Count(), 16);
    auto wall = Store().rDefaultObj(itWall);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->bIsDefault());
    EXPECT_EQ(wall->sLUID(), "DefaultObj");
    EXPECT_EQ(wall->sProps(0), "Default Wall");
    EXPECT_EQ(wall->iProps(0), 1);
    EXPECT_EQ(wall->iProps(2), 1);
    EXPECT_EQ(wall->sDir(), "N");
    EXPECT_EQ(Store().rDefaultObj(itDesign)->sProps(1), "Newville");
    EXPECT_EQ(Store().rDefaultObj(itDesign)->iProps(3), -25);
    EXPECT_EQ(Store().rDefaultObj(itJob)->sProps(0), "");
    EXPECT_EQ(Tree().Count(), 0); // templates have no node
}

// A missing or empty file is made again silently: nothing is lost. Any other file that
// is not a whole defaults file of this program (damaged, or the other program's) is kept
// beside it as found, the user told once, and the built-in templates written.
TEST_F(DefaultsFile, UnusableFilesAreKeptAsFoundThenMadeAgain) {
    const QByteArray good = builtInFile();
    QByteArray wrongType = good;
    wrongType[templateOffset(3) + 7] = 4; // the Door template says it is a Duct
    struct Case {
        const char* sName;
        QByteArray ayFile;
        const char* sSays; // "" when nothing is said
    };
    const Case cases[] = {
        {"missing", QByteArray(), ""},
        {"empty", QByteArray(), ""},
        {"the other program's", QByteArray("qvntcomm4000") + good.mid(12),
         "holds those of Quorvent Commercial 4."},
        {"short", good.left(3000), "is damaged."},
        {"a template of another type", wrongType, "is damaged."},
        {"garbage after the signature", QByteArray("qvntresi4000") + QByteArray(5000, '\x01'),
         "is damaged."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        QDir(msJobDir + "sysres").removeRecursively();
        QDir().mkpath(msJobDir + "sysres");
        if (std::string(c.sName) != "missing")
            WriteAll(DefaultsPath(), c.ayFile);
        PromptQueue prompts;
        mRun->TestPrompts.Use(&prompts);
        Mgr().LoadDefaults();
        EXPECT_EQ(ReadAll(DefaultsPath()), good);
        EXPECT_EQ(Store().rDefaultObj(itDoor)->sProps(0), "Door");
        const QString sAside = DefaultsPath() + ".as-found";
        if (*c.sSays == '\0') {
            EXPECT_TRUE(prompts.Shown().empty());
            EXPECT_FALSE(QFile::exists(sAside));
        } else {
            ASSERT_EQ(prompts.Shown().size(), 1u);
            EXPECT_TRUE(prompts.Shown()[0].sText.contains(c.sSays));
            EXPECT_TRUE(
                prompts.Shown()[0].sText.endsWith("The file as it was is kept as " + sAside));
            EXPECT_EQ(ReadAll(sAside), c.ayFile);
        }
        // Told once: the next start finds a whole file.
        Mgr().LoadDefaults();
        EXPECT_LE(prompts.Shown().size(), 1u);
        mRun->TestPrompts.Use(nullptr);
    }
}

TEST_F(DefaultsFile, ChoicesAreReadUpToTheLastWholeRecord) {
    WriteAll(DefaultsPath(), builtInFile() + selection("LstWallType * Start", 3) +
                                 selection("LstDoorType * 2", -1) +
                                 selection("LstWallType * Start", 9) + QByteArray(10, 'x'));
    Mgr().LoadDefaults();
    // The repeated key keeps its first record.
    EXPECT_EQ(Keys(), QStringList({"LstWallType * Start=3", "LstDoorType * 2=-1"}));
}

TEST_F(DefaultsFile, SavingWritesTemplatesAndChoicesAndCutsTheRest) {
    QByteArray ay = builtInFile();
    for (int i = 0; i < 7; ++i)
        ay += selection(qPrintable(QString("Old %1").arg(i)), static_cast<int16_t>(i));
    WriteAll(DefaultsPath(), ay);
    Mgr().LoadDefaults();
    ASSERT_EQ(mRun->Selections.Count(), 7);

    mRun->Selections = CCollection<CSelection>();
    for (int i = 0; i < 5; ++i) {
        auto s = std::make_shared<CSelection>();
        s->sKey = QString("New %1").arg(i);
        s->iListIndex = static_cast<int16_t>(10 + i);
        mRun->Selections.Add(s, s->sKey);
    }
    Store().rDefaultObj(itWall)->SetsProps(0, "My Wall");
    Store().rDefaultObj(itJob)->SetsProps(3, "Springfield");
    mRun->dClock = 46010.5;
    ASSERT_TRUE(Mgr().SaveDefaults());
    const QByteArray saved = ReadAll(DefaultsPath());
    ASSERT_EQ(saved.size(), 4879 + 5 * 27);
    EXPECT_EQ(saved.mid(4879 + 4 * 27), selection("New 4", 14));
    EXPECT_EQ(plat::getF64(saved, 2340 + 486), 0.0);     // dCreated
    EXPECT_EQ(plat::getF64(saved, 2340 + 494), 46010.5); // dModified

    auto run2 = std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &mPrompts);
    run2->DataMgr->LoadDefaults();
    EXPECT_EQ(run2->Selections.Count(), 5);
    EXPECT_EQ(run2->Store().rDefaultObj(itWall)->sProps(0), "My Wall");
    EXPECT_EQ(run2->Store().rDefaultObj(itWall)->iProps(6), 100);
    EXPECT_EQ(run2->Store().rDefaultObj(itJob)->sProps(3), "Springfield");
}

TEST_F(DefaultsFile, SavingIntoANewFolderWritesTheSignature) {
    Mgr().LoadDefaults();
    const QString sOther = mTemp.path() + "/other/";
    QDir().mkpath(sOther);
    mRun->Settings.SetsJobDir(sOther);
    Store().rDefaultObj(itZone)->SetsProps(0, "Main Level");
    ASSERT_TRUE(Mgr().SaveDefaults());
    const QByteArray saved = ReadAll(sOther + "sysres/sysRes4000.rld");
    ASSERT_EQ(saved.size(), 4879);
    EXPECT_EQ(saved.left(12), "qvntresi4000");

    auto run2 = std::make_unique<ProgramRun>(sOther, mTemp.path() + "/default jobs/", &mPrompts);
    run2->DataMgr->LoadDefaults();
    EXPECT_EQ(run2->Store().rDefaultObj(itZone)->sProps(0), "Main Level");
}

TEST_F(DefaultsFile, UnreadableFileResetsTheFolderAndStillGivesTemplates) {
    // A folder where the file should be: it cannot be opened.
    QDir().mkpath(DefaultsPath());
    const QString sDefault = mTemp.path() + "/default jobs/";
    Mgr().LoadDefaults();
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "Something went wrong with the Job Folder so I had to reset it to " + sDefault +
                  ". " + kNotOpened + kNotAFile + ":\n" + DefaultsPath());
    EXPECT_EQ(Store().rDefaultObjs().Count(), 16);
    EXPECT_EQ(ReadAll(sDefault + "sysres/sysRes4000.rld"), builtInFile());
}

// A defaults file that cannot be opened in the default folder, which is the Job Folder
// already: the reset changes nothing, so the box says what went wrong and that the Job
// Folder stays, never that it was reset; the built-in templates serve. The lack of
// permission is real, under an account without the super-user's rights.
TEST_F(DefaultsFile, AResetToTheFolderInForceSaysItChangedNothing) {
    ASSERT_EQ(::chmod(QFile::encodeName(mTemp.path()).constData(), 0755), 0);
    const struct {
        const char* sName;
        bool bFolderWhereTheFileIs; // else its folder may not be written
        QString sWhy;
        QString sWhere; // in the folder, with a slash at its end
    } cases[] = {
        {"a folder where the file should be", true, kNotAFile, "sysres/sysRes4000.rld"},
        {"its folder may not be written", false,
         "you have no permission to write in the folder of templates", "sysres"},
    };
    int iCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sFolder = mTemp.path() + "/in force " + QString::number(++iCase) + "/";
        ASSERT_TRUE(QDir().mkpath(sFolder + "sysres"));
        ASSERT_EQ(::chmod(QFile::encodeName(sFolder).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(sFolder + "sysres").constData(), 0777), 0);
        if (c.bFolderWhereTheFileIs)
            ASSERT_TRUE(QDir().mkpath(sFolder + "sysres/sysRes4000.rld"));
        else
            ASSERT_EQ(::chmod(QFile::encodeName(sFolder + "sysres").constData(), 0555), 0);
        const QString sAnswer = AnotherAccount::sWithoutPrivilege([&]() -> QString {
            PromptQueue prompts;
            ProgramRun run(sFolder, sFolder, &prompts);
            run.DataMgr->LoadDefaults();
            return QStringList{prompts.sLastPrompt(),
                               QString::number(run.Store().rDefaultObjs().Count()),
                               run.Store().rDefaultObj(itWall)->sProps(0)}
                .join('\n');
        });
        if (sAnswer == AnotherAccount::kCannotSwitch)
            GTEST_SKIP() << "This machine does not let a process take another account's user id.";
        EXPECT_EQ(sAnswer, "Something went wrong with the Job Folder. " + kNotOpened + c.sWhy +
                               ":\n" + sFolder + c.sWhere +
                               "\nThe Job Folder stays as it is: it is the default Job Folder "
                               "already.\n16\nDefault Wall");
    }
}

// The open that makes a missing defaults file is a disk step like any other: refused, the
// file is not made, and the reason is said of its folder by its role.
TEST_F(DefaultsFile, TheOpenThatMakesTheFileIsADiskStep) {
    const QString sDefault = mTemp.path() + "/default jobs/";
    Mgr().sReadOnlyPath = DefaultsPath();
    Mgr().LoadDefaults();
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "Something went wrong with the Job Folder so I had to reset it to " + sDefault +
                  ". " + kNotOpened +
                  "you have no permission to write in the folder of "
                  "templates:\n" +
                  msJobDir + "sysres");
    EXPECT_FALSE(QFileInfo::exists(DefaultsPath()));
    EXPECT_EQ(Store().rDefaultObjs().Count(), 16);
}

TEST_F(DefaultsFile, UnreadableEverywhereUsesTheBuiltInTemplates) {
    const QString sDefault = mTemp.path() + "/default jobs/";
    QDir().mkpath(DefaultsPath());
    QDir().mkpath(sDefault + "sysres/sysRes4000.rld");
    Mgr().LoadDefaults();
    EXPECT_EQ(Store().rDefaultObjs().Count(), 16);
    EXPECT_EQ(Store().rDefaultObj(itGlassdoor)->iProps(6), 100);
}

// The message says why the file could not be saved, and names the maker's support
// telephone, the last of the edition's contact lines. The file is left as it was.
TEST_F(DefaultsFile, WhyTheDefaultsCannotBeSavedIsSaid) {
    struct Case {
        const char* sName;
        std::function<void()> Make;
        QString sWhy;
    };
    const Case cases[] = {
        {"a folder bears its name",
         [this] {
             QFile::remove(DefaultsPath());
             QDir().mkpath(DefaultsPath());
         },
         "what bears its name is not a file (a folder or a device, for example)"},
        {"the file is read-only",
         [this] { ASSERT_EQ(::chmod(QFile::encodeName(DefaultsPath()).constData(), 0444), 0); },
         "the file is read-only"},
        {"the disk is full", [this] { Mgr().bFailLargeWrites = true; }, "the disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Mgr().LoadDefaults();
        c.Make();
        const QByteArray ayBefore = ReadAll(DefaultsPath());
        Store().rDefaultObj(itWall)->SetsProps(0, "My Wall");
        EXPECT_FALSE(Mgr().SaveDefaults());
        EXPECT_EQ(mPrompts.sLastPrompt(), "Cannot save the defaults, because " + c.sWhy + ":\n" +
                                              DefaultsPath() +
                                              "\nIf this happens frequently, please call (555) "
                                              "010-4477.");
        EXPECT_EQ(ReadAll(DefaultsPath()), ayBefore);
        Mgr().bFailLargeWrites = false;
        QDir(DefaultsPath()).removeRecursively();
        QFile::setPermissions(DefaultsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(DefaultsPath());
    }
}

// A named pipe where the defaults file should be is no file: it is never read or waited
// on, never made again from the built-in templates and never saved over; the built-in
// templates serve the run.
TEST_F(DefaultsFile, ANamedPipeWhereTheFileShouldBeIsLeftAlone) {
    const QString sDefault = mTemp.path() + "/default jobs/";
    const QString sDefaultFile = sDefault + "sysres/sysRes4000.rld";
    const auto isPipe = [](const QString& asPath) {
        struct stat st {};
        return ::lstat(QFile::encodeName(asPath).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    };
    ASSERT_TRUE(QDir().mkpath(sDefault + "sysres"));
    for (const QString& s : {DefaultsPath(), sDefaultFile})
        ASSERT_EQ(::mkfifo(QFile::encodeName(s).constData(), 0666), 0);
    Mgr().LoadDefaults();
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "Something went wrong with the Job Folder so I had to reset it to " + sDefault +
                  ". " + kNotOpened + kNotAFile + ":\n" + DefaultsPath());
    EXPECT_EQ(Store().rDefaultObjs().Count(), 16);
    EXPECT_EQ(Store().rDefaultObj(itWall)->sProps(0), "Default Wall");
    EXPECT_TRUE(isPipe(DefaultsPath()));
    EXPECT_TRUE(isPipe(sDefaultFile));
    EXPECT_FALSE(Mgr().SaveDefaults());
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "Cannot save the defaults, because what bears its name is not a file (a folder or "
              "a device, for example):\n" +
                  sDefaultFile + "\nIf this happens frequently, please call (555) 010-4477.");
    EXPECT_TRUE(isPipe(DefaultsPath()));
    EXPECT_TRUE(isPipe(sDefaultFile));
    EXPECT_EQ(Files(sDefault + "sysres"), QStringList());
}

// A damaged file of which no copy can be kept (the copy's write fails, as on a full
// disk) is left as it is: never made again over, the user told so, the built-in
// templates used for this run.
TEST_F(DefaultsFile, ADamagedFileThatCannotBeCopiedIsLeftAsItIs) {
    const QByteArray good = builtInFile();
    const QByteArray ayDamaged = good.left(3000);
    WriteAll(DefaultsPath(), ayDamaged);
    Mgr().bLog = true;
    Mgr().OnStep = [this] {
        if (Mgr().Log.last().startsWith("put sysRes4000.rld.as-found"))
            throw plat::FileError(plat::errDiskFull, "Disk full");
    };
    Mgr().LoadDefaults();
    Mgr().OnStep = nullptr;
    EXPECT_EQ(ReadAll(DefaultsPath()), ayDamaged);
    EXPECT_EQ(Files(msJobDir + "sysres"), QStringList{"sysRes4000.rld"});
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              "The file that keeps your component templates and list choices is damaged. The "
              "program starts again from its built-in templates.\nThe file could not be copied, "
              "so it was left as it is: " +
                  DefaultsPath());
    EXPECT_EQ(Store().rDefaultObj(itDoor)->sProps(0), "Door");
    EXPECT_EQ(Store().rDefaultObjs().Count(), 16);
}

// A file the user made read-only is never replaced: saving says the defaults cannot be
// saved, and a damaged one is kept as found but not made again.
TEST_F(DefaultsFile, AReadOnlyFileIsNeverReplaced) {
    const auto readOnly = [this](const QByteArray& ay) {
        QFile::remove(DefaultsPath());
        WriteAll(DefaultsPath(), ay);
        ASSERT_EQ(::chmod(QFile::encodeName(DefaultsPath()).constData(), 0444), 0);
    };
    readOnly(builtInFile());
    Mgr().LoadDefaults();
    Store().rDefaultObj(itWall)->SetsProps(0, "My Wall");
    EXPECT_FALSE(Mgr().SaveDefaults());
    EXPECT_TRUE(mPrompts.sLastPrompt().startsWith(
        "Cannot save the defaults, because the file is read-only:\n"));
    EXPECT_EQ(ReadAll(DefaultsPath()), builtInFile());

    const QByteArray ayDamaged = builtInFile().left(3000);
    readOnly(ayDamaged);
    PromptQueue prompts;
    mRun->TestPrompts.Use(&prompts);
    Mgr().LoadDefaults();
    mRun->TestPrompts.Use(nullptr);
    EXPECT_EQ(ReadAll(DefaultsPath()), ayDamaged);
    EXPECT_EQ(ReadAll(DefaultsPath() + ".as-found"), ayDamaged);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_TRUE(prompts.Shown()[0].sText.contains("is damaged"));
    EXPECT_EQ(Store().rDefaultObj(itWall)->sProps(0), "Default Wall");
    QFile::setPermissions(DefaultsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
