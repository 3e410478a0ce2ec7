#include "ducts/CCFMMgr.h"
#include "ducts/frmCFMQuest.h"

#include "model/ModelFixture.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/OptionButton.h"
#include "support/ClipboardKeys.h"
#include "ui/CCleaner.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

// The question is modal: the test acts on it from the event loop once it is up.
class CFMQuest : public ModelFixture {
protected:
    CFMQuest() { mJob = Add(Codes().iJob, QStringLiteral("My House")); }

    // Asks the question; aAct runs while it is shown and must end it (OK) or check that
    // it cannot be ended otherwise, then press OK.
    void Ask(const std::function<void(frmCFMQuest&)>& aAct) {
        bool bActed = false;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            frmCFMQuest* pQuestion = mMgr.pQuestion();
            if (!pQuestion || !pQuestion->Visible())
                return;
            poll->stop();
            poll->deleteLater();
            bActed = true;
            aAct(*pQuestion);
            // A failed check inside aAct leaves the question open: end it, so the test
            // reports the failure instead of waiting for ever.
            if (mMgr.pQuestion() && mMgr.pQuestion()->Visible()) {
                ADD_FAILURE() << "the question is still open";
                mMgr.pQuestion()->cmdOK().Press();
            }
        });
        poll->start();
        mMgr.GetHouseCFM(nullptr);
        EXPECT_TRUE(bActed);
        EXPECT_EQ(mMgr.pQuestion(), nullptr);
    }

    static QStringList Entries(const plat::ComboBox& arCombo) {
        QStringList rEntries;
        for (int i = 0; i < arCombo.ListCount(); ++i)
            rEntries << arCombo.List(i);
        return rEntries;
    }

    std::shared_ptr<CItem> AddZone(const QString& asName, int32_t alLatent, int32_t alSensible) {
        auto rZone = Add(Codes().iZone, asName, mJob);
        rZone->SetlVal(1, alLatent);
        rZone->SetlVal(2, alSensible);
        return rZone;
    }

    CCleaner mCleaner;
    CCFMMgr mMgr{mModel, mCleaner};
    std::shared_ptr<CItem> mJob;
};

// The house list offers the suggestion and its neighbours 50 CFM apart, the suggestion
// selected when it is offered; OK stores the value shown, at least 10 CFM.
TEST_F(CFMQuest, HouseListOffersValuesAroundTheSuggestion) {
    struct Case {
        int32_t lLatent, lSensible;
        const char* sFirst;
        const char* sLast;
        int iCount;
        const char* sShown; // the selected value, "" when none
        int32_t lStored;
    };
    const Case aCases[] = {
        {6000, 30000, "900", "1500", 13, "1200", 1200}, // 3 tons
        {5000, 25000, "700", "1300", 13, "1000", 1000}, // 2.5 tons
        {1, 21000, "500", "1100", 13, "800", 800},      // 2 tons
        {0, 0, "50", "300", 6, "", 10},                 // no loads yet
    };
    for (const Case& c : aCases) {
        mJob->SetlVal(1, c.lLatent);
        mJob->SetlVal(2, c.lSensible);
        Ask([&](frmCFMQuest& q) {
            EXPECT_TRUE(q.optHouse().Value());
            EXPECT_TRUE(q.cmbHouse().Visible());
            EXPECT_FALSE(q.lblCFMZone().Visible());
            const QStringList entries = Entries(q.cmbHouse());
            EXPECT_EQ(entries.size(), c.iCount);
            EXPECT_EQ(entries.front(), c.sFirst);
            EXPECT_EQ(entries.back(), c.sLast);
            EXPECT_EQ(q.cmbHouse().Text(), c.sShown);
            EXPECT_EQ(q.Height(), 2340);
            q.cmdOK().Press();
        });
        EXPECT_EQ(mMgr.iHouseCFM(), c.lStored) << c.sShown;
    }
}

