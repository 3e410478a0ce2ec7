#pragma once
// What the panels with the area widget share: the widget placed at the top of the frame
// and the top of the first list row below it.

#include <cstdint>

struct PanelContext;

namespace AreaPanelLayout {

// Lays the area widget out from (left, top) to right and returns its bottom plus the gap:
// where the first row of lists starts. Without an area widget the row starts at top + gap.
int32_t lFirstRowTop(PanelContext& arCtx, int32_t alLeft, int32_t alTop, int32_t alRight,
                     int32_t alGap);

} // namespace AreaPanelLayout
