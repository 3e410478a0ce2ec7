/*
 * Draws a caption bar filled with the highlight colour while its window is active, and lets a
 * left-button drag move the window. A press first asks the window system to move it; only when
 * that fails do later move events place the window by the offset noted at the press, until the
 * left button comes up.
 */
#include "platform/widgets/TitleStrip.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace plat {

namespace {
constexpr int kPadding = 4; // pixels above and below the caption
constexpr int kIndent = 6;  // pixels before the caption
} // namespace

TitleStrip::TitleStrip(QWidget* apParent) : QWidget(apParent) {
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(iHeightFor(font()));
}

QFont TitleStrip::CaptionFont(const QFont& aFont) {
    QFont bold(aFont);
    bold.setBold(true);
    return bold;
}

int TitleStrip::iHeightFor(const QFont& aFont) {
    // For example, a bold font 16 pixels high gives 16 + 2 * 4 = 24.
    return QFontMetrics(CaptionFont(aFont)).height() + 2 * kPadding;
}

void TitleStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool bActive = window()->isActiveWindow();
    const QPalette& pal = palette();
    painter.fillRect(rect(), bActive ? pal.color(QPalette::Active, QPalette::Highlight)
                                     : pal.color(QPalette::Inactive, QPalette::Mid));
    painter.setFont(CaptionFont(font()));
    painter.setPen(bActive ? pal.color(QPalette::Active, QPalette::HighlightedText)
                           : pal.color(QPalette::Inactive, QPalette::WindowText));
    const QRect text = rect().adjusted(kIndent, 0, -kIndent, 0);
    const QString sCaption =
        painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, sCaption);
}

void TitleStrip::mousePressEvent(QMouseEvent* apEvent) {
    if (apEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(apEvent);
        return;
    }
    // The window system moves the window when it can, as it would by its own title bar.
    QWindow* pHandle = window()->windowHandle();
    if (pHandle && pHandle->startSystemMove())
        return;
    mbDragging = true;
    // Offset of the pointer from the frame's top left: pressed at (150, 110) on a frame at (100,
    // 100), it is (50, 10).
    mGrab = apEvent->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleStrip::mouseMoveEvent(QMouseEvent* apEvent) {
    if (mbDragging && (apEvent->buttons() & Qt::LeftButton))
        window()->move(apEvent->globalPosition().toPoint() - mGrab);
    else
        QWidget::mouseMoveEvent(apEvent);
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* apEvent) {
    if (apEvent->button() == Qt::LeftButton)
        mbDragging = false;
    QWidget::mouseReleaseEvent(apEvent);
}

void TitleStrip::changeEvent(QEvent* apEvent) {
    // Keeps the strip's fixed height matched to the new font's bold caption.
    if (apEvent->type() == QEvent::FontChange)
        setFixedHeight(iHeightFor(font()));
    QWidget::changeEvent(apEvent);
}

} // namespace plat
