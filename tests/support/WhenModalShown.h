#pragma once
// Acts on the next modal window once it is up and shown: a modal window runs its own
// event loop, so a test queues what the user would do there before it opens the window.
// The act must end the window's loop (OK, Cancel, an unload), or the test waits for ever.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void WhenModalShown(std::function<void(QWidget*)> aAct) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, aAct] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            aAct(modal);
        }
    });
    poll->start();
}
