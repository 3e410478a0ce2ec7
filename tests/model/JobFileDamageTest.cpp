// A job folder as users' machines leave it: a record whose deleted field holds neither 0
// nor the deleted flag, two files of one job (a renamed Job whose old file outlived a
// stopped full rewrite), new files a stopped rewrite left under their temporary names,
// the other program's job file, and the permissions a lock file and a rewritten job file
// get. Each keeps the bytes as found, tells the user once and loses nothing that was
// whole.

#include "FilesFixture.h"
#include "support/DamagedJobNotice.h"

#include <sys/stat.h>
#include <unistd.h>

class JobFileDamage : public FilesFixture {
protected:
    static inline const QString kOneLost = ComponentsLost(1);
    static inline const QString kTwins =
        "A job was found in two files (a copy kept under another name, or a save under a new "
        "name that was cut short). The newer file is used. The older one is kept, out of the job "
        "list, as:\n";
    static constexpr const char* kJobFile = "AB0000000123_Smith_House.rld";
    static constexpr int kHeaderModified = 12 + 494;

    static QStringList Texts(const PromptQueue& arPrompts) {
        QStringList as;
        for (const PromptQueue::Call& c : arPrompts.Shown())
            as << c.sText;
        return as;
    }

    QString JobPath() const { return msJobDir + kJobFile; }

    // Job; zone "Main" with room "Kitchen" and its walls "North" and "East"; zone
    // "Upstairs". Rewritten in tree order: records 1 Main, 2 Kitchen, 3 North, 4 East,
    // 5 Upstairs. The job is closed afterwards.
    void BuildJob() {
        auto job = NewJob("Smith House");
        ASSERT_TRUE(Mgr().UpdateDB(*job));
        auto zone = Add(itZone, "Main", job);
        auto room = Add(itRoom, "Kitchen", zone);
        Add(itWall, "North", room);
        Add(itWall, "East", room);
        Add(itZone, "Upstairs", job);
        ASSERT_TRUE(Mgr().SaveAll());
        Mgr().CloseCurrentJob();
    }

