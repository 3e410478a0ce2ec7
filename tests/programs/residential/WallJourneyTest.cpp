// The road of one request on the real program: its main window (offscreen), its panels
// and its job file, driven by Qt's test input on the real widgets. A new job is started
// from the job list's "New Job" row, named and added; the Design Conditions (from the
// built-in catalogue), the Infiltration, a zone and a room are added; a wall is entered
// with its dimensions in feet and inches and added, changed and deleted. After each step
// the tree, the command buttons, the results frame and the job file's bytes are checked,
// and the autosave's full rewrite is watched on the clock.

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/JobRecords.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "support/WhenModalShown.h"
#include "ui/CArea.h"
#include "ui/CResults.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>

namespace {

enum : int { itDesign = 2, itInfilt = 8, itJob = 9, itRoom = 12, itWall = 14, itZone = 16 };

// The header's dModified and a component record, as they stand in the file.
double dModified(const QByteArray& ayFile) {
    return JobHeaderRecord::Decode(ayFile.mid(JobFileLayout::kSignatureLength)).dModified;
}
ItemRecord Record(const QByteArray& ayFile, int aiNumber) {
    return ItemRecord::Decode(
        ayFile.mid(JobFileLayout::kFirstRecordOffset + (aiNumber - 1) * JobFileLayout::kItemSize,
                   JobFileLayout::kItemSize));
}
QString sText(const std::optional<QString>& asField) {
    return asField.value_or(QString()).trimmed();
}

class WallJourney : public ::testing::Test {
protected:
    WallJourney() {
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        mpProgram = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
        mpProgram->SetProgramEnd([] {});
        // Every write stamps the header with this clock; each step moves it on a minute.
        mpProgram->rDataMgr().SetClock([this] { return mdNow; });
    }
    ~WallJourney() override { mpProgram->rMain().Unload(); }

