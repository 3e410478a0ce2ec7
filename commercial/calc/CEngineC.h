#pragma once
// The commercial engine kit: the commercial Edition it is given, the commercial store
// (CAppWideC), the commercial item rules (CItemRulesC), job files without placement texts
// (CommercialJobFormat) validated before the first click once read, nodes placed by the backward
// scan of the type order (CBackwardPlacement: Design, Time, Floor, Wall, Partition,
// Ceiling, Duct, People, Infilt, Lights, Misc under the Job; Window, Door under a Wall;
// Skylight under a Ceiling; a Job at the top level) and the commercial calculation
// (CCalcC). The commercial program's kit and the headless commercial program are both
// made over it.

#include "commercial/calc/CCalcC.h"
#include "model/IEngineKit.h"

#include <memory>

class CJobHost;
class IMsgSink;

class CEngineC final : public IEngineKit {
public:
    // arEdition: the commercial edition (CommercialEdition()); it must outlive the kit.
    explicit CEngineC(const Edition& arEdition) : mrEdition(arEdition) {}
    CEngineC(const CEngineC&) = default;

    const Edition& rEdition() const override { return mrEdition; }
    CModel::StoreMaker StoreMaker() const override;
    std::unique_ptr<CItemRules> MakeItemRules() const override;
    JobFileFormat JobFormat() const override;
    // The job is validated before its first node is clicked.
    JobFollowUp FollowUp() const override { return JobFollowUp{.bChecksBeforeFirstClick = true}; }
    std::unique_ptr<CNodePlacement> MakePlacement(const CModel& arModel) const override;
    // The calculation over the model (whose store must be the commercial one), its
    // findings to arSink, the node images through arHost (the controller).
    std::unique_ptr<CCalcC> MakeCalc(CModel& arModel, IMsgSink& arSink, CJobHost& arHost) const;

private:
    const Edition& mrEdition;
};
