// The lock file of a job in a folder that several accounts share: it bears its name only
// with its final mode, two takers at once never both hold it and never shut each other
// out, and whatever a taker killed at any moment leaves lets every account in. Accounts
// other than this one run in child processes under their own user ids (this needs the
// super-user; elsewhere those tests are skipped and say why).

#include "platform/core/SharedFolder.h"
#include "support/AnotherAccount.h"
#include "support/QtPrinters.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <random>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uid_t kLockUserA = 65534; // "nobody"
constexpr uid_t kLockUserB = 65533;
constexpr gid_t kLockGroup = 65530;
// The events of the lock's own name, not those of the names it is made under.
const QRegularExpression kLockName(QStringLiteral(R"( \.AB0000000123\.lock$)"));

QByteArray lockNative(const QString& asPath) {
    return QFile::encodeName(asPath);
}

mode_t modeOf(const QString& asPath) {
    struct stat st {};
    return ::lstat(lockNative(asPath).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What a taker answers: "held", "in use", or the text of what kept it out.
QString TakeAnswer(plat::CLockFile& arLock, const QString& asLock, const QString& asGuarded) {
    try {
        arLock.Take(asLock, asGuarded);
        return QStringLiteral("held");
    } catch (const plat::SharingViolation&) {
        return QStringLiteral("in use");
    } catch (const plat::QvError& e) {
        return e.sText();
    }
}

// The events on the names in one folder, as "create <name>", "attrib <name>", ...
class FolderWatch {
public:
    explicit FolderWatch(const QString& asFolder)
        : miFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (miFd >= 0)
            ::inotify_add_watch(miFd, lockNative(asFolder).constData(),
                                IN_CREATE | IN_ATTRIB | IN_MOVED_TO | IN_DELETE);
    }
    ~FolderWatch() {
        if (miFd >= 0)
            ::close(miFd);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    bool bWatching() const { return miFd >= 0; }

    // The events since the last call.
    QStringList Events() {
        QStringList as;
        alignas(struct inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(miFd, buf, sizeof buf);
            if (n <= 0)
                return as;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const struct inotify_event*>(buf + i);
                const QString sName = e->len > 0 ? QString::fromLocal8Bit(e->name) : QString();
                if (e->mask & IN_CREATE)
                    as << "create " + sName;
                if (e->mask & IN_ATTRIB)
                    as << "attrib " + sName;
                if (e->mask & IN_MOVED_TO)
                    as << "moved to " + sName;
                if (e->mask & IN_DELETE)
                    as << "delete " + sName;
                i += static_cast<ssize_t>(sizeof(struct inotify_event)) + e->len;
            }
        }
    }

private:
    int miFd;
};

} // namespace

class LockFile : public ::testing::Test {
protected:
    void SetUp() override {
        msFolder = mTemp.path() + "/jobs/";
        ASSERT_TRUE(QDir().mkpath(msFolder));
        QFile job(Guarded());
        ASSERT_TRUE(job.open(QIODevice::WriteOnly));
        job.write("job");
        job.close();
    }
    QString Guarded() const { return msFolder + "AB0000000123_Shared_Job.rld"; }
    QString Lock() const { return msFolder + ".AB0000000123.lock"; }
    // What bears a lock-in-the-making name beside the lock.
    QStringList Making() const {
        return QDir(msFolder).entryList({".AB0000000123.lock.new-*"},
                                        QDir::Files | QDir::Hidden | QDir::System);
    }
    // A folder two accounts of one group share, with the sticky bit: each may remove only
    // its own files there. The job file is the group's to write.
    void ShareWithStickyBit() {
        if (!AnotherAccount::bSwitchable())
            GTEST_SKIP() << "Taking a second user id needs the super-user; this runs as user "
                         << ::geteuid() << ".";
        ASSERT_EQ(::chmod(lockNative(mTemp.path()).constData(), 0755), 0);
        ASSERT_EQ(::chown(lockNative(msFolder).constData(), 0, kLockGroup), 0);
        ASSERT_EQ(::chmod(lockNative(msFolder).constData(), 03775), 0);
        ASSERT_EQ(::chown(lockNative(Guarded()).constData(), 0, kLockGroup), 0);
        ASSERT_EQ(::chmod(lockNative(Guarded()).constData(), 0664), 0);
    }
    AnotherAccount Member(uid_t aUid) const {
        AnotherAccount account(aUid);
        account.InGroup(kLockGroup, 022);
        return account;
    }
    // That member's answer to taking the lock (released again at once).
    QString TakeAs(uid_t aUid) {
        return Member(aUid).Run([this]() {
            plat::CLockFile lock;
            return TakeAnswer(lock, Lock(), Guarded());
        });
    }

