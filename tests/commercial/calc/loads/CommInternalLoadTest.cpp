// People/Vent, Lights and Misc: the families on plain values and on components, and the
// live row arithmetic of the Lights and Misc panels.

#include "CommCalcFixture.h"

#include "commercial/calc/catalogues/CResMisc.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CLightsLoads.h"
#include "commercial/calc/CMiscLoads.h"
#include "commercial/calc/CPanelRowsC.h"
#include "commercial/calc/CPeopleLoads.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Equipment ids of the equipment table.
constexpr int32_t kCoffeeUrn3Gallon = 3; // 2,550 sensible, 850 latent
constexpr int32_t kSterilizer = 30;      // 625, 1,200
constexpr int32_t kRefrigerator = 31;    // 625, 0

// Design inputs with the given winter, time-corrected summer and grains differences:
// winter 0 F outdoors against 70 F inside (WTD 70, or as given), 64 grains indoors at
// 75 F and 50 % RH.
CCalcInputsC Inputs(int32_t alWTD, int32_t alSTDt, int32_t alGD) {
    // Sets winter outdoors to 70 - alWTD and outdoor grains to 64 + alGD against the fixed 70 F
    // and 64 grains indoors, so the differences come out exactly as given (alWTD -10 puts 80 F
    // outdoors). The summer difference is passed in directly as alSTDt rather than corrected from
    // the hour 3.
    return CCalcInputsC{CDesignTDC(95, 70 - alWTD, 75, 70, 64 + alGD, 40, 20, 50), 3, alSTDt,
                        QStringLiteral("M")};
}

// Per the first row's numbers, expected lists sensible, latent, vent loss, vent latent and vent
// sensible in that order: 10 x 245, 10 x 155, 200 CFM x 1.1 x 70 = 15,400, 200 x 0.68 x 40 = 5,440
// and 200 x 1.1 x 20 = 4,400.
struct PeopleCase {
    const char* sName;
    int32_t lPeople, lSensible, lLatent, lCFM, lWTD, lSTDt, lGD;
    CPeopleLoads::Result expected;
};

const PeopleCase kPeopleCases[] = {
    // 10 people seated at very light work (245 / 155) with 200 CFM.
    {"seated light work", 10, 245, 155, 200, 70, 20, 40, {2450, 1550, 15400, 5440, 4400}},
    {"nobody and no air", 0, 245, 155, 0, 70, 20, 40, {0, 0, 0, 0, 0}},
    // 45 x 1.1 x 3 lies just above 148.5 in double.
    {"just above the half", 0, 0, 0, 45, 70, 3, 40, {0, 0, 3465, 1224, 149}},
    // 15 x 1.1 x 1 is 16.5 to the bit: halves to even.
    {"exactly the half", 0, 0, 0, 15, 70, 1, 40, {0, 0, 1155, 408, 16}},
    {"winter warmer outside", 0, 0, 0, 100, -10, 20, 40, {0, 0, -1100, 2720, 2200}},
};

// Each field is compared on its own and tagged with the case name, so a failure shows both the
// case and the field.
TEST(PeopleLoads, PeopleAndTheirOutdoorAir) {
    for (const PeopleCase& c : kPeopleCases) {
        const auto r = CPeopleLoads::Calc(c.lPeople, c.lSensible, c.lLatent, c.lCFM,
                                          Inputs(c.lWTD, c.lSTDt, c.lGD));
        EXPECT_EQ(r.lSensible, c.expected.lSensible) << c.sName;
        EXPECT_EQ(r.lLatent, c.expected.lLatent) << c.sName;
        EXPECT_EQ(r.lVentLoss, c.expected.lVentLoss) << c.sName;
        EXPECT_EQ(r.lVentLatent, c.expected.lVentLatent) << c.sName;
        EXPECT_EQ(r.lVentSensible, c.expected.lVentSensible) << c.sName;
    }
}

// 2,000,000 x 710 still fits in 32 bits, but 2,000,000 x 1,090 = 2,180,000,000 does not, so the
// latent product throws.
TEST(PeopleLoads, ProductsBeyond32BitsOverflow) {
    // 2,000,000 people at 1,090 BTUH each: formed exactly, then refused.
    EXPECT_THROW(CPeopleLoads::Calc(2000000, 710, 1090, 0, Inputs(70, 20, 40)),
                 plat::OverflowError);
    // With the CFM at the 32-bit maximum, any vent product (x 1.1 x 70, for instance) goes beyond
    // 32 bits.
    EXPECT_THROW(CPeopleLoads::Calc(0, 0, 0, 2147483647, Inputs(70, 20, 40)), plat::OverflowError);
}

