// The commercial edition's tables, the value arrays they give each type, the commercial
// item rules (directions, templates) and the node images of validation states.

#include "commercial/calc/CNodeImageC.h"
#include "CommModelFixture.h"
#include "model/CAreaInfo.h"
#include "model/CClassWides.h"
#include "model/CDomainConvert.h"
#include "model/Enums.h"

namespace {

TEST(CommercialEdition, TypeKeysAndOrder) {
    const Edition& e = CommercialEdition();
    CDomainConvert convert(e);
    EXPECT_EQ(convert.TypeToKey(ctCeiling), QString("Ceiling"));
    EXPECT_EQ(convert.TypeToKey(ctJob), QString("Job"));
    EXPECT_EQ(convert.TypeToKey(ctWindow), QString("Window"));
    // The values 15, -1 and 99 lie outside the edition's types, so TypeToKey gives an empty string
    // for them instead of failing.
    for (int iBad : {15, -1, 99})
        EXPECT_TRUE(convert.TypeToKey(iBad).isEmpty()) << iBad;

    // aiOrder[i] is the type number shown at position i. Each of 0 to 14 appears exactly once, so
    // the order is a permutation of all fifteen types.
    const int aiOrder[] = {6, 1, 12, 4, 13, 14, 2, 9, 0, 11, 3, 10, 5, 7, 8};
    ASSERT_EQ(convert.iOrderCount(), 15);
    for (int16_t i = 0; i < 15; ++i)
        EXPECT_EQ(convert.enOrderToType(i), aiOrder[i]) << i;

    EXPECT_EQ(e.sSignature, QString("qvntcomm4000"));
    EXPECT_EQ(e.sExtension, QString(".hdb"));
    EXPECT_EQ(e.sDefaultsFile, QString("sysres/sys4000.hdb"));
    EXPECT_EQ(e.sAppName, QString("QuorventComm4"));
    EXPECT_EQ(e.sDefaultJobFolder, QString("Quorvent Jobs/Commercial 4/"));
    EXPECT_EQ(e.sMainCaption, QString("Quorvent Commercial 4.0.70A"));
}

// The class-wide tables hold 16 slots although types run 0 to 14. Slot 15 exists but is blank: no
// caption, not single, and no props. Only index 16 throws SubscriptError.
TEST(CommercialEdition, ClassWideTablesHaveSixteenSlots) {
    CClassWides cw;
    cw.InitClassWides(CommercialEdition());
    ASSERT_EQ(cw.iTableSize(), 16);
    EXPECT_EQ(cw.CWsItemButtonCaption(ctInfilt), QString("Infilt/Exhaust"));
    EXPECT_EQ(cw.CWsItemButtonCaption(ctPeople), QString("People/Vent"));
    EXPECT_EQ(cw.CWsItemButtonCaption(ctTime), QString("Time of Load"));
    EXPECT_TRUE(cw.CWsItemButtonCaption(15).isEmpty());
    EXPECT_FALSE(cw.CWbSingle(15));
    EXPECT_EQ(cw.CWiIPropsCount(15), 0);
    EXPECT_THROW(cw.CWbSingle(16), plat::SubscriptError);

    // Single: Design, Infilt, Job and Time only.
    for (int t = 0; t <= 14; ++t) {
        // Exactly these four types must report single, and every other type from 0 to 14 must
        // report false.
        const bool bSingle = t == ctDesign || t == ctInfilt || t == ctJob || t == ctTime;
        EXPECT_EQ(cw.CWbSingle(t), bSingle) << t;
        // The seven types here must report an area, and all others must not. CommItemArrays checks
        // this against whether a new item gets an area record.
        const bool bArea = t == ctCeiling || t == ctDoor || t == ctFloor || t == ctPartition ||
                           t == ctSkylight || t == ctWall || t == ctWindow;
        EXPECT_EQ(cw.CWbHasArea(t), bArea) << t;
    }

    // ResultsTable holds 14 named rows, indexed by the cr constants rather than by type number.
    ASSERT_EQ(cw.ResultsTable.size(), 14u);
    EXPECT_EQ(cw.ResultsTable[crFloors].sName, QString("Floors"));
    EXPECT_EQ(cw.ResultsTable[crDoorLeakage].sName, QString("Door Leakage"));
    EXPECT_EQ(cw.ResultsTable[crVentilation].sName, QString("Ventilation"));
    EXPECT_EQ(cw.ResultsTable[crMiscellaneous].sName, QString("Miscellaneous"));
}

// The last index of each value array and whether the type has an area record.
struct ArrayBounds {
    int iType;
    // Each bound is the array's count minus one, so 0 means a single slot. For example, the Job's
    // iS of 9 means ten text slots.
    int iS, iI, iF, iL;
};
// There is one entry for each type from 0 to 14, so the loop below covers every type exactly once.
const ArrayBounds kBounds[] = {
    {ctCeiling, 0, 6, 3, 3},   {ctDesign, 1, 9, 1, 3},  {ctDoor, 0, 4, 3, 5},
    {ctDuct, 0, 15, 3, 3},     {ctFloor, 0, 4, 3, 3},   {ctInfilt, 0, 2, 1, 3},
    {ctJob, 9, 0, 1, 5},       {ctLights, 0, 14, 1, 3}, {ctMisc, 0, 7, 1, 3},
    {ctPartition, 0, 4, 3, 3}, {ctPeople, 0, 3, 1, 5},  {ctSkylight, 0, 3, 3, 3},
    {ctTime, 0, 0, 1, 3},      {ctWall, 1, 3, 4, 3},    {ctWindow, 0, 4, 4, 3},
};

class CommItemArrays : public CommModelFixture {};

TEST_F(CommItemArrays, EveryTypeGetsItsArrays) {
    for (const ArrayBounds& b : kBounds) {
        auto r = mModel.rNewItem(b.iType, QStringLiteral("empty"));
        EXPECT_EQ(r->iSPropsCount() - 1, b.iS) << b.iType;
        EXPECT_EQ(r->iIPropsCount() - 1, b.iI) << b.iType;
        EXPECT_EQ(r->iFValCount() - 1, b.iF) << b.iType;
        EXPECT_EQ(r->iLValCount() - 1, b.iL) << b.iType;
        EXPECT_EQ(r->rAreaInfo() != nullptr, mModel.rClassWides().CWbHasArea(b.iType)) << b.iType;
    }
    // A type number past the tables is refused when the item is created, with CorruptJobError, not
    // with the tables' SubscriptError.
    EXPECT_THROW(mModel.rNewItem(16, QStringLiteral("empty")), CorruptJobError);
}

TEST_F(CommItemArrays, OnlyWallsAndSkylightsHaveADirection) {
    struct Case {
        int iType;
        int16_t iSlot;
        const char* sDir;
    };
    // A Window's slot 4 is its outside shading and a Door's its openings: never a direction.
    const Case cases[] = {{ctWall, 3, "S"},     {ctSkylight, 3, "H"}, {ctWindow, 4, ""},
                          {ctWindow, 3, ""},    {ctDoor, 4, ""},      {ctCeiling, 4, ""},
                          {ctPartition, 3, ""}, {ctPeople, 3, ""}};
    for (const Case& c : cases) {
        auto r = mModel.rNewItem(c.iType, QStringLiteral("empty"));
        // Every case writes a direction value into the slot: dirH for a skylight and dirS
        // otherwise. Only a Wall or Skylight at slot 3 turns that value into a letter; the same
        // value elsewhere gives an empty sDir.
        r->SetiProps(c.iSlot, c.iType == ctSkylight ? dirH : dirS);
        EXPECT_EQ(r->sDir(), QString(c.sDir)) << c.iType << " slot " << c.iSlot;
    }
}

class CommTemplates : public CommModelFixture {
protected:
    // Registers an item under the type's default key with the LUID DefaultObj. A stored item's
    // UpdateDefaultObjToMe then finds this template. It is returned so the test can read what was
    // copied into it.
    std::shared_ptr<CItem> Template(int aiType) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("empty"));
        r->SetsLUID(QStringLiteral("DefaultObj"));
        r->SetbIsDefault(true);
        Store().rDefaultObjs().Add(r, Store().sDefaultObjKey(aiType));
        return r;
    }
};

