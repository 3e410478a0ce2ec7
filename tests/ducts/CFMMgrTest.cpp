/*
 * Checks the CFM manager's static arithmetic and its stored answers: the airflow guessed from a
 * job's latent and sensible loads, the choices built around a guess, and how house and zone
 * answers are kept and cleared.
 */
#include "ducts/CCFMMgr.h"

#include "model/ModelFixture.h"
#include "ui/CCleaner.h"

#include <gtest/gtest.h>

namespace {

class CFMMgrTest : public ModelFixture {};

TEST_F(CFMMgrTest, GuessIs400CFMPerHalfTonRoundedTon) {
    struct Case {
        int32_t lLatent;
        int32_t lSensible;
        int32_t lGuess;
    };
    // The guess uses the summed loads: 36000 gives 1200 and 30000 gives 1000, but 21001 gives 800,
    // so the load is rounded before converting; no load gives 0.
    const Case aCases[] = {{6000, 30000, 1200}, {5000, 25000, 1000}, {1, 21000, 800}, {0, 0, 0}};
    auto rJob = Add(Codes().iJob, "My House");
    for (const Case& rCase : aCases) {
        rJob->SetlVal(1, rCase.lLatent);
        rJob->SetlVal(2, rCase.lSensible);
        EXPECT_EQ(CCFMMgr::iCFMGuess(*rJob), rCase.lGuess) << rCase.lLatent + rCase.lSensible;
    }
}

TEST(CFMMgr, ChoicesAroundAGuessKeepOnlyUsableValues) {
    // Choices run in steps of 50 up to 300 either side of the guess, so 1200 gives 900 to 1500,
    // which is 13 values; around 200 and 0 the zero and negative values are dropped, leaving 50 as
    // the lowest.
    const std::vector<int32_t> r1200 = CCFMMgr::CFMChoices(1200);
    ASSERT_EQ(r1200.size(), 13u);
    EXPECT_EQ(r1200.front(), 900);
    EXPECT_EQ(r1200.back(), 1500);
    EXPECT_EQ(CCFMMgr::CFMChoices(200).front(), 50);
    EXPECT_EQ(CCFMMgr::CFMChoices(200).back(), 500);
    EXPECT_EQ(CCFMMgr::CFMChoices(0), (std::vector<int32_t>{50, 100, 150, 200, 250, 300}));
}

TEST(CFMMgr, AnswersAreAtLeastTenAndQuestionsStartAfresh) {
    CModel model(ResidentialEdition());
    CCleaner cleaner;
    CCFMMgr rMgr(model, cleaner);
    EXPECT_TRUE(rMgr.bIsByHouse());
    // A zero answer and a blank answer both store the minimum of 10.
    rMgr.StoreHouseAnswer("0");
    EXPECT_EQ(rMgr.iHouseCFM(), 10);
    rMgr.StoreHouseAnswer("");
    EXPECT_EQ(rMgr.iHouseCFM(), 10);
    // A thousands separator in the typed answer is accepted.
    rMgr.StoreZoneAnswer("AbC0000000001", "1,250");
    EXPECT_EQ(rMgr.lZoneCFM("AbC0000000001"), 1250);
    EXPECT_EQ(rMgr.lZoneCFM("ABC0000000001"), 0); // ids compare exactly
    rMgr.bIsByHouse(false);
    EXPECT_TRUE(rMgr.bIsByZone());
    rMgr.ResetCFMs();
    EXPECT_EQ(rMgr.iHouseCFM(), 0);
    EXPECT_TRUE(rMgr.rZoneCFMCol().isEmpty());
}

} // namespace
