#pragma once
// Colours as the program writes them: 0x00BBGGRR (red in the low byte), or a system
// colour 0x800000NN that follows the desktop's palette (window, window text, button face).

#include <cstdint>
#include <QColor>

namespace plat {

using OleColor = uint32_t;

inline constexpr OleColor vbBlack = 0x00000000;
inline constexpr OleColor vbWhite = 0x00FFFFFF;
inline constexpr OleColor vbRed = 0x000000FF;
inline constexpr OleColor vbBlue = 0x00FF0000;
inline constexpr OleColor vbScrollBars = 0x80000000;
inline constexpr OleColor vbWindowBackground = 0x80000005;
inline constexpr OleColor vbWindowText = 0x80000008;
inline constexpr OleColor vbHighlight = 0x8000000D;
inline constexpr OleColor vbButtonFace = 0x8000000F;
inline constexpr OleColor vbGrayText = 0x80000011;
inline constexpr OleColor vbButtonText = 0x80000012;
inline constexpr OleColor vbInfoBackground = 0x80000018;

// The colour to paint with; a system colour is read from the application's palette.
QColor QColorFromOle(OleColor aColor);
// 0x00BBGGRR of a colour (alpha ignored).
OleColor OleFromQColor(const QColor& aColor);
// RGB(r, g, b) as the program writes it.
constexpr OleColor RGB(int aiRed, int aiGreen, int aiBlue) {
    return static_cast<OleColor>((aiRed & 0xFF) | ((aiGreen & 0xFF) << 8) |
                                 ((aiBlue & 0xFF) << 16));
}

// A colour written as 0xRRGGBB (red in the high byte) in the program's form.
constexpr OleColor OleFromRgbHex(uint32_t alRRGGBB) {
    return RGB(static_cast<int>(alRRGGBB >> 16), static_cast<int>(alRRGGBB >> 8),
               static_cast<int>(alRRGGBB));
}

} // namespace plat
