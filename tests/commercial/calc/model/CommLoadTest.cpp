// Loading commercial job files: what a load reads, where each node goes, and what a
// damaged or foreign file gives.

#include "CommModelFixture.h"
#include "model/JobRecords.h"

namespace {

const QString kCannotUse =
    QStringLiteral("This Job file is corrupt and cannot be used.  You should delete it.");
const QString kCorrupt =
    QStringLiteral("This Job file is corrupt. Please make a copy and delete this one.");
const QString kCorruptComponent =
    QStringLiteral("This Job has a corrupt component. Please make a copy of this job.");

class CommLoad : public CommModelFixture {
protected:
    static QByteArray Header(const QString& asId = "AB0000000001", const char* asName = "Offices") {
        JobHeaderRecord h;
        h.sLUID = asId;
        h.asTexts[0] = QString(asName);
        return h.Encode();
    }
    static QByteArray Record(int aiType, const QString& asId, const QString& asParent,
                             const QString& asName, bool abDeleted = false) {
        ItemRecord r;
        r.iDeleted = abDeleted ? -1 : 0;
        r.lType = aiType;
        r.iRecordNumber = 77; // never the number a component gets
        r.sLUID = asId;
        r.sParentLUID = asParent;
        r.asTexts[0] = asName;
        return r.Encode();
    }
    QString Job(const QByteArray& ayBody, const char* asSignature = "qvntcomm4000") {
        const QString sName = QStringLiteral("AB0000000001_Offices.hdb");
        WriteAll(msJobDir + sName, QByteArray(asSignature) + ayBody);
        return sName;
    }
    QStringList Shown() const {
        QStringList as;
        for (const PromptQueue::Call& c : mPrompts.Shown())
            as << c.sText;
        return as;
    }
};

TEST_F(CommLoad, HeaderAloneGivesTheJobAndOneNode) {
    const QString sName = Job(Header());
    ASSERT_EQ(QFileInfo(msJobDir + sName).size(), 514);
    ASSERT_TRUE(mDataMgr.bLoadJob(sName));
    EXPECT_EQ(Store().rBldg().Count(), 1);
    EXPECT_EQ(mTree.Count(), 1);
    EXPECT_EQ(Store().sBuildingLUID(), QString("AB0000000001"));
    EXPECT_EQ(Store().rBuildingItem()->sProps(cip::Job::sCreated), QString("3/7/2026"));
}

TEST_F(CommLoad, FlaggedRecordsAreSkippedAndComponentsNumberedByPosition) {
    const QString sName = Job(Header() + Record(ctWall, "CD0000000001", "AB0000000001", "N Wall") +
                              Record(ctFloor, "CD0000000002", "AB0000000001", "Old Floor", true) +
                              Record(ctWindow, "CD0000000003", "CD0000000001", "Window"));
    ASSERT_TRUE(mDataMgr.bLoadJob(sName));
    EXPECT_EQ(Store().rBldg().Count(), 3);
    EXPECT_FALSE(Store().rBldg().bHas("CD0000000002"));
    EXPECT_EQ(Store().rGetItemByKey("CD0000000001")->iRecordNumber(), 1);
    EXPECT_EQ(Store().rGetItemByKey("CD0000000003")->iRecordNumber(), 3);
    EXPECT_EQ(mTree.Item("CD0000000003").Parent()->Key(), QString("CD0000000001"));
}

TEST_F(CommLoad, NodesGoUnderTheirParentsInTheCommercialOrder) {
    const QString sJob = "AB0000000001";
    const QString sName = Job(Header() + Record(ctMisc, "CD0000000001", sJob, "Misc") +
                              Record(ctWall, "CD0000000002", sJob, "Wall") +
                              Record(ctDoor, "CD0000000003", "CD0000000002", "Door") +
                              Record(ctWindow, "CD0000000004", "CD0000000002", "Window") +
                              Record(ctDesign, "CD0000000005", sJob, "Design") +
                              Record(ctTime, "CD0000000006", sJob, "Time"));
    ASSERT_TRUE(mDataMgr.bLoadJob(sName));
    QStringList asOrder;
    for (const plat::TreeNode* p = mTree.Item(sJob).Child(); p; p = p->Next())
        asOrder << p->Text();
    EXPECT_EQ(asOrder, QStringList({"Design", "Time", "Wall", "Misc"}));
    EXPECT_EQ(mTree.Item("CD0000000002").Child()->Text(), QString("Window"));
    CAppWide::rItem r;
    EXPECT_TRUE(Store().bGetTime(r));
    EXPECT_TRUE(Store().bGetDesign(r));
}

TEST_F(CommLoad, EveryComponentIsRegisteredThenCalculatedCheckedAndTheJobShown) {
    const QString sJob = "AB0000000001";
    const QString sName = Job(Header() + Record(ctWall, "CD0000000001", sJob, "Wall") +
                              Record(ctWindow, "CD0000000002", "CD0000000001", "Window"));
    ASSERT_TRUE(mDataMgr.bLoadJob(sName));
    EXPECT_EQ(mHost.Steps,
              QStringList({"Done AB0000000001", "Done CD0000000001", "Done CD0000000002",
                           "CalcBldgHLHG", "ErrorCheckBldg", "Click AB0000000001"}));
    EXPECT_TRUE(mPrompts.Shown().empty());
}

TEST_F(CommLoad, AChildBeforeItsParentStopsTheReadingAndKeepsTheFile) {
    // Records are written parents first: a Window whose Wall comes later is corrupt.
    const QString sJob = "AB0000000001";
    const QString sName = Job(Header() + Record(ctFloor, "CD0000000001", sJob, "Floor") +
                              Record(ctWindow, "CD0000000003", "CD0000000002", "Window") +
                              Record(ctWall, "CD0000000002", sJob, "Wall") +
                              Record(ctPeople, "CD0000000004", sJob, "People"));
    const QByteArray ayBefore = ReadAll(msJobDir + sName);
    ASSERT_TRUE(mDataMgr.bLoadJob(sName));

    const QStringList shown = Shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), kCorrupt);
    EXPECT_EQ(shown.back(), kCorruptComponent);
    // The job holds what came before the stop; nothing after it was read.
    EXPECT_EQ(Store().rBldg().Count(), 2);
    EXPECT_TRUE(Store().rBldg().bHas("CD0000000001"));
    for (const char* sId : {"CD0000000002", "CD0000000003", "CD0000000004"}) {
        EXPECT_FALSE(Store().rBldg().bHas(sId)) << sId;
        EXPECT_FALSE(mTree.Contains(sId)) << sId;
    }
    EXPECT_EQ(mTree.Count(), 2);
    // The file as found is kept aside and the file itself is untouched.
    EXPECT_EQ(ReadAll(msJobDir + sName + ".as-found"), ayBefore);
    EXPECT_EQ(ReadAll(msJobDir + sName), ayBefore);
    // The closing steps still run.
    EXPECT_TRUE(mHost.Steps.contains("ErrorCheckBldg"));
    EXPECT_TRUE(mHost.Steps.contains("Click AB0000000001"));
}

