// The commercial defaults file and job records: the built-in templates byte for byte, and
// every commercial type written into a job file and read back.

#include "CommModelFixture.h"
#include "model/CAreaInfo.h"
#include "model/JobRecords.h"
#include "support/WithinATick.h"
#include "support/WriteOver.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

// The bytes of a new commercial defaults file, laid out by hand from the record layouts.
class GoldenDefaults {
public:
    GoldenDefaults() : ay(4588, '\0') {
        text(0, "qvntcomm4000", 12);
        const char* asNames[] = {"Ceiling",
                                 "Design Conditions",
                                 "Door",
                                 "Duct",
                                 "Floor",
                                 "Infilt/Exhaust",
                                 "",
                                 "Lights",
                                 "Miscellaneous",
                                 "Partition",
                                 "People/Vent",
                                 "Skylight",
                                 "4:00 P.M.",
                                 "Wall",
                                 "Window"};
        for (int t = 0; t <= 14; ++t) {
            const int o = iOffset(t);
            text(o, "\r\n ", 3);
            i16(o + 5, -1); // template
            if (t == 6) {
                text(o + 7, "DefaultObj", 12);
                text(o + 19, "", 50); // the name all blanks, nothing else written
                continue;
            }
            i32(o + 7, t);
            text(o + 13, "DefaultObj", 12);
            text(o + 101, asNames[t], 50);
        }
        const int32_t aDesign[] = {1, 2, 94, 22, 75, 72, 112, 33, 21, 50};
        for (int i = 0; i < 10; ++i)
            i32(iOffset(1) + 37 + 4 * i, aDesign[i]);
        text(iOffset(1) + 151, "Sample City", 50);
        i32(iOffset(12) + 37, 3);
        const int32_t aWall[] = {1, 1, 1, 8};
        for (int i = 0; i < 4; ++i)
            i32(iOffset(13) + 37 + 4 * i, aWall[i]);
    }
    // Each record's place: six records, the Job's header, eight records.
    static int iOffset(int t) {
        if (t < 6)
            return 12 + 291 * t;
        if (t == 6)
            return 1758;
        return 2260 + 291 * (t - 7);
    }
    QByteArray ay;

private:
    void text(int o, const char* s, int w) {
        const int n = static_cast<int>(std::strlen(s));
        for (int i = 0; i < w; ++i)
            ay[o + i] = i < n ? s[i] : ' ';
    }
    void i16(int o, int16_t v) {
        for (int i = 0; i < 2; ++i)
            ay[o + i] = static_cast<char>((static_cast<uint16_t>(v) >> (8 * i)) & 0xFF);
    }
    void i32(int o, int32_t v) {
        for (int i = 0; i < 4; ++i)
            ay[o + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    }
};

class CommDefaults : public CommModelFixture {};

TEST_F(CommDefaults, NewDefaultsFileHoldsTheBuiltInTemplates) {
    mDataMgr.LoadDefaults();
    const QByteArray ay = ReadAll(msJobDir + "sysres/sys4000.hdb");
    ASSERT_EQ(ay.size(), 4588);
    const QByteArray ayGolden = GoldenDefaults().ay;
    for (int t = 0; t <= 14; ++t) {
        const int o = GoldenDefaults::iOffset(t);
        const int n = t == 6 ? 502 : 291;
        EXPECT_EQ(ay.mid(o, n), ayGolden.mid(o, n)) << "type " << t;
    }
    EXPECT_EQ(ay.left(12), QByteArray("qvntcomm4000"));

    // Read back as the templates of the fifteen types.
    for (int t = 0; t <= 14; ++t) {
        const auto tmpl = Store().rDefaultObj(t);
        ASSERT_NE(tmpl, nullptr) << t;
        EXPECT_EQ(tmpl->iType(), t);
        EXPECT_TRUE(tmpl->bIsDefault());
        EXPECT_EQ(tmpl->sLUID(), QString("DefaultObj"));
    }
    EXPECT_EQ(Store().rDefaultObjs().Item("1K")->sProps(cip::Design::sLocation),
              QString("Sample City"));
    EXPECT_EQ(Store().rDefaultObj(ctDesign)->iProps(cip::Design::iLatitude), 33);
    EXPECT_EQ(Store().rDefaultObj(ctTime)->iProps(cip::Time::iPeakHour), ph4PM);
    EXPECT_EQ(Store().rDefaultObj(ctTime)->sProps(cip::sName), QString("4:00 P.M."));
    EXPECT_EQ(Store().rDefaultObj(ctWall)->sDir(), QString("N"));
    EXPECT_TRUE(Store().rDefaultObj(ctJob)->sProps(cip::sName).isEmpty());
}

// A defaults file that cannot be used is kept beside as found, the user told once, and
// made again from the built-in templates; an empty one is made again silently.
TEST_F(CommDefaults, UnusableDefaultsFilesAreKeptAsFoundThenMadeAgain) {
    const QByteArray good = GoldenDefaults().ay;
    QByteArray wrongType = good;
    wrongType[12 + 2 * 291 + 7] = 3; // the Door template says it is a Duct
    struct Case {
        const char* sName;
        QByteArray ayFile;
        const char* sSays; // "" when nothing is said
    };
    const Case cases[] = {
        {"empty", QByteArray(), ""},
        {"residential", QByteArray("qvntresi4000") + QByteArray(5000, 'x'),
         "holds those of Quorvent Residential 4."},
        {"a template of another type", wrongType, "is damaged."},
        {"short", good.left(2000), "is damaged."},
    };
    const QString sPath = msJobDir + "sysres/sys4000.hdb";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        QFile::remove(sPath + ".as-found");
        WriteAll(sPath, c.ayFile);
        const size_t iBefore = mPrompts.Shown().size();
        mDataMgr.LoadDefaults();
        EXPECT_TRUE(ReadAll(sPath) == good);
        if (*c.sSays == '\0') {
            EXPECT_EQ(mPrompts.Shown().size(), iBefore);
            EXPECT_FALSE(QFile::exists(sPath + ".as-found"));
            continue;
        }
        ASSERT_EQ(mPrompts.Shown().size(), iBefore + 1);
        EXPECT_TRUE(mPrompts.sLastPrompt().contains(c.sSays));
        EXPECT_TRUE(mPrompts.sLastPrompt().endsWith("kept as " + sPath + ".as-found"));
        EXPECT_TRUE(ReadAll(sPath + ".as-found") == c.ayFile);
        mDataMgr.LoadDefaults();
        EXPECT_EQ(mPrompts.Shown().size(), iBefore + 1);
    }
}

