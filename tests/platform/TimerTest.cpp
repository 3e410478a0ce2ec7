#include "platform/widgets/Timer.h"
#include "platform/core/Errors.h"
#include "support/DialogQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace plat;

namespace {
// Serves events for about aiMs milliseconds, as the program's loop would.
void Serve(int aiMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < aiMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
} // namespace

struct TimerCase {
    const char* name;
    bool enabled;
    int interval;
    bool ticks;
    friend void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }
};

class TimerTicks : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTicks, TicksOnlyWhenEnabledWithAnInterval) {
    const TimerCase& c = GetParam();
    Timer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.SetInterval(c.interval);
    t.SetEnabled(c.enabled);
    Serve(120);
    EXPECT_EQ(ticks > 0, c.ticks);
}

INSTANTIATE_TEST_SUITE_P(States, TimerTicks,
                         ::testing::Values(TimerCase{"EnabledWithInterval", true, 20, true},
                                           TimerCase{"IntervalZero", true, 0, false},
                                           TimerCase{"Disabled", false, 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, EveryRequestRestartsTheWait) {
    // The autosave: stop, set the interval, start again on every request, so it fires
    // once, an interval after the last request.
    Timer t;
    t.SetEnabled(false);
    int ticks = 0;
    t.onTimer = [&] {
        ++ticks;
        t.SetEnabled(false);
    };
    for (int i = 0; i < 5; ++i) {
        t.SetEnabled(false);
        t.SetInterval(500);
        t.SetEnabled(true);
        Serve(40);
        EXPECT_EQ(ticks, 0);
    }
    Serve(800);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(t.Enabled());
}

TEST(Timer, TicksUnderANestedLoopButNeverInsideItsOwnHandler) {
    Timer t;
    t.SetInterval(10);
    int depth = 0;
    int maxDepth = 0;
    int ticks = 0;
    Timer other; // another window's timer keeps going under the nested loop
    int otherTicks = 0;
    other.onTimer = [&] { ++otherTicks; };
    other.SetInterval(10);
    t.onTimer = [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        if (ticks == 1) {
            QEventLoop modal; // what a message box shown by the handler runs
            QTimer::singleShot(100, &modal, &QEventLoop::quit);
            modal.exec();
        }
        --depth;
    };
    Serve(400);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GT(ticks, 1); // it goes on once the handler is done
    EXPECT_GT(otherTicks, 3);
}

TEST(Timer, AFaultInTheHandlerIsShownAndTheTimerGoesOn) {
    DialogQueue q;
    q.ExpectMsgBox(vbOK);
    Timer t;
    int ticks = 0;
    t.onTimer = [&] {
        if (++ticks == 1) {
            throw ObjectMissingError();
        }
    };
    t.SetInterval(10);
    Serve(250);
    EXPECT_GT(ticks, 1);
    EXPECT_TRUE(q.sLastPrompt().contains("Object not found"));
}

TEST(Timer, AHandlerMayDestroyItsTimer) {
    auto t = std::make_unique<Timer>();
    int ticks = 0;
    t->onTimer = [&] {
        ++ticks;
        t.reset(); // the window that owns it was unloaded
    };
    t->SetInterval(10);
    Serve(300);
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, NegativeIntervalIsRefused) {
    Timer t;
    EXPECT_THROW(t.SetInterval(-1), QvError);
    EXPECT_EQ(t.Interval(), 0);
}
