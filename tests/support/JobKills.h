#pragma once
// A program killed while it writes its job file, for the job-file tests of both programs:
// a change runs in a child process that is killed (SIGKILL) at one of its disk steps (the
// hook its FailingSteps call right before and right after each) or after a moment, and
// every job file the job list then shows is loaded in a run of its own and compared, as a
// text, with the states the job may be in.

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "platform/core/TreeNodes.h"
#include "support/PromptQueue.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The job as loaded: every node in tree order with its parent, name and whole-number
// values, then the store's count.
inline QString JobDump(const plat::TreeNodes& arTree, const CAppWide& arStore) {
    QStringList out;
    const plat::TreeNode* pRoot = arTree.FirstRoot();
    for (const plat::TreeNode* p = pRoot; p;) {
        const auto rItem = arStore.rGetItemByKey(p->Key());
        QString sLine = p->Key() + '<' + (p->Parent() ? p->Parent()->Key() : QString()) + ' ' +
                        (rItem ? rItem->sProps(0) : QStringLiteral("?"));
        for (int16_t i = 0; rItem && i < rItem->iIPropsCount(); ++i)
            sLine += ' ' + QString::number(rItem->iProps(i));
        out << sLine;
        if (p->Child()) {
            p = p->Child();
            continue;
        }
        while (p && p != pRoot && !p->Next())
            p = p->Parent();
        p = (!p || p == pRoot) ? nullptr : p->Next();
    }
    out << QString::number(arStore.rBldg().Count());
    return out.join('\n');
}

// Runs a change in a child process and waits for it to end. The child calls afnChild with
// the hook its disk steps are to call (OnStep), which kills it at the hook's aiKillAt-th
// call (0: never); with aiDelayUs the child is killed after that many microseconds (0:
// never). afnChild answers the child's exit code: 0 when it ran the change. A child that
// ended otherwise than killed or with 0 fails the test.
inline void RunKilledChild(int aiKillAt, int aiDelayUs,
                           const std::function<int(std::function<void()>)>& afnChild) {
    fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int n = 0;
        ::_exit(afnChild([&n, aiKillAt] {
            if (++n == aiKillAt)
                ::raise(SIGKILL);
        }));
    }
    if (aiDelayUs > 0) {
        ::usleep(static_cast<useconds_t>(aiDelayUs));
        ::kill(pid, SIGKILL);
    }
    int iStatus = 0;
    ::waitpid(pid, &iStatus, 0);
    ASSERT_FALSE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) != 0) << WEXITSTATUS(iStatus);
}

// The job files of a folder as a second program finds them: each job file the job list
// shows, loaded in a run of its own (afnNewRun(IHostPrompts*, folder) makes one: a
// headless run with its job files opened), as its dump; a file that does not load whole
// gives its message instead. The list shows no job twice. aCache keeps the dump of each
// file's bytes already loaded (with a fixed clock a state's bytes are always the same);
// apTwins, when given, counts the listings that set a file aside.
template <class TNewRun>
QStringList LoadedJobs(const QString& asDir, TNewRun afnNewRun, QHash<QByteArray, QString>& aCache,
                       int* apTwins = nullptr) {
    QStringList listed;
    {
        PromptQueue prompts;
        auto run = afnNewRun(&prompts, asDir);
        listed = run->DataMgr->ListJobFiles(jlvActive);
        if (apTwins && !prompts.Shown().empty())
            ++*apTwins;
    }
    QSet<QString> ids;
    for (const QString& s : listed) {
        EXPECT_FALSE(ids.contains(s.left(12))) << "listed twice: " << s.toStdString();
        ids.insert(s.left(12));
    }
    listed.sort();
    QStringList out;
    for (const QString& s : listed) {
        QFile file(asDir + s);
        const QByteArray ayFile = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const auto it = aCache.constFind(ayFile);
        if (it != aCache.cend()) {
            out << *it;
            continue;
        }
        PromptQueue prompts;
        auto run = afnNewRun(&prompts, asDir);
        const bool bOK = run->DataMgr->bLoadJob(s) && prompts.Shown().empty();
        out << (bOK ? JobDump(run->Tree, run->Store())
                    : QString("not whole: ") + s + " " + prompts.sLastPrompt());
        aCache.insert(ayFile, out.last());
    }
    return out;
}

