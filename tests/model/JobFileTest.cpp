// The job file: new files, record writes, flags, the full rewrite, the copy and the
// load, byte for byte where the layout is fixed.

#include "FilesFixture.h"
#include "support/DamagedJobNotice.h"

#include "model/CRecordCodec.h"
#include "platform/core/BinaryFile.h"

#include <QDateTime>

namespace {

const QString kCannotUse = "This Job file is corrupt and cannot be used.  You should delete it.";
const QString kInUse =
    "This file is marked as 'In Use'.  Is someone else working on this job at the same time?";
const char* kJobFile = "AB0000000123_Smith_House__2.rld";

QByteArray latin(const QString& s) {
    return s.toLatin1();
}

} // namespace

class JobFile : public FilesFixture {
protected:
    QString JobPath() const { return msJobDir + kJobFile; }

    // Job, zone "Main", a room in it with a wall, the wall's window, a second zone;
    // every component written as the controller writes them after each add.
    void BuildSmallJob() {
        job = NewJob("Smith House #2");
        ASSERT_TRUE(Mgr().UpdateDB(*job));
        zone = Add(itZone, "Main", job);
        ASSERT_TRUE(Mgr().UpdateDB(*zone));
        room = Add(itRoom, "Kitchen", zone);
        ASSERT_TRUE(Mgr().UpdateDB(*room));
        wall = Add(itWall, "North Wall", room);
        ASSERT_TRUE(Mgr().UpdateDB(*wall));
        window = Add(itWindow, "Window 1", wall);
        ASSERT_TRUE(Mgr().UpdateDB(*window));
        zone2 = Add(itZone, "Upstairs", job);
        ASSERT_TRUE(Mgr().UpdateDB(*zone2));
    }

    // A second run of the program on the same job folder.
    std::unique_ptr<ProgramRun> NewRun() {
        return std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &mPrompts);
    }

    std::shared_ptr<CItem> job, zone, room, wall, window, zone2;
};

TEST_F(JobFile, NewJobFileIsSignatureAndHeader) {
    auto rJob = NewJob("Smith House #2");
    ASSERT_TRUE(Mgr().UpdateDB(*rJob));
    EXPECT_EQ(Mgr().sJobFile(), JobPath());
    Bytes want(514);
    want.text(0, "qvntresi4000", 12).record(12).i16(15, 0).i16(17, 0).text(19, "AB0000000123", 12);
    want.text(31, "Smith House #2", 50).text(81, "", 20).text(101, "", 50).text(151, "", 50);
    want.text(201, "", 50).text(251, "", 15).text(266, "", 12).text(278, "", 20).text(298, "", 200);
    want.f64(498, 46000.25).f64(506, 46000.25);
    EXPECT_EQ(ReadAll(JobPath()), want.ay);
}

TEST_F(JobFile, AppendedRecordGrowsTheFileAndNumbersTheComponent) {
    auto rJob = NewJob("Smith House #2");
    ASSERT_TRUE(Mgr().UpdateDB(*rJob));
    auto rZone = Add(itZone, "First Floor", rJob);
    rZone->SetfVal(1, 0.5f);
    mRun->dClock = 46000.5;
    ASSERT_TRUE(Mgr().UpdateDB(*rZone));
    EXPECT_EQ(rZone->iRecordNumber(), 1);

    Bytes want(805);
    want.raw(0, ReadAll(JobPath()).left(514)).f64(498, 46000.25).f64(506, 46000.5);
    want.record(514).i16(517, 0).i16(519, 0).i32(521, 16).i16(525, 0);
    want.text(527, latin(rZone->sLUID()), 12).text(539, "AB0000000123", 12);
    want.text(615, "First Floor", 50).text(715, "AB0000000123|4|False|", 50);
    want.f32(765, 0).f32(769, 0.5f).f32(773, 0);
    EXPECT_EQ(ReadAll(JobPath()), want.ay);

    // A change rewrites record 1 in place, now with its own number, and the header's
    // modification date; dCreated stays.
    rZone->SetsProps(0, "Ground Floor");
    mRun->dClock = 46001.0;
    ASSERT_TRUE(Mgr().UpdateDB(*rZone));
    want.text(615, "Ground Floor", 50).i16(525, 1).f64(506, 46001.0);
    EXPECT_EQ(ReadAll(JobPath()), want.ay);
}

