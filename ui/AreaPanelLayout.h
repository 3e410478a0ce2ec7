#pragma once
// What the panels with the area widget share: margins at X(3) and X(97) of the frame,
// the widget placed across them from Y(3), and the first row of lists one gap below it.

#include <cstdint>

struct PanelContext;

namespace AreaPanelLayout {

// Lays the area widget out from (left, top) to right and returns its bottom plus the gap:
// where the first row of lists starts. Without an area widget the row starts at top + gap.
int32_t lFirstRowTop(PanelContext& arCtx, int32_t alLeft, int32_t alTop, int32_t alRight,
                     int32_t alGap);

// The frame of one layout, in twips.
struct Rows {
    int32_t lLeft = 0;  // X(3)
    int32_t lRight = 0; // X(97)
    int32_t lGap = 0;   // the gap between rows, as the panel asked
    int32_t lTop = 0;   // the first row's top, below the area widget
};

// Places the area widget and answers the frame of the layout; alGap is in twips (a Y
// percentage of the frame, converted by the panel).
Rows Begin(PanelContext& arCtx, int32_t alGap);

} // namespace AreaPanelLayout
