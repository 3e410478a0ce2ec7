/*
 * Turns the program's colour numbers into QColor and back. A value with the top bit set is a
 * system colour whose low byte picks a role of the application palette. Any other value is
 * unpacked with red in the low byte. Converting back drops alpha and gives a plain RGB value,
 * never a system colour.
 */
#include "platform/widgets/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace plat {

QColor QColorFromOle(OleColor aColor) {
    if (aColor & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        // A low byte not listed below, including 0x0F, gives the button colour.
        switch (aColor & 0xFFu) {
        case 0x05:
            return palette.color(QPalette::Base);
        case 0x08:
            return palette.color(QPalette::Text);
        case 0x0D:
            return palette.color(QPalette::Highlight);
        case 0x0E:
            return palette.color(QPalette::HighlightedText);
        case 0x11:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 0x12:
            return palette.color(QPalette::ButtonText);
        case 0x17:
            return palette.color(QPalette::ToolTipText);
        case 0x18:
            return palette.color(QPalette::ToolTipBase);
        case 0x0F:
        default:
            return palette.color(QPalette::Button);
        }
    }
    // For example, 0x00FF0000 gives pure blue.
    return QColor(static_cast<int>(aColor & 0xFF), static_cast<int>((aColor >> 8) & 0xFF),
                  static_cast<int>((aColor >> 16) & 0xFF));
}

OleColor OleFromQColor(const QColor& aColor) {
    return RGB(aColor.red(), aColor.green(), aColor.blue());
}

} // namespace plat
