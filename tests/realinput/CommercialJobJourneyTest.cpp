// A commercial job entered from an empty home through every panel by real pointer and
// keys: the job list's "New Job"; the Job, its Design Conditions from the built-in cities
// with "Use this set ->" and its Time of Peak Load; a slab floor with its perimeter; two
// walls turned by the compass, one with a window and a door; a roof with a skylight; a
// partition with its temperature differences; People/Vent, Lights, Misc, Infiltration (its
// volume from the volume widget) and a duct; the Results tab. Then File, Exit, a new
// start and the job opened from the job list: the same tree, the same values in every
// component and the same results. Values are read from what the program shows and stores;
// nothing is set behind the user's back. With QV_SCREENSHOT_DIR set, every panel with its
// component in view and the Results tab are saved as cjourney-<n>-<what>.png.

#include "CommercialJourney.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CVolume.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CClassWides.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/JobRecords.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "support/WriteOver.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/CResults.h"
#include "ui/CTempDiff.h"

#include <atomic>
#include <map>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace realinput {
namespace {

const QString kJobName = QStringLiteral("Riverside Clinic");

// What a job is, as a user could check it: the tree's rows (indented by depth), every
// component's values, and the results table.
struct JobPicture {
    QStringList tree;
    QStringList values;
    QStringList results;
};

class CommercialJobJourney : public CommercialJourney {
protected:
    CAppWide& store() { return mpProgram->rModel().rAppWide(); }

    void Shot(const QString& asWhat) {
        SaveScreen(
            QStringLiteral("cjourney-%1-%2").arg(++miShot, 2, 10, QLatin1Char('0')).arg(asWhat));
    }