TEST_F(JobFile, PlacementTextNamesThePreviousSiblingOrTheParent) {
    BuildSmallJob();
    auto wall2 = Add(itWall, "East Wall", room);
    // The wall is expanded since its window was added.
    EXPECT_EQ(CRecordCodec::sTreePlacement(wall->rMyNode()), room->sLUID() + "|4|True|");
    EXPECT_EQ(CRecordCodec::sTreePlacement(wall2->rMyNode()), wall->sLUID() + "|2|False|");
    EXPECT_EQ(CRecordCodec::sTreePlacement(zone->rMyNode()), "AB0000000123|4|True|");

    QString sKey;
    int iRel = 0;
    bool bExpanded = false;
    EXPECT_TRUE(CRecordCodec::ParseTreePlacement("AB0000000123|4|True|", sKey, iRel, bExpanded));
    EXPECT_EQ(sKey, "AB0000000123");
    EXPECT_EQ(iRel, 4);
    EXPECT_TRUE(bExpanded);
    EXPECT_FALSE(CRecordCodec::ParseTreePlacement("AB0000000123|x|True|", sKey, iRel, bExpanded));
    EXPECT_FALSE(CRecordCodec::ParseTreePlacement("AB0000000123|2|Maybe|", sKey, iRel, bExpanded));
    EXPECT_FALSE(CRecordCodec::ParseTreePlacement("AB0000000123|2", sKey, iRel, bExpanded));
    // Blanks around the number and the state, any case, no closing bar, anything after
    // the third bar: all read as written.
    EXPECT_TRUE(CRecordCodec::ParseTreePlacement("AB0000000124| 2 | false", sKey, iRel, bExpanded));
    EXPECT_EQ(sKey, "AB0000000124");
    EXPECT_EQ(iRel, 2);
    EXPECT_FALSE(bExpanded);
    EXPECT_TRUE(CRecordCodec::ParseTreePlacement("|0|TRUE|rest|more", sKey, iRel, bExpanded));
    EXPECT_EQ(sKey, "");
    EXPECT_EQ(iRel, 0);
    EXPECT_TRUE(bExpanded);
}

// A placement text read once for a load: the texts the program writes and those it reads
// as written by hand, each to the same kind, key, relationship and state.
TEST(TreePlacementText, ReadsEveryFormOnce) {
    using Kind = TreePlacement::Kind;
    struct Case {
        const char* sText;
        Kind kind;
        const char* sKey;
        int iRelationship;
        bool bExpanded;
    };
    const Case cases[] = {
        {"", Kind::None, "", 0, false},
        {"no bar at all", Kind::None, "", 0, false},
        {"AB0000000123|4|True|", Kind::Placed, "AB0000000123", 4, true},
        {"AB0000000123|2|False|", Kind::Placed, "AB0000000123", 2, false},
        {"AB0000000123|3|False", Kind::Placed, "AB0000000123", 3, false},
        {"AB0000000124| 2 | false", Kind::Placed, "AB0000000124", 2, false},
        {"AB0000000124|+2|tRuE|", Kind::Placed, "AB0000000124", 2, true},
        {"AB0000000124|02|FALSE |x", Kind::Placed, "AB0000000124", 2, false},
        {"AB0000000124|12|True|", Kind::Placed, "AB0000000124", 12, true},
        {"|0|TRUE|rest|more", Kind::Placed, "", 0, true},
        {" AB0000000125 |9|True|", Kind::Placed, " AB0000000125 ", 9, true},
        {"AB0000000123|x|True|", Kind::Unreadable, "", 0, false},
        {"AB0000000123||True|", Kind::Unreadable, "", 0, false},
        {"AB0000000123|2|Maybe|", Kind::Unreadable, "", 0, false},
        {"AB0000000123|2|Truee|", Kind::Unreadable, "", 0, false},
        {"AB0000000123|2||", Kind::Unreadable, "", 0, false},
        {"AB0000000123|2", Kind::Unreadable, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sText);
        const TreePlacement p = TreePlacement::Read(QString::fromLatin1(c.sText));
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.sRelative(), QString::fromLatin1(c.sKey));
        if (c.kind != Kind::Placed)
            continue;
        EXPECT_EQ(p.iRelationship, c.iRelationship);
        EXPECT_EQ(p.bExpanded, c.bExpanded);
    }
}

