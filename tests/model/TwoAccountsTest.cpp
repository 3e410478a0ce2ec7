// A job folder that two accounts share: each account runs in a child process under its
// own user id (this needs the super-user, who may take any id; elsewhere the tests are
// skipped and say why). What one account leaves behind (the job's lock file, a job file
// it rewrote) never shuts the other out, a job the other has open is still in use, and
// when a job cannot be opened the message names the real obstacle.

#include "FilesFixture.h"
#include "support/AnotherAccount.h"

#include <cstdio>

namespace {

const char* kSharedJobFile = "AB0000000123_Shared_Job.rld";
constexpr uid_t kUserA = 65534; // "nobody"
constexpr uid_t kUserB = 65533;
const QString kSharedInUse =
    "This file is marked as 'In Use'.  Is someone else working on this job at the same time?";

QByteArray sharedNative(const QString& asPath) {
    return QFile::encodeName(asPath);
}

// One account's program in a child process: it switches to the account, runs aDo on a
// program run over the folder and sends back what aDo answers.
class SharedAccount {
public:
    SharedAccount(uid_t aUid, QString asJobDir, QString asDefaultDir)
        : mAccount(aUid), msJobDir(std::move(asJobDir)), msDefaultDir(std::move(asDefaultDir)) {}
    // The account is also a member of that group, and runs with that umask.
    SharedAccount& InGroup(gid_t aGroup, mode_t aUmask) {
        mAccount.InGroup(aGroup, aUmask);
        return *this;
    }
    using Step = std::function<QString(ProgramRun&, PromptQueue&)>;
    // Runs aDo and waits for its answer; "cannot switch" when the id could not be taken.
    QString Run(const Step& aDo) { return mAccount.Run(InRun(aDo)); }
    // Runs aDo, then keeps the program (and whatever it holds) alive until Finish.
    QString Hold(const Step& aDo) { return mAccount.Hold(InRun(aDo)); }
    QString Finish() { return mAccount.Finish(); }

private:
    AnotherAccount::Step InRun(const Step& aDo) const {
        return [this, aDo](AnotherAccount::Reply& arReply) {
            PromptQueue prompts;
            ProgramRun run(msJobDir, msDefaultDir, &prompts);
            arReply.Send(aDo(run, prompts));
        };
    }

    AnotherAccount mAccount;
    QString msJobDir;
    QString msDefaultDir;
};

// A new job of that id and name in the run: its Job in the store and as the tree's root.
std::shared_ptr<CItem> NewSharedJob(ProgramRun& arRun, const QString& asId, const QString& asName) {
    auto job = arRun.Model.rNewItem(itJob, QStringLiteral("empty"));
    job->SetsLUID(asId);
    job->SetsProps(0, asName);
    arRun.Store().AddToBldg(job);
    arRun.Tree.Add(QString(), plat::tvwLast, asId, asName).SetTag(itJob);
    return job;
}

// Opens the job: "opened", or the message shown.
QString OpenSharedJob(ProgramRun& arRun, PromptQueue& arPrompts) {
    if (arRun.DataMgr->bLoadJob(kSharedJobFile) && arPrompts.Shown().empty())
        return "opened";
    return arPrompts.sLastPrompt();
}

} // namespace

class TwoAccounts : public FilesFixture {
protected:
    void SetUp() override {
        if (!AnotherAccount::bSwitchable())
            GTEST_SKIP() << "Taking a second user id needs the super-user; this runs as user "
                         << ::geteuid() << ".";
        // The folder both accounts may write, as a shared job folder is.
        ASSERT_EQ(::chmod(sharedNative(mTemp.path()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), 0777), 0);
        auto job = NewJob("Shared Job");
        ASSERT_TRUE(Mgr().UpdateDB(*job));
        Add(itZone, "Main", job);
        ASSERT_TRUE(Mgr().SaveAll());
        Mgr().CloseCurrentJob();
        QFile::remove(LockPath());
        // A job file both may write.
        ASSERT_EQ(::chmod(sharedNative(JobPath()).constData(), 0666), 0);
        SharedAccount probe(kUserB, msJobDir, DefaultDir());
        if (probe.Run([](ProgramRun&, PromptQueue&) { return QString("switched"); }) != "switched")
            GTEST_SKIP() << "This machine does not let a process take user id " << kUserB << ".";
    }

