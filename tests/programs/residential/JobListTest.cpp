#include "JobFixture.h"

#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "model/JobRecords.h"
#include "platform/core/Codec.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OptionButton.h"
#include "support/AnotherAccount.h"
#include "support/DialogQueue.h"
#include "support/HeadlessResidential.h"
#include "support/PromptQueue.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>

namespace {

// A job list over the program's job folder, with no window shown.
class JobList : public JobFixture {
protected:
    std::unique_ptr<CStartupMgr> MakeList() {
        CStartupMgr::Host host;
        host.pModel = &P().rModel();
        host.pDataMgr = &P().rDataMgr();
        host.fnStartNewJob = [this] { ++miNewJobs; };
        // As the residential program places it: centred while the tutorial is off.
        host.fnCentred = [this] { return !mbTeacher; };
        host.fnExit = [this] { ++miExits; };
        auto list = std::make_unique<CStartupMgr>(std::move(host));
        list->PrepareForm();
        return list;
    }
    static QStringList Shown(CStartupMgr& arList) {
        QStringList as;
        plat::ListBox& jobs = arList.rForm().lstJobs();
        for (int i = 0; i < jobs.ListCount(); ++i)
            as << jobs.List(i).section(QLatin1Char('\t'), 0, 0);
        return as;
    }
    static int iRowOf(CStartupMgr& arList, const QString& asName) {
        return static_cast<int>(Shown(arList).indexOf(asName));
    }
    // Three jobs written on three days, listed by file name in another order.
    void ThreeJobs() {
        const double d = plat::dToOleDate(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        WriteJob("smith", "12", "Oak Lane", d + 1, "Two storeys");
        WriteJob("Adams", "", "maple Road", d + 2);
        WriteJob("Brown", "7", "Birch Way", d);
    }

    int miNewJobs = 0;
    int miExits = 0;
    bool mbTeacher = false;
};

// Every file with the extension is read for a job, whatever its name: Brown's job is
// listed from a name with no id or underscore. What is no job is left out, whatever its
// name: an empty file, a foreign one, a folder, the defaults file, and what the program
// keeps beside jobs (set aside, kept as found, a save's leftover, the backup).
TEST_F(JobList, RowsAndTheThreeSortOrders) {
    ThreeJobs();
    const QStringList asBrown = QDir(msJobDir).entryList({"*_Brown.rld"});
    ASSERT_EQ(asBrown.size(), 1);
    const QString sBrown = msJobDir + asBrown[0];
    ASSERT_TRUE(QFile::rename(sBrown, msJobDir + "Brown house.rld"));
    ASSERT_TRUE(P().rDataMgr().SaveDefaults());
    ASSERT_TRUE(QFile::copy(P().rDataMgr().sDefaultsFile(), msJobDir + "sysRes4000.rld"));
    for (const char* sName : {"empty_job.rld", "empty.rld"})
        QFile(msJobDir + sName).open(QIODevice::WriteOnly);
    for (const char* sName : {"other_job.RLD", "other job.rld"}) {
        QFile foreign(msJobDir + sName);
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write(QByteArray(600, 'x'));
        foreign.close();
    }
    for (const char* sName : {"folder_job.rld", "folder.rld"})
        QDir().mkpath(msJobDir + sName);
    // Another job's files as the program keeps them beside its jobs.
    QByteArray ayGhost;
    {
        QFile f(msJobDir + "Brown house.rld");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ayGhost = f.readAll().replace("Brown", "Ghost");
        ayGhost.replace(19, 12, "GH0000000001");
    }
    for (const char* sName : {"Ghost.rld.older", "Ghost.rld.older-2", "Ghost.rld.as-found",
                              "Ghost.rld.saving", "Ghost.rld.copying", "current.bak"}) {
        QFile f(msJobDir + sName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ayGhost);
    }

    auto list = MakeList();
    list->FillJobList();
    frmStartup& f = list->rForm();
    EXPECT_EQ(list->Rows().size(), 4u);
    // Last Modified is chosen at first: New Job, then the newest job first.
    EXPECT_TRUE(f.optSortBy()(2).Value());
    EXPECT_EQ(Shown(*list), (QStringList{CStartupMgr::sNewJobRow(), "Adams", "smith", "Brown"}));
    EXPECT_EQ(f.lstJobs().ListIndex(), 0);
    EXPECT_EQ(f.lstJobs().ItemData(0), 0);

    // A row: name, tab, street, two tabs, the date in the user's locale.
    const QString sSmith = f.lstJobs().List(iRowOf(*list, "smith"));
    const QDateTime dt =
        plat::dtFromOleDate(plat::dToOleDate(QDateTime(QDate(2026, 3, 2), QTime(9, 30))) + 1);
    EXPECT_EQ(sSmith, "smith\t12 Oak Lane\t\t" + QLocale().toString(dt, QLocale::ShortFormat));
    // A job without a street number shows a blank before the street.
    EXPECT_EQ(f.lstJobs().List(iRowOf(*list, "Adams")).section('\t', 1, 1), " maple Road");

    // Name and street (the street name alone) ascending regardless of case.
    list->EV_SortBy(0);
    EXPECT_EQ(Shown(*list), (QStringList{CStartupMgr::sNewJobRow(), "Adams", "Brown", "smith"}));
    list->EV_SortBy(1);
    EXPECT_EQ(Shown(*list), (QStringList{CStartupMgr::sNewJobRow(), "Brown", "Adams", "smith"}));

    // The comment of the selected job.
    f.lstJobs().SetListIndex(iRowOf(*list, "smith"));
    EXPECT_EQ(f.lblComment().Caption(), "Two storeys");
    f.lstJobs().SetListIndex(0);
    EXPECT_EQ(f.lblComment().Caption(), "");
}

// What damage, a stopped save or the other program leave in the job folder: the list
// shows each of this program's jobs once, each thing is told once, and the job opens
// with what was whole.
TEST_F(JobList, DamageAndLeftoversListEachJobOnce) {
    const QString sFile = WriteJob("Smith", "12", "Oak Lane", 46001.0);
    const QString sPath = msJobDir + sFile;
    const QString sId = sFile.left(12);
    const auto read = [](const QString& asPath) {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto write = [](const QString& asPath, const QByteArray& ay) {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ay);
    };
    // The job with one zone whose record's deleted field holds aiDeleted.
    const auto withZone = [&](int16_t aiDeleted) {
        ItemRecord r;
        r.iDeleted = aiDeleted;
        r.lType = kZone;
        r.sLUID = "ZN0000000001";
        r.sParentLUID = sId;
        r.asTexts[0] = QString("Main");
        r.asTexts[2] = sId + "|4|False|";
        return read(sPath).left(514) + r.Encode();
    };
    const QByteArray ayJob = withZone(0);
    QByteArray ayOlder = ayJob;
    {
        QByteArray ayDate;
        plat::putF64(ayDate, 0, 46000.0);
        ayOlder.replace(12 + 494, 8, ayDate);
    }
    QByteArray ayOther = ayJob;
    ayOther.replace(0, 12, "qvntcomm4000");
    ayOther.replace(19, 12, "CD0000000001");

    struct Case {
        const char* sName;
        QString sExtraFile; // written beside the job
        QByteArray ayExtra;
        QByteArray ayJob;
        int iListBoxes; // boxes the listing shows
        int iLoadBoxes; // boxes opening the job shows
        int iZones;     // zones the opened job has
    };
    const Case cases[] = {
        {"a twin left by a stopped rename", sId + "_Old_Smith.rld", ayOlder, ayJob, 1, 0, 1},
        {"the other program's job", "CD0000000001_Office.rld", ayOther, ayJob, 0, 0, 1},
        {"a leftover of a stopped save", sFile + ".saving", QByteArray(300, 'x'), ayJob, 0, 0, 1},
        {"a damaged deleted field", QString(), QByteArray(), withZone(0x0101), 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        for (const QString& s : QDir(msJobDir).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(msJobDir + s);
        write(sPath, c.ayJob);
        if (!c.sExtraFile.isEmpty())
            write(msJobDir + c.sExtraFile, c.ayExtra);

        DialogQueue dialogs;
        for (int i = 0; i < c.iListBoxes + c.iLoadBoxes; ++i)
            dialogs.ExpectMsgBox(plat::vbOK);
        auto list = MakeList();
        list->FillJobList();
        EXPECT_EQ(Shown(*list), (QStringList{CStartupMgr::sNewJobRow(), "Smith"}));
        EXPECT_EQ(dialogs.Shown().size(), static_cast<size_t>(c.iListBoxes));
        list->FillJobList(); // told once
        EXPECT_EQ(dialogs.Shown().size(), static_cast<size_t>(c.iListBoxes));

        list->rForm().lstJobs().SetListIndex(1);
        QString sPicked;
        QString sLUID;
        list->GetSelectedJob(sPicked, sLUID);
        EXPECT_EQ(sPicked, sFile);
        ASSERT_TRUE(P().rDataMgr().bLoadJob(sPicked));
        EXPECT_EQ(dialogs.Shown().size(), static_cast<size_t>(c.iListBoxes + c.iLoadBoxes));
        EXPECT_EQ(Nodes().Count(), 1 + c.iZones);
        EXPECT_FALSE(QFile::exists(sPath + ".saving"));
        if (c.sExtraFile.startsWith("CD")) {
            EXPECT_EQ(read(msJobDir + c.sExtraFile), c.ayExtra);
        }
        if (c.iListBoxes > 0) {
            EXPECT_EQ(read(msJobDir + c.sExtraFile + ".older"), c.ayExtra);
        }
        if (c.iLoadBoxes > 0) {
            EXPECT_EQ(read(sPath + ".as-found"), c.ayJob);
        }
        CloseJob();
    }
}

TEST_F(JobList, EqualKeysKeepTheListingOrder) {
    const double d = 46000.5;
    const QString a = WriteJob("Same", "1", "Elm", d);
    const QString b = WriteJob("same", "2", "elm", d);
    auto list = MakeList();
    list->FillJobList();
    // The folder lists by file name; ties keep that order in every sort.
    const int iFirst = a < b ? 1 : 2;
    for (int iSort = 0; iSort <= 2; ++iSort) {
        list->EV_SortBy(iSort);
        EXPECT_EQ(list->rForm().lstJobs().ItemData(1), iFirst) << iSort;
    }
}

TEST_F(JobList, EmptyOrMissingFolderListsOnlyNewJob) {
    QDir(msJobDir).removeRecursively();
    auto list = MakeList();
    list->FillJobList();
    EXPECT_EQ(Shown(*list), QStringList{CStartupMgr::sNewJobRow()});
    QString sFile, sId;
    list->GetSelectedJob(sFile, sId);
    EXPECT_EQ(sId, "NewJob");
    EXPECT_TRUE(list->rForm().cmd()(frmStartup::kLoad).Enabled());
}

// Title, captions and enabled buttons per view and selection.
TEST_F(JobList, ButtonsAndTitlesFollowViewAndSelection) {
    ThreeJobs();
    auto list = MakeList();
    list->FillJobList();
    frmStartup& f = list->rForm();
    auto enabled = [&] {
        QString s;
        for (int i : {frmStartup::kLoad, frmStartup::kMove, frmStartup::kView, frmStartup::kDelete,
                      frmStartup::kExit})
            s += f.cmd()(i).Enabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(f.Caption(), "Quorvent Residential 4.0");
    EXPECT_EQ(f.lblTitle().Caption(), "Active Jobs");
    EXPECT_EQ(f.lblTitle().ForeColor(), 0x000000FFu);
    EXPECT_EQ(f.cmd()(frmStartup::kMove).Caption(), "Move to Cold Storage");
    EXPECT_EQ(f.cmd()(frmStartup::kView).Caption(), "View Cold Storage");
    EXPECT_EQ(enabled(), "10101"); // New Job row: no Move, no Delete
    f.lstJobs().SetListIndex(1);
    EXPECT_EQ(enabled(), "11111");

    list->EV_View("View Cold Storage");
    EXPECT_EQ(f.lblTitle().Caption(), "Jobs in Cold Storage");
    EXPECT_EQ(f.lblTitle().ForeColor(), 0x00FF0000u);
    EXPECT_EQ(f.cmd()(frmStartup::kMove).Caption(), "Move to Active List");
    EXPECT_EQ(f.cmd()(frmStartup::kView).Caption(), "View Active List");
    EXPECT_EQ(f.lstJobs().ListCount(), 0);
    EXPECT_EQ(enabled(), "00101"); // empty cold storage: only the view and Exit
    list->DisplayListMsg();
    EXPECT_EQ(f.lbl()(0).Caption(), "");
}

TEST_F(JobList, HoverTexts) {
    ThreeJobs();
    auto list = MakeList();
    list->FillJobList();
    frmStartup& f = list->rForm();
    struct Case {
        bool bCold;
        int iRow;
        int iButton;
        const char* sText;
    };
    const Case cases[] = {
        {false, 0, 0,
         "Click this button to start a new job, or, select an existing job in the list and then "
         "click here."},
        {false, 1, 0, "Click this button to load in the selected job."},
        {false, 1, 1, "Clicking here will end the program."},
        {false, 1, 2,
         "Clicking here will delete the currently selected job.  There is no further warning and "
         "there is no undo."},
        {false, 1, 3,
         "Click here to move the selected Job to 'Cold Storage'.  It will be out of sight but not "
         "deleted."},
        {false, 1, 4,
         "Click here to see all the jobs in Cold Storage.  This will allow you to retrieve one."},
        {true, 0, 3,
         "Click here to move this job back to the active list where it can be loaded in to be "
         "worked on."},
        {true, 0, 4, "Click here to go back to the list of Active Jobs."},
    };
    for (const Case& c : cases) {
        list->EV_View(c.bCold ? "View Cold Storage" : "View Active List");
        if (f.lstJobs().ListCount() > c.iRow)
            f.lstJobs().SetListIndex(c.iRow);
        list->DisplayButtonMsg(c.iButton);
        EXPECT_EQ(f.lbl()(0).Caption(), c.sText) << c.iButton;
    }
    list->EV_View("View Active List");
    list->DisplayListMsg();
    EXPECT_EQ(f.lbl()(0).Caption(), CStartupMgr::sGeneralHint());
}

// The pointer moving over a button shows that button's text, enabled or not: the move
// is the button's and never reaches the window, whose own move would write the general
// hint over it. Over the window itself the general hint shows. Into cold storage and
// back the new view's hint shows before the pointer moves.
TEST_F(JobList, TheButtonUnderThePointerKeepsItsHoverText) {
    ThreeJobs();
    auto list = MakeList();
    list->FillJobList();
    frmStartup& f = list->rForm();
    const auto moveOver = [](QWidget* apWidget) {
        const QPointF at(apWidget->rect().center());
        QMouseEvent move(QEvent::MouseMove, at, apWidget->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(apWidget, &move);
    };
    struct Case {
        int iButton;
        const char* sStarts;
    };
    const Case cases[] = {
        {frmStartup::kLoad, "Click this button to start a new job"},
        {frmStartup::kExit, "Clicking here will end the program."},
        {frmStartup::kView, "Click here to see all the jobs in Cold Storage."},
        {frmStartup::kMove, "Click here to move the selected Job"}, // disabled on New Job
    };
    for (const Case& c : cases) {
        moveOver(f.cmd()(c.iButton).Widget());
        EXPECT_TRUE(f.lbl()(0).Caption().startsWith(QString::fromLatin1(c.sStarts)))
            << c.iButton << ": " << f.lbl()(0).Caption().toStdString();
    }
    moveOver(f.ClientWidget());
    EXPECT_EQ(f.lbl()(0).Caption(), CStartupMgr::sGeneralHint());

    // Into cold storage the View button's new text shows before the pointer moves, and
    // stays with a move over the button; over the window the line empties (no Load).
    list->EV_View("View Cold Storage");
    EXPECT_EQ(f.lbl()(0).Caption(), "Click here to go back to the list of Active Jobs.");
    moveOver(f.cmd()(frmStartup::kView).Widget());
    EXPECT_EQ(f.lbl()(0).Caption(), "Click here to go back to the list of Active Jobs.");
    moveOver(f.ClientWidget());
    EXPECT_EQ(f.lbl()(0).Caption(), QString());
    list->EV_View("View Active List");
    EXPECT_EQ(f.lbl()(0).Caption(), CStartupMgr::sGeneralHint());
}

// A job goes to cold storage and back, listed there and here, whether its file's name
// carries its id or neither an id nor an underscore.
TEST_F(JobList, MoveToColdStorageAndBack) {
    ThreeJobs();
    for (const bool bRenamed : {false, true}) {
        SCOPED_TRACE(bRenamed ? "smith house.rld" : "named after its id");
        if (bRenamed) {
            const QStringList asSmith = QDir(msJobDir).entryList({"*_smith.rld"});
            ASSERT_EQ(asSmith.size(), 1);
            ASSERT_TRUE(QFile::rename(msJobDir + asSmith[0], msJobDir + "smith house.rld"));
        }
        auto list = MakeList();
        list->FillJobList();
        frmStartup& f = list->rForm();
        const int iSmith = iRowOf(*list, "smith");
        ASSERT_GE(iSmith, 0);
        const QString sFile =
            list->Rows()[static_cast<size_t>(f.lstJobs().ItemData(iSmith))].sFileName;
        EXPECT_EQ(sFile == "smith house.rld", bRenamed);
        list->EV_Move(iSmith);
        EXPECT_TRUE(QFileInfo::exists(msJobDir + "ColdStorage/" + sFile));
        EXPECT_FALSE(QFileInfo::exists(msJobDir + sFile));
        EXPECT_EQ(iRowOf(*list, "smith"), -1);
        // Another sort does not bring it back.
        f.optSortBy()(0).SetValue(true);
        EXPECT_EQ(Shown(*list), (QStringList{CStartupMgr::sNewJobRow(), "Adams", "Brown"}));

        list->EV_View("View Cold Storage");
        EXPECT_EQ(Shown(*list), QStringList{"smith"});
        EXPECT_TRUE(f.optSortBy()(0).Value()); // the sort option stays chosen
        list->EV_Move(0);
        EXPECT_TRUE(QFileInfo::exists(msJobDir + sFile));
        EXPECT_EQ(f.lstJobs().ListCount(), 0);
        list->EV_View("View Active List");
        EXPECT_EQ(Shown(*list).size(), 4);
    }
}

TEST_F(JobList, FailedMoveKeepsTheRowAndDeleteRemovesTheFile) {
    ThreeJobs();
    // A file where the cold storage folder should be: the copy cannot be made.
    QFile blocker(msJobDir + "ColdStorage");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto list = MakeList();
    list->FillJobList();
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        list->EV_Move(iRowOf(*list, "Brown"));
        EXPECT_TRUE(dialogs.sLastPrompt().startsWith("The file could NOT be copied"));
    }
    EXPECT_NE(iRowOf(*list, "Brown"), -1);

    const int iBrown = iRowOf(*list, "Brown");
    const QString sFile =
        list->Rows()[static_cast<size_t>(list->rForm().lstJobs().ItemData(iBrown))].sFileName;
    list->EV_Delete(iBrown);
    EXPECT_FALSE(QFileInfo::exists(msJobDir + sFile));
    EXPECT_EQ(Shown(*list), (QStringList{CStartupMgr::sNewJobRow(), "Adams", "smith"}));
    EXPECT_EQ(list->rForm().lstJobs().ListIndex(), 0);
}

TEST_F(JobList, PositionFollowsTheTutorial) {
    plat::ScreenOverride screen(15, 1024, 768);
    auto list = MakeList();
    frmStartup& f = list->rForm();
    list->PositionForm();
    // Centred, to the pixel.
    EXPECT_NEAR(f.Left(), (1024 * 15 - f.Width()) / 2, 15);
    EXPECT_NEAR(f.Top(), (768 * 15 - f.Height()) / 2, 15);
    mbTeacher = true;
    list->PositionForm();
    EXPECT_EQ(f.Left(), 765); // 5 % of 15360 twips, down to a whole pixel
    EXPECT_EQ(f.Top(), 1725); // 15 % of 11520
}

// A program with the plain profile that never centres its list (the commercial one) puts
// it at 10 % and 15 % of the screen, tutorial or not.
TEST_F(JobList, PositionComesFromTheProgram) {
    plat::ScreenOverride screen(15, 1024, 768);
    Edition plain = ResidentialEdition();
    plain.settings = EditionSettingsProfile();
    CModel model(plain);
    for (bool bTeacher : {false, true}) {
        mbTeacher = bTeacher;
        CStartupMgr::Host host;
        host.pModel = &model;
        host.pDataMgr = &P().rDataMgr();
        host.fnCentred = [] { return false; };
        CStartupMgr plainList(std::move(host));
        plainList.PrepareForm();
        plainList.PositionForm();
        EXPECT_EQ(plainList.rForm().Left(), 1530) << bTeacher; // 10 % of 15360, whole pixels
        EXPECT_EQ(plainList.rForm().Top(), 1725) << bTeacher;  // 15 % of 11520
    }
}

// On a 640 x 480 screen the list is lower than the screen less its place at 15 %: it goes up
// as far as it must to stand whole on the screen, its Comment box included, whether it is
// centred, placed for the tutorial or placed by a program that never centres it.
TEST_F(JobList, OnA640By480ScreenTheWholeListStandsOnTheScreen) {
    plat::ScreenOverride screen(15, 640, 480);
    Edition plain = ResidentialEdition();
    plain.settings = EditionSettingsProfile();
    CModel model(plain);
    const struct {
        const char* sCase;
        bool bTeacher;
        bool bPlain;
        float fLeft; // -1: centred
    } cases[] = {
        {"centred", false, false, -1},
        {"beside the tutorial", true, false, 480}, // 5 % of 9600 twips
        {"never centred", false, true, 960},       // 10 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sCase);
        mbTeacher = c.bTeacher;
        std::unique_ptr<CStartupMgr> list = MakeList();
        if (c.bPlain) {
            CStartupMgr::Host host;
            host.pModel = &model;
            host.pDataMgr = &P().rDataMgr();
            host.fnCentred = [] { return false; };
            list = std::make_unique<CStartupMgr>(std::move(host));
            list->PrepareForm();
        }
        list->PositionForm();
        const frmStartup& f = list->rForm();
        EXPECT_GE(f.Left(), 0);
        EXPECT_GE(f.Top(), 0);
        EXPECT_LE(f.Left() + f.Width(), 640 * 15);
        EXPECT_LE(f.Top() + f.Height(), 480 * 15);
        if (c.fLeft >= 0) {
            EXPECT_EQ(f.Left(), c.fLeft);
        }
    }
}

// The modal run: each case presses buttons once the window is up.
TEST_F(JobList, RunLoadsAJobOrStartsANewOne) {
    const QString sFile = WriteJob("Carter", "3", "Pine", 46000);
    const QString sId = sFile.left(12);
    auto list = MakeList();
    auto press = [&](int aiRow, int aiButton) {
        QTimer::singleShot(0, [&list, aiRow, aiButton] {
            list->rForm().lstJobs().SetListIndex(aiRow);
            list->rForm().cmd()(aiButton).Press();
        });
    };
    // Load on the New Job row starts a new job: no file is read.
    press(0, frmStartup::kLoad);
    EXPECT_TRUE(list->GetAndLoadAJob());
    EXPECT_EQ(miNewJobs, 1);
    EXPECT_EQ(Store().sBuildingLUID(), "NewJob");

    auto list2 = MakeList();
    list.swap(list2);
    press(1, frmStartup::kLoad);
    EXPECT_TRUE(list->GetAndLoadAJob());
    EXPECT_EQ(Store().sBuildingLUID(), sId);
    ASSERT_NE(Store().rBuildingItem(), nullptr);
    EXPECT_EQ(Store().rBuildingItem()->sProps(0), "Carter");
}

TEST_F(JobList, FailedLoadShowsTheListAgain) {
    const QString sFile = WriteJob("Gone", "", "", 46000);
    auto list = MakeList();
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    int iShown = 0;
    std::function<void()> step = [&] {
        ++iShown;
        frmStartup& f = list->rForm();
        if (iShown == 1) {
            QFile::remove(msJobDir + sFile); // vanished before Load
            f.lstJobs().SetListIndex(1);
        } else {
            EXPECT_EQ(f.lstJobs().ListIndex(), 1); // the same rows, the same choice
            f.lstJobs().SetListIndex(0);
        }
        f.cmd()(frmStartup::kLoad).Press();
    };
    // Each showing of the window gets the next step.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (list->rForm().Visible()) {
            timer.stop();
            step();
            timer.start();
        }
    });
    timer.start();
    EXPECT_TRUE(list->GetAndLoadAJob());
    timer.stop();
    EXPECT_EQ(iShown, 2);
    EXPECT_EQ(miNewJobs, 1);
}

TEST_F(JobList, ExitRunsTheHostExit) {
    auto list = MakeList();
    QTimer::singleShot(0, [&] { list->rForm().cmd()(frmStartup::kExit).Press(); });
    EXPECT_FALSE(list->GetAndLoadAJob());
    EXPECT_EQ(miExits, 1);
    EXPECT_FALSE(list->rForm().IsLoaded());

    // The close box is Exit too.
    auto list2 = MakeList();
    QTimer::singleShot(0, [&] { list2->rForm().Unload(plat::vbFormControlMenu); });
    EXPECT_FALSE(list2->GetAndLoadAJob());
    EXPECT_EQ(miExits, 2);
}

// A job file this account may not read (another account's, 0600) is listed under its
// file's name with a note, and choosing it says why it cannot be opened. Run under another
// account, where this test runs as the super-user (who reads everything).
TEST_F(JobList, AJobFileThatMayNotBeReadIsListedAndChoosingItSaysWhy) {
    if (!AnotherAccount::bSwitchable())
        GTEST_SKIP() << "Taking a second user id needs the super-user; this runs as user "
                     << ::geteuid() << ".";
    WriteJob("Adams", "", "Maple Road", 46001.0);
    const QString sLocked = WriteJob("Locked House", "", "", 46002.0);
    ASSERT_EQ(::chmod(QFile::encodeName(mDir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(msJobDir).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(msJobDir + sLocked).constData(), 0600), 0);
    const QString sJobDir = msJobDir;
    const QString sAnswer = AnotherAccount(65534).Run([sJobDir, sLocked]() -> QString {
        PromptQueue prompts;
        HeadlessResidential<> run(HeadlessSettings(HeadlessResidential<>::sAppName(), sJobDir),
                                  &prompts);
        run.OpenFiles();
        CStartupMgr::Host host;
        host.pModel = &run.Model;
        host.pDataMgr = run.DataMgr.get();
        CStartupMgr list(std::move(host));
        list.PrepareForm();
        list.FillJobList();
        plat::ListBox& jobs = list.rForm().lstJobs();
        QStringList as;
        for (int i = 0; i < jobs.ListCount(); ++i)
            as << jobs.List(i).section(QLatin1Char('\t'), 0, 1);
        // The newest first: the locked job's row.
        jobs.SetListIndex(1);
        as << list.rForm().lblComment().Caption();
        QString sFile;
        QString sId;
        list.GetSelectedJob(sFile, sId);
        as << sFile << sId << QString::number(run.DataMgr->bLoadJob(sFile))
           << prompts.sLastPrompt();
        return as.join(QStringLiteral(" ## "));
    });
    EXPECT_EQ(sAnswer,
              QStringList({CStartupMgr::sNewJobRow(), "Locked House\t(no permission to read)",
                           "Adams\t Maple Road", "You have no permission to read this Job's file.",
                           sLocked, sLocked.left(12), "0",
                           "This Job cannot be opened because you have no permission to read its "
                           "file. The Job is not damaged: ask your administrator for access to the "
                           "file:\n" +
                               msJobDir + sLocked})
                  .join(" ## "));
}

} // namespace