TEST_F(JobFile, DeleteFlagsTheRecordAndTheLoadSkipsIt) {
    BuildSmallJob();
    const QByteArray ayBefore = ReadAll(JobPath());
    mRun->dClock = 46003.0;
    ASSERT_TRUE(Mgr().DeleteItem(*zone2)); // record 5
    const QByteArray ay = ReadAll(JobPath());
    EXPECT_EQ(ay.size(), ayBefore.size());
    EXPECT_EQ(ay.mid(514 + 4 * 291 + 3, 2), QByteArray("\xFF\xFF", 2));
    // A deletion is a change of the job: the header's modification date moves, and
    // nothing else but the flag.
    Bytes want(static_cast<int>(ayBefore.size()));
    want.raw(0, ayBefore).f64(506, 46003.0).raw(514 + 4 * 291 + 3, QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(ay, want.ay);

    // Nothing on disk yet: a component without a record number writes nothing.
    auto rNew = Add(itZone, "Attic", job);
    ASSERT_TRUE(Mgr().DeleteItem(*rNew));
    EXPECT_EQ(ReadAll(JobPath()), ay);

    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_EQ(run2->Store().rBldg().Count(), 5);
    EXPECT_FALSE(run2->Tree.Contains(zone2->sLUID()));
    EXPECT_EQ(run2->Store().rGetItemByKey(window->sLUID())->iRecordNumber(), 4);
}

TEST_F(JobFile, DeletingTheJobWaitsForRetryOrCancel) {
    BuildSmallJob();
    // Another program holds the file.
    plat::CBinaryFile other(JobPath(), plat::ShareMode::Unrestricted);
    mPrompts.ExpectAnswer(true);
    mPrompts.ExpectAnswer(false);
    EXPECT_FALSE(Mgr().DeleteItem(*job));
    ASSERT_EQ(mPrompts.Shown().size(), 2u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              "Someone is using the file right now, wait a few minutes and try again");
    EXPECT_EQ(mPrompts.Shown()[0].eKind, PromptQueue::pkRetry);
    EXPECT_TRUE(QFile::exists(JobPath()));

    other.Close();
    EXPECT_TRUE(Mgr().DeleteItem(*job));
    EXPECT_FALSE(QFile::exists(JobPath()));
    EXPECT_TRUE(Mgr().sJobFile().isEmpty());
}

TEST_F(JobFile, FullRewriteWritesTheWholeTreeInOrderAndKeepsTheOldFile) {
    BuildSmallJob();
    // A duct goes before the room among the zone's children, and a skylight five levels
    // below the Job: the rewrite walks every level.
    auto duct = Add(itDuct, "Duct", zone);
    ASSERT_TRUE(Mgr().UpdateDB(*duct));
    auto deep = Add(itSkylight, "Deep", window);
    ASSERT_TRUE(Mgr().UpdateDB(*deep));
    ASSERT_TRUE(Mgr().DeleteItem(*zone2));
    Tree().Remove(zone2->sLUID());
    Store().RemoveFromBldg(*zone2);
    WriteAll(msJobDir + "current.bak", "old backup");
    const QByteArray ayOld = ReadAll(JobPath());

    job->SetsProps(0, "Jones");
    mRun->dClock = 46002.0;
    ASSERT_TRUE(Mgr().SaveAll());
    const QString sNew = msJobDir + "AB0000000123_Jones.rld";
    EXPECT_EQ(Mgr().sJobFile(), sNew);
    EXPECT_FALSE(QFile::exists(JobPath()));
    EXPECT_EQ(ReadAll(msJobDir + "current.bak"), ayOld);

    const QByteArray ay = ReadAll(sNew);
    const std::vector<std::shared_ptr<CItem>> order{zone, duct, room, wall, window, deep};
    ASSERT_EQ(ay.size(), 514 + 291 * static_cast<int>(order.size()));
    EXPECT_EQ(plat::getF64(ay, 12 + 486), 46002.0); // dCreated: the rewrite
    for (size_t i = 0; i < order.size(); ++i) {
        const ItemRecord r = ItemRecord::Decode(ay.mid(514 + 291 * static_cast<int>(i), 291));
        EXPECT_EQ(r.sLUID, order[i]->sLUID()) << i;
        EXPECT_EQ(r.iRecordNumber, static_cast<int16_t>(i + 1));
        EXPECT_EQ(order[i]->iRecordNumber(), static_cast<int16_t>(i + 1));
    }
    EXPECT_EQ(Files(msJobDir), QStringList({"AB0000000123_Jones.rld", "current.bak"}));

    // The new file is the open one: the next write lands there.
    room->SetsProps(0, "Dining");
    ASSERT_TRUE(Mgr().UpdateDB(*room));
    EXPECT_EQ(ItemRecord::Decode(ReadAll(sNew).mid(514 + 2 * 291, 291)).asTexts[0].value(),
              "Dining");
}

TEST_F(JobFile, InterruptedRewriteLeavesTheOldFileIntact) {
    BuildSmallJob();
    const QByteArray ayOld = ReadAll(JobPath());
    const QStringList before = Files(msJobDir);
    Mgr().bFailLargeWrites = true;
    job->SetsProps(0, "Renamed");
    EXPECT_FALSE(Mgr().SaveAll());
    EXPECT_TRUE(mPrompts.sLastPrompt().startsWith("The Job could not be saved"));
    EXPECT_EQ(ReadAll(JobPath()), ayOld);
    EXPECT_EQ(Files(msJobDir), before); // no half-written file, no backup shuffle
    EXPECT_EQ(Mgr().sJobFile(), JobPath());
    EXPECT_EQ(window->iRecordNumber(), 4);

    // Record writes still go to the old file, and a later rewrite succeeds.
    Mgr().bFailLargeWrites = false;
    ASSERT_TRUE(Mgr().UpdateDB(*room));
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_EQ(ReadAll(msJobDir + "current.bak").size(), ayOld.size());
}

TEST_F(JobFile, EveryComponentTypeSurvivesTheRoundTrip) {
    job = NewJob("Round Trip");
    for (int16_t i = 0; i < 9; ++i)
        job->SetsProps(i, QString("Job text %1").arg(i));
    job->SetsProps(9, "not stored");
    ASSERT_TRUE(Mgr().UpdateDB(*job));
    auto design = Add(itDesign, "Design Conditions", job);
    auto infilt = Add(itInfilt, "Infiltration", job);
    auto z = Add(itZone, "Zone", job);
    auto duct = Add(itDuct, "Duct", z);
    auto r = Add(itRoom, "Room", z);
    std::vector<std::shared_ptr<CItem>> all{design, infilt, z, duct, r};
    for (int t : {itPeople, itMisc, itFireplace, itFloor})
        all.push_back(Add(t, "Item " + QString::number(t), r));
    auto w = Add(itWall, "Wall", r);
    auto c = Add(itCeiling, "Ceiling", r);
    all.push_back(w);
    all.push_back(c);
    for (int t : {itWindow, itDoor, itGlassdoor})
        all.push_back(Add(t, "Opening " + QString::number(t), w));
    all.push_back(Add(itSkylight, "Skylight", c));
    Tree().Item(w->sLUID()).SetExpanded(true);
    for (auto& item : all) {
        const int t = item->iType();
        for (int16_t i = 0; i < item->iIPropsCount(); ++i)
            item->SetiProps(i, t * 100 - i * 7);
        for (int16_t i = 0; i < item->iFValCount(); ++i)
            item->SetfVal(i, static_cast<float>(t) + 0.25f * static_cast<float>(i));
        if (item->iSPropsCount() > 1)
            item->SetsProps(1, "Second text");
        if (CAreaInfo* pArea = item->rAreaInfo()) {
            pArea->SetfArea(100.5f + static_cast<float>(t));
            pArea->SetfFt1(10);
            pArea->SetfIn1(6);
            pArea->SetfFt2(8);
            pArea->SetfIn2(static_cast<float>(t));
        }
    }
    ASSERT_EQ(all.size(), 15u); // with the Job, every one of the 16 types

    // Record by record as they were added, then rewritten in tree order: both load.
    const auto compare = [&](ProgramRun& arRun) {
        ASSERT_EQ(arRun.Store().rBldg().Count(), 16);
        auto job2 = arRun.Store().rBuildingItem();
        ASSERT_TRUE(job2);
        for (int16_t i = 0; i < 9; ++i)
            EXPECT_EQ(job2->sProps(i), job->sProps(i));
        EXPECT_EQ(job2->sProps(9), "");
        for (auto& item : all) {
            auto back = arRun.Store().rGetItemByKey(item->sLUID());
            ASSERT_TRUE(back) << item->iType();
            EXPECT_EQ(back->iType(), item->iType());
            EXPECT_FALSE(back->bIsDefault());
            for (int16_t i = 0; i < item->iSPropsCount(); ++i)
                EXPECT_EQ(back->sProps(i), item->sProps(i)) << item->iType();
            for (int16_t i = 0; i < item->iIPropsCount(); ++i)
                EXPECT_EQ(back->iProps(i), item->iProps(i)) << item->iType();
            for (int16_t i = 0; i < item->iFValCount(); ++i)
                EXPECT_EQ(back->fValStored(i), item->fValStored(i)) << item->iType();
            ASSERT_EQ(back->rAreaInfo() != nullptr, item->rAreaInfo() != nullptr);
            if (item->rAreaInfo()) {
                EXPECT_EQ(back->rAreaInfo()->fArea(), item->rAreaInfo()->fArea());
                EXPECT_EQ(back->rAreaInfo()->fFt1(), 10.0f);
                EXPECT_EQ(back->rAreaInfo()->fIn1(), 6.0f);
                EXPECT_EQ(back->rAreaInfo()->fFt2(), 8.0f);
                EXPECT_EQ(back->rAreaInfo()->fIn2(), item->rAreaInfo()->fIn2());
            }
            const plat::TreeNode& n1 = Tree().Item(item->sLUID());
            const plat::TreeNode& n2 = arRun.Tree.Item(item->sLUID());
            EXPECT_EQ(n2.Parent()->Key(), n1.Parent()->Key());
            EXPECT_EQ(n2.Previous() ? n2.Previous()->Key() : "",
                      n1.Previous() ? n1.Previous()->Key() : "");
            EXPECT_EQ(n2.Expanded(), n1.Expanded());
            EXPECT_EQ(n2.Tag().toInt(), item->iType());
        }
        EXPECT_EQ(arRun.Tree.Item(duct->sLUID()).Image(), "Leaf");
    };
    for (auto& item : all)
        ASSERT_TRUE(Mgr().UpdateDB(*item));
    const QString sName = QFileInfo(Mgr().sJobFile()).fileName();
    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(sName));
    compare(*run2);
    ASSERT_TRUE(run2->DataMgr->SaveAll());
    run2->DataMgr->CloseCurrentJob();
    auto run3 = NewRun();
    ASSERT_TRUE(run3->DataMgr->bLoadJob(sName));
    compare(*run3);
}

