#pragma once
// The commercial layout of a temperature-difference widget: placed at (left, top, width)
// in its panel frame, captioned and tagged for the type in view (ceiling: step 4; floor
// and partition: step 5; any other type keeps what it had; no component in view counts
// as a floor).

#include <cstdint>

class CItem;
class CTempDiff;

namespace plat {
class Container;
}

void DrawTempDiffC(CTempDiff& arTD, const CItem* apInView, int32_t alLeft, int32_t alTop,
                   int32_t alWidth, plat::Container* apContainer);
