#pragma once
// The commercial program started for a real-input journey, with its kit's panels.

#include "ProgramJourney.h"

#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/PanelControls.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/Frame.h"
#include "programs/commercial/CommercialEdition.h"

namespace realinput {

class CommercialJourney : public ProgramJourney {
protected:
    // A fresh job folder starts from an empty job list.
    explicit CommercialJourney(bool abFreshJobFolder = true)
        : ProgramJourney(&Start, QStringLiteral("Quorvent Jobs"), abFreshJobFolder) {}

    static std::unique_ptr<CProgram> Start() {
        return modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()));
    }
    CCommercialKit& kit() { return rCommercialKit(*mpProgram); }
    PanelControls& C() { return kit().rPanels().rControls(); }
    plat::Frame* Frame(int aiType) { return kit().rScreen().CWrFrame(aiType); }

    // The window shown and active, the job list's first row (New Job) opened: waits until
    // the Job template is in view in its panel.
    void OpenNewJob() {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        WhenModalShown([&](QWidget*) { PickFirstJobListRow(); });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        Settle(200);
        ASSERT_TRUE(WaitUntil([&] { return Frame(ctJob) && Frame(ctJob)->Widget()->isVisible(); }));
    }
    // The type's button clicked; waits until its panel shows the type in view.
    void ShowPanel(int aiType) {
        Click(ItemButton(aiType));
        ASSERT_TRUE(WaitUntil([&] {
            const auto& r = mpProgram->rBrain().rObjInView();
            return r && r->iType() == aiType && kit().rPanels().bLoaded(aiType) &&
                   Frame(aiType)->Widget()->isVisible();
        })) << aiType;
        Settle(200);
    }
    // The type's template named and shown in its panel, then Add clicked; waits for the
    // tree to grow.
    void AddNamed(int aiType, const QString& asName) {
        const int iBefore = tree().Count();
        ShowPanel(aiType);
        if (HasFatalFailure())
            return;
        CItem& tmpl = *mpProgram->rModel().rAppWide().rDefaultObj(aiType);
        tmpl.SetsProps(0, asName);
        kit().rScreen().XferMyDataToScreen(tmpl);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; })) << aiType;
    }
};

} // namespace realinput
