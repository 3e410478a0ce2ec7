#pragma once
// The commercial program's window catalogue: the five choice lists of the Window panel,
// the glass U-factors, the solar gains through bare and through inside-shaded glass by
// direction, latitude and time of peak load, and the shading factors. The window,
// skylight and glass door calculations read their solar gains here and interpolate them
// to the job's latitude with LatitudePair and ySHGFAtLatitude.
//
// A lookup that finds no record writes none of its outputs: the caller keeps the value
// it had.

#include <cstdint>
#include <QString>

class IChoiceList;

class CResWindow {
public:
    // Appends the names of the list that the box's tag names ("LstWindowPanes",
    // "LstWindowThickness", "LstWindowTreatment", "LstWindowInsideShading",
    // "LstWindowOutsideShading") in id order, item data the id; the box is not cleared.
    // Any other tag leaves the box alone.
    void LoadBox(IChoiceList& arBox) const;

    // The bare-glass solar gain (BTUH per square foot) for the direction (keypad code),
    // building weight ("L", "M", "H") and time of peak load (9, 12, 3, 6) at the lower
    // latitude, and at the next table latitude unless both latitudes are the same.
    void FetchSHGFBare(std::uint8_t ayDir, const QString& asWeight, std::uint8_t ayLowerLatitude,
                       std::uint8_t ayHigherLatitude, std::uint8_t ayTime,
                       std::uint8_t& ayLowerSHGFBkt, std::uint8_t& ayHigherSHGFBkt) const;
    // The same for glass with inside shading, which has no building weight.
    void FetchSHGFShaded(std::uint8_t ayDir, std::uint8_t ayLowerLatitude,
                         std::uint8_t ayHigherLatitude, std::uint8_t ayTime,
                         std::uint8_t& ayLowerSHGFBkt, std::uint8_t& ayHigherSHGFBkt) const;
    // The heating and cooling U-factors of the glass by panes and inside shading.
    void FetchTransU(std::uint8_t ayPanes, std::uint8_t ayInsideShading, float& afUhBkt,
                     float& afUcBkt) const;
    // The shading factor by panes, thickness, treatment and inside shading.
    void FetchShadingFactor(std::uint8_t ayPanes, std::uint8_t ayThick, std::uint8_t ayTreat,
                            std::uint8_t ayInsideShading, float& afSFBkt) const;

    // The pair of table latitudes that brackets a latitude in whole degrees: below 24
    // (24, 24), 24 to 32 (24, 32), 33 to 40 (32, 40), 41 to 48 (40, 48), 49 to 56
    // (48, 56), above 56 (56, 56).
    static void LatitudePair(std::int32_t aiLatitude, std::uint8_t& ayLowerBkt,
                             std::uint8_t& ayHigherBkt);
    // The solar gain at the latitude from the gains at the pair's two latitudes: the
    // higher gain when the pair is one latitude, else the straight-line value between
    // them, rounded to a whole number with halves to even.
    static std::uint8_t ySHGFAtLatitude(std::int32_t aiLatitude, std::uint8_t ayLower,
                                        std::uint8_t ayHigher, std::uint8_t ayLowerSHGF,
                                        std::uint8_t ayHigherSHGF);
};
