/*
 * Hands out the commercial parts of the engine kit. Each call builds a new object. The item rules
 * and the job format are bound to the edition the kit holds, and the placement and calculation are
 * bound to the model given.
 */
#include "commercial/calc/CEngineC.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CItemRulesC.h"
#include "commercial/calc/CommercialJobFormat.h"
#include "model/CNodePlacement.h"

CModel::StoreMaker CEngineC::StoreMaker() const {
    return CAppWideC::Maker();
}

std::unique_ptr<CItemRules> CEngineC::MakeItemRules() const {
    return std::make_unique<CItemRulesC>(mrEdition);
}

JobFileFormat CEngineC::JobFormat() const {
    return CommercialJobFormat(mrEdition);
}

std::unique_ptr<CNodePlacement> CEngineC::MakePlacement(const CModel& arModel) const {
    return std::make_unique<CBackwardPlacement>(arModel);
}

std::unique_ptr<CCalcC> CEngineC::MakeCalc(CModel& arModel, IMsgSink& arSink,
                                           CJobHost& arHost) const {
    return std::make_unique<CCalcC>(arModel, arSink, arHost);
}
