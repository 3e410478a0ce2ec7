#pragma once
// The caption bar a window draws for itself when it has no control box. A window manager
// may keep its close box whatever the window asks for, and a close box that does nothing
// is worse than none: such a window asks the manager for no frame at all and shows this
// strip at its top instead (its caption, whether it is the active window) with a thin
// border round the window. A drag on the strip moves the window.

#include <QPoint>
#include <QWidget>

namespace plat {

class TitleStrip : public QWidget {
public:
    explicit TitleStrip(QWidget* apParent);
    // The strip's height in pixels for the window's font.
    static int iHeightFor(const QFont& aFont);
    // The bold font of the caption.
    static QFont CaptionFont(const QFont& aFont);

protected:
    void paintEvent(QPaintEvent* apEvent) override;
    void mousePressEvent(QMouseEvent* apEvent) override;
    void mouseMoveEvent(QMouseEvent* apEvent) override;
    void mouseReleaseEvent(QMouseEvent* apEvent) override;
    void changeEvent(QEvent* apEvent) override;

private:
    // Where the pointer grabbed the window, from its top left corner, while the window
    // moves by the program's own drag (a window system that does not move it itself).
    QPoint mGrab;
    bool mbDragging = false;
};

} // namespace plat
