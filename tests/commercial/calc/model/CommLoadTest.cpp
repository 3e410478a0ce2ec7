// Loading commercial job files: what a load reads, where each node goes, and what a
// damaged or foreign file gives.

#include "CommModelFixture.h"
#include "model/JobRecords.h"
#include "support/DamagedJobNotice.h"

#include <functional>
#include <vector>

namespace {

const QString kCannotUse =
    QStringLiteral("This Job file is corrupt and cannot be used.  You should delete it.");

class CommLoad : public CommModelFixture {
protected:
    static QByteArray Header(const QString& asId = "AB0000000001", const char* asName = "Offices") {
        JobHeaderRecord h;
        h.sLUID = asId;
        h.asTexts[0] = QString(asName);
        return h.Encode();
    }
    static QByteArray Record(int aiType, const QString& asId, const QString& asParent,
                             const QString& asName, int16_t aiDeleted = 0) {
        ItemRecord r;
        r.iDeleted = aiDeleted;
        r.lType = aiType;
        r.iRecordNumber = 77; // never the number a component gets
        r.sLUID = asId;
        r.sParentLUID = asParent;
        r.asTexts[0] = asName;
        return r.Encode();
    }
    // A file of the job AB0000000001 with one floor: the name inside and the date given.
    static QByteArray DatedJob(const char* asName, double adModified) {
        JobHeaderRecord h;
        h.sLUID = "AB0000000001";
        h.asTexts[0] = QString(asName);
        h.dModified = adModified;
        return QByteArray("qvntcomm4000") + h.Encode() +
               Record(ctFloor, "CD0000000001", "AB0000000001", asName);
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
                              Record(ctFloor, "CD0000000002", "AB0000000001", "Old Floor", -1) +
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

// A load places each record under its parent as adding the components one by one in
// file order does: the same nodes in the same order, with the same images and open
// states. The job has more records than the reader keeps recent ids for, an owner
// with one child (shown closed with children until a second one opens it) and one with
// two, an owner without children and a child written long after its parent.
TEST_F(CommLoad, EachNodeStandsAsAddingTheComponentsInFileOrderLeavesIt) {
    const QString sJob = "AB0000000001";
    struct Rec {
        int iType;
        QString sId, sParent;
    };
    std::vector<Rec> recs;
    int iNext = 0;
    const auto rec = [&](int aiType, const QString& asParent) {
        recs.push_back(
            {aiType, QStringLiteral("CD%1").arg(++iNext, 10, 10, QLatin1Char('0')), asParent});
        return recs.back().sId;
    };
    rec(ctDesign, sJob);
    const QString sFirstWall = rec(ctWall, sJob);
    rec(ctWindow, sFirstWall);
    const QString sPairWall = rec(ctWall, sJob);
    rec(ctWindow, sPairWall);
    rec(ctDoor, sPairWall);
    rec(ctCeiling, sJob);
    for (int i = 0; i < 40; ++i)
        rec(i % 2 ? ctMisc : ctLights, sJob);
    rec(ctSkylight, recs[6].sId); // under the ceiling, 41 records later
    rec(ctTime, sJob);
    QByteArray ayBody = Header();
    for (const Rec& r : recs)
        ayBody += Record(r.iType, r.sId, r.sParent, "Item " + r.sId);
    ASSERT_TRUE(mDataMgr.bLoadJob(Job(ayBody)));

    // The same components added one by one under their parents, as the program adds them.
    CommRun added(mTemp.path() + "/added/");
    CModel& model = added.Model;
    auto job = model.rNewItem(ctJob, QStringLiteral("empty"));
    job->SetsLUID(sJob);
    job->SetsProps(cip::sName, "Offices");
    added.Store().AddToBldg(job);
    plat::TreeNode& root = added.Tree.Add(QString(), plat::tvwLast, sJob, "Offices");
    root.SetExpanded(true);
    root.SetTag(ctJob);
    added.Host.AdjustNodeImage(*job);
    for (const Rec& r : recs) {
        auto item = model.rNewItem(r.iType, QStringLiteral("empty"));
        item->SetsLUID(r.sId);
        item->SetsProps(cip::sName, "Item " + r.sId);
        added.Store().AddToBldg(item);
        added.Tree.SetSelectedItem(&added.Tree.Item(r.sParent));
        added.Host.rAddToTree(*item);
    }

    const auto rows = [](const plat::TreeNodes& arTree) {
        QStringList as;
        const std::function<void(const plat::TreeNode*, int)> walk = [&](const plat::TreeNode* p,
                                                                         int aiDepth) {
            for (; p; p = p->Next()) {
                as << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(aiDepth)
                          .arg(p->Key(), p->Text(), p->Image())
                          .arg(p->Expanded())
                          .arg(p->TagInt());
                walk(p->Child(), aiDepth + 1);
            }
        };
        walk(arTree.FirstRoot(), 0);
        return as;
    };
    EXPECT_EQ(rows(mTree), rows(added.Tree));
    EXPECT_EQ(mTree.Item(sFirstWall).Image(), QString("CollapsedWithKids"));
    EXPECT_EQ(mTree.Item(sPairWall).Image(), QString("Expanded"));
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

    // Told once: the Window, the Wall and the People that were not read.
    EXPECT_EQ(Shown(),
              QStringList{DamagedJobNotice(ComponentsLost(3), msJobDir + sName + ".as-found")});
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
        QString sSays;
    };
    const QString sFile = QStringLiteral("AB0000000001_Offices.hdb");
    // The residential program's job is not damaged: it is said whose it is.
    const QString sResidential = "This Job was made with Quorvent Residential 4 and can only be "
                                 "opened there. Its file was left as it is:\n" +
                                 msJobDir + sFile;
    const Case cases[] = {
        {"residential", QByteArray("qvntresi4000") + Header(), sResidential},
        {"truncated header", QByteArray("qvntcomm4000") + Header().left(300), kCannotUse},
        {"empty", QByteArray(), kCannotUse},
        {"id not generated", QByteArray("qvntcomm4000") + Header("../../etc/x"), kCannotUse},
    };
    for (const Case& c : cases) {
        WriteAll(msJobDir + sFile, c.ayFile);
        EXPECT_FALSE(mDataMgr.bLoadJob(sFile)) << c.sName;
        EXPECT_EQ(mPrompts.sLastPrompt(), c.sSays) << c.sName;
        EXPECT_FALSE(QFile::exists(msJobDir + sFile + ".as-found")) << c.sName;
        EXPECT_EQ(Store().rBldg().Count(), 0) << c.sName;
        EXPECT_EQ(ReadAll(msJobDir + sFile), c.ayFile) << c.sName;
    }
}

TEST_F(CommLoad, ARefusedRecordStopsTheReadingAndKeepsTheFile) {
    struct Case {
        const char* sName;
        int iType;
        const char* sId;
        int16_t iDeleted = 0;
    };
    const Case cases[] = {
        {"type 15", 15, "CD0000000002"},
        {"type -1", -1, "CD0000000002"},
        {"a second Job", int(ctJob), "CD0000000002"},
        {"an id not generated", int(ctFloor), "../x"},
        {"a repeated id", int(ctFloor), "CD0000000001"},
        // The program writes only 0 or -1 there: anything else is damage, not a deletion.
        {"deleted field 0x0101", int(ctFloor), "CD0000000002", 0x0101},
        {"deleted field 1", int(ctFloor), "CD0000000002", 1},
        {"deleted field -2", int(ctFloor), "CD0000000002", -2},
    };
    for (const Case& c : cases) {
        mTree.Clear();
        Store().ClearBldg();
        const qsizetype iShownBefore = Shown().size();
        const QString sName =
            Job(Header() + Record(ctFloor, "CD0000000001", "AB0000000001", "Floor") +
                Record(c.iType, c.sId, "AB0000000001", "Odd", c.iDeleted) +
                Record(ctFloor, "CD0000000003", "AB0000000001", "Floor 2"));
        const QByteArray ayBefore = ReadAll(msJobDir + sName);
        ASSERT_TRUE(mDataMgr.bLoadJob(sName)) << c.sName;
        // The job opens with the Job and the first floor; reading stopped at the odd record.
        EXPECT_EQ(Store().rBldg().Count(), 2) << c.sName;
        EXPECT_TRUE(Store().rBldg().bHas("CD0000000001")) << c.sName;
        EXPECT_FALSE(Store().rBldg().bHas("CD0000000003")) << c.sName;
        EXPECT_EQ(Store().rBuildingItem()->sLUID(), QString("AB0000000001")) << c.sName;
        // The odd record and the floor after it, told once.
        EXPECT_EQ(Shown().mid(iShownBefore),
                  QStringList{DamagedJobNotice(ComponentsLost(2), msJobDir + sName + ".as-found")})
            << c.sName;
        EXPECT_EQ(ReadAll(msJobDir + sName + ".as-found"), ayBefore) << c.sName;
        EXPECT_EQ(ReadAll(msJobDir + sName), ayBefore) << c.sName;
        QFile::remove(msJobDir + sName + ".as-found");
    }
}

// Two files of one job, by the id inside them whatever their names carry (the job's id,
// another one, none, no underscore at all): the newer is listed and opened, the older set
// aside with one notice; a job's own leftovers of a stopped rewrite go at its load, no one
// else's.
TEST_F(CommLoad, TwinsAndLeftoversOfAJob) {
    const auto header = DatedJob;
    const QString kOwn = "AB0000000001_Offices.hdb";
    const std::pair<QString, QString> pairs[] = {
        {kOwn, "AB0000000001_Old_Offices.hdb"},
        {kOwn, "XY0000000009_Offices.hdb"},
        {kOwn, "Offices_copy.hdb"},
        {kOwn, "Warehouse old copy.hdb"},
        {"Offices newest.HDB", kOwn},
    };
    for (const auto& [sNewerName, sOlderName] : pairs) {
        const QString sNewer = msJobDir + sNewerName;
        const QString sOlder = msJobDir + sOlderName;
        const QString sTwins = "A job was found in two files (a copy kept under another name, or a "
                               "save under a new name that was cut short). The newer file is "
                               "used. The older one is kept, out of the job list, as:\n" +
                               sOlder + ".older";
        for (const bool bByLoad : {false, true}) {
            SCOPED_TRACE((sOlderName + (bByLoad ? ", opened" : ", listed")).toStdString());
            for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(msJobDir + s);
            WriteAll(sNewer, header("Offices", 46001.0));
            WriteAll(sOlder, header("Old Offices", 46000.0));
            // A stopped rewrite leaves its leftover beside a file named with the job's id.
            const bool bLeftover = sNewerName == kOwn;
            if (bLeftover)
                WriteAll(sNewer + ".saving", "left by a stopped rewrite");
            WriteAll(msJobDir + "CD0000000009_Other.hdb.saving", "another job's");
            WriteAll(msJobDir + "XY0000000009_Offices.hdb.saving", "another job's");
            const size_t iBefore = mPrompts.Shown().size();
            if (bByLoad) {
                mTree.Clear();
                Store().ClearBldg();
                ASSERT_TRUE(mDataMgr.bLoadJob(sOlderName));
                EXPECT_EQ(mDataMgr.sJobFile(), sNewer);
                EXPECT_EQ(Store().rBuildingItem()->sProps(cip::sName), QString("Offices"));
                if (bLeftover) {
                    EXPECT_FALSE(QFile::exists(sNewer + ".saving"));
                }
                mDataMgr.CloseCurrentJob();
            } else {
                EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList{sNewerName});
            }
            ASSERT_EQ(mPrompts.Shown().size(), iBefore + 1);
            EXPECT_EQ(mPrompts.sLastPrompt(), sTwins);
            EXPECT_FALSE(QFile::exists(sOlder));
            EXPECT_EQ(ReadAll(sOlder + ".older"), header("Old Offices", 46000.0));
            for (const char* sOthers :
                 {"CD0000000009_Other.hdb.saving", "XY0000000009_Offices.hdb.saving"})
                EXPECT_EQ(ReadAll(msJobDir + sOthers), QByteArray("another job's"));
            EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList{sNewerName});
            EXPECT_EQ(mPrompts.Shown().size(), iBefore + 1);
        }
    }
}

