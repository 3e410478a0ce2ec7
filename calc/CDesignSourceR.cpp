#include "calc/CDesignSourceR.h"

#include "calc/CDesignTD.h"
#include "model/CAppWide.h"
#include "model/Enums.h"
#include "platform/Errors.h"

namespace {
std::shared_ptr<CItem> rDesignOf(const CAppWide& arStore) {
    std::shared_ptr<CItem> rDesign;
    if (!arStore.bGetDesign(rDesign))
        throw plat::ObjectMissingError(QStringLiteral("The job has no design conditions"));
    return rDesign;
}
} // namespace

bool CDesignSourceR::bHasDesign() const {
    std::shared_ptr<CItem> rDesign;
    return mrStore.bGetDesign(rDesign);
}

std::int16_t CDesignSourceR::iSTD() const {
    return CDesignTD(*rDesignOf(mrStore)).iSTD();
}

std::int32_t CDesignSourceR::lWinterOutdoor() const {
    return rDesignOf(mrStore)->iProps(dpWinterOut);
}
