#pragma once
// A commercial job in memory for the calculation tests: the commercial program without a
// window (model, store, item rules, tree, settings), its calculation, and a message sink
// that records what the net-area conditions report. Components get fixed ids, so no per-user
// counter is touched, and may enter the store in an order other than the tree's.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IMsgSink.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessCommercial.h"

#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QStringList>

namespace cip = CommItemProps;

// Records every raise and clear as "<name> HaveError <key> <kind> <priority>" and
// "<name> RemoveError <key> <priority>".
class CommRecordingSink : public IMsgSink {
public:
    void HaveError(const QString& asKey, const CItem& arItem, uint8_t ayKind,
                   int16_t aiPriority) override {
        Log << QStringLiteral("%1 HaveError %2 %3 %4")
                   .arg(arItem.sProps(0), asKey)
                   .arg(ayKind)
                   .arg(aiPriority);
    }
    void RemoveError(const QString& asKey, const CItem& arItem, int16_t aiPriority) override {
        Log << QStringLiteral("%1 RemoveError %2 %3").arg(arItem.sProps(0), asKey).arg(aiPriority);
    }
    QStringList Log;
};

class CommCalcFixture : public ::testing::Test {
protected:
    using rItem = std::shared_ptr<CItem>;

    // Validation reports to the fixture's recording sink, or to arSink (made by the
    // derived fixture; the calculation keeps it for later).
    CommCalcFixture() : CommCalcFixture(mSink) {}
    explicit CommCalcFixture(IMsgSink& arSink)
        : mProgram(HeadlessSettings(HeadlessCommercial<>::sAppName()), nullptr, arSink) {}

    CAppWideC& Store() { return static_cast<CAppWideC&>(mModel.rAppWide()); }

    // A component not yet in the store or the tree.
    rItem Make(int aiType, const QString& asName) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("CC%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        r->SetsProps(cip::sName, asName);
        return r;
    }
    // Its node: the last child of the parent's node, or a top-level node.
    void Place(const rItem& arItem, const rItem& arParent) {
        plat::TreeNode& node =
            arParent
                ? mTree.Add(arParent->sLUID(), plat::tvwChild, arItem->sLUID(), arItem->sProps(0))
                : mTree.Add(QString(), plat::tvwLast, arItem->sLUID(), arItem->sProps(0));
        node.SetTag(arItem->iType());
    }
    // A new component in the store and in the tree.
    rItem Add(int aiType, const QString& asName, const rItem& arParent) {
        auto r = Make(aiType, asName);
        Store().AddToBldg(r);
        Place(r, arParent);
        return r;
    }

    rItem AddJob() { return mJob = Add(ctJob, QStringLiteral("Job"), nullptr); }
    // 95 / 5 / 75 / 70, 100 grains, latitude 36, daily range 24, RH 50.
    rItem AddDesign(int32_t alSummerOut = 95, int32_t alWinterOut = 5, int32_t alSummerIn = 75,
                    int32_t alWinterIn = 70, int32_t alGrains = 100, int32_t alLatitude = 36,
                    int32_t alDailyRange = 24, int32_t alRH = 50) {
        namespace D = cip::Design;
        auto r = Add(ctDesign, QStringLiteral("Design"), mJob);
        r->SetiProps(D::iSummerOut, alSummerOut);
        r->SetiProps(D::iWinterOut, alWinterOut);
        r->SetiProps(D::iSummerIn, alSummerIn);
        r->SetiProps(D::iWinterIn, alWinterIn);
        r->SetiProps(D::iGrains, alGrains);
        r->SetiProps(D::iLatitude, alLatitude);
        r->SetiProps(D::iDailyRange, alDailyRange);
        r->SetiProps(D::iRH, alRH);
        return r;
    }
    rItem AddTime(int32_t alHour = 12) {
        auto r = Add(ctTime, QStringLiteral("Time"), mJob);
        r->SetiProps(cip::Time::iPeakHour, alHour);
        return r;
    }

