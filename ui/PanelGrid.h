#pragma once
// The panels' layout grid in plain functions. X(box, p) and Y(box, p) are p percent of a
// container's width or height in twips, each value turned on its own (nearest twip,
// halves to even, cut down to a whole screen pixel); sizes given in pixels become twips
// with the screen's twips per pixel; every other figure stays in twips.

#include "platform/core/Numbers.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Screen.h"
#include "ui/CRunTimeUI.h"

#include <cstdint>

namespace PanelGrid {

template <class TBox> int32_t X(const TBox& arBox, int32_t alPercent) {
    return CRunTimeUI::lGridToTwip(arBox.Width(), alPercent, plat::Screen::TwipsPerPixelX());
}

template <class TBox> int32_t Y(const TBox& arBox, int32_t alPercent) {
    return CRunTimeUI::lGridToTwip(arBox.Height(), alPercent, plat::Screen::TwipsPerPixelY());
}

// Pixels across or down, in twips.
inline int32_t lPixelsX(int32_t alPixels) {
    return alPixels * plat::Screen::TwipsPerPixelX();
}
inline int32_t lPixelsY(int32_t alPixels) {
    return alPixels * plat::Screen::TwipsPerPixelY();
}

// A position or size in twips as the controls' Move takes it.
inline float fl(double adTwips) {
    return static_cast<float>(adTwips);
}

// A computed length taken to a whole number of twips, halves to the even neighbour.
inline int32_t lTwips(double adValue) {
    return plat::lCLng(adValue);
}

} // namespace PanelGrid
