// The commercial whole-job calculation and the validation pass that run after every Add
// and Change, on a large commercial job generated in memory: groups of a wall with two
// windows and a door, a roof with a skylight, a floor, a partition, people, lights,
// equipment and a duct, about 10,000 components of every commercial type, with findings
// standing on about one component in thirty (windows and doors of no area or count,
// partitions without differences, People/Vent without people or air, empty Lights and
// Misc). The argument scales the job.

#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IMsgSink.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessCommercial.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>

namespace {

namespace cip = CommItemProps;

class BigCommJob {
public:
    explicit BigCommJob(int aiScale) {
        auto job = add(ctJob, nullptr);
        auto design = add(ctDesign, job);
        setIds(*design, {0, 0, 95, 5, 75, 70, 100, 36, 24, 50});
        auto time = add(ctTime, job);
        time->SetiProps(cip::Time::iPeakHour, 12);
        auto infilt = add(ctInfilt, job);
        setIds(*infilt, {2, 100, 200000});
        static const int32_t kDirs[8] = {8, 9, 6, 3, 2, 1, 4, 7};
        for (int g = 0; g < 1000 * aiScale; ++g) {
            auto wall = add(ctWall, job);
            setIds(*wall, {1 + g % 7, 1 + g % 7, 1 + g % 2, kDirs[g % 8]});
            setArea(*wall, 400.0f);
            for (int n = 0; n < 2; ++n) {
                auto window = add(ctWindow, wall);
                setIds(*window, {1 + g % 4, 1 + g % 3, 1 + g % 4, 1 + n, 1 + g % 11});
                setArea(*window, n == 1 && g % 10 == 0 ? 0.0f : 24.0f);
            }
            auto door = add(ctDoor, wall);
            setIds(*door, {g % 25 == 0 ? 0 : 2, 1 + g % 9, 1, 1, 4});
            setArea(*door, 42.0f);
            auto ceiling = add(ctCeiling, job);
            setIds(*ceiling, {1 + g % 5, 1, 1 + g % 3, 1, 1, 10, 5});
            setArea(*ceiling, 900.0f);
            auto skylight = add(ctSkylight, ceiling);
            setIds(*skylight, {1 + g % 4, 1 + g % 3, 1 + g % 4, g % 4 == 0 ? 5 : kDirs[g % 8]});
            setArea(*skylight, 16.0f);
            auto floor = add(ctFloor, job);
            setIds(*floor, {1 + g % 5, 1 + g % 5, 1 + g % 11, 10, 20});
            floor->SetfVal(cip::Floor::fPerimeter, 60.0f);
            setArea(*floor, 900.0f);
            auto partition = add(ctPartition, job);
            setIds(*partition, {1 + g % 5, 1, 1, g % 20 == 0 ? 0 : 10, g % 20 == 0 ? 0 : 20});
            setArea(*partition, 200.0f);
            auto people = add(ctPeople, job);
            if (g % 30 == 0)
                setIds(*people, {0, 1, 0, 0});
            else
                setIds(*people, {10, 1 + g % 10, g % 41, 150});
            if (g % 2 == 0) {
                auto lights = add(ctLights, job);
                if (g % 12 != 0)
                    setIds(*lights, {2, 40, 4, 1 + g % 20, 0, 1, 100, 1, g % 3});
            } else {
                auto misc = add(ctMisc, job);
                if (g % 12 != 1)
                    setIds(*misc, {g % 3 == 0 ? 0 : 100, 0, 10, 1 + g % 44, 5, 1 + (g + 7) % 44});
            }
        }
        for (int d = 0; d < 4 * aiScale; ++d) {
            auto duct = add(ctDuct, job);
            setIds(*duct, {50, 1, 1 + d % 4, 1 + d % 4, 50, 2, 1 + d % 4, 1 + d % 4});
        }
    }
    CCalcC& Calc() { return mCalc; }
    int64_t Findings() const { return mSink.lRaised - mSink.lCleared; }
    int32_t Count() const { return mModel.rAppWide().rBldg().Count(); }

private:
    using rItem = std::shared_ptr<CItem>;

    rItem add(int aiType, const rItem& arParent) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("CB%1").arg(++mlNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(cip::sName, QStringLiteral("Item %1").arg(mlNext));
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
    static void setArea(CItem& arItem, float afArea) { arItem.rAreaInfo()->SetfArea(afArea); }

    // Counts what validation reports.
    struct CountingSink : IMsgSink {
        void HaveError(const QString&, const CItem&, uint8_t, int16_t) override { ++lRaised; }
        void RemoveError(const QString&, const CItem&, int16_t) override { ++lCleared; }
        int64_t lRaised = 0;
        int64_t lCleared = 0;
    };

    // The sink outlives the program, whose calculation tells it the findings.
    CountingSink mSink;
    HeadlessCommercial<> mProgram{HeadlessSettings(QStringLiteral("QuorventComm4Bench")), nullptr,
                                  mSink};
    CModel& mModel{mProgram.Model};
    plat::TreeNodes& mTree{mProgram.Tree};
    CCalcC& mCalc{mProgram.Calc};
    int mlNext = 0;
};

void BM_CommCalcBuilding(benchmark::State& aState) {
    BigCommJob job(static_cast<int>(aState.range(0)));
    for (auto _ : aState)
        job.Calc().CalcBldgHLHG();
    aState.counters["components"] = job.Count();
    aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations()) * job.Count());
}
BENCHMARK(BM_CommCalcBuilding)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// What the controller runs after every change: the calculation, then the validation pass.
// The findings stand from the first pass on, so later passes tell the message sink
// nothing, as in the program between two changes.
void BM_CommCalcAndCheck(benchmark::State& aState) {
    BigCommJob job(static_cast<int>(aState.range(0)));
    job.Calc().CalcBldgHLHG();
    job.Calc().ErrorCheckBldg();
    const int64_t lFindings = job.Findings();
    for (auto _ : aState) {
        job.Calc().CalcBldgHLHG();
        job.Calc().ErrorCheckBldg();
    }
    aState.counters["components"] = job.Count();
    aState.counters["findings"] = static_cast<double>(lFindings);
    aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations()) * job.Count());
}
BENCHMARK(BM_CommCalcAndCheck)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
