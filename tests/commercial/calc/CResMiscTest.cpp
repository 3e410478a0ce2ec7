// The equipment catalogue: its table, the lookup and the Misc item lists.

#include "commercial/calc/catalogues/CResMisc.h"
#include "commercial/calc/catalogues/CResMiscData.h"
#include "CommercialListProbe.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_misc_test {

using namespace CResMiscData;

namespace {

// 45 entries: an empty entry at id 0 with zero gains, then 44 named items, each with a positive
// sensible gain.
TEST(CResMiscData, TableOf45WithTheEmptyEntryFirst) {
    ASSERT_EQ(kEquipment.size(), 45u);
    EXPECT_STREQ(kEquipment[0].sName, "");
    EXPECT_EQ(kEquipment[0].iSensible, 0);
    EXPECT_EQ(kEquipment[0].iLatent, 0);
    EXPECT_STREQ(kEquipment[1].sName, "Coffee brewer, per burner");
    EXPECT_STREQ(kEquipment[22].sName, "Steam table, per sq. ft., with hood");
    EXPECT_STREQ(kEquipment[44].sName, "Motor, 1 amp");
    for (std::size_t id = 1; id < kEquipment.size(); ++id) {
        EXPECT_STRNE(kEquipment[id].sName, "") << id;
        EXPECT_GT(kEquipment[id].iSensible, 0) << id;
        // Equipment under a hood adds no latent heat.
        if (std::string(kEquipment[id].sName).find("with hood") != std::string::npos) {
            EXPECT_EQ(kEquipment[id].iLatent, 0) << id;
        }
    }
}

// The id indexes the table directly. Each case is {id, sensible, latent}, and id 0 yields the
// zeros of the empty entry.
TEST(CResMisc, FetchLoadGivesOneUnitsGains) {
    CResMisc cat;
    const std::int32_t cases[][3] = {{0, 0, 0},        {1, 770, 230}, {13, 4100, 9600},
                                     {23, 2230, 1970}, {36, 9000, 0}, {44, 3390, 0}};
    for (const auto& c : cases) {
        std::int32_t s = -1, l = -1;
        cat.FetchLoad(c[0], s, l);
        EXPECT_EQ(s, c[1]) << c[0];
        EXPECT_EQ(l, c[2]) << c[0];
    }
}

// Ids outside 0 to 44, including INT32_MIN, set both outputs to 0 rather than leaving the -1
// starting values.
TEST(CResMisc, FetchLoadOutsideTheTableGivesZeros) {
    CResMisc cat;
    for (std::int32_t id : {45, -1, std::numeric_limits<std::int32_t>::min()}) {
        std::int32_t s = -1, l = -1;
        cat.FetchLoad(id, s, l);
        EXPECT_EQ(s, 0) << id;
        EXPECT_EQ(l, 0) << id;
    }
}

// The tag is ignored and the list is cleared on each call, so neither the kept entry nor the first
// call's entries remain. Position i holds id i and the name of entry i.
TEST(CResMisc, LoadBoxClearsAndListsAll45WhateverTheTag) {
    CResMisc cat;
    for (const char* tag : {"MiscItem", "", "AnythingElse"}) {
        auto list = TaggedList(tag);
        AddKeptEntry(*list);
        cat.LoadBox(*list);
        cat.LoadBox(*list);
        ASSERT_EQ(list->ListCount(), 45) << tag;
        for (int i = 0; i < 45; ++i) {
            EXPECT_EQ(list->ItemData(i), i);
            EXPECT_EQ(list->List(i), kEquipment[static_cast<std::size_t>(i)].sName);
        }
    }
}

// A list created with sorting on still puts the empty name first with id 0, and after sorting each
// id still maps back to its own name.
TEST(CResMisc, SortedItemListKeepsTheEmptyEntryFirstAndEachIdWithItsName) {
    CResMisc cat;
    auto list = TaggedList("MiscItem", true);
    cat.LoadBox(*list);
    ASSERT_EQ(list->ListCount(), 45);
    EXPECT_EQ(list->List(0), "");
    EXPECT_EQ(list->ItemData(0), 0);
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(list->List(i), cat.sName(list->ItemData(i)));
}

} // namespace

} // namespace cres_misc_test
