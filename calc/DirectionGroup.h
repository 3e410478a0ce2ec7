#pragma once
// Direction group of the glass cooling tables for a direction code laid out like a
// numeric keypad (1 SW, 2 S, 3 SE, 4 W, 5 horizontal, 6 E, 7 NW, 8 N, 9 NE):
// 1 north, horizontal and any other code; 2 NE and NW; 3 E and W; 4 SE and SW; 5 S.

#include <cstdint>

inline std::uint8_t yDirectionID(std::uint8_t ayDir) {
    switch (ayDir) {
    case 7:
    case 9:
        return 2;
    case 4:
    case 6:
        return 3;
    case 1:
    case 3:
        return 4;
    case 2:
        return 5;
    default:
        return 1;
    }
}
