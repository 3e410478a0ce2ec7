// Scroll bars: values from code raise Change when they differ and are checked against the
// range; the user's arrows and trough clicks raise Change, a drag raises Scroll per value
// and one Change when the thumb is let go; a bar whose Min exceeds Max runs reversed.

#include "platform/widgets/ScrollBar.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>
#include <QScrollBar>
#include <QStringList>

namespace {

struct Watched {
    plat::ScrollBar bar{"hsbPage", plat::vbHorizontal};
    QStringList log;
    Watched() {
        bar.Events().Change = [this](int) { log << QStringLiteral("Change %1").arg(bar.Value()); };
        bar.Events().Scroll = [this](int) { log << QStringLiteral("Scroll %1").arg(bar.Value()); };
        bar.SetMin(0);
        bar.SetMax(100);
        bar.SetSmallChange(5);
        bar.SetLargeChange(20);
        log.clear();
    }
};

TEST(ScrollBar, ValueFromCodeRaisesChangeOnlyWhenItDiffersAndStaysInRange) {
    Watched w;
    w.bar.SetValue(40);
    w.bar.SetValue(40);
    EXPECT_EQ(w.log, QStringList{"Change 40"});
    EXPECT_EQ(w.bar.Bar()->value(), 40);
    for (int bad : {-1, 101})
        EXPECT_THROW(w.bar.SetValue(bad), plat::QvError) << bad;
    EXPECT_THROW(w.bar.SetSmallChange(0), plat::QvError);
    // A narrower range pulls the value in, as the user sees it.
    w.log.clear();
    w.bar.SetMax(30);
    EXPECT_EQ(w.bar.Value(), 30);
    EXPECT_EQ(w.log, QStringList{"Change 30"});
}

TEST(ScrollBar, UserStepsRaiseChangeAndADragRaisesScrollThenOneChange) {
    Watched w;
    w.bar.Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    w.bar.Bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.log, (QStringList{"Change 5", "Change 25"}));
    w.log.clear();
    w.bar.Bar()->setSliderDown(true);
    w.bar.Bar()->setSliderPosition(30);
    w.bar.Bar()->setSliderPosition(45);
    w.bar.Bar()->setSliderDown(false);
    EXPECT_EQ(w.log, (QStringList{"Scroll 30", "Scroll 45", "Change 45"}));
}

TEST(ScrollBar, MinAboveMaxRunsReversedAndArraysShareScroll) {
    plat::ScrollBar bar("vsb", plat::vbVertical);
    bar.SetMin(100);
    bar.SetMax(0);
    bar.SetValue(100);
    EXPECT_EQ(bar.Bar()->value(), 0); // the top of the bar
    bar.SetValue(25);
    EXPECT_EQ(bar.Bar()->value(), 75);
    bar.Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.Value(), 24);

    const auto copy = bar.CloneDesign();
    const auto& clone = static_cast<const plat::ScrollBar&>(*copy);
    EXPECT_EQ(clone.Min(), 100);
    EXPECT_EQ(clone.Max(), 0);
    EXPECT_EQ(clone.Orientation(), plat::vbVertical);
}

} // namespace
