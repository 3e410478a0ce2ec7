// Entries the job cannot hold are refused before anything is stored: a number box whose
// text its slot cannot hold, and a component whose loads would be too large to calculate
// (Add, Change, Change All); a job whose calculation still overflows shows no load.

#include "BrainFixture.h"
#include "ItemScreenFixture.h"

#include "calc/CCalcR.h"
#include "calc/EnumsR.h"
#include "model/CClassWides.h"
#include "model/CDataMgr.h"
#include "model/CModel.h"
#include "panels/CDesignPanel.h"
#include "panels/ResultsPresenter.h"
#include "platform/widgets/Label.h"
#include "support/DialogQueue.h"
#include "ui/CArea.h"
#include "ui/CResults.h"

#include <QFileInfo>
#include <QtTest/QTest>

namespace {

constexpr float kHugeArea = 99999999999.0f;

class Refusal : public BrainFixture {
protected:
    // A calculable house: the usual job with Design Conditions and Infiltration.
    void MakeCalculableHouse() {
        MakeHouse();
        Add(job, kDesign, "Design");
        Add(job, kInfilt, "Infilt");
    }
    std::shared_ptr<CItem> Wall(const std::shared_ptr<CItem>& arRoom, float afArea,
                                int aiType = 1) {
        return Add(arRoom, kWall, "Wall", [=](CItem& i) {
            i.SetiProps(0, aiType);
            i.SetiProps(1, 1);
            i.SetiProps(2, 1);
            i.SetiProps(3, 8);
            i.rAreaInfo()->SetfArea(afArea);
        });
    }
    qint64 iFileSize() { return QFileInfo(program->rDataMgr().sJobFile()).size(); }
    int32_t lBldgLoss() { return store().rBuildingItem()->lVal(lsLoss); }
    ResultsLabels Results() {
        return ResultsPresenter::Labels(store(), program->rModel().rClassWides().ResultsTable,
                                        nullptr, brain().sLoadsNotAvailable());
    }
};

TEST_F(Refusal, AddOfAComponentWhoseLoadsCannotBeCalculatedStoresNothing) {
    MakeCalculableHouse();
    const auto wall = Wall(room, 100);
    const int32_t lLoss = lBldgLoss();
    ASSERT_GT(lLoss, 0);
    const int iCount = store().rBldg().Count();
    const QStringList nodes = Children(Node(room));
    const qint64 iSize = iFileSize();

    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    const float fTemplateArea = store().rDefaultObj(kWall)->rAreaInfo()->fArea();
    screen->enter = [](CItem& i) { i.rAreaInfo()->SetfArea(kHugeArea); };
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    brain().EV_AddCurrentObj();
    screen->enter = nullptr;

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.sLastPrompt().contains("too large to calculate"))
        << dialogs.sLastPrompt().toStdString();
    EXPECT_EQ(store().rBldg().Count(), iCount);
    EXPECT_EQ(Children(Node(room)), nodes);
    EXPECT_EQ(tree().SelectedItem(), &Node(room));
    EXPECT_EQ(iFileSize(), iSize);
    EXPECT_EQ(lBldgLoss(), lLoss);
    EXPECT_TRUE(Results().sMessage.isEmpty());
    // The template keeps its own area: the next wall does not start from the refused one.
    EXPECT_FLOAT_EQ(store().rDefaultObj(kWall)->rAreaInfo()->fArea(), fTemplateArea);

    // The next Add of a sound wall goes where the refused one would have gone.
    const auto second = Wall(room, 50);
    EXPECT_EQ(Node(second).Parent(), &Node(room));
    EXPECT_GT(lBldgLoss(), lLoss);
    (void)wall;
}