TEST_F(JobFile, LoadRunsTheCalculationAndValidationInOrder) {
    BuildSmallJob();
    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_EQ(run2->Host.Steps, QStringList({"JobRead", "CalcBldgHLHG", "Click AB0000000123",
                                             "ErrorCheckBldg", "ScrollTreeLeft"}));
    EXPECT_EQ(run2->DataMgr->sJobFile(), JobPath());
    EXPECT_EQ(run2->Tree.SelectedItem()->Key(), "AB0000000123");
}

TEST_F(JobFile, ASecondCopyFindsTheJobInUse) {
    BuildSmallJob();
    auto run2 = NewRun();
    EXPECT_FALSE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_EQ(mPrompts.sLastPrompt(), kInUse);
    EXPECT_TRUE(run2->DataMgr->sJobFile().isEmpty());
    EXPECT_EQ(run2->Store().rBldg().Count(), 0);

    Mgr().CloseCurrentJob();
    EXPECT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
}

TEST_F(JobFile, CopyWritesTreeOrderSoTheCopyLoads) {
    job = NewJob("Smith House #2");
    ASSERT_TRUE(Mgr().UpdateDB(*job));
    zone = Add(itZone, "Main", job);
    room = Add(itRoom, "Kitchen", zone);
    // Added last, the duct sorts first under the zone: the room's placement then names
    // the duct, which the store holds after it.
    auto duct = Add(itDuct, "Duct", zone);
    for (auto& item : {zone, room, duct})
        ASSERT_TRUE(Mgr().UpdateDB(*item));
    ASSERT_TRUE(Mgr().SaveAll());

    job->SetsLUID("CD0000000456");
    job->SetsProps(0, "Copy");
    Tree().Item("AB0000000123").SetKey("CD0000000456");
    ASSERT_TRUE(Mgr().CopyFile(*job));
    const QString sCopy = "CD0000000456_Copy.rld";
    EXPECT_EQ(Mgr().sJobFile(), msJobDir + sCopy);
    EXPECT_TRUE(QFile::exists(msJobDir + "AB0000000123_Smith_House__2.rld"));

    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(sCopy)); // no message box: loads whole
    const plat::TreeNode& z = run2->Tree.Item(zone->sLUID());
    EXPECT_EQ(z.Child()->Key(), duct->sLUID());
    EXPECT_EQ(z.Child()->Next()->Key(), room->sLUID());
}