// Defaults that cannot be saved: the message says why, and the file is left as it was.
TEST_F(CommDefaults, WhyTheDefaultsCannotBeSavedIsSaid) {
    const QString sPath = msJobDir + "sysres/sys4000.hdb";
    mDataMgr.LoadDefaults();
    const QByteArray ayBefore = ReadAll(sPath);
    ASSERT_EQ(::chmod(QFile::encodeName(sPath).constData(), 0444), 0);
    EXPECT_FALSE(mDataMgr.SaveDefaults());
    EXPECT_TRUE(mPrompts.sLastPrompt().startsWith(
        "Cannot save the defaults, because the file is read-only:\n" + sPath +
        "\nIf this happens frequently, please call "))
        << mPrompts.sLastPrompt().toStdString();
    EXPECT_TRUE(ReadAll(sPath) == ayBefore);
    QFile::remove(sPath);
    QDir().mkpath(sPath);
    EXPECT_FALSE(mDataMgr.SaveDefaults());
    EXPECT_TRUE(mPrompts.sLastPrompt().startsWith(
        "Cannot save the defaults, because what bears its name is not a file (a folder or a "
        "device, for example):\n" +
        sPath));
}

// Every commercial type with a value in each of its slots, written into a job file
// record by record and read back by another program run.
class CommRecords : public CommModelFixture {
protected:
    static void Fill(CItem& arItem) {
        const int t = arItem.iType();
        for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
            arItem.SetiProps(i, 100 * t + i + 1 - (i == 1 ? 500 : 0));
        for (int16_t i = 1; i < arItem.iSPropsCount(); ++i)
            arItem.SetsProps(i, QStringLiteral("text %1.%2").arg(t).arg(i));
        for (int16_t i = 0; i < arItem.iFValCount(); ++i)
            arItem.SetfVal(i, static_cast<float>(t) + static_cast<float>(i) / 4.0f);
        if (CAreaInfo* p = arItem.rAreaInfo()) {
            p->SetfArea(10.5f * static_cast<float>(t + 1));
            p->SetfFt1(12.0f);
            p->SetfIn1(3.0f);
            p->SetfFt2(9.0f);
            p->SetfIn2(6.0f);
        }
    }
    // A new component under the Job, named "Item <id>".
    static std::shared_ptr<CItem> AddUnderJob(CommRun& arRun, int aiType, int aiId) {
        auto r = arRun.Model.rNewItem(aiType, QStringLiteral("empty"));
        r->SetsLUID(QStringLiteral("CD%1").arg(aiId, 10, 10, QLatin1Char('0')));
        r->SetsProps(cip::sName, QStringLiteral("Item %1").arg(aiId));
        arRun.Store().AddToBldg(r);
        arRun.Tree.SetSelectedItem(&arRun.Tree.Item("AB0000000001"));
        arRun.Host.rAddToTree(*r);
        return r;
    }
    // The job "Diner" (AB0000000001) with a Design Conditions, a wall and a lights
    // component under it (aItemsBkt, named by their types), each written as it was added.
    static void WriteDiner(CommRun& arRun, std::vector<std::shared_ptr<CItem>>& aItemsBkt) {
        auto job = arRun.Model.rNewItem(ctJob, QStringLiteral("empty"));
        job->SetsLUID("AB0000000001");
        job->SetsProps(cip::sName, "Diner");
        arRun.Store().AddToBldg(job);
        arRun.Tree.Add(QString(), plat::tvwLast, "AB0000000001", "Diner").SetTag(ctJob);
        ASSERT_TRUE(arRun.DataMgr->UpdateDB(*job));
        for (const int t : {ctDesign, ctWall, ctLights}) {
            aItemsBkt.push_back(AddUnderJob(arRun, t, t));
            ASSERT_TRUE(arRun.DataMgr->UpdateDB(*aItemsBkt.back()));
        }
    }
    // The user's next write to the Diner: the wall renamed "North Wall", a Misc "Item 77"
    // added (back in aAddedBkt), the Design Conditions deleted, or the job left.
    enum Write { Change, AddOne, Delete, Leave };
    static void NextWrite(CommRun& arRun, const std::vector<std::shared_ptr<CItem>>& aItems,
                          Write aeWrite, std::shared_ptr<CItem>& aAddedBkt) {
        switch (aeWrite) {
        case Change:
            aItems[1]->SetsProps(cip::sName, "North Wall");
            ASSERT_TRUE(arRun.DataMgr->UpdateDB(*aItems[1]));
            break;
        case AddOne:
            aAddedBkt = AddUnderJob(arRun, ctMisc, 77);
            ASSERT_TRUE(arRun.DataMgr->UpdateDB(*aAddedBkt));
            break;
        case Delete:
            arRun.Tree.Remove(aItems[0]->sLUID());
            arRun.Store().RemoveFromBldg(*aItems[0]);
            ASSERT_TRUE(arRun.DataMgr->DeleteItem(*aItems[0]));
            break;
        case Leave:
            ASSERT_TRUE(arRun.DataMgr->SaveBeforeLeaving(false));
            break;
        }
    }
};