TEST_F(CommTemplates, DoorTemplateKeepsChoicesWithOneDoorAndNoOpenings) {
    auto tmpl = Template(ctDoor);
    auto door = Stored(ctDoor);
    door->SetsProps(cip::sName, "Front doors");
    // These values go into slots 0 to 4. The quantity of 3 becomes 1 in the template, the 7, 2 and
    // 4 are copied, and the 12 openings become 0.
    const int32_t aValues[] = {3, 7, 2, 4, 12};
    for (int16_t i = 0; i < 5; ++i)
        door->SetiProps(i, aValues[i]);
    door->SetfVal(cip::fUHeating, 0.5f);
    door->UpdateDefaultObjToMe();
    EXPECT_EQ(tmpl->iProps(cip::Door::iQuantity), 1);
    EXPECT_EQ(tmpl->iProps(cip::Door::iType), 7);
    EXPECT_EQ(tmpl->iProps(cip::Door::iConstr), 2);
    EXPECT_EQ(tmpl->iProps(cip::Door::iStorm), 4);
    EXPECT_EQ(tmpl->iProps(cip::Door::iOpenings), 0);
    // The heating U value set on the door is not copied, so the template's stored value stays 0.
    EXPECT_EQ(tmpl->fValStored(cip::fUHeating), 0.0f);
    EXPECT_TRUE(tmpl->sProps(cip::sName).isEmpty()); // the template keeps its own name
}

