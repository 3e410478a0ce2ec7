/*
 * Answers screen metrics from one process-wide Metrics value. While that value is overridden,
 * every answer comes from it. Otherwise answers come from the primary screen's logical DPI and
 * geometry, with 96 DPI and 1024×768 assumed when there is no GUI application or no screen.
 */
#include "platform/widgets/Screen.h"

#include <cmath>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace plat {

namespace {

// These defaults match 96 DPI at 1024×768; ClearOverride restores exactly these, with the override
// off.
struct Metrics {
    bool bOverridden = false;
    int iTwipsPerPixel = 15;
    int iWidthPixels = 1024;
    int iHeightPixels = 768;
};

Metrics& Current() {
    static Metrics metrics;
    return metrics;
}

// Without a QGuiApplication the primary screen cannot be asked, and the null answer makes callers
// use the defaults.
QScreen* PrimaryScreen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

int TwipsPerPixelFor(double adDpi) {
    // The negated test also catches NaN. Examples: 96 DPI gives 15, 120 gives 12, 144 gives 10;
    // above 2880 DPI the rounding reaches 0, which is raised to 1.
    if (!(adDpi > 0))
        return 15;
    const int twips = static_cast<int>(std::lround(1440.0 / adDpi));
    return twips > 0 ? twips : 1;
}

} // namespace

int Screen::TwipsPerPixelX() {
    if (Current().bOverridden)
        return Current().iTwipsPerPixel;
    const QScreen* screen = PrimaryScreen();
    return TwipsPerPixelFor(screen ? screen->logicalDotsPerInchX() : 96.0);
}

int Screen::TwipsPerPixelY() {
    if (Current().bOverridden)
        return Current().iTwipsPerPixel;
    const QScreen* screen = PrimaryScreen();
    return TwipsPerPixelFor(screen ? screen->logicalDotsPerInchY() : 96.0);
}

long Screen::Width() {
    if (Current().bOverridden)
        return static_cast<long>(Current().iWidthPixels) * Current().iTwipsPerPixel;
    const QScreen* screen = PrimaryScreen();
    // 1920 pixels at 96 DPI gives 1920 × 15 = 28800 twips.
    const long pixels = screen ? screen->geometry().width() : 1024;
    return pixels * TwipsPerPixelX();
}

long Screen::Height() {
    if (Current().bOverridden)
        return static_cast<long>(Current().iHeightPixels) * Current().iTwipsPerPixel;
    const QScreen* screen = PrimaryScreen();
    const long pixels = screen ? screen->geometry().height() : 768;
    return pixels * TwipsPerPixelY();
}

QRect Screen::WorkArea(const QWidget* apWindow) {
    const Metrics& metrics = Current();
    if (metrics.bOverridden)
        return QRect(0, 0, metrics.iWidthPixels, metrics.iHeightPixels);
    const QScreen* pScreen = apWindow && apWindow->screen() ? apWindow->screen() : PrimaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void Screen::Override(int aiTwipsPerPixel, int aiWidthPixels, int aiHeightPixels) {
    Metrics& metrics = Current();
    metrics.bOverridden = true;
    // Only the twips per pixel are guarded (non-positive becomes 15); the sizes are stored as
    // given.
    metrics.iTwipsPerPixel = aiTwipsPerPixel > 0 ? aiTwipsPerPixel : 15;
    metrics.iWidthPixels = aiWidthPixels;
    metrics.iHeightPixels = aiHeightPixels;
}

void Screen::ClearOverride() {
    Current() = Metrics{};
}

int Screen::PixelsX(double adTwips) {
    // 100 twips at 15 twips per pixel is 6.67, which rounds to 7 pixels.
    return static_cast<int>(std::lround(adTwips / TwipsPerPixelX()));
}

int Screen::PixelsY(double adTwips) {
    return static_cast<int>(std::lround(adTwips / TwipsPerPixelY()));
}

} // namespace plat
