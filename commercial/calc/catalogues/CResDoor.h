#pragma once
// The commercial door catalogue: nine door types with the area of one door, sixteen
// constructions, four storm-door choices, and the door table that gives each offered
// combination its U-factor and the air leaking through one door, closed and per opening.
// Types 1 to 3 are the glass doors.

#include <cstdint>
#include <QString>

class IChoiceList;

class CResDoor {
public:
    // One offered combination of door type, construction and storm door.
    struct DoorRecord {
        std::uint8_t yType;
        std::uint8_t yConstr;
        std::uint8_t yStorm;
        float fU;                // BTUH per square foot and degree F
        std::int16_t iWinterCFM; // one closed door
        std::int16_t iSummerCFM;
        std::int16_t iWinterCFMPerOpen; // added per opening of one door in an hour
        std::int16_t iSummerCFMPerOpen;
    };

    // Fills a door panel list by its tag. "LstDoorType" inserts the nine types at
    // positions 0 to 8 (not cleared first); "LstDoorConstr" and "LstDoorStorm" are cleared
    // and get each construction or storm choice once, in the order of its first record
    // with the given door type. Any other tag: nothing.
    void LoadBox(IChoiceList& arList, std::int16_t aiDoorType) const;

    // The area in square feet of one door of the type (1 to 9); 0 for any other id, a
    // door whose type is not chosen having no standard area.
    float fGetArea(std::int32_t alDoorType) const;

    // The first record matching the three keys: both U outputs get its U; the airflow of
    // one door is its closed-door CFM + openings x its CFM per opening, winter and summer,
    // in 32-bit whole numbers (a result beyond them throws plat::OverflowError and writes
    // nothing). No record: all four outputs keep the caller's values.
    void FetchUandCFM(std::uint8_t ayType, std::uint8_t ayConstr, std::uint8_t ayStorm,
                      std::int32_t alOpenings, float& afULossBkt, float& afUGainBkt,
                      std::int32_t& alWinterCFMBkt, std::int32_t& alSummerCFMBkt) const;

    // The name of a choice id; "" outside the list.
    QString sType(std::int32_t alID) const;
    QString sConstr(std::int32_t alID) const;
    QString sStorm(std::int32_t alID) const;
};