// --- Components

class CommInternalLoads : public CommCalcFixture {
protected:
    // Every test here adds its components under the job component that AddJob leaves in mJob.
    void SetUp() override { AddJob(); }

    // Writes one row's four integer props through iSlot(row, field).
    static void LightsRow(CItem& arLights, int16_t aiRow, int32_t alType, int32_t alWatts,
                          int32_t alBulbs, int32_t alFixtures) {
        namespace L = cip::Lights;
        arLights.SetiProps(L::iSlot(aiRow, L::iType), alType);
        arLights.SetiProps(L::iSlot(aiRow, L::iWattsPer), alWatts);
        arLights.SetiProps(L::iSlot(aiRow, L::iBulbs), alBulbs);
        arLights.SetiProps(L::iSlot(aiRow, L::iFixtures), alFixtures);
    }
    // Quantity is in tenths, so 5 is half an item and 10 a whole one.
    static void MiscRow(CItem& arMisc, int16_t aiRow, int32_t alQuantityTenths,
                        int32_t alEquipment) {
        arMisc.SetiProps(cip::Misc::iQuantity(aiRow), alQuantityTenths);
        arMisc.SetiProps(cip::Misc::iItem(aiRow), alEquipment);
    }
};

// Row 0 is 60 x 2 x 10 = 1,200 W at 3.4 and gives 4,080; row 2 is 800 W at 4.1 and gives 3,280;
// the typeless row adds nothing to the 7,360.
TEST_F(CommInternalLoads, LightsRowsByLampTypeWithoutDesignOrTime) {
    auto lights = Add(ctLights, "Lights", mJob);
    LightsRow(*lights, 0, 1, 60, 2, 10);  // 4,080
    LightsRow(*lights, 1, 0, 100, 8, 50); // no type: watts but no load
    LightsRow(*lights, 2, 2, 40, 4, 5);   // 3,280
    lights->CalcHLHG();
    Loads(*lights, 0, 0, 7360);
    // The row's watts are counted even though its missing type keeps it out of the load.
    EXPECT_EQ(CLightsLoads::lRowWatts(*lights, 1), 40000);
    EXPECT_EQ(CLightsLoads::lRowWatts(*lights, 2), 800);
    // Fluorescent 15 W: the single-precision factor gives 61.4999..., not 62.
    LightsRow(*lights, 0, 2, 15, 1, 1);
    // Clearing row 2 leaves only the 15 W row in the load.
    LightsRow(*lights, 2, 0, 0, 0, 0);
    lights->CalcHLHG();
    Loads(*lights, 0, 0, 61);
}

// Each triple overflows: 100,000 x 100,000; 2,000,000,000 cubed; and the 32-bit minimum times -1.
// The row helper and the component's calculation both throw.
TEST_F(CommInternalLoads, LightsWattsBeyond32BitsOverflow) {
    auto lights = Add(ctLights, "Lights", mJob);
    for (const auto& [lWatts, lBulbs, lFixtures] :
         {std::tuple{100000, 100000, 1}, std::tuple{2000000000, 2000000000, 2000000000},
          std::tuple{-2147483647 - 1, -1, 1}}) {
        LightsRow(*lights, 1, 0, lWatts, lBulbs, lFixtures);
        EXPECT_THROW(CLightsLoads::lRowWatts(*lights, 1), plat::OverflowError) << lWatts;
        EXPECT_THROW(lights->CalcHLHG(), plat::OverflowError) << lWatts;
    }
    // A fixture count of 0 gives 0 watts without throwing, although watts times bulbs alone would
    // be beyond 32 bits.
    LightsRow(*lights, 1, 0, 2000000000, 2000000000, 0);
    EXPECT_EQ(CLightsLoads::lRowWatts(*lights, 1), 0);
}

