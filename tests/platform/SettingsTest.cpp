/*
 * Stores, reads and deletes values by application, section and key through SaveSetting, GetSetting
 * and DeleteSetting, and checks that the test run writes them to a per-application file under the
 * configuration folder.
 */
#include "platform/core/Settings.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

using namespace plat;

TEST(Settings, SaveGetAndDefault) {
    // A missing value yields the default passed in, and with no default it comes back empty.
    EXPECT_EQ(GetSetting("TestApp", "HeadingLines", "H0", "none"), QString("none"));
    SaveSetting("TestApp", "HeadingLines", "H0", "Acme Heating");
    EXPECT_EQ(GetSetting("TestApp", "HeadingLines", "H0", "none"), QString("Acme Heating"));
    EXPECT_EQ(GetSetting("OtherApp", "HeadingLines", "H0"), QString());
}

TEST(Settings, DeleteSectionOrKey) {
    SaveSetting("TestApp", "LUID", "sChar", "Qm");
    SaveSetting("TestApp", "LUID", "lLuid", "1234");
    SaveSetting("TestApp", "Keep", "k", "v");
    DeleteSetting("TestApp", "LUID", "sChar");
    EXPECT_EQ(GetSetting("TestApp", "LUID", "sChar", "^^"), QString("^^"));
    EXPECT_EQ(GetSetting("TestApp", "LUID", "lLuid"), QString("1234"));
    // Without a key, DeleteSetting drops the whole section and leaves the other sections.
    DeleteSetting("TestApp", "LUID");
    EXPECT_EQ(GetSetting("TestApp", "LUID", "lLuid", "gone"), QString("gone"));
    EXPECT_EQ(GetSetting("TestApp", "Keep", "k"), QString("v"));
}

TEST(Settings, StayInsideTheTestFolder) {
    SaveSetting("IsolationApp", "S", "k", "v");
    // The run must point XDG_CONFIG_HOME and the home folder at temporary places, so tests never
    // touch real settings.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(config + "/Quorvent/IsolationApp.conf"));
    EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath()));
}
