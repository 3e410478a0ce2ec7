#include "commercial/calc/CAppWideC.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

namespace cip = CommItemProps;

namespace {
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
    CAppWide::ClearBldg();
    mrTime.reset();
}

bool CAppWideC::bGetTime(rItem& arItemBkt) const {
    arItemBkt = mrTime;
    return mrTime != nullptr;
}

QString CAppWideC::sGetBldgWeight() const {
    int64_t llSum = 0;
    int64_t llCount = 0;
    for (const auto& entry : rBldg().Entries()) {
        const CItem& item = *entry.rItem;
        if (item.iType() == ctFloor) {
            // Twice the offset of "G" for wood, of "B" for anything else.
            llSum += item.iProps(cip::Floor::iConstr) == cip::Floor::iConstrWood ? 12 : 2;
            llCount += 2;
        } else if (item.iType() == ctWall) {
            const QString& sLetter = item.sProps(cip::Wall::sGroupLetter);
            const char16_t c = sLetter.isEmpty() ? u'\0' : sLetter.front().unicode();
            if (c < u'A' || c > u'G')
                continue;
            llSum += c - u'A';
            llCount += 1;
        }
    }
    int64_t llMean = 0;
    if (llCount > 0)
        llMean = plat::lCLng((static_cast<double>(llSum) + 0.5) / static_cast<double>(llCount));
    if (llMean <= 2)
        return QStringLiteral("H");
    if (llMean <= 4)
        return QStringLiteral("M");
    return QStringLiteral("L");
}

int32_t CAppWideC::lGetVentCFM() const {
    int64_t llSum = 0;
    for (const auto& entry : rBldg().Entries()) {
        if (entry.rItem->iType() == ctPeople)
            llSum += entry.rItem->iProps(cip::People::iFreshAirCFM);
    }
    if (llSum > INT32_MAX || llSum < INT32_MIN)
        throw plat::OverflowError();
    return static_cast<int32_t>(llSum);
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
