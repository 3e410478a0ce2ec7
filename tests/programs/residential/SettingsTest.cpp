#include "platform/core/Settings.h"
#include "app/CSettings.h"
#include "model/CLUID.h"
#include "platform/core/Errors.h"
#include "platform/widgets/Menu.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialSettings.h"
#include "support/AnotherAccount.h"
#include "support/QtPrinters.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class AppSettings : public ::testing::Test {
protected:
    void SetUp() override {
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        plat::DeleteSetting(ResidentialEdition().sAppName, "LUID");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
    }
    static QString Stored(const char* asKey) {
        return plat::GetSetting(ResidentialEdition().sAppName, "HeadingLines", asKey);
    }
    const QString msDefault = QDir::homePath() + "/Quorvent Jobs/Residential 4/";
};

TEST_F(AppSettings, ApplicationNameOfTheProgram) {
    EXPECT_EQ(CSettings(ResidentialEdition()).sAppName(), QString("QuorventRes4"));
}

TEST_F(AppSettings, FirstReadCreatesAndStoresTheDefaultJobFolder) {
    CSettings settings(ResidentialEdition());
    EXPECT_EQ(settings.sJobDir(), msDefault);
    EXPECT_TRUE(QFileInfo(msDefault).isDir());
    EXPECT_TRUE(QFileInfo(msDefault + "sysres").isDir());
    EXPECT_EQ(Stored("jobdir"), msDefault);
}

TEST_F(AppSettings, AStoredFolderThatExistsIsKept) {
    const QString sOwn = QDir::homePath() + "/My Jobs/";
    ASSERT_TRUE(QDir().mkpath(sOwn));
    CSettings settings(ResidentialEdition());
    settings.SetsJobDir(sOwn);
    EXPECT_EQ(Stored("jobdir"), sOwn);
    EXPECT_EQ(settings.sJobDir(), sOwn);
    EXPECT_FALSE(QFileInfo::exists(msDefault));
}

TEST_F(AppSettings, AFolderThatWasRemovedIsSilentlyReplacedByTheDefault) {
    const QString sGone = QDir::homePath() + "/Gone Jobs/";
    ASSERT_TRUE(QDir().mkpath(sGone));
    CSettings settings(ResidentialEdition());
    settings.SetsJobDir(sGone);
    ASSERT_TRUE(QDir(sGone).removeRecursively());
    EXPECT_EQ(settings.sJobDir(), msDefault);
    EXPECT_EQ(Stored("jobdir"), msDefault);
    // The empty text forces the default as well.
    settings.SetsJobDir(QString());
    EXPECT_EQ(settings.sJobDir(), msDefault);
}

// A stored folder this account may not reach (another account's, no permission) is no
// removed folder: it stays stored. This run may work in the default folder meanwhile,
// until a folder is chosen. Run under another account, where this test runs as the
// super-user (who reaches everything).
TEST_F(AppSettings, AFolderThisAccountMayNotReachStaysStored) {
    if (!AnotherAccount::bSwitchable())
        GTEST_SKIP() << "Taking a second user id needs the super-user; this runs as user "
                     << ::geteuid() << ".";
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QString sPlace = place.path() + "/";
    ASSERT_TRUE(QDir().mkpath(sPlace + "locked/jobs"));
    ASSERT_EQ(::chmod(QFile::encodeName(sPlace).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sPlace + "locked").constData(), 0700), 0);
    const QString sLocked = sPlace + "locked/jobs/";
    const QString sAnswer = AnotherAccount(65534).Run([&]() -> QString {
        // The account's own home and settings.
        qputenv("HOME", QFile::encodeName(sPlace + "home"));
        QDir().mkpath(sPlace + "home");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, sPlace + "config");
        CSettings settings(ResidentialEdition());
        settings.SetsJobDir(sLocked);
        QStringList as;
        as << settings.sJobDir() << Stored("jobdir");
        const QString sDefault = sPlace + "home/Quorvent Jobs/Residential 4/";
        as << QString::number(settings.UseDefaultJobDirThisRun() == sDefault)
           << QString::number(settings.sJobDir() == sDefault) << Stored("jobdir");
        settings.SetsJobDir(sPlace);
        as << settings.sJobDir();
        return as.join(QLatin1Char(','));
    });
    EXPECT_EQ(sAnswer, QStringList({sLocked, sLocked, "1", "1", sLocked, sPlace}).join(','));
}

TEST_F(AppSettings, FirstTimeOnlyOnce) {
    CSettings settings(ResidentialEdition());
    EXPECT_TRUE(settings.bIsFirstTime());
    EXPECT_EQ(Stored("FT"), QString("NotFirst"));
    EXPECT_FALSE(settings.bIsFirstTime());
    EXPECT_FALSE(CSettings(ResidentialEdition()).bIsFirstTime());
}

