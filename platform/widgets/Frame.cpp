#include "platform/widgets/Frame.h"

#include "platform/widgets/Screen.h"

#include <QGroupBox>

namespace plat {

Frame::Frame(const QString& asName) : Control(asName, new QGroupBox) {
    Box()->setFocusPolicy(Qt::NoFocus);
    SetTabStop(false);
    Move(0, 0, 2000, 1500);
    ApplyColors();
    ApplyLook();
}

Frame::~Frame() {
    // The children leave while this is still a Frame, so the form hears of it.
    DetachAllChildren();
}

QGroupBox* Frame::Box() const {
    return static_cast<QGroupBox*>(Control::Widget());
}

double Frame::UnitsPerPixelX() const {
    return Screen::TwipsPerPixelX();
}
double Frame::UnitsPerPixelY() const {
    return Screen::TwipsPerPixelY();
}

Container* Frame::TopContainer() {
    return GetContainer() ? GetContainer()->TopContainer() : this;
}

void Frame::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    ApplyLook();
}

void Frame::SetBorderStyle(int aiBorderStyle) {
    miBorderStyle = aiBorderStyle;
    ApplyLook();
}

void Frame::ApplyLook() {
    QGroupBox* box = Box();
    if (!box)
        return;
    box->setAutoFillBackground(true);
    if (miBorderStyle == 0) {
        box->setTitle(QString());
        box->setFlat(true);
        box->setStyleSheet(QStringLiteral("QGroupBox { border: 0px; margin: 0px; padding: 0px; }"));
    } else {
        box->setStyleSheet(QString());
        box->setFlat(false);
        box->setTitle(msCaption);
    }
}

std::unique_ptr<Control> Frame::NewOfSameKind() const {
    return std::make_unique<Frame>(Name());
}

void Frame::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const Frame&>(aSource);
    miBorderStyle = source.miBorderStyle;
    SetCaption(source.msCaption);
}

} // namespace plat
