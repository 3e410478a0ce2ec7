/*
 * Commercial building store: extends the shared store's add, remove and clear so the Time of Peak
 * Load component is cached in mrTime and the Job is stamped with its creation day. It also
 * computes building weight, ventilation airflow and floor area by walking the stored entries, and
 * BldgSums accumulates one component at a time.
 */
#include "commercial/calc/CAppWideC.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

namespace cip = CommItemProps;

namespace {
// AddToBldg writes this form and DateHouseCreated reads it back, so both must use the same pattern
// or the stored date will not parse.
const QString kShortDateForm = QStringLiteral("M/d/yyyy");
} // namespace

CAppWideC::CAppWideC(CModel& arModel) : CAppWide(arModel) {}

CModel::StoreMaker CAppWideC::Maker() {
    return [](CModel& arModel) { return std::make_unique<CAppWideC>(arModel); };
}

QString CAppWideC::sDefaultObjKey(int32_t aiType) const {
    return QString::number(aiType) + QLatin1Char('K');
}

QString CAppWideC::sShortDate(const QDate& aDate) {
    return aDate.toString(kShortDateForm);
}

void CAppWideC::AddToBldg(const rItem& arItem) {
    if (!arItem)
        return;
    if (arItem->iType() == ctTime) {
        mrTime = arItem;
    } else if (arItem->iType() == ctJob) {
        const QDate today = mToday ? mToday() : QDate::currentDate();
        // The stamp is written before the base add, so the Job already carries it when it enters
        // the store.
        arItem->SetsProps(cip::Job::sCreated, sShortDate(today));
    }
    CAppWide::AddToBldg(arItem);
}

void CAppWideC::RemoveFromBldg(const CItem& arItem) {
    if (arItem.iType() == ctTime)
        mrTime.reset();
    CAppWide::RemoveFromBldg(arItem);
}

void CAppWideC::ClearBldg() {
    // The base clear runs first, then mrTime is dropped, so bGetTime reports no Time component for
    // the emptied job.
    CAppWide::ClearBldg();
    mrTime.reset();
}

bool CAppWideC::bGetTime(rItem& arItemBkt) const {
    arItemBkt = mrTime;
    return mrTime != nullptr;
}

void CAppWideC::BldgSums::AddWall(const CItem& arWall) {
    // A wall counts its letter's offset from "A"; a blank or other letter nothing.
    const QString& sLetter = arWall.sProps(cip::Wall::sGroupLetter);
    const char16_t c = sLetter.isEmpty() ? u'\0' : sLetter.front().unicode();
    if (c < u'A' || c > u'G')
        return;
    // Example: letter "D" adds 3 to the sum and 1 to the count.
    llWeightSum += c - u'A';
    llWeightCount += 1;
}

QString CAppWideC::BldgSums::sWeight() const {
    int64_t llMean = 0;
    if (llWeightCount > 0)
        llMean = plat::lCLng((static_cast<double>(llWeightSum) + 0.5) /
                             static_cast<double>(llWeightCount));
    if (llMean <= 2)
        return QStringLiteral("H");
    if (llMean <= 4)
        return QStringLiteral("M");
    return QStringLiteral("L");
}

int32_t CAppWideC::BldgSums::lVentCFM() const {
    if (llVentCFM > INT32_MAX || llVentCFM < INT32_MIN)
        throw plat::OverflowError();
    return static_cast<int32_t>(llVentCFM);
}

QString CAppWideC::sGetBldgWeight() const {
    BldgSums sums;
    for (const auto& entry : rBldg().Entries())
        sums.Add(*entry.rItem);
    return sums.sWeight();
}

int32_t CAppWideC::lGetVentCFM() const {
    BldgSums sums;
    for (const auto& entry : rBldg().Entries())
        sums.Add(*entry.rItem);
    return sums.lVentCFM();
}

float CAppWideC::fGetFloorArea() const {
    float fSum = 0.0f;
    for (const auto& entry : rBldg().Entries()) {
        if (entry.rItem->iType() != ctFloor)
            continue;
        if (const CAreaInfo* pArea = entry.rItem->rAreaInfo())
            fSum += pArea->fArea();
    }
    return fSum;
}

QDate CAppWideC::DateHouseCreated() const {
    const rItem rJob = rBuildingItem();
    if (!rJob)
        return QDate();
    return QDate::fromString(rJob->sProps(cip::Job::sCreated), kShortDateForm);
}