// Damaged and foreign files: each with its message, the file left as it was, and no
// job file open when the load fails.
struct BadFileCase {
    const char* sName;
    std::function<QByteArray(const QByteArray&)> Damage;
};

class JobFileRefused : public JobFile, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(JobFileRefused, WithTheCannotUseMessage) {
    BuildSmallJob();
    Mgr().CloseCurrentJob();
    const QByteArray ay = GetParam().Damage(ReadAll(JobPath()));
    WriteAll(JobPath(), ay);
    auto run2 = NewRun();
    EXPECT_FALSE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_EQ(mPrompts.sLastPrompt(), kCannotUse);
    EXPECT_TRUE(run2->DataMgr->sJobFile().isEmpty());
    EXPECT_EQ(run2->Store().rBldg().Count(), 0);
    EXPECT_EQ(run2->Tree.Count(), 0);
    EXPECT_TRUE(run2->DataMgr->SaveAll()); // nothing open, nothing written
    EXPECT_EQ(ReadAll(JobPath()), ay);
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, JobFileRefused,
    ::testing::Values(
        BadFileCase{"Empty", [](const QByteArray&) { return QByteArray(); }},
        BadFileCase{"Unknown", [](QByteArray ay) { return ay.replace(0, 12, "qvntxxxx4000"); }},
        BadFileCase{"HeaderCut", [](const QByteArray& ay) { return ay.left(400); }},
        BadFileCase{"JobIdIsAPath",
                    [](QByteArray ay) { return ay.replace(19, 12, "../../etc/xx"); }},
        BadFileCase{"TemplateHeader",
                    [](QByteArray ay) { return ay.replace(17, 2, QByteArray("\xFF\xFF", 2)); }},
        BadFileCase{"MoreRecordsThanNumbers",
                    [](QByteArray ay) {
                        QByteArray deleted(291, '\0');
                        deleted[3] = deleted[4] = '\xFF';
                        ay.reserve(ay.size() + 32768 * 291);
                        for (int i = 0; i < 32768; ++i)
                            ay += deleted;
                        return ay;
                    }}),
    [](const auto& info) { return std::string(info.param.sName); });

TEST_F(JobFile, FileNamesThatLeaveTheJobFolderAreRefused) {
    for (const char* sName : {"../jobs/x.rld", "sub/x.rld", "..", ""}) {
        EXPECT_FALSE(Mgr().bLoadJob(sName)) << sName;
        EXPECT_EQ(mPrompts.sLastPrompt(), kCannotUse);
    }
}

TEST_F(JobFile, TruncatedFileLoadsWhatItHasAndKeepsACopy) {
    BuildSmallJob();
    Mgr().CloseCurrentJob();
    const QByteArray ay = ReadAll(JobPath()).chopped(100); // the last record is cut
    WriteAll(JobPath(), ay);
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    const QString sAside = JobPath() + ".as-found";
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              DamagedJobNotice("The end of the file is cut off.", sAside));
    EXPECT_EQ(ReadAll(sAside), ay);
    EXPECT_EQ(run2->Store().rBldg().Count(), 5); // the Job and four whole records
    ExpectStoreMatchesTree(*run2);
    EXPECT_EQ(ReadAll(JobPath()), ay);
    EXPECT_EQ(run2->DataMgr->sJobFile(), JobPath());
    // The calculation ran all the same.
    EXPECT_TRUE(run2->Host.Steps.contains("CalcBldgHLHG"));
}

// A record the program cannot use is lost with whatever hangs on it, and the rest of
// the job loads: no component stands in the store without its node.
TEST_F(JobFile, BadRecordIsLostWithWhatHangsOnIt) {
    BuildSmallJob();
    auto door = Add(itDoor, "Door", wall);
    ASSERT_TRUE(Mgr().UpdateDB(*door)); // record 6, hangs on the wall
    Mgr().CloseCurrentJob();
    QByteArray ay = ReadAll(JobPath());
    // Record 3 (the wall) gets a type no program has; record 4 is flagged deleted.
    Bytes damaged(ay.size());
    damaged.raw(0, ay).i32(514 + 2 * 291 + 7, 99).i16(514 + 3 * 291 + 3, -1);
    WriteAll(JobPath(), damaged.ay);
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    // The wall and the door that hangs on it.
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              DamagedJobNotice(ComponentsLost(2), JobPath() + ".as-found"));
    EXPECT_EQ(run2->Store().rBldg().Count(), 4); // Job, zones, room
    EXPECT_TRUE(run2->Store().rGetItemByKey(zone2->sLUID()));
    EXPECT_FALSE(run2->Store().rGetItemByKey(door->sLUID()));
    ExpectStoreMatchesTree(*run2);
    EXPECT_EQ(ReadAll(JobPath()), damaged.ay);
    EXPECT_EQ(ReadAll(JobPath() + ".as-found"), damaged.ay);
}

