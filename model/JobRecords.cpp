/*
 * Encodes and decodes the three fixed records at fixed byte offsets through the platform codec's
 * put and get helpers. Each Decode first pads short input with zero bytes so every offset is
 * readable. Component records are read back through ItemRecordView, whose accessors convert
 * little-endian bytes.
 */
#include "model/JobRecords.h"

#include "platform/core/Codec.h"

#include <bit>
#include <cstring>

namespace {

// Every record starts with CR LF and one blank.
QByteArray startRecord(int aiSize) {
    // The buffer is zero-filled first, so every field that is not written reads back as zero.
    // Fields start at offset 3, after the CR LF and the blank.
    QByteArray ay(aiSize, '\0');
    ay[0] = '\r';
    ay[1] = '\n';
    ay[2] = ' ';
    return ay;
}

void putOptionalText(QByteArray& ayBuf, int aiOffset, int aiWidth,
                     const std::optional<QString>& asText) {
    // A nullopt text writes nothing and leaves the field's zero bytes in place.
    if (asText)
        plat::putText(ayBuf, aiOffset, aiWidth, *asText);
}

// Input longer than the record is cut to aiSize, and shorter input is zero-extended. For example,
// 200 bytes given for a 291-byte record get 91 zero bytes appended.
QByteArray padded(const QByteArray& ayBytes, int aiSize) {
    if (ayBytes.size() >= aiSize)
        return ayBytes.left(aiSize);
    QByteArray ay = ayBytes;
    ay.append(QByteArray(aiSize - ayBytes.size(), '\0'));
    return ay;
}

// memcpy is used so that any offset can be read without an alignment requirement. On a big-endian
// host the bytes are reversed first, so 0x34 0x12 gives the int16 0x1234 on either host.
template <typename T> T getLE(const char* ap) {
    T v;
    if constexpr (std::endian::native == std::endian::big) {
        char bytes[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = ap[sizeof(T) - 1 - i];
        std::memcpy(&v, bytes, sizeof(T));
    } else {
        std::memcpy(&v, ap, sizeof(T));
    }
    return v;
}

} // namespace

// Reads at mp plus the offset with no bounds check. The pointer must cover kItemSize bytes, which
// is why Decode pads first.
int16_t ItemRecordView::i16(int aiOffset) const {
    return getLE<int16_t>(mp + aiOffset);
}

int32_t ItemRecordView::i32(int aiOffset) const {
    return getLE<int32_t>(mp + aiOffset);
}

float ItemRecordView::f32(int aiOffset) const {
    return getLE<float>(mp + aiOffset);
}

QString ItemRecordView::text(int aiOffset, int aiWidth) const {
    return plat::trimmedField(QByteArrayView(mp + aiOffset, aiWidth));
}

// The id occupies bytes 13 to 24, the same field as sLUID, but is returned as raw bytes.
QByteArrayView ItemRecordView::LUIDBytes() const {
    return plat::trimmedBytes(QByteArrayView(mp + 13, 12));
}

QByteArray JobHeaderRecord::Encode() const {
    QByteArray ay = startRecord(JobFileLayout::kHeaderSize);
    plat::putI16(ay, 3, iReserved);
    plat::putI16(ay, 5, iIsDefault);
    plat::putText(ay, 7, 12, sLUID);
    // The nine texts follow the 12-byte id back to back. Their widths sum to 467, so they end at
    // 19 + 467 = 486, which is kCreatedOffset. The two 8-byte dates then end at 502, the header
    // size.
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
    // The layout is: props from 37 (16 × 4 bytes, ending at 101), three 50-byte texts ending at
    // 251, five floats ending at 271, and then area, feet and inches ending at 291, which is
    // kItemSize.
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
    // The view points into ay, which lives until Decode returns, so every read through v stays
    // valid.
    const ItemRecordView v(ay.constData());
    ItemRecord r;
    r.iDeleted = v.iDeleted();
    r.iIsDefault = v.iIsDefault();
    r.lType = v.lType();
    r.iRecordNumber = v.iRecordNumber();
    r.sLUID = v.sLUID();
    r.sParentLUID = v.sParentLUID();
    for (int i = 0; i < 16; ++i)
        r.alProps[static_cast<size_t>(i)] = v.lProp(i);
    for (int i = 0; i < 3; ++i)
        r.asTexts[static_cast<size_t>(i)] = v.sText(i);
    for (int i = 0; i < 5; ++i)
        r.afVal[static_cast<size_t>(i)] = v.fVal(i);
    r.fArea = v.fArea();
    r.fFt1 = v.fFt1();
    r.fIn1 = v.fIn1();
    r.fFt2 = v.fFt2();
    r.fIn2 = v.fIn2();
    return r;
}

QByteArray SelectionRecord::Encode() const {
    // A selection record has no CR LF lead. The key takes bytes 0 to 24 and the index bytes 25 to
    // 26, 27 bytes in all.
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