    frmMain& f() { return mpProgram->rMain(); }
    CDrawerR& drawer() { return rResidentialKit(*mpProgram).rDrawer(); }
    plat::TreeNodes& tree() { return f().Tree().Nodes(); }
    CAppWide& store() { return mpProgram->rModel().rAppWide(); }
    QString sJobFile() { return mpProgram->rDataMgr().sJobFile(); }
    QByteArray Bytes(const QString& asPath) {
        QFile file(asPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray Bytes() { return Bytes(sJobFile()); }
    QString sBackup() { return QFileInfo(sJobFile()).absoluteDir().filePath("current.bak"); }
    // The job file's identity on disk: the full rewrite puts a new file in its place.
    ino_t iFileId() {
        struct stat st {};
        return ::stat(QFile::encodeName(sJobFile()).constData(), &st) == 0 ? st.st_ino : 0;
    }
    void NextMinute() { mdNow += 1.0 / 1440.0; }

    // --- The user's hands.
    void ClickOn(QWidget* apWidget, QPoint aAt = QPoint()) {
        ASSERT_NE(apWidget, nullptr);
        ASSERT_TRUE(apWidget->isVisible()) << apWidget->objectName().toStdString();
        QTest::mouseClick(apWidget, Qt::LeftButton, Qt::NoModifier, aAt);
    }
    void ClickButton(plat::CommandButton& arButton) { ClickOn(arButton.Widget()); }
    void ClickItemButton(int aiType) { ClickButton(f().cmdItemButton()(aiType)); }
    void ClickAcd(int i) { ClickButton(f().cmdACD()(i)); }
    // Selects what the box holds and types over it.
    void TypeInto(QWidget* apBox, const QString& asText) {
        QLineEdit* pEdit = qobject_cast<QLineEdit*>(apBox);
        if (!pEdit && apBox)
            pEdit = apBox->findChild<QLineEdit*>();
        ASSERT_NE(pEdit, nullptr);
        ClickOn(pEdit);
        pEdit->setFocus();
        // Numeric boxes take no Ctrl+A: the text is selected from its end.
        QTest::keyClick(pEdit, Qt::Key_End);
        QTest::keyClick(pEdit, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(pEdit, asText);
    }
    void ClickNode(const QString& asText) {
        for (plat::TreeNode& n : tree()) {
            if (n.Text() == asText) {
                QTreeWidget* w = f().Tree().TreeWidgetPtr();
                const QRect r = w->visualItemRect(f().Tree().ItemOf(n));
                ClickOn(w->viewport(), QPoint(r.left() + 12, r.center().y()));
                return;
            }
        }
        ADD_FAILURE() << "no node " << asText.toStdString();
    }
    void ClickTab(int aiIndex) {
        QTabBar* bar = f().TabStrip().TabBar();
        ClickOn(bar, bar->tabRect(aiIndex - 1).center());
    }

    // --- What the screen shows.
    // The tree, depth first, one level of indent per generation.
    QStringList Tree() {
        QStringList lines;
        std::function<void(const plat::TreeNode*, int)> walk = [&](const plat::TreeNode* p,
                                                                   int iDepth) {
            for (; p; p = p->Next()) {
                lines << QString(iDepth * 2, QLatin1Char(' ')) + p->Text();
                walk(p->Child(), iDepth + 1);
            }
        };
        walk(tree().FirstRoot(), 0);
        return lines;
    }
    QString sSelected() {
        const plat::TreeNode* p = tree().SelectedItem();
        return p ? p->Text() : QString();
    }
    // The texts of the bold nodes.
    QStringList Bold() {
        QStringList texts;
        for (plat::TreeNode& n : tree())
            if (n.Bold())
                texts << n.Text();
        return texts;
    }
    // The four command buttons as "ACDX", "-" for an unavailable one; an available one
    // is white and bold, or red for an edit not yet stored; an unavailable one has the
    // button face and plain text.
    QString sACD() {
        QString s;
        const char* letters = "ACDX";
        for (int i = 0; i < 4; ++i) {
            plat::CommandButton& b = f().cmdACD()(i);
            if (b.Enabled()) {
                s += QChar(letters[i]);
                EXPECT_TRUE(b.FontBold()) << letters[i];
                EXPECT_TRUE(b.BackColor() == plat::vbWhite || b.BackColor() == plat::vbRed);
            } else {
                s += QLatin1Char('-');
                EXPECT_FALSE(b.FontBold()) << letters[i];
                EXPECT_EQ(b.BackColor(), plat::vbButtonFace) << letters[i];
            }
        }
        return s;
    }
    bool bRed(int i) { return f().cmdACD()(i).BackColor() == plat::vbRed; }
    std::vector<int> EnabledItemButtons() {
        std::vector<int> a;
        for (int i = 1; i <= 16; ++i)
            if (f().cmdItemButton()(i).Enabled())
                a.push_back(i);
        return a;
    }
    // The results frame's component and building lines: name, loss, gain, building
    // loss and gain.
    QStringList Results() {
        const auto& lines = mpProgram->rResults().Lines();
        QStringList texts;
        for (int i : {0, 1, 2, 4, 5})
            texts << (lines[i] ? lines[i]->Caption() : QString("<none>"));
        return texts;
    }

    std::unique_ptr<CProgram> mpProgram;
    double mdNow = 46000.5; // 7 December 2025, noon
};

TEST_F(WallJourney, NewJobToAWallAddedChangedAndDeleted) {
    // --- The job list: the "New Job" row, then Load.
    WhenModalShown([this](QWidget*) {
        CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        QWidget* pBox = pList->rForm().lstJobs().Widget();
        QListWidget* jobs = qobject_cast<QListWidget*>(pBox);
        if (!jobs)
            jobs = pBox->findChild<QListWidget*>();
        ASSERT_NE(jobs, nullptr);
        ASSERT_GE(jobs->count(), 1);
        EXPECT_TRUE(jobs->item(0)->text().startsWith("New Job"));
        ClickOn(jobs->viewport(), jobs->visualItemRect(jobs->item(0)).center());
        ClickButton(pList->rForm().cmd()(frmStartup::kLoad));
    });
    ASSERT_TRUE(mpProgram->OpenFirstJob());
    EXPECT_TRUE(tree().Count() == 0);
    EXPECT_EQ(EnabledItemButtons(), std::vector<int>{itJob});
    EXPECT_EQ(sACD(), "A---");
    EXPECT_TRUE(sJobFile().isEmpty());

    // --- 1. The job's name, typed, and Add: the file is made with the header alone.
    // A name with "&" and "<" shows as typed.
    TypeInto(drawer().rJob().txtJob[0]->Widget(), "Smith & <Sons>");
    EXPECT_TRUE(bRed(0)); // an edit not yet stored
    ClickAcd(0);
    EXPECT_EQ(Tree(), QStringList{"Smith & <Sons>"});
    EXPECT_EQ(sSelected(), "Smith & <Sons>");
    EXPECT_EQ(Bold(), QStringList{"Smith & <Sons>"});
    EXPECT_EQ(sACD(), "-CD-");
    EXPECT_EQ(EnabledItemButtons(), (std::vector<int>{itDesign, itInfilt, itJob, itZone}));
    const std::shared_ptr<CItem> job = store().rBuildingItem();
    ASSERT_NE(job, nullptr);
    ASSERT_FALSE(sJobFile().isEmpty());
    QByteArray ay = Bytes();
    ASSERT_EQ(ay.size(), 514); // signature and header
    EXPECT_TRUE(ay.startsWith("qvntresi4000"));
    {
        const JobHeaderRecord h = JobHeaderRecord::Decode(ay.mid(12));
        EXPECT_EQ(h.sLUID, job->sLUID());
        EXPECT_EQ(sText(h.asTexts[0]), "Smith & <Sons>");
        EXPECT_EQ(h.dCreated, mdNow);
        EXPECT_EQ(h.dModified, mdNow);
    }

    // Each later Add appends one record and stamps the header anew.
    int iRecords = 0;
    const auto checkAppended = [&](const std::shared_ptr<CItem>& arItem,
                                   const std::shared_ptr<CItem>& arParent,
                                   const QString& asPlacement) {
        ay = Bytes();
        ++iRecords;
        ASSERT_EQ(ay.size(), 514 + iRecords * 291);
        EXPECT_EQ(dModified(ay), mdNow);
        const ItemRecord r = Record(ay, iRecords);
        EXPECT_EQ(r.iDeleted, 0);
        EXPECT_EQ(r.lType, arItem->iType());
        EXPECT_EQ(r.iRecordNumber, 0); // written before it had its number
        EXPECT_EQ(arItem->iRecordNumber(), iRecords);
        EXPECT_EQ(r.sLUID, arItem->sLUID());
        EXPECT_EQ(sText(r.sParentLUID), arParent->sLUID());
        EXPECT_EQ(sText(r.asTexts[0]), arItem->sProps(0));
        EXPECT_EQ(sText(r.asTexts[2]), asPlacement);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(r.alProps[static_cast<size_t>(i)],
                      i < static_cast<int>(arItem->iIPropsCount()) ? arItem->iProps(i) : 0)
                << "iProps " << i;
    };
    const auto newest = [&] {
        std::shared_ptr<CItem> r;
        for (const auto& i : store().rBldg())
            r = i;
        return r;
    };

    // --- 2. Design Conditions from the catalogue: the template's state and city are
    // chosen, Newville, Iowa; "Use this set ->" copies its data (winter -25 F, summer
    // 105 F, 100 grains, daily range 23 F: Medium). Inside, the template's 72 F winter and
    // 75 F summer stay. Stored, the summer difference of 30 F (over 25) makes the daily
    // range High.
    NextMinute();
    ClickItemButton(itDesign);
    EXPECT_EQ(sACD(), "A---");
    ClickButton(*drawer().rDesign().cmdDesUseThisSet);
    CDesignPanel& des = drawer().rDesign();
    EXPECT_EQ(des.txtDesCity->Text(), "Newville");
    EXPECT_EQ(des.txtDesOutWinter->Text(), "-25");
    EXPECT_EQ(des.txtDesOutSummer->Text(), "105");
    EXPECT_EQ(des.txtDesGrains->Text(), "100");
    EXPECT_EQ(des.cmbDesRange->Text(), "Medium");
    EXPECT_EQ(des.txtDesInWinter->Text(), "72 ");
    EXPECT_EQ(des.txtDesInSummer->Text(), "75 ");
    EXPECT_TRUE(bRed(0));
    ClickAcd(0);
    const std::shared_ptr<CItem> design = newest();
    ASSERT_EQ(design->iType(), itDesign);
    EXPECT_EQ(Tree(), (QStringList{"Smith & <Sons>", "  Design Conditions"}));
    // The Design owns nothing: the Job stays selected, bold and in view.
    EXPECT_EQ(sSelected(), "Smith & <Sons>");
    EXPECT_EQ(Bold(), QStringList{"Smith & <Sons>"});
    EXPECT_EQ(mpProgram->rBrain().rObjInView(), job);
    EXPECT_EQ(sACD(), "-CD-");
    checkAppended(design, job, job->sLUID() + "|4|False|");
    EXPECT_EQ(design->iProps(7), 3);

    // --- 3. The Infiltration as its template offers it.
    NextMinute();
    ClickItemButton(itInfilt);
    ClickAcd(0);
    const std::shared_ptr<CItem> infilt = newest();
    ASSERT_EQ(infilt->iType(), itInfilt);
    EXPECT_EQ(Tree(),
              (QStringList{"Smith & <Sons>", "  Design Conditions", "  " + infilt->sProps(0)}));
    checkAppended(infilt, job, design->sLUID() + "|2|False|");

    // --- 4. A zone and a room, two Adds within two seconds: the job is saved once, two
    // seconds after the second.
    NextMinute();
    ClickItemButton(itZone);
    TypeInto(drawer().rZone().cmbZoneName->Widget(), "Upstairs");
    ClickAcd(0);
    const std::shared_ptr<CItem> zone = newest();
    EXPECT_EQ(sSelected(), "Upstairs");
    EXPECT_EQ(Bold(), QStringList{"Upstairs"});
    checkAppended(zone, job, infilt->sLUID() + "|2|False|");
    QTest::qWait(1000);
    NextMinute();
    ClickItemButton(itRoom);
    TypeInto(drawer().rRoom().cmbRoomName->Widget(), "Bedroom");
    // Timed from before the click, so at least as long as since the timer's start.
    QElapsedTimer sinceRoom;
    sinceRoom.start();
    ClickAcd(0);
    const ino_t iBeforeSave = iFileId();
    const std::shared_ptr<CItem> room = newest();
    EXPECT_EQ(sSelected(), "Bedroom");
    EXPECT_EQ(Bold(), QStringList{"Bedroom"});
    EXPECT_EQ(sACD(), "-CD-");
    checkAppended(room, zone, zone->sLUID() + "|4|False|");
    const QByteArray ayBeforeSave = Bytes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return iFileId() != iBeforeSave; }, 4000));
    // Not at two seconds after the zone (one after the room), but two after the room
    // (a coarse timer may fire up to 5 % early).
    EXPECT_GE(sinceRoom.elapsed(), 1800);
    EXPECT_EQ(Bytes(sBackup()), ayBeforeSave);
    EXPECT_FALSE(rResidentialKit(*mpProgram).rSaving().tmrSaveFile().Enabled());
    const ino_t iSaved = iFileId();
    QTest::qWait(300);
    EXPECT_EQ(iFileId(), iSaved);