    // The type's button under the owner's node; waits for the template's panel.
    void Template(const QString& asOwner, int aiType) {
        if (!asOwner.isEmpty())
            ClickNode(asOwner);
        Click(ItemButton(aiType));
        ASSERT_TRUE(WaitUntil([&] {
            const auto& r = mpProgram->rBrain().rObjInView();
            return r && r->iType() == aiType && r->bIsDefault() && Frame(aiType) &&
                   Frame(aiType)->Widget()->isVisible();
        })) << "no template panel of type "
            << aiType;
        Settle(100);
    }
    // Add; the new component's node text (its owner stays selected when it owns nothing).
    QString Add(int aiType) {
        QSet<QString> before;
        for (const auto& r : store().rBldg())
            before.insert(r->sLUID());
        const int iBefore = tree().Count();
        Click(Acd(0));
        EXPECT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }))
            << "Add stored nothing for type " << aiType;
        for (const auto& r : store().rBldg()) {
            if (before.contains(r->sLUID()))
                continue;
            EXPECT_EQ(r->iType(), aiType);
            return tree().Item(r->sLUID()).Text();
        }
        ADD_FAILURE() << "no new component of type " << aiType;
        return QString();
    }
    // Shows a component by its node, then saves the screen.
    void ShowAndShoot(const QString& asNode, const QString& asWhat) {
        ClickNode(asNode);
        ASSERT_TRUE(WaitUntil([&] {
            const auto& r = mpProgram->rBrain().rObjInView();
            return r && !r->bIsDefault() && Frame(r->iType()) &&
                   Frame(r->iType())->Widget()->isVisible();
        }));
        Shot(asWhat);
    }

    static QString sItems(const plat::ListControl& arList) {
        QStringList s;
        for (int i = 0; i < arList.ListCount(); ++i)
            s << QLatin1Char('"') + arList.List(i) + QLatin1Char('"');
        return s.join(QLatin1Char(','));
    }
    static int iIndexOf(const plat::ListControl& arList, const QString& asText) {
        for (int i = 0; i < arList.ListCount(); ++i)
            if (arList.List(i).trimmed() == asText.trimmed())
                return i;
        return -1;
    }

    // Clicks the entry of a list box, turning the wheel over the list until it shows.
    void PickList(plat::ListBox* apList, const QString& asText) {
        ASSERT_NE(apList, nullptr);
        QListWidget* pWidget = qobject_cast<QListWidget*>(apList->Widget());
        if (!pWidget)
            pWidget = apList->Widget()->findChild<QListWidget*>();
        ASSERT_NE(pWidget, nullptr);
        const int iRow = iIndexOf(*apList, asText);
        ASSERT_GE(iRow, 0) << asText.toStdString() << " is not in " << apList->Tag().toStdString()
                           << ": " << sItems(*apList).toStdString();
        auto shown = [&] {
            const QRect r = pWidget->visualItemRect(pWidget->item(iRow));
            return pWidget->viewport()->rect().contains(r);
        };
        for (int i = 0; i < 40 && !shown(); ++i) {
            const int iTop = pWidget->indexAt(QPoint(2, 2)).row();
            Wheel(pWidget->viewport(), iRow < iTop ? 1 : -1);
            Settle(30);
        }
        ASSERT_TRUE(shown()) << asText.toStdString() << " never came into view";
        Click(pWidget->viewport(), pWidget->visualItemRect(pWidget->item(iRow)).center());
        ASSERT_TRUE(WaitUntil([&] { return apList->ListIndex() == iRow; }))
            << apList->Tag().toStdString() << " did not take " << asText.toStdString();
    }
    // Opens a drop-down list with a click on its arrow and walks to the entry with the
    // arrow keys, then Return.
    void PickCombo(plat::ComboBox* apCombo, const QString& asText) {
        ASSERT_NE(apCombo, nullptr);
        auto* pCombo = qobject_cast<QComboBox*>(apCombo->Widget());
        ASSERT_NE(pCombo, nullptr);
        const int iRow = iIndexOf(*apCombo, asText);
        ASSERT_GE(iRow, 0) << asText.toStdString() << " is not in " << apCombo->Tag().toStdString()
                           << ": " << sItems(*apCombo).toStdString();
        if (apCombo->ListIndex() == iRow)
            return;
        Click(pCombo, QPoint(pCombo->width() - 6, pCombo->height() / 2));
        ASSERT_TRUE(WaitUntil([&] { return pCombo->view()->isVisible(); }))
            << apCombo->Tag().toStdString() << " did not open";
        const int iFrom = std::max(0, pCombo->view()->currentIndex().row());
        const int iSteps = iRow - iFrom;
        QStringList keys;
        for (int i = 0; i < std::abs(iSteps); ++i)
            keys << (iSteps > 0 ? QStringLiteral("Down") : QStringLiteral("Up"));
        if (!keys.isEmpty())
            Key(keys.join(QLatin1Char(' ')));
        Key(QStringLiteral("Return"));
        ASSERT_TRUE(WaitUntil([&] { return !pCombo->view()->isVisible(); }));
        ASSERT_TRUE(WaitUntil([&] { return apCombo->ListIndex() == iRow; }))
            << apCombo->Tag().toStdString() << " shows " << apCombo->Text().toStdString() << " for "
            << asText.toStdString();
    }
    // Types into the edit part of a list that takes typing.
    void TypeIntoCombo(plat::ComboBox* apCombo, const QString& asText) {
        ASSERT_NE(apCombo, nullptr);
        QWidget* pEdit = apCombo->Widget()->findChild<QLineEdit*>();
        ASSERT_NE(pEdit, nullptr) << apCombo->Tag().toStdString() << " takes no typing";
        TypeInto(pEdit, asText);
    }
    // A click on the compass: 68 x 55 pixels, north at the top, the centre horizontal.
    void ClickCompass(QPoint aAt) {
        plat::PictureBox* pCompass = mpProgram->rArea().rPicCompass();
        ASSERT_NE(pCompass, nullptr);
        ASSERT_TRUE(pCompass->Widget()->isVisible());
        Click(pCompass->Widget(), aAt);
    }
    // Length and width (or height) in feet, added to the area with the plus button.
    void EnterRectangle(const QString& asFt1, const QString& asFt2, const QString& asArea) {
        CArea& area = mpProgram->rArea();
        ASSERT_TRUE(
            WaitUntil([&] { return area.rTxtFt1() && area.rTxtFt1()->Widget()->isVisible(); }));
        TypeInto(area.rTxtFt1()->Widget(), asFt1);
        TypeInto(area.rTxtFt2()->Widget(), asFt2);
        Click(area.rCmdPlus()->Widget());
        ASSERT_TRUE(WaitUntil([&] { return area.rTxtArea()->Text().trimmed() == asArea; }))
            << area.rTxtArea()->Text().toStdString();
    }

    void ClickTab(int aiIndex) {
        QTabBar* bar = f().TabStrip().TabBar();
        Click(bar, bar->tabRect(aiIndex - 1).center());
    }

    // A new job from the job list, its name typed into the Job panel and added.
    void StartNewJob(const QString& asName) {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        OpenFromJobList(QStringLiteral("New Job"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUntil([&] { return Frame(ctJob) && Frame(ctJob)->Widget()->isVisible(); }));
        TypeInto(C().job.txt[0]->Widget(), asName);
        ASSERT_EQ(Add(ctJob).toStdString(), asName.toStdString());
    }
    // The same, with the Design Conditions and the Time of Peak Load added as their
    // templates stand.
    void StartNewJobWithDesignAndTime(const QString& asName) {
        StartNewJob(asName);
        if (HasFatalFailure())
            return;
        Template(QString(), ctDesign);
        Add(ctDesign);
        Template(asName, ctTime);
        Add(ctTime);
    }

    // The File menu's item by its caption, as a user picks it.
    void FileMenu(const QString& asItem) {
        const MenuPick pick = FindMenuItem(f().Window(), "File", asItem);
        ASSERT_NE(pick.pItem, nullptr) << asItem.toStdString();
        QAction* pFile = pick.pMenu;
        QAction* pItem = pick.pItem;
        Key(QStringLiteral("alt+f"));
        ASSERT_TRUE(WaitUntil([&] { return pFile->menu()->isVisible(); }));
        Click(pFile->menu(), pFile->menu()->actionGeometry(pItem).center());
    }

    // File, Exit, and the program started again with its main window up.
    void ExitAndStartAgain() {
        FileMenu(QStringLiteral("Exit"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUntil([&] { return !f().Window() || !f().Window()->isVisible(); }))
            << "Exit left the main window up";
        mpProgram.reset();
        Settle(200);
        mpProgram = Start();
        mpProgram->SetProgramEnd([] {});
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    }

    JobPicture Picture() {
        JobPicture p;
        std::function<void(const plat::TreeNode*, int)> walk = [&](const plat::TreeNode* n, int d) {
            for (; n; n = n->Next()) {
                p.tree << QString(d * 2, QLatin1Char(' ')) + n->Text().trimmed();
                walk(n->Child(), d + 1);
            }
        };
        walk(tree().FirstRoot(), 0);
        for (const auto& r : store().rBldg()) {
            QStringList v;
            v << QString::number(r->iType());
            for (int i = 0; i < r->iSPropsCount(); ++i)
                v << r->sProps(i).trimmed();
            for (int i = 0; i < r->iIPropsCount(); ++i)
                v << QString::number(r->iProps(i));
            for (int i = 0; i < r->iFValCount(); ++i)
                v << QString::number(r->fValStored(i));
            for (int i = 0; i < r->iLValCount(); ++i)
                v << QString::number(r->lVal(i));
            if (const CAreaInfo* a = r->rAreaInfo())
                v << QString::number(a->fArea());
            p.values << v.join(QLatin1Char('|'));
        }
        for (const CResultsRow& row : mpProgram->rModel().rClassWides().ResultsTable)
            p.results << QStringLiteral("%1: %2 %3 %4")
                             .arg(row.sName)
                             .arg(row.lLoss)
                             .arg(row.lSensible)
                             .arg(row.lLatent);
        return p;
    }

    // The results frame as read under its headings: the building line's gain and loss, and
    // each category row's by its name.
    struct ResultsColumns {
        std::pair<QString, QString> building;
        std::map<QString, std::pair<QString, QString>> rows;
    };
    ResultsColumns ResultsByColumn() {
        CResults& results = mpProgram->rResults();
        float fGainLeft = -1;
        for (const plat::Label* p : results.Headings())
            if (p->Caption() == QLatin1String("Heat Gain (BTUH)"))
                fGainLeft = p->Left();
        ResultsColumns c;
        // Of two value labels on one line, the one under "Heat Gain (BTUH)" first.
        auto gainLoss = [fGainLeft](const plat::Label* a, const plat::Label* b) {
            return a->Left() == fGainLeft ? std::make_pair(a->Caption(), b->Caption())
                                          : std::make_pair(b->Caption(), a->Caption());
        };
        c.building = gainLoss(results.Lines()[4], results.Lines()[5]);
        for (const auto& row : results.Categories())
            c.rows[row[0]->Caption().trimmed()] = gainLoss(row[1], row[2]);
        return c;
    }
    // The texts of the results frame's lines and category rows.
    QStringList ResultsShown() {
        QStringList s;
        CResults& results = mpProgram->rResults();
        for (const plat::Label* p : results.Lines())
            s << (p ? p->Caption() : QString());
        for (const auto& row : results.Categories())
            for (const plat::Label* p : row)
                s << (p ? p->Caption() : QString());
        if (results.MessageLabel() && results.MessageLabel()->Visible())
            s << results.MessageLabel()->Caption();
        return s;
    }

    int miShot = 0;
};

TEST_F(CommercialJobJourney, AJobEnteredOnEveryPanelReopensAsItWasLeft) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);

    // 1. An empty home: the job list offers "New Job" only.
    OpenFromJobList(QStringLiteral("New Job"), [this] { Shot(QStringLiteral("joblist")); });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return Frame(ctJob) && Frame(ctJob)->Widget()->isVisible(); }));

    // 2. The Job: its name and city, Add.
    TypeInto(C().job.txt[0]->Widget(), kJobName);
    TypeInto(C().job.txt[3]->Widget(), QStringLiteral("Dayton"));
    ASSERT_EQ(Add(ctJob), kJobName);

    // Design Conditions: Ohio, Dayton, "Use this set ->"; the inside summer at 74 F.
    Template(QString(), ctDesign);
    PanelControls::Design& d = C().design;
    PickCombo(d.cmbState, QStringLiteral("Ohio"));
    PickCombo(d.cmbCity, QStringLiteral("Dayton"));
    Click(d.cmdUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return d.txtOutSummer->Text() == QLatin1String("88"); }))
        << "\"Use this set ->\" wrote " << d.txtOutSummer->Text().toStdString();
    EXPECT_EQ(d.txtCity->Text().trimmed(), QStringLiteral("Dayton"));
    EXPECT_EQ(d.txtOutWinter->Text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtGrains->Text(), QStringLiteral("97"));
    EXPECT_EQ(d.txtLatitude->Text(), QStringLiteral("39"));
    EXPECT_EQ(d.txtRange->Text(), QStringLiteral("22"));
    TypeInto(d.txtInSummer->Widget(), QStringLiteral("74"));
    const QString sDesign = Add(ctDesign);

    // Time of Peak Load: 4:00 PM.
    Template(kJobName, ctTime);
    PickList(C().time.lstTime, QStringLiteral("4:00 PM  Daylight Savings Time"));
    const QString sTime = Add(ctTime);
    EXPECT_EQ(sTime, QStringLiteral("Time 4:00 PM "));

    // 3. A slab floor, 100 ft by 60 ft, with 320 ft of perimeter.
    Template(kJobName, ctFloor);
    PickList(C().floor.lstLoc, QStringLiteral("Concrete slab on grade"));
    EnterRectangle(QStringLiteral("100"), QStringLiteral("60"), QStringLiteral("6,000"));
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rPerim().rTxtTotal()->Widget()->isVisible(); }))
        << "a slab floor shows no perimeter";
    TypeInto(mpProgram->rPerim().rTxtTotal()->Widget(), QStringLiteral("320"));
    const QString sFloor = Add(ctFloor);

    // Two walls, the compass turned north and then east: 100 ft by 12 ft each.
    Template(kJobName, ctWall);
    PickList(C().wall.lstType, QStringLiteral("Concrete block with brick, stucco or siding"));
    EnterRectangle(QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("1,200"));
    ClickCompass(QPoint(34, 8));
    const QString sNorth = Add(ctWall);
    Template(kJobName, ctWall);
    EnterRectangle(QStringLiteral("60"), QStringLiteral("12"), QStringLiteral("720"));
    ClickCompass(QPoint(60, 26));
    const QString sEast = Add(ctWall);
    EXPECT_NE(sNorth, sEast);

    // The north wall's window (8 ft by 5 ft) and door (two doors).
    Template(sNorth, ctWindow);
    EnterRectangle(QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("40"));
    PickList(C().window.lst[0], QStringLiteral("Double pane"));
    PickList(C().window.lst[3], QStringLiteral("Blinds"));
    const QString sWindow = Add(ctWindow);
    Template(sNorth, ctDoor);
    TypeIntoCombo(C().door.cmbQ, QStringLiteral("2"));
    PickList(C().door.lstType, QStringLiteral("Metal single door"));
    TypeIntoCombo(C().door.cmbOpens, QStringLiteral("4"));
    const QString sDoor = Add(ctDoor);

    // A partition, 40 ft by 10 ft, 15 F in summer and 20 F in winter across it.
    Template(kJobName, ctPartition);
    PickList(C().partition.lstConstr, QStringLiteral("Wood frame"));
    EnterRectangle(QStringLiteral("40"), QStringLiteral("10"), QStringLiteral("400"));
    CTempDiff* pTD = C().partition.pTD.get();
    ASSERT_NE(pTD, nullptr);
    TypeIntoCombo(pTD->rSummerList(), QStringLiteral("15"));
    TypeIntoCombo(pTD->rWinterList(), QStringLiteral("20"));
    const QString sPartition = Add(ctPartition);

    // A flat roof with a horizontal skylight of 4 ft by 4 ft. The job's first ceiling
    // offers the floor's area.
    Template(kJobName, ctCeiling);
    PickList(C().ceiling.lstType, QStringLiteral("Flat roof, no ceiling"));
    EXPECT_EQ(mpProgram->rArea().rTxtArea()->Text().trimmed(), QStringLiteral("6,000"));
    const QString sRoof = Add(ctCeiling);
    Template(sRoof, ctSkylight);
    EnterRectangle(QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("16"));
    ClickCompass(QPoint(34, 26));
    const QString sSkylight = Add(ctSkylight);
    if (HasFatalFailure())
        return;

    // 4. People/Vent: a general office of 42 people at very light work, 840 CFM of
    // fresh air.
    Template(kJobName, ctPeople);
    PanelControls::People& pv = C().people;
    PickList(pv.lstApplication, QStringLiteral("Office - general"));
    TypeInto(pv.txtPeople->Widget(), QStringLiteral("42"));
    PickCombo(pv.cmbAct, QStringLiteral("Seated, very light work"));
    TypeInto(pv.txtFA->Widget(), QStringLiteral("840"));
    const QString sPeople = Add(ctPeople);

    // Lights: 60 fluorescent fixtures of four 40 W tubes, 4.1 x 40 x 4 x 60 BTUH, worked
    // out as the row is entered.
    Template(kJobName, ctLights);
    PanelControls::Lights& li = C().lights;
    PickCombo(li.cmbType[0], QStringLiteral("Fluorescent"));
    TypeIntoCombo(li.cmbWatts[0], QStringLiteral("40"));
    TypeIntoCombo(li.cmbBulbs[0], QStringLiteral("4"));
    TypeInto(li.txtFixtures[0]->Widget(), QStringLiteral("60"));
    EXPECT_TRUE(WaitUntil([&] { return li.lblLoad[0]->Caption() == QLatin1String("39,360 "); }))
        << li.lblLoad[0]->Caption().toStdString();
    EXPECT_EQ(li.lblTotal->Caption(), QStringLiteral("39,360 "));
    const QString sLights = Add(ctLights);

    // Misc: two 3-gallon coffee urns (2,550 and 850 BTUH each) and 500 BTUH of other
    // sensible load.
    Template(kJobName, ctMisc);
    PanelControls::Misc& mi = C().misc;
    TypeIntoCombo(mi.cmbQuantity[0], QStringLiteral("2"));
    PickCombo(mi.cmbItem[0], QStringLiteral("Coffee urn, 3 gallon"));
    TypeInto(mi.txtOtherSensible->Widget(), QStringLiteral("500"));
    EXPECT_TRUE(WaitUntil([&] {
        return mi.lblTotalSensible->Caption() == QLatin1String("5,600 ");
    })) << mi.lblTotalSensible->Caption().toStdString();
    EXPECT_EQ(mi.lblTotalLatent->Caption(), QStringLiteral("1,700 "));
    const QString sMisc = Add(ctMisc);

    // Infiltration: an average building; its volume from the floor area and a 12 ft
    // height with the volume widget's plus; 400 CFM of exhaust.
    Template(kJobName, ctInfilt);
    PanelControls::Infilt& in = C().infilt;
    PickList(in.lstTightness, QStringLiteral("Average"));
    CVolume& volume = kit().rVolume();
    TypeInto(volume.rTxtArea()->Widget(), QStringLiteral("6000"));
    TypeInto(volume.rTxtHeight()->Widget(), QStringLiteral("12"));
    Click(volume.rVolCmdPlus()->Widget());
    EXPECT_TRUE(WaitUntil([&] { return volume.rTxtVolume()->Text() == QLatin1String("72,000 "); }))
        << volume.rTxtVolume()->Text().toStdString();
    TypeInto(in.txtExhaust->Widget(), QStringLiteral("400"));
    // More ventilation than exhaust in an average building: 0 in summer, 0.3 in winter,
    // written into the template's boxes.
    EXPECT_TRUE(WaitUntil([&] {
        return in.txtSummer->Text().trimmed() == QLatin1String("0") &&
               in.txtWinter->Text().trimmed() == QLatin1String(".3");
    })) << in.txtSummer->Text().toStdString()
        << " / " << in.txtWinter->Text().toStdString();
    const QString sInfilt = Add(ctInfilt);
    if (HasFatalFailure())
        return;
    // In view, the component shows the suggestions beside its boxes. Other air changes are
    // stored first; "Use Suggested" puts the suggestions back into the boxes and leaves the
    // keyboard on Change, and Enter stores them.
    ClickNode(sInfilt);
    ASSERT_TRUE(WaitUntil([&] {
        const auto& r = mpProgram->rBrain().rObjInView();
        return r && !r->bIsDefault() && r->iType() == ctInfilt &&
               in.cmdUseSuggested->Widget()->isVisible();
    }));
    const auto stored = [&](float afSummer, float afWinter) {
        const auto& r = mpProgram->rBrain().rObjInView();
        return r && r->iType() == ctInfilt &&
               r->fValStored(CommItemProps::Infilt::fSummerACH) == afSummer &&
               r->fValStored(CommItemProps::Infilt::fWinterACH) == afWinter;
    };
    TypeInto(in.txtSummer->Widget(), QStringLiteral("1"));
    TypeInto(in.txtWinter->Widget(), QStringLiteral("2"));
    Click(Acd(1));
    ASSERT_TRUE(WaitUntil([&] { return stored(1.0f, 2.0f); })) << "Change stored nothing";
    EXPECT_EQ(in.lblSugSummer->Caption(), QStringLiteral("0 "));
    EXPECT_EQ(in.lblSugWinter->Caption(), QStringLiteral(".3 "));
    Click(in.cmdUseSuggested->Widget());
    EXPECT_TRUE(WaitUntil([&] {
        return in.txtSummer->Text() == QLatin1String("0 ") &&
               in.txtWinter->Text() == QLatin1String(".3 ") && Acd(1)->hasFocus();
    })) << in.txtSummer->Text().toStdString()
        << " / " << in.txtWinter->Text().toStdString();
    Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitUntil([&] { return stored(0.0f, 0.3f); }))
        << "Enter on Change did not store the suggested air changes";

    // A duct: all the supply air through insulated ducts in unconditioned space.
    Template(kJobName, ctDuct);
    PanelControls::Duct& du = C().duct;
    PickCombo(du.cmbPerc[0], QStringLiteral("100%"));
    PickCombo(du.cmbSorR[0], QStringLiteral("Supply"));
    PickCombo(du.cmbLoc[0], QStringLiteral("In enclosed insulated unconditioned space"));
    PickCombo(du.cmbInsul[0], QStringLiteral("R-4"));
    const QString sDuct = Add(ctDuct);
    if (HasFatalFailure())
        return;

    // Every panel with its component in view.
    const std::pair<QString, const char*> shown[] = {
        {kJobName, "job"},   {sDesign, "design"},       {sTime, "time"},
        {sFloor, "floor"},   {sNorth, "wall-north"},    {sEast, "wall-east"},
        {sWindow, "window"}, {sDoor, "door"},           {sPartition, "partition"},
        {sRoof, "roof"},     {sSkylight, "skylight"},   {sDuct, "duct"},
        {sPeople, "people"}, {sInfilt, "infiltration"}, {sLights, "lights"},
        {sMisc, "misc"}};
    for (const auto& [sNode, sWhat] : shown) {
        ShowAndShoot(sNode, QString::fromLatin1(sWhat));
        if (HasFatalFailure())
            return;
    }
    // The shown Lights and Misc rows are the stored ones.
    ShowAndShoot(sLights, QStringLiteral("lights"));
    EXPECT_EQ(li.lblLoad[0]->Caption(), QStringLiteral("39,360 "));

    // 5. The Results tab, the job selected.
    ClickNode(kJobName);
    ClickTab(2);
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rResults().bResultsVisible(); }))
        << "the Results tab shows no results";
    Shot(QStringLiteral("results"));
    const QStringList resultsShown = ResultsShown();
    // What the frame shows under its two headings: the building's totals are the sums of
    // the category rows, and the rows worked out by hand from the entries are as worked.
    const ResultsColumns shownNow = ResultsByColumn();
    ASSERT_EQ(shownNow.rows.size(), 14u) << resultsShown.join(" | ").toStdString();
    int64_t lGainSum = 0, lLossSum = 0;
    for (const auto& [sName, gainLoss] : shownNow.rows) {
        lGainSum += mpProgram->rCleaner().lClng(gainLoss.first);
        lLossSum += mpProgram->rCleaner().lClng(gainLoss.second);
    }
    EXPECT_EQ(mpProgram->rCleaner().lClng(shownNow.building.first), lGainSum);
    EXPECT_EQ(mpProgram->rCleaner().lClng(shownNow.building.second), lLossSum);
    // People: 42 x (245 + 155) BTUH. Ventilation loss: 1.1 x 840 CFM x (72 - 2) F.
    // Infiltration: 72,000 cu.ft. x 0.3 / 60 min x 1.1 x 70 F in winter, nothing in
    // summer. Lights and Misc: their panels' totals.
    const std::map<QString, std::pair<QString, QString>> worked = {
        {"People", {"16,800 ", "0 "}},
        {"Infiltration", {"0 ", "27,720 "}},
        {"Lights", {"39,360 ", "0 "}},
        {"Miscellaneous", {"7,300 ", "0 "}}};
    for (const auto& [sName, gainLoss] : worked) {
        ASSERT_TRUE(shownNow.rows.count(sName)) << sName.toStdString();
        EXPECT_EQ(shownNow.rows.at(sName).first, gainLoss.first) << sName.toStdString();
        EXPECT_EQ(shownNow.rows.at(sName).second, gainLoss.second) << sName.toStdString();
    }
    ASSERT_TRUE(shownNow.rows.count("Ventilation"));
    EXPECT_EQ(shownNow.rows.at("Ventilation").second, QStringLiteral("64,680 "));
    const JobPicture before = Picture();
    const QString sJobFile = mpProgram->rDataMgr().sJobFile();

    // 6. File, Exit; a new start; the job from the job list.
    ExitAndStartAgain();
    if (HasFatalFailure())
        return;
    OpenFromJobList(kJobName, [this] { Shot(QStringLiteral("joblist-again")); });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == before.tree.size(); }));
    EXPECT_EQ(mpProgram->rDataMgr().sJobFile(), sJobFile);
    const JobPicture after = Picture();
    EXPECT_EQ(after.tree.join('\n').toStdString(), before.tree.join('\n').toStdString());
    EXPECT_EQ(after.values.join('\n').toStdString(), before.values.join('\n').toStdString());
    EXPECT_EQ(after.results.join('\n').toStdString(), before.results.join('\n').toStdString());
    ClickNode(kJobName);
    ClickTab(2);
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rResults().bResultsVisible(); }));
    EXPECT_EQ(ResultsShown().join('\n').toStdString(), resultsShown.join('\n').toStdString());
    Shot(QStringLiteral("reopened-results"));
    ClickTab(1);
    ShowAndShoot(sLights, QStringLiteral("reopened-lights"));
    EXPECT_EQ(C().lights.lblLoad[0]->Caption(), QStringLiteral("39,360 "));
}