TEST_F(Refusal, ChangeAndChangeAllKeepTheComponentsAsTheyWere) {
    MakeCalculableHouse();
    auto wall = Wall(room, 100);
    const int32_t lLoss = lBldgLoss();
    const int32_t lWallLoss = wall->lVal(lsLoss);
    brain().ForgetLastClickedNode();
    Click(Node(wall));
    screen->enter = [](CItem& i) {
        i.rAreaInfo()->SetfArea(kHugeArea);
        i.SetsProps(0, "Renamed");
    };
    const qint64 iSize = iFileSize();
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        brain().EV_ChangeCurrentObj();
        EXPECT_TRUE(dialogs.sLastPrompt().contains("not changed"));
    }
    screen->enter = nullptr;
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 100);
    EXPECT_EQ(wall->sProps(0), "Wall");
    EXPECT_EQ(Node(wall).Text(), "Wall");
    EXPECT_EQ(wall->lVal(lsLoss), lWallLoss);
    EXPECT_EQ(lBldgLoss(), lLoss);
    EXPECT_EQ(iFileSize(), iSize);

    // Change All: a wall type with a larger U would take a big wall past 32 bits. The
    // two types are the ones with the highest and the lowest loss per square foot, the
    // area chosen from them.
    struct Choice {
        int iType = 0, iCavity = 0, iExterior = 0;
        float fU = 0;
    } high, low;
    for (int t = 1; t <= 12; ++t)
        for (int c = 1; c <= 12; ++c)
            for (int e = 1; e <= 12; ++e) {
                float fU = 0;
                int32_t lGroup = 0;
                rResidentialKit(*program).rCalc().rWalls().FetchU(
                    static_cast<uint8_t>(t), static_cast<uint8_t>(c), static_cast<uint8_t>(e), fU,
                    lGroup);
                if (fU <= 0)
                    continue;
                if (fU > high.fU)
                    high = {t, c, e, fU};
                if (low.fU == 0 || fU < low.fU)
                    low = {t, c, e, fU};
            }
    const auto choiceWall = [&](const Choice& c) {
        return Add(room, kWall, "Wall", [=](CItem& i) {
            i.SetiProps(0, c.iType);
            i.SetiProps(1, c.iCavity);
            i.SetiProps(2, c.iExterior);
            i.SetiProps(3, 8);
            i.rAreaInfo()->SetfArea(1000);
        });
    };
    auto model = choiceWall(high);
    auto other = choiceWall(low);
    const double dLowPerFt = other->lVal(lsLoss) / 1000.0;
    const double dHighPerFt = model->lVal(lsLoss) / 1000.0;
    ASSERT_GT(dHighPerFt, 2.5 * dLowPerFt);
    const int32_t lOtherType = other->iProps(0);
    other->rAreaInfo()->SetfArea(static_cast<float>(1.2 * 2147483647.0 / dHighPerFt));
    brain().CalcBldgHLHG();
    ASSERT_TRUE(Results().sMessage.isEmpty());
    const int32_t lOtherLoss = other->lVal(lsLoss);
    const QString sOtherName = Node(other).Text();
    brain().ForgetLastClickedNode();
    Click(Node(model));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK); // the question
    dialogs.ExpectMsgBox(plat::vbOK); // the refusal
    brain().EV_ChangeAll();
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_TRUE(dialogs.sLastPrompt().contains("none was changed"));
    EXPECT_EQ(other->iProps(0), lOtherType);
    EXPECT_EQ(Node(other).Text(), sOtherName);
    EXPECT_EQ(other->lVal(lsLoss), lOtherLoss);
    EXPECT_TRUE(Results().sMessage.isEmpty());
}

TEST_F(Refusal, AJobWhoseLoadsOverflowShowsNoLoadAndSaysWhy) {
    MakeCalculableHouse();
    auto wall = Wall(room, 100);
    ASSERT_FALSE(Results().sBldgLoss.isEmpty());
    // A job file written elsewhere: the area is in the store without any Add.
    wall->rAreaInfo()->SetfArea(kHugeArea);
    brain().CalcBldgHLHG();
    const ResultsLabels labels = Results();
    EXPECT_TRUE(labels.bMessageVisible);
    EXPECT_TRUE(labels.sMessage.contains("too large to calculate"));
    EXPECT_TRUE(labels.sBldgLoss.isEmpty());
    EXPECT_FALSE(labels.bCategoriesFilled);
    // Once the area is sound again the loads come back.
    wall->rAreaInfo()->SetfArea(100);
    brain().CalcBldgHLHG();
    EXPECT_FALSE(Results().bMessageVisible);
    EXPECT_FALSE(Results().sBldgLoss.isEmpty());
}

