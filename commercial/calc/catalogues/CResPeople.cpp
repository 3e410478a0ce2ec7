/*
 * Answers the people panel from the generated activity, application and advice tables.
 * pApplication reads applications with the id as index from 0, and pActivity reads activities with
 * id 1 at index 0. Every lookup goes through these two, so out-of-range ids give zeros or an empty
 * text. An application's per-person values of 0 or below are advice codes that sQAltMsg and
 * sFAAltMsg turn into texts.
 */
#include "commercial/calc/catalogues/CResPeople.h"

#include "commercial/calc/catalogues/CResPeopleData.h"
#include "model/CatalogueTools.h"

#include <cstdlib>

namespace Tools = CatalogueTools;
using namespace CResPeopleData;

namespace {

const CResPeople::PeopleApplication* pApplication(std::int32_t alID) {
    if (alID < 0 || alID >= static_cast<std::int32_t>(kApplications.size()))
        return nullptr;
    return &kApplications[static_cast<std::size_t>(alID)];
}

const CResPeople::PeopleActivity* pActivity(std::int32_t alID) {
    if (alID < 1 || alID > static_cast<std::int32_t>(kActivities.size()))
        return nullptr;
    return &kActivities[static_cast<std::size_t>(alID - 1)];
}

// The text numbered |code|; 64-bit so that the lowest 32-bit code has a magnitude too.
template <std::size_t N>
QString sAdvice(const std::array<const char*, N>& aTexts, std::int32_t alCode) {
    // Application 13's -1 square feet, for example, yields quantity text 1, "Suggestion: use 75%
    // of seating capacity".
    return Tools::sName(aTexts, std::llabs(static_cast<long long>(alCode)), 0);
}

} // namespace

void CResPeople::LoadBox(IChoiceList& arList, std::int32_t) const {
    const QString tag = arList.sTag();
    if (tag == QLatin1String("PeopleAct")) {
        arList.Clear();
        // Activities are listed from id 1 with no blank entry; applications are listed from id 0,
        // "Application not in this list".
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kActivities.size()); ++id)
            arList.AddItem(QString::fromLatin1(pActivity(id)->sName), id);
    } else if (tag == QLatin1String("LstPeopleApplication")) {
        arList.Clear();
        for (std::int32_t id = 0; id < static_cast<std::int32_t>(kApplications.size()); ++id)
            arList.AddItem(QString::fromLatin1(pApplication(id)->sName), id);
    }
}

QString CResPeople::sQAltMsg(std::int32_t alCode) const {
    return sAdvice(kQuantityAdvice, alCode);
}

QString CResPeople::sFAAltMsg(std::int32_t alCode) const {
    return sAdvice(kFreshAirAdvice, alCode);
}

void CResPeople::FetchHGs(std::int32_t alActivity, std::int32_t& alSensibleBkt,
                          std::int32_t& alLatentBkt) const {
    const PeopleActivity* act = pActivity(alActivity);
    alSensibleBkt = act != nullptr ? act->iSensible : 0;
    alLatentBkt = act != nullptr ? act->iLatent : 0;
}

QString CResPeople::sGetActivity(std::int32_t alApplication) const {
    const PeopleApplication* app = pApplication(alApplication);
    // This takes two steps: application 6 (Dining Room) suggests activity 2, named "Seated,
    // eating"; a missing application skips the activity lookup.
    const PeopleActivity* act = app != nullptr ? pActivity(app->iActivity) : nullptr;
    return act != nullptr ? QString::fromLatin1(act->sName) : QString();
}

std::int16_t CResPeople::iGetActivityDex(std::int32_t alApplication) const {
    const PeopleApplication* app = pApplication(alApplication);
    // 0 here is also the empty result for an unknown application, since no activity has id 0.
    return app != nullptr ? app->iActivity : 0;
}

std::int16_t CResPeople::iGetSqFeetPerPerson(std::int32_t alApplication) const {
    const PeopleApplication* app = pApplication(alApplication);
    return app != nullptr ? app->iSqFeetPerPerson : 0;
}

std::int16_t CResPeople::iGetCFMPerPerson(std::int32_t alApplication) const {
    const PeopleApplication* app = pApplication(alApplication);
    return app != nullptr ? app->iCFMPerPerson : 0;
}
