#pragma once
// A picture box: a container with its own scale (twips, points or pixels; the area and
// perimeter widgets work in pixels), a background colour, a border, a picture drawn at
// its top left, and a lasting drawing surface for lines and text in its scale units.
// Controls inside it keep their numbers in its scale; changing the scale places them
// again by the new units.

#include "platform/widgets/Container.h"
#include "platform/widgets/Control.h"

#include <QImage>
#include <QPixmap>

namespace plat {

enum ScaleMode : int { vbTwips = 1, vbPoints = 2, vbPixels = 3 };

class PictureBox : public Control, public Container {
public:
    explicit PictureBox(const QString& asName = QStringLiteral("Picture"));
    ~PictureBox() override;

    int ScaleMode() const { return miScaleMode; }
    void SetScaleMode(int aiScaleMode);
    // The inner size in the box's scale units.
    float ScaleWidth() const;
    float ScaleHeight() const;
    // The inner area's origin: always 0 (the scales are plain units).
    float ScaleLeft() const { return 0; }
    float ScaleTop() const { return 0; }

    int BorderStyle() const { return miBorderStyle; }
    void SetBorderStyle(int aiBorderStyle);
    const QPixmap& Picture() const { return mPicture; }
    void SetPicture(const QPixmap& aPicture);

    // Drawing, in scale units; what is drawn stays until Cls.
    void Cls();
    void DrawLine(float afX1, float afY1, float afX2, float afY2, OleColor aColor,
                  float afWidthPixels = 1);
    void DrawBox(float afX1, float afY1, float afX2, float afY2, OleColor aColor, bool abFilled);
    // Writes the text at CurrentX/CurrentY in the box's font and fore colour; CurrentX
    // moves past it.
    void Print(const QString& asText);
    float CurrentX() const { return mfCurrentX; }
    void SetCurrentX(float afX) { mfCurrentX = afX; }
    float CurrentY() const { return mfCurrentY; }
    void SetCurrentY(float afY) { mfCurrentY = afY; }
    float TextWidth(const QString& asText) const;
    float TextHeight(const QString& asText) const;
    // The drawing surface as it stands (for tests and printing).
    const QImage& Canvas() const { return mCanvas; }

    // Container
    QWidget* ClientWidget() const override { return Control::Widget(); }
    double UnitsPerPixelX() const override;
    double UnitsPerPixelY() const override;
    QString ContainerName() const override { return Name(); }
    Container* TopContainer() override;

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    bool bClickOnMouseUp() const override { return true; }
    double OwnUnitsPerPixelX() const override { return UnitsPerPixelX(); }
    double OwnUnitsPerPixelY() const override { return UnitsPerPixelY(); }
    void ApplyGeometry() override;

private:
    friend class PictureWidget;
    void EnsureCanvas();
    QPointF ToPixels(float afX, float afY) const;

    int miScaleMode = vbTwips;
    int miBorderStyle = 1;
    QPixmap mPicture;
    QImage mCanvas;
    float mfCurrentX = 0;
    float mfCurrentY = 0;
};

} // namespace plat
