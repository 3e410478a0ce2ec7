// Commercial Change All through the real controller, with a screen half that answers what
// the panel's lists show: the confirmation each type shows, what is copied, what is left
// as it was, and the doors' area that follows their new type.

#include "CommercialFixture.h"

#include "app/FakeItemScreen.h"
#include "commercial/calc/catalogues/CResWall.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "support/DialogQueue.h"

#include <set>

namespace {

using namespace commtest;
namespace cip = CommItemProps;

// The commercial kit with a recording screen half in place of the panels'.
class FakeScreenKit : public CCommercialKit {
public:
    FakeScreenKit() : CCommercialKit(CommercialEdition()) {}
    FakeItemScreen* pScreen = nullptr;

    ProgramParts MakeParts(CProgram& arCore) override {
        ProgramParts parts = CCommercialKit::MakeParts(arCore);
        mpScreen = std::make_unique<FakeItemScreen>(arCore.rBrain());
        pScreen = mpScreen.get();
        parts.pItemScreen = pScreen;
        return parts;
    }

private:
    std::unique_ptr<FakeItemScreen> mpScreen;
};

class CommercialChangeAll : public CommercialFixture {
protected:
    std::unique_ptr<IProgramKit> MakeKit() override {
        auto pKit = std::make_unique<FakeScreenKit>();
        mpKit = pKit.get();
        return pKit;
    }
    void SetUp() override {
        CommercialFixture::SetUp();
        pScreen = mpKit->pScreen;
    }
    // Runs Change All on the component, answered as given; the box shown.
    plat::MsgBoxCall ChangeAll(const std::shared_ptr<CItem>& arItem, int aiAnswer = plat::vbOK) {
        Show(arItem);
        DialogQueue boxes;
        boxes.ExpectMsgBox(aiAnswer);
        Brain().EV_ChangeAll();
        return boxes.Shown().empty() ? plat::MsgBoxCall{} : boxes.Shown().back();
    }

