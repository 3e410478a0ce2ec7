/*
 * Factory methods of the residential kit; each call returns a new object, with the item rules and
 * the job format built from the stored edition and the placement built over the given model.
 */
#include "calc/CEngineR.h"

#include "calc/CItemRulesR.h"
#include "model/CNodePlacement.h"

std::unique_ptr<CItemRules> CEngineR::MakeItemRules() const {
    return std::make_unique<CItemRulesR>(mrEdition);
}

JobFileFormat CEngineR::JobFormat() const {
    return JobFileFormat::Placed(mrEdition);
}

std::unique_ptr<CNodePlacement> CEngineR::MakePlacement(const CModel& arModel) const {
    return std::make_unique<CForwardPlacement>(arModel);
}

std::unique_ptr<CCalcR> CEngineR::MakeCalc(CModel& arModel, IMsgSink& arSink, CJobHost&) const {
    return std::make_unique<CCalcR>(arModel, arSink);
}
