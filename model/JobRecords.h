#pragma once
// The fixed records of the job file and the defaults file, byte for byte: the job header
// (the Job component), the component record (every other component and every other
// template) and the remembered list choice. Every field is little-endian, texts are
// Windows-1252 of fixed width filled with blanks, dates are OLE Automation dates. A text
// that is not set (std::nullopt) is written as zero bytes, which a reader takes as "".
// Files written by any copy of either program must load in any other, so these layouts
// never change.

#include <array>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace JobFileLayout {
constexpr int kSignatureLength = 12;
constexpr int kHeaderSize = 502;
constexpr int kItemSize = 291;
constexpr int kSelectionSize = 27;
// Bytes before the first component record of a job file.
constexpr int kFirstRecordOffset = kSignatureLength + kHeaderSize;
// The largest record number a 16-bit field holds.
constexpr int kMaxRecords = 32767;
// Offset of dCreated and dModified inside the job header.
constexpr int kCreatedOffset = 486;
constexpr int kModifiedOffset = 494;
// Offset of iDeleted inside a component record, and the value that flags a record
// deleted (a live record holds 0; nothing else is ever written there).
constexpr int kDeletedOffset = 3;
constexpr int16_t kDeletedFlag = -1;
// The mark a template's record (and the defaults file's header) carries in iIsDefault; a
// component or Job of a job file carries 0.
constexpr int16_t kTemplateMark = -1;
} // namespace JobFileLayout

// The Job component: 502 bytes.
struct JobHeaderRecord {
    // The widths of the nine texts in file order and the sProps index each one holds
    // (the street name, the Job's ninth text, sits between the street number and the
    // second address line).
    static constexpr std::array<int, 9> kTextWidths{50, 20, 50, 50, 50, 15, 12, 20, 200};
    static constexpr std::array<int, 9> kTextProps{0, 1, 8, 2, 3, 4, 5, 6, 7};
    // The longest text the file keeps of the Job's sProps(aiProp): what an entry box of
    // that text may take, so that what the user sees is what is saved.
    static constexpr int iPropWidth(int aiProp) {
        for (size_t i = 0; i < kTextProps.size(); ++i)
            if (kTextProps[i] == aiProp)
                return kTextWidths[i];
        return 0;
    }

    int16_t iReserved = 0;
    int16_t iIsDefault = 0;
    QString sLUID;
    std::array<std::optional<QString>, 9> asTexts; // file order
    double dCreated = 0.0;
    double dModified = 0.0;

    // Whether this header is a job file's: the defaults file, which bears the job files'
    // extension and signature too, starts with its templates' header, which carries the
    // template mark.
    bool bOfJobFile() const { return iIsDefault != JobFileLayout::kTemplateMark; }

    QByteArray Encode() const;
    // Reads the first 502 bytes; missing bytes read as zero.
    static JobHeaderRecord Decode(const QByteArray& ayBytes);
};

// Any component other than the Job: 291 bytes.
struct ItemRecord {
    int16_t iDeleted = 0;
    int16_t iIsDefault = 0;
    int32_t lType = 0;
    int16_t iRecordNumber = 0;
    QString sLUID;
    std::optional<QString> sParentLUID;
    std::array<int32_t, 16> alProps{};
    std::array<std::optional<QString>, 3> asTexts;
    std::array<float, 5> afVal{};
    float fArea = 0.0f;
    float fFt1 = 0.0f;
    float fIn1 = 0.0f;
    float fFt2 = 0.0f;
    float fIn2 = 0.0f;

    QByteArray Encode() const;
    static ItemRecord Decode(const QByteArray& ayBytes);
};

// A component record read where it lies, field by field and without a copy: each field as
// ItemRecord::Decode gives it (Decode reads through it), for a reader that takes only
// what it needs.
class ItemRecordView {
public:
    // apRecord: the record's kItemSize bytes.
    explicit ItemRecordView(const char* apRecord) : mp(apRecord) {}

    int16_t iDeleted() const { return i16(JobFileLayout::kDeletedOffset); }
    int16_t iIsDefault() const { return i16(5); }
    int32_t lType() const { return i32(7); }
    int16_t iRecordNumber() const { return i16(11); }
    // The id's bytes without the blanks and zero bytes at their ends.
    QByteArrayView LUIDBytes() const;
    QString sLUID() const { return text(13, 12); }
    QString sParentLUID() const { return text(25, 12); }
    // The bytes of the parent id and of a text as the file has them (not trimmed).
    QByteArrayView ParentBytes() const { return QByteArrayView(mp + 25, 12); }
    QByteArrayView TextBytes(int i) const { return QByteArrayView(mp + 101 + 50 * i, 50); }
    int32_t lProp(int i) const { return i32(37 + 4 * i); }
    QString sText(int i) const { return text(101 + 50 * i, 50); }
    float fVal(int i) const { return f32(251 + 4 * i); }
    float fArea() const { return f32(271); }
    float fFt1() const { return f32(275); }
    float fIn1() const { return f32(279); }
    float fFt2() const { return f32(283); }
    float fIn2() const { return f32(287); }

private:
    int16_t i16(int aiOffset) const;
    int32_t i32(int aiOffset) const;
    float f32(int aiOffset) const;
    QString text(int aiOffset, int aiWidth) const;

    const char* mp;
};

// One remembered list choice of the defaults file: 27 bytes.
struct SelectionRecord {
    QString sSelectionKey; // cut to 25 characters when written
    int16_t iSelectionIndex = 0;

    QByteArray Encode() const;
    static SelectionRecord Decode(const QByteArray& ayBytes);
};