    QTemporaryDir mTemp;
    QString msFolder;
};

// Whoever looks finds no lock file or one with its final mode: it is made and locked
// under another name and takes its own name ready, whatever the umask; no mode of the
// lock's name ever changes after it appears. Nothing is left under other names.
TEST_F(LockFile, BearsItsNameOnlyWithItsFinalMode) {
    FolderWatch watch(msFolder);
    ASSERT_TRUE(watch.bWatching());
    struct Case {
        mode_t iGuarded;
        mode_t iLock; // read wherever write
    };
    const mode_t iUmask = ::umask(077);
    for (const Case c : {Case{0664, 0664}, Case{0620, 0660}, Case{0602, 0606}}) {
        SCOPED_TRACE(c.iGuarded);
        ASSERT_EQ(::chmod(lockNative(Guarded()).constData(), c.iGuarded), 0);
        watch.Events();
        {
            plat::CLockFile lock;
            lock.Take(Lock(), Guarded());
            EXPECT_EQ(modeOf(Lock()), c.iLock);
            EXPECT_TRUE(lock.bStillNamed());
            EXPECT_EQ(Making(), QStringList());
        }
        EXPECT_EQ(watch.Events().filter(kLockName),
                  (QStringList{"create .AB0000000123.lock", "delete .AB0000000123.lock"}));
        EXPECT_EQ(Making(), QStringList());
    }
    ::umask(iUmask);
}

// Another account's lock file that this account may not read (an older program's, made
// 0600) is replaced by one made whole under another name and renamed over it: it too
// bears the lock's name only with its final mode.
TEST_F(LockFile, AReplacedLockBearsItsNameOnlyWithItsFinalMode) {
    ShareWithStickyBit();
    if (HasFatalFailure() || IsSkipped())
        return;
    // The folder's owner is B, who may replace any file there.
    ASSERT_EQ(::chown(lockNative(msFolder).constData(), kLockUserB, kLockGroup), 0);
    QFile(Lock()).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chown(lockNative(Lock()).constData(), kLockUserA, kLockGroup), 0);
    ASSERT_EQ(::chmod(lockNative(Lock()).constData(), 0600), 0);
    FolderWatch watch(msFolder);
    ASSERT_TRUE(watch.bWatching());
    watch.Events();
    const QString sB = Member(kLockUserB).Run([this]() {
        plat::CLockFile lock;
        const QString s = TakeAnswer(lock, Lock(), Guarded());
        struct stat st {};
        ::stat(lockNative(Lock()).constData(), &st);
        return s + QString(" %1 %2").arg(st.st_mode & 0777, 0, 8).arg(st.st_uid);
    });
    EXPECT_EQ(sB, QString("held 664 %1").arg(kLockUserB));
    EXPECT_EQ(watch.Events().filter(kLockName),
              (QStringList{"moved to .AB0000000123.lock", "delete .AB0000000123.lock"}));
    EXPECT_EQ(Making(), QStringList());
}

