/*
 * Answers the design-condition queries from the pass snapshot when one is set; otherwise it reads
 * the store's Design Conditions anew at each call.
 */
#include "calc/CDesignSourceR.h"

#include "calc/CDesignTD.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "platform/core/Errors.h"

namespace {

// Turns an absent design into plat::ObjectMissingError, so iSTD and lWinterOutdoor never read an
// empty optional.
const CDesignTD& rRequiredDesign(const std::optional<CDesignTD>& aDesign) {
    if (!aDesign)
        throw plat::ObjectMissingError(QStringLiteral("The job has no design conditions"));
    return *aDesign;
}

} // namespace

std::optional<CDesignTD> CDesignSourceR::fresh() const {
    std::shared_ptr<CItem> rDesign;
    if (!mrStore.bGetDesign(rDesign))
        return std::nullopt;
    return CDesignTD(*rDesign);
}

bool CDesignSourceR::bHasDesign() const {
    return mpPassDesign || fresh().has_value();
}

std::int32_t CDesignSourceR::iSTD() const {
    if (mpPassDesign)
        return mpPassDesign->iSTD();
    return rRequiredDesign(fresh()).iSTD();
}

std::int32_t CDesignSourceR::lWinterOutdoor() const {
    if (mpPassDesign)
        return mpPassDesign->lWinterOutdoor();
    return rRequiredDesign(fresh()).lWinterOutdoor();
}
