// The whole-job calculation and validation that run after every Add and Change, on the
// large residential job generated in memory (ResidentialJobShape.h: about 10,000
// components of every load-bearing type). The argument scales the job.

#include "ResidentialJobShape.h"

#include "calc/CCalcR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessResidential.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QGuiApplication>

namespace {

class BigJob {
public:
    explicit BigJob(int aiScale) {
        benchjob::BuildJob([this](int t, const rItem& p) { return add(t, p); }, aiScale);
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

    HeadlessResidential<CCalcR> mProgram{HeadlessSettings(QStringLiteral("QuorventRes4Bench"))};
    CModel& mModel{mProgram.Model};
    plat::TreeNodes& mTree{mProgram.Tree};
    CCalcR& mCalc{mProgram.Calc};
    int mlNext = 0;
};

// What the controller runs after every change. One pass first, untimed, as the job load
// runs it: from then on every component knows its node and every image stands, as in the
// program between two changes.
void BM_CalcAndCheckBuilding(benchmark::State& aState) {
    BigJob job(static_cast<int>(aState.range(0)));
    job.Calc().CalcBldgHLHG();
    job.Calc().ErrorCheckBldg();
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
