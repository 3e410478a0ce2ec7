/*
 * Tests of CItem, the component of a residential job, on the model from ModelFixture. The tests
 * cover how big each type's string, whole-number, decimal and long arrays are, and ids for new,
 * read and copied components. They also cover the direction and daily-range texts, error states,
 * and how a type's template takes values from a component through UpdateDefaultObjToMe. Next, they
 * check that a component's remembered tree node always matches the node the tree holds under its
 * id, including under random changes. Last, calls to the calculation go through whatever IItemCalc
 * a CCalcSeat installs, and fail when none is installed.
 */
#include "model/CCalcSeat.h"
#include "model/CItem.h"
#include "model/IItemCalc.h"
#include "ModelFixture.h"
#include "support/QtPrinters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <QHash>
#include <random>
#include <vector>

namespace {

// One row per residential type: its type number, the upper indexes of its string, whole-number,
// decimal and long arrays, and whether it has an area record.
struct Sizes {
    int iType;
    int sUpper, iUpper, fUpper, lUpper;
    bool bArea;
};

// Upper indexes of the four arrays per type: max(n - 1, 0), max(n - 1, 0), max(n - 1, 1)
// and max(n - 1, 3).
const Sizes kSizes[] = {
    {1, 0, 6, 3, 3, true},   {2, 1, 8, 1, 3, false},  {3, 0, 2, 3, 3, true},
    {4, 0, 4, 3, 3, false},  {5, 0, 0, 1, 3, false},  {6, 0, 4, 3, 3, true},
    {7, 0, 6, 4, 3, true},   {8, 0, 2, 1, 3, false},  {9, 9, 0, 1, 3, false},
    {10, 0, 4, 3, 3, false}, {11, 0, 0, 1, 3, false}, {12, 0, 0, 2, 12, false},
    {13, 0, 4, 3, 3, true},  {14, 1, 6, 4, 3, true},  {15, 0, 5, 4, 3, true},
    {16, 0, 0, 2, 3, false},
};

// Prints only the type number when gtest names a failing parameter, so the row shows as "type 12"
// and not as a byte dump.
void PrintTo(const Sizes& s, std::ostream* os) {
    *os << "type " << s.iType;
}

// Runs the size test once for each row of kSizes.
class ItemSizes : public ModelFixture, public ::testing::WithParamInterface<Sizes> {};

// The upper indexes are one less than the counts. For example, row 9 means 10 strings, 1 whole
// number, 2 decimals and 4 longs.
TEST_P(ItemSizes, ArraysAreSizedByTypeWithMinimumSlots) {
    const Sizes& s = GetParam();
    auto r = mModel.rNewItem(s.iType);
    EXPECT_EQ(r->iSPropsCount(), s.sUpper + 1);
    EXPECT_EQ(r->iIPropsCount(), s.iUpper + 1);
    EXPECT_EQ(r->iFValCount(), s.fUpper + 1);
    EXPECT_EQ(r->iLValCount(), s.lUpper + 1);
    // Only the flagged types carry an area record, and that record reports the item's own type.
    EXPECT_EQ(r->rAreaInfo() != nullptr, s.bArea);
    if (r->rAreaInfo()) {
        EXPECT_EQ(r->rAreaInfo()->MyType(), s.iType);
    }
    // The last element of each array is there and starts empty; one further is not.
    EXPECT_TRUE(r->sProps(static_cast<int16_t>(s.sUpper)).isEmpty());
    EXPECT_EQ(r->iProps(static_cast<int16_t>(s.iUpper)), 0);
    EXPECT_EQ(r->fValStored(static_cast<int16_t>(s.fUpper)), 0.0f);
    EXPECT_EQ(r->lVal(static_cast<int16_t>(s.lUpper)), 0);
    // Index upper + 1 throws on each array, and -1 throws on the longs, so valid indexes run from
    // 0 up to the upper index. Strings and longs are checked through reads, whole numbers and
    // decimals through writes.
    EXPECT_THROW(r->sProps(static_cast<int16_t>(s.sUpper + 1)), plat::SubscriptError);
    EXPECT_THROW(r->SetiProps(static_cast<int16_t>(s.iUpper + 1), 1), plat::SubscriptError);
    EXPECT_THROW(r->SetfVal(static_cast<int16_t>(s.fUpper + 1), 1.0f), plat::SubscriptError);
    EXPECT_THROW(r->lVal(static_cast<int16_t>(s.lUpper + 1)), plat::SubscriptError);
    EXPECT_THROW(r->lVal(-1), plat::SubscriptError);
}

// Names the cases Type1 to Type16 after the type rather than after the row index.
INSTANTIATE_TEST_SUITE_P(EveryResidentialType, ItemSizes, ::testing::ValuesIn(kSizes),
                         [](const auto& info) {
                             return "Type" + std::to_string(info.param.iType);
                         });

class Item : public ModelFixture {};

// Without a second argument, rNewItem hands out a fresh 12-character id, and two in a row differ
// by one as read by CLUID::lCLong. A record number of 0 means the component is not yet in the
// file. With "empty", the id stays empty so that it can be filled from the record being read.
TEST_F(Item, NewComponentGetsANewIdAndAStoredIdWaitsForItsRecord) {
    auto a = mModel.rNewItem(14);
    auto b = mModel.rNewItem(14);
    EXPECT_EQ(a->sLUID().size(), 12);
    EXPECT_EQ(CLUID::lCLong(b->sLUID()), CLUID::lCLong(a->sLUID()) + 1);
    EXPECT_FALSE(a->bIsDefault());
    EXPECT_EQ(a->iRecordNumber(), 0);

    auto fromFile = mModel.rNewItem(14, "empty");
    EXPECT_TRUE(fromFile->sLUID().isEmpty());
}

// 17 and -1 lie outside the type tables, so a file naming them is reported as corrupt with the
// fixed delete message.
TEST_F(Item, TypeOutsideTheTablesIsACorruptJob) {
    try {
        mModel.rNewItem(17, "empty");
        FAIL() << "no error";
    } catch (const CorruptJobError& e) {
        EXPECT_EQ(e.sText(), QString("This Job file is corrupt. Please delete it."));
    }
    EXPECT_THROW(mModel.rNewItem(-1, "empty"), CorruptJobError);
    // Entry 0 belongs to no type but lies inside the tables.
    EXPECT_EQ(mModel.rNewItem(0, "empty")->iLValCount(), 4);
}

// Every whole-number slot gets a different value (10, 11, ...), so a value copied into the wrong
// slot would show.
TEST_F(Item, CopyOfAWallHasANewIdEqualValuesAndItsOwnAreaRecord) {
    auto src = Add(14, "Wall");
    src->SetsProps(1, "B");
    for (int16_t i = 0; i < src->iIPropsCount(); ++i)
        src->SetiProps(i, 10 + i);
    src->SetfVal(3, 0.091f);
    src->SetfVal(4, 1.5f);
    src->SetlVal(0, 1234);
    src->SetlVal(2, -5);
    src->rAreaInfo()->SetfArea(120.0f);
    src->rAreaInfo()->SetfFt2(8.0f);
    src->rAreaInfo()->SetfIn2(6.0f);
    // The error state and record number are set on the source only to show that the copy does not
    // take them.
    src->SetyErrorState(0, 1);
    src->SetiRecordNumber(7);

    auto copy = src->rCopyConstructor();
    EXPECT_EQ(copy->iType(), 14);
    EXPECT_NE(copy->sLUID(), src->sLUID());
    EXPECT_EQ(copy->sLUID().size(), 12);
    for (int16_t i = 0; i < src->iSPropsCount(); ++i)
        EXPECT_EQ(copy->sProps(i), src->sProps(i));
    for (int16_t i = 0; i < src->iIPropsCount(); ++i)
        EXPECT_EQ(copy->iProps(i), src->iProps(i));
    for (int16_t i = 0; i < src->iFValCount(); ++i)
        EXPECT_EQ(copy->fValStored(i), src->fValStored(i));
    for (int16_t i = 0; i < src->iLValCount(); ++i)
        EXPECT_EQ(copy->lVal(i), src->lVal(i));
    EXPECT_EQ(copy->rAreaInfo()->fArea(), 120.0f);
    EXPECT_EQ(copy->rAreaInfo()->fIn2(), 6.0f);

    // Separate records: changing the copy leaves the source as it was.
    copy->rAreaInfo()->SetfArea(99.0f);
    copy->SetsProps(0, "Other");
    EXPECT_EQ(src->rAreaInfo()->fArea(), 120.0f);
    EXPECT_EQ(src->sProps(0), QString("Wall"));

    // Not a template, not in the file, no findings, no tree node.
    EXPECT_FALSE(copy->bIsDefault());
    EXPECT_EQ(copy->iRecordNumber(), 0);
    EXPECT_FALSE(copy->bHasError());
    EXPECT_THROW(copy->rMyNode(), plat::ElementNotFoundError);
}

// The copy of a template is an ordinary component: it is not a default, does not use the template
// id, and keeps the template's values.
TEST_F(Item, CopyOfATemplateIsAComponent) {
    auto t = AddTemplate(15);
    t->SetiProps(0, 3);
    auto copy = t->rCopyConstructor();
    EXPECT_FALSE(copy->bIsDefault());
    EXPECT_NE(copy->sLUID(), QString("DefaultObj"));
    EXPECT_EQ(copy->iProps(0), 3);
}

// Codes 1 to 9 give the eight compass points with "H" at 5, and 0 and 10 give empty text. A wall
// reads its code from whole number 3, and type 13 reads it from whole number 4.
TEST_F(Item, DirectionTextFromTheTypesSlot) {
    auto wall = mModel.rNewItem(14);
    auto sky = mModel.rNewItem(13);
    const char* kTexts[] = {"", "SW", "S", "SE", "W", "H", "E", "NW", "N", "NE", ""};
    for (int code = 0; code <= 10; ++code) {
        wall->SetiProps(3, code);
        sky->SetiProps(4, code);
        EXPECT_EQ(wall->sDir(), QString(kTexts[code])) << code;
        EXPECT_EQ(sky->sDir(), QString(kTexts[code])) << code;
    }
    wall->SetiProps(3, 7);
    wall->SetiProps(4, 2); // a wall's direction is not in slot 4
    EXPECT_EQ(wall->sDir(), QString("NW"));
    // A type without a fifth whole number has no direction slot.
    EXPECT_THROW(mModel.rNewItem(3)->sDir(), plat::SubscriptError);
}

// Type 2 keeps its daily range in whole number 7. Codes 1 to 3 give Low, Medium and High, and 0
// and 4 give empty text.
TEST_F(Item, DailyRangeText) {
    auto design = mModel.rNewItem(2);
    const char* kTexts[] = {"", "Low", "Medium", "High", ""};
    for (int v = 0; v <= 4; ++v) {
        design->SetiProps(7, v);
        EXPECT_EQ(design->sDailyRange(), QString(kTexts[v])) << v;
    }
}

// A state of 1 counts as an error and 2 does not. Type 6 has three state slots, so slot 3 throws.
TEST_F(Item, OnlyErrorsCountAsError) {
    auto r = mModel.rNewItem(6);
    r->SetyErrorState(0, 2);
    r->SetyErrorState(1, 2);
    EXPECT_FALSE(r->bHasError());
    r->SetyErrorState(0, 0);
    r->SetyErrorState(1, 0);
    r->SetyErrorState(2, 1);
    EXPECT_TRUE(r->bHasError());
    EXPECT_THROW(r->SetyErrorState(3, 1), plat::SubscriptError);
}

// Following a job, the type 9 template clears strings 0, 1, 2 and 5 to 8, and takes strings 3, 4
// and 9 from the job: "Springfield", "IL" and "unused".
TEST_F(Item, TemplateFollowsAJobButForgetsWhatBelongsToThatJob) {
    auto t = AddTemplate(9);
    t->SetsProps(0, "Old");
    auto job = Add(9, "Smith Residence");
    const char* kTexts[] = {"Smith Residence", "12",       "Apt 3",   "Springfield", "IL",
                            "62701",           "555-1234", "Comment", "Main St",     "unused"};
    for (int16_t i = 0; i < 10; ++i)
        job->SetsProps(i, kTexts[i]);
    job->UpdateDefaultObjToMe();
    for (int16_t i : {0, 1, 2, 5, 6, 7, 8})
        EXPECT_TRUE(t->sProps(i).isEmpty()) << i;
    EXPECT_EQ(t->sProps(3), QString("Springfield"));
    EXPECT_EQ(t->sProps(4), QString("IL"));
    EXPECT_EQ(t->sProps(9), QString("unused"));
}

// The zone template always takes the name "First Floor" and keeps decimal 0 at zero, whatever the
// followed zone holds.
TEST_F(Item, TemplateFollowsAZoneUnderTheFixedName) {
    auto t = AddTemplate(16);
    auto zone = Add(16, "Basement");
    zone->SetfVal(0, 0.4f);
    zone->UpdateDefaultObjToMe();
    EXPECT_EQ(t->sProps(0), QString("First Floor"));
    EXPECT_EQ(t->fValStored(0), 0.0f);
}

// The wall template takes string 1, the whole numbers, and ft2/in2 from the area record. It resets
// decimal 3, the area and ft1 to zero, and keeps its own name.
TEST_F(Item, TemplateFollowsAWallWithItsHeightAndNoDerivedValues) {
    auto t = AddTemplate(14);
    t->SetsProps(0, "Wall");
    t->SetfVal(3, 0.5f);
    auto wall = Add(14, "N Wall");
    wall->SetsProps(1, "x");
    wall->SetiProps(0, 4);
    wall->SetiProps(3, 8);
    wall->SetfVal(3, 0.091f);
    wall->rAreaInfo()->SetfArea(200.0f);
    wall->rAreaInfo()->SetfFt1(25.0f);
    wall->rAreaInfo()->SetfFt2(9.0f);
    wall->rAreaInfo()->SetfIn2(4.0f);
    wall->UpdateDefaultObjToMe();
    EXPECT_EQ(t->sProps(0), QString("Wall")); // keeps its own name
    EXPECT_EQ(t->sProps(1), QString("x"));
    EXPECT_EQ(t->iProps(0), 4);
    EXPECT_EQ(t->iProps(3), 8);
    EXPECT_EQ(t->fValStored(3), 0.0f);
    EXPECT_EQ(t->rAreaInfo()->fFt2(), 9.0f);
    EXPECT_EQ(t->rAreaInfo()->fIn2(), 4.0f);
    EXPECT_EQ(t->rAreaInfo()->fArea(), 0.0f);
    EXPECT_EQ(t->rAreaInfo()->fFt1(), 0.0f);
}

// For types 8, 10 and 11 the template takes every whole number except one count, which is reset to
// 0. Values 50 + i keep the slots apart.
TEST_F(Item, TemplateResetsTheCountsOfOneComponent) {
    struct Case {
        int iType;
        int16_t iIndex;
    } const kCases[] = {{8, 1}, {10, 0}, {11, 0}};
    for (const Case& c : kCases) {
        auto t = AddTemplate(c.iType);
        auto r = Add(c.iType, "x");
        for (int16_t i = 0; i < r->iIPropsCount(); ++i)
            r->SetiProps(i, 50 + i);
        r->UpdateDefaultObjToMe();
        for (int16_t i = 0; i < r->iIPropsCount(); ++i)
            EXPECT_EQ(t->iProps(i), i == c.iIndex ? 0 : 50 + i) << c.iType << " " << i;
    }
}

// UpdateDefaultObjToMe needs the type's template in the model, so it throws when there is none.
TEST_F(Item, WithoutATemplateTheFollowFails) {
    auto door = Add(3, "Door");
    EXPECT_THROW(door->UpdateDefaultObjToMe(), plat::ObjectMissingError);
}

// rMyNode finds the node under the item's id. rMyParent returns the store's component for the
// parent node, throws at the root, and gives nullptr once that component has left the store.
TEST_F(Item, NodeAndParentThroughTheTree) {
    auto job = Add(9, "Job");
    auto zone = Add(16, "First Floor", job);
    auto room = Add(12, "Kitchen", zone);
    EXPECT_EQ(&room->rMyNode(), &mTree.Item(room->sLUID()));
    EXPECT_EQ(room->rMyParent(), zone);
    EXPECT_EQ(zone->rMyParent(), job);
    EXPECT_THROW(job->rMyParent(), plat::ObjectMissingError);
    EXPECT_THROW(AddTemplate(12)->rMyNode(), plat::ElementNotFoundError);
    // A parent node whose component is not in the store gives no object.
    Store().RemoveFromBldg(*zone);
    EXPECT_EQ(room->rMyParent(), nullptr);
}

// The node an item remembers is given up as soon as the tree could hold another under
// its id: after its removal and a new node under the same key, after a clearing, after
// a key change, and after the item's own id changes.
TEST_F(Item, TheRememberedNodeFollowsTheTree) {
    // Each step below first checks the remembered node, then changes the tree in a different way.
    auto job = Add(9, "Job");
    auto room = Add(12, "Kitchen", job);
    plat::TreeNode* pFirst = &room->rMyNode();
    Add(12, "Den", job); // an added node keeps the others where they are
    EXPECT_EQ(&room->rMyNode(), pFirst);

    // Removing the node drops the item's pointer, and a new node under the same key is found again
    // on the next lookup.
    mTree.Remove(room->sLUID());
    EXPECT_EQ(room->pMyNode(), nullptr);
    EXPECT_THROW(room->rMyNode(), plat::ElementNotFoundError);
    plat::TreeNode& again = mTree.Add(job->sLUID(), plat::tvwChild, room->sLUID(), "Kitchen");
    EXPECT_EQ(&room->rMyNode(), &again);

    // Renaming the node's key drops the pointer; giving the item that same id links the two again.
    again.SetKey("Other");
    EXPECT_EQ(room->pMyNode(), nullptr);
    room->SetsLUID("Other");
    EXPECT_EQ(room->pMyNode(), &again);

    // A clearing drops the remembered node of every item, the root included.
    mTree.Clear();
    EXPECT_EQ(job->pMyNode(), nullptr);
    EXPECT_EQ(room->pMyNode(), nullptr);
}

// Random tree changes on a generated job (adds, deletes of subtrees, moves of subtrees
// to another parent, new ids): after every step each component's remembered node is the
// one its id names, and a deleted component's is none, so a kept node never goes stale.
class ItemRandomTree : public ModelFixture, public ::testing::WithParamInterface<unsigned> {};

// The seed fixes the sequence, so a failing step repeats. pick returns a uniform index from 0 to n
// - 1, so n must be above 0. byId is never empty, because the root has no parent and so is never
// deleted or moved.
TEST_P(ItemRandomTree, RememberedNodesFollowEveryChange) {
    std::mt19937 random(GetParam());
    const auto pick = [&](size_t n) {
        return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(random));
    };
    QHash<QString, std::shared_ptr<CItem>> byId; // the components in the tree
    std::vector<std::shared_ptr<CItem>> deleted;
    // Adds a type 12 child under the given parent and records it by id. The first call, with
    // nullptr, builds the root.
    const auto add = [&](const std::shared_ptr<CItem>& arParent) {
        auto r = Add(12, "n", arParent);
        byId.insert(r->sLUID(), r);
    };
    // The walk is breadth-first, so a node's parent always comes before it. Re-adding in that
    // order always finds the parent key already in the tree.
    const auto subtree = [](plat::TreeNode& arNode) { // parents before children
        std::vector<plat::TreeNode*> nodes{&arNode};
        for (size_t i = 0; i < nodes.size(); ++i)
            for (plat::TreeNode* p = nodes[i]->Child(); p; p = p->Next())
                nodes.push_back(p);
        return nodes;
    };
    add(nullptr);
    // 150 more components hang under randomly chosen ones, giving 151 before the changes begin.
    for (int i = 0; i < 150; ++i)
        add(byId.values()[static_cast<qsizetype>(pick(static_cast<size_t>(byId.size())))]);

