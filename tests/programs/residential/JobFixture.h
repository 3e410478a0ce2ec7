#pragma once
// A started residential program over an empty temporary job folder, and small builders
// that put jobs into it: components are added to the building store and the main
// window's tree as the editing commands would, and written with the job files.

#include "app/CProgram.h"

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "platform/core/Settings.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"

#include "TypeCodes.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QTemporaryDir>

class JobFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mDir.isValid());
        msJobDir = mDir.path() + QStringLiteral("/jobs/");
        QDir().mkpath(msJobDir + QStringLiteral("sysres"));
        plat::DeleteSetting(ResidentialEdition().sAppName, QStringLiteral("HeadingLines"));
        plat::SaveSetting(ResidentialEdition().sAppName, QStringLiteral("HeadingLines"),
                          QStringLiteral("jobdir"), msJobDir);
        // "Show Teacher" off: the job list is centred.
        plat::SaveSetting(ResidentialEdition().sAppName, QStringLiteral("HeadingLines"),
                          QStringLiteral("STeach"), QStringLiteral("False"));
        mpProgram = std::make_unique<CProgram>(MakeKit());
        mpProgram->SetProgramEnd([this] { ++miEnded; });
        mpProgram->rBrain().SetStartUpExit([this] { ++miStartUpExits; });
        mpProgram->Start();
    }
    void TearDown() override { mpProgram.reset(); }
    // The kit the program is made with.
    virtual std::unique_ptr<IProgramKit> MakeKit() { return ResidentialKit(); }

    CProgram& P() { return *mpProgram; }
    CAppWide& Store() { return P().rModel().rAppWide(); }
    plat::TreeNodes& Nodes() { return P().rMain().Tree().Nodes(); }

    // A component under the parent's node (the root when asParent is empty), added last.
    std::shared_ptr<CItem> Add(int aiType, const QString& asName, const QString& asParent) {
        auto rItem = P().rModel().rNewItem(aiType);
        rItem->SetsProps(0, asName);
        Store().AddToBldg(rItem);
        plat::TreeNode& node = asParent.isEmpty()
                                   ? Nodes().Add(QString(), plat::tvwLast, rItem->sLUID(), asName)
                                   : Nodes().Add(asParent, plat::tvwChild, rItem->sLUID(), asName);
        node.SetTag(aiType);
        return rItem;
    }
    // A new open job with its header written (the job file exists).
    std::shared_ptr<CItem> NewJob(const QString& asName, const QString& asNumber = QString(),
                                  const QString& asStreet = QString(),
                                  const QString& asComment = QString()) {
        auto rJob = Add(kJob, asName, QString());
        rJob->SetsProps(1, asNumber);
        rJob->SetsProps(8, asStreet);
        rJob->SetsProps(7, asComment);
        EXPECT_TRUE(P().rDataMgr().UpdateDB(*rJob));
        return rJob;
    }
    // Writes the open job and closes it, leaving the program with no job open.
    void CloseJob() {
        P().rDataMgr().SaveAll();
        P().rDataMgr().CloseCurrentJob();
        Store().ClearBldg();
        Nodes().Clear();
    }
    // A closed job file whose header was written at the given OLE date.
    QString WriteJob(const QString& asName, const QString& asNumber, const QString& asStreet,
                     double adModified, const QString& asComment = QString()) {
        P().rDataMgr().SetClock([adModified] { return adModified; });
        auto rJob = NewJob(asName, asNumber, asStreet, asComment);
        const QString sFile = P().rDataMgr().sJobFileName(*rJob);
        CloseJob();
        return sFile;
    }

    QTemporaryDir mDir;
    QString msJobDir;
    std::unique_ptr<CProgram> mpProgram;
    int miEnded = 0;
    int miStartUpExits = 0;
};
