#pragma once
// The commercial program as the user meets it, made by its own kit, with a fresh job
// folder and settings: components added through the real controller, the way the item
// buttons and the tree reach them. The screen half does not read its panels back yet,
// so a component is added as its type's template stands; a test sets the template's
// values first.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace commtest {

// Commercial type codes.
enum : int {
    kCeiling = 0,
    kDesign = 1,
    kDoor = 2,
    kDuct = 3,
    kFloor = 4,
    kInfilt = 5,
    kJob = 6,
    kLights = 7,
    kMisc = 8,
    kPartition = 9,
    kPeople = 10,
    kSkylight = 11,
    kTime = 12,
    kWall = 13,
    kWindow = 14
};

inline const QString& AppName() {
    static const QString s = QStringLiteral("QuorventComm4");
    return s;
}

inline QString JobFolder() {
    return QDir::homePath() + "/Quorvent Jobs/Commercial 4/";
}

class CommercialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::DeleteSetting(AppName(), "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        program = modMain::Main(MakeKit());
        program->SetProgramEnd([] {});
        program->rBrain().SetStartUpExit([] {});
    }
    void TearDown() override { program.reset(); }
    // The kit the program is made with.
    virtual std::unique_ptr<IProgramKit> MakeKit() {
        return std::make_unique<CCommercialKit>(CommercialEdition());
    }

    CBrain& Brain() { return program->rBrain(); }
    frmMain& Main() { return program->rMain(); }
    CAppWide& Store() { return program->rModel().rAppWide(); }
    plat::TreeNodes& Tree() { return Main().Tree().Nodes(); }
    plat::CommandButton& Button(int aiType) { return Main().cmdItemButton()(aiType); }
    plat::TreeNode& Node(const std::shared_ptr<CItem>& arItem) {
        return Tree().Item(arItem->sLUID());
    }
    // A first click on the node (whatever was clicked before).
    void Show(const std::shared_ptr<CItem>& arItem) {
        Brain().ForgetLastClickedNode();
        Click(Node(arItem));
    }
    void Click(plat::TreeNode& arNode) {
        Tree().SetSelectedItem(&arNode);
        Brain().EV_TreeNodeClick(arNode);
    }
    // Adds a component of the type under the owner (none for the Job): the owner's node
    // clicked, the type's button, the template given its name (and what aSet gives it),
    // then Add. The new component is the one the store took last.
    std::shared_ptr<CItem> Add(const std::shared_ptr<CItem>& arOwner, int aiType,
                               const QString& asName,
                               const std::function<void(CItem&)>& aSet = {}) {
        if (arOwner)
            Show(arOwner);
        Brain().EV_ItemButtonClick(Button(aiType));
        const std::shared_ptr<CItem> rTemplate = Store().rDefaultObj(aiType);
        rTemplate->SetsProps(0, asName);
        if (aSet)
            aSet(*rTemplate);
        const int iBefore = Store().rBldg().Count();
        Brain().EV_AddCurrentObj();
        if (Store().rBldg().Count() == iBefore)
            return nullptr;
        std::shared_ptr<CItem> rLast;
        for (const auto& r : Store().rBldg())
            rLast = r;
        return rLast;
    }
    // A job with its Design Conditions and Time of Peak Load, so it is calculated.
    std::shared_ptr<CItem> AddCalculatedJob(const QString& asName = QStringLiteral("Office")) {
        auto job = Add(nullptr, kJob, asName);
        Add(job, kDesign, "Design Conditions");
        Add(job, kTime, "4:00 P.M.");
        return job;
    }
    // The texts of the node's children, in tree order.
    static QStringList Children(const plat::TreeNode& arNode) {
        QStringList as;
        for (const plat::TreeNode* p = arNode.Child(); p; p = p->Next())
            as << p->Text();
        return as;
    }
    // Add, Change, Delete and Change All as letters, "-" for a disabled one.
    QString sACD() {
        QString s;
        const char* letters = "ACDX";
        for (int i = 0; i < 4; ++i)
            s += Main().cmdACD()(i).Enabled() ? QChar(letters[i]) : QChar('-');
        return s;
    }
    // What is in view: the type code, "T" for a template.
    QString sInView() {
        const auto& r = Brain().rObjInView();
        return r ? QString::number(r->iType()) + (r->bIsDefault() ? "T" : "") : QString("none");
    }
    QByteArray JobBytes() {
        QFile f(program->rDataMgr().sJobFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<CProgram> program;
};

} // namespace commtest