TEST_F(AppSettings, IdCounterSurvivesARestartUnderTheApplicationName) {
    QString sLast;
    {
        CSettings settings(ResidentialEdition());
        CLUID ids(settings);
        ids.sLUID();
        sLast = ids.sLUID();
    }
    // A new settings object and generator, as in the next run of the program: it starts
    // after the block the first run reserved.
    CSettings settings(ResidentialEdition());
    const QString sNext = CLUID(settings).sLUID();
    EXPECT_EQ(sNext.left(2), sLast.left(2));
    // sLast was the block's second id: the block ended at its first id - 1 + the block.
    const int32_t lBlockEnd = CLUID::lCLong(sLast) - 2 + CLUID::kIdsPerBlock;
    EXPECT_EQ(CLUID::lCLong(sNext), lBlockEnd + 1);
    EXPECT_EQ(plat::GetSetting("QuorventRes4", "LUID", "lLuid"),
              QString::number(lBlockEnd + CLUID::kIdsPerBlock));
}

} // namespace

namespace {

// The restored check marks by what the store holds ("" = missing).
TEST_F(AppSettings, CheckMarksAreRestoredFromTruthValuesOnly) {
    struct Case {
        const char* st;
        const char* steach;
        const char* sprinter;
        bool tons, teacher, printer;
    };
    const Case cases[] = {
        {"", "", "", true, true, false},
        {"False", "False", "True", false, false, true},
        {"false", "FALSE", "true", false, false, true},
        {"Maybe", "word", "yes", true, true, false},
        {"0", "1", "-2", false, true, true},
    };
    for (const Case& c : cases) {
        const QString app = ResidentialEdition().sAppName;
        plat::DeleteSetting(app, "HeadingLines");
        if (*c.st)
            plat::SaveSetting(app, "HeadingLines", "ST", c.st);
        if (*c.steach)
            plat::SaveSetting(app, "HeadingLines", "STeach", c.steach);
        if (*c.sprinter)
            plat::SaveSetting(app, "HeadingLines", "SPrinter", c.sprinter);
        frmMain main(ResidentialEdition());
        main.Load();
        CSettings settings(ResidentialEdition());
        CResidentialSettings residential(settings, main);
        settings.RestoreFromRegistry();
        main.RestoreCheckMarks(settings);
        EXPECT_EQ(main.MenuItem("mnubShowTonnage").Checked(), c.tons) << c.st;
        EXPECT_EQ(main.MenuItem("mnuTeacher").Checked(), c.teacher) << c.steach;
        EXPECT_EQ(main.MenuItem("mnubPrinterChoice").Checked(), c.printer) << c.sprinter;
        main.Unload();
    }
}

// A program whose menus lack the tutorial and printer items restores the marks it has and
// skips the others without a fault.
TEST_F(AppSettings, CheckMarksOfMenuItemsTheProgramLacksAreSkipped) {
    Edition edition = ResidentialEdition();
    std::erase_if(edition.aMenus, [](const EditionMenuItem& m) {
        return m.sName == "mnuTeacher" || m.sName == "mnubPrinterChoice";
    });
    const QString app = edition.sAppName;
    for (const char* key : {"ST", "STeach", "SPrinter"})
        plat::SaveSetting(app, "HeadingLines", key, "False");
    frmMain main(edition);
    main.Load();
    ASSERT_EQ(main.pMenuItem("mnuTeacher"), nullptr);
    CSettings settings(edition);
    CResidentialSettings residential(settings, main);
    EXPECT_NO_THROW(settings.RestoreFromRegistry());
    EXPECT_NO_THROW(main.RestoreCheckMarks(settings));
    EXPECT_FALSE(main.MenuItem("mnubShowTonnage").Checked());
    plat::DeleteSetting(app, "HeadingLines", "STeach");
    EXPECT_NO_THROW(settings.RestoreFromRegistry());
    EXPECT_NO_THROW(main.RestoreCheckMarks(settings));
    main.Unload();
}

// What a program keeps comes from its kit and profile: the residential program reads and
// writes the slogan, the teacher, the page limit and the printer choice; a program with
// the plain profile and nothing kept (the commercial one) never reads or writes them, and
// writes the printer choice without reading it back. Without the residential settings the
// program reaches those keys only as the store's kept values.
TEST_F(AppSettings, OnlyTheValuesTheProgramKeepsAreReadAndWritten) {
    Edition plain = ResidentialEdition();
    plain.settings = EditionSettingsProfile();
    const struct {
        const char* sProgram;
        const Edition& edition;
        bool bResidentialKept; // the residential kit's values kept
        const char* sSlogan;   // heading line 5 after the restore
        bool bPrinter;         // "Allow Printer Choice" after the restore
        bool bTeacher;         // "Show Teacher" after the restore
        const char* sStoredH5; // after the slogan dialog's OK, "Show Teacher" and the pages
        const char* sStoredSTeach;
        const char* sStoredMP;
        const char* sMaxPages;
    } cases[] = {
        {"residential", ResidentialEdition(), true, "line 5", true, false, "new 5", "True", "9",
         "9"},
        {"plain", plain, false, "", false, true, "line 5", "False", "7", ""},
    };
    const QString app = ResidentialEdition().sAppName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sProgram);
        plat::DeleteSetting(app, "HeadingLines");
        for (int i = 0; i <= 5; ++i)
            plat::SaveSetting(app, "HeadingLines", QStringLiteral("H%1").arg(i),
                              QStringLiteral("line %1").arg(i));
        plat::SaveSetting(app, "HeadingLines", "STeach", "False");
        plat::SaveSetting(app, "HeadingLines", "SPrinter", "True");
        plat::SaveSetting(app, "HeadingLines", "MP", "7");
        frmMain main(c.edition);
        main.Load();
        main.MenuItem("mnuTeacher").SetChecked(true);
        CSettings settings(c.edition);
        std::optional<CResidentialSettings> residential;
        if (c.bResidentialKept)
            residential.emplace(settings, main);
        settings.RestoreFromRegistry();
        main.RestoreCheckMarks(settings);
        EXPECT_EQ(settings.sHeading(4), "line 4");
        EXPECT_EQ(residential ? residential->sSlogan() : settings.sKept("H5"), c.sSlogan);
        EXPECT_EQ(main.MenuItem("mnubPrinterChoice").Checked(), c.bPrinter);
        EXPECT_EQ(main.MenuItem("mnuTeacher").Checked(), c.bTeacher);
        main.Unload();

