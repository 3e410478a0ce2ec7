// The catalogue on the Design Conditions panel's lists: filling the state and city lists,
// keeping them in step through the state list's Click, and fetching the selected city.

#include "design/CInfDesignR.h"
#include "design/CResDesign.h"
#include "platform/core/Errors.h"
#include "support/FakeChoiceList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

constexpr int16_t kUnset = -999;

struct Fetched {
    int16_t iWinter = kUnset, iSummer = kUnset, iGrains = kUnset, iLatitude = kUnset,
            iDailyRange = kUnset;
    CityDesignData dd() const { return {iWinter, iSummer, iGrains, iLatitude, iDailyRange}; }
};

// The two lists as the panel builder makes them, with the state list's Click doing what the
// Design Conditions component does with it: fill the city list and select its first city.
class DesignLists : public ::testing::Test {
protected:
    void SetUp() override {
        mState = MakeList("BuiltInStateCmb");
        mCity = MakeList("BuiltInCityCmb");
        mLists = {mState.get(), mCity.get()};
        mRes = std::make_unique<CInfDesignR>(mLists);
        mCom = std::make_unique<CResDesign>(mLists);
        mCity->Click = [this] { ++miCityClicks; };
    }

    static std::unique_ptr<FakeChoiceList> MakeList(const QString& asTag) {
        return std::make_unique<FakeChoiceList>(asTag);
    }

    // Builds the panel's lists for one program's catalogue.
    void BuildPanel(const CDesignCatalogue& aCat) {
        mpCat = &aCat;
        aCat.LoadStates(*mState);
        mState->Click = [this] {
            ++miStateClicks;
            const int16_t iState = static_cast<int16_t>(mState->ListIndex());
            mpCat->LoadCities(iState);
            mCity->SetListIndex(0);
        };
    }

    Fetched Fetch(const CDesignCatalogue& aCat) const {
        Fetched f;
        aCat.FetchDD(f.iWinter, f.iSummer, f.iGrains, f.iLatitude, f.iDailyRange);
        return f;
    }

    std::unique_ptr<FakeChoiceList> mState;
    std::unique_ptr<FakeChoiceList> mCity;
    DesignPanelLists mLists;
    std::unique_ptr<CInfDesignR> mRes;
    std::unique_ptr<CResDesign> mCom;
    const CDesignCatalogue* mpCat = nullptr;
    int miStateClicks = 0;
    int miCityClicks = 0;
};

TEST_F(DesignLists, LoadStatesAddsTheSixtyThreeNamesAndSelectsNothing) {
    mRes->LoadStates(*mState);
    ASSERT_EQ(mState->ListCount(), 63);
    const std::pair<int, const char*> spots[] = {{0, "Alabama"},  {8, "District of Columbia"},
                                                 {15, "Iowa"},    {50, "Wyoming"},
                                                 {51, "Alberta"}, {62, "Yukon Territory"}};
    for (const auto& [i, sName] : spots)
        EXPECT_EQ(mState->List(i), sName);
    EXPECT_EQ(mState->ListIndex(), -1);
    EXPECT_EQ(miStateClicks, 0);
    // The commercial program's states are the same.
    auto other = MakeList("BuiltInStateCmb");
    mCom->LoadStates(*other);
    ASSERT_EQ(other->ListCount(), 63);
    for (int i = 0; i < 63; ++i)
        EXPECT_EQ(other->List(i), mState->List(i));
}

TEST_F(DesignLists, LoadStatesAddsWithoutClearing) {
    mState->AddItem("already there", 0);
    mRes->LoadStates(*mState);
    ASSERT_EQ(mState->ListCount(), 64);
    EXPECT_EQ(mState->List(0), "already there");
    EXPECT_EQ(mState->List(1), "Alabama");
}

struct CitiesCase {
    bool bCommercial;
    int16_t iState;
    int iCount;
    int iSpot;
    const char* sSpot;
};

void PrintTo(const CitiesCase& c, std::ostream* os) {
    *os << (c.bCommercial ? "commercial" : "residential") << " state " << c.iState;
}

class LoadCitiesCases : public DesignLists, public ::testing::WithParamInterface<CitiesCase> {};

