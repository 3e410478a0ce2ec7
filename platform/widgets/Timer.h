#pragma once
// A window's timer: Interval in milliseconds and Enabled, ticking on the one user
// interface thread (also under a modal window's nested loop, which the autosave needs).
// - Writing Enabled or Interval restarts the wait; Interval 0 never ticks.
// - A tick that comes while the previous tick's handler still runs (a handler that opens
//   a message box) is dropped, so a handler never runs inside itself.
// - A fault thrown by the handler is shown through Dispatch; the timer keeps its state.

#include <functional>
#include <memory>
#include <QTimer>

namespace plat {

class Timer {
public:
    Timer();
    ~Timer() { *mpAlive = false; }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const { return mbEnabled; }
    void SetEnabled(bool abEnabled);
    int Interval() const { return miInterval; }
    void SetInterval(int aiMilliseconds);

    // The Timer event.
    std::function<void()> onTimer;

private:
    void Restart();
    void Tick();

    QTimer mTimer;
    bool mbEnabled = true;
    int miInterval = 0;
    bool mbInTick = false;
    // Cleared by the destructor: a handler may unload the window that owns the timer.
    std::shared_ptr<bool> mpAlive = std::make_shared<bool>(true);
};

} // namespace plat
