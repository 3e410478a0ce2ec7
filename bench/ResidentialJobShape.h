#pragma once
// The large residential job the benchmarks share: 50 zones (times the scale) with a duct
// each, ten rooms a zone, and in every room a floor, four walls with windows, doors and a
// glass door, a ceiling with a skylight, people and a miscellaneous load, a fireplace in
// every fifth room: about 10,000 components of every load-bearing type at scale 1.
// The caller's add(type, parent) makes a component under the parent (none for the Job)
// and returns it; this only gives the shape and the values.

#include "calc/EnumsR.h"
#include "model/CItem.h"

#include <initializer_list>
#include <memory>

namespace benchjob {

using rItem = std::shared_ptr<CItem>;

inline void SetIds(CItem& arItem, std::initializer_list<int32_t> aIds) {
    int16_t i = 0;
    for (int32_t id : aIds)
        arItem.SetiProps(i++, id);
}

inline void SetArea(CItem& arItem, float afArea, float afHeight = 0.0f) {
    arItem.rAreaInfo()->SetfArea(afArea);
    arItem.rAreaInfo()->SetfFt2(afHeight);
}

template <class TAdd> void AddRoom(TAdd& add, const rItem& arZone, int aiRoom) {
    auto room = add(itRoom, arZone);
    auto floor = add(itFloor, room);
    if (aiRoom % 2 == 0) {
        SetIds(*floor, {6, 3, 8});
        floor->SetfVal(1, 40.0f);
    } else {
        SetIds(*floor, {4, 1, 3});
    }
    SetArea(*floor, 150.0f + static_cast<float>(aiRoom % 7) * 10.0f);
    static const int32_t kDirs[4] = {dirN, dirE, dirS, dirW};
    for (int w = 0; w < 4; ++w) {
        auto wall = add(itWall, room);
        SetIds(*wall, {w == 3 ? 11 : 1, w == 3 ? 16 : 3, w == 3 ? 17 : 1, kDirs[w]});
        SetArea(*wall, 120.0f, 8.0f);
        for (int n = 0; n < 2; ++n) {
            auto window = add(itWindow, wall);
            SetIds(*window, {3, 1, 1, 2, 1, 100});
            SetArea(*window, 12.0f);
        }
        if (w == 0) {
            auto door = add(itDoor, wall);
            SetIds(*door, {1, 2, 1});
            SetArea(*door, 20.0f);
        }
        if (w == 2) {
            auto glass = add(itGlassdoor, wall);
            SetIds(*glass, {1, 1, 1, 1, 1, 1, 100});
            SetArea(*glass, 40.0f);
        }
    }
    auto ceiling = add(itCeiling, room);
    SetIds(*ceiling, {1, 0, 2, 0, 8});
    SetArea(*ceiling, 150.0f);
    auto skylight = add(itSkylight, ceiling);
    SetIds(*skylight, {1, 1, 1, 1, 5});
    SetArea(*skylight, 8.0f);
    auto people = add(itPeople, room);
    people->SetiProps(0, 2);
    auto misc = add(itMisc, room);
    misc->SetiProps(0, 300);
    if (aiRoom % 5 == 0) {
        auto fireplace = add(itFireplace, room);
        fireplace->SetiProps(0, 2);
    }
}

// Builds the whole job; returns the Job component.
template <class TAdd> rItem BuildJob(TAdd add, int aiScale) {
    auto job = add(itJob, nullptr);
    auto design = add(itDesign, job);
    SetIds(*design, {0, 0, 95, 0, 75, 70, 110, 2, 50});
    auto infilt = add(itInfilt, job);
    SetIds(*infilt, {2, 50, 1});
    for (int z = 0; z < 50 * aiScale; ++z) {
        auto zone = add(itZone, job);
        auto duct = add(itDuct, zone);
        SetIds(*duct, {1 + z % 2, 1 + z % 2, 1 + z % 4});
        for (int r = 0; r < 10; ++r)
            AddRoom(add, zone, z * 10 + r);
    }
    return job;
}

} // namespace benchjob