    std::unique_ptr<ProgramRun> NewRun(PromptQueue& arPrompts) {
        return std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &arPrompts);
    }

    // The names of the loaded components in tree order.
    static QStringList Names(ProgramRun& arRun) {
        QStringList as;
        for (const plat::TreeNode* p = arRun.Tree.FirstRoot(); p;) {
            as << arRun.Store().rGetItemByKey(p->Key())->sProps(0);
            if (p->Child()) {
                p = p->Child();
                continue;
            }
            while (p && !p->Next())
                p = p->Parent();
            p = p ? p->Next() : nullptr;
        }
        return as;
    }

    QStringList AllFiles() const {
        return QDir(msJobDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A job file's bytes with the header's date of change set to adModified.
    static QByteArray Dated(QByteArray ay, double adModified) {
        Bytes date(8);
        date.f64(0, adModified);
        ay.replace(kHeaderModified, 8, date.ay);
        return ay;
    }
    // A job file's bytes whose record aiRecord holds 0x0101 in its deleted field.
    static QByteArray Damaged(QByteArray ay, int aiRecord) {
        const int iAt = 514 + (aiRecord - 1) * 291 + 3;
        ay[iAt] = 1;
        ay[iAt + 1] = 1;
        return ay;
    }
};

// The program writes only 0 (live) or -1 (deleted) there. Any other value is damage: the
// record is a bad record, with the corrupt notice and the file kept as found, and what
// was whole loads. A later full rewrite cannot take the record from the kept copy.
TEST_F(JobFileDamage, ADeletedFieldOfAnyOtherValueIsABadRecordNeverADeletion) {
    struct Case {
        const char* sName;
        int iRecord;
        int16_t iValue;
        QStringList loaded; // "" when the flag: a plain deletion, nothing said
        bool bBad;
        QString sLost = kOneLost; // what the message says was lost
    };
    const QStringList all{"Smith House", "Main", "Kitchen", "North", "East", "Upstairs"};
    const Case cases[] = {
        {"last record 0x0101",
         5,
         0x0101,
         {"Smith House", "Main", "Kitchen", "North", "East"},
         true},
        {"last record 1", 5, 1, {"Smith House", "Main", "Kitchen", "North", "East"}, true},
        {"wall -2", 3, -2, {"Smith House", "Main", "Kitchen", "East", "Upstairs"}, true},
        {"wall 0x7FFF", 3, 0x7FFF, {"Smith House", "Main", "Kitchen", "East", "Upstairs"}, true},
        // A zone's components cannot stand without it: they stay in the kept copy.
        {"zone 0x0100", 1, 0x0100, {"Smith House", "Upstairs"}, true, ComponentsLost(4)},
        {"last record flagged", 5, -1, {"Smith House", "Main", "Kitchen", "North", "East"}, false},
    };
    BuildJob();
    const QByteArray ayWhole = ReadAll(JobPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        for (const QString& s : AllFiles())
            QFile::remove(msJobDir + s);
        QByteArray ay = ayWhole;
        const int iAt = 514 + (c.iRecord - 1) * 291 + 3;
        ay[iAt] = static_cast<char>(c.iValue & 0xFF);
        ay[iAt + 1] = static_cast<char>((c.iValue >> 8) & 0xFF);
        WriteAll(JobPath(), ay);

        PromptQueue prompts;
        auto run = NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        EXPECT_EQ(Names(*run), c.loaded);
        ExpectStoreMatchesTree(*run);
        const QString sAside = JobPath() + ".as-found";
        if (!c.bBad) {
            EXPECT_TRUE(prompts.Shown().empty());
            EXPECT_FALSE(QFile::exists(sAside));
            continue;
        }
        // Told once, in one message.
        EXPECT_EQ(Texts(prompts), QStringList{DamagedJobNotice(c.sLost, sAside)});
        EXPECT_EQ(ReadAll(sAside), ay);
        // The autosave and the next save: the kept copy still holds every record.
        ASSERT_TRUE(run->DataMgr->SaveAll());
        ASSERT_TRUE(run->DataMgr->SaveAll());
        EXPECT_EQ(ReadAll(sAside), ay);
        EXPECT_EQ(prompts.Shown().size(), 1u);
    }
}

// Of two files of one job (the id inside them, whatever their names carry) the newer is
// listed and opened, the older set aside beside it under a name no list shows, and the
// user told once; files of other jobs (also ids that differ only in letter case) are no
// twins.
TEST_F(JobFileDamage, TwoFilesOfOneJobKeepTheNewerAndSetTheOlderAside) {
    struct Case {
        const char* sName;
        const char* sOtherFile;  // the second file's name
        double dOtherModified;   // its header's date against the job's 46000.25
        int iOtherFileSecs;      // its file time against the job's
        const char* sOtherJobId; // the id its header carries
        bool bOtherNewer;
        bool bTwin;
    };
    const Case cases[] = {
        {"renamed, newer date", "AB0000000123_Smith_Residence.rld", 46000.5, -100, "AB0000000123",
         true, true},
        {"renamed, older date", "AB0000000123_Smith_Residence.rld", 46000.0, 100, "AB0000000123",
         false, true},
        {"same date, later file", "AB0000000123_Smith_Residence.rld", 46000.25, 100, "AB0000000123",
         true, true},
        {"same date and time: the one named after its header", "AB0000000123_Old_Name.rld",
         46000.25, 0, "AB0000000123", false, true},
        {"a copy under another id, older", "XY0000000999_Smith_House.rld", 46000.0, 100,
         "AB0000000123", false, true},
        {"a copy under another id, newer", "XY0000000999_Smith_House.rld", 46000.5, -100,
         "AB0000000123", true, true},
        {"a copy whose name carries no id, older", "Smith_House_copy.rld", 46000.0, 100,
         "AB0000000123", false, true},
        {"a copy whose name carries no id, newer", "Smith_House_copy.rld", 46000.5, -100,
         "AB0000000123", true, true},
        // Names with no underscore are job files as any other.
        {"a copy named with no underscore, older", "Smith House old copy.rld", 46000.0, 100,
         "AB0000000123", false, true},
        {"a copy named with no underscore, newer", "Smith House newest.RLD", 46000.5, -100,
         "AB0000000123", true, true},
        {"an id differing in case", "aB0000000123_Smith_House.rld", 46000.5, 100, "aB0000000123",
         true, false},
        {"another job", "CD0000000001_Smith_House.rld", 46000.5, 100, "CD0000000001", true, false},
    };
    BuildJob();
    const QByteArray ayJob = ReadAll(JobPath());
    const QDateTime dtFile = QDateTime::currentDateTime().addSecs(-1000);
    for (const Case& c : cases) {
        for (const bool bByLoad : {false, true}) {
            SCOPED_TRACE(std::string(c.sName) + (bByLoad ? ", opened" : ", listed"));
            for (const QString& s : AllFiles())
                QFile::remove(msJobDir + s);
            WriteAll(JobPath(), ayJob);
            // The other file: the same job, named and dated as the case says; its header
            // keeps the name "Smith House" but for the case named after it.
            QByteArray ayOther = ayJob;
            ayOther.replace(19, 12, c.sOtherJobId);
            const bool bNamedAfterHeader = QString(c.sOtherFile).contains("Smith_Residence");
            if (bNamedAfterHeader)
                ayOther.replace(31, 50, QByteArray("Smith Residence").leftJustified(50, ' '));
            Bytes date(8);
            date.f64(0, c.dOtherModified);
            ayOther.replace(kHeaderModified, 8, date.ay);
            const QString sOther = msJobDir + c.sOtherFile;
            WriteAll(sOther, ayOther);
            for (const auto& [sPath, iSecs] :
                 {std::pair{JobPath(), 0}, {sOther, c.iOtherFileSecs}}) {
                QFile f(sPath);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(
                    f.setFileTime(dtFile.addSecs(iSecs), QFileDevice::FileModificationTime));
            }
            const QString sNewer = c.bOtherNewer ? sOther : JobPath();
            const QString sOlder = c.bOtherNewer ? JobPath() : sOther;
            const QByteArray ayNewer = ReadAll(sNewer);
            const QByteArray ayOlder = ReadAll(sOlder);

            PromptQueue prompts;
            auto run = NewRun(prompts);
            if (bByLoad) {
                // The user picks the older file (or, with no twin, the job's own).
                const QString sPick = QFileInfo(c.bTwin ? sOlder : JobPath()).fileName();
                ASSERT_TRUE(run->DataMgr->bLoadJob(sPick));
                EXPECT_EQ(run->DataMgr->sJobFile(), c.bTwin ? sNewer : JobPath());
            } else {
                QStringList listed = run->DataMgr->ListJobFiles(jlvActive);
                listed.sort();
                QStringList want{QFileInfo(sNewer).fileName()};
                if (!c.bTwin)
                    want << QFileInfo(sOlder).fileName();
                want.sort();
                EXPECT_EQ(listed, want);
            }
            if (!c.bTwin) {
                EXPECT_TRUE(prompts.Shown().empty());
                EXPECT_EQ(ReadAll(sOther), ayOther);
                continue;
            }
            ASSERT_EQ(prompts.Shown().size(), 1u);
            EXPECT_EQ(prompts.Shown()[0].sText, kTwins + sOlder + ".older");
            EXPECT_FALSE(QFile::exists(sOlder));
            EXPECT_EQ(ReadAll(sOlder + ".older"), ayOlder);
            EXPECT_EQ(ReadAll(sNewer), ayNewer);
            // Told once: the next listing finds one file.
            run->DataMgr->CloseCurrentJob();
            EXPECT_EQ(run->DataMgr->ListJobFiles(jlvActive),
                      QStringList{QFileInfo(sNewer).fileName()});
            EXPECT_EQ(prompts.Shown().size(), 1u);
        }
    }
}

// A save writes the job under the name made of its id and name, whatever the name of the
// file it was opened from. Opened from a copy of the job under another name (another id,
// or none) while the job's own newer file stood elsewhere, and that file put back under
// the job's name meanwhile: the save keeps it, as it was, beside it and says where; the
// copy opened stays under its name. Opened from the older copy while the newer stands, the
// newer is opened and the copy set aside. Either way each version is still in a file of
// its own, not only in "current.bak", and the list shows the job once.
TEST_F(JobFileDamage, ASaveReplacesNoFileButTheOneOpened) {
    const QString kOtherKept =
        "Another file stood under this Job's file name (a copy of the Job kept under another "
        "name, for example). The Job was saved under its name; the other file is kept, as it "
        "was, as:\n";
    BuildJob();
    const QByteArray ayNewer = ReadAll(JobPath());
    QByteArray ayOlder = ayNewer;
    Bytes date(8);
    date.f64(0, 46000.0);
    ayOlder.replace(kHeaderModified, 8, date.ay);
    ayOlder.replace(QByteArray("Upstairs"), QByteArray("Loft    "));
    ASSERT_NE(ayOlder, ayNewer);
    const QString sAway = mTemp.path() + "/away.rld";
    for (const char* sCopy :
         {"XY0000000999_Smith_House.rld", "Smith_House_copy.rld", "Smith House copy.rld"}) {
        SCOPED_TRACE(sCopy);
        const QString sCopyPath = msJobDir + sCopy;
        for (const bool bNewerAway : {false, true}) {
            SCOPED_TRACE(bNewerAway ? "the newer put back while open" : "the newer there");
            for (const QString& s : AllFiles())
                QFile::remove(msJobDir + s);
            WriteAll(JobPath(), ayNewer);
            WriteAll(sCopyPath, ayOlder);
            if (bNewerAway) {
                ASSERT_TRUE(QFile::rename(JobPath(), sAway));
            }
            PromptQueue prompts;
            auto run = NewRun(prompts);
            ASSERT_TRUE(run->DataMgr->bLoadJob(sCopy));
            EXPECT_EQ(run->DataMgr->sJobFile(), bNewerAway ? sCopyPath : JobPath());
            if (bNewerAway) {
                EXPECT_TRUE(prompts.Shown().empty());
                ASSERT_TRUE(QFile::rename(sAway, JobPath()));
            } else {
                ASSERT_EQ(prompts.Shown().size(), 1u);
                EXPECT_EQ(prompts.Shown()[0].sText, kTwins + sCopyPath + ".older");
            }
            const QStringList loaded = Names(*run);
            EXPECT_EQ(loaded.contains("Loft"), bNewerAway);
            // A change, then the save at Exit.
            auto rZone = run->Store().rGetItemByKey(run->Tree.FirstRoot()->Child()->Key());
            rZone->SetsProps(0, "Ground");
            run->Tree.Item(rZone->sLUID()).SetText("Ground");
            ASSERT_TRUE(run->DataMgr->UpdateDB(*rZone));
            // The file opened, the change written into it.
            const QByteArray ayOpened = ReadAll(run->DataMgr->sJobFile());
            ASSERT_TRUE(run->DataMgr->SaveAll());
            EXPECT_EQ(run->DataMgr->sJobFile(), JobPath());
            if (bNewerAway) {
                ASSERT_EQ(prompts.Shown().size(), 1u);
                EXPECT_EQ(prompts.Shown()[0].sText, kOtherKept + JobPath() + ".as-found");
                EXPECT_EQ(ReadAll(JobPath() + ".as-found"), ayNewer);
                EXPECT_EQ(ReadAll(sCopyPath), ayOpened);
            } else {
                EXPECT_EQ(prompts.Shown().size(), 1u);
                EXPECT_EQ(ReadAll(sCopyPath + ".older"), ayOlder);
            }
            run->DataMgr->CloseCurrentJob();
            // Listed once; a copy left beside the saved job is set aside now, as it was.
            EXPECT_EQ(run->DataMgr->ListJobFiles(jlvActive), QStringList{kJobFile});
            EXPECT_FALSE(QFile::exists(sCopyPath));
            EXPECT_EQ(ReadAll(sCopyPath + ".older"), bNewerAway ? ayOpened : ayOlder);
            // The saved job opens with the change.
            PromptQueue prompts2;
            auto run2 = NewRun(prompts2);
            ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
            EXPECT_TRUE(prompts2.Shown().empty()) << prompts2.sLastPrompt().toStdString();
            QStringList want = loaded;
            ASSERT_GE(want.indexOf("Main"), 0);
            want[want.indexOf("Main")] = "Ground";
            EXPECT_EQ(Names(*run2), want);
        }
    }
}

// A job whose only file bears a name with no id and no underscore is listed and opens from
// it. A save writes the job under its own name (its id and name) and leaves the file opened,
// a copy under another name, as it was; while the job is open another program's list shows
// the job once and moves nothing, and once it is closed the list sets that copy aside, named.
// Each version stays in a file of its own and the saved job opens with the change.
TEST_F(JobFileDamage, AJobWhoseOnlyFileHasNoIdInItsNameIsListedOpenedAndSaved) {
    BuildJob();
    const QString sSpare = msJobDir + "Spare house.rld";
    ASSERT_TRUE(QFile::rename(JobPath(), sSpare));
    PromptQueue prompts;
    auto run = NewRun(prompts);
    EXPECT_EQ(run->DataMgr->ListJobFiles(jlvActive), QStringList{"Spare house.rld"});
    ASSERT_TRUE(run->DataMgr->bLoadJob("Spare house.rld"));
    EXPECT_EQ(run->DataMgr->sJobFile(), sSpare);
    EXPECT_EQ(Names(*run),
              (QStringList{"Smith House", "Main", "Kitchen", "North", "East", "Upstairs"}));
    auto rZone = run->Store().rGetItemByKey(run->Tree.FirstRoot()->Child()->Key());
    rZone->SetsProps(0, "Ground");
    run->Tree.Item(rZone->sLUID()).SetText("Ground");
    ASSERT_TRUE(run->DataMgr->UpdateDB(*rZone));
    const QByteArray ayOpened = ReadAll(sSpare);
    ASSERT_TRUE(run->DataMgr->SaveAll());
    EXPECT_EQ(run->DataMgr->sJobFile(), JobPath());
    EXPECT_EQ(ReadAll(sSpare), ayOpened);
    EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();

    PromptQueue prompts2;
    auto other = NewRun(prompts2);
    EXPECT_EQ(other->DataMgr->ListJobFiles(jlvActive), QStringList{kJobFile});
    EXPECT_FALSE(other->DataMgr->bLoadJob("Spare house.rld"));
    EXPECT_EQ(ReadAll(sSpare), ayOpened);

    run->DataMgr->CloseCurrentJob();
    EXPECT_EQ(run->DataMgr->ListJobFiles(jlvActive), QStringList{kJobFile});
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].sText, kTwins + sSpare + ".older");
    EXPECT_EQ(ReadAll(sSpare + ".older"), ayOpened);
    PromptQueue prompts3;
    auto run3 = NewRun(prompts3);
    ASSERT_TRUE(run3->DataMgr->bLoadJob(kJobFile));
    EXPECT_TRUE(prompts3.Shown().empty()) << prompts3.sLastPrompt().toStdString();
    EXPECT_EQ(Names(*run3),
              (QStringList{"Smith House", "Ground", "Kitchen", "North", "East", "Upstairs"}));
}