        if (residential) {
            residential->SaveSlogan("new 5");
            residential->SaveShowTeacher("True");
            residential->SaveMaxPages("9");
        } else {
            settings.PutKept("H5", "new 5");
            settings.PutKept("STeach", "True");
            settings.PutKept("MP", "9");
        }
        settings.SaveMnuPrinterChoice("False");
        EXPECT_EQ(Stored("H5"), c.sStoredH5);
        EXPECT_EQ(Stored("STeach"), c.sStoredSTeach);
        EXPECT_EQ(Stored("MP"), c.sStoredMP);
        EXPECT_EQ(residential ? residential->sMaxPages() : settings.sKept("MP"), c.sMaxPages);
        EXPECT_EQ(Stored("SPrinter"), "False");
    }
}

TEST_F(AppSettings, HeadingLinesMaxPagesAndPdfFolder) {
    const QString app = ResidentialEdition().sAppName;
    for (int i = 0; i <= 5; ++i)
        plat::SaveSetting(app, "HeadingLines", QStringLiteral("H%1").arg(i),
                          QStringLiteral("line %1").arg(i));
    frmMain main(ResidentialEdition());
    main.Load();
    CSettings settings(ResidentialEdition());
    CResidentialSettings residential(settings, main);
    EXPECT_EQ(settings.sHeading(0), "");
    settings.RestoreFromRegistry();
    main.RestoreCheckMarks(settings);
    main.Unload();
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(settings.sHeading(i), QStringLiteral("line %1").arg(i));
    EXPECT_EQ(residential.sSlogan(), "line 5");
    EXPECT_THROW(settings.sHeading(6), plat::SubscriptError);
    EXPECT_THROW(settings.SetsHeading(-1, "x"), plat::SubscriptError);

    // The heading dialog writes only H2 to H4, the slogan dialog only H5; never H0 or H1.
    for (int i = 0; i <= 4; ++i)
        settings.SetsHeading(i, QStringLiteral("new %1").arg(i));
    settings.SaveHeadingLines();
    EXPECT_EQ(Stored("H1"), "line 1");
    EXPECT_EQ(Stored("H2"), "new 2");
    EXPECT_EQ(Stored("H4"), "new 4");
    EXPECT_EQ(Stored("H5"), "line 5");
    residential.SaveSlogan("new 5");
    EXPECT_EQ(Stored("H5"), "new 5");
    EXPECT_EQ(Stored("H0"), "line 0");

    EXPECT_EQ(residential.sMaxPages(), "3");
    residential.SaveMaxPages("0");
    EXPECT_EQ(residential.sMaxPages(), "0");
    EXPECT_EQ(settings.sGetReportPdfDir(), "");
    settings.SaveReportPdfDir("/tmp/reports/");
    EXPECT_EQ(settings.sGetReportPdfDir(), "/tmp/reports/");
    settings.SaveMnuShowTons("False");
    residential.SaveShowTeacher("True");
    settings.SaveMnuPrinterChoice("True");
    EXPECT_EQ(Stored("ST"), "False");
    EXPECT_EQ(Stored("STeach"), "True");
    EXPECT_EQ(Stored("SPrinter"), "True");
}

// A stored "jobdir" that names a file, not a folder, gives the default.
TEST_F(AppSettings, AJobFolderThatIsAFileGivesTheDefault) {
    const QString sFile = QDir::homePath() + "/not-a-folder";
    QFile f(sFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    CSettings settings(ResidentialEdition());
    settings.SetsJobDir(sFile);
    EXPECT_EQ(settings.sJobDir(), msDefault);
    EXPECT_EQ(Stored("jobdir"), msDefault);
    QFile::remove(sFile);
}

} // namespace
