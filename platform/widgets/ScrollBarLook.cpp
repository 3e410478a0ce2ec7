#include "platform/widgets/ScrollBarLook.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace plat {

namespace {

// The application's style with the thumb of each scroll bar drawn darker than the trough.
class ThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl aControl, const QStyleOptionComplex* apOption,
                            QPainter* apPainter, const QWidget* apWidget) const override {
        const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(apOption);
        if (aControl != CC_ScrollBar || !pBar || !(pBar->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(aControl, apOption, apPainter, apWidget);
            return;
        }
        QStyleOptionSlider rest(*pBar);
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(aControl, &rest, apPainter, apWidget);
        QStyleOptionSlider thumb(*pBar);
        thumb.subControls = SC_ScrollBarSlider;
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
            thumb.palette.setColor(role, thumb.palette.color(role).darker(kThumbDarker));
        QProxyStyle::drawComplexControl(aControl, &thumb, apPainter, apWidget);
    }

private:
    static constexpr int kThumbDarker = 130; // percent
};

} // namespace

void InstallScrollBarLook() {
    static bool installed = false;
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed = true;
    // The application takes the style and keeps it for the rest of the run; the proxy
    // draws everything else as the platform's own style does.
    QApplication::setStyle(new ThumbStyle);
}

} // namespace plat
