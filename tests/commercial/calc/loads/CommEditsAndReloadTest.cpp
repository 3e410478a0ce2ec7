// Random sequences of edits on a generated commercial job: adds, changes, deletes of
// whole branches, windows moved to another wall, a rotation.
// After every step the edited job is calculated and validated as the controller does,
// saved, and opened by a fresh program run; both runs must agree on every component's
// loads, decimals, texts the calculation writes, findings, node image and on the results
// rows. What a calculation keeps between passes (each component's node, the catalogue
// indexes, the pass's tables) may never disagree with a fresh start.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "model/CClassWides.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessCommercial.h"
#include "support/QtPrinters.h"
#include "support/SameJob.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>
#include <vector>

namespace {

namespace cip = CommItemProps;

// One commercial program run over a job folder, without a window; a load calculates and
// validates the job, as the controller does.
struct CommProgramRun : HeadlessCommercial<> {
    explicit CommProgramRun(const QString& asDir)
        : HeadlessCommercial(HeadlessSettings(sAppName(), asDir)) {
        CalculateLoads();
        OpenFiles();
    }
};

using rItem = std::shared_ptr<CItem>;

class CommEditsAndReload : public ::testing::TestWithParam<unsigned> {
protected:
    CommEditsAndReload() : mRandom(GetParam()) {
        QDir().mkpath(mDir.path() + "/sysres");
        QDir().mkpath(mFreshDir.path() + "/sysres");
        mpRun = std::make_unique<CommProgramRun>(mDir.path() + QLatin1Char('/'));
    }

    int Pick(int aiFrom, int aiTo) {
        return std::uniform_int_distribution<int>(aiFrom, aiTo)(mRandom);
    }
    bool Chance(int aiPercent) { return Pick(1, 100) <= aiPercent; }
    CommProgramRun& R() { return *mpRun; }

