#pragma once
// A program without a window, as tests, benchmarks and tools put one together over the
// program's engine kit (TEngine: CEngineR, CEngineC), the same one its window kit is made
// over: its settings, its prompts (TestPrompts), the component model (the engine's edition,
// store and item rules)
// with its tree, the loader's host placing nodes by the engine's rule, a calculation
// (TCalc, the engine's calculation made by the engine over the model with the run's
// message sink and the host; NoCalc for none), the remembered choices and, once OpenFiles
// has run, the job files (DataMgr, a TFiles: CDataMgr or one derived from it, in the
// engine's FilesFormat). Each edition's header names its engine (HeadlessResidential.h,
// HeadlessCommercial.h).
//
// Making a calculation may install the program's per-component calculation in the model,
// so a run that must behave as a model without one uses NoCalc. The host runs the
// calculation with every load only after CalculateLoads.

#include "model/CAppWide.h"
#include "model/CBatchPrompts.h"
#include "model/CCollection.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "model/CSelection.h"
#include "model/IMsgSink.h"
#include "model/JobFileFormat.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessHost.h"
#include "support/HeadlessSettings.h"

#include <memory>
#include <type_traits>
#include <utility>

// The model's prompts in a run without a window: the ones the run was made with (the batch
// program's when none), or those a test puts in their place for a while (Use).
class HeadlessPrompts : public IHostPrompts {
public:
    explicit HeadlessPrompts(IHostPrompts* apPrompts) : mpMadeWith(apPrompts) {}
    // The test's prompts from now on; nullptr goes back to those the run was made with.
    void Use(IHostPrompts* apPrompts) { mpUsed = apPrompts; }

    void Notice(const QString& asText, enPromptIcon aenIcon, const QString& asTitle) override {
        rTarget().Notice(asText, aenIcon, asTitle);
    }
    bool bAskRetry(const QString& asText, enPromptIcon aenIcon, const QString& asTitle) override {
        return rTarget().bAskRetry(asText, aenIcon, asTitle);
    }
    bool bAskYesNo(const QString& asText, bool abDefaultNo, enPromptIcon aenIcon,
                   const QString& asTitle) override {
        return rTarget().bAskYesNo(asText, abDefaultNo, aenIcon, asTitle);
    }
    void BeginBusy() override { rTarget().BeginBusy(); }
    void EndBusy() override { rTarget().EndBusy(); }

private:
    IHostPrompts& rTarget() {
        if (mpUsed)
            return *mpUsed;
        return mpMadeWith ? *mpMadeWith : mBatch;
    }

    IHostPrompts* mpMadeWith;
    IHostPrompts* mpUsed = nullptr;
    CBatchPrompts mBatch;
};

// No calculation: a run of the model alone.
struct NoCalc {
    explicit NoCalc(CModel&) {}
};

template <class TEngine, class TCalc, class TFiles> class HeadlessProgram {
public:
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;
    // The job files go first, then the tree and the job, while the model still stands.
    ~HeadlessProgram() {
        DataMgr.reset();
        Tree.Clear();
        Model.rAppWide().ClearBldg();
    }

    CAppWide& Store() { return Model.rAppWide(); }

    // From now on a load runs the calculation and validation, as the controller does.
    void CalculateLoads() { Host.SetCalc(&Calc); }
    // Makes the job files over the model, the host and the remembered choices.
    TFiles& OpenFiles() {
        DataMgr = std::make_unique<TFiles>(Model, Host, Selections, FilesFormat);
        return *DataMgr;
    }

    const TEngine Engine;
    HeadlessSettings Settings;
    plat::TreeNodes Tree;
    HeadlessPrompts TestPrompts;
    CModel Model;

private:
    // The engine's node placement, for the host's lifetime.
    std::unique_ptr<CNodePlacement> mpPlacement;

public:
    HeadlessHost Host;

private:
    std::unique_ptr<TCalc> mpCalc;

public:
    TCalc& Calc;
    CCollection<CSelection> Selections;
    JobFileFormat FilesFormat; // the program's job files, as its engine kit gives them
    std::unique_ptr<TFiles> DataMgr;

protected:
    // The prompts may be null: the model's own batch prompts answer then. The findings of
    // the calculation's validation go to arSink.
    HeadlessProgram(const TEngine& arEngine, HeadlessSettings aSettings, IHostPrompts* apPrompts,
                    IMsgSink& arSink)
        : Engine(arEngine), Settings(std::move(aSettings)), TestPrompts(apPrompts),
          Model(Engine,
                CModel::Services{.rSettings = Settings, .pPrompts = &TestPrompts, .pTree = &Tree}),
          mpPlacement(Engine.MakePlacement(Model)), Host(Model, *mpPlacement, Engine.FollowUp()),
          mpCalc(MakeCalc(Engine, Model, arSink, Host)), Calc(*mpCalc),
          FilesFormat(Engine.JobFormat()) {}

private:
    // The engine's calculation, or none.
    static std::unique_ptr<TCalc> MakeCalc(const TEngine& arEngine, CModel& arModel,
                                           IMsgSink& arSink, CJobHost& arHost) {
        if constexpr (std::is_same_v<TCalc, NoCalc>)
            return std::make_unique<NoCalc>(arModel);
        else
            return arEngine.MakeCalc(arModel, arSink, arHost);
    }
};
