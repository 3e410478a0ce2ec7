/*
 * Draws a straight line as a child widget shaped to the line's bounding box. Every change of an
 * end goes through SetEnds to ApplyGeometry, which turns the container-unit ends into pixels,
 * sizes the widget and stores the ends relative to it. LineWidget's paint event then reads the
 * owner's colour, width and those relative ends. The widget ignores the mouse, takes no focus and
 * is no tab stop.
 */
#include "platform/widgets/Line.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QWidget>

namespace plat {

class LineWidget : public QWidget {
public:
    void SetOwner(const Line* apOwner) { mpOwner = apOwner; }

protected:
    void paintEvent(QPaintEvent*) override {
        // A widget not yet given its owner paints nothing.
        if (!mpOwner)
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColorFromOle(mpOwner->mBorderColor), mpOwner->miBorderWidth));
        painter.drawLine(mpOwner->mFrom, mpOwner->mTo);
    }

private:
    const Line* mpOwner = nullptr;
};

Line::Line(const QString& asName) : Control(asName, new LineWidget) {
    static_cast<LineWidget*>(Widget())->SetOwner(this);
    MarkLightweight();
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetTabStop(false);
    ApplyGeometry();
}

void Line::SetX1(float afValue) {
    SetEnds(afValue, mfY1, mfX2, mfY2);
}
void Line::SetY1(float afValue) {
    SetEnds(mfX1, afValue, mfX2, mfY2);
}
void Line::SetX2(float afValue) {
    SetEnds(mfX1, mfY1, afValue, mfY2);
}
void Line::SetY2(float afValue) {
    SetEnds(mfX1, mfY1, mfX2, afValue);
}

void Line::SetEnds(float afX1, float afY1, float afX2, float afY2) {
    mfX1 = afX1;
    mfY1 = afY1;
    mfX2 = afX2;
    mfY2 = afY2;
    ApplyGeometry();
}

void Line::SetBorderColor(OleColor aColor) {
    mBorderColor = aColor;
    if (Widget())
        Widget()->update();
}

void Line::SetBorderWidth(int aiPixels) {
    // Widths below one pixel become one; the geometry is redone because the box's padding is the
    // width.
    miBorderWidth = std::max(1, aiPixels);
    ApplyGeometry();
}

// With 15 units per pixel in both directions and the default ends (0,0)-(1000,0), a is (0,0) and b
// is (67,0); with width 1 the box's corner is (-1,-1), so mFrom is (1,1) and mTo is (68,1).
void Line::ApplyGeometry() {
    if (!Widget())
        return;
    const double unitsX = UnitsPerPixelX();
    const double unitsY = UnitsPerPixelY();
    const QPoint a(static_cast<int>(std::lround(mfX1 / unitsX)),
                   static_cast<int>(std::lround(mfY1 / unitsY)));
    const QPoint b(static_cast<int>(std::lround(mfX2 / unitsX)),
                   static_cast<int>(std::lround(mfY2 / unitsY)));
    // The padding keeps a thick pen from being clipped at the widget's edges.
    const int pad = miBorderWidth;
    const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    mFrom = a - box.topLeft();
    mTo = b - box.topLeft();
    Widget()->setGeometry(box);
    Widget()->update();
}

std::unique_ptr<Control> Line::NewOfSameKind() const {
    return std::make_unique<Line>(Name());
}

void Line::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const Line&>(aSource);
    mBorderColor = source.mBorderColor;
    miBorderWidth = source.miBorderWidth;
    // The ends go last, so the geometry uses the copied width.
    SetEnds(source.mfX1, source.mfY1, source.mfX2, source.mfY2);
}

} // namespace plat
