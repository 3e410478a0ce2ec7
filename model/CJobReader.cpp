#include "model/CJobReader.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "platform/core/Codec.h"


using namespace JobFileLayout;

CJobReader::CJobReader(CModel& arModel)
    : mrModel(arModel),
      mySignature(plat::fixedText(arModel.rEdition().sSignature, kSignatureLength)) {}

int64_t CJobReader::lMaxFileLength() {
    return static_cast<int64_t>(kFirstRecordOffset) +
           static_cast<int64_t>(kMaxRecords + 1) * kItemSize - 1;
}

CJobReader::Result CJobReader::Read(const QByteArray& ay) const {
    Result result;
    // The header: the signature, a whole job header with a job id (never a template),
    // and no more records than a record number can count.
    if (ay.size() < kFirstRecordOffset || ay.size() > lMaxFileLength() ||
        ay.left(kSignatureLength) != mySignature)
        return result;
    const JobHeaderRecord header = JobHeaderRecord::Decode(ay.mid(kSignatureLength, kHeaderSize));
    const qsizetype n = (ay.size() - kFirstRecordOffset) / kItemSize;
    if (!CRecordCodec::bIsLUID(header.sLUID) || header.iIsDefault != 0 || n > kMaxRecords)
        return result;
    result.bUsable = true;

    const Edition& edition = mrModel.rEdition();
    const int32_t iJobType = edition.codes.iJob;
    result.rJob = mrModel.rNewItem(iJobType, QStringLiteral("empty"));
    try {
        CRecordCodec::FillFromRecord(*result.rJob, header);
    } catch (const std::exception&) {
        result.bJobOK = false;
    }

    QHash<QString, size_t>& ids = result.ids;
    ids.reserve(n + 1);
    ids.insert(result.rJob->sLUID(), Result::kJobIndex);
    result.components.reserve(static_cast<size_t>(n));
    for (qsizetype i = 1; i <= n; ++i) {
        // Each record read where it lies in the file's bytes, without a copy of its own.
        ItemRecord rec = ItemRecord::Decode(QByteArray::fromRawData(
            ay.constData() + kFirstRecordOffset + (i - 1) * kItemSize, kItemSize));
        if (rec.iDeleted == kDeletedFlag) {
            result.deletedPlacements.insert(rec.sLUID, rec.asTexts[2].value_or(QString()));
            continue;
        }
        // Only the program's own component types with ids of its own form, each once,
        // and a deleted field the program writes (0 or the flag): any other value is
        // damage, never a deletion.
        if (rec.iDeleted != 0 || !edition.bIsType(rec.lType) || rec.lType == iJobType ||
            !CRecordCodec::bIsLUID(rec.sLUID)) {
            result.NoteBad();
            continue;
        }
        // The id's entry made or found with one hashing: a repeated id is refused.
        const qsizetype iKnown = ids.size();
        size_t& iAt = ids[rec.sLUID];
        if (ids.size() == iKnown) {
            result.NoteBad();
            continue;
        }
        iAt = result.components.size();
        rec.iRecordNumber = static_cast<int16_t>(i);
        rec.iIsDefault = 0; // a job file holds no templates
        try {
            std::shared_ptr<CItem> rItem = mrModel.rNewItem(rec.lType, QStringLiteral("empty"));
            CRecordCodec::FillFromRecord(*rItem, rec);
            result.components.push_back(Component{std::move(rItem),
                                                  std::move(rec.asTexts[2]).value_or(QString()),
                                                  std::move(rec.sParentLUID).value_or(QString())});
        } catch (const std::exception&) {
            ids.remove(rec.sLUID);
            result.NoteBad();
        }
    }
    result.bFragment = (ay.size() - kFirstRecordOffset) % kItemSize != 0;
    return result;
}
