/*
 * Keeps the scroll bar's own Min, Max, change sizes and Value, and mirrors them into a QScrollBar
 * whose range always runs upward. When Min exceeds Max, values are reflected on the way in and
 * out. Writes from code go through MirrorRange and MirrorValue under the miSyncing counter, so the
 * bar's signals are ignored meanwhile. User moves arrive through valueChanged and sliderReleased
 * and raise Scroll or Change, with miSettled holding the value Change last reported.
 */
#include "platform/widgets/ScrollBar.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <QApplication>
#include <QScrollBar>

namespace plat {

namespace {

constexpr int errInvalidValue = 380;

// Raises the depth for its scope and lowers it on every exit, thrown errors included; because it
// counts, nested syncs stay ignored until the outermost one ends.
struct Nest {
    explicit Nest(int& aiDepth) : miDepth(aiDepth) { ++miDepth; }
    ~Nest() { --miDepth; }
    int& miDepth;
};

void InvalidValue() {
    throw QvError(errInvalidValue, QStringLiteral("Invalid property value"));
}

} // namespace

ScrollBar::ScrollBar(const QString& asName, int aiOrientation)
    : Control(asName, new QScrollBar(aiOrientation == vbVertical ? Qt::Vertical : Qt::Horizontal)),
      miOrientation(aiOrientation) {
    QScrollBar* bar = Bar();
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setTracking(true);
    MirrorRange();
    MirrorValue();
    // Signals caused by mirroring arrive while miSyncing is above zero and are dropped, so only
    // the user's own moves reach UserMoved.
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this](int aiBarValue) {
        if (miSyncing == 0)
            UserMoved(aiBarValue);
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, this, [this] {
        if (miSyncing == 0)
            UserReleased();
    });
    if (aiOrientation == vbVertical)
        Move(0, 0, 255, 1215);
    else
        Move(0, 0, 1215, 255);
    ApplyColors();
}

void ScrollBar::ApplyColors() {
    if (QWidget* pBar = Widget())
        pBar->setPalette(QApplication::palette(pBar));
}

QScrollBar* ScrollBar::Bar() const {
    return static_cast<QScrollBar*>(Widget());
}

// Qt's bar always runs from its minimum up; a bar whose Min exceeds Max runs reversed.
int ScrollBar::ToBar(int aiValue) const {
    // With Min 10 and Max 0, value 10 maps to bar 0 and value 0 to bar 10, so the bar's low end
    // shows Min.
    return miMin <= miMax ? aiValue : miMin + miMax - aiValue;
}

int ScrollBar::FromBar(int aiBarValue) const {
    return miMin <= miMax ? aiBarValue : miMin + miMax - aiBarValue;
}

void ScrollBar::MirrorRange() {
    QScrollBar* bar = Bar();
    if (!bar)
        return;
    Nest syncing(miSyncing);
    bar->setRange(std::min(miMin, miMax), std::max(miMin, miMax));
    bar->setSingleStep(miSmallChange);
    bar->setPageStep(miLargeChange);
}

void ScrollBar::MirrorValue() {
    QScrollBar* bar = Bar();
    if (!bar)
        return;
    Nest syncing(miSyncing);
    bar->setValue(ToBar(miValue));
}

void ScrollBar::SetMin(int aiMin) {
    miMin = aiMin;
    MirrorRange();
    // The value is kept inside the new range, as a user would see it.
    const int low = std::min(miMin, miMax);
    const int high = std::max(miMin, miMax);
    // With Min 0, Max 100 and value 50, SetMax(30) clamps the value through SetValue and raises
    // Change. A value still in range is only re-mirrored, because a reversed range can move its
    // place on the bar.
    if (miValue < low || miValue > high)
        SetValue(std::clamp(miValue, low, high));
    else
        MirrorValue();
}

void ScrollBar::SetMax(int aiMax) {
    miMax = aiMax;
    MirrorRange();
    const int low = std::min(miMin, miMax);
    const int high = std::max(miMin, miMax);
    if (miValue < low || miValue > high)
        SetValue(std::clamp(miValue, low, high));
    else
        MirrorValue();
}

void ScrollBar::SetSmallChange(int aiChange) {
    if (aiChange < 1)
        InvalidValue();
    miSmallChange = aiChange;
    MirrorRange();
}

void ScrollBar::SetLargeChange(int aiChange) {
    if (aiChange < 1)
        InvalidValue();
    miLargeChange = aiChange;
    MirrorRange();
}

void ScrollBar::SetValue(int aiValue) {
    // The range is checked before anything is stored, so a rejected value leaves the bar
    // untouched.
    if (aiValue < std::min(miMin, miMax) || aiValue > std::max(miMin, miMax))
        InvalidValue();
    if (aiValue == miValue)
        return;
    miValue = aiValue;
    // miSettled moves too, so letting go of the thumb later does not report this value again.
    miSettled = aiValue;
    MirrorValue();
    RaiseFromCode(&ControlEvents::Change);
}

void ScrollBar::UserMoved(int aiBarValue) {
    const int value = FromBar(aiBarValue);
    if (value == miValue)
        return;
    miValue = value;
    // While the thumb is dragged only Scroll is raised and miSettled stays put, so the release
    // reports Change once with the final value.
    if (Bar()->isSliderDown()) {
        RaiseFromUser(&ControlEvents::Scroll);
        return;
    }
    miSettled = value;
    RaiseFromUser(&ControlEvents::Change);
}

void ScrollBar::UserReleased() {
    // A drag that ends on the value last reported, such as one dragged back to its start, raises
    // no Change.
    if (miValue == miSettled)
        return;
    miSettled = miValue;
    RaiseFromUser(&ControlEvents::Change);
}

std::unique_ptr<Control> ScrollBar::NewOfSameKind() const {
    return std::make_unique<ScrollBar>(Name(), miOrientation);
}

void ScrollBar::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    // The cast relies on the source being a ScrollBar, as one made by NewOfSameKind is.
    const auto& source = static_cast<const ScrollBar&>(aSource);
    miMin = source.miMin;
    miMax = source.miMax;
    miSmallChange = source.miSmallChange;
    miLargeChange = source.miLargeChange;
    miValue = source.miValue;
    // The copy starts settled at the source's value; mirroring inside the sync guard raises no
    // events.
    miSettled = source.miValue;
    MirrorRange();
    MirrorValue();
}

} // namespace plat