// The newer of two files of one job is damaged and the older reads whole: the newer opens
// with what could be read, the older is set aside, and the one damage message names it and
// says how to open it instead, whether the list or the load set it aside and whatever the
// names. Of several files of the job set aside the newest whole one is named; one that is
// damaged too, or another job's, never.
TEST_F(JobFileDamage, ADamagedNewerTwinNamesTheWholeOlderFileSetAside) {
    struct Case {
        const char* sName;
        const char* sNewer;
        const char* sOlder;
        bool bOlderWhole;
        bool bEarlierAside; // an earlier file of the job set aside as sOlder + ".older"
    };
    const Case cases[] = {
        {"the newer named with no id", "Smith House newest.rld", kJobFile, true, false},
        {"the older named with no id", kJobFile, "Smith House old copy.rld", true, false},
        {"an earlier file set aside", kJobFile, "AB0000000123_Old_Name.rld", true, true},
        {"the older damaged too", kJobFile, "Smith House old copy.rld", false, false},
        {"the older damaged, an earlier one whole", kJobFile, "Smith House old copy.rld", false,
         true},
    };
    BuildJob();
    const QByteArray ayWhole = ReadAll(JobPath());
    const QByteArray ayNewer = Damaged(Dated(ayWhole, 46000.5), 5);
    QByteArray ayOtherJob = Dated(ayWhole, 46001.0);
    ayOtherJob.replace(19, 12, "CD0000000001");
    for (const Case& c : cases) {
        for (const bool bByLoad : {false, true}) {
            SCOPED_TRACE(std::string(c.sName) + (bByLoad ? ", opened" : ", listed"));
            for (const QString& s : AllFiles())
                QFile::remove(msJobDir + s);
            const QString sNewer = msJobDir + c.sNewer;
            const QString sOlder = msJobDir + c.sOlder;
            const QByteArray ayOlder =
                c.bOlderWhole ? Dated(ayWhole, 46000.0) : Damaged(Dated(ayWhole, 46000.0), 3);
            WriteAll(sNewer, ayNewer);
            WriteAll(sOlder, ayOlder);
            WriteAll(msJobDir + "CD0000000001_Other.rld.older", ayOtherJob);
            if (c.bEarlierAside)
                WriteAll(sOlder + ".older", Dated(ayWhole, 45999.0));
            const QString sSuffix = c.bEarlierAside ? ".older-2" : ".older";

            PromptQueue prompts;
            auto run = NewRun(prompts);
            if (!bByLoad) {
                EXPECT_EQ(run->DataMgr->ListJobFiles(jlvActive), QStringList{c.sNewer});
            }
            ASSERT_TRUE(run->DataMgr->bLoadJob(bByLoad ? c.sOlder : c.sNewer));
            EXPECT_EQ(run->DataMgr->sJobFile(), sNewer);
            EXPECT_EQ(Names(*run),
                      (QStringList{"Smith House", "Main", "Kitchen", "North", "East"}));
            EXPECT_EQ(ReadAll(sOlder + sSuffix), ayOlder);
            // The named file is the older one set aside now, or the earlier one when that
            // is damaged.
            QString sNamed;
            if (c.bOlderWhole)
                sNamed = sOlder + sSuffix;
            else if (c.bEarlierAside)
                sNamed = sOlder + ".older";
            EXPECT_EQ(Texts(prompts),
                      (QStringList{kTwins + sOlder + sSuffix,
                                   DamagedJobNotice(kOneLost, sNewer + ".as-found", sNamed,
                                                    QFileInfo(sNamed).suffix().prepend('.'))}));
        }
    }
}