    // Placed as the program places a new component: under the selected parent, in the
    // commercial order of types.
    rItem Add(int aiType, const rItem& arParent) {
        auto r = R().Model.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("CR%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        r->SetsProps(cip::sName, QStringLiteral("C%1").arg(miNextId));
        Randomize(*r);
        R().Store().AddToBldg(r);
        R().Tree.SetSelectedItem(arParent ? &arParent->rMyNode() : nullptr);
        R().Host.rAddToTree(*r);
        return r;
    }

    // Choices from 1 to 12 (some name no catalogue record, as in a damaged file), areas
    // and sizes that are sometimes 0; never negative or 0 for a choice, where a rule
    // neither raises nor clears its finding.
    void Randomize(CItem& arItem) {
        const int t = arItem.iType();
        if (t == ctJob || t == ctDesign || t == ctInfilt || t == ctTime)
            return;
        for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
            arItem.SetiProps(i, Chance(5) ? 0 : Pick(1, 12));
        if (t == ctWall)
            arItem.SetsProps(cip::Wall::sGroupLetter, QStringLiteral("C"));
        for (int16_t i = 0; i < arItem.iFValCount(); ++i)
            arItem.SetfVal(i, Chance(20) ? 0.0f : static_cast<float>(Pick(1, 80)));
        if (CAreaInfo* pArea = arItem.rAreaInfo())
            pArea->SetfArea(Chance(10) ? 0.0f : static_cast<float>(Pick(1, 800)) / 2.0f);
    }

    void BuildJob() {
        mJob = Add(ctJob, nullptr);
        auto design = Add(ctDesign, mJob);
        const int32_t aDesign[] = {1, 2, 94, 22, 75, 72, 112, 33, 21, 50};
        for (int16_t i = 0; i < 10; ++i)
            design->SetiProps(i, aDesign[i]);
        Add(ctTime, mJob)->SetiProps(cip::Time::iPeakHour, ph4PM);
        Add(ctInfilt, mJob);
        for (int s = 0; s < 4; ++s)
            AddStorey();
    }

    void AddStorey() {
        Add(ctFloor, mJob);
        for (int w = 0; w < 4; ++w) {
            auto wall = Add(ctWall, mJob);
            wall->SetiProps(cip::Wall::iDirection, 2 * w + 2);
            Add(ctWindow, wall);
            if (Chance(50))
                Add(ctDoor, wall);
        }
        Add(ctSkylight, Add(ctCeiling, mJob));
        for (int t : {ctPartition, ctPeople, ctLights, ctMisc, ctDuct})
            if (Chance(70))
                Add(t, mJob);
    }

    rItem AnyOf(std::initializer_list<int> aTypes) {
        std::vector<rItem> all;
        for (const auto& r : R().Store().rBldg())
            for (int t : aTypes)
                if (r->iType() == t)
                    all.push_back(r);
        return all.empty() ? nullptr
                           : all[static_cast<size_t>(Pick(0, static_cast<int>(all.size()) - 1))];
    }

    static std::vector<plat::TreeNode*> Branch(plat::TreeNode& arNode) { // parents first
        std::vector<plat::TreeNode*> nodes{&arNode};
        for (size_t i = 0; i < nodes.size(); ++i)
            for (plat::TreeNode* p = nodes[i]->Child(); p; p = p->Next())
                nodes.push_back(p);
        return nodes;
    }

    void Edit() {
        switch (Pick(0, 6)) {
        case 0: // add a component of any kind the job or a wall or a roof holds
            if (rItem parent = AnyOf({ctJob, ctWall, ctCeiling})) {
                if (parent->iType() == ctWall)
                    Add(Chance(60) ? ctWindow : ctDoor, parent);
                else if (parent->iType() == ctCeiling)
                    Add(ctSkylight, parent);
                else
                    Add(std::vector<int>{ctWall, ctFloor, ctCeiling, ctPartition, ctPeople,
                                         ctLights, ctMisc, ctDuct}[static_cast<size_t>(Pick(0, 7))],
                        parent);
            }
            break;
        case 1:
            AddStorey();
            break;
        case 2: // change a component's choices and sizes
            if (rItem r = AnyOf({ctWall, ctWindow, ctDoor, ctFloor, ctCeiling, ctSkylight,
                                 ctPartition, ctPeople, ctLights, ctMisc, ctDuct}))
                Randomize(*r);
            break;
        case 3: { // delete a branch
            rItem r = AnyOf({ctWall, ctWindow, ctDoor, ctCeiling, ctSkylight, ctFloor, ctPeople,
                             ctLights, ctMisc, ctDuct, ctPartition});
            if (!r)
                break;
            plat::TreeNode& node = r->rMyNode();
            for (plat::TreeNode* p : Branch(node))
                R().Store().RemoveFromBldg(*R().Store().rGetItemByKey(p->Key()));
            R().Tree.Remove(node);
            break;
        }
        case 4: { // a window moves to another wall
            rItem window = AnyOf({ctWindow});
            rItem wall = AnyOf({ctWall});
            if (!window || !wall)
                break;
            R().Tree.Remove(window->rMyNode());
            R().Tree.SetSelectedItem(&wall->rMyNode());
            R().Host.rAddToTree(*window);
            break;
        }
        case 5: // rotate the building a quarter turn
            for (const auto& r : R().Store().rBldg()) {
                if (r->iType() != ctWall)
                    continue;
                const int32_t d = r->iProps(cip::Wall::iDirection);
                r->SetiProps(cip::Wall::iDirection, d >= 1 && d <= 9 && d != 5 ? d % 9 + 1 : d);
            }
            break;
        default: // a second change (the commercial file keeps no node's open state)
            if (rItem r = AnyOf({ctWindow, ctDoor, ctSkylight, ctLights, ctMisc}))
                Randomize(*r);
            break;
        }
        R().Calc.CalcBldgHLHG();
        R().Calc.ErrorCheckBldg();
    }

    void ExpectTheReloadAgrees(int aiStep) {
        SCOPED_TRACE(testing::Message() << "seed " << GetParam() << " step " << aiStep);
        if (!mbSaved) {
            ASSERT_TRUE(R().DataMgr->UpdateDB(*mJob));
            mbSaved = true;
        }
        ASSERT_TRUE(R().DataMgr->SaveAll());
        // A copy in a folder of its own: the editing run keeps its job locked.
        const QString sName = QFileInfo(R().DataMgr->sJobFile()).fileName();
        const QString sFreshDir = mFreshDir.path() + QLatin1Char('/');
        QFile::remove(sFreshDir + sName);
        ASSERT_TRUE(QFile::copy(R().DataMgr->sJobFile(), sFreshDir + sName));
        CommProgramRun fresh(sFreshDir);
        ASSERT_TRUE(fresh.DataMgr->bLoadJob(sName));
        ExpectSameJob(
            R().Model, R().Tree, fresh.Model,
            {[](int t) { return t != ctJob && t != ctDesign && t != ctInfilt && t != ctTime; },
             true});
    }

    QTemporaryDir mDir;
    QTemporaryDir mFreshDir;
    std::mt19937 mRandom;
    std::unique_ptr<CommProgramRun> mpRun;
    rItem mJob;
    int miNextId = 0;
    bool mbSaved = false;
};

TEST_P(CommEditsAndReload, EveryStepAgreesWithAFreshLoad) {
    ASSERT_TRUE(mDir.isValid());
    BuildJob();
    R().Calc.CalcBldgHLHG();
    R().Calc.ErrorCheckBldg();
    ExpectTheReloadAgrees(0);
    for (int step = 1; step <= 60 && !HasFatalFailure(); ++step) {
        Edit();
        ExpectTheReloadAgrees(step);
    }
    EXPECT_GT(R().Store().rBldg().Count(), 60);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CommEditsAndReload, ::testing::Values(5u, 13u, 2026u));

} // namespace
