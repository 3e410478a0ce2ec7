// A watchdog over every row of a real-input test program. A row still running after its
// time (QV_ROW_SECONDS, 100 by default), or so close to the end of the time the test runner
// gives the whole program (QV_PROGRAM_SECONDS) that the runner would stop it first, fails
// with its name and the last input sent; a screenshot is saved when screenshots are asked
// for, and the modal windows and popups still open are closed so the row's waits end and
// the program goes on. A row that does not end even then (its thread no longer handles
// events) is reported the same way and the program is stopped, so the log ends with the
// row that hung rather than with the runner's timeout.

#include "RealInput.h"

#include "platform/widgets/Form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QWidget>
#include <string>
#include <thread>

namespace realinput {

namespace {

using Clock = std::chrono::steady_clock;

// How long a row that is told it hangs has to end before the program is stopped.
constexpr std::chrono::seconds kGrace{10};

int SecondsFromEnvironment(const char* asName, int aiDefault) {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue(asName, &ok);
    return ok && seconds > 0 ? seconds : aiDefault;
}

// When the watchdog must have spoken for the runner's timeout not to come first: the
// program's time less the grace and a margin; none without QV_PROGRAM_SECONDS.
Clock::time_point ProgramEnd() {
    const int seconds = SecondsFromEnvironment("QV_PROGRAM_SECONDS", 0);
    if (seconds == 0)
        return Clock::time_point::max();
    return Clock::now() + std::chrono::seconds(seconds) - kGrace - std::chrono::seconds(5);
}

// Ends what keeps a row waiting: popups, the modal loops of the program's windows, and
// any other modal dialog.
void CloseModalWindows() {
    while (QWidget* pPopup = QApplication::activePopupWidget()) {
        if (!pPopup->close())
            break;
    }
    for (plat::Form* pForm : plat::Form::Forms()) {
        QWidget* pWindow = pForm->Window();
        if (pWindow && pWindow->isVisible() && pWindow->windowModality() != Qt::NonModal)
            pForm->Hide();
    }
    if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        pDialog->reject();
}

class RowWatchdog : public ::testing::EmptyTestEventListener {
public:
    RowWatchdog()
        : mLimit(SecondsFromEnvironment("QV_ROW_SECONDS", 100)), mGrace(kGrace),
          mProgramEnd(ProgramEnd()) {}
    ~RowWatchdog() override { Stop(); }
    RowWatchdog(const RowWatchdog&) = delete;
    RowWatchdog& operator=(const RowWatchdog&) = delete;

    void OnTestStart(const ::testing::TestInfo& arInfo) override {
        std::lock_guard<std::mutex> lock(mMutex);
        msRow = std::string(arInfo.test_suite_name()) + "." + arInfo.name();
        mStart = Clock::now();
        ++mlRow;
        if (!mThread.joinable())
            mThread = std::thread([this] { Watch(); });
        mWake.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard<std::mutex> lock(mMutex);
        msRow.clear();
        ++mlRow;
        mWake.notify_all();
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { Stop(); }

private:
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mbStop = true;
            mWake.notify_all();
        }
        if (mThread.joinable())
            mThread.join();
    }

    // True when the row ended (or the program is stopping) before the time.
    bool WaitForEnd(std::unique_lock<std::mutex>& arLock, long alRow, Clock::time_point aUntil) {
        return mWake.wait_until(arLock, aUntil, [&] { return mbStop || mlRow != alRow; });
    }

    void Watch() {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mbStop) {
            if (msRow.empty()) {
                mWake.wait(lock);
                continue;
            }
            const long row = mlRow;
            const std::string name = msRow;
            // The program's end is told once: the rows after it have only their own time.
            const bool programEnds = !mbProgramEndTold && mProgramEnd < mStart + mLimit;
            const Clock::time_point until = programEnds ? mProgramEnd : mStart + mLimit;
            if (WaitForEnd(lock, row, until))
                continue;
            mbProgramEndTold = mbProgramEndTold || programEnds;
            const QString sent = LastInput();
            const std::string input = sent.isEmpty() ? "none" : sent.toStdString();
            const auto seconds = static_cast<long long>(
                std::chrono::duration_cast<std::chrono::seconds>(until - mStart).count());
            // The row's own thread reports the failure, so it counts for the row.
            QMetaObject::invokeMethod(
                qApp,
                [this, row, name, input, seconds] {
                    if (mlRow != row)
                        return;
                    ADD_FAILURE() << "watchdog: " << name << " still running after " << seconds
                                  << " s; last input: " << input;
                    SaveScreen(QStringLiteral("watchdog-") + QString::fromStdString(name));
                    CloseModalWindows();
                },
                Qt::QueuedConnection);
            if (WaitForEnd(lock, row, Clock::now() + mGrace))
                continue;
            std::fprintf(stderr,
                         "[  FAILED  ] %s: watchdog: still running after %lld s and not "
                         "handling events; last input: %s. The program stops here.\n",
                         name.c_str(), seconds + static_cast<long long>(mGrace.count()),
                         input.c_str());
            std::fflush(stderr);
            std::fflush(stdout);
            std::_Exit(1);
        }
    }

    const std::chrono::seconds mLimit;
    const std::chrono::seconds mGrace;
    const Clock::time_point mProgramEnd;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::thread mThread;
    std::string msRow;
    Clock::time_point mStart;
    std::atomic<long> mlRow{0};
    bool mbStop = false;
    bool mbProgramEndTold = false;
};

// Every real-input test program is built with this file, so the watchdog is installed
// while the program starts, before main runs the rows.
const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RowWatchdog);
    return true;
}();

} // namespace

} // namespace realinput