    QString JobPath() const { return msJobDir + kSharedJobFile; }
    QString LockPath() const { return msJobDir + ".AB0000000123.lock"; }
    QString DefaultDir() const { return mTemp.path() + "/default jobs/"; }
    SharedAccount As(uid_t aUid) const { return SharedAccount(aUid, msJobDir, DefaultDir()); }

    // The job folder made an empty folder the group kGroup shares with the sticky bit
    // (3775), owned by aOwner: each member may remove only its own files there.
    static constexpr gid_t kGroup = 65530;
    void EmptyStickyGroupFolder(uid_t aOwner) {
        ASSERT_EQ(::chown(sharedNative(msJobDir).constData(), aOwner, kGroup), 0);
        ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), 03775), 0);
        for (const QString& s : Files(msJobDir))
            QFile::remove(msJobDir + s);
    }

    // A lock file as an older program run of account A left it: A's, with that mode.
    void LockLeftByA(mode_t aMode) {
        WriteAll(LockPath(), QByteArray());
        ASSERT_EQ(::chown(sharedNative(LockPath()).constData(), kUserA, kUserA), 0);
        ASSERT_EQ(::chmod(sharedNative(LockPath()).constData(), aMode), 0);
    }
};

// A opens the job, changes it, saves it whole and closes it; then B opens it. The lock A
// made and the file A rewrote keep letting B in.
TEST_F(TwoAccounts, WhatOneAccountLeavesNeverShutsOutTheOther) {
    const QString sA = As(kUserA).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
        const QString s = OpenSharedJob(arRun, arPrompts);
        if (s != "opened")
            return s;
        auto zone = arRun.Store().rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key());
        zone->SetsProps(0, "Changed by A");
        if (!arRun.DataMgr->UpdateDB(*zone) || !arRun.DataMgr->SaveAll())
            return arPrompts.sLastPrompt();
        arRun.DataMgr->CloseCurrentJob();
        return QString("saved");
    });
    ASSERT_EQ(sA, "saved");
    // A's clean end took its lock file with it.
    EXPECT_FALSE(QFile::exists(LockPath()));
    struct stat st {};
    ASSERT_EQ(::stat(sharedNative(JobPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u); // kept by A's full rewrite

    const QString sB = As(kUserB).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
        const QString s = OpenSharedJob(arRun, arPrompts);
        if (s != "opened")
            return s;
        return arRun.Store().rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key())->sProps(0);
    });
    EXPECT_EQ(sB, "Changed by A");
}

// What B is told, by what A left or holds and what B may write.
TEST_F(TwoAccounts, TheSecondAccountIsToldTheRealObstacle) {
    struct Case {
        const char* sName;
        int iLockMode;   // a lock left by A with this mode; -1: none
        bool bAHolds;    // A has the job open meanwhile
        int iJobMode;    // the job file's mode (owned by A when not 0666)
        int iFolderMode; // the job folder's mode
        QString sWant;
    };
    const QString sDir = msJobDir.chopped(1);
    const Case cases[] = {
        {"A's lock, readable", 0644, false, 0666, 0777, "opened"},
        {"A's lock, unreadable: replaced", 0600, false, 0666, 0777, "opened"},
        {"A has the job open", -1, true, 0666, 0777, kSharedInUse},
        {"A has the job open, its lock unreadable", 0600, true, 0666, 0777, kSharedInUse},
        {"the job file is A's alone", -1, false, 0644, 0777,
         "This Job cannot be opened because its file cannot be written (you have no "
         "permission to write the file):\n" +
             JobPath()},
        {"the folder may not be written", -1, false, 0666, 0755,
         "This Job cannot be opened because its folder cannot be written (you have no "
         "permission to write in its folder):\n" +
             sDir},
        {"A's lock, unreadable, in a folder that may not be written", 0600, false, 0666, 0755,
         "This Job cannot be opened because its folder cannot be written and another user's "
         "marker that it is open cannot be used, so it cannot be replaced either. Ask your "
         "administrator to let you write in the folder (the marker is then replaced when the "
         "Job is opened), or to delete the marker. The folder:\n" +
             sDir},
        // No permission to read is no damage.
        {"the job file is A's alone, unreadable", -1, false, 0600, 0777,
         "This Job cannot be opened because you have no permission to read its file. The Job "
         "is not damaged: ask your administrator for access to the file:\n" +
             JobPath()},
        {"the folder may not be entered", -1, false, 0666, 0700,
         "This Job cannot be opened because you have no permission to read its folder. The "
         "Job is not damaged: ask your administrator for access to the folder:\n" +
             sDir},
    };
    const QByteArray ayJob = ReadAll(JobPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        QFile::remove(LockPath());
        ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), 0777), 0);
        WriteAll(JobPath(), ayJob);
        ASSERT_EQ(::chown(sharedNative(JobPath()).constData(), c.iJobMode == 0666 ? 0 : kUserA,
                          static_cast<gid_t>(-1)),
                  0);
        ASSERT_EQ(::chmod(sharedNative(JobPath()).constData(), static_cast<mode_t>(c.iJobMode)), 0);
        if (c.iLockMode >= 0)
            LockLeftByA(static_cast<mode_t>(c.iLockMode));
        SharedAccount a = As(kUserA);
        if (c.bAHolds) {
            ASSERT_EQ(a.Hold(OpenSharedJob), "opened");
        }
        ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), static_cast<mode_t>(c.iFolderMode)),
                  0);
        EXPECT_EQ(As(kUserB).Run(OpenSharedJob), c.sWant);
        if (c.bAHolds)
            a.Finish();
        ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), 0777), 0);
        // Nothing of the job was changed by a refusal.
        if (c.sWant != "opened") {
            EXPECT_EQ(ReadAll(JobPath()), ayJob);
        }
    }
}

