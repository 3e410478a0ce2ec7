#pragma once
// A residential job in memory for the calculation tests: the residential program without
// a window (model, tree, settings), its calculation, and a message sink that records what
// validation reports. Components get fixed ids so no per-user counter is touched.

#include "calc/CCalcR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IMsgSink.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessResidential.h"

#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QStringList>

// Records every raise and clear as "HaveError key kind priority" / "RemoveError key".
class RecordingSink : public IMsgSink {
public:
    void HaveError(const QString& asKey, const CItem& arItem, uint8_t ayKind,
                   int16_t aiPriority) override {
        mLog << QStringLiteral("%1 HaveError %2 %3 %4")
                    .arg(arItem.sProps(0), asKey)
                    .arg(ayKind)
                    .arg(aiPriority);
    }
    void RemoveError(const QString& asKey, const CItem& arItem, int16_t aiPriority) override {
        mLog << QStringLiteral("%1 RemoveError %2 %3").arg(arItem.sProps(0), asKey).arg(aiPriority);
    }
    QStringList mLog;
};

class CalcFixture : public ::testing::Test {
protected:
    using rItem = std::shared_ptr<CItem>;

    // Validation reports to the fixture's recording sink, or to arSink (made by the
    // derived fixture; the calculation keeps it for later).
    CalcFixture() : CalcFixture(mSink) {}
    explicit CalcFixture(IMsgSink& arSink)
        : mProgram(HeadlessSettings(HeadlessResidential<>::sAppName()), nullptr, arSink) {}

    CAppWide& Store() { return mModel.rAppWide(); }

    // A new component in the store and in the tree, as the last child of the parent (a
    // top-level node without one).
    rItem Add(int aiType, const QString& asName, const rItem& arParent = nullptr) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("TS%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        plat::TreeNode& node =
            arParent ? mTree.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), asName)
                     : mTree.Add(QString(), plat::tvwLast, r->sLUID(), asName);
        node.SetTag(aiType);
        return r;
    }

    rItem AddJob() { return mJob = Add(itJob, QStringLiteral("Job")); }

    // Design conditions: summer out/in, winter out/in, grains, daily range, humidity.
    rItem AddDesign(int32_t alSummerOut, int32_t alSummerIn, int32_t alWinterOut,
                    int32_t alWinterIn, int32_t alGrains = 100, int32_t alRange = 2,
                    int32_t alRH = 50) {
        auto r = Add(itDesign, QStringLiteral("Design"), mJob);
        SetDesign(*r, alSummerOut, alSummerIn, alWinterOut, alWinterIn, alGrains, alRange, alRH);
        return r;
    }
    static void SetDesign(CItem& arD, int32_t alSummerOut, int32_t alSummerIn, int32_t alWinterOut,
                          int32_t alWinterIn, int32_t alGrains, int32_t alRange, int32_t alRH) {
        arD.SetiProps(dpSummerOut, alSummerOut);
        arD.SetiProps(dpSummerIn, alSummerIn);
        arD.SetiProps(dpWinterOut, alWinterOut);
        arD.SetiProps(dpWinterIn, alWinterIn);
        arD.SetiProps(dpGrains, alGrains);
        arD.SetiProps(dpDailyRange, alRange);
        arD.SetiProps(dpRH, alRH);
    }

    static void SetArea(CItem& arItem, float afArea) { arItem.rAreaInfo()->SetfArea(afArea); }
    static void SetIds(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t id : aIds)
            arItem.SetiProps(i++, id);
    }
    // A wall whose height is given in feet and inches (the area record's second pair).
    static void SetHeight(CItem& arWall, float afFt, float afIn) {
        arWall.rAreaInfo()->SetfFt2(afFt);
        arWall.rAreaInfo()->SetfIn2(afIn);
    }

    static void Loads(const CItem& arItem, int32_t alLoss, int32_t alLatent, int32_t alSensible) {
        EXPECT_EQ(arItem.lVal(lsLoss), alLoss) << arItem.sProps(0).toStdString();
        EXPECT_EQ(arItem.lVal(lsLatent), alLatent) << arItem.sProps(0).toStdString();
        EXPECT_EQ(arItem.lVal(lsSensible), alSensible) << arItem.sProps(0).toStdString();
    }

    plat::TreeNode& Node(const rItem& arItem) { return mTree.Item(arItem->sLUID()); }

    RecordingSink mSink;
    HeadlessResidential<CCalcR> mProgram;
    CModel& mModel{mProgram.Model};
    plat::TreeNodes& mTree{mProgram.Tree};
    CCalcR& mCalc{mProgram.Calc};
    rItem mJob;
    int miNextId = 0;
};
