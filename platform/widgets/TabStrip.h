#pragma once
// The tab strip: a row of tabs over a bordered client area. The tabs only choose; the
// panels are frames of the same window that the program lays over the client area
// (ClientLeft/Top/Width/Height, in the container's units) and brings to the front from
// the strip's Click.
//
// Click (the base control's event) is raised when the user picks a tab, also the one
// already selected, and when code selects a tab (Tab::SetSelected(true) or
// SetSelectedItem), also the one already selected: the program relies on that to bring
// the selected tab's panel back to the front.

#include "platform/widgets/Control.h"

#include <memory>
#include <QVariant>
#include <vector>

class QTabBar;
class QFrame;

namespace plat {

class ImageList;
class TabStrip;
class FixedTabBar;

class Tab {
public:
    Tab(const Tab&) = delete;
    Tab& operator=(const Tab&) = delete;

    // 1-based position.
    int Index() const { return miIndex; }
    const QString& Key() const { return msKey; }
    // Throws KeyNotUniqueError when another tab has the key.
    void SetKey(const QString& asKey);
    const QString& Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    const QVariant& Tag() const { return mTag; }
    void SetTag(const QVariant& aTag) { mTag = aTag; }
    // A key of the strip's image list ("" for none).
    const QString& Image() const { return msImage; }
    void SetImage(const QString& asImage);
    bool Selected() const;
    // True selects the tab and raises Click (also when it was selected); false does nothing.
    void SetSelected(bool abSelected);

private:
    friend class TabStrip;
    explicit Tab(TabStrip* apOwner) : mpOwner(apOwner) {}

    TabStrip* mpOwner;
    int miIndex = 0;
    QString msKey;
    QString msCaption;
    QVariant mTag;
    QString msImage;
};

class TabStrip : public Control {
public:
    explicit TabStrip(const QString& asName = QStringLiteral("TabStrip"));
    ~TabStrip() override;

    // The tabs. Add puts the tab at the 1-based position aiIndex (0: after the last) and
    // throws KeyNotUniqueError for a key in use; the first tab added is selected, with no
    // Click.
    Tab& Add(int aiIndex = 0, const QString& asKey = QString(),
             const QString& asCaption = QString(), const QString& asImage = QString());
    int Count() const { return static_cast<int>(mTabs.size()); }
    // 1-based; throws IndexOutOfBoundsError.
    Tab& Tabs(int aiIndex) const;
    // Throws ElementNotFoundError.
    Tab& Tabs(const QString& asKey) const;
    Tab* Find(const QString& asKey) const;
    // Removing the selected tab selects the first remaining one, with no Click.
    void Remove(int aiIndex);
    void Clear();

    Tab* SelectedItem() const { return mpSelected; }
    // Selects the tab and raises Click, also when it was already selected.
    void SetSelectedItem(Tab* apTab);

    // Every tab this wide, in the container's units; 0 sizes tabs to their captions.
    float TabFixedWidth() const { return mfTabFixedWidth; }
    void SetTabFixedWidth(float afWidth);

    // The area under the tabs inside the border, in the container's units.
    float ClientLeft() const;
    float ClientTop() const;
    float ClientWidth() const;
    float ClientHeight() const;

    // Tab images by key; not owned.
    void SetImageList(const ImageList* apImages);

    // A user's click on the tab (tests).
    void ClickTab(int aiIndex);
    QTabBar* TabBar() const;

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    void ApplyGeometry() override;

private:
    friend class Tab;
    void Renumber();
    void RefreshTab(const Tab& aTab);
    void ShowSelected();
    void UserPicked(int aiBarIndex);
    int BorderPixels() const;
    // The height of the row of tabs, fixed on the bar so that it is the same whether the
    // window has been shown or not.
    int BarPixels() const;

    std::vector<std::unique_ptr<Tab>> mTabs;
    Tab* mpSelected = nullptr;
    float mfTabFixedWidth = 0;
    const ImageList* mpImages = nullptr;
    FixedTabBar* mpBar = nullptr;
    QFrame* mpPanel = nullptr;
    int miSyncing = 0;
};

} // namespace plat
