// The baseboard dialog: its defaults at every showing, the key filter on both lists, OK
// handing the values to the generator, and OK as the only way out.

#include "ReportFakes.h"

#include "programs/residential/CResReports.h"
#include "reports/CReporter.h"

#include "calc/CCalcR.h"
#include "ducts/CCFMMgr.h"
#include "model/IMsgSink.h"
#include "programs/residential/frmHotWater.h"

#include "model/ModelFixture.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "support/ClipboardKeys.h"
#include "support/DialogQueue.h"
#include "support/WhenModalShown.h"
#include "ui/CCleaner.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

// The fixture wires a real generator, calculator, cleaner and CFM manager to the dialog, so
// pressing OK hands values to mBodies. The members are declared in dependency order because each
// is built from the ones above it.
class HotWaterDialog : public ModelFixture {
protected:
    // Finds the editable part of a combo box, where the tests type, as the QLineEdit child of the
    // list's widget.
    QLineEdit* EditOf(plat::ComboBox& arList) { return arList.Widget()->findChild<QLineEdit*>(); }

    FakeReportHost mHost;
    FakePreview mPreview;
    CReporter mReporter{mModel, mHost, [this] { return &mPreview; }};
    CCalcR mCalc{mModel, CNoMsgSink::rShared()};
    CCleaner mCleaner;
    CCFMMgr mCFM{mModel, mCleaner};
    CResReports mBodies{mReporter, mCalc, mCFM, {}};
    // Every key press in the dialog is handed to the cleaner, which takes the key by reference and
    // may change it. The letter and 32-bit refusals in the cases below depend on this hook.
    frmHotWater mForm{mBodies, [this](int& aiKey, plat::Control& arCtl) {
                          mCleaner.CheckKeyPressed(aiKey, arCtl);
                      }};
};

TEST_F(HotWaterDialog, LayoutAndLists) {
    mForm.Load();
    EXPECT_EQ(mForm.Caption(), "Quorvent Baseboard Sizing Report");
    EXPECT_EQ(mForm.cmbBTUHPFt->ListCount(), 5);
    EXPECT_EQ(mForm.cmbBTUHPFt->List(0), "580");
    EXPECT_EQ(mForm.cmbSafety->ListCount(), 8);
    EXPECT_EQ(mForm.cmbSafety->List(7), "40");
    EXPECT_EQ(mForm.lblHW1->Caption(),
              "Enter the safety factor percentage you would like to use or select from list.");
    EXPECT_EQ(mForm.cmdOK->Left(), 4020);
    EXPECT_TRUE(mForm.cmdOK->Default());
    EXPECT_TRUE(mForm.KeyPreview());
    mForm.Unload();
}