// Records are placed once what they name stands in the tree, whatever their order in
// the file.
TEST_F(JobFile, PlacementNamingALaterRecordWaitsForIt) {
    BuildSmallJob();
    Mgr().CloseCurrentJob();
    QByteArray ay = ReadAll(JobPath());
    // The window's record before its wall's.
    const QByteArray ayWall = ay.mid(514 + 2 * 291, 291);
    const QByteArray ayWindow = ay.mid(514 + 3 * 291, 291);
    ay.replace(514 + 2 * 291, 291, ayWindow);
    ay.replace(514 + 3 * 291, 291, ayWall);
    WriteAll(JobPath(), ay);
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_TRUE(mPrompts.Shown().empty());
    EXPECT_EQ(run2->Store().rBldg().Count(), 6);
    EXPECT_EQ(run2->Tree.Item(window->sLUID()).Parent()->Key(), wall->sLUID());
}

// A job read whole is never damaged, whatever the passes after the read meet: loads too
// large to calculate are said as such (the program naming what to check), any other
// failure by what it was; the job opens whole and nothing is copied.
TEST_F(JobFile, APassFailingAfterAWholeReadNeverCallsTheFileDamaged) {
    const QString kTooLarge = "The Job was opened, but its loads are too large to calculate. "
                              "Look for an area or a load entered much too large, and change it.";
    struct Case {
        const char* sName;
        bool bCalc, bCheckOverflows, bCheckFails;
        QString sNamed; // what the program names
        QString sWant;
    };
    const Case cases[] = {
        {"the calculation overflows", true, false, false, "", kTooLarge},
        {"the validation overflows", false, true, false, "", kTooLarge},
        {"both overflow, the program names the entry", true, true, false, "Check the Lights.",
         "Check the Lights."},
        {"the validation fails otherwise", false, false, true, "",
         "The Job was opened, but the work after reading it stopped:\n"
         "Subscript out of range"},
    };
    BuildSmallJob();
    Mgr().CloseCurrentJob();
    const QByteArray ay = ReadAll(JobPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PromptQueue prompts;
        auto run2 =
            std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &prompts);
        run2->Host.bFailCalc = c.bCalc;
        run2->Host.bCheckOverflows = c.bCheckOverflows;
        run2->Host.bCheckFails = c.bCheckFails;
        run2->Host.sTooLarge = c.sNamed;
        ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].sText, c.sWant);
        EXPECT_EQ(run2->Store().rBldg().Count(), 6);
        EXPECT_EQ(run2->Host.Steps.contains("LoadsTooLarge"), c.bCalc || c.bCheckOverflows);
        EXPECT_TRUE(run2->Host.Steps.contains("ScrollTreeLeft"));
        EXPECT_EQ(Files(msJobDir), QStringList({kJobFile}));
        EXPECT_EQ(ReadAll(JobPath()), ay);
        // The job is writable as any other.
        EXPECT_FALSE(run2->DataMgr->bReadOnly());
    }
}

// Someone wrote over the start of the open job's file meanwhile: the change never goes
// into those bytes; they are kept as found, and the whole job, with the change, is
// written in their place.
TEST_F(JobFile, ASignatureWrittenOverWhileOpenIsKeptAndTheJobWrittenWhole) {
    BuildSmallJob();
    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    QFile f(JobPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write("XXXXXXXXXXXX");
    f.close();
    const QByteArray ay = ReadAll(JobPath());
    auto room2 = run2->Store().rGetItemByKey(room->sLUID());
    room2->SetsProps(0, "Pantry");
    EXPECT_TRUE(run2->DataMgr->UpdateDB(*room2));
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "While this Job was open, another program wrote over its file. The whole Job, with "
              "your changes, was saved to its file again. What the other program had put in the "
              "file is kept as:\n" +
                  JobPath() + ".as-found");
    EXPECT_EQ(ReadAll(JobPath() + ".as-found"), ay);
    const QByteArray ayNow = ReadAll(JobPath());
    EXPECT_TRUE(ayNow.startsWith("qvntresi4000"));
    EXPECT_TRUE(ayNow.contains("Pantry"));
}

TEST_F(JobFile, SavingTheDefaultsLeavesTheJobHeaderAlone) {
    BuildSmallJob();
    Mgr().LoadDefaults();
    Store().rDefaultObj(itJob)->SetsProps(3, "Template City");
    ASSERT_TRUE(Mgr().SaveDefaults());
    room->SetsProps(0, "Pantry");
    ASSERT_TRUE(Mgr().UpdateDB(*room));
    const JobHeaderRecord h = JobHeaderRecord::Decode(ReadAll(JobPath()).mid(12, 502));
    EXPECT_EQ(h.sLUID, "AB0000000123");
    EXPECT_EQ(h.iIsDefault, 0);
    EXPECT_EQ(h.asTexts[0].value(), "Smith House #2");
    EXPECT_EQ(h.asTexts[4].value(), "");
    // A template is never written into the job.
    EXPECT_FALSE(Mgr().UpdateDB(*Store().rDefaultObj(itWall)));
}

