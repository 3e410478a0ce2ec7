#pragma once
// The mouse wheel: it turns the control that has the focus, and a scroll bar under the
// pointer whatever has the focus. A picture or frame that a bar scrolls passes the wheel
// to the bar: over it, or over any control inside it, the wheel turns that bar.

namespace plat {

class Control;
class ScrollBar;

// The bar that the wheel over arView turns (its vertical bar, usually).
void SetWheelBar(Control& arView, ScrollBar& arBar);

} // namespace plat