// The Design Conditions panel on the real window: a temperature its 16-bit slot cannot
// hold is refused as it is typed, text put there otherwise is refused at Add, and what is
// stored is always what the panel shows, never the template's city.
using DesignRefusal = ItemScreenFixture;

TEST_F(DesignRefusal, ATooLargeTemperatureIsNeverStoredNorReplacedByTheTemplates) {
    MakeRealHouse();
    Click(Node(job));
    PressItemButton(kDesign);
    CDesignPanel& p = drawer().rDesign();
    p.cmbDesState->SetListIndex(35); // Ohio
    ASSERT_EQ(p.cmbDesState->Text(), "Ohio");
    p.cmbDesCity->SetListIndex(8);
    ASSERT_EQ(p.cmbDesCity->Text(), "Columbus");
    brain().EV_cmdUseThisSet();
    ASSERT_EQ(p.txtDesOutSummer->Text(), "89");

    // Typed: the fifth and sixth nines are refused, each with its reason.
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        dialogs.ExpectMsgBox(plat::vbOK);
        p.txtDesOutSummer->SetFocus();
        p.txtDesOutSummer->SetSelStart(0);
        p.txtDesOutSummer->SetSelLength(2);
        QTest::keyClicks(p.txtDesOutSummer->Widget(), "999999");
        ASSERT_EQ(dialogs.Shown().size(), 2u);
        EXPECT_EQ(dialogs.sLastPrompt(), "The summer outdoor temperature can be at most 32,767.");
        EXPECT_EQ(p.txtDesOutSummer->Text(), "9999");
    }

    // Put there without typing: Add refuses and stores nothing.
    const int iCount = store().rBldg().Count();
    p.txtDesOutSummer->SetText("999999");
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        brain().EV_AddCurrentObj();
        EXPECT_TRUE(dialogs.sLastPrompt().startsWith(
            "The summer outdoor temperature can be at most 32,767."));
    }
    EXPECT_EQ(store().rBldg().Count(), iCount);
    EXPECT_EQ(p.txtDesOutSummer->Text(), "999999");

    // A sound value: every slot is the panel's, the daily range Columbus's Medium.
    p.txtDesOutSummer->SetText("89");
    brain().EV_AddCurrentObj();
    ASSERT_EQ(store().rBldg().Count(), iCount + 1);
    CAppWide::rItem design;
    ASSERT_TRUE(store().bGetDesign(design));
    EXPECT_EQ(design->sProps(1), "Columbus");
    EXPECT_EQ(design->iProps(0), 35);
    EXPECT_EQ(design->iProps(1), 8);
    EXPECT_EQ(design->iProps(2), 89);
    EXPECT_EQ(design->iProps(3), 5);
    EXPECT_EQ(design->iProps(6), 95);
    EXPECT_EQ(design->iProps(7), 2);

    // A wall whose area would make its loads too large names the area.
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    program->rArea().rTxtArea()->SetText("99999999999");
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        brain().EV_AddCurrentObj();
        EXPECT_TRUE(dialogs.sLastPrompt().contains("Check its area"))
            << dialogs.sLastPrompt().toStdString();
    }
    EXPECT_EQ(store().rBldg().Count(), iCount + 1);

    // Change with an emptied box is refused too: the stored value stays.
    Click(Node(design));
    p.txtDesInSummer->SetText("");
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        brain().EV_ChangeCurrentObj();
        EXPECT_TRUE(
            dialogs.sLastPrompt().startsWith("The summer indoor temperature needs a number."));
    }
    EXPECT_EQ(design->iProps(4), 75);
}

} // namespace
