#pragma once
// A picture box: a container with its own scale (twips, points or pixels; the area and
// perimeter widgets work in pixels), a background colour, a border, a picture drawn at
// its top left, and lasting drawings (lines, boxes, text) in its scale units. The
// drawings are kept as a list and painted when a part of the box shows, so a box used as
// report paper many pages long holds no raster of its whole size.
// Controls inside it keep their numbers in its scale; changing the scale places them
// again by the new units.

#include "platform/widgets/Container.h"
#include "platform/widgets/Control.h"

#include <functional>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPixmap>
#include <vector>

class QPainter;

namespace plat {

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
    // The picture; one given as a maker is made here when first read.
    const QPixmap& Picture() const;
    void SetPicture(const QPixmap& aPicture);
    // A picture made only when the box first paints it or Picture() is read: a box that
    // stays hidden never makes it (drawing text pulls in the font machinery).
    void SetPicture(std::function<QPixmap()> aMake);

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
    // The drawings of an area of the box (pixels of its inside, the whole inside when
    // empty) on a transparent image, as they show on screen (tests and printing).
    QImage Canvas(const QRect& aArea = QRect()) const;
    // How many drawings the box holds.
    int DrawingCount() const { return static_cast<int>(mDrawings.size()); }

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
    struct Drawing {
        enum Kind { LineKind, BoxKind, FilledBoxKind, TextKind } kind;
        QLineF line; // a line's ends; a box's corners
        QPen pen;    // lines and outlines; the fill colour of a filled box
        QPointF at;  // a text's baseline start
        QString text;
        QFont font;
        QRectF bounds; // in pixels of the box's inside
    };
    // Drawings are filed in bands of this many pixels by the rows they cover.
    static constexpr int kBandPixels = 256;

    QPointF ToPixels(float afX, float afY) const;
    void Keep(Drawing aDrawing);
    void PaintDrawings(QPainter& aPainter, const QRect& aArea) const;

    int miScaleMode = vbTwips;
    int miBorderStyle = 1;
    mutable QPixmap mPicture;
    mutable std::function<QPixmap()> mfnMakePicture;
    std::vector<Drawing> mDrawings;
    std::vector<std::vector<int>> mBands;
    float mfCurrentX = 0;
    float mfCurrentY = 0;
};

} // namespace plat
