// The airflow question and the duct sizing tool under a window manager and real input.
// The question: it has no close box (no window manager frame; a caption strip of its own
// that a drag moves), Esc and Alt+F4 leave it open, a click on the zone option lays out one row
// per zone, a click back on the house option restores the house list, and Enter accepts
// the value shown. The tool: clicks check two rooms, two ducts are added to the report
// and Close ends it; on a 640 x 480 ("Low") screen every button shows its whole caption
// and every list row its whole text.
// With QV_SHOTS set to a folder, the screen is saved there.

#include "RealInput.h"

#include "ducts/CCFMMgr.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmCFMQuest.h"
#include "ducts/frmDuct.h"
#include "model/ModelFixture.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CCleaner.h"
#include "ui/CPropList.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

namespace realinput {
namespace {

void SaveScreen(const QString& asName) {
    const QString sDir = qEnvironmentVariable("QV_SHOTS");
    if (!sDir.isEmpty())
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           sDir + QLatin1Char('/') + asName + QStringLiteral(".png")});
}

class CFMQuestJourney : public ModelFixture {
protected:
    CFMQuestJourney() {
        mJob = Add(Codes().iJob, QStringLiteral("My House"));
        mJob->SetlVal(2, 36000);
        for (const char* asZone : {"First Floor", "Second Floor", "Basement"})
            Add(Codes().iZone, QString::fromLatin1(asZone), mJob)->SetlVal(2, 24000);
    }
    std::shared_ptr<CItem> mJob;
    CCleaner mCleaner;
    CCFMMgr mMgr{mModel, mCleaner};
};

TEST_F(CFMQuestJourney, OnlyOKLeavesAndTheModesSwitchByClicks) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    bool bRan = false;
    QTimer::singleShot(0, [&] {
        frmCFMQuest* q = nullptr;
        if (!WaitUntil(
                [&] {
                    q = mMgr.pQuestion();
                    return q && q->Visible() && q->Window()->isActiveWindow();
                },
                5000)) {
            ADD_FAILURE() << "the question did not become the active window";
            if (mMgr.pQuestion())
                mMgr.pQuestion()->cmdOK().Press();
            return;
        }
        bRan = true;
        SaveScreen(QStringLiteral("cfmquest-house"));
        // No close box: the window manager puts no frame round the question, which shows
        // its own caption strip at its top.
        EXPECT_EQ(XProperty(q->Window(), QStringLiteral("_NET_FRAME_EXTENTS")).simplified(),
                  QStringLiteral("0, 0, 0, 0"));
        QWidget* pStrip = q->CaptionStrip();
        EXPECT_TRUE(pStrip && pStrip->isVisible());
        if (pStrip) {
            EXPECT_LE(pStrip->mapTo(q->Window(), QPoint(0, 0)).y(), 1);
            // A drag on the strip moves the window.
            const QPoint before = q->Window()->pos();
            const QPoint grab = pStrip->mapToGlobal(QPoint(40, pStrip->height() / 2));
            Press(pStrip, QPoint(40, pStrip->height() / 2));
            for (const int iStep : {10, 30, 60}) {
                Xdo({QStringLiteral("mousemove"), QString::number(grab.x() + iStep),
                     QString::number(grab.y() + iStep / 2)});
                Settle(50);
            }
            Release();
            EXPECT_TRUE(
                WaitUntil([&] { return q->Window()->pos() == before + QPoint(60, 30); }, 3000))
                << "from " << before.x() << "," << before.y() << " to " << q->Window()->x() << ","
                << q->Window()->y();
            SaveScreen(QStringLiteral("cfmquest-moved"));
        }
        Key("Escape");
        Key("alt+F4");
        Settle(300);
        EXPECT_TRUE(q->Visible());

        Click(q->optZone().Widget());
        EXPECT_TRUE(WaitUntil([&] { return q->cmbZone().UBound() == 3; }));
        EXPECT_FALSE(q->cmbHouse().Visible());
        Settle(200);
        SaveScreen(QStringLiteral("cfmquest-zone"));

        Click(q->optHouse().Widget());
        EXPECT_TRUE(WaitUntil([&] { return q->cmbHouse().Visible(); }));
        EXPECT_EQ(q->cmbZone().UBound(), 0);
        // The clicks moved the focus to an option button; Enter presses the default
        // button wherever the focus is.
        Key("Return");
        if (WaitUntil([&] { return mMgr.pQuestion() == nullptr || !q->Visible(); }))
            return;
        ADD_FAILURE() << "Enter did not accept the question";
        q->cmdOK().Press();
    });
    mMgr.GetHouseCFM(nullptr);
    EXPECT_TRUE(bRan);
    EXPECT_TRUE(mMgr.bIsByHouse());
    EXPECT_EQ(mMgr.iHouseCFM(), 1200);
}

class DuctToolJourney : public ModelFixture {
protected:
    DuctToolJourney() {
        auto rJob = Add(Codes().iJob, QStringLiteral("My House"));
        SetLoads(*rJob, 10000, 10000);
        auto rZone = Add(Codes().iZone, QStringLiteral("First Floor"), rJob);
        SetLoads(*rZone, 10000, 10000);
        SetLoads(*Add(Codes().iRoom, QStringLiteral("Kitchen"), rZone), 7500, 4000);
        SetLoads(*Add(Codes().iRoom, QStringLiteral("Den"), rZone), 2500, 6000);
        mCFM.iHouseCFM(1200);
    }
    static void SetLoads(CItem& arItem, int32_t alLoss, int32_t alSensible) {
        arItem.SetlVal(0, alLoss);
        arItem.SetlVal(2, alSensible);
    }
    // Clicks a node's text in the tool's tree.
    static void ClickNode(frmDuct& arForm, const QString& asKey) {
        EXPECT_TRUE(ClickTreeItem(arForm.treDuct->TreeWidgetPtr(),
                                  arForm.treDuct->ItemOf(arForm.treDuct->Nodes().Item(asKey)), 40))
            << asKey.toStdString();
    }
    CCleaner mCleaner;
    CCFMMgr mCFM{mModel, mCleaner};
};

