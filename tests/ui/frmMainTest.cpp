#include "ui/frmMain.h"

#include "platform/core/Errors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/residential/ResidentialEdition.h"
#include "RecordingController.h"
#include "support/QtPrinters.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

namespace {

class MainWindow : public ::testing::Test {
protected:
    MainWindow() {
        InstallRecorder([this] { ++iEnded; });
        rec.RecordProgramCommands(form.rCommands());
        cleaner.Install(form);
        form.Load();
        rec.calls.clear();
    }
    ~MainWindow() override {
        form.Uninstall();
        if (form.IsLoaded())
            form.Unload();
    }
    // The recorder takes every event; the window's unloading runs aEnd.
    void InstallRecorder(std::function<void()> aEnd) {
        form.Install(
            {.rController = rec, .rReports = rec, .rResults = rec, .programEnd = std::move(aEnd)});
    }
    QString Last() const { return rec.calls.isEmpty() ? QString() : rec.calls.back(); }

    plat::ScreenOverride screen{15};
    RecordingController rec;
    CCleaner cleaner;
    frmMain form{ResidentialEdition(), {.rSettings = rec, .rKeys = cleaner}};
    int iEnded = 0;
};

// Every menu item reaches its target with the right argument.
TEST_F(MainWindow, MenuItemsReachTheirTargets) {
    struct Row {
        const char* menu;
        int index;
        const char* expected;
    };
    const Row rows[] = {
        {"mnuNewJob", -1, "EV_StartNewJob"},
        {"mnuOpenExisting", -1, "EV_OpenExistingJob"},
        {"mnuCopy", -1, "EV_MakeACopy"},
        {"mnuExit", -1, "EV_Exit"},
        {"mnuByComponentSorting", 1, "EV_ViewComponentReport(1)"},
        {"mnuByComponentSorting", 2, "EV_ViewComponentReport(2)"},
        {"mnuByComponentSorting", 3, "EV_ViewComponentReport(3)"},
        {"mnuByRoom", 1, "EV_ViewByRoomReport(1)"},
        {"mnuByRoom", 2, "EV_ViewByRoomReport(2)"},
        {"mnuByRoom", 3, "EV_ViewByRoomReport(3)"},
        {"mnuByRoom", 4, "EV_ViewByRoomReport(4)"},
        {"mnuByRoom", 5, "EV_ViewByRoomReport(5)"},
        {"mnuByRoom", 6, "EV_ViewByRoomReport(6)"},
        {"mnuHotWater", -1, "EV_ViewHWReport"},
        {"mnuCFMReport", -1, "EV_ViewCFMReport"},
        {"mnuDuctSizer", -1, "EV_SizeDucts"},
        {"mnu45clock", -1, "EV_Rotate(45)"},
        {"mnu90Clock", -1, "EV_Rotate(90)"},
        {"mnu135Clock", -1, "EV_Rotate(135)"},
        {"mnu180Clock", -1, "EV_Rotate(180)"},
        {"mnu45Counter", -1, "EV_Rotate(-45)"},
        {"mnu90Counter", -1, "EV_Rotate(-90)"},
        {"mnu135Counter", -1, "EV_Rotate(-135)"},
        {"mnu180Counter", -1, "EV_Rotate(-180)"},
        {"mnuMobile", -1, "EV_mnuMobileClicked"},
        {"mnuPart", -1, "EV_mnuPartClicked"},
        {"mnuHeading", -1, "EV_StoreHeading"},
        {"mnuSlogan", -1, "EV_StoreSlogan"},
        {"mnubShowTonnage", -1, "SaveMnuShowTons(False)"},
        {"mnubPrinterChoice", -1, "SaveMnuPrinterChoice(True)"},
        {"mnuSetMaxPages", -1, "EV_SetMaxPages"},
        {"mnuTeacher", -1, "EV_ShowTeacher"},
        {"mnuJobDir", -1, "EV_StoreJobDir"},
        {"mnuManualTop", -1, "EV_mnuManualClicked"},
        {"mnuTopVideos", -1, "EV_mnuVideoClicked"},
        {"mnuGenHelp", -1, "ShowGeneralHelp"},
        {"mnuVideo", -1, "EV_mnuVideoClicked"},
        {"mnuManual", -1, "EV_mnuManualClicked"},
        {"mnuFAQ", -1, "EV_mnuFAQClicked"},
        {"mnuAdobe", -1, "EV_mnuAdobeClicked"},
    };
    for (const Row& r : rows) {
        rec.calls.clear();
        form.MenuItem(QString::fromLatin1(r.menu), r.index).Click();
        EXPECT_EQ(rec.calls, QStringList{QString::fromLatin1(r.expected)}) << r.menu;
    }
}

// The menus as the user sees them: captions in order, "*" after a checked item, a
// submenu's items in braces, "-" for a separator line.
QString MenuShape(const QList<QAction*>& aActions) {
    QStringList items;
    for (const QAction* pAction : aActions) {
        QString s = pAction->isSeparator() ? QStringLiteral("-") : pAction->text();
        if (pAction->isChecked())
            s += '*';
        if (pAction->menu())
            s += '{' + MenuShape(pAction->menu()->actions()) + '}';
        items << s;
    }
    return items.join('|');
}

QString MenuBarShape(const frmMain& arForm) {
    const QMenuBar* pBar = arForm.Window()->findChild<QMenuBar*>();
    return pBar ? MenuShape(pBar->actions()) : QString();
}

// The residential menus exactly as the program has always had them.
TEST_F(MainWindow, ResidentialMenusFromTheMenuTable) {
    const QString sDegrees = "45 Degrees|90 Degrees|135 Degrees|180 Degrees";
    const QStringList expected = {
        "&File{Start New Job|Open Existing Job|Make a Copy of This Job|Exit}",
        "&Reports{&By Component{Sorted by Heat &Gain|Sorted by Heat &Loss|&Not Sorted}|"
        "By &Room{&Totals Only|Totals &Only with Sq Ft|&Each Component|"
        "Each Component, &with Sq Ft|Each Component, with &Selections|"
        "Each Component, with Selections, Sq &Ft}}",
        "&Tools{Hot Water Baseboard Sizing|CFM per Room Calculation|Size Ducts|"
        "Rotate Building{Clockwise{" +
            sDegrees + "}|Counter Clockwise{" + sDegrees + "}}}",
        "&Settings{Include Mobile Home Choices|Include Partition Wall Choices|"
        "Set Company &Heading|Set Company &Slogan|Show Tonnage On Reports*|Show Teacher*|"
        "Allow Printer Choice|Max Screen Pages for Reports|Set Job Folder}",
        "&View Manual",
        "&Watch Videos",
        "&Help{General Help|View Instructional Videos|View Manual|Help Site (FAQ)|"
        "Get Adobe Reader|-|&About}",
    };
    EXPECT_EQ(MenuBarShape(form), expected.join('|'));
}

// A window whose program lacks the tutorial, the building options and the residential
// tools: its menus come from its own table, its commands reach the same controller, and
// the toggles of items it lacks do nothing.
// The report commands as "Report(kind,sub-kind)".
class ReportRecorder : public IReportCommands {
public:
    explicit ReportRecorder(QStringList& arCalls) : mrCalls(arCalls) {}
    void EV_ViewReport(int aiKind, int aiSubKind) override {
        mrCalls << QStringLiteral("Report(%1,%2)").arg(aiKind).arg(aiSubKind);
    }

private:
    QStringList& mrCalls;
};

TEST(MainWindowOtherProgram, CommercialMenusRunWithoutTheResidentialItems) {
    plat::ScreenOverride screen{15};
    RecordingController rec;
    ReportRecorder reports{rec.calls};
    frmMain form{CommercialEdition(), {.rSettings = rec}};
    form.Install({.rController = rec, .rReports = reports});
    form.Load();
    const QString sDegrees = "45 degrees|90 degrees|135 degrees|180 degrees";
    const QStringList expected = {
        "&File{Start New Job|Open Existing Job|Make a Copy of This Job|Exit}",
        "&Reports{&Total Only|by Components &Summarized{Sorted By Heat &Gain|"
        "Sorted By Heat &Loss|&Not Sorted}|by Individual  &Components{&Each Component|"
        "Each &Component with Sq. Ft.}}",
        "&Tools{Rotate Building{Clockwise{" + sDegrees + "}|Counter Clockwise{" + sDegrees + "}}}",
        "&Settings{Set Company &Heading|Show Tonnage On Reports*|Allow Printer Choice|"
        "Set Job Folder}",
        "&View Manual",
        "&Watch Videos",
        "&Help{Watch Instructional Videos|View Manual|Help Site (FAQ)|Get Adobe Reader|&About}",
    };
    EXPECT_EQ(MenuBarShape(form), expected.join('|'));

    struct Row {
        const char* menu;
        int index;
        const char* expected;
    };
    const Row rows[] = {
        {"mnuNewJob", -1, "EV_StartNewJob"},
        {"mnuReportTotal", -1, "Report(0,0)"},
        {"mnuByComponentSorting", 3, "Report(2,3)"},
        {"mnuByIndividualLevel", 1, "Report(1,1)"},
        {"mnu135Counter", -1, "EV_Rotate(-135)"},
        {"mnubPrinterChoice", -1, "SaveMnuPrinterChoice(True)"},
        {"mnuVideo", -1, "EV_mnuVideoClicked"},
    };
    for (const Row& r : rows) {
        rec.calls.clear();
        form.MenuItem(QString::fromLatin1(r.menu), r.index).Click();
        EXPECT_EQ(rec.calls.join(','), r.expected) << r.menu;
    }
    // The tutorial's toggle and the general help are the residential program's commands,
    // none of the window's.
    EXPECT_EQ(form.pMenuItem("mnuTeacher"), nullptr);
    EXPECT_FALSE(form.rCommands().bHas("ShowTeacher"));
    EXPECT_FALSE(form.rCommands().bHas("GeneralHelp"));
    form.Uninstall();
    form.Unload();
}

// Commands run by id with their two numbers; a command without a handler runs nothing.
TEST(CommandTarget, RunsRegisteredHandlersByIdAndNothingElse) {
    CCommandTarget target;
    QStringList ran;
    auto note = [&ran](const char* asName) {
        return [&ran, asName](int aiArg, int aiIndex) {
            ran << QStringLiteral("%1 %2 %3").arg(asName).arg(aiArg).arg(aiIndex);
        };
    };
    target.Register("Rotate", note("Rotate"));
    target.Register("Report", note("Report"));
    EXPECT_TRUE(target.Run("Rotate", -90, 0));
    EXPECT_TRUE(target.Run("Report", 1, 3));
    EXPECT_FALSE(target.Run("SizeDucts", 0, 0));
    EXPECT_FALSE(target.Run("rotate", 0, 0));
    // A new handler replaces the old one; an empty one takes the command away.
    target.Register("Report", note("Shown"));
    EXPECT_TRUE(target.Run("Report", 0, 2));
    target.Register("Rotate", {});
    EXPECT_FALSE(target.bHas("Rotate"));
    EXPECT_FALSE(target.Run("Rotate", 45, 0));
    // A handler may take itself away while it runs.
    target.Register("Once", [&](int, int) {
        ran << "Once";
        target.Register("Once", {});
    });
    EXPECT_TRUE(target.Run("Once", 0, 0));
    EXPECT_FALSE(target.Run("Once", 0, 0));
    EXPECT_EQ(ran, (QStringList{"Rotate -90 0", "Report 1 3", "Shown 0 2", "Once"}));
}

// A menu table row whose parent was never made is a fault of the table, named.
TEST(MainWindowOtherProgram, AMenuRowWithoutItsParentIsRefused) {
    plat::ScreenOverride screen{15};
    Edition e = ResidentialEdition();
    e.aMenus.push_back({"mnuStray", "Stray", "mnuNowhere", -1, false, "", 0});
    frmMain form{e};
    try {
        form.Load();
        ADD_FAILURE() << "loaded";
    } catch (const plat::QvError& err) {
        EXPECT_TRUE(err.sText().contains("mnuNowhere"));
    }
}

TEST_F(MainWindow, MenuCaptionsAndDesignCheckMarks) {
    const char* bar[][2] = {{"mnuFile", "&File"},
                            {"mnuReports", "&Reports"},
                            {"mnuTools", "&Tools"},
                            {"mnuSettings", "&Settings"},
                            {"mnuManualTop", "&View Manual"},
                            {"mnuTopVideos", "&Watch Videos"},
                            {"mnuHelp", "&Help"}};
    for (const auto& item : bar)
        EXPECT_EQ(form.MenuItem(QString::fromLatin1(item[0])).Caption(), item[1]);
    EXPECT_EQ(form.MenuItem("mnuByRoom", 6).Caption(), "Each Component, with Selections, Sq &Ft");
    EXPECT_EQ(form.MenuItem("mnu135Counter").Caption(), "135 Degrees");
    EXPECT_TRUE(form.MenuItem("mnubShowTonnage").Checked());
    EXPECT_TRUE(form.MenuItem("mnuTeacher").Checked());
    EXPECT_FALSE(form.MenuItem("mnubPrinterChoice").Checked());
    EXPECT_FALSE(form.MenuItem("mnuMobile").Checked());
    EXPECT_FALSE(form.MenuItem("mnuPart").Checked());
}

// A check-mark item inverts its mark at every click and saves the new state.
TEST_F(MainWindow, CheckMarkMenusToggleAndSave) {
    form.MenuItem("mnubShowTonnage").Click();
    form.MenuItem("mnubShowTonnage").Click();
    EXPECT_EQ(rec.calls, (QStringList{"SaveMnuShowTons(False)", "SaveMnuShowTons(True)"}));
    EXPECT_TRUE(form.MenuItem("mnubShowTonnage").Checked());
}

// The button bars by index: cmdACD 0-3 only, the expander levels, the mover directions.
TEST_F(MainWindow, ButtonBarsRouteByIndex) {
    const char* acd[] = {"EV_AddCurrentObj", "EV_ChangeCurrentObj", "EV_DeleteCurrentObj",
                         "EV_ChangeAll"};
    for (int i = 0; i < 4; ++i) {
        rec.calls.clear();
        form.cmdACD()(i).SetValue(true);
        EXPECT_EQ(rec.calls, QStringList{acd[i]}) << i;
    }
    // An element beyond the four is nobody's.
    rec.calls.clear();
    form.cmdACD().Load().SetValue(true);
    EXPECT_TRUE(rec.calls.isEmpty());
    for (int i = 0; i < 4; ++i) {
        form.cmdTreeEx()(i).SetValue(true);
        EXPECT_EQ(Last(), QStringLiteral("EV_TreeExpanding(%1)").arg(i));
    }
    form.cmdMove()(0).SetValue(true);
    EXPECT_EQ(Last(), "EV_Move(0)");
    form.cmdMove()(1).SetValue(true);
    EXPECT_EQ(Last(), "EV_Move(1)");
    plat::CommandButton& item = form.cmdItemButton().Load();
    item.SetValue(true);
    EXPECT_EQ(Last(), "EV_ItemButtonClick(1)");
    plat::CommandButton& panel = form.cmdA().Load();
    panel.SetTag("PlusArea");
    panel.SetValue(true);
    EXPECT_EQ(Last(), "EV_cmdAClick(PlusArea)");
}

TEST_F(MainWindow, PanelControlsReachTheController) {
    // Lists and combo boxes: the component in view handles the click.
    plat::ListBox& list = form.lst().Load();
    list.AddItem("a");
    list.AddItem("b");
    list.SetListIndex(1);
    EXPECT_EQ(Last(), "EV_LstClick(lst)");
    plat::ComboBox& combo = form.cmbS2Sorted().Load();
    combo.AddItem("x");
    combo.SetListIndex(0);
    EXPECT_EQ(Last(), "EV_LstClick(cmbS2Sorted)");
    plat::ComboBox& editable = form.cmb().Load();
    rec.calls.clear();
    editable.SetText("12");
    EXPECT_EQ(rec.calls, QStringList{"EV_LstClick(cmb)"});
    // Entry boxes mark the panel as edited; a right-aligned box asks the controller,
    // whose screen half decides whether it is an edit.
    rec.calls.clear();
    form.txt().Load().SetText("Smith");
    form.txt3DRt().Load().SetText("4");
    form.txtMultiLine().Load().SetText("note");
    EXPECT_EQ(rec.calls, (QStringList{"AdjustRedACD(1)", "EV_TextChange(1)", "AdjustRedACD(1)"}));
}

// The lists and combo boxes of a window loaded again are new ones that reach the
// controller and the key filter as the first ones did.
TEST_F(MainWindow, ListsAndCombosWorkAfterTheWindowIsLoadedAgain) {
    InstallRecorder(NoProgramEnd);
    for (int iLoad = 0; iLoad < 2; ++iLoad) {
        SCOPED_TRACE(iLoad);
        if (iLoad > 0) {
            ASSERT_TRUE(form.Unload());
            form.Load();
        }
        rec.calls.clear();
        plat::ListBox& sorted = form.LstSorted().Load();
        EXPECT_TRUE(sorted.Sorted());
        sorted.AddItem("b");
        sorted.AddItem("a");
        sorted.SetListIndex(0);
        EXPECT_EQ(sorted.Text(), "a");
        plat::ComboBox& typed = form.ListCmb().Load();
        typed.SetText("7");
        plat::ComboBox& choice = form.cmbS2().Load();
        choice.AddItem("x");
        choice.SetListIndex(0);
        EXPECT_EQ(rec.calls, (QStringList{"EV_LstClick(LstSorted)", "EV_LstClick(ListCmb)",
                                          "EV_LstClick(cmbS2)"}));
        // The key filter sees what is typed into a combo box that takes typing.
        typed.SetHelpContextID(enInputWhole);
        int iKey = 'q';
        typed.Events().KeyPress(typed.Index(), iKey);
        EXPECT_EQ(iKey, 0);
        EXPECT_EQ(form.LstSorted().UBound(), 1);
    }
}

// Dimension boxes and the compass are told apart by their container.
TEST_F(MainWindow, WidgetControlsRouteByContainer) {
    plat::PictureBox& area = form.picCtla().Load();
    plat::PictureBox& perim = form.picCtla().Load();
    rec.pArea = &area;
    rec.pPerim = &perim;
    plat::TextBox& inArea = form.txtB().Load();
    inArea.SetContainer(&area);
    plat::TextBox& inPerim = form.txtB().Load();
    inPerim.SetContainer(&perim);
    plat::TextBox& elsewhere = form.txtB().Load();
    rec.calls.clear();
    inArea.SetText("12");
    inPerim.SetText("3");
    elsewhere.SetText("4");
    EXPECT_EQ(rec.calls,
              (QStringList{"EV_AreaTxtChange(1)", "AdjustRedACD(1)", "EV_PerimTxtChange(2)",
                           "AdjustRedACD(1)", "EV_WidgetTxtChange(3)", "AdjustRedACD(1)"}));
}

// Leaving a box reformats it by its array: a numeric box shows zero as "0 ", a widget's
// dimension box as an empty box, a plain box not at all.
TEST_F(MainWindow, LeavingABoxReformatsByArray) {
    plat::PictureBox& area = form.picCtla().Load();
    rec.pArea = &area;
    plat::TextBox& numeric = form.txt3DRt().Load();
    numeric.SetHelpContextID(enInputWhole);
    numeric.SetText("0");
    plat::TextBox& dimension = form.txtB().Load();
    dimension.SetContainer(&area);
    dimension.SetText("0");
    plat::TextBox& loose = form.txtB().Load();
    loose.SetText("0");
    plat::TextBox& plain = form.txt().Load();
    plain.SetText("1234");
    plat::ComboBox& watts = form.cmb().Load();
    watts.SetTag("LightsWattsPer");
    watts.SetText("1200");
    rec.calls.clear();
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{&numeric, &dimension, &loose, &plain, &watts})
        if (c->Events().LostFocus)
            c->Events().LostFocus(c->Index());
    EXPECT_EQ(numeric.Text(), "0 ");
    EXPECT_EQ(dimension.Text(), "");
    EXPECT_EQ(loose.Text(), "0");
    EXPECT_EQ(plain.Text(), "1234");
    // A box outside the two widgets and an editable combo box are the screen half's:
    // the window hands them on untouched.
    EXPECT_EQ(watts.Text(), "1200");
    EXPECT_EQ(rec.calls.filter("LostFocus"),
              (QStringList{"EV_WidgetTxtLostFocus(2)", "EV_CmbLostFocus(1)"}));
}

