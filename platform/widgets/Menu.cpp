#include "platform/widgets/Menu.h"

#include "platform/widgets/Dispatch.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace plat {

Menu::Menu(const QString& asName, const QString& asCaption, int aiIndex,
           std::shared_ptr<MenuEvents> apEvents)
    : msName(asName), msCaption(asCaption), miIndex(aiIndex), mpEvents(std::move(apEvents)),
      mpAction(new QAction(asCaption)) {
    mpAction->setSeparator(asCaption == QLatin1String("-"));
    QObject::connect(mpAction, &QAction::triggered, mpAction, [this] { Triggered(); });
}

Menu::~Menu() {
    delete mpSubmenu;
    delete mpAction;
}

void Menu::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    mpAction->setText(asCaption);
    mpAction->setSeparator(asCaption == QLatin1String("-"));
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
