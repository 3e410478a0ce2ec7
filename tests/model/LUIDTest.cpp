/*
 * Hands out 12-character ids: a two-character prefix, then a counter padded to ten digits. The
 * prefix and the end of the reserved block are kept in the settings section "LUID" under "sChar"
 * and "lLuid". One write reserves kIdsPerBlock ids before the first is handed out, and the ids
 * within the block are counted in memory. A new generator starts after the stored end. A missing
 * section, or a missing or unreadable counter, makes a new prefix from random draws, with its
 * start at draw times 1000000. The draws come from a source that SetRandomSource can replace.
 */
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
    // Each test starts with no stored prefix or counter, so the draws or the saved settings of one
    // test never reach the next.
    void SetUp() override { plat::DeleteSetting(kApp, "LUID"); }
    // Drops the source installed by QueueDraws, whose lambda captures this fixture and its deque,
    // both of which end with the test.
    void TearDown() override { CLUID::SetRandomSource({}); }

    // Draws handed out in order.
    void QueueDraws(std::initializer_list<double> adDraws) {
        // Each draw is taken from the front, so the list is consumed in the order written.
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
    // The store holds the end of the block reserved: 1234 + 1000.
    EXPECT_EQ(Stored("lLuid"), QString("2234"));
    // The draw rejected as not a letter is proof that every queued draw was used, and no more.
    EXPECT_TRUE(mDraws.empty());
}

// No draws are queued here, so the generator's own source picks the prefix. The first counter is
// therefore known only to lie between 1 and 1000001.
TEST_F(LUID, ClockSeededPrefixIsTwoLettersAndIdsFollowEachOther) {
    CLUID ids(kApp);
    const QString sFirst = ids.sLUID();
    const QString sSecond = ids.sLUID();
    ASSERT_EQ(sFirst.size(), 12);
    ASSERT_EQ(sSecond.size(), 12);
    for (QChar c : sFirst.left(2))
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << sFirst.toStdString();
    EXPECT_EQ(sFirst.left(2), sSecond.left(2));
    EXPECT_EQ(CLUID::lCLong(sSecond), CLUID::lCLong(sFirst) + 1);
    EXPECT_GE(CLUID::lCLong(sFirst), 1);
    EXPECT_LE(CLUID::lCLong(sFirst), 1000001);
}

TEST_F(LUID, IdsComeFromMemoryAndALaterRunStartsAfterTheReservedBlock) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "1233");
    {
        CLUID ids(kApp);
        EXPECT_EQ(ids.sLUID(), QString("Qm0000001234"));
        // One write reserved 1234 to 2233 before the first id was handed out.
        EXPECT_EQ(Stored("lLuid"), QString("2233"));
        EXPECT_EQ(ids.sLUID(), QString("Qm0000001235"));
        // The store is not read again within the block.
        plat::SaveSetting(kApp, "LUID", "lLuid", "1233");
        EXPECT_EQ(ids.sLUID(), QString("Qm0000001236"));
        // Puts back the block end so that the generator below reads 2233: its first id is 2234,
        // and it writes 2233 + 1000 = 3233.
        plat::SaveSetting(kApp, "LUID", "lLuid", "2233");
    }
    // A new generator, as after a restart (or a crash), skips what is left of the block.
    CLUID later(kApp);
    EXPECT_EQ(later.sLUID(), QString("Qm0000002234"));
    EXPECT_EQ(Stored("lLuid"), QString("3233"));
}

// Stored 0 reserves 1 to 1000. The 1000th id, 1000, uses up the block, so the next id first
// reserves 1001 to 2000.
TEST_F(LUID, AUsedUpBlockReservesTheNextOne) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "0");
    CLUID ids(kApp);
    QString sLast;
    for (int i = 0; i < CLUID::kIdsPerBlock; ++i)
        sLast = ids.sLUID();
    EXPECT_EQ(sLast, QString("Qm0000001000"));
    EXPECT_EQ(Stored("lLuid"), QString("1000"));
    EXPECT_EQ(ids.sLUID(), QString("Qm0000001001"));
    EXPECT_EQ(Stored("lLuid"), QString("2000"));
}

TEST_F(LUID, ForgettingTheBlockAfterTheSectionWasClearedStartsANewPrefix) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "50");
    CLUID ids(kApp);
    EXPECT_EQ(ids.sLUID(), QString("Qm0000000051"));
    plat::DeleteSetting(kApp, "LUID");
    EXPECT_EQ(ids.sLUID(), QString("Qm0000000052")); // still the block in memory
    ids.Forget();
    // The draws 0 and 0 give 'A' twice. 0.5 gives a start of 500000, so the first id is 500001.
    QueueDraws({0.0, 0.0, 0.5});
    EXPECT_EQ(ids.sLUID(), QString("AA0000500001"));
}

TEST_F(LUID, DeletingTheSectionStartsANewPrefix) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "50");
    plat::DeleteSetting(kApp, "LUID");
    QueueDraws({0.0, 0.0, 0.5});
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("AA0000500001"));
}

// "Xyz" is cut to "Xy", and its block of 1 to 1000 is stored as 1000. The next generator pads "X"
// with a space and starts after that block, at 1001.
TEST_F(LUID, AStoredPrefixIsCutOrPaddedToTwoCharacters) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Xyz");
    plat::SaveSetting(kApp, "LUID", "lLuid", "0");
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("Xy0000000001"));
    plat::SaveSetting(kApp, "LUID", "sChar", "X");
    EXPECT_EQ(CLUID(kApp).sLUID(), QString("X 0000001001"));
}

// The draw 1.0 gives 57 + 65 = 122, 'z'. The stored end is 500000 + 1000 = 501000, whichever of
// the three counters was found.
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
        EXPECT_EQ(Stored("lLuid"), QString("501000"));
    }
}

// The counter cannot go past 2147483647, so no block is reserved and the stored value stays as it
// was.
TEST_F(LUID, AnExhaustedCounterFailsAndWritesNothing) {
    plat::SaveSetting(kApp, "LUID", "sChar", "Qm");
    plat::SaveSetting(kApp, "LUID", "lLuid", "2147483647");
    EXPECT_THROW(CLUID(kApp).sLUID(), plat::OverflowError);
    EXPECT_EQ(Stored("lLuid"), QString("2147483647"));
    // The last block ends at the largest counter; the id after it fails.
    plat::SaveSetting(kApp, "LUID", "lLuid", "2147483646");
    CLUID ids(kApp);
    EXPECT_EQ(ids.sLUID(), QString("Qm2147483647"));
    EXPECT_EQ(Stored("lLuid"), QString("2147483647"));
    EXPECT_THROW(ids.sLUID(), plat::OverflowError);
}

// The number is read from the characters after the first two. "Qm" leaves nothing to read and
// "DefaultObj" leaves letters, so both throw.
TEST(LUIDNumber, NumericPartOfAnId) {
    EXPECT_EQ(CLUID::lCLong("Qm0000001234"), 1234);
    EXPECT_EQ(CLUID::lCLong("AA0000000000"), 0);
    EXPECT_THROW(CLUID::lCLong("Q"), plat::TypeMismatchError);
    EXPECT_THROW(CLUID::lCLong("DefaultObj"), plat::TypeMismatchError);
    EXPECT_THROW(CLUID::lCLong("Qm"), plat::TypeMismatchError);
}

} // namespace