    // --- 5. The room clicked again offers the templates of what it may own; the Wall
    // button takes the wall's template.
    NextMinute();
    ClickNode("Bedroom");
    EXPECT_EQ(sACD(), "A---");
    ClickItemButton(itWall);
    EXPECT_EQ(sACD(), "A---");
    EXPECT_EQ(mpProgram->rBrain().rObjInView(), store().rDefaultObj(itWall));
    CArea& area = mpProgram->rArea();
    // 12 ft 6 in by 8 ft 0 in, added with "+": 12.5 x 8 = 100 square feet.
    TypeInto(area.rTxtFt1()->Widget(), "12");
    TypeInto(area.rTxtIn1()->Widget(), "6");
    TypeInto(area.rTxtFt2()->Widget(), "8");
    TypeInto(area.rTxtIn2()->Widget(), "0");
    ClickButton(*area.rCmdPlus());
    EXPECT_EQ(area.rTxtArea()->Text().trimmed(), "100");
    EXPECT_TRUE(bRed(0));
    ClickAcd(0);
    const std::shared_ptr<CItem> wall = newest();
    ASSERT_EQ(wall->iType(), itWall);
    const QString sWall = wall->sProps(0);
    EXPECT_EQ(Tree(),
              (QStringList{"Smith & <Sons>", "  Design Conditions", "  " + infilt->sProps(0),
                           "  Upstairs", "    Bedroom", "      " + sWall}));
    // A wall may own windows and doors: it is selected and in view; one wall in the job
    // offers no Change All.
    EXPECT_EQ(sSelected(), sWall);
    EXPECT_EQ(Bold(), QStringList{sWall});
    EXPECT_EQ(mpProgram->rBrain().rObjInView(), wall);
    EXPECT_EQ(sACD(), "-CD-");
    checkAppended(wall, room, room->sLUID() + "|4|False|");
    {
        const ItemRecord r = Record(ay, iRecords);
        EXPECT_EQ(r.fArea, 100.0f);
        EXPECT_EQ(r.fFt1, 12.0f);
        EXPECT_EQ(r.fIn1, 6.0f);
        EXPECT_EQ(r.fFt2, 8.0f);
        EXPECT_EQ(r.fIn2, 0.0f);
    }
    // The template starts the next wall with no area.
    EXPECT_EQ(store().rDefaultObj(itWall)->rAreaInfo()->fArea(), 0.0f);
    // The loads, worked by hand. Winter difference W = 72 - (-25) = 97 F; summer
    // difference 105 - 75 = 30 F, so a wood-frame wall's ETD at a High daily range is
    // 30 - 1.4 = 28.6 F. The template's wall (type 1, cavity 1, exterior 1) has the
    // catalogue's U 0.271 for heating and cooling.
    //   loss      97 x 0.271 x 100 = 2628.7 -> 2,629 BTUH
    //   sensible  28.6 x 0.271 x 100 = 775.06 -> 775 BTUH, no latent: gain 775 BTUH
    // The room has no floor or ceiling, so no volume and no air leaking in: the
    // building's loads are the wall's.
    EXPECT_EQ(wall->lVal(0), 2629);
    EXPECT_EQ(wall->lVal(2), 775);
    ClickTab(2);
    EXPECT_TRUE(mpProgram->rResults().bResultsVisible());
    EXPECT_EQ(Results(), (QStringList{sWall + "  ", "2,629 ", "775 ", "2,629 ", "775 "}));
    // The wall's Add asked for the full save; it comes while the user looks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !rResidentialKit(*mpProgram).rSaving().tmrSaveFile().Enabled(); }, 4000));

