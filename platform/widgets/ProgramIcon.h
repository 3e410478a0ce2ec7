#pragma once
// The program's icon, drawn by our own code (a house with a thermometer), so no image
// file ships with the program: the windows' icon and the About window's picture.

#include <QPixmap>

namespace plat {

// The icon at a square size in pixels (32 and 16 are the window sizes).
QPixmap ProgramIcon(int aiSize);
// Makes the icon every window of the program shows.
void SetProgramIcon();

} // namespace plat
