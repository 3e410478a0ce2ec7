#include "platform/widgets/Menu.h"

#include "platform/widgets/DesktopKeyGuard.h"
#include "platform/widgets/Dispatch.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace plat {

namespace {

bool bSeparatorCaption(const QString& asCaption) {
    return asCaption == QLatin1String("-");
}

// A separator's action has no text: styles draw a separator's text as a section heading,
// so a "-" would show as a label on the line.
void ApplyCaption(QAction& arAction, const QString& asCaption) {
    const bool bSeparator = bSeparatorCaption(asCaption);
    arAction.setSeparator(bSeparator);
    arAction.setText(bSeparator ? QString() : asCaption);
}

} // namespace

Menu::Menu(const QString& asName, const QString& asCaption, int aiIndex,
           std::shared_ptr<MenuEvents> apEvents)
    : msName(asName), msCaption(asCaption), miIndex(aiIndex), mpEvents(std::move(apEvents)),
      mpAction(new QAction) {
    ApplyCaption(*mpAction, asCaption);
    QObject::connect(mpAction, &QAction::triggered, mpAction, [this] { Triggered(); });
}

Menu::~Menu() {
    delete mpSubmenu;
    delete mpAction;
}

void Menu::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    ApplyCaption(*mpAction, asCaption);
    if (mpSubmenu)
        mpSubmenu->setTitle(asCaption);
}

void Menu::SetChecked(bool abChecked) {
    mbChecked = abChecked;
    const QSignalBlocker blocker(mpAction);
    mpAction->setCheckable(abChecked || mpAction->isCheckable());
    mpAction->setChecked(abChecked);
}

void Menu::SetEnabled(bool abEnabled) {
    mbEnabled = abEnabled;
    mpAction->setEnabled(abEnabled);
}

void Menu::SetVisible(bool abVisible) {
    mbVisible = abVisible;
    mpAction->setVisible(abVisible);
}

QMenu* Menu::Submenu() {
    if (!mpSubmenu) {
        mpSubmenu = new QMenu(msCaption);
        mpAction->setMenu(mpSubmenu);
        // An open menu is a pop-up window of its own: a key held with Super or Hyper runs
        // none of its entries.
        GuardWhileShown(mpSubmenu);
    }
    return mpSubmenu;
}

void Menu::Triggered() {
    // Qt flips a checkable action's mark on its own; the program's handler decides.
    {
        const QSignalBlocker blocker(mpAction);
        mpAction->setChecked(mbChecked);
    }
    const auto handler = mpEvents->Click;
    const int index = miIndex;
    if (handler)
        Dispatch([&] { handler(index); });
}

void Menu::Click() {
    const auto handler = mpEvents->Click;
    if (handler)
        handler(miIndex);
}

} // namespace plat
