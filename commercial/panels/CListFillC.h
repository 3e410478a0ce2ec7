#pragma once
// The filling of the commercial panels' dependent lists: a list whose choices follow the
// choice made in another list of the same panel is filled, by the type of the component
// in view and the list's tag, from its catalogue with the leading list's chosen id (the
// item data of its selected entry, or 1 while it has none). The wall colour list is
// filled here; the floor construction list also shows the slab perimeter widget for the
// slab locations (ids 4 and up) and hides it otherwise. A tag or type without a rule
// leaves the list as it is.

#include <cstdint>

class CCalcC;
class CPerimeter;
class CRunTimeUI;
struct PanelControls;

namespace plat {
class ListControl;
} // namespace plat

class CListFillC {
public:
    // arPerimeter: the slab perimeter widget the floor's location list shows or hides.
    CListFillC(CCalcC& arCalc, PanelControls& arControls, CRunTimeUI& arRunTimeUI,
               CPerimeter& arPerimeter);

    void LoadListBox(int32_t aiType, plat::ListControl& arList);

    // The item data of a list's selected entry, or 1 when none is selected (or no list).
    static int32_t lLeadingID(const plat::ListControl* apList);

    // The slab locations, whose floors show the perimeter widget.
    static constexpr int32_t kFirstSlabLocation = 4;
    // Wall types from this id on are below grade: no colour.
    static constexpr int32_t kFirstBelowGradeWall = 8;

private:
    void SetHeight(plat::ListControl& arList) const;

    CCalcC& mrCalc;
    PanelControls& mrControls;
    CRunTimeUI& mrRunTimeUI;
    CPerimeter& mrPerimeter;
};