// A job whose only file bears a name with no id or underscore is listed and opens from it;
// the save writes it under its own name and leaves that file as it was, which the next list
// sets aside, named, so the job is listed once.
TEST_F(CommLoad, AJobWhoseOnlyFileHasNoIdInItsNameIsListedOpenedAndSaved) {
    const QString sSpare = msJobDir + "Spare offices.hdb";
    WriteAll(sSpare, DatedJob("Offices", 46000.0));
    EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList{"Spare offices.hdb"});
    const size_t iBefore = mPrompts.Shown().size();
    ASSERT_TRUE(mDataMgr.bLoadJob("Spare offices.hdb"));
    EXPECT_EQ(mDataMgr.sJobFile(), sSpare);
    EXPECT_TRUE(Store().rBldg().bHas("CD0000000001"));
    ASSERT_TRUE(mDataMgr.SaveAll());
    const QString sOwn = msJobDir + "AB0000000001_Offices.hdb";
    EXPECT_EQ(mDataMgr.sJobFile(), sOwn);
    EXPECT_EQ(ReadAll(sSpare), DatedJob("Offices", 46000.0));
    EXPECT_EQ(mPrompts.Shown().size(), iBefore);
    mDataMgr.CloseCurrentJob();
    EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList{"AB0000000001_Offices.hdb"});
    ASSERT_EQ(mPrompts.Shown().size(), iBefore + 1);
    EXPECT_TRUE(mPrompts.sLastPrompt().endsWith("\n" + sSpare + ".older"));
    EXPECT_EQ(ReadAll(sSpare + ".older"), DatedJob("Offices", 46000.0));
    mTree.Clear();
    Store().ClearBldg();
    ASSERT_TRUE(mDataMgr.bLoadJob("AB0000000001_Offices.hdb"));
    EXPECT_TRUE(Store().rBldg().bHas("CD0000000001"));
    EXPECT_EQ(mPrompts.Shown().size(), iBefore + 1);
}

