#pragma once
// The residential duct catalogue: supply-air, location and insulation choices of a
// zone's Duct component, and the table that gives, per location and insulation, the
// fractions of a room's heat loss and sensible gain that ductwork outside the
// conditioned space adds. The loss fraction is corrected for the job's winter outdoor
// design temperature and the supply-air temperature.

#include "calc/IDesignSource.h"
#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;

class CInfDuctR {
public:
    // The design conditions are read at every lookup; the source must outlive the catalogue.
    explicit CInfDuctR(const IDesignSource& arDesign);

    // 1. The first record of (location, insulation) sets both fractions; with none, both
    //    outputs keep what the caller passed in.
    // 2. Without design conditions both fractions become 0.
    // 3. Else the loss fraction drops by 0.05 when the winter outdoor design temperature
    //    is above 14 F, rises by 0.05 for supply air 1 (above 120 F), and becomes 0 below
    //    0.005. The gain fraction is never corrected.
    void FetchU(std::uint8_t aySupplyAir, std::uint8_t ayLocation, std::uint8_t ayInsul,
                float& afLossBkt, float& afGainBkt) const;

    // "LstDuctSupplyAir": adds the two supply-air choices; "LstDuctLoc": adds the three
    // locations (neither is cleared first); "LstDuctInsul": cleared, then the insulations
    // of the location selected in the lead list (none without one). Any other tag: nothing.
    void PopulatePropsList(IPropList& arList, IPropList* arLocList) const;

    // Report line from iProps (0 supply air, 1 location, 2 insulation), with the short
    // report texts: "- " supply "; " location "; " insulation.
    QString sDesc(std::span<const std::int32_t> aiProps) const;
    QString sDesc(const CItem& arItem) const;

    QString sSupplyAir(std::int32_t alID) const;
    QString sLocation(std::int32_t alID) const;
    QString sInsul(std::int32_t alID) const;

private:
    const IDesignSource& mrDesign;
};
