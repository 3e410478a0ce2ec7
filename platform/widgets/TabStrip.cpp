#include "platform/widgets/TabStrip.h"

#include "platform/core/TreeNodes.h"
#include "platform/widgets/ImageList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QFrame>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

namespace plat {

// A tab bar whose tabs can all have one fixed width.
class FixedTabBar : public QTabBar {
public:
    // Asked each time tabs are measured, so a change of scale is followed.
    std::function<int()> fixedPixels;

    void Relayout() {
        updateGeometry();
        update();
        // Qt caches tab sizes; changing a property makes it lay them out again.
        setElideMode(elideMode());
        setIconSize(iconSize());
    }

protected:
    // A fixed width, unless the caption and image need more: a tab never clips its text.
    QSize tabSizeHint(int aiIndex) const override {
        QSize size = QTabBar::tabSizeHint(aiIndex);
        const int fixed = fixedPixels ? fixedPixels() : 0;
        if (fixed > 0) {
            size.setWidth(std::max(fixed, size.width()));
        }
        return size;
    }
    QSize minimumTabSizeHint(int aiIndex) const override { return tabSizeHint(aiIndex); }
};

namespace {
struct Nest {
    explicit Nest(int& aiDepth) : miDepth(aiDepth) { ++miDepth; }
    ~Nest() { --miDepth; }
    int& miDepth;
};
} // namespace

// ---- Tab ----------------------------------------------------------------------------

void Tab::SetKey(const QString& asKey) {
    if (asKey == msKey) {
        return;
    }
    if (!asKey.isEmpty() && mpOwner->Find(asKey)) {
        throw KeyNotUniqueError();
    }
    msKey = asKey;
}

void Tab::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    mpOwner->RefreshTab(*this);
}

void Tab::SetImage(const QString& asImage) {
    msImage = asImage;
    mpOwner->RefreshTab(*this);
}

bool Tab::Selected() const {
    return mpOwner->mpSelected == this;
}

void Tab::SetSelected(bool abSelected) {
    if (abSelected) {
        mpOwner->SetSelectedItem(this);
    }
}

// ---- TabStrip -----------------------------------------------------------------------

TabStrip::TabStrip(const QString& asName) : Control(asName, new QWidget) {
    QWidget* outer = Widget();
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mpBar = new FixedTabBar;
    mpBar->setExpanding(false);
    mpBar->setDrawBase(false);
    mpBar->setUsesScrollButtons(true);
    mpPanel = new QFrame;
    mpPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    mpPanel->setLineWidth(1);
    layout->addWidget(mpBar);
    layout->addWidget(mpPanel, 1);
    WatchWidget(mpBar);
    // The strip is a tab stop and takes the focus when clicked, so the control the user
    // leaves gets its LostFocus before the strip's Click.
    mpBar->setFocusPolicy(Qt::StrongFocus);
    outer->setFocusProxy(mpBar);
    outer->setFocusPolicy(Qt::StrongFocus);
    mpBar->fixedPixels = [this] {
        return static_cast<int>(std::lround(mfTabFixedWidth / UnitsPerPixelX()));
    };

    QObject::connect(mpBar, &QTabBar::tabBarClicked, mpBar, [this](int i) {
        // A press on the tab already selected changes nothing in Qt, but is a Click.
        if (miSyncing == 0 && i >= 0 && i == mpBar->currentIndex()) {
            UserPicked(i);
        }
    });
    QObject::connect(mpBar, &QTabBar::currentChanged, mpBar, [this](int i) {
        if (miSyncing == 0 && i >= 0) {
            UserPicked(i);
        }
    });
}

TabStrip::~TabStrip() {
    if (mpBar) {
        mpBar->blockSignals(true);
    }
}

Tab& TabStrip::Add(int aiIndex, const QString& asKey, const QString& asCaption,
                   const QString& asImage) {
    if (aiIndex < 0 || aiIndex > Count() + 1) {
        throw IndexOutOfBoundsError();
    }
    if (!asKey.isEmpty() && Find(asKey)) {
        throw KeyNotUniqueError();
    }
    const int position = aiIndex == 0 ? Count() : aiIndex - 1;
    auto tab = std::unique_ptr<Tab>(new Tab(this));
    tab->msKey = asKey;
    tab->msCaption = asCaption;
    tab->msImage = asImage;
    Tab& added = *tab;
    mTabs.insert(mTabs.begin() + position, std::move(tab));
    Renumber();
    {
        Nest syncing(miSyncing);
        mpBar->insertTab(position, asCaption);
    }
    RefreshTab(added);
    if (!mpSelected) {
        mpSelected = &added;
    }
    ShowSelected();
    return added;
}

Tab& TabStrip::Tabs(int aiIndex) const {
    if (aiIndex < 1 || aiIndex > Count()) {
        throw IndexOutOfBoundsError();
    }
    return *mTabs[static_cast<size_t>(aiIndex - 1)];
}

Tab& TabStrip::Tabs(const QString& asKey) const {
    Tab* tab = Find(asKey);
    if (!tab) {
        throw ElementNotFoundError();
    }
    return *tab;
}