// A job name as long as the Job panel takes (50 characters) shows whole in the tree (a
// horizontal scroll bar reaching its end where the pane is narrower): on the new job, after
// a rename through Change, and after File, Exit, a new start and the job list.
TEST_F(CommercialJobJourney, ALongJobNameShowsWholeInTheTree) {
    const QString sLong = QStringLiteral("Riverside Medical Office Building and Parking West");
    StartNewJobWithDesignAndTime(sLong);
    if (HasFatalFailure())
        return;
    ExpectEveryTreeRowWhole(f().Tree(), "new job");
    Shot(QStringLiteral("long-name"));

    const QString sRenamed = QStringLiteral("Riverside Medical Office Building and Parking East");
    ClickNode(sLong);
    ASSERT_TRUE(WaitUntil([&] { return Frame(ctJob) && Frame(ctJob)->Widget()->isVisible(); }));
    Settle(100);
    TypeInto(C().job.txt[0]->Widget(), sRenamed);
    Click(Acd(1));
    ASSERT_TRUE(
        WaitUntil([&] { return tree().FirstRoot() && tree().FirstRoot()->Text() == sRenamed; }));
    ExpectEveryTreeRowWhole(f().Tree(), "renamed");
    Shot(QStringLiteral("long-name-renamed"));

    ExitAndStartAgain();
    if (HasFatalFailure())
        return;
    OpenFromJobList(sRenamed.left(30));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 3; }));
    EXPECT_EQ(tree().FirstRoot()->Text().toStdString(), sRenamed.toStdString());
    ExpectEveryTreeRowWhole(f().Tree(), "opened from the job list");
    Shot(QStringLiteral("long-name-reopened"));
}