TEST_P(LoadCitiesCases, ClearsThenAddsTheStatesCities) {
    const CitiesCase& c = GetParam();
    const CDesignCatalogue& cat = c.bCommercial ? static_cast<const CDesignCatalogue&>(*mCom)
                                                : static_cast<const CDesignCatalogue&>(*mRes);
    // Whatever the list held before (another state's cities, a selection) goes.
    cat.LoadCities(4);
    mCity->SetListIndex(3);
    miCityClicks = 0;
    cat.LoadCities(c.iState);
    ASSERT_EQ(mCity->ListCount(), c.iCount);
    if (c.iSpot >= 0) {
        EXPECT_EQ(mCity->List(c.iSpot), c.sSpot);
    }
    EXPECT_EQ(mCity->ListIndex(), -1);
    EXPECT_EQ(miCityClicks, 0);
    // Twice gives one copy.
    cat.LoadCities(c.iState);
    EXPECT_EQ(mCity->ListCount(), c.iCount);
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, LoadCitiesCases,
    ::testing::Values(
        CitiesCase{false, 15, 17, 13, "Newville"}, CitiesCase{true, 15, 16, 13, "Ottumwa"},
        CitiesCase{false, 15, 17, 15, "Sioux City"}, CitiesCase{true, 15, 16, 14, "Sioux City"},
        CitiesCase{false, 4, 61, 60, "Yuba City"}, CitiesCase{true, 4, 61, 47, "San Jose"},
        CitiesCase{false, 62, 1, 0, "Whitehorse"}, CitiesCase{false, 0, 15, 0, "Alexander City"},
        CitiesCase{false, -1, 0, -1, ""}, CitiesCase{true, 63, 0, -1, ""},
        CitiesCase{false, 32767, 0, -1, ""}, CitiesCase{true, -32768, 0, -1, ""}));

// For every state of both programs: the city at list position k is the city whose values
// FetchDD returns for k, and the list's text is its name exactly, blanks included.
TEST_F(DesignLists, EveryListedCityFetchesItsOwnValues) {
    for (const CDesignCatalogue* cat : {static_cast<const CDesignCatalogue*>(mRes.get()),
                                        static_cast<const CDesignCatalogue*>(mCom.get())}) {
        mState->Clear();
        BuildPanel(*cat);
        int iFetched = 0;
        for (int s = 0; s < 63; ++s) {
            mState->SetListIndex(s);
            ASSERT_EQ(mCity->ListCount(), cat->iNumCities(s)) << s;
            for (int c = 0; c < mCity->ListCount(); ++c) {
                mCity->SetListIndex(c);
                EXPECT_EQ(mCity->Text(), cat->sCityName(s, c)) << s << "," << c;
                CityDesignData expected;
                ASSERT_TRUE(cat->bCityData(s, c, expected));
                EXPECT_EQ(Fetch(*cat).dd(), expected) << s << "," << c;
                ++iFetched;
            }
        }
        EXPECT_EQ(iFetched, cat->iNumCitiesTotal());
    }
}

TEST_F(DesignLists, SelectingAStateFromCodeFillsItsCitiesAndSelectsTheFirst) {
    BuildPanel(*mRes);
    mState->SetListIndex(15);
    EXPECT_EQ(miStateClicks, 1);
    EXPECT_EQ(mCity->ListCount(), 17);
    EXPECT_EQ(mCity->ListIndex(), 0);
    EXPECT_EQ(mCity->Text(), "Ames");
    // Selecting the same state again still refills the list and goes back to the first city.
    mCity->SetListIndex(5);
    mState->SetListIndex(15);
    EXPECT_EQ(miStateClicks, 2);
    EXPECT_EQ(mCity->ListCount(), 17);
    EXPECT_EQ(mCity->ListIndex(), 0);
}

// A stored (15, 13) shown the way a Design Conditions component is shown: state first, then
// city. It names "Newville" in the residential program and "Ottumwa" in the commercial one.
TEST_F(DesignLists, StoredPositionsShowTheProgramsOwnCity) {
    struct Case {
        const CDesignCatalogue* cat;
        const char* sCity;
        CityDesignData dd;
    };
    const Case cases[] = {{mRes.get(), "Newville", {-25, 105, 100, 41, 23}},
                          {mCom.get(), "Ottumwa", {-4, 91, 100, 41, 22}}};
    for (const Case& c : cases) {
        mState->Clear();
        BuildPanel(*c.cat);
        mState->SetListIndex(15);
        mCity->SetListIndex(13);
        EXPECT_EQ(mState->Text(), "Iowa");
        EXPECT_EQ(mCity->Text(), c.sCity);
        EXPECT_EQ(Fetch(*c.cat).dd(), c.dd);
    }
}

TEST_F(DesignLists, FetchesTheSelectedCitysValues) {
    struct Case {
        int iState, iCity;
        CityDesignData dd;
    };
    const Case cases[] = {{0, 0, {22, 93, 108, 33, 21}},
                          {15, 13, {-25, 105, 100, 41, 23}},
                          {62, 0, {-43, 77, 42, 60, 22}}};
    BuildPanel(*mRes);
    for (const Case& c : cases) {
        mState->SetListIndex(c.iState);
        mCity->SetListIndex(c.iCity);
        EXPECT_EQ(Fetch(*mRes).dd(), c.dd) << c.iState << "," << c.iCity;
    }
}