// Of the files of this job set aside, the damage message names the newest that reads whole,
// found by the names the program gives them. One cut off at its end (part of a record
// lost) does not read whole; a name whose end after ".older-" is not a number (nor all of
// one) is none the program gave; a job file's extension in capitals is the extension.
TEST_F(JobFileDamage, TheOlderFileNamedIsTheNewestSetAsideThatReadsWhole) {
    // Beside the newest file set aside, an older one that reads whole.
    const QString sOlder = "AB0000000123_Smith_House.rld.older-9";
    const struct {
        const char* sName;
        const char* sNewest; // the newest file set aside
        bool bCutShort;
        bool bNamed; // whether the message names it, else the older one
    } cases[] = {
        {"cut off at its end", "AB0000000123_Smith_House.rld.older", true, false},
        {"numbered with a letter", "AB0000000123_Smith_House.rld.older-x", false, false},
        {"numbered, then a letter", "AB0000000123_Smith_House.rld.older-2x", false, false},
        {"no number after its dash", "AB0000000123_Smith_House.rld.older-", false, false},
        {"numbered in two digits", "AB0000000123_Smith_House.rld.older-12", false, true},
        {"its extension in capitals", "AB0000000123_Smith_House.RLD.older", false, true},
    };
    BuildJob();
    const QByteArray ayWhole = ReadAll(JobPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        for (const QString& s : AllFiles())
            QFile::remove(msJobDir + s);
        WriteAll(JobPath(), Damaged(Dated(ayWhole, 46000.5), 5));
        const QByteArray ayNewest = Dated(ayWhole, 46000.4);
        // Cut in the middle of its last record.
        WriteAll(msJobDir + c.sNewest,
                 c.bCutShort ? ayNewest.left(ayNewest.size() - 100) : ayNewest);
        WriteAll(msJobDir + sOlder, Dated(ayWhole, 46000.2));
        PromptQueue prompts;
        auto run = NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        const QString sNamed = c.bNamed ? QString(c.sNewest) : sOlder;
        EXPECT_EQ(Texts(prompts),
                  QStringList{DamagedJobNotice(kOneLost, JobPath() + ".as-found", msJobDir + sNamed,
                                               sNamed.mid(sNamed.indexOf(".older")))});
    }
}

