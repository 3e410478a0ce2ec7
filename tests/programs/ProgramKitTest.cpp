// Start-up over a program's kit: every part and hook is made, the hooks run in start-up
// order, and a kit that leaves a part out or fails stops start-up with a message naming
// what is missing, before anything is shown. Each program opens the manual the build put
// beside it.

#include "ProgramKits.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "guidance/CHelp.h"
#include "guidance/frmHelpGen.h"
#include "model/CItemRules.h"
#include "model/CNodePlacement.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Settings.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Shell.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/DialogQueue.h"
#include "ui/IEntryPanels.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <QUrl>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using programkits::kKits;

// The program's folder in the build, where its manual is made.
const char* BuildFolder(const programkits::Kit& aKit) {
    return std::string_view(aKit.sName) == "residential" ? QV_RESIDENTIAL_FOLDER
                                                         : QV_COMMERCIAL_FOLDER;
}

// Another kit's engine, which makes no item rules or no node placement when told to.
class EditedEngine : public IEngineKit {
public:
    explicit EditedEngine(const IEngineKit& arInner) : mrInner(arInner) {}
    const Edition& rEdition() const override { return mrInner.rEdition(); }
    CModel::StoreMaker StoreMaker() const override { return mrInner.StoreMaker(); }
    std::unique_ptr<CItemRules> MakeItemRules() const override {
        return bNoItemRules ? nullptr : mrInner.MakeItemRules();
    }
    JobFileFormat JobFormat() const override { return mrInner.JobFormat(); }
    JobFollowUp FollowUp() const override { return mrInner.FollowUp(); }
    std::unique_ptr<CNodePlacement> MakePlacement(const CModel& arModel) const override {
        return bNoPlacement ? nullptr : mrInner.MakePlacement(arModel);
    }

    bool bNoItemRules = false;
    bool bNoPlacement = false;

private:
    const IEngineKit& mrInner;
};

// A kit that hands over another kit's engine and parts after a change.
class EditedKit : public IProgramKit {
public:
    EditedKit(std::unique_ptr<IProgramKit> apInner, std::function<void(ProgramParts&)> aEdit,
              std::function<void(EditedEngine&)> aEditEngine = {})
        : mpInner(std::move(apInner)), mEngine(mpInner->rEngine()), mEdit(std::move(aEdit)) {
        if (aEditEngine)
            aEditEngine(mEngine);
    }
    const IEngineKit& rEngine() const override { return mEngine; }
    CMsgTexts MsgTexts() const override { return mpInner->MsgTexts(); }
    const IResultsPresenter& rResultsPresenter() const override {
        return mpInner->rResultsPresenter();
    }
    std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                          CCollection<CSelection>& arSelections) const override {
        return mpInner->MakeDataMgr(arModel, arHost, arSelections);
    }
    ProgramParts MakeParts(CProgram& arCore) override {
        ProgramParts parts = mpInner->MakeParts(arCore);
        mEdit(parts);
        return parts;
    }

private:
    std::unique_ptr<IProgramKit> mpInner;
    EditedEngine mEngine;
    std::function<void(ProgramParts&)> mEdit;
};

// A kit's steps, with each start-up step noted in arRan as it runs.
class RecordedSteps : public IProgramSteps {
public:
    RecordedSteps(IProgramSteps& arInner, std::vector<std::string>& arRan)
        : mrInner(arInner), mrRan(arRan) {}
    void JobRead() override { mrInner.JobRead(); }
    void JobClosed() override { mrInner.JobClosed(); }
    bool bJobListCentred() const override { return mrInner.bJobListCentred(); }
    bool bReportDialogOpen() const override { return mrInner.bReportDialogOpen(); }
    void BeforeMainScreen() override {
        mrRan.push_back("before main screen");
        mrInner.BeforeMainScreen();
    }
    void MainScreenShown() override {
        mrRan.push_back("main screen shown");
        mrInner.MainScreenShown();
    }
    void AfterFirstJobList(bool abOpen) override {
        mrRan.push_back(abOpen ? "after job list: open" : "after job list: none");
        mrInner.AfterFirstJobList(abOpen);
    }

private:
    IProgramSteps& mrInner;
    std::vector<std::string>& mrRan;
};

// A kit's entry panels, noting when the program draws its own entry widgets.
class RecordedEntryPanels : public IEntryPanels {
public:
    RecordedEntryPanels(IEntryPanels& arInner, std::vector<std::string>& arRan)
        : mrInner(arInner), mrRan(arRan) {}
    QString sAreaCaption(int t) const override { return mrInner.sAreaCaption(t); }
    plat::Container* pTypeFrame(int t) override { return mrInner.pTypeFrame(t); }
    void RefillSkylightAngles(int d) override { mrInner.RefillSkylightAngles(d); }
    void RectangleAdded(float a, float b) override { mrInner.RectangleAdded(a, b); }
    void RedrawPanel(CItem& i) override { mrInner.RedrawPanel(i); }
    void DrawOwnWidgets() override {
        mrRan.push_back("entry widgets");
        mrInner.DrawOwnWidgets();
    }

private:
    IEntryPanels& mrInner;
    std::vector<std::string>& mrRan;
};

