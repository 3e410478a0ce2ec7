// The saving strategies over a real job file: what each one writes, and what becomes of
// the whole-job strategy's wait, for every event the controller reports.

#include "BrainFixture.h"

#include "app/CSaving.h"
#include "model/CDataMgr.h"
#include "platform/widgets/Timer.h"
#include "programs/residential/CResidentialKit.h"

#include <functional>
#include <QFile>
#include <QFileInfo>

namespace {

class Saving : public BrainFixture {
protected:
    QString sBackup() {
        return QFileInfo(program->rDataMgr().sJobFile()).absoluteDir().filePath("current.bak");
    }
};

TEST_F(Saving, EachEventWritesWhatTheStrategySays) {
    struct Case {
        const char* sEvent;
        std::function<void(ISaving&)> run;
        bool bWholeJobRewrites; // the whole-job strategy writes the job at once
        bool bWaitAfter;        // its two-second wait runs afterwards (it ran before)
    };
    const Case cases[] = {
        {"TreeChanged", [](ISaving& s) { s.TreeChanged(); }, false, true},
        {"JobDeleted", [](ISaving& s) { s.JobDeleted(); }, false, false},
        {"BeforeNewJob", [](ISaving& s) { s.BeforeNewJob(); }, true, false},
        {"BeforeCopy", [](ISaving& s) { s.BeforeCopy(); }, true, true},
        {"AtUnload", [](ISaving& s) { s.AtUnload(); }, true, true},
    };
    MakeHouse();
    CWholeJobSaving& whole = rResidentialKit(*program).rSaving();
    CRecordSaving records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sEvent);
        QFile::remove(sBackup());
        records.TreeChanged();
        c.run(records);
        EXPECT_FALSE(QFileInfo::exists(sBackup()));

        // Something to write: a rewrite of what the file holds leaves it alone.
        room->SetsProps(0, QString("Kitchen ") + c.sEvent);
        whole.bFileSaveNeeded(true);
        c.run(whole);
        EXPECT_EQ(QFileInfo::exists(sBackup()), c.bWholeJobRewrites);
        EXPECT_EQ(whole.tmrSaveFile().Enabled(), c.bWaitAfter);
        if (c.bWaitAfter) {
            EXPECT_EQ(whole.tmrSaveFile().Interval(), 2000);
        }
    }
    whole.bFileSaveNeeded(false);
}

// The residential program with the records-only strategy in place of its own.
class SavingRecordsOnly : public Saving {
protected:
    void SetUp() override {
        mbRecordSaving = true;
        Saving::SetUp();
    }
};

// The controller reports its commands to the strategy it holds; with the records-only
// strategy installed, Add, Delete and Start New Job write records and nothing more.
TEST_F(SavingRecordsOnly, TheControllerUsesTheInstalledStrategy) {
    MakeHouse();
    Add(room, kWall, "Wall");
    EXPECT_FALSE(rResidentialKit(*program).rSaving().tmrSaveFile().Enabled());
    EXPECT_FALSE(QFileInfo::exists(sBackup()));
    const QString sJob = program->rDataMgr().sJobFile();
    brain().EV_StartNewJob();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(sJob).absoluteDir().filePath("current.bak")));
}

} // namespace
