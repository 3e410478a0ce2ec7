#pragma once
// The residential report bodies on a report generator whose preview is recorded, read
// back through transcripts (ReportTranscript.h).

#include "ReporterFixture.h"
#include "ReportTranscript.h"

#include "model/CItem.h"

#include <cmath>
#include <QStringList>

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
