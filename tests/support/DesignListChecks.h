#pragma once
// A check both programs' Design Conditions panel tests share: the state and city lists
// under "Choose from built-in cities" show every city name of the catalogue whole, stand
// inside the location frame and do not overlap.

#include "design/CDesignCatalogue.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"

#include <gtest/gtest.h>
#include <QStringList>

inline void ExpectEveryCityNameWhole(const plat::ComboBox& arState, const plat::ComboBox& arCity,
                                     const plat::Frame& arLocation,
                                     const CDesignCatalogue& arCatalogue) {
    QStringList names;
    for (int iState = 0; iState < arCatalogue.iNumStates(); ++iState)
        for (int iCity = 0; iCity < arCatalogue.iNumCities(iState); ++iCity)
            names << arCatalogue.sCityName(iState, iCity).trimmed();
    EXPECT_GE(arCity.Width(), arCity.WidthToShow(names));
    const bool bSideBySide = arState.Left() + arState.Width() <= arCity.Left();
    const bool bUnder = arState.Top() + arState.Height() <= arCity.Top();
    EXPECT_TRUE(bSideBySide || bUnder) << "the lists overlap";
    EXPECT_LE(arCity.Left() + arCity.Width(), arLocation.Width());
    EXPECT_LE(arCity.Top() + arCity.Height(), arLocation.Height());
}
