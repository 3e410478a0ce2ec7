/*
 * Checks the per-type table that CClassWides holds and the type mappings in CDomainConvert,
 * against the residential values the start-up fills in. Entry 0 belongs to no type and stays
 * empty, and entries 1 to 16 are the component types. An index outside the table throws a
 * SubscriptError, except for CWbOwnsOthers and TypeToKey, which answer false or an empty string.
 * The panel flags and tab caption are stored once per type, so every item of a type reads the same
 * values.
 */
#include "model/CClassWides.h"
#include "model/CDomainConvert.h"
#include "ModelFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// One expected row per type; s, i, f, l and order are compared with the string, integer, float and
// long property counts and with the child order.
struct TypeRow {
    int iType;
    const char* sKey;
    const char* sCaption;
    bool bSingle;
    int s, i, f, l, order;
};

// The residential per-type table, as the start-up fills it.
const TypeRow kRows[] = {
    {1, "Ceiling", "Ceiling", false, 1, 7, 4, 3, 6},
    {2, "Design", "Design Conditions", true, 2, 9, 0, 0, 1},
    {3, "Door", "Door", false, 1, 3, 4, 3, 2},
    {4, "Duct", "Duct", true, 1, 5, 4, 3, 1},
    {5, "Fireplace", "Fireplace", false, 1, 1, 2, 3, 3},
    {6, "Floor", "Floor", false, 1, 5, 4, 0, 4},
    {7, "Glassdoor", "Glass Door", false, 1, 7, 5, 3, 3},
    {8, "Infilt", "Infiltration", true, 1, 3, 2, 0, 2},
    {9, "Job", "Job", true, 10, 0, 0, 4, 0},
    {10, "Misc", "Misc", false, 1, 5, 4, 0, 2},
    {11, "People", "People", true, 1, 1, 0, 3, 1},
    {12, "Room", "Room", false, 1, 1, 3, 13, 2},
    {13, "Skylight", "Skylight", false, 1, 5, 4, 3, 1},
    {14, "Wall", "Wall", false, 2, 7, 5, 3, 5},
    {15, "Window", "Window", false, 1, 6, 5, 3, 1},
    {16, "Zone", "Zone", false, 0, 0, 3, 0, 3},
};

class ClassWides : public ModelFixture {};

// Loaded, redraw and tab-caption state all start cleared for every type.
TEST_F(ClassWides, EveryResidentialRowAsFilledAtStartUp) {
    const CClassWides& cw = mModel.rClassWides();
    const CDomainConvert& dc = mModel.rDomainConvert();
    ASSERT_EQ(cw.iTableSize(), 17);
    for (const TypeRow& r : kRows) {
        SCOPED_TRACE(r.sKey);
        EXPECT_EQ(cw.CWsItemButtonCaption(r.iType), QString(r.sCaption));
        EXPECT_EQ(cw.CWbSingle(r.iType), r.bSingle);
        EXPECT_EQ(cw.CWiSPropsCount(r.iType), r.s);
        EXPECT_EQ(cw.CWiIPropsCount(r.iType), r.i);
        EXPECT_EQ(cw.CWiFValCount(r.iType), r.f);
        EXPECT_EQ(cw.CWiLValCount(r.iType), r.l);
        EXPECT_EQ(cw.CWiChildOrder(r.iType), r.order);
        EXPECT_EQ(dc.TypeToKey(r.iType), QString(r.sKey));
        EXPECT_FALSE(cw.CWbLoaded(r.iType));
        EXPECT_FALSE(cw.CWbNeedsRedraw(r.iType));
        EXPECT_TRUE(cw.CWsItemTabCaption(r.iType).isEmpty());
    }
}

TEST_F(ClassWides, EntryZeroBelongsToNoTypeAndStaysEmpty) {
    const CClassWides& cw = mModel.rClassWides();
    EXPECT_TRUE(cw.CWsItemButtonCaption(0).isEmpty());
    EXPECT_FALSE(cw.CWbSingle(0));
    EXPECT_EQ(cw.CWiSPropsCount(0) + cw.CWiIPropsCount(0) + cw.CWiFValCount(0) + cw.CWiLValCount(0),
              0);
    EXPECT_EQ(cw.CWiChildOrder(0), 0);
    EXPECT_FALSE(cw.CWbHasArea(0));
    EXPECT_FALSE(cw.CWbLoaded(0));
}

