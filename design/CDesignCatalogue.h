#pragma once
// The design-condition catalogue shared by both programs: the built-in states and
// provinces, their cities in catalogue order and each city's outdoor design values.
// A program's catalogue (CInfDesignR, CResDesign) is this table seen through that
// program's differences: cities it leaves out and daily ranges it replaces. A place is
// always named by its two list positions (state, city), counted from 0; stored jobs keep
// those positions, so the order is part of their meaning.

#include "design/CityDesignData.h"

#include <cstdint>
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
    // aOmitted: cities of the shared table this program does not list, ascending;
    // aRanges: daily ranges this program replaces. Both name cities by their positions in
    // the full lists and must outlive the catalogue (static data).
    CDesignCatalogue(std::span<const TableCity> aOmitted,
                     std::span<const DailyRangeChange> aRanges);

private:
    // The row of the shared city table that this program's (state, city) names, or -1.
    int iTableRow(int aiState, int aiCity) const;

    std::span<const TableCity> mOmitted;
    std::span<const DailyRangeChange> mRanges;
};