// While a job is open another program copies another job's file over its file (the file
// kept, and its length). The job's own components never go into the other job's bytes:
// a wall changed with Change, or nothing changed before File, Exit, writes the whole job
// to its file again; the message names the copy the other bytes are kept in, and after a
// new start the job opens from the job list as the user left it, the kept copy holding
// the other job's bytes as they were.
class WrittenOverJourney : public CommercialJobJourney {
protected:
    void Run(bool abChangeTheWall) {
        const QString sJob = QStringLiteral("Harbor Office");
        StartNewJobWithDesignAndTime(sJob);
        if (HasFatalFailure())
            return;
        Template(sJob, ctWall);
        EnterRectangle(QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("200"));
        const QString sWall = Add(ctWall);
        if (HasFatalFailure())
            return;
        const QString sPath = mpProgram->rDataMgr().sJobFile();
        const auto read = [](const QString& asPath) {
            QFile file(asPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Another job's file as long as this one's: its own id and name.
        QByteArray ayOther = read(sPath);
        ayOther.replace(QFileInfo(sPath).fileName().left(12).toLatin1(),
                        QByteArray("ZZ0000000042"));
        ayOther.replace(QByteArray("Harbor Office"), QByteArray("Marina Studio"));
        ASSERT_TRUE(bWriteOver(sPath, ayOther));
        // Changes are spoken of only when a change found the other bytes.
        const QString sToldAtLeast =
            QStringLiteral("While this Job was open, another program wrote over its file. The "
                           "whole Job%1 was saved to its file again. What the other program had "
                           "put in the file is kept as:\n")
                .arg(abChangeTheWall ? ", with your changes," : "") +
            sPath + ".as-found";

        if (abChangeTheWall) {
            // The Job, then the wall, into view.
            ClickNode(sJob);
            ASSERT_TRUE(WaitUntil([&] {
                const auto& r = mpProgram->rBrain().rObjInView();
                return r && r->iType() == ctJob && !r->bIsDefault();
            }));
            ShowAndShoot(sWall, QStringLiteral("wall-before-written-over"));
            if (HasFatalFailure())
                return;
            TypeInto(mpProgram->rArea().rTxtArea()->Widget(), QStringLiteral("300"));
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            Click(Acd(1));
            ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1; }));
            EXPECT_EQ(dialogs.sLastPrompt(), sToldAtLeast);
            Shot(QStringLiteral("written-over"));
            ExitAndStartAgain();
        } else {
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            ExitAndStartAgain();
            ASSERT_EQ(dialogs.Shown().size(), 1u);
            EXPECT_EQ(dialogs.sLastPrompt(), sToldAtLeast);
        }
        if (HasFatalFailure())
            return;
        OpenFromJobList(sJob);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(mpProgram->rDataMgr().sJobFile(), sPath);
        float fWallArea = 0.0f;
        for (const auto& r : store().rBldg()) {
            if (r->iType() == ctWall)
                fWallArea = r->rAreaInfo()->fArea();
        }
        EXPECT_EQ(fWallArea, abChangeTheWall ? 300.0f : 200.0f);
        EXPECT_EQ(read(sPath + ".as-found"), ayOther);
        Shot(abChangeTheWall ? QStringLiteral("written-over-reopened")
                             : QStringLiteral("written-over-unchanged-reopened"));
    }
};

