#pragma once
// The residential report bodies on a report generator whose preview is recorded, with a
// transcript of what a recording holds: one entry per printed line (its texts joined by
// " | "), "====" for a black rule across, "---- cN" for a grey one from column N, "| cN"
// for a vertical rule at column N, "<page>" for a page break.

#include "ReporterFixture.h"

#include "model/CItem.h"

#include <cmath>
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
    qsizetype to = all.lastIndexOf(QRegularExpression("Quorvent Residential 4\\.0.*"));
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

class ResReportFixture : public ReporterFixture {
protected:
    // The report last previewed, saved to a PDF recording; its entries from asFrom on.
    QStringList PdfBody(const QString& asFrom) {
        CommonDialogQueue dialogs;
        dialogs.ExpectSave(mTemp.filePath("report.pdf"));
        mReporter.EV_PDF();
        return mpPdfRecording ? Body(*mpPdfRecording, asFrom) : QStringList();
    }

    static void Loads(const std::shared_ptr<CItem>& arItem, int32_t alLoss, int32_t alLatent,
                      int32_t alSensible) {
        arItem->SetlVal(0, alLoss);
        arItem->SetlVal(1, alLatent);
        arItem->SetlVal(2, alSensible);
    }
    static void SetIds(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t id : aIds) {
            arItem.SetiProps(i++, id);
        }
    }
    static void SetArea(CItem& arItem, float afArea) { arItem.rAreaInfo()->SetfArea(afArea); }

    // The small house: one zone "First Floor" of one room "All Rooms", loads set on the
    // job, the zone and the room.
    void AddOneRoomHouse() {
        AddSmallHouse();
        mZone = Add(Codes().iZone, "First Floor", mJob);
        mRoom = Add(Codes().iRoom, "All Rooms", mZone);
        for (const auto& item : {mJob, mZone, mRoom}) {
            Loads(item, 45230, 2100, 18400);
        }
    }

    std::shared_ptr<CItem> mZone;
    std::shared_ptr<CItem> mRoom;
};
