// The infiltration catalogue's tightness list.

#include "commercial/calc/catalogues/CResInfilt.h"
#include "commercial/calc/catalogues/CResInfiltData.h"
#include "CommercialListProbe.h"

#include <gtest/gtest.h>

// A namespace of its own keeps this file's names apart from those of the other
// catalogues' tests when they are compiled together.
namespace cres_infilt_test {

namespace {

const ListEntries kTightness{{"Tight", 1}, {"Average", 2}, {"Poor", 3}, {"Loose", 4}};

TEST(CResInfilt, TightnessListIsAppendedWithIdsOneToFour) {
    ASSERT_EQ(CResInfiltData::kTightnessNames.size(), 4u);
    CResInfilt cat;
    auto list = TaggedList("LstInfiltTightness");
    cat.LoadBox(*list);
    EXPECT_EQ(Entries(*list), kTightness);

    auto kept = TaggedList("LstInfiltTightness");
    AddKeptEntry(*kept);
    cat.LoadBox(*kept);
    ListEntries expected{kKeptEntry};
    expected.insert(expected.end(), kTightness.begin(), kTightness.end());
    EXPECT_EQ(Entries(*kept), expected);
}

TEST(CResInfilt, OtherTagsLeaveTheListAlone) {
    CResInfilt cat;
    for (const char* tag : {"", "lstinfilttightness", "LstInfilt", "DuctLoc"}) {
        auto list = TaggedList(tag);
        AddKeptEntry(*list);
        cat.LoadBox(*list);
        EXPECT_EQ(Entries(*list), ListEntries{kKeptEntry}) << tag;
    }
}

TEST(CResInfilt, TightnessNames) {
    CResInfilt cat;
    EXPECT_EQ(cat.sTightness(1), "Tight");
    EXPECT_EQ(cat.sTightness(4), "Loose");
    EXPECT_EQ(cat.sTightness(0), "");
    EXPECT_EQ(cat.sTightness(5), "");
}

} // namespace

} // namespace cres_infilt_test