TEST_F(CommRecords, EveryTypeComesBackFromItsRecord) {
    auto job = NewJob("Round Trip | Offices");
    job->SetsProps(cip::Job::sCity, "Springfield");
    job->SetsProps(cip::Job::sStreetName, "Main Street");
    ASSERT_TRUE(mDataMgr.UpdateDB(*job));
    // Parents first, as the program always writes them.
    const int aiTypes[] = {ctDesign, ctTime,      ctFloor,   ctWall,     ctWindow,
                           ctDoor,   ctPartition, ctCeiling, ctSkylight, ctDuct,
                           ctPeople, ctInfilt,    ctLights,  ctMisc};
    std::vector<std::shared_ptr<CItem>> items;
    std::shared_ptr<CItem> wall;
    std::shared_ptr<CItem> ceiling;
    for (int t : aiTypes) {
        const auto& parent = t == ctWindow || t == ctDoor ? wall : t == ctSkylight ? ceiling : job;
        auto item = Add(t, QStringLiteral("Item | %1").arg(t), parent);
        Fill(*item);
        if (t == ctDesign)
            item->SetsProps(cip::Design::sLocation, "Sample City | West");
        if (t == ctWall) {
            item->SetsProps(cip::Wall::sGroupLetter, "C");
            wall = item;
        }
        if (t == ctCeiling)
            ceiling = item;
        ASSERT_TRUE(mDataMgr.UpdateDB(*item)) << t;
        items.push_back(item);
    }
    mDataMgr.CloseCurrentJob();

    CommRun run(msJobDir);
    ASSERT_TRUE(run.DataMgr->bLoadJob(QStringLiteral("AB0000000001_Round_Trip___Offices.hdb")));
    ASSERT_EQ(run.Store().rBldg().Count(), 15);
    const auto loadedJob = run.Store().rBuildingItem();
    ASSERT_NE(loadedJob, nullptr);
    EXPECT_EQ(loadedJob->sProps(cip::sName), QString("Round Trip | Offices"));
    EXPECT_EQ(loadedJob->sProps(cip::Job::sCity), QString("Springfield"));
    EXPECT_EQ(loadedJob->sProps(cip::Job::sStreetName), QString("Main Street"));
    for (const auto& original : items) {
        const auto loaded = run.Store().rGetItemByKey(original->sLUID());
        ASSERT_NE(loaded, nullptr) << original->iType();
        const int t = loaded->iType();
        EXPECT_EQ(t, original->iType());
        EXPECT_FALSE(loaded->bIsDefault());
        EXPECT_EQ(loaded->iRecordNumber(), original->iRecordNumber()) << t;
        for (int16_t i = 0; i < loaded->iSPropsCount(); ++i)
            EXPECT_EQ(loaded->sProps(i), original->sProps(i)) << t << " text " << i;
        for (int16_t i = 0; i < loaded->iIPropsCount(); ++i)
            EXPECT_EQ(loaded->iProps(i), original->iProps(i)) << t << " whole " << i;
        for (int16_t i = 0; i < loaded->iFValCount(); ++i)
            EXPECT_EQ(loaded->fValStored(i), original->fValStored(i)) << t << " decimal " << i;
        if (const CAreaInfo* p = loaded->rAreaInfo()) {
            EXPECT_EQ(p->fArea(), original->rAreaInfo()->fArea()) << t;
            EXPECT_EQ(p->fIn2(), 6.0f) << t;
        }
        EXPECT_EQ(loaded->rMyNode().Parent()->Key(), original->rMyNode().Parent()->Key()) << t;
    }
    EXPECT_EQ(run.Store().rGetItemByKey(wall->sLUID())->sProps(cip::Wall::sGroupLetter),
              QString("C"));
}