TEST_F(WrittenOverJourney, AChangeGoesToTheWholeJobAndTheOtherBytesAreKept) {
    Run(true);
}

TEST_F(WrittenOverJourney, NothingChangedTheJobIsWrittenAgainAtExitAndTheOtherBytesKept) {
    Run(false);
}

// Another program that watches the job's file and writes it back in place the moment the
// program's write makes it longer (a synchronising tool pulling another machine's version):
// one byte of the last record changed (the first letter of the last asName in it, in the
// other case), the length and the header kept. It also notes whether the stamp the program
// takes (through the platform layer) stayed as it was across its write: its write then
// fell within the tick of the file system's clock of the program's own.
class SameTickWriter {
public:
    SameTickWriter(const QString& asPath, const QByteArray& ayName) {
        QFileInfo info(asPath);
        const qint64 lBefore = info.size();
        mThread = std::thread([this, asPath, ayName, lBefore] {
            const QByteArray native = QFile::encodeName(asPath);
            for (int i = 0; i < 200'000 && !mbStop; ++i) {
                struct stat st {};
                if (::stat(native.constData(), &st) == 0 && st.st_size != lBefore) {
                    WriteBack(asPath, ayName);
                    break;
                }
                ::usleep(50);
            }
            mbDone = true;
        });
    }
    ~SameTickWriter() {
        mbStop = true;
        if (mThread.joinable())
            mThread.join();
    }
    SameTickWriter(const SameTickWriter&) = delete;
    SameTickWriter& operator=(const SameTickWriter&) = delete;

