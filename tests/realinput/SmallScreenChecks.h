#pragma once
// Checks the small-screen journeys of both programs share (run on a 640 x 480 screen): a
// window stands whole on the screen, a control lies whole inside its window, the selected
// tree node is in view, a click on the tree after the wheel opens the node clicked, and the
// main window cannot be made smaller than the "Low" screen.

#include "ProgramJourney.h"

#include "app/CBrain.h"
#include "model/CItem.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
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

// The user clicks the node asFirst, then the box aBox gives on its panel (the box takes the
// focus), turns the wheel over the tree until that node is out of view and clicks the node
// then in the middle of the tree: the panel shows that node's component, and the tree
// stays where the wheel left it. A picture is saved as <asShot>.png.
inline void ExpectAClickAfterTheWheelOpensTheNodeClicked(CProgram& arProgram,
                                                         const QString& asFirst,
                                                         const std::function<QWidget*()>& aBox,
                                                         const QString& asShot) {
    plat::TreeView& view = arProgram.rMain().Tree();
    plat::TreeNode* pFirst = nullptr;
    for (plat::TreeNode& node : view.Nodes()) {
        if (node.Text() == asFirst)
            pFirst = &node;
    }
    ASSERT_NE(pFirst, nullptr) << asFirst.toStdString();
    const auto inView = [&](const plat::TreeNode& arNode) {
        const std::shared_ptr<CItem>& rItem = arProgram.rBrain().rObjInView();
        return rItem && rItem->sLUID() == arNode.Key();
    };
    const auto sInView = [&] {
        const std::shared_ptr<CItem>& rItem = arProgram.rBrain().rObjInView();
        return rItem ? rItem->sProps(0).toStdString() : std::string("nothing");
    };
    ClickNode(view, asFirst);
    ASSERT_TRUE(WaitUntil([&] { return inView(*pFirst); })) << sInView();
    QWidget* pBox = aBox();
    ASSERT_NE(pBox, nullptr);
    Click(pBox);
    ASSERT_TRUE(WaitUntil([&] {
        QWidget* pFocus = QApplication::focusWidget();
        return pFocus && (pFocus == pBox || pBox->isAncestorOf(pFocus));
    })) << "the box has no focus";

    QTreeWidget* pTree = view.TreeWidgetPtr();
    const auto shown = [&](const plat::TreeNode& arNode) {
        return pTree->viewport()->rect().intersects(pTree->visualItemRect(view.ItemOf(arNode)));
    };
    for (int i = 0; i < 30 && shown(*pFirst); ++i)
        Wheel(pTree->viewport(), -1);
    ASSERT_FALSE(shown(*pFirst)) << "the wheel left " << asFirst.toStdString() << " in view";
    ASSERT_FALSE(pTree->hasFocus()) << "the wheel took the focus";
    const int iScrolled = pTree->verticalScrollBar()->value();
    const QTreeWidgetItem* pMiddle = pTree->itemAt(pTree->viewport()->rect().center());
    plat::TreeNode* pSecond = nullptr;
    for (plat::TreeNode& node : view.Nodes()) {
        if (view.ItemOf(node) == pMiddle)
            pSecond = &node;
    }
    ASSERT_NE(pSecond, nullptr);
    ASSERT_NE(pSecond, pFirst);

    ClickNode(view, pSecond->Text());
    EXPECT_TRUE(WaitUntil([&] { return inView(*pSecond); }))
        << pSecond->Text().toStdString() << " clicked, " << sInView() << " in view";
    Settle(200);
    SaveScreen(asShot);
    EXPECT_TRUE(inView(*pSecond)) << sInView();
    EXPECT_EQ(view.SelectedItem(), pSecond);
    EXPECT_EQ(pTree->verticalScrollBar()->value(), iScrolled);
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
