// The three record layouts byte for byte, and back.

#include "FilesFixture.h"

#include "model/CRecordCodec.h"
#include "model/JobRecords.h"

// The header is 502 bytes. The nine texts sit in fixed widths of 50, 20, 50, 50, 50, 15, 12, 20
// and 200 from offset 19, so the last text ends at 486, where the two 8-byte dates begin.
TEST(JobRecords, HeaderPutsEachFieldAtItsOffset) {
    JobHeaderRecord h;
    h.iIsDefault = -1;
    h.sLUID = "Qm0000001234";
    const char* asTexts[9] = {"Smith House", "12",    "Main Street", "Apt 3",  "Springfield",
                              "IL",          "62701", "555-0100",    "Comment"};
    for (int i = 0; i < 9; ++i)
        h.asTexts[i] = QString(asTexts[i]);
    h.dCreated = 45000.5;
    h.dModified = 45001.75;
    Bytes want(502);
    // Offset 3 holds a 16-bit field left at zero, and offset 5 holds iIsDefault. The id takes 12
    // bytes from 7.
    want.record(0).i16(3, 0).i16(5, -1).text(7, "Qm0000001234", 12);
    want.text(19, "Smith House", 50).text(69, "12", 20).text(89, "Main Street", 50);
    want.text(139, "Apt 3", 50).text(189, "Springfield", 50).text(239, "IL", 15);
    want.text(254, "62701", 12).text(266, "555-0100", 20).text(286, "Comment", 200);
    want.f64(486, 45000.5).f64(494, 45001.75);
    EXPECT_EQ(h.Encode(), want.ay);

    const JobHeaderRecord back = JobHeaderRecord::Decode(want.ay);
    EXPECT_EQ(back.iIsDefault, -1);
    EXPECT_EQ(back.sLUID, "Qm0000001234");
    EXPECT_EQ(back.asTexts[2].value(), "Main Street");
    EXPECT_EQ(back.asTexts[8].value(), "Comment");
    EXPECT_EQ(back.dModified, 45001.75);
}

// The item record is 291 bytes. Sixteen 4-byte props run from 37 to 101, then three 50-byte texts,
// then five floats from 251, then the area and the four lengths from 271.
TEST(JobRecords, ItemRecordPutsEachFieldAtItsOffset) {
    ItemRecord r;
    r.iDeleted = -1;
    r.lType = 14;
    r.iRecordNumber = 7;
    r.sLUID = "Qm0000001234";
    r.sParentLUID = QString("Qm0000001200");
    // For i = 15 this gives 15000 - 3 = 14997, which the decode check below reads back.
    for (int i = 0; i < 16; ++i)
        r.alProps[i] = i * 1000 - 3;
    r.asTexts[0] = QString("North Wall");
    r.asTexts[2] = QString("Qm0000001201|2|False|");
    // The values 0.25, 0.5 up to 1.25 are exact in a float, so the exact comparison holds.
    for (int i = 0; i < 5; ++i)
        r.afVal[i] = 0.25f * static_cast<float>(i + 1);
    r.fArea = 120.5f;
    r.fFt1 = 12;
    r.fIn1 = 6;
    r.fFt2 = 8;
    r.fIn2 = 1;
    Bytes want(291);
    want.record(0).i16(3, -1).i16(5, 0).i32(7, 14).i16(11, 7);
    want.text(13, "Qm0000001234", 12).text(25, "Qm0000001200", 12);
    for (int i = 0; i < 16; ++i)
        want.i32(37 + 4 * i, i * 1000 - 3);
    want.text(101, "North Wall", 50).text(201, "Qm0000001201|2|False|", 50);
    for (int i = 0; i < 5; ++i)
        want.f32(251 + 4 * i, 0.25f * static_cast<float>(i + 1));
    want.f32(271, 120.5f).f32(275, 12).f32(279, 6).f32(283, 8).f32(287, 1);
    EXPECT_EQ(r.Encode(), want.ay);
    // The second text was never set: zero bytes, read back as "".
    EXPECT_EQ(want.ay.mid(151, 50), QByteArray(50, '\0'));

    const ItemRecord back = ItemRecord::Decode(want.ay);
    EXPECT_EQ(back.iDeleted, -1);
    EXPECT_EQ(back.lType, 14);
    EXPECT_EQ(back.alProps[15], 14997);
    EXPECT_EQ(back.asTexts[1].value(), "");
    EXPECT_EQ(back.asTexts[2].value(), "Qm0000001201|2|False|");
    EXPECT_EQ(back.fIn2, 1.0f);
}

// The 32-character key is cut to its first 25 bytes, and the 16-bit index follows at 25, for 27
// bytes in all.
TEST(JobRecords, SelectionRecordCutsItsKeyTo25) {
    SelectionRecord s{"LstWallType * 3 * 12345678901234", -1};
    Bytes want(27);
    want.text(0, "LstWallType * 3 * 1234567", 25).i16(25, -1);
    EXPECT_EQ(s.Encode(), want.ay);
    EXPECT_EQ(SelectionRecord::Decode(want.ay).sSelectionKey, "LstWallType * 3 * 1234567");
    EXPECT_EQ(SelectionRecord::Decode(want.ay).iSelectionIndex, -1);
}

TEST(JobRecords, TextsAreWindows1252AndCut) {
    ItemRecord r;
    r.asTexts[0] = QString(60, QChar(0xE9)); // é, one byte 0xE9 each, cut to 50
    const QByteArray ay = r.Encode();
    EXPECT_EQ(ay.mid(101, 50), QByteArray(50, '\xE9'));
    // Only the 50 stored bytes come back, so the round trip gives 50 characters, not 60.
    EXPECT_EQ(ItemRecord::Decode(ay).asTexts[0].value(), QString(50, QChar(0xE9)));
}

// Only 12-character ids pass, whose last ten characters are digits. A digit first, a slash among
// the digits, 11 or 13 characters, a path and "" fail.
TEST(JobRecords, OnlyIdsOfTheGeneratorsFormNameFiles) {
    for (const char* sId : {"Qm0000001234", "az9999999999", "X 0000000002"})
        EXPECT_TRUE(CRecordCodec::bIsLUID(sId)) << sId;
    for (const char* sId : {"../../etc/xx", "DefaultObj", "Qm000000123", "Qm00000012345",
                            "1m0000001234", "Qm00000012/4", ""})
        EXPECT_FALSE(CRecordCodec::bIsLUID(sId)) << sId;
}
