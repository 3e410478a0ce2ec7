/*
 * Draws the program's stock pictures in code on transparent ARGB images and gathers them into
 * ImageLists. The lists hold tree-node icons, tab check marks, plus signs, compass grids and check
 * boxes. Shapes are drawn with one-pixel pens on half-pixel coordinates, so their outlines fall on
 * whole pixels.
 */
#include "platform/widgets/StockImages.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace plat {

namespace {

// Premultiplied ARGB keeps the alpha needed for the transparent default fill.
QImage Blank(int aiWidth, int aiHeight, const QColor& aFill = Qt::transparent) {
    QImage image(aiWidth, aiHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(aFill);
    return image;
}

// Draws the folder's back and tab; an open folder adds a lighter slanted front over the back.
void Folder(QPainter& p, bool abOpen) {
    const QColor edge(150, 110, 20);
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(1.5, 4.5, 12, 8)); // back
    p.drawRect(QRectF(1.5, 2.5, 5, 2));  // tab
    if (abOpen) {
        p.setBrush(QColor(255, 225, 120));
        p.drawPolygon(QPolygonF({{1.5, 12.5}, {4.5, 7.5}, {14.5, 7.5}, {11.5, 12.5}}));
    }
}

QImage TreeImage(const QString& asKey) {
    QImage image = Blank(15, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A key matching none of these names returns the blank transparent image.
    if (asKey == "Collapsed") {
        Folder(p, false);
    } else if (asKey == "CollapsedWithKids") {
        // A plus drawn over the closed folder marks a node that has children.
        Folder(p, false);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(7.5, 6), QPointF(7.5, 11));
        p.drawLine(QPointF(5, 8.5), QPointF(10, 8.5));
    } else if (asKey == "Expanded") {
        Folder(p, true);
    } else if (asKey == "Leaf") {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 13.5}, {3.5, 13.5}}));
        p.drawLine(QPointF(5.5, 6.5), QPointF(10.5, 6.5));
        p.drawLine(QPointF(5.5, 9.5), QPointF(10.5, 9.5));
    } else if (asKey == "Error") {
        p.setPen(QPen(QColor(150, 0, 0), 1));
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(4.5, 4.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 4.5), QPointF(4.5, 10.5));
    } else if (asKey == "Warning") {
        p.setPen(QPen(QColor(140, 100, 0), 1));
        p.setBrush(QColor(255, 210, 0));
        p.drawPolygon(QPolygonF({{7.5, 0.5}, {14.5, 14}, {0.5, 14}}));
        p.setPen(QPen(Qt::black, 1.8));
        p.drawLine(QPointF(7.5, 5), QPointF(7.5, 9.5));
        p.drawPoint(QPointF(7.5, 12));
    }
    return image;
}

QImage CheckMark(int aiSize, const QColor& aColor) {
    QImage image = Blank(aiSize, aiSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Both the pen and the points are fractions of the size, so the mark scales; at 16 pixels the
    // pen is about 2.3 pixels wide.
    p.setPen(QPen(aColor, aiSize / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double s = aiSize;
    p.drawPolyline(QPolygonF({{0.2 * s, 0.55 * s}, {0.42 * s, 0.78 * s}, {0.82 * s, 0.22 * s}}));
    return image;
}

QImage CheckBox(bool abChecked) {
    QImage image = Blank(15, 15);
    QPainter p(&image);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 11, 11));
    if (abChecked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{4, 7.5}, {6.5, 10}, {11, 4}}));
    }
    return image;
}

QImage Plus(const QColor& aColor) {
    QImage image = Blank(20, 20);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(aColor);
    // The two bars are 4 pixels thick, each spanning 3 to 17, and they cross at the centre of the
    // 20-pixel square.
    p.drawRect(8, 3, 4, 14);
    p.drawRect(3, 8, 14, 4);
    return image;
}

// Cell edges of the compass grid, matching the click zones; the grid's last line lies in
// the compass picture's last pixel row (54 high).
constexpr int kColLeft[4] = {0, 23, 42, 62};
// Four edges make three cells: columns 23, 19 and 20 pixels wide, and rows 17, 20 and 17 pixels
// high.
constexpr int kRowTop[4] = {0, 17, 37, 54};

QImage Compass(int aiDir, bool abEnabled) {
    // Indexed by direction 1 to 9, so entry 0 is never drawn.
    static const char* const kLabels[10] = {"", "SW", "S", "SE", "W", "H", "E", "NW", "N", "NE"};
    QImage image = Blank(62, kRowTop[3], Qt::white);
    QPainter p(&image);
    QFont font("Arial");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    const QColor grid = abEnabled ? QColor(120, 120, 120) : QColor(200, 200, 200);
    for (int d = 1; d <= 9; ++d) {
        const int col = (d - 1) % 3;
        // Direction 7 gives column 0, row 0 (top left), and 1 gives column 0, row 2; a direction
        // outside 1 to 9 highlights no cell.
        const int row = 2 - (d - 1) / 3; // 7 8 9 on top, like a keypad
        const QRect cell(kColLeft[col], kRowTop[row], kColLeft[col + 1] - kColLeft[col],
                         kRowTop[row + 1] - kRowTop[row]);
        const bool selected = d == aiDir;
        QColor fill = Qt::white;
        QColor text = abEnabled ? Qt::black : QColor(160, 160, 160);
        if (selected) {
            fill = abEnabled ? QColor(0, 90, 200) : QColor(190, 190, 190);
            text = abEnabled ? Qt::white : QColor(110, 110, 110);
        }
        // The fill is inset by one pixel so the grid line stays visible. The outline is shrunk by
        // one because a QRect outline drawn with a one-pixel pen reaches one pixel past its width.
        p.fillRect(cell.adjusted(1, 1, -1, -1), fill);
        p.setPen(grid);
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(text);
        p.drawText(cell, Qt::AlignCenter, kLabels[d]);
    }
    return image;
}

} // namespace

ImageList TreeImages() {
    ImageList list(15, 15);
    // This order fixes each picture's index in the list, with Collapsed first.
    for (const char* key :
         {"Collapsed", "Leaf", "Expanded", "Error", "CollapsedWithKids", "Warning"}) {
        list.Add(key, TreeImage(key));
    }
    return list;
}

ImageList TabImages() {
    ImageList list(16, 16);
    list.Add("CheckMark", CheckMark(16, QColor(0, 140, 0)));
    // The unchecked entry is an empty picture of the same size.
    list.Add("NoCheckMark", Blank(16, 16));
    return list;
}

ImageList AreaImages() {
    ImageList list(20, 20);
    list.Add("Plus", Plus(Qt::black));
    list.Add("PlusRed", Plus(QColor(220, 0, 0)));
    return list;
}

ImageList CompassImages() {
    ImageList list(62, 54);
    // All enabled directions come first, then all disabled ones, so a direction's disabled picture
    // sits kCompassImageCount / 2 places after its enabled one. The keys are empty, so these
    // pictures are reached by index.
    for (bool enabled : {true, false}) {
        for (int d = 1; d <= kCompassImageCount / 2; ++d) {
            list.Add(QString(), Compass(d, enabled));
        }
    }
    return list;
}

ImageList DuctTreeImages() {
    ImageList list(15, 15);
    list.Add("Checked", CheckBox(true));
    list.Add("UnChecked", CheckBox(false));
    list.Add("Blank", Blank(15, 15));
    return list;
}

} // namespace plat