class ProgramKit : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& kit : kKits) {
            const QString sApp = kit.make()->rEdition().sAppName;
            plat::DeleteSetting(sApp, "HeadingLines");
            // The tutorial off: the job list alone.
            plat::SaveSetting(sApp, "HeadingLines", "STeach", "False");
        }
    }
    // Leaves the first job list as soon as it shows.
    static void LeaveTheJobList(CProgram& arProgram) {
        arProgram.rBrain().SetStartUpExit([] {});
        QTimer::singleShot(0, [&arProgram] {
            CStartupMgr* pList = arProgram.rBrain().rStartupMgr();
            ASSERT_NE(pList, nullptr);
            pList->rForm().cmd()(frmStartup::kExit).Press();
        });
    }
};

TEST_F(ProgramKit, EachKitMakesEveryPartAndRunsItsHooksInStartUpOrder) {
    for (const auto& kit : kKits) {
        SCOPED_TRACE(kit.sName);
        std::vector<std::string> ran;
        std::optional<RecordedSteps> steps;
        std::unique_ptr<RecordedEntryPanels> entry;
        auto recorded =
            std::make_unique<EditedKit>(kit.make(), [&ran, &steps, &entry](ProgramParts& p) {
                // Nothing may be left out by the kit itself.
                EXPECT_EQ(p.Missing().join(", ").toStdString(), "");
                entry = std::make_unique<RecordedEntryPanels>(*p.pEntryPanels, ran);
                p.pEntryPanels = entry.get();
                steps.emplace(*p.pSteps, ran);
                p.pSteps = &*steps;
            });
        std::unique_ptr<CProgram> program;
        ASSERT_NO_THROW(program = modMain::Main(std::move(recorded)));
        program->SetProgramEnd([] {});
        EXPECT_TRUE(program->rMain().Visible());
        LeaveTheJobList(*program);
        EXPECT_FALSE(program->OpenFirstJob());
        EXPECT_EQ(ran, (std::vector<std::string>{"entry widgets", "before main screen",
                                                 "main screen shown", "after job list: none"}));
        EXPECT_EQ(program->rKit().rEdition().sAppName, kit.make()->rEdition().sAppName);
    }
}

// Where each program's first job list stands, as its steps say: the residential one
// centred while the tutorial is off and at its place beside the tutorial, the commercial
// one at its place always.
TEST_F(ProgramKit, EachProgramPlacesItsFirstJobList) {
    plat::ScreenOverride screen(15, 1024, 768);
    const struct {
        int iKit;
        bool bTeacher;
        bool bCentred;
        int iLeft; // twips, when not centred
    } cases[] = {{0, false, true, 0},
                 {0, true, false, 765},
                 {1, false, false, 1530},
                 {1, true, false, 1530}};
    for (const auto& c : cases) {
        const auto& kit = kKits[c.iKit];
        SCOPED_TRACE(std::string(kit.sName) + (c.bTeacher ? ", tutorial on" : ", tutorial off"));
        plat::SaveSetting(kit.make()->rEdition().sAppName, "HeadingLines", "STeach",
                          c.bTeacher ? "True" : "False");
        auto program = modMain::Main(kit.make());
        program->SetProgramEnd([] {});
        float fLeft = -1;
        float fTop = -1;
        float fWidth = 0;
        float fHeight = 0;
        QTimer::singleShot(0, [&] {
            CStartupMgr* pList = program->rBrain().rStartupMgr();
            ASSERT_NE(pList, nullptr);
            const frmStartup& f = pList->rForm();
            fLeft = f.Left();
            fTop = f.Top();
            fWidth = f.Width();
            fHeight = f.Height();
        });
        LeaveTheJobList(*program);
        EXPECT_FALSE(program->OpenFirstJob());
        if (c.bCentred) {
            EXPECT_NEAR(fLeft, (1024 * 15 - fWidth) / 2, 15);
            EXPECT_NEAR(fTop, (768 * 15 - fHeight) / 2, 15);
        } else {
            EXPECT_EQ(fLeft, c.iLeft);
            EXPECT_EQ(fTop, 1725); // 15 % of 11520 twips
        }
    }
}

