#pragma once
// The program's image lists, drawn by our own code so no image files ship with it. The
// keys and their order are what the windows look images up by.

#include "platform/widgets/ImageList.h"

namespace plat {

// Component tree nodes, 15 x 15: "Collapsed", "Leaf", "Expanded", "Error",
// "CollapsedWithKids", "Warning" (indexes 1 to 6).
ImageList TreeImages();
// Tab strip: "CheckMark", "NoCheckMark" (an empty image of the same size), 16 x 16.
ImageList TabImages();
// Plus buttons of the area and perimeter widgets, 20 x 20: "Plus", "PlusRed".
ImageList AreaImages();
// The direction compass, 62 x 55, no keys: image n (1 to 9) shows direction code n
// selected on an enabled compass, image n + 9 the same on a disabled one. The cells lie
// where a click picks them: columns x 0-22, 23-41, 42-61; rows y 0-16, 17-36, 37-54;
// laid out like a numeric keypad (top NW N NE, middle W H E, bottom SW S SE).
ImageList CompassImages();
// How many images CompassImages holds, known without drawing them.
inline constexpr int kCompassImageCount = 18;
// Duct sizing tree, 15 x 15: "Checked", "UnChecked", "Blank".
ImageList DuctTreeImages();

} // namespace plat
