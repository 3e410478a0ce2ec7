#include "model/CLUID.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "support/QtPrinters.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral("LuidTestApp");

class LUID : public ::testing::Test {
protected:
    void SetUp() override { plat::DeleteSetting(kApp, "LUID"); }
    void TearDown() override { CLUID::SetRandomSource({}); }

    // Draws handed out in order.
    void QueueDraws(std::initializer_list<double> adDraws) {
        mDraws.assign(adDraws);
        CLUID::SetRandomSource([this] {
            double r = mDraws.front();
            mDraws.pop_front();
            return r;
        });
    }

    static QString Stored(const char* asKey) {
        return plat::GetSetting(kApp, "LUID", asKey, "<none>");
    }

    std::deque<double> mDraws;
};

TEST_F(LUID, FirstIdOfAFreshInstallationChoosesAndStoresAPrefix) {
    // 57 r + 65: 0.1 gives 70.7 -> 71 'G'; 0.55 gives 96.35 -> 96, not a letter, drawn
    // again; 0.6 gives 99.2 -> 99 'c'. Start 0.0012345 * 1000000 = 1234.5 -> 1234 (even).
    QueueDraws({0.1, 0.55, 0.6, 0.0012345});
    const QString sId = CLUID(kApp).sLUID();
    EXPECT_EQ(sId, QString("Gc0000001235"));
    EXPECT_EQ(Stored("sChar"), QString("Gc"));
    EXPECT_EQ(Stored("lLuid"), QString("1235"));
    EXPECT_TRUE(mDraws.empty());
}

TEST_F(LUID, ClockSeededPrefixIsTwoLettersAndIdsFollowEachOther) {
    const QString sFirst = CLUID(kApp).sLUID();
    const QString sSecond = CLUID(kApp).sLUID();
    ASSERT_EQ(sFirst.size(), 12);
    ASSERT_EQ(sSecond.size(), 12);
    for (QChar c : sFirst.left(2))
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << sFirst.toStdString();
    EXPECT_EQ(sFirst.left(2), sSecond.left(2));
    EXPECT_EQ(CLUID::lCLong(sSecond), CLUID::lCLong(sFirst) + 1);
    EXPECT_GE(CLUID::lCLong(sFirst), 1);
    EXPECT_LE(CLUID::lCLong(sFirst), 1000001);
}

TEST_F(LUID, CounterContinuesFromTheStoreInALaterRun) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "1233");
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("Qm0000001234"));
    // A new generator object, as after a restart, reads the saved counter.
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("Qm0000001235"));
    EXPECT_EQ(Stored("lLuid"), QString("1235"));
}

TEST_F(LUID, DeletingTheSectionStartsANewPrefix) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "50");
    plat::DeleteSetting(kApp, "LUID");
    QueueDraws({0.0, 0.0, 0.5});
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("AA0000500001"));
}

TEST_F(LUID, AStoredPrefixIsCutOrPaddedToTwoCharacters) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Xyz");
    plat::SaveSetting(kApp, "LUID", "lLuid", "0");
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("Xy0000000001"));
    plat::SaveSetting(kApp, "LUID", "sChar", "X");
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("X 0000000002"));
}

TEST_F(LUID, AMissingOrUnreadableCounterStartsANewPrefix) {
    for (const char* sStored : {"<missing>", "twelve", "1e20"}) {
        plat::DeleteSetting(kApp, "LUID");
        plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
        if (QString(sStored) != "<missing>")
            plat::SaveSetting(kApp, "LUID", "lLuid", sStored);
        // Letters from the draws 0 and 1 ("A" and "z"), start 0.5 * 1000000.
        QueueDraws({0.0, 1.0, 0.5});
        EXPECT_EQ(CLUID(kApp).sLUID(), QString("Az0000500001")) << sStored;
        EXPECT_EQ(Stored("sChar"), QString("Az"));
        EXPECT_EQ(Stored("lLuid"), QString("500001"));
    }
}

TEST_F(LUID, AnExhaustedCounterFailsAndWritesNothing) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "2147483647");
    EXPECT_THROW(CLUID(kApp).sLUID(), plat::OverflowError);
    EXPECT_EQ(Stored("lLuid"), QString("2147483647"));
    plat::SaveSetting(kApp, "LUID", "lLuid", "2147483646");
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("Qm2147483647"));
}

TEST(LUIDNumber, NumericPartOfAnId) {
    EXPECT_EQ(CLUID::lCLong("Qm0000001234"), 1234);
    EXPECT_EQ(CLUID::lCLong("AA0000000000"), 0);
    EXPECT_THROW(CLUID::lCLong("Q"), plat::TypeMismatchError);
    EXPECT_THROW(CLUID::lCLong("DefaultObj"), plat::TypeMismatchError);
    EXPECT_THROW(CLUID::lCLong("Qm"), plat::TypeMismatchError);
}

} // namespace
