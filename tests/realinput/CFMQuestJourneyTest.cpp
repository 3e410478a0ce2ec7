// The airflow question under a window manager and real input: Esc and Alt+F4 leave it
// open, a click on the zone option lays out one row per zone, a click back on the house
// option restores the house list, and Enter accepts the value shown. With QV_SHOTS set
// to a folder, the screen is saved there in both modes.

#include "RealInput.h"

#include "ducts/CCFMMgr.h"
#include "ducts/frmCFMQuest.h"
#include "model/ModelFixture.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/OptionButton.h"
#include "ui/CCleaner.h"

#include <QProcess>
#include <QTimer>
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
        mMgr.SetQuestionContext(&mModel, &mCleaner);
        auto rJob = Add(Codes().iJob, QStringLiteral("My House"));
        rJob->SetlVal(2, 36000);
        for (const char* asZone : {"First Floor", "Second Floor", "Basement"})
            Add(Codes().iZone, QString::fromLatin1(asZone), rJob)->SetlVal(2, 24000);
    }
    CCleaner mCleaner;
    CCFMMgr mMgr;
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

} // namespace
} // namespace realinput
