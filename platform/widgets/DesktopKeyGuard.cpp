#include "platform/widgets/DesktopKeyGuard.h"

#include "platform/widgets/KeyCodes.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace plat {

namespace {

// Whether the event is a key's press, its release or the shortcut check before the press,
// held with Super or Hyper.
bool bDesktopKey(const QEvent& arEvent) {
    switch (arEvent.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return (iShiftOfKey(static_cast<const QKeyEvent&>(arEvent)) & vbMetaMask) != 0;
    default:
        return false;
    }
}

// Watches every event of the application while the window is up: application filters see
// an event before the filters of its widget, so a pop-up's own key filter (a combo box's
// open list picks on the shortcut check of Enter) never sees the key.
class DesktopKeyFilter : public QObject {
public:
    explicit DesktopKeyFilter(QWidget* apWindow) : mWindow(apWindow) {}

    bool eventFilter(QObject* apWatched, QEvent* apEvent) override {
        if (!bDesktopKey(*apEvent) || !mWindow || !apWatched->isWidgetType() ||
            !bWithin(static_cast<const QWidget*>(apWatched)))
            return false;
        // The shortcut check accepted tells Qt the widget takes the key itself, so no
        // shortcut acts on it; its press then stops here too.
        apEvent->accept();
        return true;
    }

private:
    // In the window, or in a window it opened (a printer's properties, a question the file
    // dialog asks): a child window's parent is its opener.
    bool bInWindow(const QWidget* apWidget) const {
        for (const QWidget* w = apWidget; w; w = w->parentWidget()) {
            if (w == mWindow)
                return true;
        }
        return false;
    }
    // Within the window, or in a pop-up shown while it (or a window it opened) is the modal
    // one: a pop-up need not have its opener for a parent (a completer's list has none).
    bool bWithin(const QWidget* apTarget) const {
        if (bInWindow(apTarget))
            return true;
        if (apTarget->window()->windowType() != Qt::Popup)
            return false;
        const QWidget* pModal = QApplication::activeModalWidget();
        return pModal && bInWindow(pModal);
    }

    QPointer<QWidget> mWindow;
};

// A guard over a pop-up while it shows: its Show makes one, its Hide ends it.
class WhileShown : public QObject {
public:
    explicit WhileShown(QWidget* apPopup) : QObject(apPopup), mpPopup(apPopup) {
        apPopup->installEventFilter(this);
        if (apPopup->isVisible())
            mpGuard = std::make_unique<DesktopKeyGuard>(apPopup);
    }

    bool eventFilter(QObject* apWatched, QEvent* apEvent) override {
        if (apWatched != mpPopup)
            return false;
        if (apEvent->type() == QEvent::Show && !mpGuard)
            mpGuard = std::make_unique<DesktopKeyGuard>(mpPopup);
        else if (apEvent->type() == QEvent::Hide)
            mpGuard.reset();
        return false;
    }

private:
    QWidget* mpPopup;
    std::unique_ptr<DesktopKeyGuard> mpGuard;
};

} // namespace

DesktopKeyGuard::DesktopKeyGuard(QWidget* apWindow)
    : mpFilter(std::make_unique<DesktopKeyFilter>(apWindow)) {
    QCoreApplication::instance()->installEventFilter(mpFilter.get());
}

DesktopKeyGuard::~DesktopKeyGuard() = default;

void GuardWhileShown(QWidget* apPopup) {
    new WhileShown(apPopup);
}

} // namespace plat