// "Use this set ->" with no state chosen selects the first state: Alabama's first city.
TEST_F(DesignLists, NoStateChosenFirstStateGivesAlexanderCity) {
    BuildPanel(*mRes);
    EXPECT_EQ(mState->ListIndex(), -1);
    mState->SetListIndex(0);
    EXPECT_EQ(mCity->Text(), "Alexander City");
    EXPECT_EQ(Fetch(*mRes).dd(), (CityDesignData{22, 93, 108, 33, 21}));
}

TEST_F(DesignLists, CityTextsKeepTheirBlanks) {
    BuildPanel(*mRes);
    mState->SetListIndex(35);
    mCity->SetListIndex(12);
    EXPECT_EQ(mCity->Text(), QString("Fremont") + QString(21, ' '));
    mState->SetListIndex(15);
    mCity->SetListIndex(3);
    EXPECT_EQ(mCity->Text(), "Clinton ");
    const Fetched ohio = [&] {
        mState->SetListIndex(35);
        mCity->SetListIndex(12);
        return Fetch(*mRes);
    }();
    mState->SetListIndex(27);
    mCity->SetListIndex(3);
    EXPECT_EQ(mCity->Text(), "Fremont");
    EXPECT_NE(Fetch(*mRes).dd(), ohio.dd());
}

TEST_F(DesignLists, SelectionsThatNameNoCityWriteNothing) {
    BuildPanel(*mRes);
    // Nothing selected in either list.
    EXPECT_EQ(Fetch(*mRes).dd(), Fetched{}.dd());
    // A state whose city list has no selection.
    mState->Click = nullptr;
    mState->SetListIndex(4);
    mRes->LoadCities(4);
    ASSERT_EQ(mCity->ListIndex(), -1);
    EXPECT_EQ(Fetch(*mRes).dd(), Fetched{}.dd());
    // A city position past the selected state's cities: the list holds California's 61 while
    // the state list says Alaska (6 cities).
    mCity->SetListIndex(40);
    mState->SetListIndex(1);
    EXPECT_EQ(Fetch(*mRes).dd(), Fetched{}.dd());
    // A state position past the catalogue (an entry the catalogue did not add).
    mState->AddItem("Elsewhere", 0);
    mState->SetListIndex(63);
    mCity->SetListIndex(0);
    EXPECT_EQ(Fetch(*mRes).dd(), Fetched{}.dd());
    // Outputs hold what they held: a hit after misses still writes all five.
    mState->SetListIndex(1);
    mCity->SetListIndex(1);
    EXPECT_EQ(Fetch(*mRes).dd(), (CityDesignData{-41, 53, 64, 71, 12}));
}

TEST_F(DesignLists, CommercialDailyRangesOfTheThreeCaliforniaCities) {
    const std::pair<int, int16_t> cases[] = {{47, 26}, {48, 26}, {51, 28}, {46, kUnset}};
    for (const CDesignCatalogue* cat : {static_cast<const CDesignCatalogue*>(mRes.get()),
                                        static_cast<const CDesignCatalogue*>(mCom.get())}) {
        mState->Clear();
        BuildPanel(*cat);
        mState->SetListIndex(4);
        for (const auto& [iCity, iComRange] : cases) {
            mCity->SetListIndex(iCity);
            CityDesignData expected;
            ASSERT_TRUE(mRes->bCityData(4, iCity, expected));
            if (cat == mCom.get() && iComRange != kUnset)
                expected.iDailyRange = iComRange;
            EXPECT_EQ(Fetch(*cat).dd(), expected) << iCity;
        }
    }
}

TEST_F(DesignLists, ListsNotBuiltIsAnObjectFault) {
    const CInfDesignR dataOnly;
    Fetched f;
    EXPECT_THROW(dataOnly.LoadCities(4), plat::ObjectMissingError);
    EXPECT_THROW(dataOnly.FetchDD(f.iWinter, f.iSummer, f.iGrains, f.iLatitude, f.iDailyRange),
                 plat::ObjectMissingError);
    const DesignPanelLists empty;
    const CResDesign notBuilt(empty);
    EXPECT_THROW(notBuilt.LoadCities(4), plat::ObjectMissingError);
    EXPECT_THROW(notBuilt.FetchDD(f.iWinter, f.iSummer, f.iGrains, f.iLatitude, f.iDailyRange),
                 plat::ObjectMissingError);
    EXPECT_EQ(f.dd(), Fetched{}.dd());
    // Filling a state list needs no panel.
    dataOnly.LoadStates(*mState);
    EXPECT_EQ(mState->ListCount(), 63);
}

} // namespace