// The backup is a convenience: one that cannot be kept never stops the save.
TEST_F(JobFile, ABackupThatCannotBeKeptNeverStopsTheSave) {
    BuildSmallJob();
    const QByteArray ayOld = ReadAll(JobPath());
    QDir().mkpath(msJobDir + "current.bak/x"); // the old file cannot become the backup
    EXPECT_TRUE(Mgr().SaveAll());
    EXPECT_TRUE(mPrompts.Shown().empty());
    EXPECT_NE(ReadAll(JobPath()), ayOld); // compacted into tree order
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile}));
    EXPECT_TRUE(QFileInfo(msJobDir + "current.bak/x").isDir());
    EXPECT_EQ(Mgr().sJobFile(), JobPath());
}

// A small job file (tests/data/model/placement-outside-job.rld): the Job, its Design
// Conditions (named "Design", a tab and a non-breaking space), an Infiltration whose
// placement text has an empty key, and a Zone placed after the Infiltration.
class JobFixtureFile : public JobFile {
protected:
    static constexpr const char* kFixture = "QX0000000001_Fixture_Job.rld";
    static constexpr int kInfiltPlacement = 514 + 291 + 201;

    QByteArray Fixture() const { return ReadFixture("placement-outside-job.rld"); }
    static QByteArray ReadFixture(const char* asName) {
        QFile f(QStringLiteral(QV_TEST_DATA_DIR "/model/") + asName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray WithInfiltPlacement(const QByteArray& asPlacement) const {
        Bytes ay(1387);
        ay.raw(0, Fixture()).text(kInfiltPlacement, asPlacement.constData(), 50);
        return ay.ay;
    }
};

// A placement with an empty key names no node, and one beside the Job would make a
// second top node: either way the full rewrite, which writes what lies below the Job,
// would drop the component and everything placed after it without a word. Such a
// record is corrupt: the load says so, keeps the file as it was aside, and places the
// rest.
class PlacementOutsideTheJob : public JobFixtureFile,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(PlacementOutsideTheJob, IsACorruptComponent) {
    const QByteArray ay = WithInfiltPlacement(GetParam());
    WriteAll(msJobDir + kFixture, ay);
    ASSERT_TRUE(Mgr().bLoadJob(kFixture));
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              DamagedJobNotice(ComponentsLost(1), msJobDir + kFixture + ".as-found"));
    // The Zone placed after the Infiltration goes under its parent instead.
    EXPECT_EQ(Tree().Count(), 3);
    EXPECT_EQ(Tree().FirstRoot()->Next(), nullptr);
    EXPECT_EQ(Store().rBldg().Count(), 3);
    EXPECT_FALSE(Store().rGetItemByKey("QX0000000101"));
    EXPECT_EQ(Tree().Item("QX0000000102").Parent()->Key(), "QX0000000001");
    EXPECT_EQ(ReadAll(msJobDir + kFixture), ay);
    EXPECT_EQ(ReadAll(msJobDir + kFixture + ".as-found"), ay);
}

INSTANTIATE_TEST_SUITE_P(Fixture, PlacementOutsideTheJob,
                         ::testing::Values("|2|False|", "QX0000000001|2|False|",
                                           "QX0000000001|0|False|", "QX0000000001|3|True|"));

// The same file with the Infiltration after the Design loads whole; texts lose only
// their blanks, so a tab or a non-breaking space at the end of a name stays, and the
// full rewrite writes the name's bytes as they were.
TEST_F(JobFixtureFile, TextsLoseOnlyTheirBlanks) {
    const QByteArray ay = WithInfiltPlacement("QX0000000100|2|False|");
    WriteAll(msJobDir + kFixture, ay);
    ASSERT_TRUE(Mgr().bLoadJob(kFixture));
    ASSERT_EQ(Tree().Count(), 4);
    EXPECT_EQ(Store().rGetItemByKey("QX0000000100")->sProps(0),
              QStringLiteral("Design\t") + QChar(0xA0));
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_EQ(ReadAll(msJobDir + kFixture).mid(514 + 101, 50), ay.mid(514 + 101, 50));
}

// Until the full rewrite, a deleted component's record is only flagged and the record of
// its next sibling still names it as the node it follows. A job left like that (the
// program stopped, or the rewrite failed) loads whole: each such sibling stands where the
// deleted component stood, also past several deleted neighbours.
TEST_F(JobFile, SiblingOfAFlaggedRecordTakesItsPlace) {
    BuildSmallJob();
    auto wall2 = Add(itWall, "East Wall", room);
    ASSERT_TRUE(Mgr().UpdateDB(*wall2));
    auto wall3 = Add(itWall, "South Wall", room);
    ASSERT_TRUE(Mgr().UpdateDB(*wall3));
    for (const auto& r : {window, wall, wall2})
        ASSERT_TRUE(Mgr().DeleteItem(*r));
    const QByteArray ay = ReadAll(JobPath());
    Mgr().CloseCurrentJob();

    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile)); // no message box
    EXPECT_EQ(run2->Store().rBldg().Count(), 5);    // Job, zones, room, wall 3
    const plat::TreeNode& r = run2->Tree.Item(room->sLUID());
    ASSERT_NE(r.Child(), nullptr);
    EXPECT_EQ(r.Child()->Key(), wall3->sLUID());
    EXPECT_EQ(r.Child()->Next(), nullptr);
    EXPECT_EQ(ReadAll(JobPath()), ay);
}