// A folder a group shares (set-group-id, 2775): a job one member makes under the usual
// umask 002 is the group's to write, so another member opens, changes and saves it.
TEST_F(TwoAccounts, AJobOneMemberOfTheFoldersGroupMakesTheOtherMayWrite) {
    ASSERT_EQ(::chown(sharedNative(msJobDir).constData(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), 02775), 0);
    QFile::remove(JobPath());
    const QString sA =
        As(kUserA).InGroup(kGroup, 002).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            auto job = NewSharedJob(arRun, "AB0000000125", "Group Job");
            if (!arRun.DataMgr->UpdateDB(*job) || !arRun.DataMgr->SaveAll())
                return arPrompts.sLastPrompt();
            return QString("made");
        });
    ASSERT_EQ(sA, "made");
    const QString sGroupJob = msJobDir + "AB0000000125_Group_Job.rld";
    struct stat st {};
    ASSERT_EQ(::stat(sharedNative(sGroupJob).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(st.st_gid, kGroup);
    const QString sB =
        As(kUserB).InGroup(kGroup, 002).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            if (!arRun.DataMgr->bLoadJob("AB0000000125_Group_Job.rld"))
                return arPrompts.sLastPrompt();
            arRun.Store().rBuildingItem()->SetsProps(3, "Fairhaven");
            if (!arRun.DataMgr->UpdateDB(*arRun.Store().rBuildingItem()) ||
                !arRun.DataMgr->SaveAll())
                return arPrompts.sLastPrompt();
            return QString("saved");
        });
    EXPECT_EQ(sB, "saved");
    ASSERT_EQ(::stat(sharedNative(sGroupJob).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u); // kept by B's rewrite
    EXPECT_EQ(st.st_gid, kGroup);
}

