/*
 * Turns a snapshot of the duct tool's state into the two texts of a report line: the list row
 * (rooms part, tab, CFM and speed, tab, size) and the rooms-serviced string. Constructor copies
 * the plain fields first, because BuildListBoxLine reads msCFM and msSpeed. It then builds both
 * texts from the same checked nodes.
 */
#include "ducts/CDuctLine.h"

#include <QStringList>

namespace {
// Longest rooms part, before "...", on a "Low" screen and on every other.
constexpr int kLowScreenKeys = 36;
constexpr int kOtherScreenKeys = 46;
} // namespace

void CDuctLine::Constructor(bool abTyped, const CDuctLineSource& arSource) {
    const bool bTyped = abTyped || arSource.rChecked.empty();
    msCFM = arSource.sCFM;
    msSpeed = QString::number(arSource.lSpeedID);
    msSize = arSource.sSize;
    msMaterial = arSource.sMaterial;
    msSorR = arSource.sSorR;
    BuildListBoxLine(bTyped, arSource);
    BuildRoomsServiced(bTyped, arSource);
}

QString CDuctLine::ExtractRoomName(const QString& asNodeText) {
    int iStart = asNodeText.indexOf(QLatin1Char(']'));
    // With no "]" the name starts at 0; with one, it starts just after it, skipping one blank, so
    // "[3] Kitchen CFM: 120" gives "Kitchen".
    iStart = iStart < 0 ? 0 : iStart + 1;
    if (iStart < asNodeText.size() && asNodeText.at(iStart) == QLatin1Char(' ')) {
        ++iStart;
    }
    int iEnd = asNodeText.lastIndexOf(QLatin1String(" CFM:"));
    // When no " CFM:" lies after the start, the name runs to the end of the text.
    if (iEnd < iStart) {
        iEnd = asNodeText.size();
    }
    return asNodeText.mid(iStart, iEnd - iStart);
}

QString CDuctLine::StripBrackets(const QString& asKey) {
    QString sKey = asKey;
    const int iOpen = sKey.indexOf(QLatin1Char('['));
    if (iOpen >= 0) {
        sKey.remove(iOpen, 1);
    }
    const int iClose = sKey.indexOf(QLatin1Char(']'));
    if (iClose >= 0) {
        sKey.remove(iClose, 1);
    }
    return sKey;
}

void CDuctLine::BuildListBoxLine(bool abTyped, const CDuctLineSource& arSource) {
    QString sRooms;
    if (abTyped) {
        sRooms = QStringLiteral("Direct CFM entry");
    } else {
        QStringList rKeys;
        for (const CDuctNodeRef& rNode : arSource.rChecked) {
            rKeys << StripBrackets(rNode.sKey);
        }
        // The opening bracket counts toward the screen's limit; the closing one does not.
        sRooms = QLatin1Char('[') + rKeys.join(QStringLiteral(", "));
        // Example on a "Low" screen: a rooms part longer than 36 characters, "[" included, is cut
        // to 36, then "..." and "]" follow, 40 characters in all.
        const int iMax = arSource.bLowScreen ? kLowScreenKeys : kOtherScreenKeys;
        if (sRooms.size() > iMax) {
            sRooms = sRooms.left(iMax) + QStringLiteral("...");
        }
        sRooms += QLatin1Char(']');
    }
    msListBoxLine = sRooms + QLatin1Char('\t') + msCFM + QStringLiteral(" CFM at ") + msSpeed +
                    QStringLiteral(" fpm") + QLatin1Char('\t') + QStringLiteral("Size: ") + msSize;
}

void CDuctLine::BuildRoomsServiced(bool abTyped, const CDuctLineSource& arSource) {
    if (abTyped) {
        msRoomsServiced = QStringLiteral(" ");
        return;
    }
    msRoomsServiced.clear();
    for (const CDuctNodeRef& rNode : arSource.rChecked) {
        if (rNode.sRoomText.isEmpty()) {
            msRoomsServiced += ExtractRoomName(rNode.sText);
        } else {
            // An outlet's letter is the first blank-separated word of its text: "A CFM: 60" under
            // "[3] Kitchen CFM: 120" gives "Kitchen-Outlet A".
            const QString sLetter = rNode.sText.section(QLatin1Char(' '), 0, 0);
            msRoomsServiced +=
                ExtractRoomName(rNode.sRoomText) + QStringLiteral("-Outlet ") + sLetter;
        }
        // Every entry, the last one included, ends with "||".
        msRoomsServiced += QStringLiteral("||");
    }
}