TEST_F(CommLoad, ForeignAndDamagedFilesAreRefused) {
    struct Case {
        const char* sName;
        QByteArray ayFile;
    };
    const Case cases[] = {
        {"residential", QByteArray("qvntresi4000") + Header()},
        {"truncated header", QByteArray("qvntcomm4000") + Header().left(300)},
        {"empty", QByteArray()},
        {"id not generated", QByteArray("qvntcomm4000") + Header("../../etc/x")},
    };
    for (const Case& c : cases) {
        const QString sFile = QStringLiteral("AB0000000001_Offices.hdb");
        WriteAll(msJobDir + sFile, c.ayFile);
        EXPECT_FALSE(mDataMgr.bLoadJob(sFile)) << c.sName;
        EXPECT_EQ(mPrompts.sLastPrompt(), kCannotUse) << c.sName;
        EXPECT_EQ(Store().rBldg().Count(), 0) << c.sName;
        EXPECT_EQ(ReadAll(msJobDir + sFile), c.ayFile) << c.sName;
    }
}

TEST_F(CommLoad, ARefusedRecordStopsTheReadingAndKeepsTheFile) {
    struct Case {
        const char* sName;
        int iType;
        const char* sId;
    };
    const Case cases[] = {
        {"type 15", 15, "CD0000000002"},
        {"type -1", -1, "CD0000000002"},
        {"a second Job", int(ctJob), "CD0000000002"},
        {"an id not generated", int(ctFloor), "../x"},
        {"a repeated id", int(ctFloor), "CD0000000001"},
    };
    for (const Case& c : cases) {
        mTree.Clear();
        Store().ClearBldg();
        const qsizetype iShownBefore = Shown().size();
        const QString sName =
            Job(Header() + Record(ctFloor, "CD0000000001", "AB0000000001", "Floor") +
                Record(c.iType, c.sId, "AB0000000001", "Odd") +
                Record(ctFloor, "CD0000000003", "AB0000000001", "Floor 2"));
        const QByteArray ayBefore = ReadAll(msJobDir + sName);
        ASSERT_TRUE(mDataMgr.bLoadJob(sName)) << c.sName;
        // The job opens with the Job and the first floor; reading stopped at the odd record.
        EXPECT_EQ(Store().rBldg().Count(), 2) << c.sName;
        EXPECT_TRUE(Store().rBldg().bHas("CD0000000001")) << c.sName;
        EXPECT_FALSE(Store().rBldg().bHas("CD0000000003")) << c.sName;
        EXPECT_EQ(Store().rBuildingItem()->sLUID(), QString("AB0000000001")) << c.sName;
        const QStringList shown = Shown().mid(iShownBefore);
        EXPECT_TRUE(!shown.isEmpty() && shown.front() == kCorrupt) << c.sName;
        EXPECT_TRUE(shown.contains(kCorruptComponent)) << c.sName;
        EXPECT_EQ(ReadAll(msJobDir + sName + ".as-found"), ayBefore) << c.sName;
        EXPECT_EQ(ReadAll(msJobDir + sName), ayBefore) << c.sName;
        QFile::remove(msJobDir + sName + ".as-found");
    }
}

} // namespace
