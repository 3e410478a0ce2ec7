#pragma once
// What a command of many records does to a job file's bytes, for the job-file tests of
// both programs. The file a command leaves must be the one its records written in place
// would leave: the same length, the header as it was but for its last-modified date, each
// removed component's record flagged (its iDeleted bytes FF FF, nothing else changed), each
// component the command changed rewritten at its own place (the number field then holding
// that place), and every other record, an earlier flagged one among them, byte for byte as
// it was, its number field too. RecordChanges says it as text, so a table of commands
// compares it with what each must do.

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/ChangeAllRule.h"
#include "model/CItem.h"
#include "model/Edition.h"
#include "model/JobRecords.h"
#include "platform/core/TreeNodes.h"
#include "support/CommandWrites.h"
#include "support/JobKills.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <vector>

namespace commandbytes {

// The changes from ayBefore to ayAfter as lines: the length and the header (but for the
// last-modified date) when they changed, then each record that changed: "flagged <id>",
// "rewritten <id> at <n>" (its number field holding its place n) or "changed <id>".
inline QStringList RecordChanges(const QByteArray& ayBefore, const QByteArray& ayAfter) {
    using namespace JobFileLayout;
    QStringList out;
    if (ayAfter.size() != ayBefore.size())
        out << QString("length %1 -> %2").arg(ayBefore.size()).arg(ayAfter.size());
    const qsizetype iDate = kSignatureLength + kModifiedOffset;
    if (ayBefore.left(iDate) != ayAfter.left(iDate) ||
        ayBefore.mid(iDate + 8, kFirstRecordOffset - iDate - 8) !=
            ayAfter.mid(iDate + 8, kFirstRecordOffset - iDate - 8))
        out << "header";
    const qsizetype n =
        (std::min(ayBefore.size(), ayAfter.size()) - kFirstRecordOffset) / kItemSize;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype iAt = kFirstRecordOffset + i * kItemSize;
        const QByteArray b = ayBefore.mid(iAt, kItemSize);
        const QByteArray a = ayAfter.mid(iAt, kItemSize);
        if (a == b)
            continue;
        const ItemRecordView after(a.constData());
        QByteArray flagged = b;
        flagged[kDeletedOffset] = flagged[kDeletedOffset + 1] = char(0xFF);
        if (a == flagged)
            out << "flagged " + after.sLUID();
        else if (after.iDeleted() == 0 && after.iRecordNumber() == i + 1)
            out << QString("rewritten %1 at %2").arg(after.sLUID()).arg(i + 1);
        else
            out << "changed " + after.sLUID();
    }
    return out;
}

inline ino_t iInode(const QString& asPath) {
    struct stat st {};
    return ::stat(QFile::encodeName(asPath).constData(), &st) == 0 ? st.st_ino : 0;
}

