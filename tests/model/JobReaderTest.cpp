// The job reader takes each record's fields straight from the file's bytes and reads the
// placement texts and the ids they name there: what it makes of a file must be what the
// records decoded one by one give (ItemRecord::Decode, FillFromRecord, TreePlacement::Read),
// whatever the texts hold.

#include "FilesFixture.h"

#include "model/CJobReader.h"
#include "model/CRecordCodec.h"
#include "model/JobRecords.h"

namespace {

using namespace JobFileLayout;

// One component record: id, type, parent id and third text as raw bytes (so blanks, zero
// bytes and Windows-1252 letters stand where a damaged or foreign file has them).
struct Rec {
    QByteArray sId;
    int iType;
    QByteArray sParent;
    QByteArray sName;
    QByteArray sPlacement;
    int16_t iDeleted = 0;
};

QByteArray field(const QByteArray& ay, int aiWidth) {
    QByteArray out = ay.left(aiWidth);
    out.append(QByteArray(aiWidth - out.size(), ' '));
    return out;
}

QByteArray Encode(const Rec& r, int aiIndex) {
    Bytes b(kItemSize);
    b.record(0).i16(3, r.iDeleted).i16(5, 0).i32(7, r.iType).i16(11, 0);
    b.raw(13, field(r.sId, 12)).raw(25, field(r.sParent, 12));
    for (int i = 0; i < 16; ++i)
        b.i32(37 + 4 * i, aiIndex * 100 + i - 7);
    b.raw(101, field(r.sName, 50)).raw(151, field("second text", 50));
    b.raw(201, field(r.sPlacement, 50));
    for (int i = 0; i < 5; ++i)
        b.f32(251 + 4 * i, 0.5f * static_cast<float>(aiIndex + i));
    b.f32(271, 12.5f).f32(275, 10).f32(279, 3).f32(283, 8).f32(287, 1);
    return b.ay;
}

class JobReaderTest : public FilesFixture {
protected:
    QByteArray File(const std::vector<Rec>& aRecs) {
        JobHeaderRecord h;
        h.sLUID = QStringLiteral("AB0000000001");
        h.asTexts[0] = QStringLiteral("Reader House");
        QByteArray ay = plat::fixedText(Model().rEdition().sSignature, kSignatureLength);
        ay += h.Encode();
        for (size_t i = 0; i < aRecs.size(); ++i)
            ay += Encode(aRecs[i], static_cast<int>(i));
        return ay;
    }
};

// What the reader gives for each live component, next to what the records decoded one
// by one give for it.
TEST_F(JobReaderTest, TakesEveryFieldAsTheDecodedRecordsGiveIt) {
    const QByteArray job = "AB0000000001";
    const std::vector<Rec> recs = {
        {"Bm0000000010", itZone, job, "Zone \x80 one", "AB0000000001|4|True|"},
        {"Bm0000000011", itRoom, "Bm0000000010", "  R\x9f\xa0om \xe9  ", "Bm0000000010|4|False|"},
        {"Bm0000000012", itWall, "Bm0000000011", QByteArray("W\0all", 5), "Bm0000000011|4|True"},
        {"Bm0000000013", itWindow, "Bm0000000012", "\tWindow\t", "Bm0000000012|4|true|"},
        {"Bm0000000014", itDoor, "Bm0000000012", "Door", "Bm0000000013| 2 |True|"},
        {"Bm0000000015", itWall, " Bm0000000011", "Wall 2", "  Bm0000000012|2|False|x|"},
        {"Bm0000000016", itWindow, "Bm0000000015", "", "Bm0000000015|x|True|"},
        {"Bm0000000017", itDoor, "Bm0000000015", "D", "Bm0000000016|"},
        {"Bm0000000018", itDoor, "Bm0000000015", "D", "no bars at all"},
        {"Bm0000000019", itDoor, "Bm0000000015", "D", ""},
        {"B 0000000020", itDoor, "Bm0000000015", "D", "Bm0000000017|12|True|"},
        {"Bm0000000021", itDoor, "Bm0000000099", "D", "Bm0000000099|2|True|"},
        {"Bm\x80"
         "0000000022",
         itDoor, "Bm0000000015", "D", "Bm0000000019|2|True|"},
        {"Bm0000000023", itDoor,
         "Bm\x80"
         "00000015",
         "D",
         "Bm\x80"
         "00000019|2|True|"},
        {"Bm0000000012", itDoor, "Bm0000000015", "repeated id", ""},
        {"Bm0000000024", itJob, "Bm0000000015", "the Job's type", ""},
        {"Bm0000000025", itDoor, "Bm0000000015", "deleted", "Bm0000000019|2|True|", -1},
        {"Bm0000000026", itDoor, "Bm0000000015", "damaged flag", "", 7},
        // The last eight bytes of a recent id, another id all the same.
        {"Bm0000000028", itDoor, "Xy0000000015", "D", "Zz0000000015|2|True|"},
        {"bm0000000027", itDoor, "Bm0000000015", "D", "Bm0000000025|2|False|"},
    };
    const QByteArray ay = File(recs);
    const CJobReader::Result read = CJobReader(Model()).Read(ay);
    ASSERT_TRUE(read.bUsable);

    // The records decoded one by one, as a reader without the shortcuts takes them.
    size_t iComponent = 0;
    int iBad = 0;
    QSet<QString> seen{QStringLiteral("AB0000000001")};
    for (size_t i = 0; i < recs.size(); ++i) {
        const std::string sCase = "record " + std::to_string(i + 1);
        ItemRecord rec = ItemRecord::Decode(ay.mid(kFirstRecordOffset + i * kItemSize, kItemSize));
        if (rec.iDeleted == kDeletedFlag) {
            EXPECT_EQ(read.deletedPlacements.value(rec.sLUID), rec.asTexts[2].value()) << sCase;
            continue;
        }
        if (rec.iDeleted != 0 || !Model().rEdition().bIsType(rec.lType) || rec.lType == itJob ||
            !CRecordCodec::bIsLUID(rec.sLUID) || seen.contains(rec.sLUID)) {
            ++iBad;
            continue;
        }
        seen.insert(rec.sLUID);
        ASSERT_LT(iComponent, read.components.size()) << sCase;
        const CJobReader::Component& c = read.components[iComponent++];
        rec.iRecordNumber = static_cast<int16_t>(i + 1);
        auto want = Model().rNewItem(rec.lType, QStringLiteral("empty"));
        CRecordCodec::FillFromRecord(*want, rec);
        const CItem& got = *c.rItem;
        EXPECT_EQ(got.sLUID(), want->sLUID()) << sCase;
        EXPECT_EQ(got.iRecordNumber(), want->iRecordNumber()) << sCase;
        EXPECT_FALSE(got.bIsDefault()) << sCase;
        for (int16_t k = 0; k < want->iSPropsCount(); ++k)
            EXPECT_EQ(got.sProps(k), want->sProps(k)) << sCase << " text " << k;
        for (int16_t k = 0; k < want->iIPropsCount(); ++k)
            EXPECT_EQ(got.iProps(k), want->iProps(k)) << sCase;
        for (int16_t k = 0; k < want->iFValCount(); ++k)
            EXPECT_EQ(got.fValStored(k), want->fValStored(k)) << sCase;
        ASSERT_EQ(got.rAreaInfo() != nullptr, want->rAreaInfo() != nullptr) << sCase;
        if (want->rAreaInfo()) {
            EXPECT_EQ(got.rAreaInfo()->fArea(), want->rAreaInfo()->fArea()) << sCase;
            EXPECT_EQ(got.rAreaInfo()->fIn2(), want->rAreaInfo()->fIn2()) << sCase;
        }
        const TreePlacement placement = TreePlacement::Read(rec.asTexts[2].value());
        EXPECT_EQ(c.placement.kind, placement.kind) << sCase;
        EXPECT_EQ(c.placement.sKey, placement.sKey) << sCase;
        EXPECT_EQ(c.placement.iRelationship, placement.iRelationship) << sCase;
        EXPECT_EQ(c.placement.bExpanded, placement.bExpanded) << sCase;
        EXPECT_EQ(c.sParent, rec.sParentLUID.value()) << sCase;
        // An entry the reader gave is the entry of the id it names.
        if (c.iParentAt != CJobReader::Component::kNotGiven) {
            EXPECT_EQ(read.ids.value(c.sParent, SIZE_MAX - 2), c.iParentAt) << sCase;
        }
        if (c.iRelativeAt != CJobReader::Component::kNotGiven) {
            EXPECT_EQ(read.ids.value(c.placement.sKey, SIZE_MAX - 2), c.iRelativeAt) << sCase;
        }
    }
    EXPECT_EQ(read.components.size(), iComponent);
    EXPECT_EQ(read.iBadRecords, iBad);
    // The shortcut was taken where it could be: the first room names the zone just read.
    EXPECT_EQ(read.components[1].iParentAt, 0u);
    EXPECT_EQ(read.components[1].iRelativeAt, 0u);
}

} // namespace
