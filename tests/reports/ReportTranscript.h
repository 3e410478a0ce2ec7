#pragma once
// A transcript of what a recording surface holds, for reading reports back line by line:
// one entry per printed line (its texts joined by " | "), "====" for a black rule across,
// "---- cN" for a grey one from column N, "| cN" for a vertical rule at column N,
// "<page>" for a page break.

#include "reports/CRecordingSurface.h"

#include <algorithm>
#include <cmath>
#include <QRegularExpression>
#include <QStringList>

inline int ColumnOf(double adX) {
    return static_cast<int>(std::lround((adX - 54) / 12.15));
}

// The width the recording surface measured for a drawn text.
inline double RecordedWidth(const SurfaceCall& arCall) {
    double width = 0;
    for (QChar ch : arCall.sText) {
        width += ch == QLatin1Char(' ') ? arCall.font.dSize / 4 : arCall.font.dSize / 2;
    }
    return width;
}

inline QStringList Transcript(const CRecordingSurface& arSurface) {
    QStringList out;
    double lineY = -1;
    bool inText = false;
    for (const SurfaceCall& c : arSurface.Calls()) {
        switch (c.eKind) {
        case SurfaceCall::Text:
            if (inText && c.dY == lineY) {
                out.last() += " | " + c.sText;
            } else {
                out << c.sText;
            }
            inText = true;
            lineY = c.dY;
            break;
        case SurfaceCall::Line:
            inText = false;
            if (c.dX == c.dX2) {
                out << QStringLiteral("| c%1").arg(ColumnOf(c.dX));
            } else if (c.lColor == 0) {
                out << QStringLiteral("====");
            } else {
                out << QStringLiteral("---- c%1").arg(ColumnOf(c.dX));
            }
            break;
        case SurfaceCall::NewPage:
            inText = false;
            out << QStringLiteral("<page>");
            break;
        default:
            break;
        }
    }
    return out;
}

// The entries from the first one starting with asFrom up to the footer's rule.
inline QStringList Body(const CRecordingSurface& arSurface, const QString& asFrom) {
    const QStringList all = Transcript(arSurface);
    qsizetype from = 0;
    while (from < all.size() && !all[from].startsWith(asFrom)) {
        ++from;
    }
    qsizetype to = all.lastIndexOf(QRegularExpression("Quorvent \\w+ 4\\.0.*"));
    if (to < 0) {
        to = all.size();
    } else {
        --to; // the footer's rule
    }
    return all.mid(from, to - from);
}

// Without the later pages' headers: each "<page>" with the five entries after it.
inline QStringList WithoutPageHeaders(QStringList aBody) {
    for (qsizetype at = aBody.indexOf("<page>"); at >= 0; at = aBody.indexOf("<page>")) {
        aBody.remove(at, std::min<qsizetype>(6, aBody.size() - at));
    }
    return aBody;
}
