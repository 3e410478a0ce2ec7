#pragma once
// Each program started over its kit, then its panels shown one by one as their item buttons
// show them, for the tests that check the boxes of both programs' panels: the boxes are
// found on the panels themselves, so a box added later is checked without a new line.

#include "ProgramKits.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Container.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <string>
#include <vector>

namespace programpanels {

using programkits::kKits;

struct FoundBox {
    plat::Control* pBox = nullptr;
    // Shown and enabled with every container it stands in, as Add reads it.
    bool bShown = false;
};

// The controls on a container (and the containers within it) that aWhich picks.
inline void FindBoxes(const plat::Container& arIn, bool abShown,
                      const std::function<bool(const plat::Control&)>& aWhich,
                      std::vector<FoundBox>& arFound) {
    for (plat::Control* pCtl : arIn.Children()) {
        if (!pCtl)
            continue;
        const bool bShown = abShown && pCtl->Visible() && pCtl->Enabled();
        if (const auto* pInner = dynamic_cast<const plat::Container*>(pCtl))
            FindBoxes(*pInner, bShown, aWhich, arFound);
        else if (aWhich(*pCtl))
            arFound.push_back({pCtl, bShown});
    }
}

// The program of the test's parameter, started with no job and no heading lines.
class ProgramPanels : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        QDir(QDir::homePath() + QStringLiteral("/Quorvent Jobs")).removeRecursively();
        const auto& kit = kKits[GetParam()];
        plat::DeleteSetting(kit.make()->rEdition().sAppName, QStringLiteral("HeadingLines"));
        program = modMain::Main(kit.make());
        program->SetProgramEnd([] {});
        program->rBrain().SetStartUpExit([] {});
    }
    void TearDown() override { program.reset(); }

    const char* sProgram() const { return kKits[GetParam()].sName; }
    CBrain& Brain() { return program->rBrain(); }
    frmMain& Main() { return program->rMain(); }
    void Press(int aiType) { Brain().EV_ItemButtonClick(Main().cmdItemButton()(aiType)); }
    // The panel frame on show.
    plat::Frame* ShownFrame() {
        for (const auto& pFrame : Main().TypeFra())
            if (pFrame.get() != &Main().TypeFra().Design() && pFrame->Visible())
                return pFrame.get();
        return nullptr;
    }

    // The job added, then each type's panel shown as its item button shows it (under the
    // job), with the template in view.
    void
    EachPanelFrame(const std::function<void(int aiType, plat::Frame& arFrame,
                                            const std::shared_ptr<CItem>& arTemplate)>& aCheck) {
        const Edition& e = program->rModel().rEdition();
        const int iJob = program->rModel().rCodes().iJob;
        CAppWide& store = program->rModel().rAppWide();
        Press(iJob);
        Brain().EV_AddCurrentObj();
        ASSERT_EQ(store.rBldg().Count(), 1);
        plat::TreeNode* pJobNode = Main().Tree().Nodes().FirstRoot();
        ASSERT_NE(pJobNode, nullptr);
        for (int iType = e.iFirstType; iType <= e.iLastType; ++iType) {
            if (iType == iJob || !store.rDefaultObj(iType))
                continue;
            Main().Tree().Nodes().SetSelectedItem(pJobNode);
            Press(iType);
            const std::shared_ptr<CItem> rTemplate = Brain().rObjInView();
            ASSERT_TRUE(rTemplate && rTemplate->bIsDefault() && rTemplate->iType() == iType)
                << "type " << iType;
            plat::Frame* pFrame = ShownFrame();
            ASSERT_NE(pFrame, nullptr) << "type " << iType;
            aCheck(iType, *pFrame, rTemplate);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    static std::string sWhere(int aiType, const plat::Control& arBox) {
        return QString(QString::number(aiType) + QLatin1Char(' ') + arBox.Name() +
                       QLatin1Char(' ') + arBox.Tag())
            .toStdString();
    }

    std::unique_ptr<CProgram> program;
};

inline std::string sProgramOf(const ::testing::TestParamInfo<size_t>& arInfo) {
    return kKits[arInfo.param].sName;
}

} // namespace programpanels
