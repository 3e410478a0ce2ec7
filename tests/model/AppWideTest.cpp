/*
 * Checks the application-wide helpers and the building store through ModelFixture: BTUH-to-ton
 * rounding, small min/max and text-parsing helpers, and how the store keeps components in order of
 * addition, caches the single-instance ones, removes and clears them, and reports which are
 * already present. Tokenising and word capitalisation come last, because one keeps state between
 * calls and the other changes the caller's string.
 */
#include "model/CAppWide.h"
#include "ModelFixture.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class AppWide : public ModelFixture {};

// Tons are whole tons of 12000 BTUH plus the remainder rounded to a half: up to 3000 adds nothing,
// up to 9000 adds 0.5, and more adds a whole ton. For example, 21001 is 1 ton with 9001 left, so
// 2.0, and 392999999 is 32749 tons with 11999 left, so 32750.
TEST(AppWideTons, NearestHalfTon) {
    struct Case {
        int32_t lBTUH;
        float fTons;
    } const kCases[] = {
        {0, 0.0f},
        {3000, 0.0f},
        {3001, 0.5f},
        {9000, 0.5f},
        {9001, 1.0f},
        {12000, 1.0f},
        {15000, 1.0f},
        {18000, 1.5f},
        {21000, 1.5f},
        {21001, 2.0f},
        {23999, 2.0f},
        {24000, 2.0f},
        {30000, 2.5f},
        {36000, 3.0f},
        // Whole tons round down; the remainder keeps the sign of the load.
        {-6000, -1.0f},
        {-12000, -1.0f},
        {392999999, 32750.0f},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(CAppWide::fBTUHToTons(c.lBTUH), c.fTons) << c.lBTUH;
    // The text form drops a zero fraction, so 36000 reads as 3 tons and 30000 as 2.5 tons.
    EXPECT_EQ(CAppWide::sBTUHToTons(30000), QString("2.5 tons"));
    EXPECT_EQ(CAppWide::sBTUHToTons(36000), QString("3 tons"));
    EXPECT_EQ(CAppWide::sBTUHToTons(0), QString("0 tons"));
    // Above 32767 whole tons.
    EXPECT_NO_THROW(CAppWide::fBTUHToTons(32767 * 12000 + 11999));
    // Only the whole-ton count is bounded: 32767 tons with 11999 left rounds to 32768 and still
    // passes above, while 32768 whole tons throws.
    EXPECT_THROW(CAppWide::fBTUHToTons(32768 * 12000), plat::OverflowError);
}

TEST(AppWideShared, MinMaxDirectionGroupsAndEntryBoxes) {
    EXPECT_EQ(CAppWide::lMax(-3, 2), 2);
    EXPECT_EQ(CAppWide::lMin(-3, 2), -3);
    EXPECT_EQ(CAppWide::fMax(1.5f, 1.25f), 1.5f);
    EXPECT_EQ(CAppWide::fMin(1.5f, 1.25f), 1.25f);

    // Each entry is the group of the direction code at that position; a code past the table, such
    // as 255, falls back to group 1.
    const uint8_t kGroups[] = {1, 4, 5, 4, 3, 1, 3, 2, 1, 2, 1};
    for (uint8_t dir = 0; dir <= 10; ++dir)
        EXPECT_EQ(CAppWide::yDirectionID(dir), kGroups[dir]) << int(dir);
    EXPECT_EQ(CAppWide::yDirectionID(255), 1);

    struct Box {
        QString sText;
        QString Text() const { return sText; }
    };
    // Blank or unparsable text sets the target to 0 instead of keeping the old value; group
    // separators and trailing spaces are accepted, as 1,234.5 shows.
    float f = 99.0f;
    CAppWide::ExtractSingle(Box{" "}, f);
    EXPECT_EQ(f, 0.0f);
    CAppWide::ExtractSingle(Box{"12.5"}, f);
    EXPECT_EQ(f, 12.5f);
    CAppWide::ExtractSingle(Box{"abc"}, f);
    EXPECT_EQ(f, 0.0f);
    CAppWide::ExtractSingle(QString("1,234.5 "), f);
    EXPECT_EQ(f, 1234.5f);
    CAppWide::ExtractSingle(QString(), f);
    EXPECT_EQ(f, 0.0f);
}

// The guess is 400 CFM per ton of the Job's two load values added together: 6000 + 30000 = 36000
// BTUH is 3 tons, giving 1200. Without a Job the store throws.
TEST_F(AppWide, CFMGuessIs400PerTonOfTheBuildingsGain) {
    EXPECT_THROW(Store().iCFMGuess(), plat::ObjectMissingError);
    auto job = Add(9, "Job");
    job->SetlVal(1, 6000);
    job->SetlVal(2, 30000);
    EXPECT_EQ(Store().iCFMGuess(), 1200);
    job->SetlVal(2, 24001); // 30001 BTUH: 2.5 tons
    EXPECT_EQ(Store().iCFMGuess(), 1000);
}

// Before any component is added, the getters report false or null.
TEST_F(AppWide, SingleInstanceComponentsAreFoundAtOnce) {
    std::shared_ptr<CItem> r;
    EXPECT_FALSE(Store().bGetDesign(r));
    EXPECT_FALSE(Store().bGetInfilt(r));
    EXPECT_EQ(Store().rBuildingItem(), nullptr);

    auto job = Add(9, "Job");
    auto design = Add(2, "Design", job);
    auto infilt = Add(8, "Infiltration", job);
    EXPECT_EQ(Store().sBuildingLUID(), job->sLUID());
    EXPECT_EQ(Store().rBuildingItem(), job);
    ASSERT_TRUE(Store().bGetDesign(r));
    EXPECT_EQ(r, design);
    ASSERT_TRUE(Store().bGetInfilt(r));
    EXPECT_EQ(r, infilt);
    // Ids are keys compared exactly: two ids may differ only in letter case.
    EXPECT_EQ(Store().rGetItemByKey(design->sLUID()), design);
    QString sOtherCase = design->sLUID();
    sOtherCase[0] = sOtherCase[0].isUpper() ? sOtherCase[0].toLower() : sOtherCase[0].toUpper();
    EXPECT_EQ(Store().rGetItemByKey(sOtherCase), nullptr);

    // A second Design Conditions becomes the cached one.
    auto design2 = mModel.rNewItem(2);
    Store().AddToBldg(design2);
    Store().bGetDesign(r);
    EXPECT_EQ(r, design2);
    EXPECT_EQ(Store().rBldg().Count(), 4);

    // Store order is the order of addition.
    QStringList ids;
    for (const auto& item : Store().rBldg())
        ids << item->sLUID();
    EXPECT_EQ(ids, QStringList({job->sLUID(), design->sLUID(), infilt->sLUID(), design2->sLUID()}));
}

// The twin is refused because its key is taken, yet the Design cache still moves to it, so the
// keyed lookup and the cache then return different objects.
TEST_F(AppWide, ADuplicateIdKeepsTheStoredComponentButStillCaches) {
    auto design = Add(2, "Design");
    auto twin = mModel.rNewItem(2, "empty");
    twin->SetsLUID(design->sLUID());
    Store().AddToBldg(twin);
    EXPECT_EQ(Store().rBldg().Count(), 1);
    EXPECT_EQ(Store().rGetItemByKey(design->sLUID()), design);
    std::shared_ptr<CItem> r;
    Store().bGetDesign(r);
    EXPECT_EQ(r, twin);
}

// Removing the Job does not remove its children: the wall stays, leaving a count of 1. Removing an
// item that is already gone changes nothing.
TEST_F(AppWide, RemovingReleasesTheCacheOfItsType) {
    auto job = Add(9, "Job");
    auto infilt = Add(8, "Infiltration", job);
    auto wall = Add(14, "Wall", job);
    Store().RemoveFromBldg(*infilt);
    std::shared_ptr<CItem> r;
    EXPECT_FALSE(Store().bGetInfilt(r));
    EXPECT_EQ(r, nullptr);
    Store().RemoveFromBldg(*job);
    EXPECT_TRUE(Store().sBuildingLUID().isEmpty());
    EXPECT_EQ(Store().rBuildingItem(), nullptr);
    EXPECT_EQ(Store().rBldg().Count(), 1);
    Store().RemoveFromBldg(*job); // already gone: ignored
    EXPECT_EQ(Store().rGetItemByKey(wall->sLUID()), wall);
}

// Templates survive ClearBldg and are keyed as K plus the type code; a type without a template
// gives null.
TEST_F(AppWide, ClearingForANewJobKeepsTheTemplates) {
    auto wallTemplate = AddTemplate(14);
    auto job = Add(9, "Job");
    Add(2, "Design", job);
    Store().ClearBldg();
    EXPECT_EQ(Store().rBldg().Count(), 0);
    EXPECT_TRUE(Store().sBuildingLUID().isEmpty());
    std::shared_ptr<CItem> r;
    EXPECT_FALSE(Store().bGetDesign(r));
    EXPECT_EQ(Store().rDefaultObj(14), wallTemplate);
    EXPECT_EQ(Store().rDefaultObjs().Item("K14"), wallTemplate);
    EXPECT_EQ(Store().rDefaultObj(3), nullptr);
}

// Job and Design count across the whole store, but Duct counts only under a selected zone and
// People only under a selected room, so with nothing selected, or the wrong kind selected, they
// are false.
TEST_F(AppWide, WhichSingleInstanceTypesAreDone) {
    auto job = Add(9, "Job");
    EXPECT_TRUE(Store().bIsOneOfAndIsDone(9));
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(2));
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(8));
    Add(2, "Design", job);
    EXPECT_TRUE(Store().bIsOneOfAndIsDone(2));
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(14)); // not single-instance

    auto zone = Add(16, "First Floor", job);
    auto room = Add(12, "Kitchen", zone);
    // Nothing selected.
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(4));
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(11));

    mTree.SetSelectedItem(&zone->rMyNode());
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(4));
    Add(4, "Duct", zone);
    EXPECT_TRUE(Store().bIsOneOfAndIsDone(4));
    mTree.SetSelectedItem(&room->rMyNode());
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(4)); // a room is selected
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(11));
    Add(11, "People", room);
    EXPECT_TRUE(Store().bIsOneOfAndIsDone(11));
    mTree.SetSelectedItem(&zone->rMyNode());
    EXPECT_FALSE(Store().bIsOneOfAndIsDone(11));
}