    FakeScreenKit* mpKit = nullptr;
    FakeItemScreen* pScreen = nullptr;
};

// Every type that offers Change All, its title and text; the lists quote their current
// texts (here "<tag>").
TEST_F(CommercialChangeAll, EachTypeConfirmsWithItsOwnText) {
    auto job = AddCalculatedJob();
    auto wall = Add(job, kWall, "Wall");
    auto ceiling = Add(job, kCeiling, "Ceiling");
    const QString sHead = "If you click on OK, I will change all the other ";
    const struct {
        int iType;
        std::shared_ptr<CItem> owner;
        const char* sTitle;
        QString sText;
    } rows[] = {
        {kCeiling, job, "Change All Ceilings",
         sHead + "ceilings to be:\r\n\t<LstCeilingType>\r\n\t<LstCeilingConstr>\r\n"
                 "\t<LstCeilingColor>\r\n\t<LstCeilingFloorCover>\r\n\t<LstCeilingDeckInsul>\r\n"
                 "\t<LstCeilingInsulNA>\r\n\t<LstCeilingInsul>\r\n"
                 "I will set their summer and winter temperature differences too."},
        {kDoor, wall, "Change All Doors",
         sHead + "doors to be:\r\n\t<LstDoorType>\r\n\t<LstDoorConstr>\r\n\t<LstDoorStorm>\r\n"
                 "I won't change their quantity or the number of openings."},
        {kFloor, job, "Change All Floors",
         sHead + "floors to be:\r\n\t<LstFloorLoc>\r\n\tType: <LstFloorType>\r\n"
                 "\tInsulation: <LstFloorInsul>\r\n"
                 "I won't change their area (or perimeter if applicable)."},
        {kPartition, job, "Change All Partitions",
         sHead + "partitions to be:\r\n\t<LstPartitionConstr>\r\n\t<LstPartitionFinish>\r\n"
                 "\tInsulation: <LstPartitionInsul>\r\n"
                 "I won't change their area or their temperature differences."},
        {kSkylight, ceiling, "Change All Skylights",
         sHead + "skylights to be:\r\n\t<LstSkylightType>\r\n\t<LstSkylightTreatment>\r\n"
                 "I won't change their area, direction, or angle."},
        {kWall, job, "Change All Walls",
         sHead + "walls to be:\r\n\t<LstWallType>\r\n\t<LstWallInsul>\r\n\t<LstWallColor>\r\n"},
        {kWindow, wall, "Change All Windows",
         sHead + "windows to be:\r\n\t<LstWindowPanes>\r\n\t<LstWindowThickness>\r\n"
                 "\t<LstWindowTreatment>\r\n\t<LstWindowInsideShading>\r\n"
                 "I won't change the settings for outside shading"},
    };
    for (const auto& r : rows) {
        auto first = r.iType == kWall ? wall : r.iType == kCeiling ? ceiling : nullptr;
        if (!first)
            first = Add(r.owner, r.iType, "One");
        Add(r.owner, r.iType, "Two");
        Show(first);
        EXPECT_EQ(sACD(), "-CDX") << r.sTitle;
        const plat::MsgBoxCall box = ChangeAll(first, plat::vbCancel);
        EXPECT_EQ(box.sTitle, r.sTitle);
        EXPECT_EQ(box.sPrompt, r.sText) << r.sTitle;
        EXPECT_EQ(box.iStyle, plat::vbOKCancel | plat::vbDefaultButton2);
    }
}

// The ceiling's text follows its panel: the colour list and the temperature-difference
// sentence only while shown, the one third list the panel carries, no insulation line
// for "Not applicable". Every slot is copied whatever the text says.
TEST_F(CommercialChangeAll, CeilingTextFollowsThePanelAndEverySlotIsCopied) {
    auto job = AddCalculatedJob();
    auto set = [](int aiType) {
        return [aiType](CItem& i) {
            for (int16_t s = 0; s <= 6; ++s)
                i.SetiProps(s, aiType * 10 + s);
            i.SetiProps(cip::Ceiling::iType, aiType);
        };
    };
    auto a = Add(job, kCeiling, "Roof", set(2));
    auto b = Add(job, kCeiling, "Office", set(1));
    pScreen->selectedTexts = {{"LstCeilingType", "Flat roof, with ceiling"},
                              {"LstCeilingConstr", "Steel deck"},
                              {"LstCeilingColor", "Dark"},
                              {"LstCeilingDeckInsul", "R-10"},
                              {"LstCeilingInsul", "Not applicable"}};
    pScreen->hiddenTags = {"LstCeilingFloorCover", "LstCeilingInsulNA", "TempDWinter"};
    const plat::MsgBoxCall box = ChangeAll(a);
    EXPECT_EQ(box.sPrompt, "If you click on OK, I will change all the other ceilings to be:\r\n"
                           "\tFlat roof, with ceiling\r\n\tSteel deck\r\n\tDark\r\n\tR-10\r\n");
    for (int16_t s = 0; s <= 6; ++s)
        EXPECT_EQ(b->iProps(s), a->iProps(s)) << s;

    pScreen->selectedTexts = {{"LstCeilingType", "Below unconditioned space"},
                              {"LstCeilingConstr", "Wood frame"},
                              {"LstCeilingFloorCover", "Carpet"},
                              {"LstCeilingInsul", "R-19"}};
    pScreen->hiddenTags = {"LstCeilingColor", "LstCeilingDeckInsul", "LstCeilingInsulNA"};
    EXPECT_EQ(ChangeAll(b, plat::vbCancel).sPrompt,
              "If you click on OK, I will change all the other ceilings to be:\r\n"
              "\tBelow unconditioned space\r\n\tWood frame\r\n\tCarpet\r\n\tR-19\r\n"
              "I will set their summer and winter temperature differences too.");
}

// With three walls, the other two take type, insulation and colour, keep their directions
// and areas, are written, and the building is calculated again.
TEST_F(CommercialChangeAll, WallsTakeTheConstructionAndKeepTheirPlace) {
    auto job = AddCalculatedJob();
    auto wall = [](int aiType, int aiDir, float afArea) {
        return [=](CItem& i) {
            i.SetiProps(cip::Wall::iType, aiType);
            i.SetiProps(cip::Wall::iInsul, 1);
            i.SetiProps(cip::Wall::iColor, 1);
            i.SetiProps(cip::Wall::iDirection, aiDir);
            i.rAreaInfo()->SetfArea(afArea);
        };
    };
    auto a = Add(job, kWall, "A", wall(3, dirN, 100));
    auto b = Add(job, kWall, "B", wall(1, dirE, 200));
    auto c = Add(job, kWall, "C", wall(1, dirS, 300));
    a->SetiProps(cip::Wall::iColor, 2); // stored by Change before
    const int32_t lGainBefore = Store().rBuildingItem()->lVal(2);
    const plat::MsgBoxCall box = ChangeAll(a);
    EXPECT_EQ(box.sTitle, "Change All Walls");
    const struct {
        std::shared_ptr<CItem> item;
        int iDir;
        float fArea;
    } rows[] = {{b, dirE, 200}, {c, dirS, 300}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.item->iProps(cip::Wall::iType), 3);
        EXPECT_EQ(r.item->iProps(cip::Wall::iColor), 2);
        EXPECT_EQ(r.item->iProps(cip::Wall::iDirection), r.iDir);
        EXPECT_FLOAT_EQ(r.item->rAreaInfo()->fArea(), r.fArea);
    }
    EXPECT_NE(Store().rBuildingItem()->lVal(2), lGainBefore);
    // Written: read back, the walls hold the new type.
    const QString sName = QFileInfo(program->rDataMgr().sJobFile()).fileName();
    Brain().EV_StartNewJob();
    ASSERT_TRUE(program->rDataMgr().bLoadJob(sName));
    for (const auto& r : Store().rBldg()) {
        if (r->iType() == kWall) {
            EXPECT_EQ(r->iProps(cip::Wall::iType), 3) << r->sProps(0).toStdString();
        }
    }
}