TEST_F(CommTemplates, WallTemplateFacesNorthWithTheWallsHeight) {
    auto tmpl = Template(ctWall);
    // The template starts with a height of 40. After the update it still has 40, while fFt2 and
    // fIn2 come from the wall.
    tmpl->rAreaInfo()->SetfFt1(40.0f);
    auto wall = Stored(ctWall);
    wall->SetsProps(cip::Wall::sGroupLetter, "C");
    wall->SetiProps(cip::Wall::iType, 5);
    wall->SetiProps(cip::Wall::iDirection, dirS);
    wall->rAreaInfo()->SetfFt1(20.0f);
    wall->rAreaInfo()->SetfFt2(9.0f);
    wall->rAreaInfo()->SetfIn2(6.0f);
    wall->UpdateDefaultObjToMe();
    // The wall faces south, but the template is set to face north.
    EXPECT_EQ(tmpl->iProps(cip::Wall::iDirection), dirN);
    EXPECT_EQ(tmpl->iProps(cip::Wall::iType), 5);
    EXPECT_EQ(tmpl->sProps(cip::Wall::sGroupLetter), QString("C"));
    EXPECT_EQ(tmpl->rAreaInfo()->fFt2(), 9.0f);
    EXPECT_EQ(tmpl->rAreaInfo()->fIn2(), 6.0f);
    EXPECT_EQ(tmpl->rAreaInfo()->fFt1(), 40.0f); // only the height carries over
}

TEST_F(CommTemplates, JobTemplateKeepsCityStateAndDate) {
    auto tmpl = Template(ctJob);
    auto job = NewJob("Main Street Offices");
    // Ten text slots are filled. Only city, state and created are copied; the other seven must
    // come back empty in the template.
    const char* asTexts[] = {
        "Main Street Offices", "12",          "Suite 4", "Springfield", "IL", "62701", "555-0100",
        "Two floors",          "Main Street", "3/7/2026"};
    for (int16_t i = 0; i < 10; ++i)
        job->SetsProps(i, asTexts[i]);
    job->UpdateDefaultObjToMe();
    for (int16_t i = 0; i < 10; ++i) {
        const bool bKept = i == cip::Job::sCity || i == cip::Job::sState || i == cip::Job::sCreated;
        EXPECT_EQ(tmpl->sProps(i), bKept ? QString(asTexts[i]) : QString()) << i;
    }
}

