#pragma once
// A bare window that holds controls in tests of single controls, before forms come in:
// twips scale, shown and active so focus and keys work under the offscreen platform.

#include "platform/widgets/Container.h"
#include "platform/widgets/Screen.h"

#include <QApplication>
#include <QtTest/QTest>
#include <QWidget>

class TestHost : public plat::Container {
public:
    TestHost() { mWindow.resize(600, 400); }
    ~TestHost() override { DetachAllChildren(); }

    QWidget* ClientWidget() const override { return const_cast<QWidget*>(&mWindow); }
    double UnitsPerPixelX() const override { return plat::Screen::TwipsPerPixelX(); }
    double UnitsPerPixelY() const override { return plat::Screen::TwipsPerPixelY(); }
    QString ContainerName() const override { return QStringLiteral("host"); }

    // Shows the window and makes it the active one; false when the platform refused.
    bool ShowActive() {
        mWindow.show();
        QApplication::setActiveWindow(&mWindow);
        mWindow.activateWindow();
        return QTest::qWaitForWindowActive(&mWindow);
    }

private:
    QWidget mWindow;
};
