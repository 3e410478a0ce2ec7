/*
 * Collects every city name of the catalogue, trimmed, over all states, and asks the city list how
 * wide it must be to show them all. The lists are stacked only when that width exceeds afHalf.
 */
#include "ui/DesignCityLists.h"

#include "design/CDesignCatalogue.h"
#include "platform/widgets/ComboBox.h"

#include <QStringList>

namespace DesignCityLists {

bool bStackedWhereNamesWouldBeCut(plat::ComboBox& arState, plat::ComboBox& arCity,
                                  const CDesignCatalogue& arCatalogue, float afLeft, float afTop,
                                  float afHalf, float afWidth) {
    QStringList names;
    names.reserve(arCatalogue.iNumCitiesTotal());
    for (int iState = 0; iState < arCatalogue.iNumStates(); ++iState)
        for (int iCity = 0; iCity < arCatalogue.iNumCities(iState); ++iCity)
            names << arCatalogue.sCityName(iState, iCity).trimmed();
    // A width equal to afHalf still fits, so the lists stay side by side.
    if (arCity.WidthToShow(names) <= afHalf)
        return false;
    arState.Move(afLeft, afTop, afWidth);
    // The city list sits directly below the state list, offset by the state list's own height with
    // no gap.
    arCity.Move(afLeft, afTop + arState.Height(), afWidth);
    return true;
}

} // namespace DesignCityLists