    // Whether the other program wrote, or gave up.
    bool bDone() const { return mbDone; }
    // What it wrote once done, empty when it did not.
    QByteArray ayWritten() {
        mbStop = true;
        if (mThread.joinable())
            mThread.join();
        return mayOther;
    }
    bool bStampStill() const { return mbStill; }

private:
    void WriteBack(const QString& asPath, const QByteArray& ayName) {
        QFile file(asPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray ay = file.readAll();
        file.close();
        const qsizetype iName = ay.lastIndexOf(ayName);
        if (iName < 0 || iName < ay.size() - JobFileLayout::kItemSize)
            return;
        ay[iName] = static_cast<char>(ay[iName] ^ 0x20);
        plat::FileStamp before;
        plat::FileStamp after;
        const bool bBefore = plat::bStampOf(asPath, before);
        if (!bWriteOverAtOnce(asPath, ay))
            return;
        mbStill = bBefore && plat::bStampOf(asPath, after) && after == before;
        mayOther = ay;
    }

    std::thread mThread;
    std::atomic<bool> mbStop{false};
    std::atomic<bool> mbDone{false};
    QByteArray mayOther;
    bool mbStill = false;
};

// The other program above writes the job's file back within the tick of the program's
// write of an Add. On the coarse clock most kernels date files by (the row
// test_realinput_comm_job_ramfs, a ramfs folder, where the clock moves once per 4 ms) or
// with every stamp held still (test_realinput_comm_job_still_stamps), the file's stamp then
// stays as the program's own write left it; those rows insist that it did (QV_TEST_STILL_STAMPS
// or QV_TEST_COARSE_CLOCK), trying again with another Add until the other write falls
// within the tick. The next Add still finds the other bytes each time: the whole job goes
// to the file, the other bytes are kept beside it and named, and after Exit and a new start
// the job opens with every Misc, no file mixing the two programs' writes.
TEST_F(WrittenOverJourney, WithinATickOfAnAddTheNextAddFindsIt) {
    const bool bSameTickRequired = qEnvironmentVariable("QV_TEST_STILL_STAMPS") == "1" ||
                                   qEnvironmentVariable("QV_TEST_COARSE_CLOCK") == "1";
    const QString sJob = QStringLiteral("Dock House");
    StartNewJobWithDesignAndTime(sJob);
    if (HasFatalFailure())
        return;
    const QString sPath = mpProgram->rDataMgr().sJobFile();
    struct Round {
        QString sFirst;     // the Add whose write the other program wrote over
        QByteArray ayOther; // what the other program wrote
        QString sKept;      // where the program kept it
    };
    std::vector<Round> rounds;
    bool bSameTick = false;
    for (int i = 0; i < (bSameTickRequired ? 8 : 1) && !bSameTick; ++i) {
        Template(sJob, ctMisc);
        if (HasFatalFailure())
            return;
        const QByteArray ayName = mpProgram->rBrain().rObjInView()->sProps(0).toLatin1();
        Round round;
        {
            SameTickWriter other(sPath, ayName);
            round.sFirst = Add(ctMisc);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(WaitUntil([&] { return other.bDone(); }));
            round.ayOther = other.ayWritten();
            ASSERT_FALSE(round.ayOther.isEmpty()) << "the other program found nothing to write";
            bSameTick = other.bStampStill();
        }
        Shot(QStringLiteral("same-tick-written-over"));

        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        Template(sJob, ctMisc);
        const int iBefore = tree().Count();
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1; }))
            << "the second Add wrote into the other program's bytes unseen";
        round.sKept = sPath + ".as-found" + (i > 0 ? QString("-%1").arg(i + 1) : QString());
        EXPECT_EQ(dialogs.sLastPrompt(),
                  "While this Job was open, another program wrote over its file. The whole Job, "
                  "with your changes, was saved to its file again. What the other program had "
                  "put in the file is kept as:\n" +
                      round.sKept);
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
        Shot(QStringLiteral("same-tick-told"));
        rounds.push_back(round);
    }
    if (bSameTickRequired) {
        ASSERT_TRUE(bSameTick) << "no write of the other program fell within the tick of the "
                                  "program's own: the row does not reach what it exists for";
    }
    ExitAndStartAgain();
    if (HasFatalFailure())
        return;
    OpenFromJobList(sJob);
    if (HasFatalFailure())
        return;
    // Every Misc, each Add the other program wrote over under the name this program gave it.
    QStringList asMiscs;
    for (const auto& r : store().rBldg()) {
        if (r->iType() == ctMisc)
            asMiscs << tree().Item(r->sLUID()).Text().trimmed();
    }
    ASSERT_EQ(asMiscs.size(), 2 * static_cast<qsizetype>(rounds.size()))
        << asMiscs.join(" | ").toStdString();
    for (const Round& round : rounds) {
        EXPECT_TRUE(asMiscs.contains(round.sFirst.trimmed())) << round.sFirst.toStdString();
        QFile kept(round.sKept);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << round.sKept.toStdString();
        EXPECT_EQ(kept.readAll(), round.ayOther);
    }
    Shot(QStringLiteral("same-tick-reopened"));
}

