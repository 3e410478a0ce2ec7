// The residential commands' registration, the tree expander, the duct sizing tool, the
// slogan and the preview's page limit.

#include "programs/residential/CResCommands.h"

#include "app/CProgram.h"
#include "ducts/CCFMMgr.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmDuct.h"
#include "model/CNodePlacement.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CGuidance.h"
#include "programs/residential/ResidentialSettings.h"
#include "ui/CCommandTarget.h"

#include <cmath>
#include <utility>

namespace {
// This is used in Register as the heading dialog's first-line key.
constexpr int kResidenceLineKey = 118; // F7
} // namespace

// The slogan callbacks capture arSettings by reference, so they always read and write the current
// settings object.
CResCommands::CResCommands(CProgram& arCore, CCFMMgr& arCFMMgr,
                           std::function<void(int aiType)> aListRefresh,
                           IDuctReportView& arDuctReport, CGuidance& arGuidance,
                           CResidentialSettings& arSettings)
    : mrCore(arCore), mrCFMMgr(arCFMMgr), mListRefresh(std::move(aListRefresh)),
      mrDuctReport(arDuctReport), mrGuidance(arGuidance), mrSettings(arSettings),
      mMover(arCore.rEdition().codes),
      mSlogan{
          .sCaption = QStringLiteral("Set the Slogan"),
          .sInstruction = QStringLiteral("Enter a line of text to appear near the top "
                                         "of printouts."),
          .sLabel = QStringLiteral("Enter Slogan: "),
          .text = [&arSettings] { return arSettings.sSlogan(); },
          .store = [&arSettings](const QString& asSlogan) { arSettings.SaveSlogan(asSlogan); }} {}

CResCommands::~CResCommands() = default;

// Every handler receives two ints; only TreeExpand and Move use the second one, as the level and
// the direction.
void CResCommands::Register(CCommandTarget& arCommands) {
    arCommands.Register(QStringLiteral("TreeExpand"),
                        [this](int, int aiLevel) { EV_TreeExpanding(aiLevel); });
    arCommands.Register(QStringLiteral("Move"), [this](int, int aiDown) { EV_Move(aiDown); });
    arCommands.Register(QStringLiteral("SizeDucts"), [this](int, int) { EV_SizeDucts(); });
    arCommands.Register(QStringLiteral("MobileHome"), [this](int, int) { EV_mnuMobileClicked(); });
    arCommands.Register(QStringLiteral("PartitionWalls"),
                        [this](int, int) { EV_mnuPartClicked(); });
    arCommands.Register(QStringLiteral("StoreSlogan"), [this](int, int) { EV_StoreSlogan(); });
    arCommands.Register(QStringLiteral("SetMaxPages"), [this](int, int) { EV_SetMaxPages(); });
    arCommands.Register(QStringLiteral("ShowTeacher"),
                        [this](int, int) { mrGuidance.EV_ShowTeacher(); });
    arCommands.Register(QStringLiteral("GeneralHelp"),
                        [this](int, int) { mrGuidance.ShowGeneralHelp(); });
    // For example, the name "Smith" gives "The Smith Residence".
    mrCore.rHeadingDialog().AddFirstLineKey(kResidenceLineKey, [](const QString& asName) {
        return QStringLiteral("The ") + asName + QStringLiteral(" Residence");
    });
}

void CResCommands::EV_TreeExpanding(int aiLevel) {
    const Edition& e = mrCore.rModel().rEdition();
    CBrain& brain = mrCore.rBrain();
    plat::TreeView& view = mrCore.rMain().Tree();
    plat::TreeNodes& tree = view.Nodes();
    // A node opens when its type's expander level is at most aiLevel, so level 1 opens levels 0
    // and 1. A level outside 0 to 3 leaves expansion as it is, but the first root is still
    // selected.
    if (aiLevel >= 0 && aiLevel <= 3) {
        for (plat::TreeNode& node : tree)
            node.SetExpanded(e.rTypeRow(iNodeType(node)).iExpanderLevel <= aiLevel);
    }
    if (plat::TreeNode* pFirst = tree.FirstRoot()) {
        pFirst->EnsureVisible();
        if (view.Visible())
            view.SetFocus();
        // The last clicked node is forgotten before the selection and click are replayed on the
        // first root.
        brain.ForgetLastClickedNode();
        tree.SetSelectedItem(pFirst);
        brain.EV_TreeNodeClick(*pFirst);
    }
    // This runs even on an empty tree.
    brain.ScrollTreeLeft();
}

void CResCommands::EV_SizeDucts() {
    // A new tool for each opening, released when its window has closed, so nothing of it
    // outlives the window.
    if (mpDuctSize)
        return;
    mpDuctSize = std::make_unique<CDuctSize>(mrCore.rModel(), mrCFMMgr, mrCore.rCleaner(),
                                             mrDuctReport, &mrCore.rMsgMngr());
    // DuctMain runs the tool modally and returns once its window has closed. pDuctSize is
    // therefore non-null only during this call.
    mpDuctSize->DuctMain(&mrCore.rMain());
    mpDuctSize.reset();
}

bool CResCommands::bDuctToolShown() const {
    return mpDuctSize && mpDuctSize->rForm().IsLoaded() && mpDuctSize->rForm().Visible();
}

void CResCommands::JobClosed() {
    // The airflow goes back to by-house with a house airflow of 0.
    mrCFMMgr.bIsByHouse(true);
    mrCFMMgr.iHouseCFM(0);
}

void CResCommands::EV_StoreSlogan() {
    mrCore.rHeadingDialog().OpenLine(mSlogan);
}

QString CResCommands::sMaxPagesAnswer(const QString& asAnswer, const QString& asCurrent) {
    // For example, an empty answer with a current value of "5" gives "5". "abc" and "40000" fail
    // the 16-bit check and give "3". "0.4" rounds to 0 and gives "1", and "2.6" rounds to 3 and is
    // returned as "2.6".
    QString sText = asAnswer.isEmpty() ? asCurrent : asAnswer;
    double dValue = 0;
    bool bOK = plat::bParseNumber(sText.trimmed(), dValue) && std::isfinite(dValue);
    // Rounding decides only the range and the below-1 test; the text itself is stored unrounded
    // and untrimmed.
    double dWhole = bOK ? std::nearbyint(dValue) : 0;
    if (!bOK || dWhole < -32768 || dWhole > 32767) {
        sText = QStringLiteral("3");
        dWhole = 3;
    }
    if (dWhole < 1)
        return QStringLiteral("1");
    return sText;
}

void CResCommands::EV_SetMaxPages() {
    const QString sCurrent = mrSettings.sMaxPages();
    const QString sAnswer = plat::InputBox(QStringLiteral("Enter the number of pages\r\n"
                                                          "to show on screen for the Reports:\r\n"
                                                          "(for older computers, try 3.)"),
                                           QStringLiteral("Maximum Pages on Screen"), sCurrent);
    // The current value is the box's default, and an empty answer keeps it.
    mrSettings.SaveMaxPages(sMaxPagesAnswer(sAnswer, sCurrent));
}