Tab* TabStrip::Find(const QString& asKey) const {
    if (asKey.isEmpty()) {
        return nullptr;
    }
    for (const auto& tab : mTabs) {
        if (tab->msKey == asKey) {
            return tab.get();
        }
    }
    return nullptr;
}

void TabStrip::Remove(int aiIndex) {
    Tab& tab = Tabs(aiIndex);
    const bool wasSelected = mpSelected == &tab;
    {
        Nest syncing(miSyncing);
        mpBar->removeTab(aiIndex - 1);
    }
    mTabs.erase(mTabs.begin() + (aiIndex - 1));
    Renumber();
    if (wasSelected) {
        mpSelected = mTabs.empty() ? nullptr : mTabs.front().get();
    }
    ShowSelected();
}

void TabStrip::Clear() {
    Nest syncing(miSyncing);
    while (mpBar->count() > 0) {
        mpBar->removeTab(0);
    }
    mTabs.clear();
    mpSelected = nullptr;
}

void TabStrip::SetSelectedItem(Tab* apTab) {
    if (!apTab || apTab->mpOwner != this) {
        throw ElementNotFoundError();
    }
    mpSelected = apTab;
    ShowSelected();
    RaiseFromCode(&ControlEvents::Click);
}

void TabStrip::ShowSelected() {
    Nest syncing(miSyncing);
    mpBar->setCurrentIndex(mpSelected ? mpSelected->miIndex - 1 : -1);
}

void TabStrip::UserPicked(int aiBarIndex) {
    if (aiBarIndex < 0 || aiBarIndex >= Count()) {
        return;
    }
    mpSelected = mTabs[static_cast<size_t>(aiBarIndex)].get();
    RaiseFromUser(&ControlEvents::Click);
}

void TabStrip::ClickTab(int aiIndex) {
    Tabs(aiIndex); // range check
    if (mpBar->currentIndex() == aiIndex - 1) {
        UserPicked(aiIndex - 1);
    } else {
        mpBar->setCurrentIndex(aiIndex - 1); // raises through currentChanged
    }
}

void TabStrip::Renumber() {
    int i = 0;
    for (auto& tab : mTabs) {
        tab->miIndex = ++i;
    }
}

void TabStrip::RefreshTab(const Tab& aTab) {
    Nest syncing(miSyncing);
    const int i = aTab.miIndex - 1;
    // Blanks pad a caption to place it in a tab of fixed width. Qt centres the text in
    // the room beside the image and clips it there, so padding would push the first
    // letters under the image: a fixed-width tab shows the caption without its padding.
    mpBar->setTabText(i, mfTabFixedWidth > 0 ? aTab.msCaption.trimmed() : aTab.msCaption);
    QIcon icon;
    if (mpImages && mpImages->IndexOf(aTab.msImage) != 0) {
        icon = mpImages->Icon(aTab.msImage);
    }
    mpBar->setTabIcon(i, icon);
}

void TabStrip::SetTabFixedWidth(float afWidth) {
    mfTabFixedWidth = afWidth < 0 ? 0 : afWidth;
    for (const auto& tab : mTabs) {
        RefreshTab(*tab);
    }
    mpBar->Relayout();
}

void TabStrip::SetImageList(const ImageList* apImages) {
    mpImages = apImages;
    if (mpImages) {
        mpBar->setIconSize(QSize(mpImages->ImageWidth(), mpImages->ImageHeight()));
    }
    for (const auto& tab : mTabs) {
        RefreshTab(*tab);
    }
}

QTabBar* TabStrip::TabBar() const {
    return mpBar;
}

int TabStrip::BarPixels() const {
    // Measured before the window shows, an unpolished bar's hint would be kept by the
    // layout (a bar 0 pixels high for good): polish it, measure and fix its height.
    mpBar->ensurePolished();
    const int height = std::max(mpBar->sizeHint().height(), mpBar->minimumSizeHint().height());
    if (height > 0 && mpBar->height() != height)
        mpBar->setFixedHeight(height);
    return height;
}

void TabStrip::ApplyGeometry() {
    if (mpBar)
        BarPixels();
    Control::ApplyGeometry();
}

int TabStrip::BorderPixels() const {
    return mpPanel->frameWidth();
}

float TabStrip::ClientLeft() const {
    return static_cast<float>(Left() + BorderPixels() * UnitsPerPixelX());
}

float TabStrip::ClientTop() const {
    return static_cast<float>(Top() + (BarPixels() + BorderPixels()) * UnitsPerPixelY());
}

float TabStrip::ClientWidth() const {
    const double w = Width() - 2.0 * BorderPixels() * UnitsPerPixelX();
    return static_cast<float>(w < 0 ? 0 : w);
}

float TabStrip::ClientHeight() const {
    const double h = Height() - (BarPixels() + 2.0 * BorderPixels()) * UnitsPerPixelY();
    return static_cast<float>(h < 0 ? 0 : h);
}

std::unique_ptr<Control> TabStrip::NewOfSameKind() const {
    return std::make_unique<TabStrip>(Name());
}

void TabStrip::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const TabStrip&>(aSource);
    SetImageList(source.mpImages);
    SetTabFixedWidth(source.mfTabFixedWidth);
}

} // namespace plat
