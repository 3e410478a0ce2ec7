#pragma once
// The job-file tests typed over both programs: each program's run without a window over a
// test's own job files (TFiles, a CDataMgr, most often FilesOver some disk steps) with the
// types of its Job and components, the name each program's tests go under, and the fixture
// they start from: a run over an empty job folder in a temporary folder, its prompts, a
// clock of its own and the components a test makes.
//
//     template <class TProgram> class MyFiles : public JobFilesTest<TProgram> {...};
//     using Programs = BothPrograms<FilesOver<MySteps>>;
//     TYPED_TEST_SUITE(MyFiles, Programs, ProgramName);

#include "calc/EnumsR.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "support/FilesOver.h"
#include "support/HeadlessCommercial.h"
#include "support/HeadlessResidential.h"
#include "support/HeadlessSettings.h"
#include "support/PromptQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

// Each program: its run without a window over the job files TFiles, the type of its Job, of
// a component that stands right under the Job (a part) and of one that stands under a part.
template <class TFiles> struct ResidentialFiles {
    using JobFiles = TFiles;
    using Run = HeadlessResidential<NoCalc, TFiles>;
    static constexpr const char* kName = "Residential";
    static constexpr int iJob = itJob;
    static constexpr int iPart = itZone;
    static constexpr int iChild = itRoom;
};
template <class TFiles> struct CommercialFiles {
    using JobFiles = TFiles;
    using Run = HeadlessCommercial<NoCalc, TFiles>;
    static constexpr const char* kName = "Commercial";
    static constexpr int iJob = ctJob;
    static constexpr int iPart = ctFloor;
    static constexpr int iChild = ctWall;
};

// Both programs over the job files TFiles, for TYPED_TEST_SUITE.
template <class TFiles>
using BothPrograms = ::testing::Types<ResidentialFiles<TFiles>, CommercialFiles<TFiles>>;

// A typed test's name: the program's.
struct ProgramName {
    template <class TProgram> static std::string GetName(int) { return TProgram::kName; }
};

template <class TProgram> class JobFilesTest : public ::testing::Test {
protected:
    using Run = typename TProgram::Run;
    static constexpr const char* kJobId = "AB0000000123";

    JobFilesTest() : msJobDir(mTemp.path() + "/jobs/") {
        QDir().mkpath(msJobDir + "sysres");
        mRun = NewRun(mPrompts);
    }

    // A run of the program over the job folder, its job files open, speaking to arPrompts.
    std::unique_ptr<Run> NewRun(PromptQueue& arPrompts) {
        auto run = std::make_unique<Run>(
            HeadlessSettings(Run::sAppName(), msJobDir, mTemp.path() + "/default jobs/"),
            &arPrompts);
        // Each date written differs from the last in every byte's half of it.
        run->OpenFiles().SetClock([this] { return mdClock += 1.0 / 3.0; });
        return run;
    }
    // A new run over the empty job folder asJobDir (made when missing), nothing said yet.
    void StartIn(const QString& asJobDir) {
        msJobDir = asJobDir;
        QDir().mkpath(msJobDir + "sysres");
        StartAgain();
    }
    // A new run over an empty job folder, nothing said yet.
    void StartAgain() {
        for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(msJobDir + s);
        mRun.reset();
        mPrompts = PromptQueue();
        mRun = NewRun(mPrompts);
    }

    typename TProgram::JobFiles& Files() { return *mRun->DataMgr; }
    CAppWide& Store() { return mRun->Store(); }

    // A new Job with a fixed id, in the store and as the tree's root.
    std::shared_ptr<CItem> NewJob(const QString& asName, const QString& asId = kJobId) {
        auto r = mRun->Model.rNewItem(TProgram::iJob, QStringLiteral("empty"));
        r->SetsLUID(asId);
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        mRun->Tree.Add(QString(), plat::tvwLast, asId, asName).SetTag(TProgram::iJob);
        return r;
    }
    // A new component right under the Job, or of the child type under the component
    // apOwner, in the store and the tree, not yet written.
    std::shared_ptr<CItem> Add(const QString& asName, const QString& asId,
                               const CItem* apOwner = nullptr) {
        auto r = mRun->Model.rNewItem(apOwner ? TProgram::iChild : TProgram::iPart,
                                      QStringLiteral("empty"));
        r->SetsLUID(asId);
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        mRun->Tree.SetSelectedItem(apOwner ? mRun->Tree.Find(apOwner->sLUID())
                                           : mRun->Tree.FirstRoot());
        mRun->Host.rAddToTree(*r);
        return r;
    }
    // The job "Smith House" with the components "Main" (CD0000000001, record 1) and
    // "Upstairs" (CD0000000002, record 2), each written as made, nothing said; its Job.
    std::shared_ptr<CItem> WriteJob() {
        auto job = NewJob("Smith House");
        EXPECT_TRUE(Files().UpdateDB(*job));
        for (const auto& r : {Add("Main", "CD0000000001"), Add("Upstairs", "CD0000000002")})
            EXPECT_TRUE(Files().UpdateDB(*r));
        EXPECT_TRUE(mPrompts.Shown().empty()) << mPrompts.sLastPrompt().toStdString();
        return job;
    }
    // Closes the open job and takes it out of the store and the tree.
    void CloseJob() {
        Files().CloseCurrentJob();
        Store().ClearBldg();
        mRun->Tree.Clear();
    }
    // Where the job folder keeps the job asId named asName.
    QString PathOf(const QString& asId, const QString& asName) {
        return msJobDir + Files().sJobFileName(asId, asName);
    }

    static QByteArray ReadAll(const QString& asPath) {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteAll(const QString& asPath, const QByteArray& ay) {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ay);
    }
    // Every name in the folder, links that lead nowhere and hidden files (a lock) too.
    static QStringList AllIn(const QString& asFolder) {
        return QDir(asFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // A folder an account without the super-user's rights may write in, below the test's
    // own: "" when it cannot be made so.
    QString PlainFolder() {
        const QString sBase = mTemp.path() + "/plain/";
        if (::chmod(QFile::encodeName(mTemp.path()).constData(), 0755) != 0 ||
            !QDir().mkpath(sBase) || ::chmod(QFile::encodeName(sBase).constData(), 0777) != 0)
            return QString();
        return sBase;
    }

    QTemporaryDir mTemp;
    QString msJobDir;
    double mdClock = 46000.25;
    PromptQueue mPrompts; // outlives the run, whose job files may still speak when it goes
    std::unique_ptr<Run> mRun;
};
