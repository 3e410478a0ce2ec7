#pragma once
// The design conditions the glass and duct catalogues read: within one calculation those
// the calculation took at its start, otherwise the open job's Design Conditions at every
// lookup.

#include "calc/CDesignTD.h"
#include "calc/IDesignSource.h"

#include <optional>

class CAppWide;

class CDesignSourceR : public IDesignSource {
public:
    explicit CDesignSourceR(const CAppWide& arStore) : mrStore(arStore) {}

    // The differences of the calculation under way (taken from the Design Conditions at
    // its start, which no calculation changes), or nullptr between calculations.
    void SetPassDesign(const CDesignTD* apDesign) { mpPassDesign = apDesign; }

    bool bHasDesign() const override;
    // Both throw plat::ObjectMissingError while the job has no Design Conditions.
    std::int32_t iSTD() const override;
    std::int32_t lWinterOutdoor() const override;

private:
    std::optional<CDesignTD> fresh() const;

    const CAppWide& mrStore;
    const CDesignTD* mpPassDesign = nullptr;
};
