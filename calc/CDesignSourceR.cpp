#include "calc/CDesignSourceR.h"

#include "calc/CDesignTD.h"
#include "model/CAppWide.h"
#include "model/Enums.h"
#include "platform/core/Errors.h"

std::optional<CDesignTD> CDesignSourceR::design() const {
    if (mDesign)
        return mDesign();
    std::shared_ptr<CItem> rDesign;
    if (!mrStore.bGetDesign(rDesign))
        return std::nullopt;
    return CDesignTD(*rDesign);
}

bool CDesignSourceR::bHasDesign() const {
    return design().has_value();
}

std::int32_t CDesignSourceR::iSTD() const {
    const std::optional<CDesignTD> td = design();
    if (!td)
        throw plat::ObjectMissingError(QStringLiteral("The job has no design conditions"));
    return td->iSTD();
}

std::int32_t CDesignSourceR::lWinterOutdoor() const {
    const std::optional<CDesignTD> td = design();
    if (!td)
        throw plat::ObjectMissingError(QStringLiteral("The job has no design conditions"));
    return td->lWinterOutdoor();
}
