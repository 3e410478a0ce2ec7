#include "platform/widgets/PictureBox.h"

#include "platform/widgets/Screen.h"

#include <QFrame>
#include <QPainter>

namespace plat {

// Paints the background (through the palette), the picture and the drawing surface.
class PictureWidget : public QFrame {
public:
    explicit PictureWidget(const PictureBox* apOwner = nullptr) : mpOwner(apOwner) {}
    void SetOwner(const PictureBox* apOwner) { mpOwner = apOwner; }

protected:
    void paintEvent(QPaintEvent* apEvent) override {
        QFrame::paintEvent(apEvent);
        if (!mpOwner)
            return;
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        if (!mpOwner->mPicture.isNull())
            painter.drawPixmap(inside.topLeft(), mpOwner->mPicture);
        if (!mpOwner->mCanvas.isNull())
            painter.drawImage(inside.topLeft(), mpOwner->mCanvas);
    }

private:
    const PictureBox* mpOwner;
};

PictureBox::PictureBox(const QString& asName) : Control(asName, new PictureWidget) {
    static_cast<PictureWidget*>(Control::Widget())->SetOwner(this);
    Control::Widget()->setFocusPolicy(Qt::ClickFocus);
    Control::Widget()->setAutoFillBackground(true);
    SetBorderStyle(1);
    Move(0, 0, 1215, 1215);
    ApplyColors();
}

PictureBox::~PictureBox() {
    DetachAllChildren();
    if (auto* widget = static_cast<PictureWidget*>(Control::Widget()))
        widget->SetOwner(nullptr);
}

Container* PictureBox::TopContainer() {
    return GetContainer() ? GetContainer()->TopContainer() : this;
}

double PictureBox::UnitsPerPixelX() const {
    switch (miScaleMode) {
    case vbPixels:
        return 1.0;
    case vbPoints:
        return Screen::TwipsPerPixelX() / 20.0;
    default:
        return Screen::TwipsPerPixelX();
    }
}

double PictureBox::UnitsPerPixelY() const {
    switch (miScaleMode) {
    case vbPixels:
        return 1.0;
    case vbPoints:
        return Screen::TwipsPerPixelY() / 20.0;
    default:
        return Screen::TwipsPerPixelY();
    }
}

void PictureBox::SetScaleMode(int aiScaleMode) {
    miScaleMode = aiScaleMode;
    RelayoutChildren();
}

float PictureBox::ScaleWidth() const {
    const QWidget* widget = Control::Widget();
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
    RelayoutChildren();
}

void PictureBox::SetPicture(const QPixmap& aPicture) {
    mPicture = aPicture;
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::ApplyGeometry() {
    Control::ApplyGeometry();
    EnsureCanvas();
}

void PictureBox::EnsureCanvas() {
    const QWidget* widget = Control::Widget();
    if (!widget)
        return;
    const QSize size = widget->contentsRect().size().expandedTo(QSize(1, 1));
    if (!mCanvas.isNull() && mCanvas.width() >= size.width() && mCanvas.height() >= size.height())
        return;
    QImage canvas(size.expandedTo(mCanvas.size()), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (!mCanvas.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, mCanvas);
    }
    mCanvas = canvas;
}

QPointF PictureBox::ToPixels(float afX, float afY) const {
    return QPointF(afX / UnitsPerPixelX(), afY / UnitsPerPixelY());
}

void PictureBox::Cls() {
    if (!mCanvas.isNull())
        mCanvas.fill(Qt::transparent);
    mfCurrentX = 0;
    mfCurrentY = 0;
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::DrawLine(float afX1, float afY1, float afX2, float afY2, OleColor aColor,
                          float afWidthPixels) {
    EnsureCanvas();
    QPainter painter(&mCanvas);
    painter.setPen(QPen(QColorFromOle(aColor), afWidthPixels));
    painter.drawLine(ToPixels(afX1, afY1), ToPixels(afX2, afY2));
    mfCurrentX = afX2;
    mfCurrentY = afY2;
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::DrawBox(float afX1, float afY1, float afX2, float afY2, OleColor aColor,
                         bool abFilled) {
    EnsureCanvas();
    QPainter painter(&mCanvas);
    const QRectF rect(ToPixels(afX1, afY1), ToPixels(afX2, afY2));
    if (abFilled)
        painter.fillRect(rect.normalized(), QColorFromOle(aColor));
    else {
        painter.setPen(QColorFromOle(aColor));
        painter.drawRect(rect.normalized());
    }
    if (Control::Widget())
        Control::Widget()->update();
}

void PictureBox::Print(const QString& asText) {
    EnsureCanvas();
    QPainter painter(&mCanvas);
    painter.setFont(Font());
    painter.setPen(QColorFromOle(ForeColor()));
    const QFontMetrics metrics(Font());
    const QPointF at = ToPixels(mfCurrentX, mfCurrentY);
    painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), asText);
    mfCurrentX += TextWidth(asText);
    if (Control::Widget())
        Control::Widget()->update();
}

float PictureBox::TextWidth(const QString& asText) const {
    return static_cast<float>(QFontMetrics(Font()).horizontalAdvance(asText) * UnitsPerPixelX());
}

float PictureBox::TextHeight(const QString& asText) const {
    const auto lines = std::max<qsizetype>(1, asText.count(QLatin1Char('\n')) + 1);
    return static_cast<float>(lines * QFontMetrics(Font()).height() * UnitsPerPixelY());
}

std::unique_ptr<Control> PictureBox::NewOfSameKind() const {
    return std::make_unique<PictureBox>(Name());
}

void PictureBox::CopyDesignFrom(const Control& aSource) {
    const auto& source = static_cast<const PictureBox&>(aSource);
    miScaleMode = source.miScaleMode;
    Control::CopyDesignFrom(aSource);
    SetBorderStyle(source.miBorderStyle);
    SetPicture(source.mPicture);
}

} // namespace plat
