// The row watchdog, seen from outside: this program runs itself again on one row that
// hangs, with a short row time, and reads what the run printed. A row left in a modal
// window fails by its name and the program goes on; a row that stops handling events
// fails by its name and the program is stopped, long before the runner's timeout.

#include "RealInput.h"

#include "platform/widgets/Form.h"

#include <chrono>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <thread>

namespace {

// What the rows below do when run by themselves (they are disabled in a normal run).
class WatchdogProbe : public ::testing::Test {};

TEST_F(WatchdogProbe, DISABLED_ModalWindowLeftOpen) {
    plat::Form dialog(QStringLiteral("frmProbe"));
    dialog.SetCaption(QStringLiteral("Left open"));
    dialog.Show(plat::vbModal); // nobody closes it
}

TEST_F(WatchdogProbe, DISABLED_NoEventsHandled) {
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

struct RowRun {
    QString sOutput;
    int iExitCode = -1;
    qint64 lSeconds = 0;
};

RowRun RunRow(const QString& asRow) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QV_ROW_SECONDS"), QStringLiteral("2"));
    environment.remove(QStringLiteral("QV_PROGRAM_SECONDS"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=WatchdogProbe.") + asRow});
    RowRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.sOutput = QString::fromLocal8Bit(process.readAll());
    run.iExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lSeconds = clock.elapsed() / 1000;
    return run;
}

TEST(RowWatchdog, AHangingRowFailsByItsName) {
    struct Case {
        const char* sRow;
        const char* sSays;
        bool bProgramGoesOn; // the run reaches gtest's summary
    };
    const Case cases[] = {
        {"DISABLED_ModalWindowLeftOpen",
         "watchdog: WatchdogProbe.DISABLED_ModalWindowLeftOpen still running after 2 s", true},
        {"DISABLED_NoEventsHandled",
         "WatchdogProbe.DISABLED_NoEventsHandled: watchdog: still running after 12 s and not "
         "handling events",
         false},
    };
    for (const Case& c : cases) {
        const RowRun run = RunRow(QString::fromLatin1(c.sRow));
        EXPECT_TRUE(run.sOutput.contains(QString::fromLatin1(c.sSays)))
            << c.sRow << ":\n"
            << run.sOutput.toStdString();
        EXPECT_NE(run.iExitCode, 0) << c.sRow;
        EXPECT_EQ(run.sOutput.contains(QStringLiteral("1 FAILED TEST")), c.bProgramGoesOn)
            << c.sRow;
        EXPECT_LT(run.lSeconds, 40) << c.sRow;
    }
}

} // namespace
