#pragma once
// A scroll bar, horizontal or vertical (fixed when it is made), over whole numbers:
// Min, Max, SmallChange (an arrow), LargeChange (a click in the trough) and Value.
// Min may be greater than Max; the bar then counts down from left or top.
//
// Events: Change when the value settles (written by code and different, an arrow, a
// click in the trough, a key, or the thumb let go after a drag); Scroll while the thumb
// is dragged, once per new value. Scroll is a handler of ControlEvents, so a control
// array of scroll bars shares it like Change.

#include "platform/widgets/Control.h"

class QScrollBar;

namespace plat {

enum ScrollOrientation : int { vbHorizontal = 0, vbVertical = 1 };

class ScrollBar : public Control {
public:
    explicit ScrollBar(const QString& asName = QStringLiteral("HScroll"),
                       int aiOrientation = vbHorizontal);

    int Orientation() const { return miOrientation; }

    int Min() const { return miMin; }
    void SetMin(int aiMin);
    int Max() const { return miMax; }
    void SetMax(int aiMax);
    int SmallChange() const { return miSmallChange; }
    // Below 1 is error 380.
    void SetSmallChange(int aiChange);
    int LargeChange() const { return miLargeChange; }
    void SetLargeChange(int aiChange);

    int Value() const { return miValue; }
    // A value outside Min..Max is error 380. Raises Change when the value differs.
    void SetValue(int aiValue);

    // The Qt bar (tests).
    QScrollBar* Bar() const;

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    // A bar keeps the style's own colours: painted in one back colour its thumb and its
    // trough look alike, and the two ends of the trough read as two thumbs.
    void ApplyColors() override;

private:
    void MirrorRange();
    void MirrorValue();
    int FromBar(int aiBarValue) const;
    int ToBar(int aiValue) const;
    void UserMoved(int aiBarValue);
    void UserReleased();

    int miOrientation;
    int miMin = 0;
    int miMax = 32767;
    int miSmallChange = 1;
    int miLargeChange = 1;
    int miValue = 0;
    // The value last reported by Change (a drag reports Change once, when let go).
    int miSettled = 0;
    int miSyncing = 0;
};

} // namespace plat
