// The whole-job calculation and validation that run after every Add and Change, on a
// large residential job generated in memory: 50 zones with a duct each, 500 rooms, and
// in every room a floor, four walls with windows, doors and a glass door, a ceiling with
// a skylight, people and a miscellaneous load, a fireplace in every fifth room: about
// 10,000 components of every load-bearing type. The argument scales the job.

#include "calc/CCalcR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Enums.h"
#include "model/IAppSettings.h"
#include "platform/core/TreeNodes.h"
#include "programs/residential/ResidentialEdition.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QGuiApplication>

namespace {

class BenchSettings : public IAppSettings {
public:
    QString sAppName() const override { return QStringLiteral("QuorventRes4Bench"); }
    QString sJobDir() override { return QString(); }
    void SetsJobDir(const QString&) override {}
};

class BigJob {
public:
    explicit BigJob(int aiScale) {
        mModel.SetSettings(&mSettings);
        mModel.SetTree(&mTree);
        auto job = add(itJob, nullptr);
        auto design = add(itDesign, job);
        setIds(*design, {0, 0, 95, 0, 75, 70, 110, 2, 50});
        auto infilt = add(itInfilt, job);
        setIds(*infilt, {2, 50, 1});
        for (int z = 0; z < 50 * aiScale; ++z) {
            auto zone = add(itZone, job);
            auto duct = add(itDuct, zone);
            setIds(*duct, {1 + z % 2, 1 + z % 2, 1 + z % 4});
            for (int r = 0; r < 10; ++r)
                addRoom(zone, z * 10 + r);
        }
    }
    CCalcR& Calc() { return mCalc; }
    int32_t Count() const { return mModel.rAppWide().rBldg().Count(); }

private:
    using rItem = std::shared_ptr<CItem>;

    rItem add(int aiType, const rItem& arParent) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("BM%1").arg(++mlNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, QStringLiteral("Item %1").arg(mlNext));
        mModel.rAppWide().AddToBldg(r);
        plat::TreeNode& node =
            arParent ? mTree.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), r->sProps(0))
                     : mTree.Add(QString(), plat::tvwLast, r->sLUID(), r->sProps(0));
        node.SetTag(aiType);
        return r;
    }
    static void setIds(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t id : aIds)
            arItem.SetiProps(i++, id);
    }
    static void setArea(CItem& arItem, float afArea, float afHeight = 0.0f) {
        arItem.rAreaInfo()->SetfArea(afArea);
        arItem.rAreaInfo()->SetfFt2(afHeight);
    }

    void addRoom(const rItem& arZone, int aiRoom) {
        auto room = add(itRoom, arZone);
        auto floor = add(itFloor, room);
        if (aiRoom % 2 == 0) {
            setIds(*floor, {6, 3, 8});
            floor->SetfVal(1, 40.0f);
        } else {
            setIds(*floor, {4, 1, 3});
        }
        setArea(*floor, 150.0f + static_cast<float>(aiRoom % 7) * 10.0f);
        static const int32_t kDirs[4] = {dirN, dirE, dirS, dirW};
        for (int w = 0; w < 4; ++w) {
            auto wall = add(itWall, room);
            setIds(*wall, {w == 3 ? 11 : 1, w == 3 ? 16 : 3, w == 3 ? 17 : 1, kDirs[w]});
            setArea(*wall, 120.0f, 8.0f);
            for (int n = 0; n < 2; ++n) {
                auto window = add(itWindow, wall);
                setIds(*window, {3, 1, 1, 2, 1, 100});
                setArea(*window, 12.0f);
            }
            if (w == 0) {
                auto door = add(itDoor, wall);
                setIds(*door, {1, 2, 1});
                setArea(*door, 20.0f);
            }
            if (w == 2) {
                auto glass = add(itGlassdoor, wall);
                setIds(*glass, {1, 1, 1, 1, 1, 1, 100});
                setArea(*glass, 40.0f);
            }
        }
        auto ceiling = add(itCeiling, room);
        setIds(*ceiling, {1, 0, 2, 0, 8});
        setArea(*ceiling, 150.0f);
        auto skylight = add(itSkylight, ceiling);
        setIds(*skylight, {1, 1, 1, 1, 5});
        setArea(*skylight, 8.0f);
        auto people = add(itPeople, room);
        people->SetiProps(0, 2);
        auto misc = add(itMisc, room);
        misc->SetiProps(0, 300);
        if (aiRoom % 5 == 0) {
            auto fireplace = add(itFireplace, room);
            fireplace->SetiProps(0, 2);
        }
    }

    BenchSettings mSettings;
    CModel mModel{ResidentialEdition()};
    plat::TreeNodes mTree;
    CCalcR mCalc{mModel};
    int mlNext = 0;
};

void BM_CalcAndCheckBuilding(benchmark::State& aState) {
    BigJob job(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        job.Calc().CalcBldgHLHG();
        job.Calc().ErrorCheckBldg();
    }
    // Time per 10,000 components = 10,000 / items_per_second.
    aState.counters["components"] = job.Count();
    aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations()) * job.Count());
}
BENCHMARK(BM_CalcAndCheckBuilding)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The two halves on their own.
void BM_CalcOnly(benchmark::State& aState) {
    BigJob job(static_cast<int>(aState.range(0)));
    for (auto _ : aState)
        job.Calc().CalcBldgHLHG();
    aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations()) * job.Count());
}
BENCHMARK(BM_CalcOnly)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CheckOnly(benchmark::State& aState) {
    BigJob job(static_cast<int>(aState.range(0)));
    job.Calc().CalcBldgHLHG();
    for (auto _ : aState)
        job.Calc().ErrorCheckBldg();
    aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations()) * job.Count());
}
BENCHMARK(BM_CheckOnly)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
