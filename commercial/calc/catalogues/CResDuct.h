#pragma once
// The commercial duct catalogue: the texts of the duct panel's location, percentage and
// insulation lists (each led by a blank entry, id 0; a percentage's id is the percentage
// itself) and the table of the loss and gain fractions that ducts outside the conditioned
// space add, by supply or return, location and insulation.

#include <cstdint>
#include <QString>

class IChoiceList;

class CResDuct {
public:
    // One combination of supply or return (1, 2), location (1-4) and insulation (1-4);
    // record 0 has every key 0 and both fractions 0.
    struct DuctRecord {
        std::uint8_t ySorR;
        std::uint8_t yLocation;
        std::uint8_t yInsul;
        float fGain;
        float fLoss;
    };

    // Fills a duct panel list by its tag, not clearing it first: "DuctLoc" the blank entry
    // and the four locations at positions 0 to 4 (item data 0 to 4), "DuctPerc" the blank
    // entry (0) and "100%" down to "10%" at positions 1 to 10 (item data = the percentage),
    // "DuctInsul" the blank entry and "None", "R-2", "R-4", "R-6" (0 to 4). Any other tag:
    // nothing.
    void LoadBox(IChoiceList& arList) const;

    // The first record (0 to 32) matching the three keys: writes its loss and gain
    // fractions. None: both outputs keep the caller's values.
    void FetchU(std::uint8_t aySorR, std::uint8_t ayLocation, std::uint8_t ayInsul,
                float& afLossBkt, float& afGainBkt) const;

    // The text of a location or insulation id (0 the blank entry); "" outside 0 to 4.
    QString sLocation(std::int32_t alID) const;
    QString sInsul(std::int32_t alID) const;
};
