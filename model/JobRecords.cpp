#include "model/JobRecords.h"

#include "platform/core/Codec.h"

namespace {

// Every record starts with CR LF and one blank.
QByteArray startRecord(int aiSize) {
    QByteArray ay(aiSize, '\0');
    ay[0] = '\r';
    ay[1] = '\n';
    ay[2] = ' ';
    return ay;
}

void putOptionalText(QByteArray& ayBuf, int aiOffset, int aiWidth,
                     const std::optional<QString>& asText) {
    if (asText)
        plat::putText(ayBuf, aiOffset, aiWidth, *asText);
}

QByteArray padded(const QByteArray& ayBytes, int aiSize) {
    if (ayBytes.size() >= aiSize)
        return ayBytes.left(aiSize);
    QByteArray ay = ayBytes;
    ay.append(QByteArray(aiSize - ayBytes.size(), '\0'));
    return ay;
}

} // namespace

QByteArray JobHeaderRecord::Encode() const {
    QByteArray ay = startRecord(JobFileLayout::kHeaderSize);
    plat::putI16(ay, 3, iReserved);
    plat::putI16(ay, 5, iIsDefault);
    plat::putText(ay, 7, 12, sLUID);
    int iOffset = 19;
    for (size_t i = 0; i < kTextWidths.size(); ++i) {
        putOptionalText(ay, iOffset, kTextWidths[i], asTexts[i]);
        iOffset += kTextWidths[i];
    }
    plat::putF64(ay, JobFileLayout::kCreatedOffset, dCreated);
    plat::putF64(ay, JobFileLayout::kModifiedOffset, dModified);
    return ay;
}

JobHeaderRecord JobHeaderRecord::Decode(const QByteArray& ayBytes) {
    const QByteArray ay = padded(ayBytes, JobFileLayout::kHeaderSize);
    JobHeaderRecord r;
    r.iReserved = plat::getI16(ay, 3);
    r.iIsDefault = plat::getI16(ay, 5);
    r.sLUID = plat::getText(ay, 7, 12);
    int iOffset = 19;
    for (size_t i = 0; i < kTextWidths.size(); ++i) {
        r.asTexts[i] = plat::getText(ay, iOffset, kTextWidths[i]);
        iOffset += kTextWidths[i];
    }
    r.dCreated = plat::getF64(ay, JobFileLayout::kCreatedOffset);
    r.dModified = plat::getF64(ay, JobFileLayout::kModifiedOffset);
    return r;
}

QByteArray ItemRecord::Encode() const {
    QByteArray ay = startRecord(JobFileLayout::kItemSize);
    plat::putI16(ay, JobFileLayout::kDeletedOffset, iDeleted);
    plat::putI16(ay, 5, iIsDefault);
    plat::putI32(ay, 7, lType);
    plat::putI16(ay, 11, iRecordNumber);
    plat::putText(ay, 13, 12, sLUID);
    putOptionalText(ay, 25, 12, sParentLUID);
    for (int i = 0; i < 16; ++i)
        plat::putI32(ay, 37 + 4 * i, alProps[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        putOptionalText(ay, 101 + 50 * i, 50, asTexts[static_cast<size_t>(i)]);
    for (int i = 0; i < 5; ++i)
        plat::putF32(ay, 251 + 4 * i, afVal[static_cast<size_t>(i)]);
    plat::putF32(ay, 271, fArea);
    plat::putF32(ay, 275, fFt1);
    plat::putF32(ay, 279, fIn1);
    plat::putF32(ay, 283, fFt2);
    plat::putF32(ay, 287, fIn2);
    return ay;
}

ItemRecord ItemRecord::Decode(const QByteArray& ayBytes) {
    const QByteArray ay = padded(ayBytes, JobFileLayout::kItemSize);
    ItemRecord r;
    r.iDeleted = plat::getI16(ay, JobFileLayout::kDeletedOffset);
    r.iIsDefault = plat::getI16(ay, 5);
    r.lType = plat::getI32(ay, 7);
    r.iRecordNumber = plat::getI16(ay, 11);
    r.sLUID = plat::getText(ay, 13, 12);
    r.sParentLUID = plat::getText(ay, 25, 12);
    for (int i = 0; i < 16; ++i)
        r.alProps[static_cast<size_t>(i)] = plat::getI32(ay, 37 + 4 * i);
    for (int i = 0; i < 3; ++i)
        r.asTexts[static_cast<size_t>(i)] = plat::getText(ay, 101 + 50 * i, 50);
    for (int i = 0; i < 5; ++i)
        r.afVal[static_cast<size_t>(i)] = plat::getF32(ay, 251 + 4 * i);
    r.fArea = plat::getF32(ay, 271);
    r.fFt1 = plat::getF32(ay, 275);
    r.fIn1 = plat::getF32(ay, 279);
    r.fFt2 = plat::getF32(ay, 283);
    r.fIn2 = plat::getF32(ay, 287);
    return r;
}

QByteArray SelectionRecord::Encode() const {
    QByteArray ay(JobFileLayout::kSelectionSize, '\0');
    plat::putText(ay, 0, 25, sSelectionKey);
    plat::putI16(ay, 25, iSelectionIndex);
    return ay;
}

SelectionRecord SelectionRecord::Decode(const QByteArray& ayBytes) {
    const QByteArray ay = padded(ayBytes, JobFileLayout::kSelectionSize);
    SelectionRecord r;
    r.sSelectionKey = plat::getText(ay, 0, 25);
    r.iSelectionIndex = plat::getI16(ay, 25);
    return r;
}
