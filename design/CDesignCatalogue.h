#pragma once
// The design-condition catalogue shared by both programs: the built-in states and
// provinces, their cities in catalogue order and each city's outdoor design values.
// A program's catalogue (CInfDesignR, CResDesign) is this table seen through that
// program's differences: cities it leaves out and daily ranges it replaces. A place is
// always named by its two list positions (state, city), counted from 0; stored jobs keep
// those positions, so the order is part of their meaning.

#include "design/CityDesignData.h"
#include "design/DesignPanelLists.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <span>

class CDesignCatalogue {
public:
    virtual ~CDesignCatalogue() = default;
    CDesignCatalogue(const CDesignCatalogue&) = delete;
    CDesignCatalogue& operator=(const CDesignCatalogue&) = delete;

    int iNumStates() const;
    // "" for a position outside the list.
    QString sStateName(int aiState) const;
    // 0 for a state position outside the list.
    int iNumCities(int aiState) const;
    int iNumCitiesTotal() const;
    // The city's name exactly as listed; "" when (state, city) names no city.
    QString sCityName(int aiState, int aiCity) const;
    // Writes the city's values into adBkt and returns true; when (state, city) names no
    // city it returns false and leaves adBkt as it was.
    bool bCityData(int aiState, int aiCity, CityDesignData& adBkt) const;

    // The Design Conditions panel's lists. Adds the state names at positions 0 to 62 of
    // arList without clearing it first (choice id 0: the list is read by position).
    void LoadStates(IChoiceList& arList) const;
    // Clears the panel's city list and adds the cities of the state at that position, in
    // catalogue order; a position outside the state list leaves it empty. Selects nothing.
    void LoadCities(const int16_t& aiState) const;
    // Writes the values of the city selected in the panel's two lists, in the order winter,
    // summer, grains, latitude, daily range; when the selections name no city (either list
    // without a selection, say) it writes none of them.
    void FetchDD(int16_t& aiWinter, int16_t& aiSummer, int16_t& aiGrains, int16_t& aiLatitude,
                 int16_t& aiDailyRange) const;
    // "Use this set ->": with no state chosen the first is chosen (its click loads its
    // cities and chooses the first), then the values of the city the two lists name; none
    // when they name no city.
    std::optional<CityDesignData> ChosenCity() const;

    // A city of the shared table, by its positions in the full lists.
    struct TableCity {
        int iState;
        int iCity;
    };
    struct DailyRangeChange {
        TableCity city;
        int16_t iDailyRange;
    };

protected:
    // apPanel: where the panel builder keeps the lists; null for a catalogue used for its
    // data only (LoadCities and FetchDD then throw ObjectMissingError).
    // aOmitted: cities of the shared table this program does not list, ascending;
    // aRanges: daily ranges this program replaces. Both name cities by their positions in
    // the full lists and must outlive the catalogue (static data).
    CDesignCatalogue(const DesignPanelLists* apPanel, std::span<const TableCity> aOmitted,
                     std::span<const DailyRangeChange> aRanges);

private:
    // The row of the shared city table that this program's (state, city) names, or -1.
    int iTableRow(int aiState, int aiCity) const;
    // The panel's list, or ObjectMissingError while the panel is not built.
    IChoiceList& PanelList(IChoiceList* DesignPanelLists::*apList) const;

    const DesignPanelLists* mpPanel;
    std::span<const TableCity> mOmitted;
    std::span<const DailyRangeChange> mRanges;
};