// Each accessor, the setters and the store's bIsOneOfAndIsDone all range-check against the 17
// entries.
TEST_F(ClassWides, IndexOutsideTheTablesIsASubscriptError) {
    CClassWides& cw = mModel.rClassWides();
    EXPECT_THROW(cw.CWbSingle(-1), plat::SubscriptError);
    EXPECT_THROW(cw.CWsItemButtonCaption(17), plat::SubscriptError);
    EXPECT_THROW(cw.SetCWbLoaded(17, true), plat::SubscriptError);
    EXPECT_THROW(Store().bIsOneOfAndIsDone(17), plat::SubscriptError);
}

// The owners of the ownership tree (Ceiling, Job, Room, Wall, Zone); a code outside the
// tables owns nothing and is no fault, as node images are set on every node.
TEST_F(ClassWides, OwnersAreTheTypesThatHoldOthers) {
    // The range runs from -1 to 17 on purpose, so that the codes outside the table are shown to
    // return false rather than throw.
    std::set<int> owners;
    for (int t = -1; t <= 17; ++t)
        if (mModel.rClassWides().CWbOwnsOthers(t))
            owners.insert(t);
    EXPECT_EQ(owners, (std::set<int>{1, 9, 12, 14, 16}));
}

TEST_F(ClassWides, AreaTypesAreTheSevenWithDimensions) {
    std::set<int> areaTypes;
    for (int t = 0; t < 17; ++t)
        if (mModel.rClassWides().CWbHasArea(t))
            areaTypes.insert(t);
    EXPECT_EQ(areaTypes, (std::set<int>{1, 3, 6, 7, 13, 14, 15}));
}

// The infiltration row starts with all three totals at zero.
TEST_F(ClassWides, ResultsTableNamesTheTwelveCategories) {
    const auto& rows = mModel.rClassWides().ResultsTable;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].sName, QString("Duct"));
    EXPECT_EQ(rows[6].sName, QString("Misc"));
    EXPECT_EQ(rows[9].sName, QString("Glassdoors"));
    EXPECT_EQ(rows[11].sName, QString("Infiltration"));
    EXPECT_EQ(rows[11].lLoss + rows[11].lSensible + rows[11].lLatent, 0);
}

TEST_F(ClassWides, TypeToKeyOutsideTheTypesIsEmpty) {
    const CDomainConvert& dc = mModel.rDomainConvert();
    EXPECT_EQ(dc.TypeToKey(0), QString());
    EXPECT_EQ(dc.TypeToKey(17), QString());
    EXPECT_EQ(dc.TypeToKey(-3), QString());
    // The key word and the button caption differ for the glass door.
    EXPECT_EQ(dc.TypeToKey(7), QString("Glassdoor"));
    EXPECT_EQ(mModel.rClassWides().CWsItemButtonCaption(7), QString("Glass Door"));
}

// The order table is a permutation of types 1 to 16: the set check proves there are 16 distinct
// values with 1 as the smallest and 16 as the largest. Positions outside 0 to 15 throw.
TEST_F(ClassWides, OrderTableNamesEveryTypeOnceInButtonOrder) {
    const CDomainConvert& dc = mModel.rDomainConvert();
    const int kExpected[] = {9, 2, 8, 16, 4, 12, 6, 14, 1, 11, 5, 10, 15, 3, 7, 13};
    std::set<int> seen;
    for (int16_t i = 0; i < 16; ++i) {
        EXPECT_EQ(dc.enOrderToType(i), kExpected[i]) << "position " << i;
        seen.insert(dc.enOrderToType(i));
    }
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 16);
    EXPECT_THROW(dc.enOrderToType(16), plat::SubscriptError);
    EXPECT_THROW(dc.enOrderToType(-1), plat::SubscriptError);
}

// A flag set through any wall, including a template, is seen by every other wall but not by items
// of other types.
TEST_F(ClassWides, PanelFlagsAreSharedByEveryItemOfTheType) {
    auto rWallA = mModel.rNewItem(14);
    auto rWallB = mModel.rNewItem(14);
    auto rTemplate = AddTemplate(14);
    auto rDoor = mModel.rNewItem(3);

    rWallA->SetCWbNeedsRedraw(true);
    EXPECT_TRUE(rWallB->CWbNeedsRedraw());
    EXPECT_TRUE(rTemplate->CWbNeedsRedraw());
    EXPECT_FALSE(rDoor->CWbNeedsRedraw());

    rTemplate->SetCWbLoaded(true);
    EXPECT_TRUE(rWallA->CWbLoaded());
    EXPECT_FALSE(rDoor->CWbLoaded());

    mModel.rClassWides().SetCWsItemTabCaption(14, "      Wall");
    EXPECT_EQ(rWallB->CWsItemTabCaption(), QString("      Wall"));
    EXPECT_TRUE(rWallA->CWbSingle() == false && mModel.rNewItem(11)->CWbSingle());
}

} // namespace
