#include "RealInput.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTreeWidget>
#include <QWidget>

#include <mutex>

namespace realinput {

namespace {

QString& Error() {
    static QString error;
    return error;
}

std::mutex& InputMutex() {
    static std::mutex mutex;
    return mutex;
}

QString& Input() {
    static QString input;
    return input;
}

QPoint GlobalPoint(QWidget* apWidget, QPoint aAt) {
    const QPoint local = aAt.x() < 0 ? apWidget->rect().center() : aAt;
    return apWidget->mapToGlobal(local);
}

// Runs an X tool while the program goes on handling events (a popup's grab, a timer), for
// at most aiMilliseconds; false (with the reason in Error) when it does not start, does not
// end in time or fails. Every wait here is bounded, so a tool that hangs fails the step
// rather than the whole row.
bool RunTool(const QString& asTool, const QStringList& aArgs, int aiMilliseconds,
             QByteArray* apOutput = nullptr) {
    {
        std::lock_guard<std::mutex> lock(InputMutex());
        Input() = asTool + QLatin1Char(' ') + aArgs.join(QLatin1Char(' '));
    }
    const QString sCall = asTool + QLatin1Char(' ') + aArgs.join(QLatin1Char(' '));
    QProcess process;
    process.setProcessChannelMode(apOutput ? QProcess::SeparateChannels : QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(asTool, aArgs);
    if (!process.waitForStarted(5000)) {
        Error() = QStringLiteral("%1 did not start: %2").arg(asTool, process.errorString());
        return false;
    }
    QDeadlineTimer deadline(aiMilliseconds);
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(5)) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished(1000);
            Error() = QStringLiteral("%1: no answer within %2 ms").arg(sCall).arg(aiMilliseconds);
            return false;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        Error() = QStringLiteral("%1: %2").arg(sCall, QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    if (apOutput)
        *apOutput = process.readAllStandardOutput();
    return true;
}

// xdotool sometimes stays after its input went out while the program holds a pointer grab
// (a drag, a popup); the input is in the server by then.
void Xdotool(const QStringList& aArgs) {
    RunTool(QStringLiteral("xdotool"), aArgs, 1500);
}

void Pointer(QWidget* apWidget, QPoint aAt) {
    const QPoint global = GlobalPoint(apWidget, aAt);
    // Not "--sync": it waits for ever when the pointer is there already.
    Xdotool(
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    if (!WaitUntil([&] { return QCursor::pos() == global; }, 1000))
        Error() = QStringLiteral("the pointer did not reach %1,%2").arg(global.x()).arg(global.y());
    Settle(20);
}

} // namespace

bool Xdo(const QStringList& aArgs, QByteArray* apOutput, int aiMilliseconds) {
    return RunTool(QStringLiteral("xdotool"), aArgs, aiMilliseconds, apOutput);
}

bool XTool(const QString& asTool, const QStringList& aArgs, QByteArray* apOutput,
           int aiMilliseconds) {
    return RunTool(asTool, aArgs, aiMilliseconds, apOutput);
}

void ClickScreen(QPoint aAt, int aiButton) {
    Xdotool({QStringLiteral("mousemove"), QString::number(aAt.x()), QString::number(aAt.y())});
    WaitUntil([&] { return QCursor::pos() == aAt; }, 1000);
    Settle(20);
    Xdotool({QStringLiteral("click"), QString::number(aiButton)});
    Settle(80);
}

QString LastError() {
    return Error();
}

QString LastInput() {
    std::lock_guard<std::mutex> lock(InputMutex());
    return Input();
}

void Settle(int aiMilliseconds) {
    QDeadlineTimer deadline(aiMilliseconds);
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    QApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& aCondition, int aiMilliseconds) {
    QDeadlineTimer deadline(aiMilliseconds);
    while (!aCondition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

bool WaitForWindowManager(int aiMilliseconds) {
    QWidget probe;
    probe.setWindowTitle(QStringLiteral("probe"));
    probe.resize(40, 30);
    probe.show();
    const bool framed =
        WaitUntil([&] { return probe.frameGeometry() != probe.geometry(); }, aiMilliseconds);
    probe.hide();
    Settle(20);
    if (!framed)
        Error() =
            QStringLiteral("no window manager framed a window within %1 ms").arg(aiMilliseconds);
    return framed;
}

bool ShowActive(QWidget* apWindow, int aiMilliseconds) {
    apWindow->show();
    apWindow->raise();
    apWindow->activateWindow();
    const bool ready = WaitUntil(
        [&] {
            return apWindow->isActiveWindow() && apWindow->frameGeometry() != apWindow->geometry();
        },
        aiMilliseconds);
    if (!ready)
        Error() = QStringLiteral("window %1 not framed and active").arg(apWindow->windowTitle());
    Settle(30);
    return ready;
}

void MoveTo(QWidget* apWidget, QPoint aAt) {
    Pointer(apWidget, aAt);
}

// A single click never joins the click before it into a double click (the next journey's
// first click may come soon after the last one, at the same place on a new window).
static QElapsedTimer& LastClick() {
    static QElapsedTimer last;
    return last;
}

static void AwaitDoubleClickTime() {
    if (LastClick().isValid()) {
        const qint64 rest = QApplication::doubleClickInterval() + 100 - LastClick().elapsed();
        if (rest > 0)
            Settle(static_cast<int>(rest));
    }
}

void Click(QWidget* apWidget, QPoint aAt, int aiButton) {
    AwaitDoubleClickTime();
    Pointer(apWidget, aAt);
    Xdotool({QStringLiteral("click"), QString::number(aiButton)});
    LastClick().start();
    Settle();
}

void DoubleClick(QWidget* apWidget, QPoint aAt) {
    AwaitDoubleClickTime();
    Pointer(apWidget, aAt);
    Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
             QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    LastClick().start();
    Settle();
}

void Press(QWidget* apWidget, QPoint aAt, int aiButton) {
    AwaitDoubleClickTime();
    Pointer(apWidget, aAt);
    Xdotool({QStringLiteral("mousedown"), QString::number(aiButton)});
    LastClick().start();
    Settle();
}

void Release(int aiButton) {
    Xdotool({QStringLiteral("mouseup"), QString::number(aiButton)});
    Settle();
}

void Wheel(QWidget* apWidget, int aiNotches, QPoint aAt) {
    Pointer(apWidget, aAt);
    const int button = aiNotches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(aiNotches); ++i)
        Xdotool({QStringLiteral("click"), QString::number(button)});
    Settle();
}

void Key(const QString& asKeys) {
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")};
    args += asKeys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Xdotool(args);
    Settle();
}

void Type(const QString& asText) {
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), asText});
    Settle();
}

void ResizeByWindowManager(QWidget* apWindow, int aiWidth, int aiHeight) {
    Xdotool({QStringLiteral("windowsize"), QString::number(apWindow->winId()),
             QString::number(aiWidth), QString::number(aiHeight)});
    WaitUntil([&] { return apWindow->size() == QSize(aiWidth, aiHeight); }, 2000);
    Settle(50);
}

bool ClickTreeItem(QTreeWidget* apTree, QTreeWidgetItem* apItem, int aiDx) {
    // The point clicked must be in view; a row wider than the tree may reach past it.
    QPoint at;
    const bool bShown = WaitUntil([&] {
        const QRect rect = apTree->visualItemRect(apItem);
        at = QPoint(rect.left() + aiDx, rect.center().y());
        return rect.isValid() && apTree->viewport()->rect().contains(at);
    });
    if (bShown)
        Click(apTree->viewport(), at);
    return bShown;
}

QString XProperty(QWidget* apWindow, const QString& asAtom) {
    // One more try when the first gets no answer (a stalled xprop on a loaded machine hung a
    // whole row before the waits here were bounded).
    QByteArray output;
    const QStringList args{QStringLiteral("-id"), QString::number(apWindow->winId()), asAtom};
    if (!RunTool(QStringLiteral("xprop"), args, 5000, &output) &&
        !RunTool(QStringLiteral("xprop"), args, 5000, &output))
        return QString();
    return QString::fromLocal8Bit(output).section(QLatin1Char('='), 1);
}

QStringList AllowedActions(QWidget* apWindow) {
    QStringList actions;
    const QString sValue = XProperty(apWindow, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    for (QString sAtom : sValue.split(QLatin1Char(','))) {
        sAtom = sAtom.trimmed();
        sAtom.remove(QStringLiteral("_NET_WM_ACTION_"));
        if (!sAtom.isEmpty())
            actions << sAtom;
    }
    return actions;
}

void SaveScreen(const QString& asName) {
    const QString sDir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
    if (sDir.isEmpty())
        return;
    Settle(100);
    if (QScreen* pScreen = QApplication::primaryScreen())
        pScreen->grabWindow(0).save(QDir(sDir).filePath(asName + QStringLiteral(".png")));
}

} // namespace realinput
