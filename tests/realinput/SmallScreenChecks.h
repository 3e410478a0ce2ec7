#pragma once
// Checks the small-screen journeys of both programs share (run on a 640 x 480 screen): a
// window stands whole on the screen, a control lies whole inside its window, the selected
// tree node is in view, and the main window cannot be made smaller than the "Low" screen.

#include "ProgramJourney.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QTreeWidget>

namespace realinput {

// The window's frame, title bar included, lies on the screen. The window is placed again
// once the window manager has framed it, which on a loaded machine may come a while after
// it shows: the check gives it that while.
inline void ExpectFrameOnTheScreen(QWidget* apWindow, const std::string& asWhat) {
    ASSERT_NE(apWindow, nullptr);
    const QRect screen = QApplication::primaryScreen()->geometry();
    WaitUntil([&] { return screen.contains(apWindow->frameGeometry()); }, 5000);
    const QRect frame = apWindow->frameGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << asWhat << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on a screen " << screen.width() << "x" << screen.height();
}

// The control is shown, whole, inside its window's client area.
inline void ExpectWholeInItsWindow(QWidget* apControl, const std::string& asWhat) {
    ASSERT_NE(apControl, nullptr);
    QWidget* pWindow = apControl->window();
    EXPECT_TRUE(apControl->isVisible()) << asWhat;
    const QRect inWindow(apControl->mapTo(pWindow, QPoint(0, 0)), apControl->size());
    EXPECT_TRUE(pWindow->rect().contains(inWindow))
        << asWhat << " spans " << inWindow.left() << ".." << inWindow.right() << " x "
        << inWindow.top() << ".." << inWindow.bottom() << " in a window " << pWindow->width() << "x"
        << pWindow->height();
}

// The tree's selected node's row is in view.
inline void ExpectSelectedNodeInView(plat::TreeView& arTree, const std::string& asWhen) {
    QTreeWidget* pTree = arTree.TreeWidgetPtr();
    ASSERT_NE(pTree, nullptr);
    QTreeWidgetItem* pItem = pTree->currentItem();
    ASSERT_NE(pItem, nullptr) << asWhen;
    EXPECT_TRUE(WaitUntil(
        [&] { return pTree->viewport()->rect().contains(pTree->visualItemRect(pItem)); }, 2000))
        << asWhen << ": \"" << pItem->text(0).toStdString() << "\" is out of view";
}

// The user drags the main window, in its normal state, to 465 x 360: it keeps the size of
// the screen (the "Low" screen's size on this 640 x 480 screen), every item button in
// reach. A picture is saved as <asShot>.png.
inline void ExpectNoSmallerThanTheScreen(frmMain& arMain, const QString& asShot) {
    QWidget* pWindow = arMain.Window();
    arMain.SetWindowState(plat::vbNormal);
    Settle(300);
    ResizeByWindowManager(pWindow, 465, 360);
    Settle(300);
    SaveScreen(asShot);
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_GE(pWindow->frameGeometry().width(), screen.width());
    EXPECT_GE(pWindow->frameGeometry().height(), screen.height());
    ExpectItemButtonsInsideTheWindow(arMain);
}

} // namespace realinput