// A folder a group shares with the sticky bit (3775): each member may remove only its own
// files there. A makes a job and saves it whole twice (the job file and "current.bak" are
// A's) and, killed in a later save, leaves its temporary files behind; B, another member,
// still changes and saves the job whole, again and again, and A then opens B's job.
TEST_F(TwoAccounts, EveryMemberSavesInAStickyGroupFolder) {
    EmptyStickyGroupFolder(0);
    if (HasFatalFailure())
        return;
    const QString sJob = "AB0000000126_Sticky_Job.rld";
    const QString sA =
        As(kUserA).InGroup(kGroup, 002).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            auto job = NewSharedJob(arRun, "AB0000000126", "Sticky Job");
            arRun.Tree.Item("AB0000000126").SetExpanded(true);
            auto zone = arRun.Model.rNewItem(itZone);
            zone->SetsProps(0, "Main");
            arRun.Store().AddToBldg(zone);
            arRun.Tree.SetSelectedItem(&arRun.Tree.Item("AB0000000126"));
            arRun.Host.rAddToTree(*zone);
            if (!arRun.DataMgr->UpdateDB(*job) || !arRun.DataMgr->UpdateDB(*zone) ||
                !arRun.DataMgr->SaveAll())
                return arPrompts.sLastPrompt();
            zone->SetsProps(0, "Main Floor");
            if (!arRun.DataMgr->SaveAll())
                return arPrompts.sLastPrompt();
            return QString("made");
        });
    ASSERT_EQ(sA, "made");
    struct stat st {};
    ASSERT_EQ(::stat(sharedNative(msJobDir + "current.bak").constData(), &st), 0);
    ASSERT_EQ(st.st_uid, kUserA);
    for (const QString& s : {msJobDir + sJob + ".saving", msJobDir + "current.bak.saving"}) {
        WriteAll(s, QByteArray(100, 'x'));
        ASSERT_EQ(::chown(sharedNative(s).constData(), kUserA, kGroup), 0);
        ASSERT_EQ(::chmod(sharedNative(s).constData(), 0664), 0);
    }

    const QString sB =
        As(kUserB).InGroup(kGroup, 002).Run([sJob](ProgramRun& arRun, PromptQueue& arPrompts) {
            if (!arRun.DataMgr->bLoadJob(sJob))
                return arPrompts.sLastPrompt();
            const auto zone = arRun.Store().rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key());
            // A record write and a full rewrite; then a full rewrite alone.
            for (const char* sName : {"Changed by B", "Changed by B again"}) {
                const bool bFirst = QString(sName) == "Changed by B";
                zone->SetsProps(0, sName);
                arRun.Tree.Item(zone->sLUID()).SetText(sName);
                if ((bFirst && !arRun.DataMgr->UpdateDB(*zone)) || !arRun.DataMgr->SaveAll())
                    return arPrompts.sLastPrompt();
            }
            if (!arPrompts.Shown().empty())
                return arPrompts.sLastPrompt();
            return QString("saved");
        });
    EXPECT_EQ(sB, "saved");

    const QString sAgain = As(kUserA)
                               .InGroup(kGroup, 002)
                               .Run([sJob](ProgramRun& arRun, PromptQueue& arPrompts) -> QString {
                                   if (!arRun.DataMgr->bLoadJob(sJob))
                                       return arPrompts.sLastPrompt();
                                   return arRun.Store()
                                       .rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key())
                                       ->sProps(0);
                               });
    EXPECT_EQ(sAgain, "Changed by B again");
    // The version before B's last save is the backup.
    const QByteArray ayBak = ReadAll(msJobDir + "current.bak");
    EXPECT_TRUE(ayBak.contains("Changed by B"));
    EXPECT_FALSE(ayBak.contains("Changed by B again"));
}

