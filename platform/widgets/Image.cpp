/*
 * Shows a picture in a QLabel that paints no background of its own. SetPicture keeps the pixmap
 * and, unless stretching is on, resizes the control to the picture's pixel size converted to the
 * control's units. SetStretch only switches the label's scaling and leaves the current size as it
 * is.
 */
#include "platform/widgets/Image.h"

#include "platform/widgets/Screen.h"

#include <QLabel>

namespace plat {

Image::Image(const QString& asName) : Control(asName, new QLabel) {
    MarkLightweight();
    LabelWidget()->setFocusPolicy(Qt::NoFocus);
    LabelWidget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelWidget()->setAutoFillBackground(false);
    SetTabStop(false);
    Move(0, 0, 480, 480);
}

QLabel* Image::LabelWidget() const {
    return static_cast<QLabel*>(Widget());
}

// At 15 units per pixel, an unstretched 32×16 picture makes the control 480×240. A null picture
// leaves the size alone.
void Image::SetPicture(const QPixmap& aPicture) {
    mPicture = aPicture;
    if (LabelWidget())
        LabelWidget()->setPixmap(aPicture);
    // Without stretching the control takes the picture's size, as it shows it whole.
    if (!mbStretch && !aPicture.isNull())
        Move(Left(), Top(), static_cast<float>(aPicture.width() * UnitsPerPixelX()),
             static_cast<float>(aPicture.height() * UnitsPerPixelY()));
}

void Image::SetStretch(bool abStretch) {
    mbStretch = abStretch;
    if (LabelWidget())
        LabelWidget()->setScaledContents(abStretch);
}

void Image::SetBorderStyle(int aiBorderStyle) {
    miBorderStyle = aiBorderStyle;
    if (LabelWidget())
        LabelWidget()->setFrameStyle(aiBorderStyle ? (QFrame::Box | QFrame::Plain)
                                                   : QFrame::NoFrame);
}

std::unique_ptr<Control> Image::NewOfSameKind() const {
    return std::make_unique<Image>(Name());
}

void Image::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const Image&>(aSource);
    // Stretch is copied before the picture, so SetPicture decides whether to resize by the
    // source's setting, not by this control's old one.
    SetStretch(source.mbStretch);
    SetBorderStyle(source.miBorderStyle);
    SetPicture(source.mPicture);
}

} // namespace plat
