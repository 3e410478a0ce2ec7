/*
 * Turns one preview key press into new scroll bar values.
 */
#include "reports/PreviewKeys.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace {

constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kCtrlMask = 2;

// Adds a fractional step, rounds halves to even, and clamps the result between 0 and the bar's
// maximum, treating a negative maximum as 0. For example, with value 100 and a view height of 300,
// Down moves to 160 and Page Up gives -200, clamped to 0.
int Step(int aiValue, double adBy, int aiMax) {
    const double moved = plat::dRoundHalfEven(aiValue + adBy);
    return static_cast<int>(std::clamp(moved, 0.0, static_cast<double>(std::max(aiMax, 0))));
}

} // namespace

void ApplyPreviewKey(int aiKeyCode, int aiShift, PreviewScroll& aScroll) {
    PreviewScroll& s = aScroll;
    switch (aiKeyCode) {
    case kPageDown:
        s.iV = Step(s.iV, s.dViewHeight, s.iVMax);
        break;
    case kPageUp:
        s.iV = Step(s.iV, -s.dViewHeight, s.iVMax);
        break;
    case kDown:
        s.iV = Step(s.iV, 0.2 * s.dViewHeight, s.iVMax);
        break;
    case kUp:
        s.iV = Step(s.iV, -0.2 * s.dViewHeight, s.iVMax);
        break;
    case kRight:
        if (s.bHBarShown) {
            s.iH = Step(s.iH, 0.2 * s.dViewWidth, s.iHMax);
        }
        break;
    case kLeft:
        if (s.bHBarShown) {
            s.iH = Step(s.iH, -0.2 * s.dViewWidth, s.iHMax);
        }
        break;
    default:
        break;
    }
    // Home and End fall to the default case, so without Ctrl they do nothing. Ctrl does not change
    // the arrow and page keys, because the switch ignores it.
    if (aiShift & kCtrlMask) {
        if (aiKeyCode == kEnd) {
            s.iV = std::max(s.iVMax, 0);
        } else if (aiKeyCode == kHome) {
            s.iV = 0;
        }
    }
}