// A wall whose loads would be too large to calculate, typed as a user would, is refused at
// Add, and the Wall template keeps its own area: the next new wall, and after File, Exit
// and a new start the first new wall, do not open with the refused area.
TEST_F(CommercialJobJourney, ARefusedWallLeavesTheTemplateThroughExitAndANewStart) {
    const QString sJob = QStringLiteral("Annex");
    StartNewJobWithDesignAndTime(sJob);
    if (HasFatalFailure())
        return;

    Template(sJob, ctWall);
    CArea& area = mpProgram->rArea();
    const QString sTemplateArea = area.rTxtArea()->Text();
    const float fTemplateArea = store().rDefaultObj(ctWall)->rAreaInfo()->fArea();
    const int iNodes = tree().Count();
    TypeInto(area.rTxtArea()->Widget(), QStringLiteral("99999999999999"));
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1; }));
        EXPECT_TRUE(dialogs.sLastPrompt().contains("too large to calculate, so it was not added"))
            << dialogs.sLastPrompt().toStdString();
    }
    Settle(200);
    Shot(QStringLiteral("wall-refused"));
    EXPECT_EQ(tree().Count(), iNodes);
    EXPECT_EQ(store().rDefaultObj(ctWall)->rAreaInfo()->fArea(), fTemplateArea);

    // The next new wall of the job opens with the template's area.
    Template(sJob, ctWall);
    EXPECT_EQ(area.rTxtArea()->Text().toStdString(), sTemplateArea.toStdString());
    Shot(QStringLiteral("wall-next"));

    // File, Exit; a new start reads the templates the exit wrote.
    ExitAndStartAgain();
    if (HasFatalFailure())
        return;
    OpenFromJobList(sJob);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(store().rDefaultObj(ctWall)->rAreaInfo()->fArea(), fTemplateArea);
    Template(sJob, ctWall);
    EXPECT_EQ(mpProgram->rArea().rTxtArea()->Text().toStdString(), sTemplateArea.toStdString());
    Shot(QStringLiteral("wall-after-restart"));
}