    // --- 6. The area changed to 150 on the panel, then Change: the record is rewritten
    // in place; Change asks for no full save.
    NextMinute();
    ClickTab(1);
    EXPECT_EQ(sACD(), "-CD-");
    TypeInto(area.rTxtArea()->Widget(), "150");
    EXPECT_TRUE(bRed(1));
    EXPECT_FALSE(f().cmdACD()(3).Enabled());
    ClickAcd(1);
    EXPECT_FALSE(bRed(1));
    EXPECT_EQ(sACD(), "-CD-");
    EXPECT_EQ(sSelected(), sWall);
    EXPECT_FALSE(rResidentialKit(*mpProgram).rSaving().tmrSaveFile().Enabled());
    ay = Bytes();
    ASSERT_EQ(ay.size(), 514 + iRecords * 291);
    EXPECT_EQ(dModified(ay), mdNow);
    {
        const ItemRecord r = Record(ay, iRecords);
        EXPECT_EQ(r.sLUID, wall->sLUID());
        EXPECT_EQ(r.iRecordNumber, iRecords); // now written with its number
        EXPECT_EQ(r.fArea, 150.0f);
    }
    // loss 97 x 0.271 x 150 = 3943.05 -> 3,943; sensible 28.6 x 0.271 x 150 = 1162.59
    // -> 1,163.
    EXPECT_EQ(Results(), (QStringList{sWall + "  ", "3,943 ", "1,163 ", "3,943 ", "1,163 "}));

