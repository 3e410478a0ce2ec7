#pragma once
// A menu item of a form: caption ("-" makes a separator line), check mark, Enabled and
// Visible flags, and a Click handler shared by all items of the same name (a menu array,
// told the index). An item that gets items of its own opens a submenu. A click never
// changes the check mark by itself: the handler does, as the program expects.

#include <functional>
#include <memory>
#include <QString>

class QAction;
class QMenu;

namespace plat {

struct MenuEvents {
    std::function<void(int aiIndex)> Click;
};

class Menu {
public:
    Menu(const QString& asName, const QString& asCaption, int aiIndex,
         std::shared_ptr<MenuEvents> apEvents);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const QString& Name() const { return msName; }
    int Index() const { return miIndex; }

    const QString& Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    bool Checked() const { return mbChecked; }
    void SetChecked(bool abChecked);
    bool Enabled() const { return mbEnabled; }
    void SetEnabled(bool abEnabled);
    bool Visible() const { return mbVisible; }
    void SetVisible(bool abVisible);

    MenuEvents& Events() { return *mpEvents; }
    // Runs the item's Click as the user's choice would (for tests and forwarded calls).
    void Click();

    // Platform side: the item's action, and its submenu (made on first use).
    QAction* Action() const { return mpAction; }
    QMenu* Submenu();

private:
    void Triggered();

    QString msName;
    QString msCaption;
    int miIndex;
    std::shared_ptr<MenuEvents> mpEvents;
    QAction* mpAction;
    QMenu* mpSubmenu = nullptr;
    bool mbChecked = false;
    bool mbEnabled = true;
    bool mbVisible = true;
};

} // namespace plat
