#pragma once
// What the glass and duct catalogues need of the open job's design conditions. The
// building store implements it over the job's Design Conditions component; tests supply
// fixed values. Read at every lookup, so a changed design takes effect at once.

#include <cstdint>

class IDesignSource {
public:
    virtual ~IDesignSource() = default;

    // True while the job has its Design Conditions component. The other two operations
    // are only asked while it is.
    virtual bool bHasDesign() const = 0;
    // The summer design temperature difference, degrees F.
    virtual std::int32_t iSTD() const = 0;
    // The winter outdoor design temperature, degrees F.
    virtual std::int32_t lWinterOutdoor() const = 0;
};
