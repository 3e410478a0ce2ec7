#include "platform/widgets/EditField.h"

#include <algorithm>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace plat {

namespace {
// The blank the edit field keeps on each side of its text, in pixels (as Qt's own).
constexpr int kSideMargin = 2;
} // namespace

QRect EditField::TextRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    return r.adjusted(kSideMargin, 0, -kSideMargin, 0);
}

QString EditField::ShownText() const {
    const QString sText = text();
    if (hasFocus() || echoMode() != QLineEdit::Normal || sText.isEmpty())
        return sText;
    const int iWidth = TextRect().width();
    if (fontMetrics().horizontalAdvance(sText) <= iWidth)
        return sText;
    return fontMetrics().elidedText(sText, Qt::ElideRight, iWidth);
}

void EditField::paintEvent(QPaintEvent* apEvent) {
    const QString sShown = ShownText();
    if (sShown == text()) {
        QLineEdit::paintEvent(apEvent);
        return;
    }
    // The field's frame and background as it draws them, then the cut text in its place.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect r = TextRect();
    painter.setClipRect(r);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The line of text centred as the field centres it.
    const QFontMetrics fm = fontMetrics();
    const int iHeight = std::max(fm.boundingRect(sShown).height(), fm.height());
    const QRect line(r.x(), r.y() + (r.height() - iHeight + 1) / 2, r.width(), iHeight);
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(line, static_cast<int>(horizontal | Qt::AlignTop), sShown);
}

} // namespace plat
