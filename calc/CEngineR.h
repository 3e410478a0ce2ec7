#pragma once
// The residential engine kit: the residential Edition it is given, the shared store, the
// residential item rules (CItemRulesR), job files with placement texts validated after the
// first click once read (JobFileFormat::Placed), nodes placed by the forward scan of the type
// order (CForwardPlacement) and the residential calculation (CCalcR). The residential
// program's kit and the headless residential program are both made over it.

#include "calc/CCalcR.h"
#include "model/IEngineKit.h"

#include <memory>

class CJobHost;
class IMsgSink;

class CEngineR final : public IEngineKit {
public:
    // arEdition: the residential edition (ResidentialEdition()); it must outlive the kit.
    explicit CEngineR(const Edition& arEdition) : mrEdition(arEdition) {}
    CEngineR(const CEngineR&) = default;

    const Edition& rEdition() const override { return mrEdition; }
    std::unique_ptr<CItemRules> MakeItemRules() const override;
    JobFileFormat JobFormat() const override;
    std::unique_ptr<CNodePlacement> MakePlacement(const CModel& arModel) const override;
    // The calculation over the model, its findings to arSink (the host is not used).
    std::unique_ptr<CCalcR> MakeCalc(CModel& arModel, IMsgSink& arSink, CJobHost& arHost) const;

private:
    const Edition& mrEdition;
};
