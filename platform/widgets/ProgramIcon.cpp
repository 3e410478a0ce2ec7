/*
 * Paints the program's icon on a transparent square pixmap, laying it out on a 32-unit grid that
 * is scaled to the requested size. SetProgramIcon puts three sizes into one application-wide
 * window icon.
 */
#include "platform/widgets/ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

namespace plat {

QPixmap ProgramIcon(int aiSize) {
    QPixmap pixmap(aiSize, aiSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in the 32×32 grid: at 16 pixels one unit is half a pixel, at 48
    // one and a half.
    p.scale(aiSize / 32.0, aiSize / 32.0);
    // The house: a red roof over a cream wall with a door.
    QPainterPath roof;
    roof.moveTo(2, 15);
    roof.lineTo(16, 3);
    roof.lineTo(30, 15);
    roof.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
    p.setBrush(QColor(0xC8, 0x30, 0x28));
    p.drawPath(roof);
    p.setBrush(QColor(0xFF, 0xF2, 0xCC));
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1));
    p.drawRect(QRectF(6, 15, 20, 15));
    p.setBrush(QColor(0x70, 0x48, 0x28));
    p.drawRect(QRectF(9, 21, 5, 9));
    // The thermometer: blue below, red above.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(19, 16, 4, 11), 2, 2);
    p.setBrush(QColor(0x20, 0x50, 0xD0));
    p.drawEllipse(QRectF(18, 24.5, 6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    // The red column is drawn last and without an outline, so it sits over the white tube just
    // above the bulb.
    p.drawRect(QRectF(20, 19, 2, 5));
    return pixmap;
}

void SetProgramIcon() {
    QIcon icon;
    // With several sizes in one QIcon, Qt picks the nearest one for each place the icon appears.
    icon.addPixmap(ProgramIcon(16));
    icon.addPixmap(ProgramIcon(32));
    icon.addPixmap(ProgramIcon(48));
    QApplication::setWindowIcon(icon);
}

} // namespace plat