// Enter accepts what is shown (the focus opens on OK); a typed "0" stores the minimum,
// and letters never reach the list.
TEST_F(CFMQuest, EnterAcceptsAndTypedValuesAreFiltered) {
    mJob->SetlVal(2, 36000);
    Ask([](frmCFMQuest& q) {
        QApplication::setActiveWindow(q.Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(q.Window()));
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
        ASSERT_EQ(QApplication::focusWidget(), q.cmdOK().Widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(mMgr.iHouseCFM(), 1200);

    Ask([](frmCFMQuest& q) {
        q.cmbHouse().SetText(QString());
        QApplication::setActiveWindow(q.Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(q.Window()));
        q.cmbHouse().SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0x"));
        EXPECT_EQ(q.cmbHouse().Text(), QStringLiteral("0"));
        q.cmdOK().Press();
    });
    EXPECT_EQ(mMgr.iHouseCFM(), 10);
}

// The house and zone lists take the clipboard keys and the other roads in as every number
// box does.
TEST_F(CFMQuest, TheClipboardKeysInTheLists) {
    mJob->SetlVal(2, 36000);
    AddZone(QStringLiteral("Upstairs"), 1000, 12000);
    Ask([](frmCFMQuest& q) {
        clipboardkeys::ExpectClipboardKeys(q.cmbHouse(), "cmbHouse");
        clipboardkeys::ExpectClipboardKeys(q.cmbZone()(0), "cmbZone(0)");
        clipboardkeys::ExpectOtherRoutes(q.cmbHouse(), "cmbHouse", false);
        clipboardkeys::ExpectOtherRoutes(q.cmbZone()(0), "cmbZone(0)", false);
        plat::SetClipboardText(QStringLiteral("950"));
        clipboardkeys::SetSelected(q.cmbHouse(), QStringLiteral("1200"));
        QTest::keyClick(clipboardkeys::KeyTarget(q.cmbHouse()), Qt::Key_V, Qt::ControlModifier);
        q.cmdOK().Press();
    });
    EXPECT_EQ(mMgr.iHouseCFM(), 950);
}

// The window manager's close and Esc do not end the question; OK does. The window offers
// no close box: the manager draws no frame, the window its own caption strip.
TEST_F(CFMQuest, OnlyOKEndsTheQuestion) {
    mJob->SetlVal(2, 30000);
    Ask([](frmCFMQuest& q) {
        QApplication::setActiveWindow(q.Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(q.Window()));
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        q.Window()->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(q.Visible());
        EXPECT_FALSE(q.ControlBox());
        EXPECT_FALSE(q.Window()->windowFlags() & Qt::WindowTitleHint);
        ASSERT_NE(q.CaptionStrip(), nullptr);
        EXPECT_TRUE(q.CaptionStrip()->isVisible());
        EXPECT_EQ(q.CaptionStrip()->window()->windowTitle(), "Quorvent CFM Report");
        q.cmdOK().Press();
    });
    EXPECT_EQ(mMgr.iHouseCFM(), 1000);
}

// By zone: one row per zone in tree order, rows 15 twips apart and the window growing
// with them; OK stores each zone's value under its id. Switching back to the house
// offers the suggestions again and forgets what was typed.
TEST_F(CFMQuest, ZoneRowsFollowTheTree) {
    auto rFirst = AddZone(QStringLiteral("First Floor"), 0, 36000);
    Add(Codes().iRoom, QStringLiteral("not a zone"), mJob);
    auto rSecond = AddZone(QStringLiteral("Second Floor"), 0, 30000);
    auto rBasement = AddZone(QStringLiteral("Basement <cool>"), 0, 0);
    mMgr.bIsByHouse(false);
    Ask([&](frmCFMQuest& q) {
        EXPECT_TRUE(q.optZone().Value());
        EXPECT_FALSE(q.cmbHouse().Visible());
        EXPECT_TRUE(q.lblCFMZone().Visible());
        ASSERT_EQ(q.cmbZone().UBound(), 3);
        const char* asCaptions[] = {"First Floor:  ", "Second Floor:  ", "Basement <cool>:  "};
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(q.lblZone()(i).Caption(), asCaptions[i - 1]);
            EXPECT_EQ(q.lblZone()(i).Top(), 1620 + 330 * (i - 1));
            EXPECT_EQ(q.cmbZone()(i).Top(), 1605 + 330 * (i - 1));
            EXPECT_TRUE(q.cmbZone()(i).Visible());
        }
        EXPECT_FALSE(q.cmbZone()(0).Visible());
        EXPECT_EQ(q.cmbZone()(1).Text(), QStringLiteral("1200"));
        EXPECT_EQ(q.cmbZone()(2).Text(), QStringLiteral("1000"));
        EXPECT_EQ(q.Height(), 3330);

        // To the house and back: the rows are made afresh, the typed value lost.
        q.cmbZone()(1).SetText(QStringLiteral("1750"));
        q.optHouse().SetValue(true);
        EXPECT_EQ(q.cmbZone().UBound(), 0);
        EXPECT_EQ(q.Height(), 2340);
        q.optZone().SetValue(true);
        ASSERT_EQ(q.cmbZone().UBound(), 3);
        EXPECT_EQ(q.cmbZone()(1).Text(), QStringLiteral("1200"));
        q.cmbZone()(2).SetText(QStringLiteral("1750"));
        q.cmdOK().Press();
    });
    EXPECT_TRUE(mMgr.bIsByZone());
    EXPECT_EQ(mMgr.lZoneCFM(rFirst->sLUID()), 1200);
    EXPECT_EQ(mMgr.lZoneCFM(rSecond->sLUID()), 1750);
    EXPECT_EQ(mMgr.lZoneCFM(rBasement->sLUID()), 10);
    EXPECT_EQ(mMgr.rZoneCFMCol().size(), 3);
    // The house list was hidden: nothing in it reads as the minimum.
    EXPECT_EQ(mMgr.iHouseCFM(), 10);
}

// Every question starts afresh: a job without zones answered by zone stores no zone.
TEST_F(CFMQuest, QuestionsStartAfresh) {
    mMgr.bIsByHouse(false);
    mMgr.StoreZoneAnswer(QStringLiteral("old"), QStringLiteral("500"));
    Ask([](frmCFMQuest& q) {
        EXPECT_EQ(q.cmbZone().UBound(), 0);
        EXPECT_TRUE(q.lblCFMZone().Visible());
        q.cmdOK().Press();
    });
    EXPECT_TRUE(mMgr.rZoneCFMCol().isEmpty());
}

} // namespace