TEST_F(CommTemplates, QuantitiesOfOneComponentAreReset) {
    struct Case {
        int iType;
        std::vector<int16_t> aiCleared; // every other slot is copied
    };
    // For Duct, Lights and Misc, the cleared lists name every whole-number slot, matching their
    // bounds of 15, 14 and 7. Infilt and People clear two slots each, and the other types copy
    // every slot.
    const Case cases[] = {
        {ctDuct, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {ctLights, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {ctMisc, {0, 1, 2, 3, 4, 5, 6, 7}},
        {ctInfilt, {cip::Infilt::iExhaust, cip::Infilt::iVolume}},
        {ctPeople, {cip::People::iQuantity, cip::People::iFreshAirCFM}},
        {ctCeiling, {}},
        {ctDesign, {}},
        {ctFloor, {}},
        {ctPartition, {}},
        {ctSkylight, {}},
        {ctWindow, {}},
    };
    for (const Case& c : cases) {
        auto tmpl = Template(c.iType);
        auto item = Stored(c.iType);
        // Writing 10 + i gives each slot a distinct non-zero value, so a cleared slot (0) cannot
        // be mistaken for a copied one.
        for (int16_t i = 0; i < item->iIPropsCount(); ++i)
            item->SetiProps(i, 10 + i);
        item->UpdateDefaultObjToMe();
        for (int16_t i = 0; i < item->iIPropsCount(); ++i) {
            const bool bCleared =
                std::find(c.aiCleared.begin(), c.aiCleared.end(), i) != c.aiCleared.end();
            EXPECT_EQ(tmpl->iProps(i), bCleared ? 0 : 10 + i) << c.iType << " slot " << i;
        }
    }
}

TEST_F(CommTemplates, TimeTemplateTakesTheName) {
    auto tmpl = Template(ctTime);
    auto time = Stored(ctTime);
    // Unlike the Door template, the Time template takes the item's name, trailing space included.
    time->SetsProps(cip::sName, "Time 1:00 PM ");
    time->SetiProps(cip::Time::iPeakHour, ph1PM);
    time->UpdateDefaultObjToMe();
    EXPECT_EQ(tmpl->sProps(cip::sName), QString("Time 1:00 PM "));
    EXPECT_EQ(tmpl->iProps(cip::Time::iPeakHour), ph1PM);
}

class CommNodeImages : public CommModelFixture {};

TEST_F(CommNodeImages, LowestSlotThatHoldsAnythingDecides) {
    auto job = NewJob("Offices");
    auto wall = Add(ctWall, "N Wall", job);
    auto floor = Add(ctFloor, "Floor", job);
    struct Case {
        std::shared_ptr<CItem> rItem;
        std::array<uint8_t, 3> ayState;
        const char* sImage;
    };
    // The slots are checked from 0 up, and the first one holding an error or warning picks the
    // image; a warning in slot 0 beats an error in slot 1. When all slots are clear, the floor
    // shows Leaf and the wall shows Collapsed.
    const Case cases[] = {
        {floor, {ekWarning, ekError, ekNone}, "Warning"},
        {floor, {ekNone, ekError, ekWarning}, "Error"},
        {floor, {ekNone, ekNone, ekWarning}, "Warning"},
        {floor, {ekNone, ekNone, ekNone}, "Leaf"},
        {wall, {ekNone, ekNone, ekNone}, "Collapsed"},
        {wall, {ekError, ekNone, ekNone}, "Error"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            c.rItem->SetyErrorState(i, c.ayState[static_cast<size_t>(i)]);
        CNodeImageC::AdjustMyNodeImage(*c.rItem, mHost);
        EXPECT_EQ(c.rItem->rMyNode().Image(), QString(c.sImage))
            << int(c.ayState[0]) << int(c.ayState[1]) << int(c.ayState[2]);
    }
    // A value that is neither an error nor a warning leaves the image as it is.
    floor->SetyErrorState(0, 7);
    CNodeImageC::AdjustMyNodeImage(*floor, mHost);
    EXPECT_EQ(floor->rMyNode().Image(), QString("Leaf"));
}

class CommSiblingOrder : public CommModelFixture {
protected:
    QStringList Children(const std::shared_ptr<CItem>& arParent) {
        QStringList as;
        // Walks from the first child through Next siblings, collecting node texts in display
        // order.
        for (const plat::TreeNode* p = arParent->rMyNode().Child(); p; p = p->Next())
            as << p->Text();
        return as;
    }
};

TEST_F(CommSiblingOrder, NewNodesFollowTheirOwnTypeBeforeLaterTypes) {
    auto job = NewJob("Offices");
    Add(ctPartition, "Partition", job);
    auto wall = Add(ctWall, "Wall 1", job);
    Add(ctTime, "Time", job);
    Add(ctDesign, "Design", job);
    Add(ctMisc, "Misc", job);
    Add(ctFloor, "Floor", job);
    Add(ctWall, "Wall 2", job);
    Add(ctPeople, "People", job);
    Add(ctDuct, "Duct", job);
    // The items are added in mixed order, but siblings come out grouped by type. Wall 2 lands
    // right after Wall 1 rather than at the end, so a new node goes after the last node of its own
    // type and before later types.
    EXPECT_EQ(Children(job), QStringList({"Design", "Time", "Floor", "Wall 1", "Wall 2",
                                          "Partition", "Duct", "People", "Misc"}));

    Add(ctWindow, "Window 1", wall);
    Add(ctDoor, "Door 1", wall);
    Add(ctWindow, "Window 2", wall);
    Add(ctDoor, "Door 2", wall);
    // Windows and doors were added alternately, yet both windows come before both doors under the
    // wall.
    EXPECT_EQ(Children(wall), QStringList({"Window 1", "Window 2", "Door 1", "Door 2"}));
}

} // namespace
