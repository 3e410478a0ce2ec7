/*
 * Keeps a box's drawings as Drawing records in mDrawings and files them by band of pixel rows in
 * mBands. Keep adds a record and asks the widget to repaint only its bounds. The widget's
 * paintEvent paints the picture at the inside's top left, then calls PaintDrawings for the exposed
 * part only. Scale-unit arguments become pixels through ToPixels, using the units per pixel of the
 * current ScaleMode. Canvas paints the same records onto an image, and a picture given as a maker
 * is made when Picture() is first read.
 */
#include "platform/widgets/PictureBox.h"

#include "platform/widgets/Screen.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QPaintEvent>

namespace plat {

// Paints the background (through the palette), the picture and the drawing surface.
class PictureWidget : public QFrame {
public:
    explicit PictureWidget(const PictureBox* apOwner = nullptr) : mpOwner(apOwner) {}
    void SetOwner(const PictureBox* apOwner) { mpOwner = apOwner; }

protected:
    // The frame is painted first; the picture and the drawings are then clipped to the inside, so
    // nothing covers the border.
    void paintEvent(QPaintEvent* apEvent) override {
        QFrame::paintEvent(apEvent);
        if (!mpOwner)
            return;
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        if (const QPixmap& picture = mpOwner->Picture(); !picture.isNull())
            painter.drawPixmap(inside.topLeft(), picture);
        painter.translate(inside.topLeft());
        // The area is the exposed part of the inside, in inside coordinates. With the inside at
        // (2,2) and an exposed rect from 0,0 to 99,99, PaintDrawings gets 0,0 to 97,97.
        mpOwner->PaintDrawings(painter,
                               apEvent->rect().intersected(inside).translated(-inside.topLeft()));
        if (hasFocus()) {
            // A picture with the focus (the compass, reached by Tab or a click) shows it
            // as a dotted frame just inside its edge.
            painter.resetTransform();
            painter.setClipping(false);
            DrawFocusFrame(painter, inside, palette().color(QPalette::WindowText));
        }
    }
    // Repaints so that the focus frame appears or goes away.
    void focusInEvent(QFocusEvent* apEvent) override {
        QFrame::focusInEvent(apEvent);
        update();
    }
    void focusOutEvent(QFocusEvent* apEvent) override {
        QFrame::focusOutEvent(apEvent);
        update();
    }

private:
    // Not owned by the widget; the box's destructor sets it to null.
    const PictureBox* mpOwner;
};

PictureBox::PictureBox(const QString& asName) : Control(asName, new PictureWidget) {
    // The widget is created for the Control base before this box exists, so its owner is set here.
    static_cast<PictureWidget*>(Control::Widget())->SetOwner(this);
    Control::Widget()->setFocusPolicy(Qt::ClickFocus);
    Control::Widget()->setAutoFillBackground(true);
    // A sunken two-pixel panel, which shrinks contentsRect, the area that scale sizes and drawings
    // use.
    SetBorderStyle(1);
    Move(0, 0, 1215, 1215);
    ApplyColors();
}

// The owner pointer is cleared so that a paint arriving after this box is gone does not reach it.
PictureBox::~PictureBox() {
    DetachAllChildren();
    if (auto* widget = static_cast<PictureWidget*>(Control::Widget()))
        widget->SetOwner(nullptr);
}

Container* PictureBox::TopContainer() {
    // A box inside another container reports that container's top; a box with no container is its
    // own top.
    return GetContainer() ? GetContainer()->TopContainer() : this;
}

double PictureBox::UnitsPerPixelX() const {
    return UnitsPerPixelOf(miScaleMode, true);
}

double PictureBox::UnitsPerPixelY() const {
    return UnitsPerPixelOf(miScaleMode, false);
}

void PictureBox::SetScaleMode(int aiScaleMode) {
    // Children hold their positions in scale units, so they are placed again in the new units.
    miScaleMode = aiScaleMode;
    RelayoutChildren();
}

float PictureBox::ScaleWidth() const {
    const QWidget* widget = Control::Widget();
    // The inside in pixels times units per pixel: 100 pixels at 15 units per pixel give 1500. With
    // no widget the result is 0.
    return widget ? static_cast<float>(widget->contentsRect().width() * UnitsPerPixelX()) : 0;
}

float PictureBox::ScaleHeight() const {
    const QWidget* widget = Control::Widget();
    return widget ? static_cast<float>(widget->contentsRect().height() * UnitsPerPixelY()) : 0;
}

void PictureBox::SetBorderStyle(int aiBorderStyle) {
    miBorderStyle = aiBorderStyle;
    if (auto* frame = static_cast<QFrame*>(Control::Widget())) {
        frame->setFrameStyle(aiBorderStyle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
        frame->setLineWidth(aiBorderStyle ? 2 : 0);
    }
    // The border changes contentsRect, so the children are placed again.
    RelayoutChildren();
}

const QPixmap& PictureBox::Picture() const {
    if (mfnMakePicture) {
        // Taken out first: the maker runs once even if it reads the picture itself.
        const std::function<QPixmap()> make = std::move(mfnMakePicture);
        mfnMakePicture = nullptr;
        mPicture = make();
    }
    return mPicture;
}

void PictureBox::SetPicture(const QPixmap& aPicture) {
    // The maker is dropped so that it cannot later replace the picture given here.
    mfnMakePicture = nullptr;
    mPicture = aPicture;
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::SetPicture(std::function<QPixmap()> aMake) {
    // The old picture is dropped now; the maker runs on the next paint or the next read of
    // Picture().
    mPicture = QPixmap();
    mfnMakePicture = std::move(aMake);
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::ApplyGeometry() {
    Control::ApplyGeometry();
}

QPointF PictureBox::ToPixels(float afX, float afY) const {
    // Divides scale units by units per pixel, giving pixels of the inside.
    return QPointF(afX / UnitsPerPixelX(), afY / UnitsPerPixelY());
}

void PictureBox::Cls() {
    // The bands hold indices into mDrawings, so both are cleared together; CurrentX and CurrentY
    // go back to 0.
    mDrawings.clear();
    mBands.clear();
    mfCurrentX = 0;
    mfCurrentY = 0;
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::Keep(Drawing aDrawing) {
    // The record's index once pushed is filed in each band its bounds cover. Rows 200 to 600 give
    // bands 0, 1 and 2, and negative rows fall into band 0.
    const int index = static_cast<int>(mDrawings.size());
    const QRect bounds = aDrawing.bounds.toAlignedRect();
    const int first = std::max(0, bounds.top() / kBandPixels);
    const int last = std::max(first, bounds.bottom() / kBandPixels);
    if (static_cast<int>(mBands.size()) <= last)
        mBands.resize(static_cast<size_t>(last) + 1);
    for (int band = first; band <= last; ++band)
        mBands[static_cast<size_t>(band)].push_back(index);
    mDrawings.push_back(std::move(aDrawing));
    if (QWidget* widget = Control::Widget()) {
        const QRect inside = widget->contentsRect();
        // Only the drawing's bounds are repainted, moved into widget coordinates and clipped to
        // the inside.
        widget->update(bounds.translated(inside.topLeft()).intersected(inside));
    }
}

void PictureBox::PaintDrawings(QPainter& aPainter, const QRect& aArea) const {
    if (mDrawings.empty() || aArea.isEmpty())
        return;
    // The drawings of the bands the area touches, each once, in the order drawn.
    const int first = std::max(0, aArea.top() / kBandPixels);
    // Clamped to the last band that exists, so an area below every drawing visits no band.
    const int last = std::min(static_cast<int>(mBands.size()) - 1, aArea.bottom() / kBandPixels);
    std::vector<int> chosen;
    for (int band = first; band <= last; ++band) {
        for (int index : mBands[static_cast<size_t>(band)]) {
            // A band can hold drawings that lie beside the area, so each one is tested against it.
            if (mDrawings[static_cast<size_t>(index)].bounds.intersects(aArea))
                chosen.push_back(index);
        }
    }
    // A drawing that spans several bands is found once per band. Sorting the indices and removing
    // repeats leaves each drawing once, in the order it was kept, so later drawings paint over
    // earlier ones.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    // The pen, brush, font and clip changes are undone for the caller, which may paint more
    // afterwards.
    aPainter.save();
    aPainter.setClipRect(aArea);
    for (int index : chosen) {
        const Drawing& d = mDrawings[static_cast<size_t>(index)];
        switch (d.kind) {
        case Drawing::LineKind:
            aPainter.setPen(d.pen);
            aPainter.drawLine(d.line);
            break;
        case Drawing::BoxKind:
            aPainter.setPen(d.pen);
            aPainter.setBrush(Qt::NoBrush);
            // normalized lets the corners be given in any order.
            aPainter.drawRect(QRectF(d.line.p1(), d.line.p2()).normalized());
            break;
        case Drawing::FilledBoxKind:
            // A filled box takes the pen's colour and has no outline.
            aPainter.fillRect(QRectF(d.line.p1(), d.line.p2()).normalized(), d.pen.color());
            break;
        case Drawing::TextKind:
            aPainter.setFont(d.font);
            aPainter.setPen(d.pen);
            // at is the start of the baseline, not the top of the text.
            aPainter.drawText(d.at, d.text);
            break;
        }
    }
    aPainter.restore();
}

QImage PictureBox::Canvas(const QRect& aArea) const {
    const QWidget* widget = Control::Widget();
    // The area is in pixels of the inside; with no widget the inside is 1 by 1.
    const QRect inside(QPoint(0, 0), widget ? widget->contentsRect().size() : QSize(1, 1));
    const QRect area = aArea.isEmpty() ? inside : aArea;
    // The image is at least 1 by 1, even for an empty area.
    QImage image(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the area's top-left corner to the image's origin.
    painter.translate(-area.topLeft());
    PaintDrawings(painter, area);
    return image;
}

void PictureBox::DrawLine(float afX1, float afY1, float afX2, float afY2, OleColor aColor,
                          float afWidthPixels) {
    Drawing d{Drawing::LineKind,
              QLineF(ToPixels(afX1, afY1), ToPixels(afX2, afY2)),
              QPen(QColorFromOle(aColor), afWidthPixels),
              {},
              {},
              {},
              {}};
    // Half the pen width on each side plus one pixel, so a width of 3 pads by 2.5.
    const double pad = afWidthPixels / 2 + 1;
    d.bounds = QRectF(d.line.p1(), d.line.p2()).normalized().adjusted(-pad, -pad, pad, pad);
    Keep(std::move(d));
    // The current position moves to the line's end; DrawBox leaves it where it was.
    mfCurrentX = afX2;
    mfCurrentY = afY2;
}

void PictureBox::DrawBox(float afX1, float afY1, float afX2, float afY2, OleColor aColor,
                         bool abFilled) {
    Drawing d{abFilled ? Drawing::FilledBoxKind : Drawing::BoxKind,
              QLineF(ToPixels(afX1, afY1), ToPixels(afX2, afY2)),
              QPen(QColorFromOle(aColor)),
              {},
              {},
              {},
              {}};
    // One pixel beyond the corners, so that the outline lies inside the repainted bounds.
    d.bounds = QRectF(d.line.p1(), d.line.p2()).normalized().adjusted(-1, -1, 1, 1);
    Keep(std::move(d));
}

void PictureBox::Print(const QString& asText) {
    const QFontMetricsF metrics(Font());
    // The current position is the top of the text; the baseline goes one ascent below it.
    const QPointF at = ToPixels(mfCurrentX, mfCurrentY);
    Drawing d{Drawing::TextKind,
              {},
              QPen(QColorFromOle(ForeColor())),
              QPointF(at.x(), at.y() + metrics.ascent()),
              asText,
              Font(),
              {}};
    // The bounds are the text's advance and line height, with a pixel of margin all round.
    d.bounds =
        QRectF(at.x() - 1, at.y() - 1, metrics.horizontalAdvance(asText) + 2, metrics.height() + 2);
    Keep(std::move(d));
    // CurrentX moves by the width in scale units; CurrentY stays the same.
    mfCurrentX += TextWidth(asText);
}

float PictureBox::TextWidth(const QString& asText) const {
    return static_cast<float>(QFontMetrics(Font()).horizontalAdvance(asText) * UnitsPerPixelX());
}

float PictureBox::TextHeight(const QString& asText) const {
    // One line plus one per newline, so "a\nb" counts as 2 lines of the font's height.
    const auto lines = std::max<qsizetype>(1, asText.count(QLatin1Char('\n')) + 1);
    return static_cast<float>(lines * QFontMetrics(Font()).height() * UnitsPerPixelY());
}

std::unique_ptr<Control> PictureBox::NewOfSameKind() const {
    return std::make_unique<PictureBox>(Name());
}

void PictureBox::CopyDesignFrom(const Control& aSource) {
    const auto& source = static_cast<const PictureBox&>(aSource);
    // Taken before the base copy runs, so OwnUnitsPerPixelX and OwnUnitsPerPixelY already give the
    // source's scale during it.
    miScaleMode = source.miScaleMode;
    Control::CopyDesignFrom(aSource);
    SetBorderStyle(source.miBorderStyle);
    // A maker that has not yet run is copied rather than run, so each box makes its own picture.
    if (source.mfnMakePicture)
        SetPicture(source.mfnMakePicture);
    else
        SetPicture(source.mPicture);
}

} // namespace plat
