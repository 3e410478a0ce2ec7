#pragma once
// A piece of a test run under another account: a child process switches to the account's
// user id (this needs the super-user, who may take any id; bSwitchable tells whether this
// run may) and sends back the text its function answers. Tests that need an account that
// lacks a permission use it where they run as the super-user, and are skipped elsewhere.

#include <cstdio>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class AnotherAccount {
public:
    explicit AnotherAccount(uid_t aUid) : mUid(aUid) {}
    // The account is also a member of that group, and runs with that umask.
    AnotherAccount& InGroup(gid_t aGroup, mode_t aUmask) {
        mGroup = aGroup;
        mUmask = aUmask;
        return *this;
    }

    // Whether this run may take other accounts' user ids.
    static bool bSwitchable() { return ::geteuid() == 0; }
    // What a run answers when the account's user id could not be taken.
    static inline const QString kCannotSwitch = QStringLiteral("cannot switch");
    // Runs aDo as an account without the super-user's rights (for whom no permission
    // holds) and gives back its answer: in this process when it runs without them, else in
    // a child under the account aUid ("nobody" unless given); kCannotSwitch when that id
    // cannot be taken. What aDo makes must be where that account may make it.
    static QString sWithoutPrivilege(const std::function<QString()>& aDo, uid_t aUid = 65534) {
        return bSwitchable() ? AnotherAccount(aUid).Run(aDo) : aDo();
    }

    // How the child answers: Send writes the answer, and while the child is held waits
    // there until Finish, so whatever the child holds meanwhile stays held.
    class Reply {
    public:
        Reply(int aiAnswers, int aiGo, bool abHold)
            : miAnswers(aiAnswers), miGo(aiGo), mbHold(abHold) {}
        void Send(const QString& asAnswer) {
            const QByteArray ay = QString(asAnswer).toUtf8().replace('\n', '|') + '\n';
            (void)!::write(miAnswers, ay.constData(), static_cast<size_t>(ay.size()));
            if (mbHold) {
                char c = 0;
                (void)!::read(miGo, &c, 1);
            }
        }

    private:
        int miAnswers;
        int miGo;
        bool mbHold;
    };
    using Step = std::function<void(Reply&)>;

    // Runs aDo and waits for its answer; "cannot switch" when the id could not be taken.
    QString Run(const std::function<QString()>& aDo) {
        return Run([aDo](Reply& arReply) { arReply.Send(aDo()); });
    }
    QString Run(const Step& aDo) {
        Start(aDo, false);
        return Finish();
    }
    // Runs aDo, then keeps the child (and whatever it holds) alive until Finish.
    QString Hold(const Step& aDo) {
        Begin(aDo);
        return Answer();
    }
    // Hold in two halves, so that several accounts run at once: Begin starts aDo and
    // returns at once, Answer waits for what it sends.
    void Begin(const Step& aDo) { Start(aDo, true); }
    QString Answer() { return ReadLine(); }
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
    void Start(const Step& aDo, bool abHold) {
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
            Reply reply(answers[1], go[0], abHold);
            const gid_t groups[] = {mGroup};
            if (::setgroups(mGroup == kNoGroup ? 0 : 1, groups) != 0 || ::setgid(mUid) != 0 ||
                ::setuid(mUid) != 0) {
                reply.Send(kCannotSwitch);
            } else {
                ::umask(mUmask);
                aDo(reply);
            }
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
    pid_t mPid = -1;
    int miAnswers = -1;
    int miGo = -1;
    bool mbHolding = false;
};