// Half a 2,550 / 850 urn gives 1,275 / 425, and the other 1,000 sensible brings the sensible to
// 2,275. The refrigerator pair shows the running sum is rounded once, while the half entered first
// has already been rounded on its own.
TEST_F(CommInternalLoads, MiscRowsRoundTheRunningSum) {
    struct Case {
        const char* sName;
        int32_t alRows[3][2]; // quantity in tenths, equipment
        int32_t lOtherSensible, lOtherLatent;
        int32_t lSensible, lLatent;
    };
    const Case cases[] = {
        {"half an urn and other loads",
         {{5, kCoffeeUrn3Gallon}, {0, 0}, {0, 0}},
         1000,
         0,
         2275,
         425},
        // 625 + 312.5 rounds to the even 938; the half first rounds to the even 312.
        {"whole then half", {{10, kRefrigerator}, {5, kRefrigerator}, {0, 0}}, 0, 0, 938, 0},
        {"half then whole", {{5, kRefrigerator}, {10, kRefrigerator}, {0, 0}}, 0, 0, 937, 0},
        {"empty entry and outside ids", {{30, 0}, {10, 45}, {10, -1}}, 0, 0, 0, 0},
    };
    // One component serves every case, and each case overwrites all three rows and both other
    // loads.
    auto misc = Add(ctMisc, "Misc", mJob);
    for (const Case& c : cases) {
        for (int16_t r = 0; r < 3; ++r)
            MiscRow(*misc, r, c.alRows[r][0], c.alRows[r][1]);
        misc->SetiProps(cip::Misc::iOtherSensible, c.lOtherSensible);
        misc->SetiProps(cip::Misc::iOtherLatent, c.lOtherLatent);
        misc->CalcHLHG();
        Loads(*misc, 0, c.lLatent, c.lSensible);
    }
    // The 32-bit maximum in other sensible plus a 625 refrigerator cannot be summed.
    misc->SetiProps(cip::Misc::iOtherSensible, 2147483647);
    MiscRow(*misc, 0, 10, kRefrigerator);
    EXPECT_THROW(misc->CalcHLHG(), plat::OverflowError);
}

// An activity outside the table gives no people gains, yet the outdoor air is still calculated.
TEST_F(CommInternalLoads, PeopleComponentWithAnActivityOutsideTheTableGainsNothing) {
    AddDesign();
    AddTime(12);
    auto people = Add(ctPeople, "People", mJob);
    SetIds(*people, {20, 11, 0, 200});
    people->CalcHLHG();
    Loads(*people, 0, 0, 0);
    // 200 CFM x 1.1 x 65 = 14,300.
    EXPECT_EQ(people->lVal(cip::People::lVentLoss), 14300); // WTD 65
    // Activity 4 for 20 people brings the gains back: 4,000 latent and 5,000 sensible.
    SetIds(*people, {20, 4, 0, 200});
    people->CalcHLHG();
    Loads(*people, 0, 4000, 5000);
}

// Huge counts from a job file: the calculation and the check stop with the overflow, and
// once the component is mended both passes give the loads and findings of a clean job.
TEST_F(CommInternalLoads, HugeValuesStopBothPassesAndTheNextStartClean) {
    AddDesign();
    AddTime(12);
    auto lights = Add(ctLights, "Lights", mJob);
    auto misc = Add(ctMisc, "Misc", mJob);
    auto people = Add(ctPeople, "People", mJob);
    // Restores the values whose sums are checked below: lights 4,080, one refrigerator at 625, and
    // people 4,000 / 5,000.
    auto mend = [&] {
        LightsRow(*lights, 0, 1, 60, 2, 10);
        MiscRow(*misc, 0, 10, kRefrigerator);
        misc->SetiProps(cip::Misc::iOtherSensible, 0);
        SetIds(*people, {20, 4, 0, 200});
    };
    struct Case {
        const char* sName;
        std::function<void()> spoil;
        bool bCheckThrows; // the check recomputes Lights and Misc
    };
    const Case cases[] = {
        {"lights watts", [&] { LightsRow(*lights, 0, 1, 2000000000, 1, 1); }, true},
        {"misc other load", [&] { misc->SetiProps(cip::Misc::iOtherSensible, 2147483647); }, true},
        {"people",
         [&] {
             // Ten million people at activity 4 give products beyond 32 bits; the check does not
             // recompute people, so it runs without throwing.
             SetIds(*people, {10000000, 4, 0, 200});
         },
         false},
    };
    // Mending before spoiling makes each case start from the same values, whatever the previous
    // case left behind.
    for (const Case& c : cases) {
        mend();
        c.spoil();
        EXPECT_THROW(mCalc.CalcBldgHLHG(), plat::OverflowError) << c.sName;
        if (c.bCheckThrows)
            EXPECT_THROW(mCalc.ErrorCheckBldg(), plat::OverflowError) << c.sName;
        else
            mCalc.ErrorCheckBldg();
        mend();
        // Clearing the log first means only the findings of the clean passes are compared, and
        // those must be none.
        mSink.Log.clear();
        mCalc.CalcBldgHLHG();
        mCalc.ErrorCheckBldg();
        Sums(Row(crLights), 0, 0, 4080);
        Sums(Row(crMiscellaneous), 0, 0, 625);
        Sums(Row(crPeople), 0, 4000, 5000);
        // No component may keep an error from the pass that threw.
        for (const rItem& r : {lights, misc, people})
            EXPECT_FALSE(r->bHasError()) << c.sName;
        EXPECT_EQ(mSink.Log, QStringList()) << c.sName;
    }
}