TEST_F(ProgramKit, APartLeftOutStopsStartUpWithAMessageNamingIt) {
    const struct {
        const char* sPart;
        std::function<void(ProgramParts&)> drop;
        std::function<void(EditedEngine&)> dropFromEngine = {};
    } cases[] = {
        {"item rules", [](ProgramParts&) {}, [](EditedEngine& e) { e.bNoItemRules = true; }},
        {"node placement", [](ProgramParts&) {}, [](EditedEngine& e) { e.bNoPlacement = true; }},
        {"calculation", [](ProgramParts& p) { p.pCalc = nullptr; }},
        {"screen half", [](ProgramParts& p) { p.pItemScreen = nullptr; }},
        {"guidance", [](ProgramParts& p) { p.guidance = nullptr; }},
        {"tree mover", [](ProgramParts& p) { p.pTreeMover = nullptr; }},
        {"steps", [](ProgramParts& p) { p.pSteps = nullptr; }},
    };
    for (const auto& kit : kKits) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kit.sName) + ": " + c.sPart);
            try {
                modMain::Main(std::make_unique<EditedKit>(kit.make(), c.drop, c.dropFromEngine));
                ADD_FAILURE() << "started without its " << c.sPart;
            } catch (const StartUpError& e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string("The program could not make its ") + c.sPart + ".");
            }
        }
    }
}

// A kit that fails while making its parts, and no kit at all, stop start-up the same way:
// the fault reaches the caller, which tells the user; nothing is left half made.
TEST_F(ProgramKit, AKitThatFailsStopsStartUp) {
    for (const auto& kit : kKits) {
        SCOPED_TRACE(kit.sName);
        auto failing = std::make_unique<EditedKit>(kit.make(), [](ProgramParts&) {
            throw StartUpError("The program could not make its report set.");
        });
        EXPECT_THROW(modMain::Main(std::move(failing)), StartUpError);
        // The program starts afterwards as ever.
        auto program = modMain::Main(kit.make());
        EXPECT_TRUE(program->rMain().Visible());
    }
    EXPECT_THROW(modMain::Main(nullptr), StartUpError);
}

// View Manual, on the menu bar and in the Help menu, opens the manual the build made beside
// each program, and so does the residential help window's manual link. With no manual
// there, each tells the user which file is missing and in which folder, and nothing is
// handed to the desktop.
TEST_F(ProgramKit, ViewManualOpensTheManualBesideTheProgram) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    for (const auto& kit : kKits) {
        for (const bool bBuilt : {true, false}) {
            SCOPED_TRACE(std::string(kit.sName) + (bBuilt ? ", built" : ", missing"));
            const QString sFolder = bBuilt ? QString(BuildFolder(kit)) : empty.path();
            plat::SetProgramFolder(sFolder);
            auto program = modMain::Main(kit.make());
            plat::SetProgramFolder(QString());
            program->SetProgramEnd([] {});
            const QString sName = program->rEdition().sManualFile;
            const QString sManual = sFolder + "/" + sName;
            EXPECT_EQ(program->sManualPath(), sManual);
            if (bBuilt) {
                QFile pdf(sManual);
                ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the build made no manual";
                EXPECT_TRUE(pdf.read(5) == "%PDF-");
            }

            frmMain& f = program->rMain();
            std::vector<std::function<void()>> opens = {
                [&f] { f.MenuItem("mnuManualTop").Click(); },
                [&f] { f.MenuItem("mnuManual").Click(); },
            };
            if (f.pMenuItem("mnuGenHelp"))
                opens.push_back([&] {
                    f.MenuItem("mnuGenHelp").Click();
                    frmHelpGen& help = rResidentialKit(*program).rHelpWindows().rHelp().Window();
                    ASSERT_TRUE(help.Visible());
                    QTest::mouseClick(help.URLManual()->Widget(), Qt::LeftButton);
                });
            QStringList opened;
            plat::SetShellHook([&opened](const QString& s) {
                opened << s;
                return true;
            });
            DialogQueue dialogs;
            for (size_t i = 0; i < opens.size(); ++i) {
                if (!bBuilt)
                    dialogs.ExpectMsgBox(plat::vbOK);
                opens[i]();
            }
            plat::SetShellHook([](const QString&) { return true; });
            if (bBuilt) {
                EXPECT_EQ(opened, QStringList(static_cast<qsizetype>(opens.size()),
                                              QUrl::fromLocalFile(sManual).toString()));
                EXPECT_TRUE(dialogs.Shown().empty());
            } else {
                EXPECT_TRUE(opened.isEmpty());
                ASSERT_EQ(dialogs.Shown().size(), opens.size());
                for (const auto& call : dialogs.Shown())
                    EXPECT_EQ(call.sPrompt, "Cannot open '" + sName +
                                                "': there is no file of that name in the folder '" +
                                                sFolder + "'.");
            }
        }
    }
}

} // namespace