// A moved component's record is written again at once, but its old neighbour's record
// still names it as the node it follows. Read before the full rewrite, that neighbour
// stays under the parent its record names instead of following the moved node.
TEST_F(JobFile, NeighbourOfAMovedComponentStaysWithItsParent) {
    BuildSmallJob();
    auto den = Add(itRoom, "Den", zone);
    ASSERT_TRUE(Mgr().UpdateDB(*den));
    auto denNorth = Add(itWall, "Den North", den);
    ASSERT_TRUE(Mgr().UpdateDB(*denNorth));
    auto denEast = Add(itWall, "Den East", den); // placed right after Den North
    ASSERT_TRUE(Mgr().UpdateDB(*denEast));
    // Den North moves to the kitchen, after its wall.
    Tree().Remove(denNorth->sLUID());
    Tree().Add(wall->sLUID(), plat::tvwNext, denNorth->sLUID(), "Den North").SetTag(itWall);
    ASSERT_TRUE(Mgr().UpdateDB(*denNorth));
    Mgr().CloseCurrentJob();

    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile)); // no message box
    EXPECT_EQ(run2->Tree.Item(denNorth->sLUID()).Parent()->Key(), room->sLUID());
    EXPECT_EQ(run2->Tree.Item(denEast->sLUID()).Parent()->Key(), den->sLUID());
}

// A job nobody changed keeps its file: a rewrite whose bytes, but for the time of
// writing, equal the file's writes nothing (the file's time, its dates and
// "current.bak" stay); the least change is written.
TEST_F(JobFile, ARewriteOfWhatTheFileHoldsLeavesTheFileAsItIs) {
    BuildSmallJob();
    ASSERT_TRUE(Mgr().SaveAll());
    const QString sBak = msJobDir + "current.bak";
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    const auto setOld = [&](const QString& asPath) {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    setOld(JobPath());
    const QByteArray ay = ReadAll(JobPath());
    const QByteArray ayBak = ReadAll(sBak);
    const auto unchanged = [&] {
        EXPECT_EQ(ReadAll(JobPath()), ay);
        EXPECT_EQ(ReadAll(sBak), ayBak);
        EXPECT_EQ(QFileInfo(JobPath()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    };
    mRun->dClock += 1;
    ASSERT_TRUE(Mgr().SaveAll());
    unchanged();
    // Loaded again and only looked at, then the rewrite at the end of the run.
    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    run2->dClock += 2;
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    ASSERT_TRUE(run2->DataMgr->SaveAll());
    unchanged();
    EXPECT_TRUE(mPrompts.Shown().empty());

    // One letter changed: written, dated now.
    run2->Store().rGetItemByKey(room->sLUID())->SetsProps(0, "Kitchem");
    ASSERT_TRUE(run2->DataMgr->SaveAll());
    const QByteArray ayNew = ReadAll(JobPath());
    ASSERT_EQ(ayNew.size(), ay.size());
    EXPECT_NE(ayNew, ay);
    EXPECT_EQ(plat::getF64(ayNew, 12 + 494), run2->dClock);
    EXPECT_EQ(ReadAll(sBak), ay);
    EXPECT_GT(QFileInfo(JobPath()).lastModified(), old.addDays(1));
}

// A closed job, a copied one and a clean end leave no lock file; a lock file a killed
// program left is free to take, and one another program holds still says "in use".
TEST_F(JobFile, ClosedJobsAndACleanEndLeaveNoLockFile) {
    const QString sLock = msJobDir + ".AB0000000123.lock";
    BuildSmallJob();
    EXPECT_TRUE(QFile::exists(sLock)); // held while the job is open
    Mgr().CloseCurrentJob();
    EXPECT_FALSE(QFile::exists(sLock));

    // A lock file nobody holds, as a killed program leaves it.
    WriteAll(sLock, QByteArray());
    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_TRUE(mPrompts.Shown().empty());
    {
        // Another program is told the job is in use, and the holder's lock stays.
        PromptQueue prompts;
        auto run3 =
            std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &prompts);
        EXPECT_FALSE(run3->DataMgr->bLoadJob(kJobFile));
        EXPECT_EQ(prompts.sLastPrompt(), kInUse);
    }
    EXPECT_TRUE(QFile::exists(sLock));
    // The copy's lock replaces the job's.
    auto copy = run2->Store().rBuildingItem();
    copy->SetsLUID("AB0000000124");
    copy->SetsProps(0, "Copy");
    ASSERT_TRUE(run2->DataMgr->CopyFile(*copy));
    EXPECT_FALSE(QFile::exists(sLock));
    EXPECT_TRUE(QFile::exists(msJobDir + ".AB0000000124.lock"));
    // The end of the run.
    run2.reset();
    EXPECT_EQ(QDir(msJobDir).entryList({".*.lock"}, QDir::Files | QDir::Hidden), QStringList());
}
