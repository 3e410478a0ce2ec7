#include "platform/widgets/Frame.h"

#include "platform/widgets/Screen.h"

#include <QGroupBox>

namespace plat {

namespace {

// The frame's widget. Without a border it paints no line and no caption, only the
// background the widget fills itself. A style sheet could say the same, but it would give
// every control moved into the frame a style sheet style of its own, made and polished at
// each move: the panels' many controls made start-up slow.
class FrameBox : public QGroupBox {
public:
    void SetBorderless(bool abBorderless) {
        if (abBorderless != mbBorderless) {
            mbBorderless = abBorderless;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent* apEvent) override {
        if (!mbBorderless)
            QGroupBox::paintEvent(apEvent);
    }

private:
    bool mbBorderless = false;
};

} // namespace

Frame::Frame(const QString& asName) : Control(asName, new FrameBox) {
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
    static_cast<FrameBox*>(box)->SetBorderless(miBorderStyle == 0);
    if (miBorderStyle == 0) {
        box->setTitle(QString());
        box->setFlat(true);
    } else {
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