    // --- 7. Delete, Yes: the record is flagged, the room is shown again.
    NextMinute();
    QElapsedTimer sinceDelete;
    sinceDelete.start();
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbYes);
        ClickAcd(2);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].sPrompt, "Do you want to DELETE the " + sWall + "\r\n");
        EXPECT_EQ(dialogs.Shown()[0].sTitle, "Warning!");
    }
    const ino_t iBeforeRewrite = iFileId();
    const QStringList afterDelete{"Smith & <Sons>", "  Design Conditions", "  " + infilt->sProps(0),
                                  "  Upstairs", "    Bedroom"};
    EXPECT_EQ(Tree(), afterDelete);
    EXPECT_EQ(sSelected(), "Bedroom");
    EXPECT_EQ(Bold(), QStringList{"Bedroom"});
    EXPECT_EQ(mpProgram->rBrain().rObjInView(), room);
    EXPECT_EQ(sACD(), "-CD-");
    EXPECT_EQ(store().rGetItemByKey(wall->sLUID()), nullptr);
    ay = Bytes();
    ASSERT_EQ(ay.size(), 514 + iRecords * 291);
    EXPECT_EQ(Record(ay, iRecords).iDeleted, -1);
    EXPECT_EQ(Record(ay, iRecords).sLUID, wall->sLUID());
    EXPECT_EQ(wall->lVal(0), 3943); // its last loads; the building has none left
    EXPECT_EQ(store().rBuildingItem()->lVal(0), 0);

    // --- 8. Two seconds later the job is rewritten in tree order without the deleted
    // record; the file before it is kept as "current.bak".
    const QByteArray ayFlagged = Bytes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return iFileId() != iBeforeRewrite; }, 4000));
    EXPECT_GE(sinceDelete.elapsed(), 1800);
    EXPECT_EQ(Bytes(sBackup()), ayFlagged);
    ay = Bytes();
    ASSERT_EQ(ay.size(), 514 + (iRecords - 1) * 291);
    const std::vector<std::shared_ptr<CItem>> inTreeOrder{design, infilt, zone, room};
    for (int i = 0; i < 4; ++i) {
        const ItemRecord r = Record(ay, i + 1);
        EXPECT_EQ(r.sLUID, inTreeOrder[static_cast<size_t>(i)]->sLUID()) << i;
        EXPECT_EQ(r.iDeleted, 0) << i;
    }

    // It loads back to the same tree.
    const QString sName = QFileInfo(sJobFile()).fileName();
    mpProgram->rBrain().EV_StartNewJob();
    ASSERT_TRUE(mpProgram->rDataMgr().bLoadJob(sName));
    EXPECT_EQ(Tree(), afterDelete);
}

} // namespace
