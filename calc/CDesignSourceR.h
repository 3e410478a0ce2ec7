#pragma once
// The design conditions the glass and duct catalogues read, taken from the open job's
// Design Conditions component at every lookup.

#include "calc/CDesignTD.h"
#include "calc/IDesignSource.h"

#include <functional>
#include <optional>

class CAppWide;

class CDesignSourceR : public IDesignSource {
public:
    // The differences of the design conditions, or none while the job has none.
    using DesignFn = std::function<std::optional<CDesignTD>()>;

    // By default the differences are taken from the store's Design Conditions at every
    // call; the calculation hands in one that takes them once per calculation.
    explicit CDesignSourceR(const CAppWide& arStore, DesignFn aDesign = {})
        : mrStore(arStore), mDesign(std::move(aDesign)) {}

    bool bHasDesign() const override;
    // Both throw plat::ObjectMissingError while the job has no Design Conditions.
    std::int32_t iSTD() const override;
    std::int32_t lWinterOutdoor() const override;

private:
    std::optional<CDesignTD> design() const;

    const CAppWide& mrStore;
    DesignFn mDesign;
};