inline QByteArray ReadAll(const QString& asPath) {
    QFile f(asPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The types a program's small job is made of: a component that holds walls (and what
// stands above it up to the Job), walls that turn with the building and what a wall owns.
struct Types {
    int iWall;
    int iWindow;
};

// Runs each command of many records on a small job written record by record (every
// number field 0) holding a record flagged by an earlier Delete, and checks the bytes it
// leaves (RecordChanges) and that the job loads back as shown. afnNewRun makes a run of
// the program over the job folder; afnHolder starts its job (the Job written) and gives
// the component walls stand under.
template <class TRun>
void CheckCommandsOfManyRecords(const std::function<std::unique_ptr<TRun>()>& afnNewRun,
                                const std::function<std::shared_ptr<CItem>(TRun&)>& afnHolder,
                                const Types& aTypes) {
    struct Job {
        std::unique_ptr<TRun> run;
        std::vector<std::shared_ptr<CItem>> walls;   // "Wall", "Wall (2)", "Wall (3)", "Side"
        std::vector<std::shared_ptr<CItem>> windows; // two under walls[0], one under walls[3]
    };
    const auto make = [&]() {
        Job j;
        j.run = afnNewRun();
        TRun& r = *j.run;
        const std::shared_ptr<CItem> holder = afnHolder(r);
        int iNext = 0;
        const auto write = [&](int aiType, const QString& asName, const CItem& arUnder,
                               int aiDirection) {
            auto item = r.Model.rNewItem(aiType, QStringLiteral("empty"));
            item->SetsLUID(QStringLiteral("CB%1").arg(++iNext, 10, 10, QLatin1Char('0')));
            item->SetsProps(0, asName);
            if (aiDirection)
                item->SetiProps(r.Model.rItemRules().iDirectionIndex(aiType), aiDirection);
            r.Store().AddToBldg(item);
            r.Tree.SetSelectedItem(&r.Tree.Item(arUnder.sLUID()));
            r.Host.rAddToTree(*item);
            r.Tree.Item(item->sLUID()).SetText(asName);
            EXPECT_TRUE(r.DataMgr->UpdateDB(*item));
            return item;
        };
        // A wall deleted before the command: its record stays, flagged.
        auto gone = write(aTypes.iWall, "Gone", *holder, 4);
        j.walls = {
            write(aTypes.iWall, "Wall", *holder, 8), write(aTypes.iWall, "Wall (2)", *holder, 6),
            write(aTypes.iWall, "Wall (3)", *holder, 2), write(aTypes.iWall, "Side", *holder, 4)};
        j.windows = {write(aTypes.iWindow, "Window", *j.walls[0], 0),
                     write(aTypes.iWindow, "Window (2)", *j.walls[0], 0),
                     write(aTypes.iWindow, "Pane", *j.walls[3], 0)};
        r.Tree.Remove(r.Tree.Item(gone->sLUID()));
        r.Store().RemoveFromBldg(*gone);
        EXPECT_TRUE(r.DataMgr->DeleteItem(*gone));
        return j;
    };
    const auto ids = [](const std::vector<std::shared_ptr<CItem>>& aItems) {
        QStringList as;
        for (const auto& r : aItems)
            as << r->sLUID();
        return as;
    };
    struct Case {
        const char* sName;
        // Runs the command; the components whose records it must flag and rewrite.
        std::function<bool(Job&, QStringList& flagged, QStringList& rewritten)> Run;
    };
    const Case cases[] = {
        {"Rotate",
         [&](Job& j, QStringList&, QStringList& rewritten) {
             rewritten = ids(j.walls);
             return commandwrites::Rotate(*j.run);
         }},
        {"Change All",
         [&](Job& j, QStringList&, QStringList& rewritten) {
             // Every wall but the one in view takes its Change All values.
             const ChangeAllRule* pRule = j.run->Model.rEdition().pChangeAllRule(aTypes.iWall);
             EXPECT_NE(pRule, nullptr);
             std::vector<CItem*> changed;
             for (const auto& rWall : {j.walls[1], j.walls[2], j.walls[3]}) {
                 for (const int16_t iSlot : pRule->aiSlots)
                     rWall->SetiProps(iSlot, j.walls[0]->iProps(iSlot) + 1);
                 changed.push_back(rWall.get());
             }
             rewritten = ids({j.walls[1], j.walls[2], j.walls[3]});
             return j.run->DataMgr->UpdateDB(changed);
         }},
        {"a Delete of a component owning two",
         [&](Job& j, QStringList& flagged, QStringList& rewritten) {
             // Its later siblings close the gap, each taking the name before it.
             flagged = ids({j.windows[0], j.windows[1], j.walls[0]});
             rewritten = ids({j.walls[1], j.walls[2], j.walls[3]});
             return commandwrites::DeleteWithAllItOwns(*j.run, j.walls[0]);
         }},
        {"a Delete of a component owning one",
         [&](Job& j, QStringList& flagged, QStringList&) {
             flagged = ids({j.windows[2], j.walls[3]});
             return commandwrites::DeleteWithAllItOwns(*j.run, j.walls[3]);
         }},
        {"a Delete renumbering one sibling",
         [&](Job& j, QStringList& flagged, QStringList& rewritten) {
             flagged = ids({j.walls[2]});
             rewritten = ids({j.walls[3]});
             return commandwrites::DeleteWithAllItOwns(*j.run, j.walls[2]);
         }},
        {"a Delete renumbering two siblings",
         [&](Job& j, QStringList& flagged, QStringList& rewritten) {
             flagged = ids({j.walls[1]});
             rewritten = ids({j.walls[2], j.walls[3]});
             return commandwrites::DeleteWithAllItOwns(*j.run, j.walls[1]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Job j = make();
        const QString sPath = j.run->DataMgr->sJobFile();
        const QByteArray ayBefore = ReadAll(sPath);
        const ino_t iBefore = iInode(sPath);
        QStringList flagged;
        QStringList rewritten;
        ASSERT_TRUE(c.Run(j, flagged, rewritten));
        const QByteArray ayAfter = ReadAll(sPath);
        // Its records went into a new file that took the job's name, never into the file in
        // place, one after another: a kill leaves the job before the command or after it.
        EXPECT_NE(iInode(sPath), iBefore);
        // Each record's line in the file's order.
        QStringList want;
        for (qsizetype i = 0;
             i < (ayBefore.size() - JobFileLayout::kFirstRecordOffset) / JobFileLayout::kItemSize;
             ++i) {
            const QByteArray b =
                ayBefore.mid(JobFileLayout::kFirstRecordOffset + i * JobFileLayout::kItemSize,
                             JobFileLayout::kItemSize);
            const QString sId = ItemRecordView(b.constData()).sLUID();
            EXPECT_EQ(ItemRecordView(b.constData()).iRecordNumber(), 0) << sId.toStdString();
            if (flagged.contains(sId))
                want << "flagged " + sId;
            else if (rewritten.contains(sId))
                want << QString("rewritten %1 at %2").arg(sId).arg(i + 1);
        }
        EXPECT_EQ(want.size(), flagged.size() + rewritten.size());
        EXPECT_EQ(RecordChanges(ayBefore, ayAfter), want);
        // The job the file holds is the job shown.
        const QString sShown = JobDump(j.run->Tree, j.run->Store());
        const QString sName = QFileInfo(sPath).fileName();
        j.run.reset();
        auto again = afnNewRun();
        ASSERT_TRUE(again->DataMgr->bLoadJob(sName));
        EXPECT_EQ(JobDump(again->Tree, again->Store()), sShown);
        again.reset();
        QFile::remove(sPath);
        QFile::remove(QFileInfo(sPath).absolutePath() + "/current.bak");
    }
}

} // namespace commandbytes