// While another program has the job open its files are its own: the list shows the
// newer only and moves nothing.
TEST_F(JobFileDamage, TwinsOfAJobOpenElsewhereAreOnlyHidden) {
    BuildJob();
    PromptQueue prompts2;
    auto holder = NewRun(prompts2);
    ASSERT_TRUE(holder->DataMgr->bLoadJob(kJobFile));
    QByteArray ayOld = ReadAll(JobPath());
    Bytes date(8);
    date.f64(0, 45000.0);
    ayOld.replace(kHeaderModified, 8, date.ay);
    WriteAll(msJobDir + "AB0000000123_Old_Name.rld", ayOld);

    PromptQueue prompts;
    auto run = NewRun(prompts);
    EXPECT_EQ(run->DataMgr->ListJobFiles(jlvActive), QStringList{kJobFile});
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_EQ(ReadAll(msJobDir + "AB0000000123_Old_Name.rld"), ayOld);
}

// The job's lock bears the id inside its files: while one program has the job open, a copy
// of it under a name with another id, or none, is in use too, and is left as it is.
TEST_F(JobFileDamage, ACopyUnderAnotherNameIsInUseWhileTheJobIsOpen) {
    BuildJob();
    PromptQueue prompts2;
    auto holder = NewRun(prompts2);
    ASSERT_TRUE(holder->DataMgr->bLoadJob(kJobFile));
    const QByteArray ay = ReadAll(JobPath());
    for (const char* sCopy :
         {"XY0000000999_Smith_House.rld", "Smith_House_copy.rld", "Smith House copy.rld"}) {
        SCOPED_TRACE(sCopy);
        WriteAll(msJobDir + sCopy, ay);
        PromptQueue prompts;
        auto run = NewRun(prompts);
        EXPECT_FALSE(run->DataMgr->bLoadJob(sCopy));
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].sText, "This file is marked as 'In Use'.  Is someone else "
                                            "working on this job at the same time?");
        EXPECT_EQ(ReadAll(msJobDir + sCopy), ay);
        EXPECT_EQ(ReadAll(JobPath()), ay);
        QFile::remove(msJobDir + sCopy);
    }
    EXPECT_TRUE(prompts2.Shown().empty());
}

