// Random sequences of edits on a generated residential job: adds, changes, deletes of
// whole branches, moves of rooms to another zone, a rotation, expanding and collapsing.
// After every step the edited job is calculated and validated as the controller does,
// saved, and opened by a fresh program run; both runs must agree on every component's
// loads, decimals, findings, node image and on the results rows. What a calculation
// keeps between passes (each component's node, the catalogue indexes, the pass's
// tables, the node images it leaves alone) may never disagree with a fresh start.

#include "calc/CBldgCalcR.h"
#include "calc/CCalcR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessResidential.h"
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

// One program run over a job folder, without a window; a load calculates and validates
// the job, as the controller does.
struct ProgramRun : HeadlessResidential<CCalcR> {
    explicit ProgramRun(const QString& asDir)
        : HeadlessResidential(HeadlessSettings(sAppName(), asDir)) {
        CalculateLoads();
        OpenFiles();
        // As the main window does: opening or closing a node shows it in its image,
        // unless the image tells a finding.
        const auto showState = [](plat::TreeNode& arNode, bool abExpanded) {
            if (arNode.Image() == QLatin1String("Error") ||
                arNode.Image() == QLatin1String("Warning"))
                return;
            arNode.SetImage(abExpanded              ? QStringLiteral("Expanded")
                            : arNode.Children() > 0 ? QStringLiteral("CollapsedWithKids")
                                                    : QStringLiteral("Collapsed"));
        };
        Tree.onExpand = [showState](plat::TreeNode& n) { showState(n, true); };
        Tree.onCollapse = [showState](plat::TreeNode& n) { showState(n, false); };
    }
};

using rItem = std::shared_ptr<CItem>;

class EditsAndReload : public ::testing::TestWithParam<unsigned> {
protected:
    EditsAndReload() : mRandom(GetParam()) {
        QDir().mkpath(mDir.path() + "/sysres");
        QDir().mkpath(mFreshDir.path() + "/sysres");
        mpRun = std::make_unique<ProgramRun>(mDir.path() + QLatin1Char('/'));
    }

    int Pick(int aiFrom, int aiTo) {
        return std::uniform_int_distribution<int>(aiFrom, aiTo)(mRandom);
    }
    bool Chance(int aiPercent) { return Pick(1, 100) <= aiPercent; }

    ProgramRun& R() { return *mpRun; }

