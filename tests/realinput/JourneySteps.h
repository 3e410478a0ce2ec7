#pragma once
// Steps the real-input journeys share whatever program they drive: clicking a tree's
// node or a list's entry by the text it shows, and acting in a modal window once it is up. The X
// property reader (XProperty, AllowedActions) and the input itself are in RealInput.h.

#include "RealInput.h"

#include <functional>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

namespace plat {
class Form;
class ListBox;
class TreeView;
} // namespace plat

namespace realinput {

// Clicks the node of the tree that shows the text, once the tree has laid it out; a
// failure of the row when no node shows it or the click cannot land.
void ClickNode(plat::TreeView& arTree, const QString& asText);

// Scrolls the list's one entry showing the text into view and clicks it; waits until the
// list has it selected (a failure of the row otherwise).
void ClickListEntry(plat::ListBox& arList, const QString& asText);

// Queues the steps to run once the form is shown and active (call it before showing the
// form modally: its own event loop runs them). A form the steps leave open is hidden after
// aiGiveUpMs, so the row fails on what it finds instead of hanging in the modal loop.
void WhenFormActive(plat::Form& arForm, std::function<void()> aSteps, int aiGiveUpMs = 15000);

// A menu of the window's menu bar and one of its items, found by the captions a user reads
// (the access key's "&" left out); a member is null when there is no such bar, menu or item.
struct MenuPick {
    QMenuBar* pBar = nullptr;
    QAction* pMenu = nullptr;
    QAction* pItem = nullptr;
};
MenuPick FindMenuItem(QWidget* apWindow, const QString& asMenu, const QString& asItem);
// Opens the menu on the window's menu bar with a click and clicks its item, as a user
// picks it; a failure of the row when there is no such item or the menu does not open.
void ChooseMenuItem(QWidget* apWindow, const QString& asMenu, const QString& asItem);

} // namespace realinput
