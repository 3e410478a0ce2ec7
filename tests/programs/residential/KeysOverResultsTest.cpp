// With the Results tab in view the main window's input panel takes no keys, but every
// window the user types into over the results takes its own: the duct sizing tool's CFM
// box, the airflow question's list and the baseboard dialog's lists, each filtered as
// usual.

#include "BrainFixture.h"

#include "ducts/CCFMMgr.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmCFMQuest.h"
#include "ducts/frmDuct.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "programs/residential/CResAppReports.h"
#include "programs/residential/CResCommands.h"
#include "programs/residential/frmHotWater.h"
#include "support/QtPrinters.h"
#include "support/WhenModalShown.h"
#include "ui/CResults.h"

#include <QLineEdit>
#include <QTabBar>
#include <QtTest/QTest>

namespace {

class KeysOverResults : public BrainFixture {
protected:
    CResidentialKit& kit() { return rResidentialKit(*program); }
    void ShowResults() {
        QTabBar* bar = f().TabStrip().TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        ASSERT_TRUE(program->rResults().bResultsVisible());
    }
    // Types into the entry line of a box or list that holds "12", its caret at the end.
    static QString TypedInto(QWidget* apBox, const char* asKeys) {
        QLineEdit* pEdit = qobject_cast<QLineEdit*>(apBox);
        if (!pEdit)
            pEdit = apBox->findChild<QLineEdit*>();
        if (!pEdit)
            return QStringLiteral("<no entry line>");
        pEdit->setText(QStringLiteral("12"));
        pEdit->setFocus();
        QTest::keyClicks(pEdit, asKeys);
        return pEdit->text();
    }
};

TEST_F(KeysOverResults, EveryWindowOverTheResultsTakesItsKeys) {
    MakeHouse();
    kit().rCFMMgr().iHouseCFM(1200);
    ShowResults();
    // The main window's own controls are the ones the results cover.
    EXPECT_TRUE(f().bCoveredByResults(f().cmdItemButton()(kRoom)));
    EXPECT_FALSE(f().bDialogOpen());

    struct Case {
        const char* name;
        std::function<void()> open;    // opens the window modally
        std::function<QWidget*()> box; // its box, while it is open
        std::function<void()> close;
    };
    const Case cases[] = {
        {"duct sizing tool", [&] { kit().rCommands().EV_SizeDucts(); },
         [&] { return kit().rCommands().pDuctSize()->rForm().txtCFM->Widget(); },
         [&] { kit().rCommands().pDuctSize()->rForm().Unload(); }},
        {"airflow question", [&] { kit().rCFMMgr().GetHouseCFM(&f()); },
         [&] { return kit().rCFMMgr().pQuestion()->cmbHouse().Widget(); },
         [&] { kit().rCFMMgr().pQuestion()->cmdOK().Press(); }},
        {"baseboard dialog", [&] { kit().rResReports().rHotWater().Ask(&f()); },
         [&] { return kit().rResReports().rHotWater().cmbBTUHPFt->Widget(); },
         [&] { kit().rResReports().rHotWater().cmdOK->Press(); }},
    };
    for (const Case& c : cases) {
        bool bSeen = false;
        WhenModalShown([&](QWidget*) {
            bSeen = true;
            EXPECT_TRUE(program->rResults().bResultsVisible()) << c.name;
            EXPECT_TRUE(f().bDialogOpen()) << c.name;
            // A digit goes in, a letter is still refused by the box's input kind.
            EXPECT_EQ(TypedInto(c.box(), "3x"), "123") << c.name;
            c.close();
        });
        c.open();
        EXPECT_TRUE(bSeen) << c.name;
        EXPECT_FALSE(f().bDialogOpen()) << c.name;
    }
}

} // namespace
