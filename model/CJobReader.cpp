#include "model/CJobReader.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "platform/core/Codec.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace JobFileLayout;

namespace {

// The ids read last, from which the id a record names (its parent, the neighbour its
// placement names) is taken without being decoded again: in a file in tree order that is
// a record shortly before it (an owner is at most its other components back). Only ids
// of the generator's form are kept, so a match is the same text whichever code page.
class RecentIds {
public:
    // The id and its entry in the reader's ids.
    void Add(const QString& asId, size_t aiAt) {
        if (asId.size() != kIdLength)
            return;
        char ay[kIdLength];
        for (qsizetype i = 0; i < kIdLength; ++i)
            ay[i] = static_cast<char>(asId.at(i).unicode());
        miNext = (miNext + 1) % maIds.size();
        maIds[miNext] = Entry{asId, aiAt, Bytes::Of(QByteArrayView(ay, kIdLength))};
    }
    // The text of the field's bytes (blanks and zero bytes at the ends left out); aiAtBkt
    // is the entry of a recent id, else stays as it is.
    QString sText(QByteArrayView ayBytes, size_t& aiAtBkt) const {
        if (ayBytes.size() == kIdLength) {
            const Bytes bytes = Bytes::Of(ayBytes);
            // The newest first.
            for (size_t k = 0, i = miNext; k < maIds.size();
                 ++k, i = (i + maIds.size() - 1) % maIds.size()) {
                if (maIds[i].bytes == bytes && !maIds[i].sId.isEmpty()) {
                    aiAtBkt = maIds[i].iAt;
                    return maIds[i].sId;
                }
            }
        }
        return plat::cp1252Decode(ayBytes);
    }

private:
    static constexpr qsizetype kIdLength = 12;
    // An id's 12 bytes as two numbers, compared at once.
    struct Bytes {
        uint64_t lTail = 0;
        uint32_t lHead = 0;
        static Bytes Of(QByteArrayView ay) {
            Bytes b;
            std::memcpy(&b.lHead, ay.data(), 4);
            std::memcpy(&b.lTail, ay.data() + 4, 8);
            return b;
        }
        bool operator==(const Bytes&) const = default;
    };
    // An id of the generator's form, all of whose characters are bytes of the same value.
    struct Entry {
        QString sId;
        size_t iAt = 0;
        Bytes bytes;
    };

    std::array<Entry, 32> maIds;
    size_t miNext = 0;
};

// A placement text as TreePlacement::Read reads it, from the field's bytes. The texts the
// program writes ("<id>|2|True|") are read here, the key taken from the recent ids; any
// other text is decoded and read as text. Each byte is one character and none from 0x80
// up is a bar, a digit or a letter of "True" or "False", so the bytes say what the text
// says.
TreePlacement readPlacement(QByteArrayView ayField, RecentIds& arIds, size_t& aiAtBkt) {
    const QByteArrayView ay = plat::trimmedBytes(ayField);
    qsizetype aiBars[3] = {};
    int iBars = 0;
    for (qsizetype i = 0; i < ay.size() && iBars < 3; ++i) {
        if (ay[i] == '|')
            aiBars[iBars++] = i;
    }
    if (iBars >= 2) {
        const QByteArrayView relationship = ay.sliced(aiBars[0] + 1, aiBars[1] - aiBars[0] - 1);
        const qsizetype iEnd = iBars == 3 ? aiBars[2] : ay.size();
        const QByteArrayView expanded = ay.sliced(aiBars[1] + 1, iEnd - aiBars[1] - 1);
        const bool bTrue = expanded == QByteArrayView("True");
        if (relationship.size() == 1 && relationship[0] >= '0' && relationship[0] <= '9' &&
            (bTrue || expanded == QByteArrayView("False"))) {
            TreePlacement p;
            p.kind = TreePlacement::Kind::Placed;
            p.sKey = arIds.sText(ay.first(aiBars[0]), aiAtBkt);
            p.iRelationship = relationship[0] - '0';
            p.bExpanded = bTrue;
            return p;
        }
    }
    if (iBars == 0)
        return TreePlacement();
    return TreePlacement::Read(plat::cp1252Decode(ay));
}

} // namespace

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
    RecentIds recent;
    recent.Add(result.rJob->sLUID(), Result::kJobIndex);
    for (qsizetype i = 1; i <= n; ++i) {
        // Each record read where it lies in the file's bytes, each field taken straight
        // from them, and only the fields a component keeps or is placed by.
        const ItemRecordView rec(ay.constData() + kFirstRecordOffset + (i - 1) * kItemSize);
        const int16_t iDeleted = rec.iDeleted();
        if (iDeleted == kDeletedFlag) {
            result.deletedPlacements.insert(rec.sLUID(), rec.sText(2));
            continue;
        }
        // Only the program's own component types with ids of its own form, each once,
        // and a deleted field the program writes (0 or the flag): any other value is
        // damage, never a deletion.
        const int32_t lType = rec.lType();
        const QByteArrayView id = rec.LUIDBytes();
        if (iDeleted != 0 || !edition.bIsType(lType) || lType == iJobType ||
            !CRecordCodec::bIsLUIDBytes(id)) {
            result.NoteBad();
            continue;
        }
        // The id's entry made or found with one hashing: a repeated id is refused.
        const QString sLUID = QString::fromLatin1(id);
        const qsizetype iKnown = ids.size();
        size_t& iAt = ids[sLUID];
        if (ids.size() == iKnown) {
            result.NoteBad();
            continue;
        }
        iAt = result.components.size();
        try {
            std::shared_ptr<CItem> rItem = mrModel.rNewItem(lType, QStringLiteral("empty"));
            rItem->SetiRecordNumber(static_cast<int16_t>(i));
            rItem->SetbIsDefault(false); // a job file holds no templates
            CRecordCodec::FillValues(*rItem, rec, sLUID);
            Component c{std::move(rItem), {}, {}};
            c.placement = readPlacement(rec.TextBytes(2), recent, c.iRelativeAt);
            c.sParent = recent.sText(plat::trimmedBytes(rec.ParentBytes()), c.iParentAt);
            result.components.push_back(std::move(c));
            recent.Add(sLUID, result.components.size() - 1);
        } catch (const std::exception&) {
            ids.remove(sLUID);
            result.NoteBad();
        }
    }
    result.bFragment = (ay.size() - kFirstRecordOffset) % kItemSize != 0;
    return result;
}
