/*
 * Tests how CSettings keeps the residential program's settings under its application name. It
 * covers the job folder, which is created and stored on first read and replaced by the default
 * when missing or empty, the first-time flag, and the id counter that CLUID continues across
 * settings objects.
 */
#include "platform/core/Settings.h"
#include "app/CSettings.h"
#include "model/CLUID.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

class AppSettings : public ::testing::Test {
protected:
    // Clearing both sections and the default folder tree makes every test a first run, so no
    // result depends on the order the tests run in.
    void SetUp() override {
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        plat::DeleteSetting(ResidentialEdition().sAppName, "LUID");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
    }
    // Reads the raw stored value past CSettings, so a test checks what was written and not only
    // what is answered.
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
    // With a stored folder that exists, the default folder is never created.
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

TEST_F(AppSettings, FirstTimeOnlyOnce) {
    CSettings settings(ResidentialEdition());
    EXPECT_TRUE(settings.bIsFirstTime());
    // The first call itself stores the flag, so the later call and a fresh object both answer
    // false.
    EXPECT_EQ(Stored("FT"), QString("NotFirst"));
    EXPECT_FALSE(settings.bIsFirstTime());
    EXPECT_FALSE(CSettings(ResidentialEdition()).bIsFirstTime());
}

TEST_F(AppSettings, IdCounterSurvivesARestartUnderTheApplicationName) {
    QString sLast;
    {
        CSettings settings(ResidentialEdition());
        CLUID(settings).sLUID();
        sLast = CLUID(settings).sLUID();
    }
    // A new settings object and generator, as in the next run of the program.
    CSettings settings(ResidentialEdition());
    const QString sNext = CLUID(settings).sLUID();
    // The id keeps its two-character start while its number (lCLong) continues: if sLast counts
    // 41, sNext counts 42.
    EXPECT_EQ(sNext.left(2), sLast.left(2));
    EXPECT_EQ(CLUID::lCLong(sNext), CLUID::lCLong(sLast) + 1);
    // The counter is stored as the number of the last id handed out, under the literal application
    // name.
    EXPECT_EQ(plat::GetSetting("QuorventRes4", "LUID", "lLuid"),
              QString::number(CLUID::lCLong(sNext)));
}

} // namespace
