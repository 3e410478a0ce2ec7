#pragma once
// The whole residential program on its real (offscreen) main window, with a recording
// screen half in place of the panels, and small helpers that act as the user does:
// click a node, press an item button, type a name, press Add.

#include "app/CProgram.h"
#include "app/CSaving.h"
#include "app/FakeItemScreen.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/FailingSteps.h"
#include "ui/IResultsPresenter.h"

#include "TypeCodes.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QStringList>

// The residential presenter, counting how often the results frame asks it for its texts.
class CountingPresenter : public IResultsPresenter {
public:
    explicit CountingPresenter(const IResultsPresenter& arInner) : mrInner(arInner) {}
    std::optional<ResultsLabels> Present(const CAppWide& arStore,
                                         const std::vector<CResultsRow>& arTable,
                                         const CItem* apSelected) const override {
        ++iPresented;
        return mrInner.Present(arStore, arTable, apSelected);
    }
    mutable int iPresented = 0;

private:
    const IResultsPresenter& mrInner;
};

// The residential kit with the test's parts in place of some of its own: the recording
// screen half (unless the test asks for the real one over the panels), records-only
// saving when asked, its results presenter counting what the results frame shows, and
// job files over disk steps the test can log.
class BrainTestKit : public CResidentialKit {
public:
    bool bRealScreen = false;
    bool bRecordSaving = false;
    FakeItemScreen* pScreen = nullptr;
    CountingPresenter presenter{CResidentialKit::rResultsPresenter()};

    const IResultsPresenter& rResultsPresenter() const override { return presenter; }
    std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                          CCollection<CSelection>& arSelections) const override {
        return std::make_unique<FailingDataMgr>(arModel, arHost, arSelections,
                                                rEngine().JobFormat());
    }

    ProgramParts MakeParts(CProgram& arCore) override {
        ProgramParts parts = CResidentialKit::MakeParts(arCore);
        mpScreen = std::make_unique<FakeItemScreen>(arCore.rBrain());
        pScreen = mpScreen.get();
        if (!bRealScreen)
            parts.pItemScreen = pScreen;
        if (bRecordSaving)
            parts.pSaving = &mRecords;
        return parts;
    }

private:
    std::unique_ptr<FakeItemScreen> mpScreen;
    CRecordSaving mRecords;
};

class BrainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        auto pKit = std::make_unique<BrainTestKit>();
        kit = pKit.get();
        kit->bRealScreen = mbRealScreen;
        kit->bRecordSaving = mbRecordSaving;
        program = modMain::Main(std::move(pKit));
        program->SetProgramEnd([] {});
        screen = kit->pScreen;
    }
    void TearDown() override { program.reset(); }

    CBrain& brain() { return program->rBrain(); }
    frmMain& f() { return program->rMain(); }
    plat::TreeNodes& tree() { return f().Tree().Nodes(); }
    CAppWide& store() { return program->rModel().rAppWide(); }
    // The job files' disk steps, to log.
    FailingDataMgr& files() { return static_cast<FailingDataMgr&>(program->rDataMgr()); }
    plat::CommandButton& acd(int i) { return f().cmdACD()(i); }

    // A user's click on a node: it becomes selected, then the click is handled.
    void Click(plat::TreeNode& arNode) {
        tree().SetSelectedItem(&arNode);
        brain().EV_TreeNodeClick(arNode);
    }
    void PressItemButton(int aiType) { brain().EV_ItemButtonClick(f().cmdItemButton()(aiType)); }
    plat::TreeNode& Node(const std::shared_ptr<CItem>& arItem) {
        return tree().Item(arItem->sLUID());
    }
    // Adds a component under the owner (a fresh click on it first; none for the Job),
    // named as typed when a name is given.
    std::shared_ptr<CItem> Add(const std::shared_ptr<CItem>& arOwner, int aiType,
                               const QString& asName = QString(),
                               std::function<void(CItem&)> aMore = {}) {
        if (arOwner) {
            brain().ForgetLastClickedNode();
            Click(Node(arOwner));
        }
        PressItemButton(aiType);
        screen->enter = [asName, aMore](CItem& i) {
            if (!asName.isNull())
                i.SetsProps(0, asName);
            if (aMore)
                aMore(i);
        };
        const int iBefore = store().rBldg().Count();
        brain().EV_AddCurrentObj();
        screen->enter = nullptr;
        EXPECT_EQ(store().rBldg().Count(), iBefore + 1);
        std::shared_ptr<CItem> rLast;
        for (const auto& r : store().rBldg())
            rLast = r;
        return rLast;
    }
    // The texts of a node's children, in tree order.
    static QStringList Children(const plat::TreeNode& arNode) {
        QStringList texts;
        for (const plat::TreeNode* p = arNode.Child(); p; p = p->Next())
            texts << p->Text();
        return texts;
    }
    // The four command buttons as "A C D X" with "-" for an unavailable one.
    QString sACD() {
        QString s;
        const char* letters = "ACDX";
        for (int i = 0; i < 4; ++i)
            s += acd(i).Enabled() ? QChar(letters[i]) : QChar('-');
        return s;
    }
    // The enabled item buttons' type codes, in code order.
    std::vector<int> EnabledItemButtons() {
        std::vector<int> a;
        for (int i = 1; i <= 16; ++i)
            if (f().cmdItemButton()(i).Enabled())
                a.push_back(i);
        return a;
    }

    // A job with one zone and one room, the usual start.
    void MakeHouse() {
        job = Add(nullptr, kJob, "Smith");
        zone = Add(job, kZone, "Main");
        room = Add(zone, kRoom, "Kitchen");
    }

    // Set by a derived fixture before SetUp: the real screen half over the panels, the
    // records-only saving.
    bool mbRealScreen = false;
    bool mbRecordSaving = false;
    std::unique_ptr<CProgram> program;
    BrainTestKit* kit = nullptr;
    FakeItemScreen* screen = nullptr;
    std::shared_ptr<CItem> job, zone, room;
};
