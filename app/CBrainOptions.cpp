// The building options (partition walls and mobile homes), the preview page limit and
// the commands the controller passes on to the settings.

#include "app/CBrain.h"
#include "app/CSettings.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <cmath>

namespace {

// Construction choices (whole-number property 0) that need an option.
constexpr int kPartitionFrame = 9;
constexpr int kPartitionMasonry = 10;
// Wall and floor share the value 8; CheckForMobile tells them apart by the component's type, and
// kMetalRoof is checked on ceilings only.
constexpr int kMobileWall = 8;
constexpr int kMobileFloor = 8;
constexpr int kMetalRoof = 5;

} // namespace

// Walks the store's entries in order and hands back the first wall whose choice is either
// partition value. With none, arItemBkt is emptied and false is returned, so the out-parameter
// never keeps an older item.
bool CBrain::CheckForPart(std::shared_ptr<CItem>& arItemBkt) const {
    const EditionTypeCodes& codes = rModel().rCodes();
    for (const auto& entry : rModel().rAppWide().rBldg().Entries()) {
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

// Same search as CheckForPart, over walls, floors and ceilings, each matched against its own
// choice value: a floor with choice 8 counts, a ceiling with choice 8 does not.
bool CBrain::CheckForMobile(std::shared_ptr<CItem>& arItemBkt) const {
    const EditionTypeCodes& codes = rModel().rCodes();
    for (const auto& entry : rModel().rAppWide().rBldg().Entries()) {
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

// apCheck is CheckForPart or CheckForMobile. When it finds a user, the user's node is selected and
// shown, and a notice is built from its parent's text, its name and asText, e.g. "The Kitchen,
// Wall 1 uses Partitions so you cannot turn it off." The true result makes the caller leave the
// option checked.
bool CBrain::bOptionInUse(bool (CBrain::*apCheck)(std::shared_ptr<CItem>&) const,
                          const QString& asTitle, const QString& asText) {
    std::shared_ptr<CItem> rUser;
    if (!(this->*apCheck)(rUser))
        return false;
    // The component that needs the option is shown, then the user is told why it stays.
    QString sParent;
    if (plat::TreeNode* pNode = mrMain.Tree().Nodes().Find(rUser->sLUID())) {
        if (pNode->Parent())
            sParent = pNode->Parent()->Text();
        SelectAndShow(*pNode);
    }
    rModel().rPrompts().Notice(QStringLiteral("The ") + sParent + QStringLiteral(", ") +
                                   rUser->sProps(0) + asText,
                               piInformation, asTitle);
    return true;
}

void CBrain::RefreshConstructionLists(const std::vector<int>& aiTypes) {
    // A panel built later fills its lists with the options as they now stand.
    auto checked = [this](const char* asMenu) {
        const plat::Menu* pItem = mrMain.pMenuItem(QString::fromLatin1(asMenu));
        return pItem && pItem->Checked();
    };
    mChoices.bMobileHome = checked("mnuMobile");
    mChoices.bPartitionWalls = checked("mnuPart");
    // mChoices is updated even when no list is refreshed; lists refresh only with a refresh
    // callback set, the tree visible, and the type's class-wide data loaded.
    if (!mListRefresh || !mrMain.Tree().Visible())
        return;
    for (int iType : aiTypes) {
        if (rModel().rClassWides().CWbLoaded(iType))
            mListRefresh(iType);
    }
}

void CBrain::EV_mnuPartClicked() {
    plat::Menu& menu = mrMain.MenuItem(QStringLiteral("mnuPart"));
    // Turning the option off is refused, with no list refreshed, while a wall uses a partition
    // choice; turning it on is never refused.
    if (menu.Checked()) {
        if (bOptionInUse(&CBrain::CheckForPart, QStringLiteral("Partition in use"),
                         QStringLiteral(" uses Partitions so you cannot turn it off.")))
            return;
        menu.SetChecked(false);
    } else {
        menu.SetChecked(true);
    }
    RefreshConstructionLists({rModel().rCodes().iWall});
}

void CBrain::EV_mnuMobileClicked() {
    plat::Menu& menu = mrMain.MenuItem(QStringLiteral("mnuMobile"));
    // Here walls, floors and ceilings are refreshed, as each can hold a Mobile choice.
    if (menu.Checked()) {
        if (bOptionInUse(&CBrain::CheckForMobile, QStringLiteral("Mobile in use"),
                         QStringLiteral(" uses a Mobile choice, so you cannot turn it off.")))
            return;
        menu.SetChecked(false);
    } else {
        menu.SetChecked(true);
    }
    const EditionTypeCodes& codes = rModel().rCodes();
    RefreshConstructionLists({codes.iWall, codes.iFloor, codes.iCeiling});
}

void CBrain::SetPartandMobile() {
    // A program without the building options has nothing to set.
    if (!mrMain.pMenuItem(QStringLiteral("mnuMobile")) ||
        !mrMain.pMenuItem(QStringLiteral("mnuPart")))
        return;
    plat::Menu& mobile = mrMain.MenuItem(QStringLiteral("mnuMobile"));
    plat::Menu& part = mrMain.MenuItem(QStringLiteral("mnuPart"));
    mobile.SetChecked(false);
    part.SetChecked(false);
    // A click on a checked option with no user turns it off; on an unchecked one, on:
    // either way each ends checked exactly when the job uses it, and the lists follow.
    std::shared_ptr<CItem> rUser;
    // The notice of bOptionInUse cannot appear during these clicks: an option is left checked only
    // when CheckForMobile or CheckForPart found no user.
    if (!CheckForMobile(rUser))
        mobile.SetChecked(true);
    EV_mnuMobileClicked();
    if (!CheckForPart(rUser))
        part.SetChecked(true);
    EV_mnuPartClicked();
}

QString CBrain::sMaxPagesAnswer(const QString& asAnswer, const QString& asCurrent) {
    // An empty answer keeps the current value. Text that is not a number, not finite, or rounds
    // outside -32768..32767 becomes 3, and text that rounds below 1 becomes 1. Any other text is
    // returned as typed, not rounded: 4.6 stays 4.6, 0.4 gives 1, and 40000 gives 3.
    QString sText = asAnswer.isEmpty() ? asCurrent : asAnswer;
    double dValue = 0;
    bool bOK = plat::bParseNumber(sText.trimmed(), dValue) && std::isfinite(dValue);
    double dWhole = bOK ? std::nearbyint(dValue) : 0;
    if (!bOK || dWhole < -32768 || dWhole > 32767) {
        sText = QStringLiteral("3");
        dWhole = 3;
    }
    if (dWhole < 1)
        return QStringLiteral("1");
    return sText;
}

void CBrain::EV_SetMaxPages() {
    // Without settings nothing is asked; the current value is offered as the box's default, and
    // the checked answer is saved.
    if (!mpSettings)
        return;
    const QString sCurrent = mpSettings->sGetMaxPages();
    const QString sAnswer = plat::InputBox(QStringLiteral("Enter the number of pages\r\n"
                                                          "to show on screen for the Reports:\r\n"
                                                          "(for older computers, try 3.)"),
                                           QStringLiteral("Maximum Pages on Screen"), sCurrent);
    mpSettings->SaveMnuMaxPages(sMaxPagesAnswer(sAnswer, sCurrent));
}

// These three pass the command on only when settings exist.
void CBrain::EV_StoreHeading() {
    if (mpSettings)
        mpSettings->EV_StoreHeading();
}

void CBrain::EV_StoreSlogan() {
    if (mpSettings)
        mpSettings->EV_StoreSlogan();
}

void CBrain::EV_StoreJobDir() {
    if (mpSettings)
        mpSettings->EV_StoreJobDir();
}