    rItem Add(int aiType, const rItem& arParent) {
        auto r = R().Model.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("RT%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, QStringLiteral("C%1").arg(miNextId));
        R().Store().AddToBldg(r);
        plat::TreeNode& node =
            arParent ? R().Tree.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), r->sProps(0))
                     : R().Tree.Add(QString(), plat::tvwLast, r->sLUID(), r->sProps(0));
        node.SetTag(aiType);
        Randomize(*r);
        return r;
    }

    // Choices from 0 to 12 (some name no catalogue record, as in a damaged file), areas
    // and sizes that are sometimes 0; never negative, where a rule neither raises nor
    // clears its finding.
    void Randomize(CItem& arItem) {
        const int t = arItem.iType();
        if (t == itJob || t == itDesign || t == itInfilt)
            return;
        for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
            arItem.SetiProps(i, Pick(0, 12));
        if (t == itMisc)
            arItem.SetiProps(mpSensible, Chance(10) ? 0 : Pick(1, 3000));
        if (t == itPeople)
            arItem.SetiProps(ppPeople, Chance(10) ? 0 : Pick(1, 6));
        if (t == itFloor)
            arItem.SetfVal(fvPerimeter, Chance(20) ? 0.0f : static_cast<float>(Pick(1, 80)));
        if (CAreaInfo* pArea = arItem.rAreaInfo()) {
            pArea->SetfArea(Chance(10) ? 0.0f : static_cast<float>(Pick(1, 600)) / 2.0f);
            pArea->SetfFt2(static_cast<float>(Pick(0, 12)));
            pArea->SetfIn2(static_cast<float>(Pick(0, 11)));
        }
    }

    void BuildJob() {
        mJob = Add(itJob, nullptr);
        auto design = Add(itDesign, mJob);
        const int32_t aDesign[] = {15, 13, 95, -5, 75, 70, 100, 2, 50};
        for (int16_t i = 0; i < 9; ++i)
            design->SetiProps(i, aDesign[i]);
        auto infilt = Add(itInfilt, mJob);
        infilt->SetiProps(ipAutoACH, 1);
        infilt->SetiProps(ipTightness, 2);
        for (int z = 0; z < 3; ++z) {
            auto zone = Add(itZone, mJob);
            Add(itDuct, zone);
            for (int r = 0; r < 4; ++r)
                FillRoom(Add(itRoom, zone));
        }
        Add(itFireplace, mJob);
    }

    void FillRoom(const rItem& arRoom) {
        Add(itFloor, arRoom);
        for (int w = 0; w < 4; ++w) {
            auto wall = Add(itWall, arRoom);
            wall->SetiProps(wpDirection, 2 * w + 2);
            Add(itWindow, wall);
            if (Chance(50))
                Add(Chance(50) ? itDoor : itGlassdoor, wall);
        }
        Add(Chance(80) ? itPeople : itMisc, arRoom);
        Add(itSkylight, Add(itCeiling, arRoom));
    }

    std::vector<rItem> OfType(int aiType) {
        std::vector<rItem> out;
        for (const auto& r : R().Store().rBldg())
            if (r->iType() == aiType)
                out.push_back(r);
        return out;
    }
    rItem AnyOf(std::initializer_list<int> aTypes) {
        std::vector<rItem> all;
        for (int t : aTypes)
            for (const auto& r : OfType(t))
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

    // One random edit, as the controller makes it, then its calculation and validation.
    void Edit() {
        switch (Pick(0, 6)) {
        case 0: { // add into a room, a wall or a ceiling
            if (rItem parent = AnyOf({itRoom, itWall, itCeiling})) {
                if (parent->iType() == itRoom)
                    Add(std::vector<int>{itWall, itFloor, itCeiling, itPeople,
                                         itMisc}[static_cast<size_t>(Pick(0, 4))],
                        parent);
                else if (parent->iType() == itWall)
                    Add(Chance(50) ? itWindow : itDoor, parent);
                else
                    Add(itSkylight, parent);
            }
            break;
        }
        case 1: // a new room
            if (rItem zone = AnyOf({itZone}))
                FillRoom(Add(itRoom, zone));
            break;
        case 2: // change a component's choices and sizes
            if (rItem r = AnyOf({itWall, itWindow, itDoor, itGlassdoor, itFloor, itCeiling,
                                 itSkylight, itPeople, itMisc, itDuct, itFireplace}))
                Randomize(*r);
            break;
        case 3: { // delete a branch
            rItem r = AnyOf({itRoom, itWall, itWindow, itDoor, itCeiling, itSkylight, itFloor});
            if (!r)
                break;
            plat::TreeNode& node = r->rMyNode();
            for (plat::TreeNode* p : Branch(node))
                R().Store().RemoveFromBldg(*R().Store().rGetItemByKey(p->Key()));
            R().Tree.Remove(node);
            break;
        }
        case 4: { // move a room with everything in it to the end of another zone
            rItem room = AnyOf({itRoom});
            rItem zone = AnyOf({itZone});
            if (!room || !zone)
                break;
            plat::TreeNode& node = room->rMyNode();
            std::vector<std::pair<QString, QString>> keys; // key, parent key
            for (plat::TreeNode* p : Branch(node))
                keys.emplace_back(p->Key(), p == &node ? zone->sLUID() : p->Parent()->Key());
            R().Tree.Remove(node);
            for (const auto& [sKey, sParent] : keys) {
                const rItem item = R().Store().rGetItemByKey(sKey);
                R().Tree.Add(sParent, plat::tvwChild, sKey, item->sProps(0)).SetTag(item->iType());
            }
            break;
        }
        case 5: // rotate the building a quarter turn
            for (const auto& wall : OfType(itWall)) {
                const int32_t d = wall->iProps(wpDirection);
                wall->SetiProps(wpDirection, d >= 1 && d <= 9 && d != 5 ? (d % 9) + 1 : d);
            }
            break;
        default: // expand or collapse a node
            if (rItem r = AnyOf({itZone, itRoom, itWall, itCeiling}))
                r->rMyNode().SetExpanded(!r->rMyNode().Expanded());
            break;
        }
        R().Calc.CalcBldgHLHG();
        R().Calc.ErrorCheckBldg();
    }

    // Saves the job and opens it in a fresh run; every component and row must agree.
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
        ProgramRun fresh(sFreshDir);
        ASSERT_TRUE(fresh.DataMgr->bLoadJob(sName));
        // The validation sets the image of every type but these three, whose images the
        // controller sets when it places them.
        ExpectSameJob(R().Model, R().Tree, fresh.Model,
                      {[](int t) { return t != itJob && t != itDesign && t != itInfilt; }});
    }

    QTemporaryDir mDir;
    QTemporaryDir mFreshDir;
    std::mt19937 mRandom;
    std::unique_ptr<ProgramRun> mpRun;
    rItem mJob;
    int miNextId = 0;
    bool mbSaved = false;
};

TEST_P(EditsAndReload, EveryStepAgreesWithAFreshLoad) {
    ASSERT_TRUE(mDir.isValid());
    BuildJob();
    R().Calc.CalcBldgHLHG();
    R().Calc.ErrorCheckBldg();
    ExpectTheReloadAgrees(0);
    for (int step = 1; step <= 60 && !HasFatalFailure(); ++step) {
        Edit();
        ExpectTheReloadAgrees(step);
    }
    EXPECT_GT(R().Store().rBldg().Count(), 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditsAndReload, ::testing::Values(3u, 11u, 2026u));

} // namespace