// Each type's rule copies exactly its own slots: every other whole number stays the
// target's, and only a door's area follows (its own number of doors times its new type's
// area per door); every other area stays.
TEST_F(CommercialChangeAll, EachTypeCopiesExactlyItsSlots) {
    auto job = AddCalculatedJob();
    auto wall = Add(job, kWall, "Wall");
    auto ceiling = Add(job, kCeiling, "Ceiling");
    const struct {
        int iType;
        std::shared_ptr<CItem> owner;
        std::set<int16_t> copied;
    } rows[] = {
        {kCeiling, job, {0, 1, 2, 3, 4, 5, 6}},
        {kDoor, wall, {cip::Door::iType, cip::Door::iConstr, cip::Door::iStorm}},
        {kFloor, job, {0, 1, 2}},
        {kPartition, job, {0, 1, 2}},
        {kSkylight, ceiling, {0, 1}},
        {kWall, job, {0, 1, 2}},
        // Panes, thickness, treatment and inside shading; not the outside shading.
        {kWindow, wall, {0, 1, 2, 3}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.iType);
        // Every slot of the model and of the target told apart; the model's door type (its
        // slot 1) is a real one.
        const auto fill = [](int aiBase) {
            return [aiBase](CItem& i) {
                for (int16_t s = 0; s < i.iIPropsCount(); ++s)
                    i.SetiProps(s, aiBase + s);
                if (CAreaInfo* p = i.rAreaInfo())
                    p->SetfArea(static_cast<float>(aiBase * 10));
            };
        };
        auto model = r.iType == kWall ? wall : r.iType == kCeiling ? ceiling : nullptr;
        if (model)
            fill(1)(*model);
        else
            model = Add(r.owner, r.iType, "Model", fill(1));
        auto target = Add(r.owner, r.iType, "Target", fill(21));
        ASSERT_NE(target, nullptr);
        ChangeAll(model);
        for (int16_t s = 0; s < target->iIPropsCount(); ++s) {
            const int32_t lExpected = r.copied.count(s) ? model->iProps(s) : 21 + s;
            EXPECT_EQ(target->iProps(s), lExpected) << "slot " << s;
        }
        const float fArea = r.iType == kDoor
                                ? static_cast<float>(target->iProps(cip::Door::iQuantity)) *
                                      rCommercialKit(*program).rCalc().rDoors().fGetArea(
                                          model->iProps(cip::Door::iType))
                                : 210.0f;
        EXPECT_FLOAT_EQ(target->rAreaInfo()->fArea(), fArea);
        Show(job); // the next type's buttons
    }
}

// A door keeps its number of doors and openings and takes the area of that many doors
// of its new type; Cancel changes nothing.
TEST_F(CommercialChangeAll, DoorsTakeTheAreaOfTheirNewType) {
    auto job = AddCalculatedJob();
    auto wall = Add(job, kWall, "Wall");
    auto door = [](int aiQty, int aiType, int aiOpenings) {
        return [=](CItem& i) {
            i.SetiProps(cip::Door::iQuantity, aiQty);
            i.SetiProps(cip::Door::iType, aiType);
            i.SetiProps(cip::Door::iOpenings, aiOpenings);
            i.rAreaInfo()->SetfArea(20.0f * aiQty);
        };
    };
    auto freight = Add(wall, kDoor, "Freight", door(1, 8, 2));
    auto entry = Add(wall, kDoor, "Entry", door(3, 3, 12));
    ChangeAll(freight, plat::vbCancel);
    EXPECT_EQ(entry->iProps(cip::Door::iType), 3);
    EXPECT_FLOAT_EQ(entry->rAreaInfo()->fArea(), 60);
    ChangeAll(freight);
    EXPECT_EQ(entry->iProps(cip::Door::iType), 8);
    EXPECT_EQ(entry->iProps(cip::Door::iQuantity), 3);
    EXPECT_EQ(entry->iProps(cip::Door::iOpenings), 12);
    EXPECT_FLOAT_EQ(entry->rAreaInfo()->fArea(), 3 * 120);
}