// --- The panels' rows

CPanelRowsC::LightsRow Light(std::optional<int32_t> alType, const char* asWatts,
                             const char* asBulbs, const char* asFixtures, const char* asLoad = "") {
    // A nullopt type stands for no type selected; sLoad is the row's load label before the
    // calculation.
    return CPanelRowsC::LightsRow{alType, asWatts, asBulbs, asFixtures, asLoad};
}

// 1,200 W gives 4,080 at 3.4 and 4,920 at 4.1; 5 W fluorescent gives 20.5, which rounds to even
// 20. The text 2.5 rounds to 2 W first, and 6.8 then shows as 7. Empty, missing or unreadable
// inputs blank the row's label.
TEST(LightsPanelRows, RowLoadAndTotalAsShown) {
    struct Case {
        const char* sName;
        CPanelRowsC::LightsRow row;
        const char* sLoad;
    };
    const Case cases[] = {
        {"incandescent", Light(1, "60", "2", "10"), "4,080 "},
        {"fluorescent", Light(2, "60", "2", "10"), "4,920 "},
        {"single-precision factor", Light(2, "15", "1", "1"), "61 "},
        {"small", Light(2, "5", "1", "1"), "20 "},
        {"empty type", Light(0, "60", "2", "10", "9 "), ""},
        {"no type selected", Light(std::nullopt, "60", "2", "10", "9 "), ""},
        {"blank and unreadable texts", Light(1, "", "x", "10", "9 "), ""},
        {"decimal text rounds halves to even", Light(1, "2.5", "1", "1"), "7 "},
    };
    for (const Case& c : cases) {
        CPanelRowsC::LightsPanel panel;
        panel.rows[1] = c.row;
        // A label is preset on row 2 to show that the total adds the labels shown rather than
        // recalculating the other rows.
        panel.rows[2].sLoad = "340 ";
        ASSERT_TRUE(CPanelRowsC::bCalcLightRow(panel, 1)) << c.sName;
        EXPECT_EQ(panel.rows[1].sLoad, QString(c.sLoad)) << c.sName;
        // The totals are compared as numbers, not as formatted text.
        EXPECT_EQ(plat::lClng(panel.sTotal), plat::lClng(c.sLoad) + 340) << c.sName;
    }
    // The total adds the labels as shown: 4,080, empty and 340.
    CPanelRowsC::LightsPanel panel;
    panel.rows[0] = Light(1, "60", "2", "10");
    panel.rows[2].sLoad = "340 ";
    ASSERT_TRUE(CPanelRowsC::bCalcLightRow(panel, 0));
    EXPECT_EQ(panel.sTotal, QString("4,420 "));
}

// Refusal is reported by a false return, leaving every label and the total exactly as they were
// before the call.
TEST(LightsPanelRows, TooBigChangesNothing) {
    const CPanelRowsC::LightsPanel before = [] {
        CPanelRowsC::LightsPanel p;
        p.rows[0] = Light(1, "60", "2", "10", "4,080 ");
        p.rows[1] = Light(2, "40", "4", "5", "3,280 ");
        p.sTotal = "7,360 ";
        return p;
    }();
    struct Case {
        const char* sName;
        int iRow;
        CPanelRowsC::LightsRow row;
    };
    // 150 x 8 x 99,999,999 W overflows the row; in the last case the row's 408,000,000 fits, but
    // adding row 1's 2,000,000,000 overflows the total.
    const Case cases[] = {
        {"row load", 0, Light(1, "150", "8", "99999999", "4,080 ")},
        {"a text beyond 32 bits", 0, Light(1, "60", "2", "99999999999", "4,080 ")},
        {"total", 2, Light(2, "150", "8", "100000", "")},
    };
    for (const Case& c : cases) {
        CPanelRowsC::LightsPanel panel = before;
        panel.rows[static_cast<size_t>(c.iRow)] = c.row;
        // This large label on row 1 is what pushes the total past 32 bits.
        if (c.iRow == 2)
            panel.rows[1].sLoad = "2,000,000,000 ";
        const CPanelRowsC::LightsPanel edited = panel;
        EXPECT_FALSE(CPanelRowsC::bCalcLightRow(panel, c.iRow)) << c.sName;
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(panel.rows[r].sLoad, edited.rows[r].sLoad) << c.sName;
        EXPECT_EQ(panel.sTotal, before.sTotal) << c.sName;
    }
    CPanelRowsC::LightsPanel panel;
    // The panel has rows 0 to 2, so row 3 throws instead of returning false.
    EXPECT_THROW(CPanelRowsC::bCalcLightRow(panel, 3), plat::SubscriptError);
    EXPECT_EQ(CPanelRowsC::sTooBig(), QString("This number is too big!"));
}

