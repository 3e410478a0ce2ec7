/*
 * Steps that find a target by the text a user reads and drive it with real input, reporting
 * trouble as test failures rather than exceptions. ChooseMenuItem builds on FindMenuItem's lookup.
 * WhenFormActive defers its steps through the event loop, so the steps run inside a modal form's
 * own loop.
 */
#include "JourneySteps.h"

#include "platform/core/TreeNodes.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TreeView.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace realinput {

// Nodes are searched in order and only the first node showing the text is clicked.
void ClickNode(plat::TreeView& arTree, const QString& asText) {
    for (plat::TreeNode& node : arTree.Nodes()) {
        if (node.Text() == asText) {
            EXPECT_TRUE(ClickTreeItem(arTree.TreeWidgetPtr(), arTree.ItemOf(node)))
                << asText.toStdString() << ": " << LastError().toStdString();
            return;
        }
    }
    ADD_FAILURE() << "no node " << asText.toStdString();
}

void ClickListEntry(plat::ListBox& arList, const QString& asText) {
    // The list widget is either the control's widget itself or a child of it.
    QListWidget* pList = qobject_cast<QListWidget*>(arList.Widget());
    if (!pList)
        pList = arList.Widget()->findChild<QListWidget*>();
    ASSERT_NE(pList, nullptr);
    const QList<QListWidgetItem*> found = pList->findItems(asText, Qt::MatchExactly);
    // Exactly one matching entry is required; a duplicate caption fails the row.
    ASSERT_EQ(found.size(), 1) << asText.toStdString();
    // The item is scrolled into view first so its visual rectangle lies on screen, and Settle lets
    // the scroll finish before the click point is computed.
    pList->scrollToItem(found.front());
    Settle(100);
    Click(pList->viewport(), pList->visualItemRect(found.front()).center());
    ASSERT_TRUE(WaitUntil([&] {
        return arList.ListIndex() >= 0 && arList.List(arList.ListIndex()) == asText;
    })) << asText.toStdString();
    Settle(100);
}

void WhenFormActive(plat::Form& arForm, std::function<void()> aSteps, int aiGiveUpMs) {
    // The zero-delay timer fires once some event loop runs, which is the modal form's loop when
    // this is called before the form is shown. The form is captured by reference, so it must
    // outlive the timer.
    QTimer::singleShot(0, [&arForm, aSteps = std::move(aSteps), aiGiveUpMs] {
        WaitUntil([&] { return arForm.Window() && arForm.Window()->isActiveWindow(); });
        Settle(50);
        aSteps();
        if (QWidget* pWindow = arForm.Window()) {
            // Parenting the give-up timer to the window drops it if the window is destroyed first.
            QTimer::singleShot(aiGiveUpMs, pWindow, [&arForm] {
                if (arForm.Window() && arForm.Window()->isVisible()) {
                    ADD_FAILURE() << "the modal window " << arForm.Name().toStdString()
                                  << " was still open";
                    arForm.Hide();
                }
            });
        }
    });
}

MenuPick FindMenuItem(QWidget* apWindow, const QString& asMenu, const QString& asItem) {
    const auto sShown = [](const QAction* apAction) {
        // The copy returned by text() loses its "&", so "&File" matches "File".
        return apAction->text().remove(QLatin1Char('&'));
    };
    MenuPick pick;
    pick.pBar = apWindow ? apWindow->findChild<QMenuBar*>() : nullptr;
    if (!pick.pBar)
        return pick;
    // If several captions match, the last one wins.
    for (QAction* a : pick.pBar->actions())
        if (sShown(a) == asMenu)
            pick.pMenu = a;
    if (!pick.pMenu || !pick.pMenu->menu())
        return pick;
    for (QAction* a : pick.pMenu->menu()->actions())
        if (sShown(a) == asItem)
            pick.pItem = a;
    return pick;
}

void ChooseMenuItem(QWidget* apWindow, const QString& asMenu, const QString& asItem) {
    const MenuPick pick = FindMenuItem(apWindow, asMenu, asItem);
    ASSERT_NE(pick.pItem, nullptr) << asMenu.toStdString() << " > " << asItem.toStdString();
    QMenu* pMenu = pick.pMenu->menu();
    // The item is clicked only once the popup is visible, because its geometry is then on screen.
    Click(pick.pBar, pick.pBar->actionGeometry(pick.pMenu).center());
    ASSERT_TRUE(WaitUntil([&] { return pMenu->isVisible(); })) << asMenu.toStdString();
    Click(pMenu, pMenu->actionGeometry(pick.pItem).center());
}

} // namespace realinput