// Where a dump first differs from the state nearest to it, for a failure's message.
inline std::string sNearestState(const QString& asDump, const std::set<QString>& aStates) {
    const QStringList got = asDump.split('\n');
    qsizetype iBest = -1;
    QStringList best;
    for (const QString& s : aStates) {
        const QStringList want = s.split('\n');
        qsizetype i = 0;
        while (i < got.size() && i < want.size() && got[i] == want[i])
            ++i;
        if (i > iBest) {
            iBest = i;
            best = want;
        }
    }
    return QString("line %1: got \"%2\", nearest state has \"%3\"")
        .arg(iBest)
        .arg(got.value(iBest), best.value(iBest))
        .toStdString();
}

// A change killed at each of its aiSteps hook calls in turn: afnReset puts the folder back
// as it was before the change, afnRunKilledAt(i) runs the change killed at call i, and
// afnLoaded() gives the job files then found (LoadedJobs). Each must load as one of
// aStates; the first kill that leaves anything else fails the test, and the rest are not
// run.
inline void KillAtEveryStep(int aiSteps, const std::function<void()>& afnReset,
                            const std::function<void(int)>& afnRunKilledAt,
                            const std::function<QStringList()>& afnLoaded,
                            const std::set<QString>& aStates) {
    for (int iStep = 1; iStep <= aiSteps; ++iStep) {
        afnReset();
        afnRunKilledAt(iStep);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "kill at step " << iStep;
        const QStringList loaded = afnLoaded();
        ASSERT_FALSE(loaded.isEmpty()) << "kill at step " << iStep << ": no job file left";
        for (const QString& s : loaded)
            ASSERT_TRUE(aStates.count(s)) << "kill at step " << iStep << " of " << aiSteps << ": "
                                          << sNearestState(s, aStates);
    }
}

// A command that changes many records at once, killed at each of its steps, leaves the job
// as before it or as after it. The folder is put back (afnReset) and the job listed and
// loaded (afnLoaded: LoadedJobs) before the command; then a run of the program (afnNewRun()
// makes one over the folder, its job files over FailingSteps) opens asJobFile and runs the
// command whole (afnApply(run), which fails the test when the command fails), its steps
// counted; the job it leaves must load whole and differ from the one before. Then
// KillAtEveryStep: afnRunKilledAt(i) runs the command in a child killed at step i.
template <class TNewRun, class TApply>
void CheckCommandKilledAtEveryStep(const QString& asJobFile, TNewRun afnNewRun, TApply afnApply,
                                   const std::function<void()>& afnReset,
                                   const std::function<void(int)>& afnRunKilledAt,
                                   const std::function<QStringList()>& afnLoaded) {
    afnReset();
    const QStringList before = afnLoaded();
    int iSteps = 0;
    {
        auto run = afnNewRun();
        ASSERT_TRUE(run->DataMgr->bLoadJob(asJobFile));
        run->DataMgr->bSkipSync = true;
        run->DataMgr->OnStep = [&iSteps] { ++iSteps; };
        afnApply(*run);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    const QStringList after = afnLoaded();
    ASSERT_EQ(before.size(), 1);
    ASSERT_EQ(after.size(), 1);
    ASSERT_FALSE(after[0].startsWith("not whole")) << after[0].toStdString();
    ASSERT_NE(after[0], before[0]);
    ASSERT_GT(iSteps, 0);
    KillAtEveryStep(iSteps, afnReset, afnRunKilledAt, afnLoaded, {before[0], after[0]});
}
