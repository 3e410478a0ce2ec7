#pragma once
// The commercial people catalogue behind the People/Vent component: ten activity levels
// with the heat one person gives off, 41 applications (kinds of space) with a suggested
// activity, floor area and outdoor air per person, and the advice texts shown where an
// application has no number to suggest. A per-person value of 0 or below is an advice
// code whose absolute value numbers the text. Lookups read the tables by id; an id
// outside its table gives zeros or an empty text (an activity not chosen has no gains).

#include <cstdint>
#include <QString>

class IChoiceList;

class CResPeople {
public:
    struct PeopleActivity {
        const char* sName;
        std::int16_t iSensible; // BTUH per person
        std::int16_t iLatent;
    };
    struct PeopleApplication {
        const char* sName;
        std::int16_t iActivity;        // suggested activity id 1 to 10
        std::int16_t iSqFeetPerPerson; // 0 or below: quantity advice code
        std::int16_t iCFMPerPerson;    // 0 or below: fresh-air advice code
    };

    // "PeopleAct": cleared, then the ten activities with item data 1 to 10;
    // "LstPeopleApplication": cleared, then the 41 applications with item data 0 to 40.
    // Any other tag: nothing. The second argument is not used.
    void LoadBox(IChoiceList& arList, std::int32_t alUnused = 0) const;

    // The quantity advice text |code| (0 to 6) and the fresh-air advice text |code|
    // (0 to 2), lines joined by CR LF; "" beyond them.
    QString sQAltMsg(std::int32_t alCode) const;
    QString sFAAltMsg(std::int32_t alCode) const;

    // The sensible and latent gain of one person at the activity (1 to 10); 0 and 0 for
    // any other id.
    void FetchHGs(std::int32_t alActivity, std::int32_t& alSensibleBkt,
                  std::int32_t& alLatentBkt) const;

    // Of an application (0 to 40): the name of its suggested activity, the suggested
    // activity id, the floor area and the outdoor air per person (or their advice codes).
    // An id outside the table gives "", 0, 0 and 0 (0: the "no suggestions" advice).
    QString sGetActivity(std::int32_t alApplication) const;
    std::int16_t iGetActivityDex(std::int32_t alApplication) const;
    std::int16_t iGetSqFeetPerPerson(std::int32_t alApplication) const;
    std::int16_t iGetCFMPerPerson(std::int32_t alApplication) const;
};