// The default-constructed catalogue supplies the equipment records that the rows look up by id.
TEST(MiscPanelRows, RowLoadsAndTotals) {
    const CResMisc catalogue{};
    struct Case {
        const char* sName;
        CPanelRowsC::MiscRow row;
        const char* sOtherSensible;
        const char* sSensible;
        const char* sLatent;
        const char* sTotalSensible;
        const char* sTotalLatent;
    };
    // Id 0 writes 0 labels but leaves the totals blank; a nullopt entry keeps the labels and the
    // totals add them; other sensible alone sets the sensible total to 1,000.
    const Case cases[] = {
        // Half of 625 rounds to the even 312.
        {"half a sterilizer", {".5", kSterilizer, "", ""}, "", "312 ", "600 ", "312 ", "600 "},
        {"empty entry", {"3", 0, "7 ", "8 "}, "", "0 ", "0 ", "", ""},
        {"no entry selected keeps the labels",
         {"3", std::nullopt, "7 ", "8 "},
         "",
         "7 ",
         "8 ",
         "7 ",
         "8 "},
        {"other loads alone", {"", 0, "", ""}, "1000", "0 ", "0 ", "1,000 ", ""},
    };
    // Each case starts from a fresh panel and calculates row 1 only.
    for (const Case& c : cases) {
        CPanelRowsC::MiscPanel panel;
        panel.rows[1] = c.row;
        panel.sOtherSensible = c.sOtherSensible;
        ASSERT_TRUE(CPanelRowsC::bCalcMiscRow(panel, 1, catalogue)) << c.sName;
        EXPECT_EQ(panel.rows[1].sSensible, QString(c.sSensible)) << c.sName;
        EXPECT_EQ(panel.rows[1].sLatent, QString(c.sLatent)) << c.sName;
        EXPECT_EQ(panel.sTotalSensible, QString(c.sTotalSensible)) << c.sName;
        EXPECT_EQ(panel.sTotalLatent, QString(c.sTotalLatent)) << c.sName;
    }
    // The panel rounds each row by itself: whole then half shows 625 + 312 = 937.
    CPanelRowsC::MiscPanel panel;
    panel.rows[0] = {"1", kRefrigerator, "", ""};
    panel.rows[1] = {".5", kRefrigerator, "", ""};
    ASSERT_TRUE(CPanelRowsC::bCalcMiscRow(panel, 0, catalogue));
    ASSERT_TRUE(CPanelRowsC::bCalcMiscRow(panel, 1, catalogue));
    EXPECT_EQ(panel.sTotalSensible, QString("937 "));
}

// Row 0 already holds a whole sterilizer, so its labels feed the totals the failing call must
// leave alone.
TEST(MiscPanelRows, TooBigChangesNothing) {
    const CResMisc catalogue{};
    CPanelRowsC::MiscPanel before;
    before.rows[0] = {"1", kSterilizer, "625 ", "1,200 "};
    before.sTotalSensible = "625 ";
    before.sTotalLatent = "1,200 ";
    struct Case {
        const char* sName;
        CPanelRowsC::MiscRow row;
        const char* sOtherSensible;
    };
    // 9,999,999 x 625 overflows the row; in the second case 625 + 625 + 2,147,483,000 overflows
    // the sensible total.
    const Case cases[] = {
        {"row product", {"9999999", kSterilizer, "", ""}, ""},
        {"total with the other loads", {"1", kSterilizer, "", ""}, "2147483000"},
    };
    for (const Case& c : cases) {
        CPanelRowsC::MiscPanel panel = before;
        panel.rows[2] = c.row;
        panel.sOtherSensible = c.sOtherSensible;
        // On failure the row's labels stay blank and both totals keep their previous text.
        EXPECT_FALSE(CPanelRowsC::bCalcMiscRow(panel, 2, catalogue)) << c.sName;
        EXPECT_EQ(panel.rows[2].sSensible, QString()) << c.sName;
        EXPECT_EQ(panel.rows[2].sLatent, QString()) << c.sName;
        EXPECT_EQ(panel.sTotalSensible, before.sTotalSensible) << c.sName;
        EXPECT_EQ(panel.sTotalLatent, before.sTotalLatent) << c.sName;
    }
}

} // namespace