    static void SetArea(CItem& arItem, float afArea) { arItem.rAreaInfo()->SetfArea(afArea); }
    static void SetIds(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t id : aIds)
            arItem.SetiProps(i++, id);
    }
    // A wall: type, insulation, colour, direction and gross area.
    void SetWall(CItem& arWall, int32_t alType, int32_t alInsul, int32_t alColor, int32_t alDir,
                 float afArea) {
        SetIds(arWall, {alType, alInsul, alColor, alDir});
        SetArea(arWall, afArea);
    }

    // A job of every load family: a slab, two walls with a window and doors, a roof with a
    // skylight, a partition, people, lights, misc loads, infiltration and a duct, in that
    // order after Design (AddDesign's defaults) and Time (1 PM), each the last child of
    // its owner. Returns the Time component.
    rItem AddWholeBuilding() {
        AddJob();
        AddDesign();
        rItem time = AddTime(12);
        auto slab = Add(ctFloor, "Slab", mJob);
        SetIds(*slab, {4, 5, 9});
        slab->SetfVal(cip::Floor::fPerimeter, 120.0f);
        SetArea(*slab, 900.0f);
        auto wallA = Add(ctWall, "Wall A", mJob);
        SetWall(*wallA, 2, 4, 1, 4, 400.0f); // west, dark
        auto window = Add(ctWindow, "Window", wallA);
        SetIds(*window, {2, 2, 1, 1, 3}); // outside shading 20 %
        SetArea(*window, 40.0f);
        auto woodDoors = Add(ctDoor, "Wood doors", wallA);
        SetIds(*woodDoors, {2, 4, 6, 1, 4});
        SetArea(*woodDoors, 40.0f);
        auto wallB = Add(ctWall, "Wall B", mJob);
        SetWall(*wallB, 1, 2, 2, 2, 200.0f); // south, light
        auto glassDoor = Add(ctDoor, "Glass door", wallB);
        SetIds(*glassDoor, {1, 3, 3, 1, 2});
        SetArea(*glassDoor, 20.0f);
        auto roof = Add(ctCeiling, "Roof", mJob);
        SetIds(*roof, {3, 7, 2, 7, 4}); // medium colour
        SetArea(*roof, 900.0f);
        auto skylight = Add(ctSkylight, "Skylight", roof);
        SetIds(*skylight, {3, 2, 2, 2}); // 30 degrees, south
        SetArea(*skylight, 16.0f);
        auto partition = Add(ctPartition, "Partition", mJob);
        SetIds(*partition, {2, 5, 2, 10, 30});
        SetArea(*partition, 160.0f);
        auto people = Add(ctPeople, "People", mJob);
        SetIds(*people, {20, 4, 0, 200});
        auto lights = Add(ctLights, "Lights", mJob);
        SetIds(*lights, {2, 40, 4, 20, 0, 1, 100, 1, 6});
        auto misc = Add(ctMisc, "Misc", mJob);
        SetIds(*misc, {500, 100, 10, 37, 20, 1});
        auto infilt = Add(ctInfilt, "Infiltration", mJob);
        SetIds(*infilt, {2, 300, 9000});
        infilt->SetfVal(cip::Infilt::fSummerACH, 0.3f);
        infilt->SetfVal(cip::Infilt::fWinterACH, 0.6f);
        auto duct = Add(ctDuct, "Duct", mJob);
        SetIds(*duct, {100, 1, 2, 3, 50, 2, 1, 3});
        return time;
    }

    static void Loads(const CItem& arItem, int32_t alLoss, int32_t alLatent, int32_t alSensible) {
        EXPECT_EQ(arItem.lVal(cip::lLoss), alLoss) << arItem.sProps(0).toStdString();
        EXPECT_EQ(arItem.lVal(cip::lLatent), alLatent) << arItem.sProps(0).toStdString();
        EXPECT_EQ(arItem.lVal(cip::lSensible), alSensible) << arItem.sProps(0).toStdString();
    }
    const CResultsRow& Row(int aiRow) const {
        return mModel.rClassWides().ResultsTable.at(static_cast<size_t>(aiRow));
    }
    static void Sums(const CResultsRow& arRow, int32_t alLoss, int32_t alLatent,
                     int32_t alSensible) {
        EXPECT_EQ(arRow.lLoss, alLoss) << arRow.sName.toStdString();
        EXPECT_EQ(arRow.lLatent, alLatent) << arRow.sName.toStdString();
        EXPECT_EQ(arRow.lSensible, alSensible) << arRow.sName.toStdString();
    }

    CommRecordingSink mSink;
    HeadlessCommercial<> mProgram;
    CModel& mModel{mProgram.Model};
    plat::TreeNodes& mTree{mProgram.Tree};
    CCalcC& mCalc{mProgram.Calc};
    rItem mJob;
    int miNextId = 0;
};
