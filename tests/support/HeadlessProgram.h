#pragma once
// A program without a window, as tests, benchmarks and tools put one together: its
// settings, the component model with its tree, the loader's host, a calculation (TCalc,
// made over the model with the run's message sink, and the host where it takes one; NoCalc
// for none), the remembered choices and, once OpenFiles has run, the job files (DataMgr,
// a TFiles: CDataMgr or one derived from it, in the edition's FilesFormat). Each edition's
// header adds what that program's start-up installs (HeadlessResidential.h,
// HeadlessCommercial.h).
//
// Making a calculation may install the program's per-component calculation in the model,
// so a run that must behave as a model without one uses NoCalc. The host runs the
// calculation with every load only after CalculateLoads.

#include "model/CAppWide.h"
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

class IHostPrompts;

// No calculation: a run of the model alone.
struct NoCalc {
    explicit NoCalc(CModel&) {}
};

template <class TCalc, class TFiles> class HeadlessProgram {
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

    HeadlessSettings Settings;
    CModel Model;
    plat::TreeNodes Tree;
    HeadlessHost Host{Model};
    TCalc Calc;
    CCollection<CSelection> Selections;
    JobFileFormat FilesFormat; // the program's job files, as its kit passes them
    std::unique_ptr<TFiles> DataMgr;

protected:
    // The prompts may be null: the model's own batch prompts answer then. The findings of
    // the calculation's validation go to arSink.
    HeadlessProgram(const Edition& aEdition, const CModel::StoreMaker& aMakeStore,
                    HeadlessSettings aSettings, IHostPrompts* apPrompts, JobFileFormat aFormat,
                    IMsgSink& arSink)
        : Settings(std::move(aSettings)),
          Model(aEdition, CModel::Services{.rSettings = Settings, .pPrompts = apPrompts},
                aMakeStore),
          Calc(MakeCalc(Model, arSink, Host)), FilesFormat(std::move(aFormat)) {
        Model.SetTree(&Tree);
    }

    // The program's node placement, for the host's lifetime.
    void InstallPlacement(std::unique_ptr<CNodePlacement> apPlacement) {
        mpPlacement = std::move(apPlacement);
        Host.SetPlacement(mpPlacement.get());
    }

private:
    // The calculation over what its constructor takes: the model, the sink and the host
    // (the commercial one), the model and the sink (the residential one), or the model.
    static TCalc MakeCalc(CModel& arModel, IMsgSink& arSink, CJobHost& arHost) {
        if constexpr (std::is_constructible_v<TCalc, CModel&, IMsgSink&, CJobHost&>)
            return TCalc(arModel, arSink, arHost);
        else if constexpr (std::is_constructible_v<TCalc, CModel&, IMsgSink&>)
            return TCalc(arModel, arSink);
        else
            return TCalc(arModel);
    }

    std::unique_ptr<CNodePlacement> mpPlacement;
};