// A full rewrite or copy stopped before its new file took the job's name leaves that
// file under its temporary name; the next load or save of the job removes those of its
// own id, and no other file.
TEST_F(JobFileDamage, LeftoversOfAStoppedRewriteGoAtTheNextLoadOrSave) {
    const QStringList own{"AB0000000123_Smith_House.rld.saving",
                          "AB0000000123_Old_Name.rld.saving"};
    const QStringList others{"aB0000000123_Smith_House.rld.saving", "CD0000000001_Other.rld.saving",
                             "AB0000000123_Smith_House.rld.as-found"};
    BuildJob();
    for (const bool bLoad : {true, false}) {
        SCOPED_TRACE(bLoad ? "load" : "save");
        for (const QString& s : own + others)
            WriteAll(msJobDir + s, QByteArray(300, 'x'));
        PromptQueue prompts;
        auto run = NewRun(prompts);
        if (bLoad) {
            ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        } else {
            // A job open since before the leftovers were made.
            for (const QString& s : own + others)
                QFile::remove(msJobDir + s);
            ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
            for (const QString& s : own + others)
                WriteAll(msJobDir + s, QByteArray(300, 'x'));
            ASSERT_TRUE(run->DataMgr->SaveAll());
        }
        for (const QString& s : own)
            EXPECT_FALSE(QFile::exists(msJobDir + s)) << s.toStdString();
        for (const QString& s : others)
            EXPECT_EQ(ReadAll(msJobDir + s), QByteArray(300, 'x')) << s.toStdString();
        EXPECT_TRUE(prompts.Shown().empty());
        for (const QString& s : others)
            QFile::remove(msJobDir + s);
    }
}

// The commercial program's job file is no damaged file: the user is told whose it is and
// the file is left as it is, with no copy beside it.
TEST_F(JobFileDamage, TheOtherProgramsJobIsNamedAndLeftAlone) {
    BuildJob();
    QByteArray ay = ReadAll(JobPath());
    ay.replace(0, 12, "qvntcomm4000");
    WriteAll(JobPath(), ay);
    const QStringList before = Files(msJobDir);
    PromptQueue prompts;
    auto run = NewRun(prompts);
    EXPECT_FALSE(run->DataMgr->bLoadJob(kJobFile));
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].sText,
              "This Job was made with Quorvent Commercial 4 and can only be opened there. Its "
              "file was left as it is:\n" +
                  JobPath());
    EXPECT_EQ(ReadAll(JobPath()), ay);
    EXPECT_EQ(Files(msJobDir), before);
    EXPECT_TRUE(run->DataMgr->sJobFile().isEmpty());
    EXPECT_EQ(run->Store().rBldg().Count(), 0);
}

