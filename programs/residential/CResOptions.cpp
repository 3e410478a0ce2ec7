// The building options: "Include Partition Wall Choices" and "Include Mobile Home
// Choices", menu check marks that the construction lists of walls, floors and ceilings
// follow, and that a job in use of a choice keeps on.

#include "programs/residential/CResCommands.h"

#include "app/CProgram.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TreeView.h"

namespace {

// Construction choices (whole-number property 0) that need an option.
constexpr int kPartitionFrame = 9;
constexpr int kPartitionMasonry = 10;
constexpr int kMobileWall = 8;
constexpr int kMobileFloor = 8;
constexpr int kMetalRoof = 5;

} // namespace

bool CResCommands::CheckForPart(std::shared_ptr<CItem>& arItemBkt) const {
    CModel& model = mrCore.rModel();
    const EditionTypeCodes& codes = model.rCodes();
    for (const auto& entry : model.rAppWide().rBldg().Entries()) {
        const std::shared_ptr<CItem>& rItem = entry.rItem;
        if (rItem->iType() != codes.iWall)
            continue;
        const int iChoice = rItem->iProps(0);
        if (iChoice == kPartitionFrame || iChoice == kPartitionMasonry) {
            arItemBkt = rItem;
            return true;
        }
    }
    arItemBkt.reset();
    return false;
}

bool CResCommands::CheckForMobile(std::shared_ptr<CItem>& arItemBkt) const {
    CModel& model = mrCore.rModel();
    const EditionTypeCodes& codes = model.rCodes();
    for (const auto& entry : model.rAppWide().rBldg().Entries()) {
        const std::shared_ptr<CItem>& rItem = entry.rItem;
        const int iType = rItem->iType();
        if (iType != codes.iWall && iType != codes.iFloor && iType != codes.iCeiling)
            continue;
        const int iChoice = rItem->iProps(0);
        if ((iType == codes.iWall && iChoice == kMobileWall) ||
            (iType == codes.iFloor && iChoice == kMobileFloor) ||
            (iType == codes.iCeiling && iChoice == kMetalRoof)) {
            arItemBkt = rItem;
            return true;
        }
    }
    arItemBkt.reset();
    return false;
}

bool CResCommands::bOptionInUse(OptionCheck apCheck, const QString& asTitle,
                                const QString& asText) {
    std::shared_ptr<CItem> rUser;
    if (!(this->*apCheck)(rUser))
        return false;
    // The component that needs the option is shown, then the user is told why it stays.
    QString sParent;
    if (plat::TreeNode* pNode = mrCore.rMain().Tree().Nodes().Find(rUser->sLUID())) {
        if (pNode->Parent())
            sParent = pNode->Parent()->Text();
        mrCore.rBrain().SelectAndShow(*pNode);
    }
    mrCore.rModel().rPrompts().Notice(QStringLiteral("The ") + sParent + QStringLiteral(", ") +
                                          rUser->sProps(0) + asText,
                                      piInformation, asTitle);
    return true;
}

void CResCommands::RefreshConstructionLists(const std::vector<int>& aiTypes) {
    // A panel built later fills its lists with the options as they now stand.
    frmMain& f = mrCore.rMain();
    auto checked = [&f](const char* asMenu) {
        const plat::Menu* pItem = f.pMenuItem(QString::fromLatin1(asMenu));
        return pItem && pItem->Checked();
    };
    mChoices.bMobileHome = checked("mnuMobile");
    mChoices.bPartitionWalls = checked("mnuPart");
    if (!mListRefresh || !f.Tree().Visible())
        return;
    for (int iType : aiTypes) {
        if (mrCore.rModel().rClassWides().CWbLoaded(iType))
            mListRefresh(iType);
    }
}

void CResCommands::ToggleOption(const QString& asMenu, OptionCheck apCheck, const QString& asTitle,
                                const QString& asText, const std::vector<int>& aiTypes) {
    plat::Menu& menu = mrCore.rMain().MenuItem(asMenu);
    if (menu.Checked()) {
        if (bOptionInUse(apCheck, asTitle, asText))
            return;
        menu.SetChecked(false);
    } else {
        menu.SetChecked(true);
    }
    RefreshConstructionLists(aiTypes);
}

void CResCommands::EV_mnuPartClicked() {
    ToggleOption(QStringLiteral("mnuPart"), &CResCommands::CheckForPart,
                 QStringLiteral("Partition in use"),
                 QStringLiteral(" uses Partitions so you cannot turn it off."),
                 {mrCore.rModel().rCodes().iWall});
}

void CResCommands::EV_mnuMobileClicked() {
    const EditionTypeCodes& codes = mrCore.rModel().rCodes();
    ToggleOption(QStringLiteral("mnuMobile"), &CResCommands::CheckForMobile,
                 QStringLiteral("Mobile in use"),
                 QStringLiteral(" uses a Mobile choice, so you cannot turn it off."),
                 {codes.iWall, codes.iFloor, codes.iCeiling});
}

void CResCommands::SetPartandMobile() {
    frmMain& f = mrCore.rMain();
    // A menu table without the options has nothing to set.
    if (!f.pMenuItem(QStringLiteral("mnuMobile")) || !f.pMenuItem(QStringLiteral("mnuPart")))
        return;
    plat::Menu& mobile = f.MenuItem(QStringLiteral("mnuMobile"));
    plat::Menu& part = f.MenuItem(QStringLiteral("mnuPart"));
    mobile.SetChecked(false);
    part.SetChecked(false);
    // A click on a checked option with no user turns it off; on an unchecked one, on:
    // either way each ends checked exactly when the job uses it, and the lists follow.
    std::shared_ptr<CItem> rUser;
    if (!CheckForMobile(rUser))
        mobile.SetChecked(true);
    EV_mnuMobileClicked();
    if (!CheckForPart(rUser))
        part.SetChecked(true);
    EV_mnuPartClicked();
}
