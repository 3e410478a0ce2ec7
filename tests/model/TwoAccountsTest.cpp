// A job folder that two accounts share: each account runs in a child process under its
// own user id (this needs the super-user, who may take any id; elsewhere the tests are
// skipped and say why). What one account leaves behind (the job's lock file, a job file
// it rewrote) never shuts the other out, a job the other has open is still in use, and
// when a job cannot be opened the message names the real obstacle.

#include "FilesFixture.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
        : mUid(aUid), msJobDir(std::move(asJobDir)), msDefaultDir(std::move(asDefaultDir)) {}
    // The account is also a member of that group, and runs with that umask.
    SharedAccount& InGroup(gid_t aGroup, mode_t aUmask) {
        mGroup = aGroup;
        mUmask = aUmask;
        return *this;
    }

    // Runs aDo and waits for its answer; "cannot switch" when the id could not be taken.
    QString Run(const std::function<QString(ProgramRun&, PromptQueue&)>& aDo) {
        Start(aDo, false);
        return Finish();
    }
    // Runs aDo, then keeps the program (and whatever it holds) alive until Finish.
    QString Hold(const std::function<QString(ProgramRun&, PromptQueue&)>& aDo) {
        Start(aDo, true);
        return ReadLine();
    }
    QString Finish() {
        QString s;
        if (mbHolding) {
            ::close(miGo); // lets the holder end
            mbHolding = false;
        } else {
            s = ReadLine();
        }
        int iStatus = 0;
        ::waitpid(mPid, &iStatus, 0);
        ::close(miAnswers);
        return s;
    }

private:
    void Start(const std::function<QString(ProgramRun&, PromptQueue&)>& aDo, bool abHold) {
        int answers[2];
        int go[2];
        ASSERT_EQ(::pipe(answers), 0);
        ASSERT_EQ(::pipe(go), 0);
        fflush(nullptr);
        mPid = ::fork();
        ASSERT_GE(mPid, 0);
        if (mPid == 0) {
            ::close(answers[0]);
            ::close(go[1]);
            QString s;
            const gid_t groups[] = {mGroup};
            if (::setgroups(mGroup == kNoGroup ? 0 : 1, groups) != 0 || ::setgid(mUid) != 0 ||
                ::setuid(mUid) != 0) {
                s = "cannot switch";
            } else {
                ::umask(mUmask);
                PromptQueue prompts;
                ProgramRun run(msJobDir, msDefaultDir, &prompts);
                s = aDo(run, prompts);
                const QByteArray ay = s.toUtf8().replace('\n', '|') + '\n';
                (void)!::write(answers[1], ay.constData(), static_cast<size_t>(ay.size()));
                if (abHold) {
                    char c = 0;
                    (void)!::read(go[0], &c, 1);
                }
                ::_exit(0);
            }
            const QByteArray ay = s.toUtf8() + '\n';
            (void)!::write(answers[1], ay.constData(), static_cast<size_t>(ay.size()));
            ::_exit(0);
        }
        ::close(answers[1]);
        ::close(go[0]);
        miAnswers = answers[0];
        miGo = go[1];
        mbHolding = abHold;
        if (!abHold)
            ::close(miGo);
    }
    QString ReadLine() {
        QByteArray ay;
        char c = 0;
        while (::read(miAnswers, &c, 1) == 1 && c != '\n')
            ay += c;
        return QString::fromUtf8(ay).replace('|', '\n');
    }

    static constexpr gid_t kNoGroup = static_cast<gid_t>(-1);
    uid_t mUid;
    gid_t mGroup = kNoGroup;
    mode_t mUmask = 022;
    QString msJobDir;
    QString msDefaultDir;
    pid_t mPid = -1;
    int miAnswers = -1;
    int miGo = -1;
    bool mbHolding = false;
};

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
        if (::geteuid() != 0)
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
         "This Job cannot be opened because its file cannot be written:\n" + JobPath()},
        {"the folder may not be written", -1, false, 0666, 0755,
         "This Job cannot be opened because its folder cannot be written:\n" + sDir},
        {"A's lock, unreadable, in a folder that may not be written", 0600, false, 0666, 0755,
         "This Job cannot be opened because its folder cannot be written and another user's "
         "marker that it is open cannot be used, so it cannot be replaced either. Ask your "
         "administrator to let you write in the folder (the marker is then replaced when the "
         "Job is opened), or to delete the marker. The folder and the marker:\n" +
             sDir + "\n" + LockPath()},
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
    constexpr gid_t kGroup = 65530;
    ASSERT_EQ(::chown(sharedNative(msJobDir).constData(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(sharedNative(msJobDir).constData(), 02775), 0);
    QFile::remove(JobPath());
    const QString sA =
        As(kUserA).InGroup(kGroup, 002).Run([](ProgramRun& arRun, PromptQueue& arPrompts) {
            auto job = arRun.Model.rNewItem(itJob, QStringLiteral("empty"));
            job->SetsLUID("AB0000000125");
            job->SetsProps(0, "Group Job");
            arRun.Store().AddToBldg(job);
            arRun.Tree.Add(QString(), plat::tvwLast, "AB0000000125", "Group Job").SetTag(itJob);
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