// Every value a component keeps in a file: its texts, whole numbers, decimals and area.
QStringList KeptValues(const CItem& arItem) {
    QStringList as;
    for (int16_t i = 0; i < arItem.iSPropsCount(); ++i)
        as << "s" + QString::number(i) + "=" + arItem.sProps(i);
    for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
        as << "i" + QString::number(i) + "=" + QString::number(arItem.iProps(i));
    for (int16_t i = 0; i < arItem.iFValCount(); ++i)
        as << "f" + QString::number(i) + "=" + QString::number(arItem.fValStored(i));
    if (const CAreaInfo* p = arItem.rAreaInfo())
        as << QStringLiteral("area=%1").arg(static_cast<double>(p->fArea()), 0, 'g', 9);
    return as;
}

// A Change All whose new constructions would make a load too large to calculate changes
// nothing: every other component, the type's template, the job file and the building's
// loads stay as they were.
TEST_F(CommercialChangeAll, RefusedWhenALoadWouldBeTooLargeAndNothingChanges) {
    auto job = AddCalculatedJob();
    // The wall constructions with the highest and the lowest U-factor.
    struct Choice {
        int iType = 0, iInsul = 0;
        float fU = 0;
    } high, low;
    const CResWall& walls = rCommercialKit(*program).rCalc().rWalls();
    for (int t = 1; t <= 11; ++t) {
        for (int i = 1; i <= 12; ++i) {
            float fU = 0;
            QString sGroup;
            walls.FetchUandWt(t, i, fU, sGroup);
            if (fU <= 0)
                continue;
            if (fU > high.fU)
                high = {t, i, fU};
            if (low.fU == 0 || fU < low.fU)
                low = {t, i, fU};
        }
    }
    ASSERT_GT(high.fU, 3 * low.fU);
    const auto wall = [](const Choice& c, float afArea) {
        return [=](CItem& i) {
            i.SetiProps(cip::Wall::iType, c.iType);
            i.SetiProps(cip::Wall::iInsul, c.iInsul);
            i.SetiProps(cip::Wall::iColor, 1);
            i.SetiProps(cip::Wall::iDirection, dirN);
            i.rAreaInfo()->SetfArea(afArea);
        };
    };
    auto model = Add(job, kWall, "Model", wall(high, 1000));
    const double dHighPerFt = model->lVal(cip::lLoss) / 1000.0;
    ASSERT_GT(dHighPerFt, 0);
    // Sound with its own construction, too large with the model's.
    auto big =
        Add(job, kWall, "Big", wall(low, static_cast<float>(1.5 * 2147483647.0 / dHighPerFt)));
    ASSERT_NE(big, nullptr);
    ASSERT_GT(big->lVal(cip::lLoss), 0);
    // Shown, the model is what the template follows (a node's click copies it there).
    Show(model);
    const QStringList bigBefore = KeptValues(*big);
    const QStringList templateBefore = KeptValues(*Store().rDefaultObj(kWall));
    const QByteArray fileBefore = JobBytes();
    const int32_t lLossBefore = Store().rBuildingItem()->lVal(cip::lLoss);
    const QString sBigNode = Node(big).Text();

    DialogQueue boxes;
    boxes.ExpectMsgBox(plat::vbOK); // the question
    boxes.ExpectMsgBox(plat::vbOK); // the refusal
    Brain().EV_ChangeAll();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(boxes.sLastPrompt().contains("none was changed"))
        << boxes.sLastPrompt().toStdString();
    EXPECT_EQ(KeptValues(*big), bigBefore);
    EXPECT_EQ(Node(big).Text(), sBigNode);
    EXPECT_EQ(KeptValues(*Store().rDefaultObj(kWall)), templateBefore);
    EXPECT_EQ(JobBytes(), fileBefore);
    EXPECT_EQ(Store().rBuildingItem()->lVal(cip::lLoss), lLossBefore);
}

} // namespace
