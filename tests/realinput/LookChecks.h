#pragma once
// What a user sees on a real screen, checked the same way in both programs' journeys: the
// focus moving under Tab shows on the control it reaches, no menu item reads "-", a
// scroll bar's thumb is the darker part, the wheel scrolls a list under the pointer, and a
// picture of every panel at the two screen sizes the programs are drawn for.

#include "RealInput.h"

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TabStrip.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QWidget>

namespace realinput {

// The widget a user takes for the control with the focus: a combo box for its edit field.
inline QWidget* FocusedControl() {
    QWidget* w = QApplication::focusWidget();
    if (w && w->parentWidget() &&
        (qobject_cast<QComboBox*>(w->parentWidget()) ||
         qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

inline std::string sDescribe(const QWidget* apWidget) {
    if (!apWidget)
        return "nothing";
    return std::string(apWidget->metaObject()->className()) + " \"" +
           apWidget->objectName().toStdString() + "\"";
}

// Presses Tab aiPresses times in the window; each control the focus reaches must look
// different with the focus than it looked a moment before without it.
inline void ExpectEveryTabShowsTheFocus(QWidget* apWindow, int aiPresses) {
    for (int i = 1; i <= aiPresses; ++i) {
        QWidget* pBefore = FocusedControl();
        const QImage before = apWindow->grab().toImage();
        Key(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitUntil([&] { return FocusedControl() != pBefore; }, 3000))
            << "Tab " << i << " left the focus on " << sDescribe(pBefore);
        Settle(150);
        QWidget* pNow = FocusedControl();
        ASSERT_NE(pNow, nullptr) << "Tab " << i;
        ASSERT_EQ(pNow->window(), apWindow) << "Tab " << i << ": " << sDescribe(pNow);
        const QRect r = QRect(pNow->mapTo(apWindow, QPoint(0, 0)), pNow->size())
                            .adjusted(-2, -2, 2, 2)
                            .intersected(apWindow->rect());
        const QImage after = apWindow->grab().toImage();
        EXPECT_TRUE(before.copy(r) != after.copy(r))
            << "Tab " << i << ": nothing shows the focus on " << sDescribe(pNow);
    }
}

// Every entry of every list box of the array shown on screen shows whole: its text, as the
// list draws it, fits the list's rows inside the border and beside a scroll bar.
inline void ExpectEveryListEntryWhole(plat::ControlArray<plat::ListBox>& arLists,
                                      const QString& asWhere) {
    for (const auto& pList : arLists) {
        plat::ListBox& list = *pList;
        auto* pWidget = qobject_cast<QListWidget*>(list.Widget());
        if (!pWidget || !pWidget->isVisible())
            continue;
        const int iRoom = pWidget->viewport()->width();
        for (int j = 0; j < list.ListCount(); ++j)
            EXPECT_LE(list.EntryWidthPixels(j), iRoom)
                << asWhere.toStdString() << ": \"" << list.List(j).toStdString() << "\" in "
                << list.Tag().toStdString() << " needs " << list.EntryWidthPixels(j)
                << " pixels, its rows have " << iRoom;
    }
}

// The scroll bar as the screen shows it: its thumb is darker than its trough, so a thumb
// over most of the bar never reads as trough (the bar would seem to run backwards).
inline void ExpectThumbDarkerThanTrough(QScrollBar* apBar, const QString& asWhere) {
    ASSERT_NE(apBar, nullptr) << asWhere.toStdString();
    ASSERT_TRUE(apBar->isVisible()) << asWhere.toStdString();
    QStyleOptionSlider option;
    option.initFrom(apBar);
    option.orientation = apBar->orientation();
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = apBar->minimum();
    option.maximum = apBar->maximum();
    option.singleStep = apBar->singleStep();
    option.pageStep = apBar->pageStep();
    option.sliderPosition = option.sliderValue = apBar->value();
    option.subControls = QStyle::SC_All;
    const auto part = [&](QStyle::SubControl aPart) {
        return apBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, aPart, apBar);
    };
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const QRect before = part(QStyle::SC_ScrollBarSubPage);
    const QRect after = part(QStyle::SC_ScrollBarAddPage);
    const QRect trough =
        before.width() * before.height() > after.width() * after.height() ? before : after;
    ASSERT_GE(std::min(trough.width(), trough.height()), 3) << asWhere.toStdString();
    const QImage image = apBar->grab().toImage();
    EXPECT_GE(qGray(image.pixel(trough.center())) - qGray(image.pixel(thumb.center())), 20)
        << asWhere.toStdString();
}

// The wheel turned over a list the focus is not in scrolls the list's rows; the focus and
// the list's selection stay where they were.
inline void ExpectWheelScrollsWithoutFocus(plat::ListBox& arList, const QString& asWhere) {
    auto* pList = qobject_cast<QListWidget*>(arList.Widget());
    ASSERT_NE(pList, nullptr) << asWhere.toStdString();
    QScrollBar* pBar = pList->verticalScrollBar();
    ASSERT_GT(pBar->maximum(), 0) << asWhere.toStdString();
    QWidget* pFocus = FocusedControl();
    ASSERT_FALSE(pFocus == pList || pList->isAncestorOf(pFocus)) << asWhere.toStdString();
    const int iIndex = arList.ListIndex();
    const int iBefore = pBar->value();
    // Down the list from its top, up from its end.
    Wheel(pList->viewport(), iBefore < pBar->maximum() ? -2 : 2);
    EXPECT_TRUE(WaitUntil([&] { return pBar->value() != iBefore; }, 3000))
        << asWhere.toStdString() << ": the list did not scroll";
    EXPECT_EQ(FocusedControl(), pFocus) << asWhere.toStdString();
    EXPECT_EQ(arList.ListIndex(), iIndex) << asWhere.toStdString();
}

// No menu item, at any depth, shows "-": a "-" caption is a separator line.
inline void ExpectNoDashItem(const QList<QAction*>& aActions, const QString& asPath = {}) {
    for (const QAction* pAction : aActions) {
        EXPECT_NE(pAction->text(), QStringLiteral("-")) << asPath.toStdString();
        if (pAction->menu())
            ExpectNoDashItem(pAction->menu()->actions(), asPath + '/' + pAction->text());
    }
}

// Opens the menu bar's Help menu with a click, as a user does, and checks it and every
// other menu for "-" items; a picture of it is saved as <asShot>.png.
inline void ExpectHelpMenuWithoutDash(QWidget* apWindow, const QString& asShot) {
    QMenuBar* pBar = apWindow->findChild<QMenuBar*>();
    ASSERT_NE(pBar, nullptr);
    QAction* pHelp = nullptr;
    for (QAction* pAction : pBar->actions())
        if (pAction->text() == QLatin1String("&Help"))
            pHelp = pAction;
    ASSERT_NE(pHelp, nullptr);
    ASSERT_NE(pHelp->menu(), nullptr);
    Click(pBar, pBar->actionGeometry(pHelp).center());
    ASSERT_TRUE(WaitUntil([&] { return pHelp->menu()->isVisible(); }));
    Settle(150);
    SaveScreen(asShot);
    for (const QAction* pAction : pHelp->menu()->actions())
        EXPECT_NE(pAction->text(), QStringLiteral("-"));
    Key(QStringLiteral("Escape"));
    ASSERT_TRUE(WaitUntil([&] { return !pHelp->menu()->isVisible(); }));
    ExpectNoDashItem(pBar->actions());
}

// The panel on screen saved as <asName>.png, and every entry of the main window's two list
// arrays checked whole.
template <class MainWindow> void LookAtPanel(MainWindow& arMain, const QString& asName) {
    SaveScreen(asName);
    ExpectEveryListEntryWhole(arMain.lst(), asName);
    ExpectEveryListEntryWhole(arMain.LstSorted(), asName);
}

// The results tab shown and saved as <asPrefix>results.png, then the panels' tab again.
template <class MainWindow> void LookAtResultsTab(MainWindow& arMain, const QString& asPrefix) {
    QTabBar* bar = arMain.TabStrip().TabBar();
    Click(bar, bar->tabRect(1).center());
    Settle(300);
    SaveScreen(asPrefix + "results");
    Click(bar, bar->tabRect(0).center());
    Settle(200);
}

} // namespace realinput