// A lock file gets the job file's permissions and group, whatever the umask, so every
// account that may write the job may take it; a full rewrite keeps the job file's
// permissions and group.
TEST_F(JobFileDamage, TheLockAndTheRewrittenFileKeepTheJobFilesPermissions) {
    BuildJob();
    QFile::remove(msJobDir + ".AB0000000123.lock");
    // A group of another account, where this one may give files to it.
    const gid_t gOther = ::geteuid() == 0 ? 65534 : ::getegid();
    ASSERT_EQ(::chown(QFile::encodeName(JobPath()).constData(), static_cast<uid_t>(-1), gOther), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(JobPath()).constData(), 0660), 0);
    const mode_t oldMask = ::umask(077);
    PromptQueue prompts;
    auto run = NewRun(prompts);
    const bool bLoaded = run->DataMgr->bLoadJob(kJobFile);
    ::umask(oldMask);
    ASSERT_TRUE(bLoaded);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(msJobDir + ".AB0000000123.lock").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    EXPECT_EQ(st.st_gid, gOther);

    ASSERT_EQ(::chmod(QFile::encodeName(JobPath()).constData(), 0640), 0);
    ASSERT_TRUE(run->DataMgr->SaveAll());
    ASSERT_EQ(::stat(QFile::encodeName(JobPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_gid, gOther);
    EXPECT_TRUE(prompts.Shown().empty());
}

// A damaged file opened again and again keeps one copy as found while that copy still
// holds the same bytes; damage of another kind gets a copy of its own, told apart by its
// bytes even where the lengths are equal.
TEST_F(JobFileDamage, ADamagedFileOpenedAgainKeepsItsOneCopy) {
    BuildJob();
    const QByteArray ayWhole = ReadAll(JobPath());
    const QByteArray ayCut = ayWhole.chopped(100);
    WriteAll(JobPath(), ayCut);
    const QString sAside = JobPath() + ".as-found";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PromptQueue prompts;
        auto run = NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        EXPECT_EQ(Texts(prompts),
                  QStringList{DamagedJobNotice("The end of the file is cut off.", sAside)});
        run->DataMgr->CloseCurrentJob();
    }
    EXPECT_EQ(Files(msJobDir),
              QStringList({kJobFile, QString(kJobFile) + ".as-found", "current.bak"}));
    EXPECT_EQ(ReadAll(sAside), ayCut);
    // Damaged again to other bytes of the same length (the first zone's name), then cut
    // elsewhere: a copy each.
    QByteArray ayCutSameLength = ayCut;
    ayCutSameLength[514 + 101] = 'N';
    const QByteArray ayCut3 = ayWhole.chopped(50);
    for (const auto& [ayDamaged, sSuffix] :
         {std::pair{ayCutSameLength, QString("-2")}, {ayCut3, QString("-3")}}) {
        SCOPED_TRACE(sSuffix.toStdString());
        WriteAll(JobPath(), ayDamaged);
        PromptQueue prompts;
        auto run = NewRun(prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        EXPECT_EQ(prompts.sLastPrompt(),
                  DamagedJobNotice("The end of the file is cut off.", sAside + sSuffix));
        EXPECT_EQ(ReadAll(sAside + sSuffix), ayDamaged);
        run->DataMgr->CloseCurrentJob();
    }
    EXPECT_EQ(ReadAll(sAside), ayCut);
    EXPECT_EQ(ReadAll(sAside + "-2"), ayCutSameLength);
}

// A full disk while the copy as found is made: no part of a copy stays, the user is told,
// and the job is read-only (its file untouched by every write) until a whole copy is
// kept; then the write goes through.
TEST_F(JobFileDamage, ACopyAsFoundThatCannotBeMadeKeepsTheJobReadOnly) {
    BuildJob();
    QByteArray ay = ReadAll(JobPath());
    // The wall "North" gets a type no program has: it is not read.
    const int iType = 514 + 2 * 291 + 7;
    ay[iType] = 99;
    ay[iType + 1] = ay[iType + 2] = ay[iType + 3] = 0;
    WriteAll(JobPath(), ay);
    PromptQueue prompts;
    auto run = NewRun(prompts);
    run->DataMgr->bFailLargeWrites = true; // the disk is full
    ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
    EXPECT_EQ(Names(*run), QStringList({"Smith House", "Main", "Kitchen", "East", "Upstairs"}));
    EXPECT_EQ(Texts(prompts),
              QStringList{"This Job file is corrupt. " + kOneLost +
                          " The Job is open with what could be read, but no copy of the file as "
                          "it was could be kept (the disk is full). Until a copy can be kept, "
                          "the Job is open read-only: nothing you change is saved, so the part "
                          "that could not be read stays in its file. Give the disk room or the "
                          "folder permission; the next change then keeps the copy and is "
                          "saved."});
    EXPECT_EQ(AllFiles(), QStringList({".AB0000000123.lock", kJobFile, "current.bak"}));
    EXPECT_TRUE(run->DataMgr->bReadOnly());

    // Every write leaves the file as it is, each change refused in words.
    const QString kRefused =
        "This change was not saved: the Job is open read-only, because no copy of its damaged "
        "file could be kept (the disk is full). Give the disk room or the folder permission, and "
        "try again.";
    auto east = run->Store().rGetItemByKey(run->Tree.FirstRoot()->Child()->Child()->Child()->Key());
    ASSERT_EQ(east->sProps(0), "East");
    east->SetsProps(0, "East Wall");
    EXPECT_FALSE(run->DataMgr->UpdateDB(*east));
    EXPECT_EQ(prompts.sLastPrompt(), kRefused);
    EXPECT_FALSE(run->DataMgr->DeleteItem(*east));
    EXPECT_EQ(prompts.sLastPrompt(), kRefused);
    // A command of many records, which writes the whole job, too.
    auto kitchen = run->Store().rGetItemByKey(run->Tree.Item(east->sLUID()).Parent()->Key());
    kitchen->SetsProps(0, "Galley");
    EXPECT_FALSE(run->DataMgr->UpdateDB(std::vector<CItem*>{kitchen.get(), east.get()}));
    EXPECT_EQ(prompts.sLastPrompt(), kRefused);
    EXPECT_FALSE(run->DataMgr->DeleteItems({east.get()}, {kitchen.get()}));
    EXPECT_EQ(prompts.sLastPrompt(), kRefused);
    const size_t iShown = prompts.Shown().size();
    EXPECT_FALSE(run->DataMgr->SaveAll()); // the rewrite at exit: nothing more to say
    EXPECT_EQ(prompts.Shown().size(), iShown);
    EXPECT_EQ(ReadAll(JobPath()), ay);
    EXPECT_EQ(AllFiles(), QStringList({".AB0000000123.lock", kJobFile, "current.bak"}));

    // Space freed: the next change keeps the copy, says where, and is saved.
    run->DataMgr->bFailLargeWrites = false;
    EXPECT_TRUE(run->DataMgr->UpdateDB(*east));
    EXPECT_EQ(prompts.sLastPrompt(), "The Job file could not be read completely. A copy of the "
                                     "file as it was is kept as " +
                                         JobPath() + ".as-found.");
    EXPECT_EQ(ReadAll(JobPath() + ".as-found"), ay);
    EXPECT_FALSE(run->DataMgr->bReadOnly());
    EXPECT_TRUE(run->DataMgr->SaveAll());
}

// New job and defaults files take what the umask leaves of 0666, as any program's files
// do, so a folder's group can share them; a rewrite keeps the file's own mode.
TEST_F(JobFileDamage, NewFilesTakeTheUmasksModeAndARewriteKeepsTheFiles) {
    const auto mode = [](const QString& asPath) {
        struct stat st {};
        return ::stat(QFile::encodeName(asPath).constData(), &st) == 0 ? st.st_mode & 0777 : 01000u;
    };
    for (const mode_t mask : {mode_t{002}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        for (const QString& s : AllFiles())
            QFile::remove(msJobDir + s);
        QFile::remove(msJobDir + "sysres/sysRes4000.rld");
        const mode_t oldMask = ::umask(mask);
        PromptQueue prompts;
        auto run = NewRun(prompts);
        auto job = run->Model.rNewItem(itJob, QStringLiteral("empty"));
        job->SetsLUID("AB0000000123");
        job->SetsProps(0, "Smith House");
        run->Store().AddToBldg(job);
        run->Tree.Add(QString(), plat::tvwLast, "AB0000000123", "Smith House").SetTag(itJob);
        const bool bCreated = run->DataMgr->UpdateDB(*job);
        const mode_t created = mode(JobPath());
        const bool bRewritten = run->DataMgr->SaveAll();
        const mode_t rewritten = mode(JobPath());
        run->DataMgr->LoadDefaults();
        const mode_t defaults = mode(run->DataMgr->sDefaultsFile());
        ::umask(oldMask);
        ASSERT_TRUE(bCreated);
        ASSERT_TRUE(bRewritten);
        EXPECT_EQ(created, 0666u & ~mask);
        EXPECT_EQ(rewritten, 0666u & ~mask);
        EXPECT_EQ(defaults, 0666u & ~mask);
    }
    // A file's own mode outlives a rewrite under any umask.
    ASSERT_EQ(::chmod(QFile::encodeName(JobPath()).constData(), 0604), 0);
    const mode_t oldMask = ::umask(077);
    PromptQueue prompts;
    auto run = NewRun(prompts);
    const bool bLoaded = run->DataMgr->bLoadJob(kJobFile);
    run->Store().rBuildingItem()->SetsProps(3, "Fairhaven");
    const bool bSaved = run->DataMgr->SaveAll();
    ::umask(oldMask);
    ASSERT_TRUE(bLoaded);
    ASSERT_TRUE(bSaved);
    EXPECT_EQ(mode(JobPath()), 0604u);
}