// A job folder or defaults file this account has no permission to read is no fault of
// the folder: the message names it and says so, the stored job folder stays (this run
// works in the default one, and says so), and nothing is made over the file.
TEST_F(TwoAccounts, AFolderOrDefaultsFileThatMayNotBeReadKeepsTheSetting) {
    const QString sDefaults = msJobDir + "sysres/sysRes4000.rld";
    ASSERT_TRUE(QDir().mkpath(DefaultDir() + "sysres"));
    for (const QString& s : {DefaultDir(), DefaultDir() + "sysres"})
        ASSERT_EQ(::chmod(sharedNative(s).constData(), 0777), 0);
    ASSERT_EQ(::chmod(sharedNative(msJobDir + "sysres").constData(), 0777), 0);
    // A's defaults file, made under umask 077.
    const QString sMade = As(kUserA).InGroup(65530, 077).Run([](ProgramRun& arRun, PromptQueue&) {
        arRun.DataMgr->LoadDefaults();
        return arRun.DataMgr->sDefaultsFile();
    });
    ASSERT_EQ(sMade, sDefaults);
    const QByteArray ayA = ReadAll(sDefaults);
    ASSERT_FALSE(ayA.isEmpty());
    const QString sThen = "\nYour Job Folder setting is kept: ask your administrator for access. "
                          "For this run the program works in the default Job Folder:\n" +
                          DefaultDir();
    struct Case {
        const char* sName;
        int iFolderMode;    // the job folder's, owned by A
        int iTemplatesMode; // its folder of templates', owned by A
        QString sSays;
    };
    const Case cases[] = {
        {"the defaults file is A's alone", 0777, 0777,
         "The Job Folder cannot be used, because you have no permission to read its file of "
         "component templates and list choices:\n" +
             sDefaults + sThen},
        {"the job folder is A's alone", 0700, 0777,
         "The Job Folder cannot be used, because you have no permission to read the folder:\n" +
             msJobDir.chopped(1) + sThen},
        // Between the two: named as the folder it is.
        {"the folder of templates is A's alone", 0777, 0700,
         "The Job Folder cannot be used, because you have no permission to read its folder of "
         "templates:\n" +
             msJobDir + "sysres" + sThen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        for (const QString& s : {msJobDir, msJobDir + "sysres"})
            ASSERT_EQ(::chown(sharedNative(s).constData(), kUserA, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(sharedNative(msJobDir + "sysres").constData(),
                          static_cast<mode_t>(c.iTemplatesMode)),
                  0);
        ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), static_cast<mode_t>(c.iFolderMode)),
                  0);
        const QString sB = As(kUserB).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            arRun.DataMgr->LoadDefaults();
            return QStringList({arPrompts.sLastPrompt(), arRun.Settings.sStoredJobDir(),
                                arRun.Settings.sJobDir(),
                                QString::number(arRun.Store().rDefaultObjs().Count())})
                .join(" ## ");
        });
        EXPECT_EQ(sB, QStringList({c.sSays, msJobDir, DefaultDir(), "16"}).join(" ## "));
        EXPECT_EQ(ReadAll(sDefaults), ayA);
    }
}