// A non-empty first argument starts a new text; an empty one continues the rest remembered from
// the last call.
TEST_F(AppWide, TokensWithARememberedRest) {
    QString t = "unchanged";
    EXPECT_FALSE(Store().bGetToken("", "|", t));
    EXPECT_EQ(t, QString("unchanged"));

    QStringList got;
    bool more = Store().bGetToken("a|b|c", "|", t);
    while (more) {
        got << t;
        more = Store().bGetToken("", "|", t);
    }
    EXPECT_EQ(got, QStringList({"a", "b", "c"}));

    got.clear();
    // This gives a, then the empty token between the two delimiters; the rest left after the last
    // delimiter is empty, which ends the sequence without a third token.
    more = Store().bGetToken("a||", "|", t);
    while (more) {
        got << t;
        more = Store().bGetToken("", "|", t);
    }
    EXPECT_EQ(got, QStringList({"a", ""}));

    ASSERT_TRUE(Store().bGetToken("x y", " ", t));
    EXPECT_EQ(t, QString("x"));
    ASSERT_TRUE(Store().bGetToken("", " ", t));
    EXPECT_EQ(t, QString("y"));
    EXPECT_FALSE(Store().bGetToken("", " ", t));
    EXPECT_EQ(t, QString("y"));

    // Case-sensitive delimiter; an empty one hands out the whole rest once.
    ASSERT_TRUE(Store().bGetToken("aXbxc", "x", t));
    EXPECT_EQ(t, QString("aXb"));
    ASSERT_TRUE(Store().bGetToken("abc", "", t));
    EXPECT_EQ(t, QString("abc"));
    EXPECT_FALSE(Store().bGetToken("", "", t));
}

// The caller's string is trimmed in place with its inner spaces kept, while the result joins words
// with single spaces and capitalises each word. An apostrophe does not start a new word.
TEST_F(AppWide, WordsCapitalisedAndTheCallersTextTrimmed) {
    QString s = "  nEW   york city  ";
    EXPECT_EQ(Store().sFirstLetterCap(s), QString("New York City"));
    EXPECT_EQ(s, QString("nEW   york city"));
    QString blank = "   ";
    EXPECT_EQ(Store().sFirstLetterCap(blank), QString());
    EXPECT_EQ(blank, QString());
    QString one = "o'HARE";
    EXPECT_EQ(Store().sFirstLetterCap(one), QString("O'hare"));
}

} // namespace
