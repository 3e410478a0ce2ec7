#pragma once
// The screen object: the size of a screen pixel in twips (1/1440 inch) and the screen's
// size in twips. Layouts are computed in twips and turned into pixels only when geometry
// is applied, so every conversion between the two goes through here.
//
// Twips per pixel = round(1440 / logical DPI): 15 at 96 DPI, 12 at 120 DPI ("large
// fonts"). Tests fix the metrics with Override so that results do not depend on the
// machine's display.

#include <QRect>

class QWidget;

namespace plat {

class Screen {
public:
    // Twips per pixel across (for widths and left edges) and down (heights, top edges).
    static int TwipsPerPixelX();
    static int TwipsPerPixelY();
    // The primary screen's size in twips (pixels times twips per pixel).
    static long Width();
    static long Height();

    // Where windows may stand, in pixels: the screen the metrics are fixed to (tests), else
    // the work area of the window's screen (the primary screen's without a window).
    static QRect WorkArea(const QWidget* apWindow);

    // Fixes the metrics until ClearOverride: twips per pixel (both directions) and the
    // screen's size in pixels.
    static void Override(int aiTwipsPerPixel, int aiWidthPixels = 1024, int aiHeightPixels = 768);
    static void ClearOverride();

    // Twips to whole pixels (nearest, halves away from zero) and back.
    static int PixelsX(double adTwips);
    static int PixelsY(double adTwips);
};

// Sets a screen override for the lifetime of the object (tests).
class ScreenOverride {
public:
    explicit ScreenOverride(int aiTwipsPerPixel, int aiWidthPixels = 1024,
                            int aiHeightPixels = 768) {
        Screen::Override(aiTwipsPerPixel, aiWidthPixels, aiHeightPixels);
    }
    ~ScreenOverride() { Screen::ClearOverride(); }
    ScreenOverride(const ScreenOverride&) = delete;
    ScreenOverride& operator=(const ScreenOverride&) = delete;
};

} // namespace plat