// The newer of two files of one job is damaged and the older reads whole: the newer opens
// with what could be read and the one damage message names the older file set aside and
// how to open it instead, whether the list or the load set it aside.
TEST_F(CommLoad, ADamagedNewerTwinNamesTheWholeOlderFileSetAside) {
    const QString sNewer = msJobDir + "Warehouse newest.hdb";
    const QString sOlder = msJobDir + "AB0000000001_Offices.hdb";
    for (const bool bByLoad : {false, true}) {
        SCOPED_TRACE(bByLoad ? "opened" : "listed");
        for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(msJobDir + s);
        const QByteArray ayNewer =
            DatedJob("Offices", 46001.0) +
            Record(ctFloor, "CD0000000002", "AB0000000001", "Odd", int16_t(0x0101));
        WriteAll(sNewer, ayNewer);
        WriteAll(sOlder, DatedJob("Offices", 45000.0));
        mTree.Clear();
        Store().ClearBldg();
        const qsizetype iBefore = Shown().size();
        if (!bByLoad) {
            EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList{"Warehouse newest.hdb"});
        }
        ASSERT_TRUE(mDataMgr.bLoadJob(QFileInfo(bByLoad ? sOlder : sNewer).fileName()));
        EXPECT_EQ(mDataMgr.sJobFile(), sNewer);
        EXPECT_EQ(Store().rBldg().Count(), 2);
        const QStringList shown = Shown().mid(iBefore);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].endsWith("\n" + sOlder + ".older"));
        EXPECT_EQ(shown[1], DamagedJobNotice(ComponentsLost(1), sNewer + ".as-found",
                                             sOlder + ".older", ".older"));
        EXPECT_EQ(ReadAll(sOlder + ".older"), DatedJob("Offices", 45000.0));
        mDataMgr.CloseCurrentJob();
    }
}

