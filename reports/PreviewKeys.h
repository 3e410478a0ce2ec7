#pragma once
// Keyboard scrolling of the report preview: Page Up and Page Down move by the viewport's
// height, the arrow keys by a fifth of it (Left and Right only while the horizontal bar
// is shown), Ctrl+Home and Ctrl+End go to the top and the foot. New values are rounded
// halves to even and kept within the bars' ranges.

struct PreviewScroll {
    int iV = 0; // vertical bar's value, 0 to iVMax
    int iVMax = 0;
    int iH = 0; // horizontal bar's value, 0 to iHMax
    int iHMax = 0;
    double dViewHeight = 0; // the viewport, in points
    double dViewWidth = 0;
    bool bHBarShown = false;
};

// Applies the key (its code and the Shift/Ctrl/Alt state, Ctrl being 2) to the values.
void ApplyPreviewKey(int aiKeyCode, int aiShift, PreviewScroll& aScroll);
