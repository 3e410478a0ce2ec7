#pragma once
// A user's whole-job journey through the real residential program, written once and run
// by two kinds of input: Qt's test events offscreen (tests/programs/residential) and real
// pointer and keys on a private X display (tests/realinput).
//
// First run: the job list offers only "New Job"; two jobs are entered (Adams with its
// name and street; Smith with its name, street, design conditions, a zone, a room and a
// wall), then File > Exit. Second run: both jobs are listed with name, street and date and
// sort by Name, Street and Last Modified; Smith is loaded and copied (the message, the
// source file unchanged by later edits); Open Existing Job lists all three jobs; Adams
// goes to cold storage and back (an older file of Adams, left by a rename cut short, is
// set aside with one message, and Adams listed once); the copy is deleted; Smith is
// loaded again and File >
// Start New Job leaves an empty tree with only the Job button enabled. The heading dialog
// is opened in both modes. Third run: Smith is loaded and only looked at, then File >
// Exit: its file keeps its bytes and its time, and no lock file stays in the job folder
// (nor after the second run's end). Fourth run: Smith is loaded, another program renames
// a copy over its file (as file-sync tools do), a zone is added (the message names where
// the file found there is kept) and File > Exit; the next start shows the zone, and the
// kept file holds what the other program put there. Fifth run: an older copy of Smith lies
// in the job folder under a name with no id or underscore; the job list shows Smith once, sets
// the copy aside with one message, Smith is loaded, a zone added and File > Exit; the
// next start shows the zone with the rest of the newer Smith, and the copy is kept as it
// was. Screenshots are taken where the input can take them.

#include "app/CProgram.h"
#include "app/CSettings.h"
#include "app/CStartupMgr.h"
#include "app/frmHeading.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/Codec.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/DialogQueue.h"
#include "ui/CArea.h"
#include "ui/CPropList.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

// What a user does, in one of two kinds of input.
class JourneyInput {
public:
    virtual ~JourneyInput() = default;
    // A click (the centre when no point is given) and a double click, in the widget's
    // own pixels.
    virtual void Click(QWidget* apWidget, QPoint aAt = QPoint(-1, -1)) = 0;
    virtual void DoubleClick(QWidget* apWidget, QPoint aAt) = 0;
    // Puts the focus into the box, selects what it holds and types the text over it.
    virtual void TypeInto(QWidget* apBox, const QString& asText) = 0;
    // One key ("Return", "Escape") to the widget that has the focus.
    virtual void Key(const QString& asKey) = 0;
    // One key ("End", "shift+Home", or a character such as "0") to a box the user has
    // just clicked into.
    virtual void KeyInto(QWidget* apBox, const QString& asKey) = 0;
    // A menu item: the menu bar's access key, then the item by its text.
    virtual void Menu(QWidget* apWindow, QChar acAccessKey, const QString& asItem) = 0;
    virtual bool WaitUntil(const std::function<bool()>& aCondition, int aiMilliseconds = 10000) = 0;
    virtual void Screenshot(const QString& asName) = 0;
    // Whether the window has come up as the user sees it (shown, and active where the
    // window system has a say).
    virtual bool bReady(QWidget* apWindow) = 0;
};

// The menu bar action of a window whose text has the access key, and its item.
inline QAction* JourneyMenuItem(QWidget* apWindow, QChar acAccessKey, const QString& asItem,
                                QAction** apTopBkt = nullptr) {
    auto* pBar = apWindow->findChild<QMenuBar*>();
    if (!pBar)
        return nullptr;
    for (QAction* pTop : pBar->actions()) {
        if (!pTop->text().contains(QStringLiteral("&") + acAccessKey, Qt::CaseInsensitive) ||
            !pTop->menu())
            continue;
        if (apTopBkt)
            *apTopBkt = pTop;
        for (QAction* p : pTop->menu()->actions())
            if (QString(p->text()).remove(QLatin1Char('&')) == asItem)
                return p;
    }
    return nullptr;
}

class JobsJourney {
public:
    explicit JobsJourney(JourneyInput& arIn) : in(arIn) {}