// Two members take the lock at the same moment, round after round: exactly one holds it
// and the other is told it is in use, never that the lock file cannot be used.
TEST_F(LockFile, TwoTakersAtOnceExactlyOneWins) {
    ShareWithStickyBit();
    if (HasFatalFailure() || IsSkipped())
        return;
    for (int iRound = 0; iRound < 150; ++iRound) {
        SCOPED_TRACE(iRound);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const auto take = [this, go](AnotherAccount::Reply& arReply) {
            ::close(go[1]);
            char c = 0;
            (void)!::read(go[0], &c, 1); // the end of the pipe: both start
            plat::CLockFile lock;
            arReply.Send(TakeAnswer(lock, Lock(), Guarded()));
        };
        AnotherAccount a = Member(kLockUserA);
        AnotherAccount b = Member(kLockUserB);
        a.Begin(take);
        b.Begin(take);
        ::close(go[0]);
        ::close(go[1]);
        QStringList asAnswers{a.Answer(), b.Answer()};
        asAnswers.sort();
        EXPECT_EQ(asAnswers, (QStringList{"held", "in use"}));
        // B was started with A's pipes open: B ends first, so A sees its own close.
        b.Finish();
        a.Finish();
        if (HasFailure())
            break;
    }
    EXPECT_EQ(Making(), QStringList());
}

// A taker killed at any moment, in a folder with the sticky bit where nobody may remove
// another's files: the lock file it leaves has its final mode and another member takes it;
// what it left under another name stops nobody, and its own next take removes it.
TEST_F(LockFile, WhatAKilledTakerLeavesLetsEveryoneIn) {
    ShareWithStickyBit();
    if (HasFatalFailure() || IsSkipped())
        return;
    // A's leftover, as a kill between its making and its naming leaves it; one that
    // someone holds is being made right now and stays.
    const QString sLeft = Lock() + ".new-99999-0";
    const QString sHeld = Lock() + ".new-99998-0";
    for (const QString& s : {sLeft, sHeld}) {
        QFile(s).open(QIODevice::WriteOnly);
        ASSERT_EQ(::chown(lockNative(s).constData(), kLockUserA, kLockGroup), 0);
        ASSERT_EQ(::chmod(lockNative(s).constData(), 0664), 0);
    }
    const int iHeld = ::open(lockNative(sHeld).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(iHeld, 0);
    ASSERT_EQ(::flock(iHeld, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(TakeAs(kLockUserB), "held");
    EXPECT_EQ(Making().size(), 2); // B may not remove A's
    EXPECT_EQ(TakeAs(kLockUserA), "held");
    EXPECT_EQ(Making(), QStringList{QFileInfo(sHeld).fileName()});
    ::close(iHeld);
    EXPECT_EQ(TakeAs(kLockUserA), "held");
    EXPECT_EQ(Making(), QStringList());
    // Killed after naming its lock file but before letting the temporary name go: both
    // names stand, of one file nobody holds.
    QFile(Lock()).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chown(lockNative(Lock()).constData(), kLockUserA, kLockGroup), 0);
    ASSERT_EQ(::chmod(lockNative(Lock()).constData(), 0664), 0);
    ASSERT_EQ(::link(lockNative(Lock()).constData(), lockNative(sLeft).constData()), 0);
    EXPECT_EQ(TakeAs(kLockUserB), "held");
    EXPECT_EQ(TakeAs(kLockUserA), "held");
    EXPECT_EQ(Making(), QStringList());
    EXPECT_FALSE(QFile::exists(Lock()));

    // A takes and lets go as fast as it can and is killed at random moments.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> delay(50, 3000);
    for (int iKill = 0; iKill < 40; ++iKill) {
        SCOPED_TRACE(iKill);
        fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const gid_t groups[] = {kLockGroup};
            if (::setgroups(1, groups) != 0 || ::setgid(kLockUserA) != 0 ||
                ::setuid(kLockUserA) != 0)
                ::_exit(1);
            for (;;) {
                plat::CLockFile lock;
                try {
                    lock.Take(Lock(), Guarded());
                } catch (const plat::QvError&) {
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        int iStatus = 0;
        ::waitpid(pid, &iStatus, 0);
        ASSERT_TRUE(WIFSIGNALED(iStatus));
        if (QFile::exists(Lock())) {
            EXPECT_EQ(modeOf(Lock()), 0664u);
        }
        EXPECT_EQ(TakeAs(kLockUserB), "held");
        EXPECT_EQ(TakeAs(kLockUserA), "held");
        EXPECT_EQ(Making(), QStringList());
        if (HasFailure())
            break;
    }
}
