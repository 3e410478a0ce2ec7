#pragma once
// A commercial component model as the commercial program's start-up builds it (its
// edition, item rules and store: the commercial program without a window and without its
// calculation), with a tree, settings over a temporary job folder, a job host logging what
// a load asks and the commercial data manager: what the model and job-file tests need.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/COldJobsImportC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessCommercial.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace cip = CommItemProps;

// The import of an older installation with its copy able to fail for chosen names.
class CommTestImport : public COldJobsImportC {
public:
    using COldJobsImportC::COldJobsImportC;
    QStringList FailingNames;

protected:
    bool bCopyToNewName(const QString& asSource, const QString& asDest) override {
        // The old file cannot be read, as a disk that fails would refuse it.
        if (FailingNames.contains(QFileInfo(asSource).fileName()))
            throw plat::ErrnoError(EIO, QStringLiteral("Cannot read"), asSource);
        return COldJobsImportC::bCopyToNewName(asSource, asDest);
    }
};

// One commercial program run over a job folder, with its own prompts and a fixed date
// and clock. The host logs the registrations, the calculation, the validation and the
// click that close a load; it calculates nothing.
struct CommRun : HeadlessCommercial<NoCalc> {
    explicit CommRun(const QString& asJobDir)
        : HeadlessCommercial(HeadlessSettings(sAppName(), asJobDir)) {
        TestPrompts.Use(&Prompts);
        Store().SetToday([] { return QDate(2026, 3, 7); });
        Host.LogSteps(HeadlessHost::stDone | HeadlessHost::stCalc | HeadlessHost::stCheck |
                      HeadlessHost::stClick);
        OpenFiles().SetClock([] { return 46000.25; });
    }
    // The data manager goes while the prompts still stand.
    ~CommRun() {
        DataMgr.reset();
        TestPrompts.Use(nullptr);
    }

    PromptQueue Prompts;
};

class CommModelFixture : public ::testing::Test {
protected:
    CommModelFixture()
        : msJobDir(mTemp.path() + "/jobs/"), mRun(std::make_unique<CommRun>(msJobDir)),
          mModel(mRun->Model), mTree(mRun->Tree), mHost(mRun->Host), mDataMgr(*mRun->DataMgr) {
        QDir().mkpath(msJobDir + "sysres");
    }

    CAppWideC& Store() { return mRun->Store(); }

    // A Job with a fixed id in the store and as the tree's root.
    std::shared_ptr<CItem> NewJob(const QString& asName, const QString& asId = "AB0000000001") {
        auto r = mModel.rNewItem(ctJob, QStringLiteral("empty"));
        r->SetsLUID(asId);
        r->SetsProps(cip::sName, asName);
        Store().AddToBldg(r);
        mTree.Add(QString(), plat::tvwLast, asId, asName).SetTag(ctJob);
        return r;
    }

    // A new component in the store and in the tree under the parent, placed among its
    // siblings by the type order.
    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("empty"));
        r->SetsLUID(QStringLiteral("CD%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        r->SetsProps(cip::sName, asName);
        Store().AddToBldg(r);
        mTree.SetSelectedItem(&mTree.Item(arParent->sLUID()));
        mHost.rAddToTree(*r);
        return r;
    }

    // A component of the type in the store only (no node).
    std::shared_ptr<CItem> Stored(int aiType) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("empty"));
        r->SetsLUID(QStringLiteral("ST%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        Store().AddToBldg(r);
        return r;
    }

    QByteArray ReadAll(const QString& asPath) const {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteAll(const QString& asPath, const QByteArray& ay) const {
        QDir().mkpath(QFileInfo(asPath).path());
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ay);
    }

    QTemporaryDir mTemp;
    QString msJobDir;
    std::unique_ptr<CommRun> mRun;
    CModel& mModel;
    plat::TreeNodes& mTree;
    HeadlessHost& mHost;
    CDataMgr& mDataMgr;
    PromptQueue& mPrompts{mRun->Prompts};
    int miNextId = 0;
};
