#pragma once
// The commercial roof and ceiling catalogue: ceiling types, constructions, third choices
// (floor cover, insulation above a deck) and insulations; the U table that gives each
// offered combination its U value and roof number; and the roof ETD table by roof number
// and time of peak load. Type 1 is a ceiling under unconditioned space, 2 and 3 flat
// roofs, 4 and 5 pitched roofs; "R0" marks the ceilings and has no ETD.

#include <cstdint>
#include <QString>

class CItem;
class IChoiceList;

class CResCeiling {
public:
    // One offered combination of choices.
    struct CeilingURecord {
        std::uint8_t yType;
        std::uint8_t yConstr;
        std::uint8_t yThird;
        std::uint8_t yInsul;
        float fU;             // BTUH per square foot and degree F
        const char* sRoofNum; // "R0", "R1".."R13" or "RC1".."RC13"
    };
    // One roof number at one time of peak load.
    struct RoofETDRecord {
        const char* sRoofNum;
        std::uint8_t yHour; // peak-hour code 9, 12, 3 or 6
        std::uint8_t yETD;  // whole degrees F
    };

    // The U value and roof number of a Ceiling component's choices: iProps 0 type,
    // 1 construction, 3 third choice, 4 insulation (2, the colour, is no key). The first
    // matching record in table order; none: neither output is written.
    void FetchU(const CItem& arItem, float& afUBkt, QString& asRoofNumBkt) const;
    void FetchU(std::int32_t alType, std::int32_t alConstr, std::int32_t alThird,
                std::int32_t alInsul, float& afUBkt, QString& asRoofNumBkt) const;

    // The ETD of a roof number (compared exactly, case and length count) at a peak-hour
    // code; none (as for "R0"): the output is not written.
    void FetchETD(const QString& asRoofNum, std::uint8_t ayHour, float& afETDBkt) const;

    // Fills a Ceiling panel list by its tag. "LstCeilingType" appends the five types;
    // "LstCeilingColor" is cleared and gets Dark, Medium, Light; the constructions
    // ("LstCeilingConstr"), third choices (step-5 tags "LstCeilingThird",
    // "LstCeilingDeckInsul", "LstCeilingFloorCover", "LstCeilingInsulNA") and insulations
    // ("LstCeilingInsul") are cleared and get the ids that the U table offers with the
    // given ceiling type. Any other tag: nothing.
    void LoadBox(IChoiceList& arList, std::int16_t aiTypeID) const;

    // The name of a choice id; "" outside the list.
    QString sType(std::int32_t alID) const;
    QString sConstr(std::int32_t alID) const;
    QString sThird(std::int32_t alID) const;
    QString sInsul(std::int32_t alID) const;
};
