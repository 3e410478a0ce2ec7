/*
 * Setting Enabled or Interval stores the value and calls Restart, which stops the QTimer and
 * starts it again only when enabled with a positive interval; each timeout runs onTimer through
 * Dispatch.
 */
#include "platform/widgets/Timer.h"

#include "platform/core/Errors.h"
#include "platform/widgets/Dispatch.h"

namespace plat {

Timer::Timer() {
    mTimer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Tick(); });
}

void Timer::SetEnabled(bool abEnabled) {
    mbEnabled = abEnabled;
    Restart();
}

void Timer::SetInterval(int aiMilliseconds) {
    if (aiMilliseconds < 0) {
        throw QvError(380, "Invalid property value");
    }
    miInterval = aiMilliseconds;
    Restart();
}

void Timer::Restart() {
    mTimer.stop();
    if (mbEnabled && miInterval > 0) {
        mTimer.start(miInterval);
    }
}

void Timer::Tick() {
    if (mbInTick || !onTimer) {
        return;
    }
    mbInTick = true;
    const std::shared_ptr<bool> alive = mpAlive;
    const std::function<void()> handler = onTimer; // outlives a handler that deletes us
    Dispatch(handler);
    // Checked through the shared flag: a handler that destroyed the timer leaves mbInTick
    // unwritten.
    if (*alive) {
        mbInTick = false;
    }
}

} // namespace plat