// A save writes the job under the name made of its id and name. Opened from a copy under
// another name (another id, or none) while its newer file was elsewhere, and that file put
// back under the job's name meanwhile, the save (Set Job Folder's) keeps that file, as it
// was, beside it and says where; the copy opened stays under its name.
TEST_F(CommLoad, ASaveReplacesNoFileButTheOneOpened) {
    const QString sNewer = msJobDir + "AB0000000001_Offices.hdb";
    const QString sAway = mTemp.path() + "/away.hdb";
    for (const char* sCopy :
         {"XY0000000009_Offices.hdb", "Offices_copy.hdb", "Warehouse old copy.hdb"}) {
        SCOPED_TRACE(sCopy);
        for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(msJobDir + s);
        WriteAll(sAway, DatedJob("Offices", 46001.0));
        WriteAll(msJobDir + sCopy, DatedJob("Offices", 46000.0));
        mTree.Clear();
        Store().ClearBldg();
        const size_t iBefore = mPrompts.Shown().size();
        ASSERT_TRUE(mDataMgr.bLoadJob(sCopy));
        EXPECT_EQ(mDataMgr.sJobFile(), msJobDir + sCopy);
        ASSERT_TRUE(QFile::rename(sAway, sNewer));
        ASSERT_TRUE(mDataMgr.SaveAll());
        EXPECT_EQ(mDataMgr.sJobFile(), sNewer);
        ASSERT_EQ(mPrompts.Shown().size(), iBefore + 1);
        EXPECT_EQ(mPrompts.sLastPrompt(),
                  "Another file stood under this Job's file name (a copy of the Job kept under "
                  "another name, for example). The Job was saved under its name; the other file "
                  "is kept, as it was, as:\n" +
                      sNewer + ".as-found");
        EXPECT_EQ(ReadAll(sNewer + ".as-found"), DatedJob("Offices", 46001.0));
        EXPECT_EQ(ReadAll(msJobDir + sCopy), DatedJob("Offices", 46000.0));
        mDataMgr.CloseCurrentJob();
        // The job is listed once, the copy set aside.
        EXPECT_EQ(mDataMgr.ListJobFiles(jlvActive), QStringList{"AB0000000001_Offices.hdb"});
        EXPECT_EQ(ReadAll(msJobDir + sCopy + ".older"), DatedJob("Offices", 46000.0));
    }
}

} // namespace