TEST_F(DuctToolJourney, CheckRoomsAddTwoDuctsAndClose) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    CDuctSize tool(mModel, mCFM, mCleaner, CNoDuctReportView::rShared());
    frmDuct& f = tool.rForm();
    bool bRan = false;
    QTimer::singleShot(0, [&] {
        if (!WaitUntil([&] { return f.Visible() && f.Window()->isActiveWindow(); }, 5000)) {
            ADD_FAILURE() << "the tool did not become the active window";
            f.Unload();
            return;
        }
        bRan = true;
        // Each click is taken in full before the next: the first room alone sums to 900. On
        // a loaded machine the first click can reach the window before the window manager
        // has settled it and be lost (nothing changes); it is given once more then.
        const QString sBefore = f.txtCFM->Text();
        ClickNode(f, QStringLiteral("[1]"));
        if (!WaitUntil([&] { return f.txtCFM->Text() == QStringLiteral("900"); }, 3000) &&
            f.txtCFM->Text() == sBefore)
            ClickNode(f, QStringLiteral("[1]"));
        EXPECT_TRUE(WaitUntil([&] { return f.txtCFM->Text() == QStringLiteral("900"); }))
            << f.txtCFM->Text().toStdString();
        ClickNode(f, QStringLiteral("[2]"));
        EXPECT_TRUE(WaitUntil([&] { return f.txtCFM->Text() == QStringLiteral("1620"); }))
            << f.txtCFM->Text().toStdString();
        Click(f.cmdAddToReport->Widget());
        ClickNode(f, QStringLiteral("[1]"));
        Click(f.cmdAddToReport->Widget());
        EXPECT_TRUE(WaitUntil([&] { return f.lstReportSummary->ListCount() == 2; }));
        Settle(200);
        SaveScreen(QStringLiteral("ducttool"));
        Click(f.cmdClose->Widget());
        if (!WaitUntil([&] { return !f.IsLoaded(); })) {
            ADD_FAILURE() << "Close did not end the tool";
            f.Unload();
        }
    });
    tool.DuctMain(nullptr);
    EXPECT_TRUE(bRan);
}

// Whether a button shows all of its caption: every line it wraps into fits its height,
// and no part of it lies outside the bar or window that holds it.
bool bCaptionFits(const QWidget* apButton, QString& asShownBkt) {
    const auto* pButton = qobject_cast<const QPushButton*>(apButton);
    if (!pButton || !pButton->parentWidget())
        return false;
    asShownBkt = pButton->text();
    const QFontMetrics metrics(pButton->font());
    const int iLines = int(asShownBkt.count(QLatin1Char('\n'))) + 1;
    // The button's frame takes a few pixels above and below its text.
    return iLines * metrics.lineSpacing() + 4 <= pButton->height() &&
           pButton->parentWidget()->rect().contains(pButton->geometry());
}

TEST_F(DuctToolJourney, OnALowScreenEveryButtonShowsItsWholeCaption) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    plat::ScreenOverride low(15, 640, 480);
    CDuctSize tool(mModel, mCFM, mCleaner, CNoDuctReportView::rShared());
    frmDuct& f = tool.rForm();
    bool bRan = false;
    QTimer::singleShot(0, [&] {
        if (!WaitUntil([&] { return f.Visible() && f.Window()->isActiveWindow(); }, 5000)) {
            ADD_FAILURE() << "the tool did not become the active window";
            f.Unload();
            return;
        }
        bRan = true;
        Settle(200);
        std::vector<const plat::CommandButton*> buttons = {f.cmdAddToReport, f.cmdClose};
        for (auto* pArray : {f.cmdTreeButton, f.cmdTreeButtonBot, f.cmdReportList})
            for (const auto& pButton : *pArray)
                buttons.push_back(pButton.get());
        for (const plat::CommandButton* pButton : buttons) {
            QString sShown;
            EXPECT_TRUE(bCaptionFits(pButton->Widget(), sShown))
                << pButton->Caption().toStdString() << " shows \"" << sShown.toStdString()
                << "\" at " << pButton->Widget()->x() << ", " << pButton->Widget()->y() << " in "
                << pButton->Widget()->width() << " x " << pButton->Widget()->height()
                << " pixels, within " << pButton->Widget()->parentWidget()->width() << " x "
                << pButton->Widget()->parentWidget()->height();
        }
        // Every row of the step lists shows whole, "900 Recommended" beside the speed
        // list's scroll bar among them.
        for (const auto& pList : *f.lst) {
            auto* pWidget = qobject_cast<QListWidget*>(pList->Widget());
            if (!pWidget || !pWidget->isVisible())
                continue;
            for (int i = 0; i < pList->ListCount(); ++i)
                EXPECT_LE(pList->EntryWidthPixels(i), pWidget->viewport()->width())
                    << "\"" << pList->List(i).toStdString() << "\" in "
                    << pList->Tag().toStdString();
        }
        SaveScreen(QStringLiteral("ducttool-low"));
        Click(f.cmdClose->Widget());
        if (!WaitUntil([&] { return !f.IsLoaded(); })) {
            ADD_FAILURE() << "Close did not end the tool";
            f.Unload();
        }
    });
    tool.DuctMain(nullptr);
    EXPECT_TRUE(bRan);
}

} // namespace
} // namespace realinput