    int iNextId = 0;
    for (int step = 0; step < 300; ++step) {
        const QList<std::shared_ptr<CItem>> items = byId.values();
        CItem& item = *items[static_cast<qsizetype>(pick(static_cast<size_t>(items.size())))];
        plat::TreeNode& node = mTree.Item(item.sLUID());
        // Op 0 adds a child, op 1 deletes and op 2 moves. Op 3, or op 1 or 2 on the root, gives a
        // new id.
        const int iOp = static_cast<int>(pick(4));
        if (iOp == 0) {
            add(byId.value(item.sLUID()));
        } else if (iOp == 1 && node.Parent()) { // delete the subtree
            for (plat::TreeNode* p : subtree(node))
                deleted.push_back(byId.take(p->Key()));
            mTree.Remove(node);
        } else if (iOp == 2 && node.Parent()) { // move the subtree under another node
            const std::vector<plat::TreeNode*> moved = subtree(node);
            QString sTarget =
                items[static_cast<qsizetype>(pick(static_cast<size_t>(items.size())))]->sLUID();
            // A target inside the moved subtree would put the subtree under itself, so the subtree
            // goes back under its current parent instead.
            const bool bInside = std::any_of(
                moved.begin(), moved.end(), [&](plat::TreeNode* p) { return p->Key() == sTarget; });
            if (bInside)
                sTarget = node.Parent()->Key();
            // The keys and parent keys are gathered before Remove takes the subtree out of the
            // tree. The moved components keep their ids and must then find their new nodes.
            std::vector<std::pair<QString, QString>> keys; // key, parent key
            for (plat::TreeNode* p : moved)
                keys.emplace_back(p->Key(), p == &node ? sTarget : p->Parent()->Key());
            mTree.Remove(node);
            for (const auto& [sKey, sParent] : keys)
                mTree.Add(sParent, plat::tvwChild, sKey, "n").SetTag(12);
        } else { // a new id
            // Ids run New1, New2, ... and never repeat, and byId is rekeyed so the checks below
            // look up the new id.
            const QString sOld = item.sLUID();
            const QString sNew = QStringLiteral("New%1").arg(++iNextId);
            node.SetKey(sNew);
            item.SetsLUID(sNew);
            byId.insert(sNew, byId.take(sOld));
        }
        // ASSERT stops at the first stale pointer, and the step number tells which change caused
        // it.
        for (const auto& r : byId) {
            ASSERT_EQ(r->pMyNode(), mTree.Find(r->sLUID())) << "step " << step;
            ASSERT_NE(r->pMyNode(), nullptr);
        }
        for (const auto& r : deleted)
            ASSERT_EQ(r->pMyNode(), nullptr) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ItemRandomTree, ::testing::Values(1u, 7u, 2024u));

// Each hook leaves a visible mark, so the test can tell that a call reached it.
class RecordingCalc : public IItemCalc {
public:
    void CalcHLHG(CItem& r) override { r.SetlVal(0, 4242); }
    void ErrorCheck(CItem& r) override { r.SetyErrorState(0, 1); }
    float fMyNetArea(CItem&) override { return 12.5f; }
    // Counts each rule run. For type 8, decimals 0 and 1 become decimal 1 plus 0.35, so with
    // decimal 1 at 0, reading decimal 0 gives 0.35.
    void BeforeFValRead(CItem& r, int16_t i) override {
        ++iReads;
        // Reading the item's own decimals from inside the rule does not run it again.
        if (r.iType() == 8 && i <= 1)
            r.SetfVal(i, r.fVal(1) + 0.35f);
    }
    int iReads = 0;
};

// The seat is held in an optional so that it can be destroyed partway through and the hook shown
// to be gone.
TEST_F(Item, CalculationIsReachedThroughTheInstalledHook) {
    auto infilt = mModel.rNewItem(8);
    EXPECT_THROW(infilt->CalcHLHG(), plat::ObjectMissingError);
    EXPECT_EQ(infilt->fVal(0), 0.0f); // no rule without a calculation

    RecordingCalc calc;
    std::optional<CCalcSeat> seat(std::in_place, mModel, calc);
    infilt->CalcHLHG();
    EXPECT_EQ(infilt->lVal(0), 4242);
    infilt->ErrorCheck();
    EXPECT_TRUE(infilt->bHasError());
    EXPECT_EQ(infilt->fMyNetArea(), 12.5f);

    // The read rule runs on fVal, not on the stored read nor on the copy.
    infilt->SetfVal(0, 0.2f);
    EXPECT_EQ(infilt->fValStored(0), 0.2f);
    auto copy = infilt->rCopyConstructor();
    EXPECT_EQ(calc.iReads, 0);
    EXPECT_EQ(copy->fValStored(0), 0.2f);
    EXPECT_EQ(infilt->fVal(0), 0.35f);
    EXPECT_EQ(calc.iReads, 1);
    // Destroying the seat uninstalls the calculation, so calls fail again.
    seat.reset();
    EXPECT_THROW(infilt->CalcHLHG(), plat::ObjectMissingError);
}

} // namespace
