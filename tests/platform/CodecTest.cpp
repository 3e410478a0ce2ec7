#include "platform/core/Codec.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace plat;

TEST(Cp1252, RoundTripsEveryByte) {
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    EXPECT_EQ(cp1252Encode(cp1252Decode(all)), all);
}

TEST(Cp1252, MapsTheHighCharacters) {
    EXPECT_EQ(cp1252Decode(QByteArray("\x80\x93\x94\xe9", 4)), QString::fromUtf8("€“”é"));
    EXPECT_EQ(cp1252Encode(QString::fromUtf8("Café “5”")), QByteArray("Caf\xe9 \x93"
                                                                      "5\x94"));
    EXPECT_EQ(cp1252Encode(QString::fromUtf8("日x")), QByteArray("?x"));
}

// Bytes 0x80 to 0x9F against the published Windows-1252 table, both ways; 0 marks the
// five bytes the table leaves undefined, which stand for the C1 control of their value.
TEST(Cp1252, TheThirtyTwoBytesOfTheHighControlRangeBothWays) {
    const char16_t kPublished[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88-8F
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98-9F
    };
    for (int i = 0; i < 32; ++i) {
        const char cByte = static_cast<char>(0x80 + i);
        const char16_t cWant = kPublished[i] ? kPublished[i] : static_cast<char16_t>(0x80 + i);
        SCOPED_TRACE(i + 0x80);
        EXPECT_EQ(cp1252Decode(QByteArray(1, cByte)), QString(QChar(cWant)));
        EXPECT_EQ(cp1252Encode(QString(QChar(cWant))), QByteArray(1, cByte));
    }
}

TEST(FixedText, PadsWithBlanksAndCuts) {
    EXPECT_EQ(fixedText(u"Smith house", 15), QByteArray("Smith house    "));
    EXPECT_EQ(fixedText(u"abcdef", 3), QByteArray("abc"));
    EXPECT_EQ(fixedText(u"", 2), QByteArray("  "));
}

TEST(FixedText, ReadBackWithoutPaddingOrZeroBytes) {
    EXPECT_EQ(trimmedField(QByteArray("  Job 1   ")), QString("Job 1"));
    EXPECT_EQ(trimmedField(QByteArray(12, '\0')), QString());
    QByteArray buf;
    putText(buf, 4, 10, u"Qm00");
    EXPECT_EQ(buf.size(), 14);
    EXPECT_EQ(buf.left(4), QByteArray(4, '\0'));
    EXPECT_EQ(getText(buf, 4, 10), QString("Qm00"));
}

// Filler (blanks and zero bytes, mixed) is taken off both ends, eight bytes at a time
// where it can be; any other byte, however close in value to filler, is text. Each text
// stands at every offset of a 50-byte field, so it meets every alignment.
TEST(FixedText, FillerComesOffAtEveryOffsetAndNothingElseDoes) {
    const QByteArray aTexts[] = {"A", "Job 1", QByteArray("\tx\x01", 3), QByteArray(1, '\xa0'),
                                 QByteArray("a\0b", 3), QByteArray(1, '!')};
    for (const QByteArray& yText : aTexts) {
        for (int iAt = 0; iAt + yText.size() <= 50; ++iAt) {
            QByteArray field(50, ' ');
            for (int i = 0; i < 50; i += 3)
                field[i] = '\0';
            field.replace(iAt, yText.size(), yText);
            SCOPED_TRACE(QString("%1 at %2").arg(QString::fromLatin1(yText.toHex())).arg(iAt).toStdString());
            EXPECT_EQ(trimmedField(field), cp1252Decode(yText));
        }
    }
    EXPECT_EQ(trimmedField(QByteArray(50, ' ')), QString());
    EXPECT_EQ(trimmedField(QByteArray(7, '\0')), QString());
}

TEST(LittleEndian, FieldsAtOffsets) {
    QByteArray buf;
    putI16(buf, 0, -1);
    putI32(buf, 2, 0x01020304);
    putF32(buf, 6, 1.5f);
    putF64(buf, 10, 2.25);
    EXPECT_EQ(buf.size(), 18);
    EXPECT_EQ(buf.left(6), QByteArray("\xff\xff\x04\x03\x02\x01", 6));
    EXPECT_EQ(buf.mid(6, 4), QByteArray("\x00\x00\xc0\x3f", 4));
    EXPECT_EQ(getI16(buf, 0), -1);
    EXPECT_EQ(getI32(buf, 2), 0x01020304);
    EXPECT_EQ(getF32(buf, 6), 1.5f);
    EXPECT_EQ(getF64(buf, 10), 2.25);
    EXPECT_EQ(getI32(buf, 16), 0x4002); // reads past the end give zero bytes
}

TEST(OleDate, KnownValuesAndRoundTrip) {
    EXPECT_DOUBLE_EQ(dToOleDate(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(dToOleDate(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
    EXPECT_DOUBLE_EQ(dToOleDate(QDateTime(QDate(2026, 12, 12), QTime(12, 0))), 46368.5);
    const QDateTime t(QDate(2024, 2, 29), QTime(13, 45, 30));
    EXPECT_EQ(dtFromOleDate(dToOleDate(t)), t);
    EXPECT_EQ(dtFromOleDate(0.25), QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
}