    void Run() {
        FirstRun();
        if (::testing::Test::HasFatalFailure())
            return;
        SecondRun();
        if (::testing::Test::HasFatalFailure())
            return;
        ThirdRun();
        if (::testing::Test::HasFatalFailure())
            return;
        FourthRun();
        if (::testing::Test::HasFatalFailure())
            return;
        FifthRun();
    }

private:
    JourneyInput& in;
    std::unique_ptr<CProgram> program;
    int miEnded = 0;
    QString msJobDir; // the job folder, kept past the second run

    frmMain& f() { return program->rMain(); }
    CDrawerR& drawer() { return rResidentialKit(*program).rDrawer(); }
    plat::TreeNodes& tree() { return f().Tree().Nodes(); }
    QWidget* ItemButton(int aiType) { return f().cmdItemButton()(aiType).Widget(); }
    QWidget* Add() { return f().cmdACD()(0).Widget(); }

    void Start() {
        program = modMain::Main(ResidentialKit());
        program->SetProgramEnd([this] { ++miEnded; });
        ASSERT_TRUE(in.WaitUntil([&] { return in.bReady(f().Window()); }, 5000));
    }

    // Runs the act on the job list once it is up. The act must end the list's modal wait
    // (Load or Exit); should it leave the list open, the test fails and Load is pressed
    // for it, so the run goes on.
    void WhenJobListUp(std::function<void(CStartupMgr&)> aAct, bool& abRan) {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [this, poll, aAct, &abRan] {
            CStartupMgr* pList = program->rBrain().rStartupMgr();
            if (!pList || !pList->rForm().IsLoaded() || !pList->rForm().Visible() ||
                !in.bReady(pList->rForm().Window()))
                return;
            poll->stop();
            poll->deleteLater();
            abRan = true;
            aAct(*pList);
            if (pList == program->rBrain().rStartupMgr() && pList->rForm().Visible()) {
                ADD_FAILURE() << "the job list stayed open";
                pList->EV_LoadClick(0);
            }
        });
        poll->start();
    }

    // The rows of the list as they read: name, street, (empty), date.
    static QStringList Rows(CStartupMgr& arList) {
        QStringList rows;
        plat::ListBox& jobs = arList.rForm().lstJobs();
        for (int i = 0; i < jobs.ListCount(); ++i)
            rows << jobs.List(i);
        return rows;
    }
    static QStringList Names(CStartupMgr& arList) {
        QStringList names;
        for (const QString& s : Rows(arList))
            names << s.section(QLatin1Char('\t'), 0, 0);
        return names;
    }
    static QListWidget* ListWidget(plat::ListBox& arList) {
        QWidget* w = arList.Widget();
        auto* p = qobject_cast<QListWidget*>(w);
        return p ? p : w->findChild<QListWidget*>();
    }
    static QListWidget* JobListWidget(CStartupMgr& arList) {
        return ListWidget(arList.rForm().lstJobs());
    }
    // Clicks the entry of a property list that has the text.
    void ClickEntry(CPropList& arList, const QString& asText) {
        plat::ListBox& box = arList.rListBox();
        int i = 0;
        while (i < box.ListCount() && box.List(i) != asText)
            ++i;
        ASSERT_LT(i, box.ListCount()) << asText.toStdString();
        QListWidget* w = ListWidget(box);
        in.Click(w->viewport(), w->visualItemRect(w->item(i)).center());
        ASSERT_TRUE(in.WaitUntil([&] { return box.ListIndex() == i; }));
    }
    // Clicks the row whose name is given.
    void ClickRow(CStartupMgr& arList, const QString& asName) {
        QListWidget* w = JobListWidget(arList);
        const int i = Names(arList).indexOf(asName);
        ASSERT_GE(i, 0) << asName.toStdString();
        in.Click(w->viewport(), w->visualItemRect(w->item(i)).center());
        ASSERT_TRUE(in.WaitUntil([&] { return arList.rForm().lstJobs().ListIndex() == i; }));
    }
    QWidget* Cmd(CStartupMgr& arList, int aiButton) {
        return arList.rForm().cmd()(aiButton).Widget();
    }

    // Replaces a number box's text as a user does in a box that takes digits only (where
    // Ctrl+A is no key it takes): click, End, Shift+Home, then the digits one by one.
    void TypeNumber(QWidget* apBox, const QString& asText) {
        in.Click(apBox);
        in.KeyInto(apBox, QStringLiteral("End"));
        in.KeyInto(apBox, QStringLiteral("shift+Home"));
        for (const QChar c : asText)
            in.KeyInto(apBox, QString(c));
    }
    void TypeInJob(int aiBox, const QString& asText) {
        plat::TextBox* box = drawer().rJob().txtJob[static_cast<size_t>(aiBox)];
        ASSERT_NE(box, nullptr);
        in.TypeInto(box->Widget(), asText);
        ASSERT_TRUE(in.WaitUntil([&] { return box->Text() == asText; }))
            << box->Text().toStdString();
    }
    void TypeInCombo(plat::ComboBox& arCombo, const QString& asText) {
        QLineEdit* edit = arCombo.Widget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        in.TypeInto(edit, asText);
        ASSERT_TRUE(in.WaitUntil([&] { return arCombo.Text() == asText; }));
    }
    void AddAndWait(int aiCount) {
        in.Click(Add());
        ASSERT_TRUE(in.WaitUntil([&] { return tree().Count() == aiCount; }))
            << "tree has " << tree().Count();
    }
    // A Job panel for a new job: name, street number and street name, then Add.
    void AddJob(const QString& asName, const QString& asNumber, const QString& asStreet) {
        TypeInJob(0, asName);
        TypeInJob(1, asNumber);
        TypeInJob(8, asStreet);
        AddAndWait(1);
        EXPECT_EQ(program->rModel().rAppWide().rBuildingItem()->sProps(0), asName);
    }

    QString JobDir() { return program->rSettings().sJobDir(); }
    // The lock files in the job folder (".<id>.lock").
    static QStringList LockFiles(const QString& asDir) {
        return QDir(asDir).entryList({".*.lock"}, QDir::Files | QDir::Hidden);
    }

    void FirstRun() {
        Start();
        if (::testing::Test::HasFatalFailure())
            return;
        bool bRan = false;
        WhenJobListUp(
            [&](CStartupMgr& list) {
                in.Screenshot(QStringLiteral("joblist-first"));
                EXPECT_EQ(Rows(list), QStringList{CStartupMgr::sNewJobRow()});
                EXPECT_EQ(list.rForm().lblTitle().Caption(), "Active Jobs");
                EXPECT_FALSE(list.rForm().cmd()(frmStartup::kDelete).Enabled());
                // Enter is Load.
                in.Key(QStringLiteral("Return"));
            },
            bRan);
        ASSERT_TRUE(program->OpenFirstJob());
        ASSERT_TRUE(bRan);
        EXPECT_EQ(program->rModel().rAppWide().sBuildingLUID(), "NewJob");

        // Adams: the Job alone.
        AddJob("Adams", "12", "Oak Avenue");
        // File > Start New Job, then Smith with the rest.
        in.Menu(f().Window(), QLatin1Char('f'), QStringLiteral("Start New Job"));
        ASSERT_TRUE(in.WaitUntil([&] { return tree().Count() == 0; }));
        AddJob("Smith", "4", "Elm Street");
        in.Click(ItemButton(itDesign));
        in.Click(drawer().rDesign().cmdDesUseThisSet->Widget());
        ASSERT_TRUE(in.WaitUntil([&] { return !drawer().rDesign().txtDesCity->Text().isEmpty(); }));
        // A summer temperature of 999999: the box refuses the fifth and the sixth digit, each
        // with its reason, and never shows what could not be stored.
        plat::TextBox& summer = *drawer().rDesign().txtDesOutSummer;
        {
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            dialogs.ExpectMsgBox(plat::vbOK);
            TypeNumber(summer.Widget(), "999999");
            ASSERT_TRUE(in.WaitUntil([&] { return dialogs.Shown().size() == 2; }, 5000))
                << summer.Text().toStdString();
            EXPECT_EQ(dialogs.sLastPrompt(),
                      "The summer outdoor temperature can be at most 32,767.");
            EXPECT_EQ(summer.Text(), "9999");
        }
        TypeNumber(summer.Widget(), "91");
        ASSERT_TRUE(in.WaitUntil([&] { return summer.Text() == "91"; }));
        AddAndWait(2);
        {
            CAppWide::rItem rDesign;
            ASSERT_TRUE(program->rModel().rAppWide().bGetDesign(rDesign));
            EXPECT_EQ(rDesign->iProps(2), 91);
        }
        in.Click(ItemButton(itZone));
        TypeInCombo(*drawer().rZone().cmbZoneName, "Upstairs");
        AddAndWait(3);
        in.Click(ItemButton(itRoom));
        TypeInCombo(*drawer().rRoom().cmbRoomName, "Bedroom");
        AddAndWait(4);
        // A north wall of logs, 10 ft by 8 ft, its area added up by the widget.
        in.Click(ItemButton(itWall));
        ClickEntry(*drawer().rWall().rLstWallType, "Logs");
        CArea& area = program->rArea();
        in.TypeInto(area.rTxtFt1()->Widget(), "10");
        in.TypeInto(area.rTxtFt2()->Widget(), "8");
        in.Click(area.rCmdPlus()->Widget());
        ASSERT_TRUE(in.WaitUntil([&] { return area.rTxtArea()->Text().trimmed() == "80"; }))
            << area.rTxtArea()->Text().toStdString();
        // An area of 99999999999 would make loads too large to calculate: Add refuses it,
        // says why and stores nothing.
        plat::TextBox& areaBox = *area.rTxtArea();
        TypeNumber(areaBox.Widget(), "99999999999");
        {
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            in.Click(Add());
            ASSERT_TRUE(in.WaitUntil([&] { return dialogs.Shown().size() == 1; }, 5000));
            EXPECT_TRUE(dialogs.sLastPrompt().contains("too large to calculate"))
                << dialogs.sLastPrompt().toStdString();
        }
        EXPECT_EQ(tree().Count(), 4);
        EXPECT_EQ(program->rModel().rAppWide().rBldg().Count(), 4);
        // The area retyped as 8; leaving the box shows it formatted, "8 "; a 0 typed after
        // it makes 80, as the user means. (The window is active, so clicks move the focus.)
        f().Window()->activateWindow();
        ASSERT_TRUE(in.WaitUntil([&] { return f().Window()->isActiveWindow(); }));
        TypeNumber(areaBox.Widget(), "8");
        in.Click(area.rTxtFt1()->Widget());
        ASSERT_TRUE(in.WaitUntil([&] { return areaBox.Text() == "8 "; }))
            << areaBox.Text().toStdString();
        in.Click(areaBox.Widget(),
                 QPoint(areaBox.Widget()->width() - 3, areaBox.Widget()->height() / 2));
        in.KeyInto(areaBox.Widget(), QStringLiteral("0"));
        ASSERT_TRUE(in.WaitUntil([&] { return areaBox.Text() == "80"; }))
            << areaBox.Text().toStdString();
        AddAndWait(5);
        ASSERT_NE(tree().SelectedItem(), nullptr);
        EXPECT_EQ(tree().SelectedItem()->Text(), "N Wall");
        EXPECT_EQ(tree().SelectedItem()->Parent()->Text(), "Bedroom");
        EXPECT_EQ(program->rBrain().rObjInView()->sProps(0), "N Wall");
        EXPECT_FLOAT_EQ(program->rBrain().rObjInView()->rAreaInfo()->fArea(), 80.0f);
        in.Screenshot(QStringLiteral("smith-entered"));

        // File > Exit writes the defaults file and the job, and ends the program.
        const QString sDefaults = program->rDataMgr().sDefaultsFile();
        QFile::remove(sDefaults);
        in.Menu(f().Window(), QLatin1Char('f'), QStringLiteral("Exit"));
        ASSERT_TRUE(in.WaitUntil([&] { return miEnded == 1; }, 5000));
        EXPECT_TRUE(QFileInfo::exists(sDefaults));
        program.reset();
        miEnded = 0;
    }

    void SecondRun() {
        Start();
        if (::testing::Test::HasFatalFailure())
            return;
        const QString sToday = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        bool bRan = false;
        WhenJobListUp(
            [&](CStartupMgr& list) {
                // Newest first: Smith, then Adams, each with its street and date.
                const QStringList rows = Rows(list);
                EXPECT_EQ(rows.size(), 3);
                if (rows.size() == 3) {
                    EXPECT_EQ(rows[1].section('\t', 0, 1), "Smith\t4 Elm Street");
                    EXPECT_EQ(rows[2].section('\t', 0, 1), "Adams\t12 Oak Avenue");
                    EXPECT_TRUE(rows[1].section('\t', 3).startsWith(sToday))
                        << rows[1].toStdString();
                }
                const auto sorted = [&](int aiBy, const QStringList& asNames) {
                    // On the option's round button, which takes the click.
                    QWidget* opt = list.rForm().optSortBy()(aiBy).Widget();
                    in.Click(opt, QPoint(7, opt->height() / 2));
                    EXPECT_TRUE(in.WaitUntil([&] { return Names(list).mid(1) == asNames; }))
                        << "sort " << aiBy << ": " << Names(list).join('|').toStdString();
                    EXPECT_EQ(Names(list).value(0), CStartupMgr::sNewJobRow());
                };
                sorted(0, {"Adams", "Smith"});
                // The street column sorts by the street name: Elm before Oak.
                sorted(1, {"Smith", "Adams"});
                sorted(2, {"Smith", "Adams"});
                ClickRow(list, "Smith");
                EXPECT_TRUE(list.rForm().cmd()(frmStartup::kDelete).Enabled());
                in.Screenshot(QStringLiteral("joblist-active"));
                in.Click(Cmd(list, frmStartup::kLoad));
            },
            bRan);
        ASSERT_TRUE(program->OpenFirstJob());
        ASSERT_TRUE(bRan);
        ASSERT_NE(program->rModel().rAppWide().rBuildingItem(), nullptr);
        EXPECT_EQ(program->rModel().rAppWide().rBuildingItem()->sProps(0), "Smith");
        EXPECT_EQ(tree().Count(), 5);
        // The wall came back whole from the file.
        for (const auto& r : program->rModel().rAppWide().rBldg().Items()) {
            if (r->iType() == itWall) {
                EXPECT_EQ(r->sProps(0), "N Wall");
                EXPECT_FLOAT_EQ(r->rAreaInfo()->fArea(), 80.0f);
            }
        }
        const QString sSource = program->rDataMgr().sJobFile();

        // Make a Copy: the message, then the copy is the open job.
        {
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            in.Menu(f().Window(), QLatin1Char('f'), QStringLiteral("Make a Copy of This Job"));
            ASSERT_TRUE(in.WaitUntil([&] { return dialogs.Shown().size() == 1; }, 5000));
            EXPECT_EQ(dialogs.Shown()[0].sTitle, "Make A Copy");
            EXPECT_TRUE(dialogs.Shown()[0].sPrompt.startsWith(
                "I have made a copy of Smith and loaded it in.  This new job is currently named "
                "Smith [Copy 1]."));
        }
        EXPECT_EQ(tree().FirstRoot()->Text(), "Smith [Copy 1]");
        EXPECT_NE(program->rDataMgr().sJobFile(), sSource);
        const QByteArray aySource = [&] {
            QFile file(sSource);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        ASSERT_FALSE(aySource.isEmpty());
        // A later edit goes to the copy; the autosave runs; the source stays as it was.
        in.Click(ItemButton(itZone));
        TypeInCombo(*drawer().rZone().cmbZoneName, "Downstairs");
        AddAndWait(6);
        ASSERT_TRUE(in.WaitUntil(
            [&] { return !rResidentialKit(*program).rSaving().tmrSaveFile().Enabled(); },
            5000)); // the autosave ran
        {
            QFile file(sSource);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), aySource);
        }

        // The heading dialog in both modes, opened over the active main window.
        f().Window()->activateWindow();
        ASSERT_TRUE(in.WaitUntil([&] { return f().Window()->isActiveWindow(); }));
        in.Menu(f().Window(), QLatin1Char('s'), QStringLiteral("Set Company Heading"));
        frmHeading& heading = program->rHeadingDialog().rHeadingForm();
        ASSERT_TRUE(in.WaitUntil([&] { return heading.IsLoaded() && heading.Visible(); }));
        EXPECT_EQ(heading.Window()->windowTitle(), "Set the Heading");
        in.Screenshot(QStringLiteral("heading"));
        // A click on the main window leaves the dialog above it: the main window owns it.
        in.Click(f().picMsg().Widget());
        ASSERT_NE(heading.Window()->windowHandle(), nullptr);
        EXPECT_EQ(heading.Window()->windowHandle()->transientParent(),
                  f().Window()->windowHandle());
        EXPECT_TRUE(heading.Visible());
        in.Screenshot(QStringLiteral("heading-after-main-click"));
        in.Click(program->rHeadingDialog().pCancel()->Widget());
        ASSERT_TRUE(in.WaitUntil([&] { return !heading.IsLoaded(); }));
        f().Window()->activateWindow();
        ASSERT_TRUE(in.WaitUntil([&] { return f().Window()->isActiveWindow(); }));
        in.Menu(f().Window(), QLatin1Char('s'), QStringLiteral("Set Company Slogan"));
        ASSERT_TRUE(in.WaitUntil([&] { return heading.IsLoaded() && heading.Visible(); }));
        EXPECT_EQ(heading.Window()->windowTitle(), "Set the Slogan");
        EXPECT_EQ(heading.Window()->windowHandle()->transientParent(),
                  f().Window()->windowHandle());
        in.Screenshot(QStringLiteral("slogan"));
        in.Click(program->rHeadingDialog().pCancel()->Widget());
        ASSERT_TRUE(in.WaitUntil([&] { return !heading.IsLoaded(); }));

        // An older file of Adams beside its own, as a rename cut short leaves it: the list
        // sets it aside, says so once and shows Adams once.
        const QStringList asAdams = QDir(JobDir()).entryList({"*_Adams.rld"}, QDir::Files);
        ASSERT_EQ(asAdams.size(), 1);
        const QString sOlderAdams = JobDir() + asAdams[0].left(12) + "_Adams_Before.rld";
        {
            QFile file(JobDir() + asAdams[0]);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray ay = file.readAll();
            QByteArray ayDate;
            plat::putF64(ayDate, 0, plat::getF64(ay, 12 + 494) - 1.0);
            ay.replace(12 + 494, 8, ayDate);
            QFile older(sOlderAdams);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write(ay);
        }
        DialogQueue twins;
        twins.ExpectMsgBox(plat::vbOK);

        // File > Open Existing Job: all three jobs; Adams to cold storage and back; the
        // copy deleted; Smith loaded.
        bRan = false;
        WhenJobListUp(
            [&](CStartupMgr& list) {
                EXPECT_EQ(Names(list).mid(1), QStringList({"Smith [Copy 1]", "Smith", "Adams"}));
                EXPECT_EQ(twins.Shown().size(), 1u);
                EXPECT_TRUE(twins.sLastPrompt().startsWith("A job was found in two files"))
                    << twins.sLastPrompt().toStdString();
                EXPECT_TRUE(QFileInfo::exists(sOlderAdams + ".older"));
                ClickRow(list, "Adams");
                in.Click(Cmd(list, frmStartup::kMove));
                EXPECT_TRUE(in.WaitUntil([&] { return !Names(list).contains("Adams"); }));
                EXPECT_TRUE(QFileInfo::exists(JobDir() + "ColdStorage"));
                in.Click(Cmd(list, frmStartup::kView));
                EXPECT_TRUE(in.WaitUntil(
                    [&] { return list.rForm().lblTitle().Caption() == "Jobs in Cold Storage"; },
                    2000));
                EXPECT_EQ(Names(list), QStringList({"Adams"}));
                EXPECT_FALSE(list.rForm().cmd()(frmStartup::kLoad).Enabled());
                in.Screenshot(QStringLiteral("joblist-cold"));
                in.Click(Cmd(list, frmStartup::kMove));
                EXPECT_TRUE(in.WaitUntil([&] { return Names(list).isEmpty(); }));
                in.Click(Cmd(list, frmStartup::kView));
                EXPECT_TRUE(in.WaitUntil([&] { return Names(list).contains("Adams"); }));
                EXPECT_EQ(list.rForm().lblTitle().Caption(), "Active Jobs");
                ClickRow(list, "Smith [Copy 1]");
                in.Click(Cmd(list, frmStartup::kDelete));
                EXPECT_TRUE(in.WaitUntil(
                    [&] {
                        return Names(list).mid(1) == QStringList({"Smith", "Adams"});
                    },
                    2000));
                // A double click on a row loads it.
                QListWidget* w = JobListWidget(list);
                const int i = Names(list).indexOf("Smith");
                in.DoubleClick(w->viewport(), w->visualItemRect(w->item(i)).center());
            },
            bRan);
        in.Menu(f().Window(), QLatin1Char('f'), QStringLiteral("Open Existing Job"));
        ASSERT_TRUE(in.WaitUntil([&] { return bRan && !program->rBrain().rStartupMgr(); }, 20000));
        ASSERT_NE(program->rModel().rAppWide().rBuildingItem(), nullptr);
        EXPECT_EQ(program->rModel().rAppWide().rBuildingItem()->sProps(0), "Smith");
        EXPECT_EQ(tree().Count(), 5);
        EXPECT_EQ(QDir(JobDir()).entryList({"*_*.rld"}, QDir::Files).size(), 2);

        // File > Start New Job: an empty tree, only the Job button enabled.
        in.Menu(f().Window(), QLatin1Char('f'), QStringLiteral("Start New Job"));
        ASSERT_TRUE(in.WaitUntil([&] { return tree().Count() == 0; }));
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(f().cmdItemButton()(i).Enabled(), i == itJob) << i;
        EXPECT_FALSE(f().cmdMove()(0).Enabled());
        EXPECT_FALSE(f().cmdMove()(1).Enabled());
        in.Screenshot(QStringLiteral("new-job"));
        // Each job opened or copied on the way was closed: none left its lock file.
        EXPECT_EQ(LockFiles(JobDir()), QStringList());
        msJobDir = JobDir();
        f().Unload();
        program.reset();
    }

    // Smith loaded and only looked at, then File > Exit: the file stays as it was, time
    // included, and the clean end leaves no lock file.
    void ThirdRun() {
        const QStringList asSmith = QDir(msJobDir).entryList({"*_Smith.rld"}, QDir::Files);
        ASSERT_EQ(asSmith.size(), 1);
        const QString sSmith = msJobDir + asSmith[0];
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        {
            QFile file(sSmith);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const QByteArray ay = [&] {
            QFile file(sSmith);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        StartWithSmith();
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(program->rDataMgr().sJobFile(), sSmith);
        EXPECT_EQ(tree().Count(), 5);
        EXPECT_EQ(LockFiles(msJobDir).size(), 1); // held while the job is open
        in.Screenshot(QStringLiteral("smith-viewed"));
        ExitProgram();
        if (::testing::Test::HasFatalFailure())
            return;
        QFile file(sSmith);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ay);
        EXPECT_EQ(QFileInfo(sSmith).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
        EXPECT_EQ(LockFiles(msJobDir), QStringList());
    }

    // Starts the program and loads Smith from the job list.
    void StartWithSmith() {
        miEnded = 0;
        Start();
        if (::testing::Test::HasFatalFailure())
            return;
        bool bRan = false;
        WhenJobListUp(
            [&](CStartupMgr& list) {
                ClickRow(list, "Smith");
                in.Click(Cmd(list, frmStartup::kLoad));
            },
            bRan);
        ASSERT_TRUE(program->OpenFirstJob());
        ASSERT_TRUE(bRan);
    }
    void ExitProgram() {
        in.Menu(f().Window(), QLatin1Char('f'), QStringLiteral("Exit"));
        ASSERT_TRUE(in.WaitUntil([&] { return miEnded == 1; }, 5000));
        program.reset();
    }

    // Smith loaded; another program renames a copy over its file; a zone added; Exit. The
    // change is in the job at the next start, and the file found there is kept.
    void FourthRun() {
        const QStringList asSmith = QDir(msJobDir).entryList({"*_Smith.rld"}, QDir::Files);
        ASSERT_EQ(asSmith.size(), 1);
        const QString sSmith = msJobDir + asSmith[0];
        StartWithSmith();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_EQ(tree().Count(), 5);
        // What a file-sync tool brings: the job as another machine has it, renamed over.
        QByteArray ayOther = [&] {
            QFile file(sSmith);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        ayOther.replace(QByteArray("Elm Street"), QByteArray("Elm Road  "));
        {
            QFile synced(msJobDir + "synced.tmp");
            ASSERT_TRUE(synced.open(QIODevice::WriteOnly));
            synced.write(ayOther);
        }
        ASSERT_EQ(std::rename(QFile::encodeName(msJobDir + "synced.tmp").constData(),
                              QFile::encodeName(sSmith).constData()),
                  0);
        {
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            in.Click(ItemButton(itZone));
            TypeInCombo(*drawer().rZone().cmbZoneName, "Attic");
            AddAndWait(6);
            ASSERT_TRUE(in.WaitUntil([&] { return dialogs.Shown().size() == 1; }, 5000));
            EXPECT_TRUE(dialogs.sLastPrompt().startsWith("While this Job was open, another "
                                                         "program put a different file"))
                << dialogs.sLastPrompt().toStdString();
            EXPECT_TRUE(dialogs.sLastPrompt().endsWith("kept as:\n" + sSmith + ".as-found"))
                << dialogs.sLastPrompt().toStdString();
        }
        in.Screenshot(QStringLiteral("smith-file-replaced"));
        ExitProgram();
        if (::testing::Test::HasFatalFailure())
            return;
        {
            QFile kept(sSmith + ".as-found");
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), ayOther);
        }
        StartWithSmith();
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(tree().Count(), 6);
        QStringList asZones;
        for (const auto& r : program->rModel().rAppWide().rBldg().Items()) {
            if (r->iType() == itZone)
                asZones << r->sProps(0);
        }
        asZones.sort();
        EXPECT_EQ(asZones, QStringList({"Attic", "Upstairs"}));
        ExitProgram();
    }

    // The names of the zones of the open job, sorted.
    QStringList Zones() {
        QStringList as;
        for (const auto& r : program->rModel().rAppWide().rBldg().Items()) {
            if (r->iType() == itZone)
                as << r->sProps(0);
        }
        as.sort();
        return as;
    }

    // An older copy of Smith under a name with no id or underscore (its header says the same
    // job): the list shows Smith once and sets the copy aside; Smith changed and the
    // program left; the change and the newer Smith come back, and the copy is kept.
    void FifthRun() {
        const QStringList asSmith = QDir(msJobDir).entryList({"*_Smith.rld"}, QDir::Files);
        ASSERT_EQ(asSmith.size(), 1);
        const QString sSmith = msJobDir + asSmith[0];
        const QString sCopy = msJobDir + "Copy of Smith.rld";
        QByteArray ayCopy = [&] {
            QFile file(sSmith);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        ASSERT_TRUE(ayCopy.contains("Attic"));
        // A day older, before the attic was a loft.
        QByteArray ayDate;
        plat::putF64(ayDate, 0, plat::getF64(ayCopy, 12 + 494) - 1.0);
        ayCopy.replace(12 + 494, 8, ayDate);
        ayCopy.replace(QByteArray("Attic"), QByteArray("Loft "));
        {
            QFile copy(sCopy);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(ayCopy);
        }
        {
            DialogQueue twins;
            twins.ExpectMsgBox(plat::vbOK);
            StartWithSmith();
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_EQ(twins.Shown().size(), 1u);
            EXPECT_EQ(twins.sLastPrompt(),
                      "A job was found in two files (a copy kept under another name, or a save "
                      "under a new name that was cut short). The newer file is used. The older "
                      "one is kept, out of the job list, as:\n" +
                          sCopy + ".older");
        }
        EXPECT_EQ(program->rDataMgr().sJobFile(), sSmith);
        EXPECT_EQ(Zones(), QStringList({"Attic", "Upstairs"}));
        in.Click(ItemButton(itZone));
        TypeInCombo(*drawer().rZone().cmbZoneName, "Garage");
        AddAndWait(tree().Count() + 1);
        in.Screenshot(QStringLiteral("smith-copy-set-aside"));
        ExitProgram();
        if (::testing::Test::HasFatalFailure())
            return;
        StartWithSmith();
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(Zones(), QStringList({"Attic", "Garage", "Upstairs"}));
        ExitProgram();
        if (::testing::Test::HasFatalFailure())
            return;
        QFile kept(sCopy + ".older");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), ayCopy);
        EXPECT_FALSE(QFileInfo::exists(sCopy));
        EXPECT_EQ(QDir(msJobDir).entryList({"*_Smith.rld"}, QDir::Files), asSmith);
    }

    // Residential type codes.
    static constexpr int itDesign = 2, itJob = 9, itRoom = 12, itWall = 14, itZone = 16;
};