// Another member's job in a folder with the sticky bit where no "current.bak" stands yet:
// B may not replace A's file, so B's save writes it in place, and keeps the file as it
// was as the backup first, a file of B's own that the write into A's leaves as it was.
TEST_F(TwoAccounts, AFirstSaveInPlaceKeepsTheBackupFirst) {
    EmptyStickyGroupFolder(0);
    if (HasFatalFailure())
        return;
    const QString sJob = "AB0000000127_Sticky_Job.rld";
    // A's job, written record by record: no full rewrite, so no backup yet.
    const QString sA =
        As(kUserA).InGroup(kGroup, 002).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            auto job = NewSharedJob(arRun, "AB0000000127", "Sticky Job");
            auto zone = arRun.Model.rNewItem(itZone);
            zone->SetsProps(0, "Main");
            arRun.Store().AddToBldg(zone);
            arRun.Tree.SetSelectedItem(&arRun.Tree.Item("AB0000000127"));
            arRun.Host.rAddToTree(*zone);
            if (!arRun.DataMgr->UpdateDB(*job) || !arRun.DataMgr->UpdateDB(*zone))
                return arPrompts.sLastPrompt();
            return QString("made");
        });
    ASSERT_EQ(sA, "made");
    ASSERT_EQ(Files(msJobDir), QStringList{sJob});
    const QByteArray ayBefore = ReadAll(msJobDir + sJob);
    struct stat before {};
    ASSERT_EQ(::stat(sharedNative(msJobDir + sJob).constData(), &before), 0);

    const QString sB =
        As(kUserB).InGroup(kGroup, 002).Run([sJob](ProgramRun& arRun, PromptQueue& arPrompts) {
            if (!arRun.DataMgr->bLoadJob(sJob))
                return arPrompts.sLastPrompt();
            const auto zone = arRun.Store().rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key());
            zone->SetsProps(0, "Changed by B");
            arRun.Tree.Item(zone->sLUID()).SetText("Changed by B");
            if (!arRun.DataMgr->SaveAll() || !arPrompts.Shown().empty())
                return arPrompts.sLastPrompt();
            return QString("saved");
        });
    EXPECT_EQ(sB, "saved");
    struct stat after {};
    ASSERT_EQ(::stat(sharedNative(msJobDir + sJob).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // written in place
    EXPECT_EQ(after.st_uid, kUserA);
    EXPECT_TRUE(ReadAll(msJobDir + sJob).contains("Changed by B"));
    struct stat bak {};
    ASSERT_EQ(::stat(sharedNative(msJobDir + "current.bak").constData(), &bak), 0);
    EXPECT_EQ(bak.st_uid, kUserB);
    EXPECT_EQ(ReadAll(msJobDir + "current.bak"), ayBefore);
    EXPECT_EQ(Files(msJobDir), (QStringList{sJob, "current.bak"}));
}

// Another member's job in a folder with the sticky bit may not be deleted by B, from the job
// list or as the open Job: the message gives the shared folder's reason, of the file (B may
// write in the folder), never a lack of permission in the folder; the job stays.
TEST_F(TwoAccounts, AnotherMembersJobInAStickyFolderIsNotDeletedAndSaysWhy) {
    EmptyStickyGroupFolder(0);
    if (HasFatalFailure())
        return;
    const QString sJob = "AB0000000128_Sticky_Job.rld";
    const QString sA =
        As(kUserA).InGroup(kGroup, 002).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            auto job = NewSharedJob(arRun, "AB0000000128", "Sticky Job");
            if (!arRun.DataMgr->UpdateDB(*job))
                return arPrompts.sLastPrompt();
            return QString("made");
        });
    ASSERT_EQ(sA, "made");
    const QByteArray ayBefore = ReadAll(msJobDir + sJob);
    for (const bool bFromList : {true, false}) {
        SCOPED_TRACE(bFromList ? "from the job list" : "the open Job");
        const QString sB = As(kUserB)
                               .InGroup(kGroup, 002)
                               .Run([sJob, bFromList](ProgramRun& arRun, PromptQueue& arPrompts) {
                                   if (bFromList)
                                       return arRun.DataMgr->KillFile(sJob, jlvActive)
                                                  ? QString("deleted")
                                                  : arPrompts.sLastPrompt();
                                   if (!arRun.DataMgr->bLoadJob(sJob))
                                       return arPrompts.sLastPrompt();
                                   auto job = arRun.Store().rGetItemByKey("AB0000000128");
                                   return arRun.DataMgr->DeleteItem(*job) ? QString("deleted")
                                                                          : arPrompts.sLastPrompt();
                               });
        EXPECT_EQ(sB, "The file could NOT be deleted, sorry.\nIt was not deleted, because the "
                      "file is another user's, in a shared folder where only its owner may "
                      "delete it:\n" +
                          msJobDir + sJob);
        EXPECT_EQ(ReadAll(msJobDir + sJob), ayBefore);
    }
}

