#pragma once
// The state and city lists of a Design Conditions panel, under their caption "Choose from
// built-in cities". They stand side by side, each half the caption's width, wherever the
// city list is then wide enough to show every city name of the catalogue whole; on a
// narrower panel (a small screen) the city list goes under the state list and both take
// the caption's whole width, so no city name is cut.

class CDesignCatalogue;

namespace plat {
class ComboBox;
}

namespace DesignCityLists {

// Where a city list afHalf wide would cut a name, puts the lists one under the other at
// (afLeft, afTop), each afWidth wide, and returns true; else returns false and leaves the
// side-by-side places to the caller.
bool bStackedWhereNamesWouldBeCut(plat::ComboBox& arState, plat::ComboBox& arCity,
                                  const CDesignCatalogue& arCatalogue, float afLeft, float afTop,
                                  float afHalf, float afWidth);

} // namespace DesignCityLists