// Another program renames a copy over the open job's file (as file-sync tools do),
// deletes it or writes other bytes into it (a copy over it, which keeps the file: another
// job's file, or the job with a component changed and the header and length kept). The
// next Change, Add or Delete never writes its record into those bytes: the whole job goes
// to the job's path, what stood there is kept beside it, as it was, and named, and the job
// loads with the change.
TEST_F(CommRecords, AJobFileReplacedDeletedOrWrittenOverUnderTheProgramLosesNoChange) {
    enum How { RenamedOver, Deleted, WrittenOver };
    struct Case {
        const char* sName;
        How eHow;
        QByteArray (*Other)(QByteArray);
        Write eWrite;
    };
    const auto otherName = [](QByteArray ay) {
        return ay.replace(QByteArray("Diner"), QByteArray("Dinex"));
    };
    const auto otherJob = [](QByteArray ay) {
        ay.replace(QByteArray("AB0000000001"), QByteArray("EF0000000042"));
        return ay.left(ay.size() - JobFileLayout::kItemSize);
    };
    const auto otherWall = [](QByteArray ay) {
        return ay.replace(QByteArray("Item 13"), QByteArray("Item 99"));
    };
    const Case cases[] = {
        {"renamed over, then a Change", RenamedOver, otherName, Change},
        {"deleted, then a Change", Deleted, otherName, Change},
        {"another job written over it, then a Change", WrittenOver, otherJob, Change},
        {"another job written over it, then an Add", WrittenOver, otherJob, AddOne},
        {"another job written over it, then a Delete", WrittenOver, otherJob, Delete},
        {"written over, header and length kept, then a Change", WrittenOver, otherWall, Change},
        {"written over, header and length kept, then an Add", WrittenOver, otherWall, AddOne},
        {"written over, header and length kept, then a Delete", WrittenOver, otherWall, Delete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(msJobDir + s);
        auto pRun = std::make_unique<CommRun>(msJobDir);
        CommRun& run = *pRun;
        std::vector<std::shared_ptr<CItem>> items;
        WriteDiner(run, items);
        ASSERT_FALSE(HasFatalFailure());
        const QString sPath = run.DataMgr->sJobFile();
        const QByteArray ayOther = c.Other(ReadAll(sPath));
        ASSERT_NE(ayOther, ReadAll(sPath));
        switch (c.eHow) {
        case Deleted:
            ASSERT_TRUE(QFile::remove(sPath));
            break;
        case RenamedOver:
            WriteAll(msJobDir + "synced.tmp", ayOther);
            ASSERT_EQ(::rename(QFile::encodeName(msJobDir + "synced.tmp").constData(),
                               QFile::encodeName(sPath).constData()),
                      0);
            break;
        case WrittenOver:
            ASSERT_TRUE(bWriteOver(sPath, ayOther));
            break;
        }
        std::shared_ptr<CItem> added;
        NextWrite(run, items, c.eWrite, added);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(run.Prompts.Shown().size(), 1u);
        switch (c.eHow) {
        case Deleted:
            EXPECT_EQ(run.Prompts.sLastPrompt(),
                      "While this Job was open, another program deleted its file. The whole Job, "
                      "with your changes, was saved to its file again:\n" +
                          sPath);
            break;
        case RenamedOver:
            EXPECT_TRUE(run.Prompts.sLastPrompt().endsWith(
                "The file that stood there is kept as:\n" + sPath + ".as-found"));
            break;
        case WrittenOver:
            EXPECT_EQ(run.Prompts.sLastPrompt(),
                      "While this Job was open, another program wrote over its file. The whole "
                      "Job, with your changes, was saved to its file again. What the other "
                      "program had put in the file is kept as:\n" +
                          sPath + ".as-found");
            break;
        }
        if (c.eHow != Deleted) {
            EXPECT_EQ(ReadAll(sPath + ".as-found"), ayOther);
        }
        // The next change goes into the file at the job's path, silently.
        items[2]->SetsProps(cip::sName, "Lights Row");
        ASSERT_TRUE(run.DataMgr->UpdateDB(*items[2]));
        EXPECT_EQ(run.Prompts.Shown().size(), 1u);
        run.DataMgr->CloseCurrentJob();

        CommRun again(msJobDir);
        ASSERT_TRUE(again.DataMgr->bLoadJob(QFileInfo(sPath).fileName()));
        EXPECT_TRUE(again.Prompts.Shown().empty()) << again.Prompts.sLastPrompt().toStdString();
        EXPECT_EQ(again.Store().rBldg().Count(), c.eWrite == Change   ? 4
                                                 : c.eWrite == AddOne ? 5
                                                                      : 3);
        EXPECT_EQ(again.Store().rBuildingItem()->sProps(cip::sName), QString("Diner"));
        const auto name = [&](const std::shared_ptr<CItem>& r) {
            const auto rLoaded = again.Store().rGetItemByKey(r->sLUID());
            return rLoaded ? rLoaded->sProps(cip::sName) : QString("(gone)");
        };
        EXPECT_EQ(name(items[0]), c.eWrite == Delete ? QString("(gone)") : QString("Item 1"));
        EXPECT_EQ(name(items[1]), c.eWrite == Change ? QString("North Wall") : QString("Item 13"));
        EXPECT_EQ(name(items[2]), QString("Lights Row"));
        if (added) {
            EXPECT_EQ(name(added), QString("Item 77"));
        }
    }
}

// Another program writes over the job's file in place within the tick of the file
// system's clock of the program's write of a record (a synchronising tool pulling another
// machine's version), or through a shared mapping of the file: one byte of that last
// record changed, the length and header kept, the file's stamp as the program left it (on
// a clock counting whole seconds, on the coarse clock most kernels date files by, held
// still here, and through a mapping on any file system). The next Change, Add or Delete,
// or leaving the job, still finds it: the other bytes are kept beside the file, the whole
// job goes to the path (told with the user's changes only when the write carried some) and
// the job loads with every change.
TEST_F(CommRecords, AJobFileWrittenOverWithinATickOfARecordWriteLosesNothing) {
    const std::pair<const char*, Write> cases[] = {
        {"then a Change", Change},
        {"then an Add", AddOne},
        {"then a Delete", Delete},
        {"then the job left", Leave},
    };
    for (const TickClock eClock :
         {TickClock::WholeSeconds, TickClock::CoarseTick, TickClock::Mapping})
        for (const auto& [sName, eWrite] : cases) {
            SCOPED_TRACE(std::string(sTickClock(eClock)) + ", " + sName);
            WithinATick tick(eClock);
            for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(msJobDir + s);
            CommRun run(msJobDir);
            std::vector<std::shared_ptr<CItem>> items;
            WriteDiner(run, items);
            ASSERT_FALSE(HasFatalFailure());
            const QString sPath = run.DataMgr->sJobFile();
            tick.BeforeOwnWrite(sPath);
            ASSERT_FALSE(HasFatalFailure());
            items[2]->SetsProps(cip::sName, "Lights A");
            ASSERT_TRUE(run.DataMgr->UpdateDB(*items[2]));
            const qsizetype iAt = ReadAll(sPath).indexOf(QByteArray("Lights A")) + 7;
            ASSERT_GE(iAt, 7);
            QByteArray ayOther;
            tick.WriteOver(sPath, iAt, 'B', ayOther);
            ASSERT_FALSE(HasFatalFailure());

            std::shared_ptr<CItem> added;
            NextWrite(run, items, eWrite, added);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(run.Prompts.Shown().size(), 1u);
            EXPECT_EQ(run.Prompts.sLastPrompt(),
                      QString("While this Job was open, another program wrote over its file. The "
                              "whole Job%1 was saved to its file again. What the other program had "
                              "put in the file is kept as:\n")
                              .arg(eWrite == Leave ? "" : ", with your changes,") +
                          sPath + ".as-found");
            EXPECT_EQ(ReadAll(sPath + ".as-found"), ayOther);
            run.DataMgr->CloseCurrentJob();

            CommRun again(msJobDir);
            ASSERT_TRUE(again.DataMgr->bLoadJob(QFileInfo(sPath).fileName()));
            EXPECT_TRUE(again.Prompts.Shown().empty()) << again.Prompts.sLastPrompt().toStdString();
            const auto name = [&](const std::shared_ptr<CItem>& r) {
                const auto rLoaded = again.Store().rGetItemByKey(r->sLUID());
                return rLoaded ? rLoaded->sProps(cip::sName) : QString("(gone)");
            };
            EXPECT_EQ(name(items[0]), eWrite == Delete ? QString("(gone)") : QString("Item 1"));
            EXPECT_EQ(name(items[1]),
                      eWrite == Change ? QString("North Wall") : QString("Item 13"));
            EXPECT_EQ(name(items[2]), QString("Lights A"));
            if (added) {
                EXPECT_EQ(name(added), QString("Item 77"));
            }
        }
}

} // namespace