// Each case shows the dialog afresh, so the defaults 600 and 20 must be back at every showing,
// whatever the previous case typed.
TEST_F(HotWaterDialog, TypedValuesReachTheGeneratorAndDefaultsComeBack) {
    struct Case {
        const char* sName;
        const char* sBTUH;   // typed over the default, null to keep it
        const char* sSafety; // typed over the default, "" to empty it
        int32_t lBTUH;
        int32_t lSafety;
        size_t iRefused = 0; // keys refused as past what the value's 32 bits hold
    };
    // In the second case, the filter drops x and a, so "5x7a5" becomes 575. In the last case, nine
    // nines (999999999) fit in 32 bits, but a tenth would pass 2,147,483,647.
    const Case cases[] = {
        {"OK without changes", nullptr, nullptr, 600, 20},
        {"letters refused", "5x7a5", "1b5", 575, 15},
        {"safety emptied", nullptr, "", 600, 0},
        {"per foot emptied", "", nullptr, 0, 20},
        // The tenth and eleventh nines are refused, each with its reason.
        {"beyond 32 bits", "99999999999", nullptr, 999999999, 20, 2},
    };
    for (const Case& c : cases) {
        DialogQueue dialogs;
        // One OK box is queued for each refused key. The shown boxes are then counted against
        // iRefused, so a missing or an extra refusal fails the case.
        for (size_t i = 0; i < c.iRefused; ++i)
            dialogs.ExpectMsgBox(plat::vbOK);
        WhenModalShown([this, &c](QWidget*) {
            EXPECT_EQ(mForm.cmbBTUHPFt->Text(), "600") << c.sName;
            EXPECT_EQ(mForm.cmbSafety->Text(), "20") << c.sName;
            EXPECT_EQ(mForm.cmbSafety->HelpContextID(), 10);
            for (auto [list, typed] :
                 {std::pair{mForm.cmbBTUHPFt, c.sBTUH}, std::pair{mForm.cmbSafety, c.sSafety}}) {
                // A null value leaves the list alone. An empty string still selects and deletes,
                // which empties the text, and the generator then receives 0.
                if (typed) {
                    EditOf(*list)->selectAll();
                    QTest::keyClick(EditOf(*list), Qt::Key_Delete);
                    QTest::keyClicks(EditOf(*list), typed);
                }
            }
            mForm.cmdOK->Press();
        });
        // Ask shows the dialog modally and returns only once OK has unloaded it, so the checks
        // below see the values it handed over.
        mForm.Ask(nullptr);
        EXPECT_FALSE(mForm.IsLoaded()) << c.sName;
        EXPECT_EQ(mBodies.iBbBTUH(), c.lBTUH) << c.sName;
        EXPECT_EQ(mBodies.iBbSafety(), c.lSafety) << c.sName;
        ASSERT_EQ(dialogs.Shown().size(), c.iRefused) << c.sName;
        if (c.iRefused > 0) {
            EXPECT_EQ(dialogs.Shown()[0].sPrompt,
                      QStringLiteral("The BTUH per linear foot can be at most 2,147,483,647."));
        }
    }
}

// Both lists take the clipboard keys and the other roads in as every number box does; a
// number pasted reaches the generator.
TEST_F(HotWaterDialog, TheClipboardKeysInBothLists) {
    // This runs inside the modal loop. After the clipboard checks, Shift+Insert pastes 575 over
    // the selected 600, while the safety list keeps its selected 20.
    WhenModalShown([this](QWidget*) {
        clipboardkeys::ExpectClipboardKeys(*mForm.cmbBTUHPFt, "cmbBTUHPFt");
        clipboardkeys::ExpectClipboardKeys(*mForm.cmbSafety, "cmbSafety");
        clipboardkeys::ExpectOtherRoutes(*mForm.cmbBTUHPFt, "cmbBTUHPFt");
        clipboardkeys::ExpectOtherRoutes(*mForm.cmbSafety, "cmbSafety");
        plat::SetClipboardText(QStringLiteral("575"));
        clipboardkeys::SetSelected(*mForm.cmbBTUHPFt, QStringLiteral("600"));
        QTest::keyClick(EditOf(*mForm.cmbBTUHPFt), Qt::Key_Insert, Qt::ShiftModifier);
        clipboardkeys::SetSelected(*mForm.cmbSafety, QStringLiteral("20"));
        mForm.cmdOK->Press();
    });
    mForm.Ask(nullptr);
    EXPECT_EQ(mBodies.iBbBTUH(), 575);
    EXPECT_EQ(mBodies.iBbSafety(), 20);
}

TEST_F(HotWaterDialog, CloseRequestsAndEscLeaveItOpen) {
    // Neither Esc in a list nor a close request unloads the dialog; only OK does, and it then
    // hands over the default 600.
    WhenModalShown([this](QWidget* apModal) {
        QTest::keyClick(EditOf(*mForm.cmbBTUHPFt), Qt::Key_Escape);
        apModal->close(); // the close box, Alt+F4
        QCoreApplication::processEvents();
        EXPECT_TRUE(mForm.IsLoaded());
        EXPECT_TRUE(mForm.Visible());
        mForm.cmdOK->Press();
    });
    mForm.Ask(nullptr);
    EXPECT_FALSE(mForm.IsLoaded());
    EXPECT_EQ(mBodies.iBbBTUH(), 600);
}

} // namespace