// A stored Lights component clicked in the tree while the Lights panel holds a new row's
// entries, as a user would: the component's row shows as it was stored, with its light
// type and load, no "This number is too big!" comes up, and Change keeps the row.
TEST_F(CommercialJobJourney, AStoredLightsRowShowsAsStoredOverANewRowsEntries) {
    const QString sJob = QStringLiteral("Annex");
    StartNewJob(sJob);
    if (HasFatalFailure())
        return;

    // 25 fixtures of four 100 W incandescent bulbs: 3.4 x 100 x 4 x 25 BTUH.
    Template(sJob, ctLights);
    PanelControls::Lights& li = C().lights;
    PickCombo(li.cmbType[0], QStringLiteral("Incandescent"));
    TypeIntoCombo(li.cmbWatts[0], QStringLiteral("100"));
    TypeIntoCombo(li.cmbBulbs[0], QStringLiteral("4"));
    TypeInto(li.txtFixtures[0]->Widget(), QStringLiteral("25"));
    ASSERT_TRUE(WaitUntil([&] { return li.lblLoad[0]->Caption() == QLatin1String("34,000 "); }))
        << li.lblLoad[0]->Caption().toStdString();
    const QString sLights = Add(ctLights);
    std::shared_ptr<CItem> lights;
    for (const auto& r : store().rBldg())
        if (r->iType() == ctLights)
            lights = r;

    // A new row without a light type: its large entries make no load yet.
    Template(sJob, ctLights);
    TypeIntoCombo(li.cmbWatts[0], QStringLiteral("99999"));
    TypeIntoCombo(li.cmbBulbs[0], QStringLiteral("99999"));
    TypeInto(li.txtFixtures[0]->Widget(), QStringLiteral("9"));
    Shot(QStringLiteral("lights-new-row"));
    {
        DialogQueue dialogs; // no box may come up
        ShowAndShoot(sLights, QStringLiteral("lights-stored-row"));
        Settle(200);
        EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.sLastPrompt().toStdString();
    }
    EXPECT_EQ(li.cmbType[0]->Text().toStdString(), "Incandescent");
    EXPECT_EQ(li.cmbWatts[0]->Text().trimmed().toStdString(), "100");
    EXPECT_EQ(li.txtFixtures[0]->Text().trimmed().toStdString(), "25");
    EXPECT_EQ(li.lblLoad[0]->Caption().toStdString(), "34,000 ");
    EXPECT_EQ(li.lblTotal->Caption().toStdString(), "34,000 ");
    Click(Acd(1));
    Settle(300);
    ASSERT_NE(lights, nullptr);
    EXPECT_EQ(lights->iProps(0), 1); // incandescent
    EXPECT_EQ(lights->iProps(1), 100);
    EXPECT_EQ(lights->iProps(3), 25);
    EXPECT_EQ(lights->iProps(4), 34000);
}

} // namespace
} // namespace realinput