TEST_F(MainWindow, TreeEventsAndImages) {
    plat::TreeView& tree = form.Tree();
    plat::TreeNodes& nodes = tree.Nodes();
    const EditionTypeCodes& codes = ResidentialEdition().codes;
    const auto add = [&](const QString& asParent, const QString& asKey, const QString& asText,
                         const QString& asImage, int aiType) -> plat::TreeNode& {
        plat::TreeNode& node = nodes.Add(
            asParent, asParent.isEmpty() ? plat::tvwNext : plat::tvwChild, asKey, asText, asImage);
        node.SetTag(QString::number(aiType));
        return node;
    };
    plat::TreeNode& job = add(QString(), "J1", "Job", "Collapsed", codes.iJob);
    plat::TreeNode& wall = add("J1", "W1", "Wall", "Collapsed", codes.iWall);
    plat::TreeNode& bad = add("J1", "W2", "Wall (2)", "Error", codes.iWall);
    plat::TreeNode& window = add("W2", "N1", "Window", "Leaf", codes.iWindow);
    plat::TreeNode& warn = add("J1", "W3", "Wall (3)", "Warning", codes.iWall);
    plat::TreeNode& design = add("J1", "D1", "Design Conditions", "Leaf", codes.iDesign);
    job.SetExpanded(true);
    EXPECT_EQ(job.Image(), "Expanded");
    job.SetExpanded(false);
    EXPECT_EQ(job.Image(), "CollapsedWithKids");
    wall.SetExpanded(true);
    wall.SetExpanded(false);
    EXPECT_EQ(wall.Image(), "Collapsed");
    bad.SetExpanded(true);
    bad.SetExpanded(false);
    EXPECT_EQ(bad.Image(), "Error");
    warn.SetExpanded(true);
    EXPECT_EQ(warn.Image(), "Warning");
    // A leaf keeps its image whatever its expanded flag (the tree expander sets it on
    // every node).
    for (plat::TreeNode* pLeaf : {&window, &design}) {
        for (const bool bOpen : {true, false}) {
            pLeaf->SetExpanded(bOpen);
            EXPECT_EQ(pLeaf->Image(), "Leaf") << pLeaf->Text().toStdString() << bOpen;
        }
    }

    rec.calls.clear();
    tree.ClickNode(wall);
    EXPECT_EQ(Last(), "EV_TreeNodeClick(W1)");
    int iDelete = plat::vbKeyDelete;
    tree.Events().KeyDown(-1, iDelete, 0);
    EXPECT_EQ(Last(), "EV_TreeDeleteKey");
    rec.calls.clear();
    int iOther = plat::vbKeyA;
    tree.Events().KeyDown(-1, iOther, 0);
    // Delete held with Super or Hyper is the desktop's: no component is offered for deletion.
    tree.Events().KeyDown(-1, iDelete, plat::vbMetaMask);
    tree.Events().KeyDown(-1, iDelete, plat::vbMetaMask | plat::vbShiftMask);
    EXPECT_TRUE(rec.calls.isEmpty());
    form.TabStrip().Tabs(1).SetSelected(true);
    EXPECT_EQ(Last(), "EV_TabStripClick");
}

