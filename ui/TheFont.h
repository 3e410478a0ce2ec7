#pragma once
// The one font the program's windows draw their lists and texts in: "MS Sans Serif" at
// 8 points, as the program's forms are laid out for it.

#include <QFont>

const QFont& rTheFont();
