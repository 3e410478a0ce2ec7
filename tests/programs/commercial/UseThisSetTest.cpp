// "Use this set ->" on the commercial Design Conditions panel: the chosen city's name and
// its five design values go into their boxes, from the commercial catalogue, and Add
// stores them.

#include "CommercialFixture.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/TextBox.h"

namespace commtest {
namespace {

namespace des = CommItemProps::Design;

class UseThisSet : public CommercialFixture {
protected:
    PanelControls::Design& D() { return rCommercialKit(*program).rPanels().rControls().design; }
    // The Design template in view under a new job.
    void ShowDesignTemplate() {
        auto job = Add(nullptr, kJob, "Office");
        ASSERT_NE(job, nullptr);
        Show(job);
        Brain().EV_ItemButtonClick(Button(kDesign));
        ASSERT_EQ(sInView(), QString::number(kDesign) + "T");
        ASSERT_NE(D().cmdUseThisSet, nullptr);
    }
};

TEST_F(UseThisSet, CopiesTheChosenCityIntoTheBoxesAndAddStoresIt) {
    struct Case {
        int iState; // -1: no state chosen
        int iCity;
        const char* sCity;
        int iWinter, iSummer, iGrains, iLatitude, iRange;
    };
    // San Jose's daily range is the commercial catalogue's own (24 in the shared table);
    // with no state chosen the first state and its first city are taken.
    const Case cases[] = {
        {4, 47, "San Jose", 36, 81, 67, 37, 26},
        {35, 7, "Cleveland", 4, 87, 97, 41, 21},
        {-1, -1, "Alexander City", 22, 93, 108, 33, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sCity);
        // A fresh program and job for each case.
        TearDown();
        SetUp();
        ShowDesignTemplate();
        if (HasFatalFailure())
            return;
        PanelControls::Design& d = D();
        if (c.iState >= 0) {
            d.cmbState->SetListIndex(c.iState);
            d.cmbCity->SetListIndex(c.iCity);
            // Choosing a city asks for the button.
            EXPECT_NE(d.cmdUseThisSet->BackColor(), plat::vbButtonFace);
        } else {
            d.cmbState->SetListIndex(-1);
        }
        Brain().EV_cmdAClick(*d.cmdUseThisSet);
        EXPECT_EQ(d.txtCity->Text().trimmed(), c.sCity);
        EXPECT_EQ(d.txtOutWinter->Text(), QString::number(c.iWinter));
        EXPECT_EQ(d.txtOutSummer->Text(), QString::number(c.iSummer));
        EXPECT_EQ(d.txtGrains->Text(), QString::number(c.iGrains));
        EXPECT_EQ(d.txtLatitude->Text(), QString::number(c.iLatitude));
        EXPECT_EQ(d.txtRange->Text(), QString::number(c.iRange));
        EXPECT_EQ(d.cmdUseThisSet->BackColor(), plat::vbButtonFace);

        const int iBefore = Store().rBldg().Count();
        Brain().EV_AddCurrentObj();
        ASSERT_EQ(Store().rBldg().Count(), iBefore + 1);
        CAppWide::rItem design;
        ASSERT_TRUE(Store().bGetDesign(design));
        EXPECT_EQ(design->sProps(des::sLocation).trimmed(), c.sCity);
        EXPECT_EQ(design->iProps(des::iWinterOut), c.iWinter);
        EXPECT_EQ(design->iProps(des::iSummerOut), c.iSummer);
        EXPECT_EQ(design->iProps(des::iGrains), c.iGrains);
        EXPECT_EQ(design->iProps(des::iLatitude), c.iLatitude);
        EXPECT_EQ(design->iProps(des::iDailyRange), c.iRange);
    }
}

} // namespace
} // namespace commtest