// While the results are shown, the window swallows every key before any box sees it.
TEST_F(MainWindow, KeysAreSwallowedWhileTheResultsShow) {
    form.Show();
    QApplication::setActiveWindow(form.Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    plat::TextBox& box = form.txt().Load();
    box.SetContainer(&form);
    box.SetVisible(true);
    box.SetFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(box.Widget(), "12");
    EXPECT_EQ(box.Text(), "12");
    rec.bResults = true;
    QTest::keyClicks(box.Widget(), "34");
    EXPECT_EQ(box.Text(), "12");
}

// Closing the window: the controller's unload, every other window unloaded, the program ended.
TEST_F(MainWindow, UnloadSavesClosesOtherWindowsAndEnds) {
    plat::Form other(QStringLiteral("frmHelpGen"));
    other.Show();
    form.Show();
    rec.calls.clear();
    ASSERT_TRUE(form.Unload(plat::vbFormControlMenu));
    EXPECT_EQ(rec.calls, QStringList{"EV_Unload"});
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_EQ(iEnded, 1);
}

// A controller whose unload says the user stays (a job whose file lacks a change): the window
// stays, every other window with it, and the program does not end.
TEST_F(MainWindow, AnUnloadTheControllerRefusesKeepsEveryWindow) {
    plat::Form other(QStringLiteral("frmHelpGen"));
    other.Show();
    form.Show();
    rec.calls.clear();
    rec.bUnload = false;
    EXPECT_FALSE(form.Unload(plat::vbFormControlMenu));
    EXPECT_EQ(rec.calls, QStringList{"EV_Unload"});
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(other.IsLoaded());
    EXPECT_EQ(iEnded, 0);
    // Asked again, the user leaves.
    rec.bUnload = true;
    EXPECT_TRUE(form.Unload(plat::vbFormControlMenu));
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_EQ(iEnded, 1);
}

// A window whose targets are taken back (its program is going) reaches nothing as it
// closes or as its controls are used: no controller, no results frame, no program end.
TEST_F(MainWindow, UninstalledWindowReachesNothing) {
    form.Show();
    rec.bResults = true;
    rec.calls.clear();
    form.Uninstall();
    form.cmdACD()(0).SetValue(true);
    form.txt().Load().SetText("Smith");
    form.MenuItem("mnuNewJob").Click();
    EXPECT_FALSE(form.bResultsShowing());
    ASSERT_TRUE(form.Unload(plat::vbFormControlMenu));
    EXPECT_TRUE(rec.calls.isEmpty()) << rec.calls.join(',').toStdString();
    EXPECT_EQ(iEnded, 0);
}

TEST_F(MainWindow, DesignElementsAndSettings) {
    EXPECT_EQ(form.lbl().LBound(), 1);
    EXPECT_EQ(form.lblStep()(0).Height(), CRunTimeUI::lLblHt());
    EXPECT_EQ(form.txt()(0).Height(), 254);
    const char* acd[] = {"Add", "Change", "Delete", "Change All"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form.cmdACD()(i).Caption(), acd[i]);
        EXPECT_EQ(form.cmdACD()(i).Height(), 345);
        EXPECT_FALSE(form.cmdACD()(i).Visible());
    }
    EXPECT_EQ(form.cmdTreeEx()(3).Caption(), ">>>>");
    EXPECT_EQ(form.cmdMove()(1).Caption(), "Move Down");
    EXPECT_EQ(form.cmdMove()(1).Height(), 225);
    EXPECT_TRUE(form.cmbS2Sorted()(0).Sorted());
    EXPECT_TRUE(form.LstSorted()(0).Sorted());
    EXPECT_EQ(form.ImageListTree().Key(4), "Error");
    EXPECT_EQ(form.ImageListCompass().Count(), 18);
    EXPECT_TRUE(form.KeyPreview());
    EXPECT_EQ(form.rSelectedObjInTree(), nullptr);
}

} // namespace
