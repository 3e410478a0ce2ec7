#pragma once
// What one program's engine is, with or without a window: its Edition, the building store
// its model makes, the rules of its components' values, the format of its job files,
// what follows a job's read and where a new component's node goes. The program's window kit
// (IProgramKit::rEngine) and the headless program that tests and benchmarks use are made over the
// same engine kit, so the two cannot drift apart. Each edition's kit adds the maker of its
// calculation (CEngineR::MakeCalc, CEngineC::MakeCalc), typed as the program uses it.

#include "model/CItemRules.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "model/JobFileFormat.h"
#include "model/JobFollowUp.h"

#include <memory>

struct Edition;

class IEngineKit {
public:
    virtual ~IEngineKit() = default;

    // The program's Edition; it outlives the kit.
    virtual const Edition& rEdition() const = 0;
    // The building store the model makes (the shared store when empty).
    virtual CModel::StoreMaker StoreMaker() const { return {}; }
    // The rules of the components' values (the shared CItemRules or the program's own).
    virtual std::unique_ptr<CItemRules> MakeItemRules() const = 0;
    // What the program's job and defaults files are.
    virtual JobFileFormat JobFormat() const = 0;
    // What follows a job's read: the program validates the job before its first node is
    // clicked (else after that click).
    virtual JobFollowUp FollowUp() const { return {}; }
    // Where a new component's node goes among its siblings, over the model.
    virtual std::unique_ptr<CNodePlacement> MakePlacement(const CModel& arModel) const = 0;

protected:
    IEngineKit() = default;
    IEngineKit(const IEngineKit&) = default;
    IEngineKit& operator=(const IEngineKit&) = delete;
};
