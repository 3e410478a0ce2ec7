#pragma once
// The design conditions the glass and duct catalogues read, taken from the open job's
// Design Conditions component at every lookup.

#include "calc/IDesignSource.h"

class CAppWide;

class CDesignSourceR : public IDesignSource {
public:
    explicit CDesignSourceR(const CAppWide& arStore) : mrStore(arStore) {}

    bool bHasDesign() const override;
    // Both throw plat::ObjectMissingError while the job has no Design Conditions.
    std::int16_t iSTD() const override;
    std::int32_t lWinterOutdoor() const override;

private:
    const CAppWide& mrStore;
};
