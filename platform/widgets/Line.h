#pragma once
// A line from (X1, Y1) to (X2, Y2) in its container's units, drawn with its border
// colour and width (pixels). It takes no mouse input.

#include "platform/widgets/Control.h"

namespace plat {

class Line : public Control {
public:
    explicit Line(const QString& asName = QStringLiteral("Line"));

    float X1() const { return mfX1; }
    float Y1() const { return mfY1; }
    float X2() const { return mfX2; }
    float Y2() const { return mfY2; }
    void SetX1(float afValue);
    void SetY1(float afValue);
    void SetX2(float afValue);
    void SetY2(float afValue);
    void SetEnds(float afX1, float afY1, float afX2, float afY2);

    OleColor BorderColor() const { return mBorderColor; }
    void SetBorderColor(OleColor aColor);
    int BorderWidth() const { return miBorderWidth; }
    void SetBorderWidth(int aiPixels);

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    void ApplyGeometry() override;
    void ApplyColors() override {}

private:
    friend class LineWidget;

    float mfX1 = 0;
    float mfY1 = 0;
    float mfX2 = 1000;
    float mfY2 = 0;
    OleColor mBorderColor = vbWindowText;
    int miBorderWidth = 1;
    // The line's ends in pixels, relative to the widget.
    QPoint mFrom;
    QPoint mTo;
};

} // namespace plat
