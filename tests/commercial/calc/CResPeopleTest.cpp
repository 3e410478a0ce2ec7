// The people catalogue: activities, applications, advice texts and the People/Vent lists.

#include "commercial/calc/catalogues/CResPeople.h"
#include "commercial/calc/catalogues/CResPeopleData.h"
#include "CommercialListProbe.h"

#include <gtest/gtest.h>
#include <limits>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_people_test {

using namespace CResPeopleData;

namespace {

// Pins the four table sizes and a few names at fixed indices, so inserting or moving a record
// breaks these checks. The application list test further down shows that the record at index i
// carries id i.
TEST(CResPeopleData, TablesHoldTheirRecordsInIdOrder) {
    ASSERT_EQ(kActivities.size(), 10u);
    ASSERT_EQ(kApplications.size(), 41u);
    ASSERT_EQ(kQuantityAdvice.size(), 7u);
    ASSERT_EQ(kFreshAirAdvice.size(), 3u);
    EXPECT_STREQ(kActivities[0].sName, "Seated, at rest");
    EXPECT_STREQ(kActivities[4].sName, "Standing, slow walk, light work");
    EXPECT_STREQ(kActivities[9].sName, "Sports or very heavy work");
    EXPECT_STREQ(kApplications[0].sName, "Application not in this list");
    EXPECT_STREQ(kApplications[20].sName, "Library");
    EXPECT_STREQ(kApplications[30].sName, "Drug store, pharmacist's work area");
    EXPECT_STREQ(kApplications[39].sName, "Racket ball or tennis courts");
    EXPECT_STREQ(kApplications[40].sName, "Hospital rooms (ward)"); // after 39, not sorted
    for (const auto& app : kApplications) {
        // The activity table holds ten records, so each application's activity index must name one
        // of them. FetchHGs answers zeros outside 1 to 10.
        EXPECT_GE(app.iActivity, 1) << app.sName;
        EXPECT_LE(app.iActivity, 10) << app.sName;
        // Advice codes point at existing texts; none is the panel's own code 6.
        if (app.iSqFeetPerPerson <= 0) {
            EXPECT_LT(-app.iSqFeetPerPerson, 6) << app.sName;
        }
        // Fresh-air codes work the same way. kFreshAirAdvice holds three texts, so the only
        // magnitudes accepted are 0, 1 and 2.
        if (app.iCFMPerPerson <= 0) {
            EXPECT_LT(-app.iCFMPerPerson, 3) << app.sName;
        }
    }
}

// One row of the parameterised test: an application id, plus the activity index, square feet per
// person, CFM per person and activity name the catalogue should return for it.
struct ApplicationCase {
    std::int32_t lID;
    std::int16_t iActivity;
    std::int16_t iSqFeet;
    std::int16_t iCFM;
    const char* sActivity;
};

// An empty fixture, parameterised by ApplicationCase, so each row runs as its own test.
class CResPeopleApplication : public ::testing::TestWithParam<ApplicationCase> {};

TEST_P(CResPeopleApplication, SuggestionsOrAdviceCodes) {
    const ApplicationCase& c = GetParam();
    CResPeople cat;
    // The four getters are checked one by one for the same id. Each must handle ids outside 0 to
    // 40 by itself, as the last three rows require.
    EXPECT_EQ(cat.iGetActivityDex(c.lID), c.iActivity);
    EXPECT_EQ(cat.iGetSqFeetPerPerson(c.lID), c.iSqFeet);
    EXPECT_EQ(cat.iGetCFMPerPerson(c.lID), c.iCFM);
    EXPECT_EQ(cat.sGetActivity(c.lID), c.sActivity);
}

// The rows reach every activity from 1 to 10. A negative square-feet or CFM value in a row, such
// as -2 and -1 for id 31, is the advice code the catalogue returns, not a size.
INSTANTIATE_TEST_SUITE_P(
    Applications, CResPeopleApplication,
    ::testing::Values(ApplicationCase{0, 1, 0, 0, "Seated, at rest"},
                      ApplicationCase{1, 1, 8, 15, "Seated, at rest"},
                      ApplicationCase{6, 2, 14, 20, "Seated, eating"},
                      ApplicationCase{13, 3, -1, 20, "Seated, very light work"},
                      ApplicationCase{21, 4, 142, 20, "Moderately active work"},
                      ApplicationCase{24, 5, 10, 30, "Standing, slow walk, light work"},
                      ApplicationCase{31, 6, -2, -1, "Light bench work"}, // Kitchen
                      ApplicationCase{32, 6, -2, -2, "Light bench work"}, // Laboratory
                      ApplicationCase{34, 7, 10, 15, "Moderate dancing"},
                      ApplicationCase{35, 8, -2, 0, "3 mph walk, moderate work"}, // Factory
                      ApplicationCase{36, 8, -2, 0, "3 mph walk, moderate work"}, // Repair garage
                      ApplicationCase{37, 9, -3, 15, "Bowling or medium heavy work"},
                      ApplicationCase{39, 10, -5, 25, "Sports or very heavy work"},
                      ApplicationCase{40, 3, 50, 20, "Seated, very light work"},
                      // Outside the table: zeros (advice 0) and no activity name.
                      ApplicationCase{41, 0, 0, 0, ""}, ApplicationCase{-1, 0, 0, 0, ""},
                      ApplicationCase{std::numeric_limits<std::int32_t>::min(), 0, 0, 0, ""}));

// Holds the two gain outputs for activities 1 to 10 in table order. For example, activity 5 gives
// 250 and 200, and activity 10 gives 710 and 1090.
TEST(CResPeople, FetchHGsGivesOnePersonsGains) {
    CResPeople cat;
    const std::int32_t expected[][2] = {{225, 105}, {275, 275}, {245, 155}, {250, 200},
                                        {250, 200}, {275, 475}, {305, 545}, {375, 625},
                                        {580, 870}, {710, 1090}};
    for (std::int32_t id = 1; id <= 10; ++id) {
        // The outputs start at -1, so a call that wrote nothing would fail here instead of passing
        // on a zeroed variable.
        std::int32_t s = -1, l = -1;
        cat.FetchHGs(id, s, l);
        EXPECT_EQ(s, expected[id - 1][0]) << id;
        EXPECT_EQ(l, expected[id - 1][1]) << id;
    }
}

// An unknown activity overwrites both outputs with 0 rather than leaving them alone. Both ends of
// the int32 range must also land outside the table.
TEST(CResPeople, FetchHGsForAnActivityNotInTheTableGivesZeros) {
    CResPeople cat;
    for (std::int32_t id : {0, 11, -1, std::numeric_limits<std::int32_t>::max()}) {
        std::int32_t s = -1, l = -1;
        cat.FetchHGs(id, s, l);
        EXPECT_EQ(s, 0) << id;
        EXPECT_EQ(l, 0) << id;
    }
}

// The text is chosen by the magnitude of the code, so 3 and -3 give the same text. Line breaks
// inside the texts are CRLF pairs.
TEST(CResPeople, AdviceTextsByTheMagnitudeOfTheCode) {
    CResPeople cat;
    EXPECT_EQ(cat.sQAltMsg(0), "Quorvent has no suggestions\r\nfor the number of people.");
    EXPECT_EQ(cat.sQAltMsg(1), "Suggestion: use 75% of seating capacity");
    EXPECT_EQ(cat.sQAltMsg(-2), "The number of people is not\r\nrelated to the floor area.");
    EXPECT_EQ(cat.sQAltMsg(3), "Suggestion: use 75% of seating\r\nplus 6 per alley");
    EXPECT_EQ(cat.sQAltMsg(-3), cat.sQAltMsg(3));
    EXPECT_EQ(cat.sQAltMsg(-4), "Suggestion: use 10 per basket");
    EXPECT_EQ(cat.sQAltMsg(5), "Suggestion: use 75% seating\r\nplus 4 per court");
    EXPECT_EQ(cat.sQAltMsg(-6),
              "If you add a Floor component first,\r\nI can help you with the number of people.");
    EXPECT_EQ(cat.sFAAltMsg(0),
              "I have no suggestions for fresh air\r\nintake for this type of application");
    EXPECT_EQ(cat.sFAAltMsg(-1),
              "Fresh air is usually brought\r\nin near exhaust hood. Be sure\r\nto pressurize "
              "the dining area");
    EXPECT_EQ(cat.sFAAltMsg(2), "Fresh air intake should be\r\nslightly less than air exhausted.");
    // Beyond the texts: empty.
    EXPECT_EQ(cat.sQAltMsg(7), "");
    // The int32 minimum has no positive counterpart in int32. Taking its magnitude must still land
    // outside the seven texts and give the empty string.
    EXPECT_EQ(cat.sQAltMsg(std::numeric_limits<std::int32_t>::min()), "");
    EXPECT_EQ(cat.sFAAltMsg(-3), "");
}

// Ties the application data to the advice texts. Id 31 returns -2 for square feet, which selects
// the floor-area text. Its CFM code of -1 selects the hood text, which holds two CRLF breaks.
TEST(CResPeople, KitchenShowsItsTwoAdviceTexts) {
    CResPeople cat;
    EXPECT_EQ(cat.sQAltMsg(cat.iGetSqFeetPerPerson(31)),
              "The number of people is not\r\nrelated to the floor area.");
    EXPECT_EQ(cat.sFAAltMsg(cat.iGetCFMPerPerson(31)).count("\r\n"), 2);
}

// LoadBox chooses its work by the list's tag. The "PeopleAct" list is cleared before it is filled,
// so the kept entry added first disappears and only ids 1 to 10, each beside its activity name,
// remain.
TEST(CResPeople, ActivityListIsClearedThenListsTheTenActivities) {
    CResPeople cat;
    auto list = TaggedList("PeopleAct");
    AddKeptEntry(*list);
    cat.LoadBox(*list);
    ListEntries expected;
    for (std::int32_t id = 1; id <= 10; ++id)
        expected.emplace_back(kActivities[static_cast<std::size_t>(id - 1)].sName, id);
    EXPECT_EQ(Entries(*list), expected);
    cat.LoadBox(*list, 7); // the second argument plays no part
    // A second load still gives ten entries, not twenty, which confirms the list is cleared each
    // time.
    EXPECT_EQ(Entries(*list), expected);
}

// Two loads leave 41 entries, so this list is cleared as well. In an unsorted list each index
// equals its id, from 0 to 40.
TEST(CResPeople, ApplicationListRunsFromIdZeroToForty) {
    CResPeople cat;
    auto list = TaggedList("LstPeopleApplication");
    cat.LoadBox(*list);
    cat.LoadBox(*list);
    ASSERT_EQ(list->ListCount(), 41);
    for (int i = 0; i < 41; ++i) {
        EXPECT_EQ(list->ItemData(i), i);
        EXPECT_EQ(list->List(i), kApplications[static_cast<std::size_t>(i)].sName);
    }
}

// A sorted list reorders the texts, so the ids are read back through ItemData and each must still
// sit beside its own name. The test expects id 0's name to sort first.
TEST(CResPeople, SortedApplicationListKeepsEachIdWithItsName) {
    CResPeople cat;
    auto list = TaggedList("LstPeopleApplication", true);
    cat.LoadBox(*list);
    ASSERT_EQ(list->ListCount(), 41);
    EXPECT_EQ(list->List(0), "Application not in this list");
    EXPECT_EQ(list->ItemData(0), 0);
    for (int i = 0; i < 41; ++i) {
        const std::int32_t id = list->ItemData(i);
        ASSERT_GE(id, 0);
        ASSERT_LE(id, 40);
        EXPECT_EQ(list->List(i), kApplications[static_cast<std::size_t>(id)].sName);
    }
}

// Tags must match exactly and with the same case. Lowercase "peopleact", the shorter
// "LstPeopleApp", an empty tag and an unrelated tag all leave the kept entry in place.
TEST(CResPeople, OtherTagsLeaveTheListAlone) {
    CResPeople cat;
    for (const char* tag : {"", "peopleact", "LstPeopleApp", "MiscItem"}) {
        auto list = TaggedList(tag);
        AddKeptEntry(*list);
        cat.LoadBox(*list);
        EXPECT_EQ(Entries(*list), ListEntries{kKeptEntry}) << tag;
    }
}

} // namespace

} // namespace cres_people_test
