#pragma once
// The commercial equipment catalogue behind the Misc component: 45 kinds of equipment,
// id 0 the empty entry (no equipment chosen), each with the sensible and latent heat one
// unit adds to the cooling load with average use built in. Equipment under a hood adds
// no latent heat.

#include <cstdint>
#include <QString>

class IChoiceList;

class CResMisc {
public:
    struct MiscEquipment {
        const char* sName;
        std::int16_t iSensible; // BTUH of one unit
        std::int16_t iLatent;
    };

    // Clears the list, whatever its tag, and adds the 45 names in id order, the empty name
    // first, each with its id 0 to 44 as item data.
    void LoadBox(IChoiceList& arList) const;

    // The sensible and latent gain of one unit of the equipment (0 to 44); id 0, and any
    // id outside the table, gives 0 and 0.
    void FetchLoad(std::int32_t alEquipment, std::int32_t& alSensibleBkt,
                   std::int32_t& alLatentBkt) const;

    // The equipment's name; "" for id 0 and outside the table.
    QString sName(std::int32_t alEquipment) const;
};