// A folder with the sticky bit that one member owns (not the super-user): the owner may
// replace any file there, so it saves another member's job by the usual safe replace (a
// new file renamed over the old, never a write into it), keeping its mode and group; the
// other member's next save, into the owner's file in place, still lands.
TEST_F(TwoAccounts, TheFoldersOwnerReplacesAnotherMembersJobAndTheirSavesStillLand) {
    EmptyStickyGroupFolder(kUserA);
    if (HasFatalFailure())
        return;
    const QString sJob = "AB0000000128_Owners_Job.rld";
    const QString sPath = msJobDir + sJob;
    const auto saveAs = [&](uid_t aUid, const QString& asName) {
        return As(aUid)
            .InGroup(kGroup, 002)
            .Run([sJob, asName](ProgramRun& arRun, PromptQueue& arPrompts) {
                if (asName == "Made by B") {
                    auto job = NewSharedJob(arRun, "AB0000000128", "Owners Job");
                    auto zone = arRun.Model.rNewItem(itZone);
                    arRun.Store().AddToBldg(zone);
                    arRun.Tree.SetSelectedItem(&arRun.Tree.Item("AB0000000128"));
                    arRun.Host.rAddToTree(*zone);
                } else if (!arRun.DataMgr->bLoadJob(sJob)) {
                    return arPrompts.sLastPrompt();
                }
                const auto zone =
                    arRun.Store().rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key());
                zone->SetsProps(0, asName);
                arRun.Tree.Item(zone->sLUID()).SetText(asName);
                // A new job's file is made by its first writes; a change of an
                // opened one is saved by the full rewrite alone.
                if (asName == "Made by B" &&
                    (!arRun.DataMgr->UpdateDB(*arRun.Store().rBuildingItem()) ||
                     !arRun.DataMgr->UpdateDB(*zone)))
                    return arPrompts.sLastPrompt();
                if (!arRun.DataMgr->SaveAll() || !arPrompts.Shown().empty())
                    return arPrompts.sLastPrompt();
                return QString("saved");
            });
    };
    const auto statOf = [](const QString& asPath) {
        struct stat st {};
        EXPECT_EQ(::stat(sharedNative(asPath).constData(), &st), 0);
        return st;
    };
    ASSERT_EQ(saveAs(kUserB, "Made by B"), "saved");
    const struct stat byB = statOf(sPath);
    ASSERT_EQ(byB.st_uid, kUserB);

    EXPECT_EQ(saveAs(kUserA, "Changed by the owner"), "saved");
    const struct stat byA = statOf(sPath);
    EXPECT_NE(byA.st_ino, byB.st_ino); // a new file, renamed over B's
    EXPECT_EQ(byA.st_uid, kUserA);
    EXPECT_EQ(byA.st_mode & 0777, 0664u);
    EXPECT_EQ(byA.st_gid, kGroup);
    EXPECT_TRUE(ReadAll(sPath).contains("Changed by the owner"));

    EXPECT_EQ(saveAs(kUserB, "Changed by B again"), "saved");
    EXPECT_EQ(statOf(sPath).st_ino, byA.st_ino); // B may not replace A's: in place
    EXPECT_EQ(As(kUserA)
                  .InGroup(kGroup, 002)
                  .Run([sJob](ProgramRun& arRun, PromptQueue& arPrompts) -> QString {
                      if (!arRun.DataMgr->bLoadJob(sJob))
                          return arPrompts.sLastPrompt();
                      return arRun.Store()
                          .rGetItemByKey(arRun.Tree.FirstRoot()->Child()->Key())
                          ->sProps(0);
                  }),
              "Changed by B again");
}

// Defaults another account keeps: B reads them, but may not save them; the message says
// why, and the file stays as A left it.
TEST_F(TwoAccounts, DefaultsThatMayNotBeSavedSayWhy) {
    const QString sDefaults = msJobDir + "sysres/sysRes4000.rld";
    ASSERT_EQ(::chmod(sharedNative(msJobDir + "sysres").constData(), 0777), 0);
    const QString sMade = As(kUserA).Run([](ProgramRun& arRun, PromptQueue&) {
        arRun.DataMgr->LoadDefaults();
        return arRun.DataMgr->sDefaultsFile();
    });
    ASSERT_EQ(sMade, sDefaults);
    const QByteArray ayA = ReadAll(sDefaults);
    struct Case {
        const char* sName;
        int iFileMode;      // A's defaults file's
        int iTemplatesMode; // its folder's, A's
        QString sWhy;
        bool bOfTheFolder; // the reason speaks of the folder, which it names
    };
    const Case cases[] = {
        {"the file is A's", 0644, 0777, "you have no permission to write the file", false},
        {"the folder is A's", 0666, 0755,
         "you have no permission to write in the folder of templates", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        ASSERT_EQ(::chmod(sharedNative(sDefaults).constData(), static_cast<mode_t>(c.iFileMode)),
                  0);
        ASSERT_EQ(
            ::chown(sharedNative(msJobDir + "sysres").constData(), kUserA, static_cast<gid_t>(-1)),
            0);
        ASSERT_EQ(::chmod(sharedNative(msJobDir + "sysres").constData(),
                          static_cast<mode_t>(c.iTemplatesMode)),
                  0);
        const QString sB = As(kUserB).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            arRun.DataMgr->LoadDefaults();
            if (!arPrompts.Shown().empty())
                return arPrompts.sLastPrompt();
            arRun.Store().rDefaultObj(itWall)->SetsProps(0, "B's Wall");
            if (arRun.DataMgr->SaveDefaults())
                return QString("saved");
            return arPrompts.sLastPrompt();
        });
        EXPECT_EQ(sB, "Cannot save the defaults, because " + c.sWhy + ":\n" +
                          (c.bOfTheFolder ? msJobDir + "sysres" : sDefaults) +
                          "\nIf this happens frequently, please call (555) 010-4477.");
        EXPECT_EQ(ReadAll(sDefaults), ayA);
    }
}
