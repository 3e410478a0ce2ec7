/*
 * The airflow question window. The constructor makes it a fixed dialog and refuses a close from
 * the window's control menu; Design builds the controls, and each accessor calls Load before
 * handing one out. BuildDialog clears the manager's answers, shows either the house row or one row
 * per zone child of the model tree's first root, and fills each list through FillCFMCombo from the
 * item named by the list's tag. The option buttons send the mode back to the manager behind a
 * re-entry guard. OKClicked passes the house text and each zone list's tag and text to the
 * manager, then unloads.
 */
#include "ducts/frmCFMQuest.h"

#include "ducts/CCFMMgr.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/OptionButton.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"

#include <memory>

namespace {

constexpr plat::OleColor kPaleYellow = 0x00C0FFFF; // RGB(255, 255, 192)
// Outer height of the window before any zone row is added; BuildDialog resets to it and then grows
// it row by row.
constexpr int kOuterHeight = 2340;
// Vertical space left between two zone rows.
constexpr int kRowGap = 15;

} // namespace

frmCFMQuest::frmCFMQuest(CCFMMgr& arMgr, CModel& arModel, const CCleaner& arCleaner)
    : Form(QStringLiteral("frmCFMQuest")), mrMgr(arMgr), mrModel(arModel), mrCleaner(arCleaner) {
    SetCaption(QStringLiteral("Quorvent CFM Report"));
    SetBorderStyle(plat::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(plat::vbStartUpScreen);
    SetClientSize(8190, 1935);
    // OK is the only way out: a close request of the window manager (Alt+F4) is refused,
    // so the question always ends with its answers stored.
    Events().QueryUnload = [](int& aiCancel, int aiMode) {
        // Only a close from the control menu is cancelled, so the Unload that OKClicked calls from
        // code still goes through.
        if (aiMode == plat::vbFormControlMenu)
            aiCancel = 1;
    };
}

// Each accessor calls Load first, so the pointer that Design stores is set before it is
// dereferenced.
plat::Label& frmCFMQuest::lblHouseOrZone() {
    Load();
    return *mpLblHouseOrZone;
}
plat::OptionButton& frmCFMQuest::optHouse() {
    Load();
    return *mpOptHouse;
}
plat::OptionButton& frmCFMQuest::optZone() {
    Load();
    return *mpOptZone;
}
plat::Label& frmCFMQuest::lblCFMHouse() {
    Load();
    return *mpLblCFMHouse;
}
plat::ComboBox& frmCFMQuest::cmbHouse() {
    Load();
    return *mpCmbHouse;
}
plat::Label& frmCFMQuest::lblCFMZone() {
    Load();
    return *mpLblCFMZone;
}
plat::ControlArray<plat::Label>& frmCFMQuest::lblZone() {
    Load();
    return *mpLblZone;
}
plat::ControlArray<plat::ComboBox>& frmCFMQuest::cmbZone() {
    Load();
    return *mpCmbZone;
}
plat::CommandButton& frmCFMQuest::cmdOK() {
    Load();
    return *mpCmdOK;
}

void frmCFMQuest::Design() {
    // Adds a pale yellow label with the given caption, alignment and bounds, and returns it so the
    // caller can keep its address.
    auto label = [this](const char* asName, const QString& asCaption, int aiAlign, int x, int y,
                        int w, int h) -> plat::Label& {
        plat::Label& rLabel = Add(std::make_unique<plat::Label>(QString::fromLatin1(asName)));
        rLabel.SetCaption(asCaption);
        rLabel.SetAlignment(aiAlign);
        rLabel.SetBackColor(kPaleYellow);
        rLabel.Move(x, y, w, h);
        return rLabel;
    };
    // Tab order: OK first, so the window opens with the focus on it and Enter accepts
    // the values shown; then the house list, the option buttons and the zone lists.
    mpCmdOK = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdOK")));
    mpCmdOK->SetCaption(QStringLiteral("OK"));
    mpCmdOK->Move(6855, 1155, 1050, 450);
    // As the default button, OK is pressed by Enter from any control.
    mpCmdOK->SetDefault(true);
    mpCmdOK->Events().Click = [this](int) { OKClicked(); };

    mpCmbHouse = &Add(std::make_unique<plat::ComboBox>(QStringLiteral("cmbHouse")));
    mpCmbHouse->Move(4980, 1260, 1545, 315);

    mpLblHouseOrZone = &label(
        "lblHouseOrZone",
        QStringLiteral("Choose either one air handler (furnace) for the house or one per zone."),
        plat::vbCenter, 840, 225, 5700, 1005);

    mpOptHouse = &Add(std::make_unique<plat::OptionButton>(QStringLiteral("optHouse")));
    mpOptHouse->SetCaption(QStringLiteral("One air handler for house"));
    mpOptHouse->SetBackColor(kPaleYellow);
    mpOptHouse->Move(2655, 480, 2355, 360);
    mpOptHouse->Events().Click = [this](int) { OptionClicked(); };

    mpOptZone = &Add(std::make_unique<plat::OptionButton>(QStringLiteral("optZone")));
    mpOptZone->SetCaption(QStringLiteral("One air handler for each zone"));
    mpOptZone->SetBackColor(kPaleYellow);
    mpOptZone->Move(2655, 810, 2625, 330);
    mpOptZone->Events().Click = [this](int) { OptionClicked(); };
    // The option buttons sit on the heading label.
    mpOptHouse->ZOrder(0);
    mpOptZone->ZOrder(0);

    // This label and lblCFMZone share the row at top 1260, and BuildDialog shows only one of them.
    mpLblCFMHouse = &label(
        "lblCFMHouse", QStringLiteral("Enter the CFM of the equipment chosen for this house:  "),
        plat::vbRightJustify, 840, 1260, 4125, 315);
    mpLblCFMZone =
        &label("lblCFMZone", QStringLiteral("Enter the CFM of the equipment chosen for each zone."),
               plat::vbCenter, 840, 1260, 5700, 315);

    // Element 0 of the zone arrays stays hidden; BuildDialog places every loaded row from its Top
    // and Height.
    auto zoneLabel = std::make_unique<plat::Label>(QStringLiteral("lblZone"));
    zoneLabel->SetAlignment(plat::vbRightJustify);
    zoneLabel->SetBackColor(kPaleYellow);
    zoneLabel->Move(840, 1620, 4125, 315);
    zoneLabel->SetVisible(false);
    mpLblZone = &AddArray(std::move(zoneLabel));

    auto zoneCombo = std::make_unique<plat::ComboBox>(QStringLiteral("cmbZone"));
    zoneCombo->Move(4980, 1605, 1545, 315);
    zoneCombo->SetVisible(false);
    mpCmbZone = &AddArray(std::move(zoneCombo));

    // Only what a whole number of CFM allows may be typed into the lists.
    mpCmbHouse->Events().KeyPress = [this](int, int& aiKeyAscii) {
        // The key code goes by reference to the cleaner along with the list that got it.
        mrCleaner.CheckKeyPressed(aiKeyAscii, *mpCmbHouse);
    };
    mpCmbZone->Events().KeyPress = [this](int aiIndex, int& aiKeyAscii) {
        // aiIndex picks out the zone list that received the key.
        mrCleaner.CheckKeyPressed(aiKeyAscii, (*mpCmbZone)(aiIndex));
    };
}

void frmCFMQuest::BuildDialog() {
    Load();
    // Answers from an earlier showing are dropped before the window is rebuilt.
    mrMgr.ResetCFMs();
    mpCmbHouse->SetHelpContextID(enInputWhole);
    // The answers are kept as 32-bit whole numbers: a key that would take one past is
    // refused.
    EntryRule::SetRange(*mpCmbHouse, EntryRange::Whole32(QStringLiteral("The CFM")));
    mpCmbZone->Design().SetHelpContextID(enInputWhole);
    // Unloading down to UBound 0 removes every zone row of a previous build and leaves only the
    // hidden element 0, so a rebuild after a mode switch starts with no rows.
    while (mpLblZone->UBound() > 0)
        mpLblZone->UnloadLast();
    while (mpCmbZone->UBound() > 0)
        mpCmbZone->UnloadLast();
    // The height is reset before rows are added; otherwise each rebuild would add its rows on top
    // of the last height.
    SetHeight(kOuterHeight);

    const bool bByZone = mrMgr.bIsByZone();
    mpLblCFMHouse->SetVisible(!bByZone);
    mpCmbHouse->SetVisible(!bByZone);
    mpLblCFMZone->SetVisible(bByZone);

    CAppWide& rBldg = mrModel.rAppWide();
    if (!bByZone) {
        const CAppWide::rItem rJob = rBldg.rBuildingItem();
        mpCmbHouse->SetTag(rJob ? rJob->sLUID() : QString());
        FillCFMCombo(*mpCmbHouse);
        // In house mode the zone arrays hold only element 0, so OKClicked's zone loop stores
        // nothing.
        return;
    }
    // Only children of the first root whose tag equals the zone code become rows, in sibling
    // order. Without a root or without zones the window stays at kOuterHeight.
    const plat::TreeNode* pJob = mrModel.rTree().FirstRoot();
    const int iZoneType = mrModel.rCodes().iZone;
    const plat::Label& rLabel0 = mpLblZone->Design();
    const plat::ComboBox& rCombo0 = mpCmbZone->Design();
    for (const plat::TreeNode* pNode = pJob ? pJob->Child() : nullptr; pNode;
         pNode = pNode->Next()) {
        if (pNode->Tag().toInt() != iZoneType)
            continue;
        // Index of the row about to be loaded, 1 for the first.
        const int i = mpLblZone->UBound() + 1;
        plat::Label& rLabel = mpLblZone->Load();
        plat::ComboBox& rCombo = mpCmbZone->Load();
        EntryRule::SetRange(rCombo, EntryRange::Whole32(QStringLiteral("The CFM")));
        rCombo.SetTag(pNode->Key());
        FillCFMCombo(rCombo);
        rLabel.SetCaption(pNode->Text() + QStringLiteral(":  "));
        // With element 0 at top 1620 and 315 high, row 1 sits at 1620 and row 2 at 1620 + 330 =
        // 1950; the lists follow the same pattern from 1605.
        rLabel.SetTop(rLabel0.Top() + (rLabel0.Height() + kRowGap) * float(i - 1));
        rCombo.SetTop(rCombo0.Top() + (rCombo0.Height() + kRowGap) * float(i - 1));
        // Each row adds one row height plus the gap to the window, 330 with the design sizes.
        SetHeight(Height() + rLabel0.Height() + kRowGap);
        rLabel.SetVisible(true);
        rCombo.SetVisible(true);
    }
}

void frmCFMQuest::FillCFMCombo(plat::ComboBox& arCombo) {
    const CAppWide::rItem rItem = mrModel.rAppWide().rGetItemByKey(arCombo.Tag());
    // With no item behind the tag, the suggestion is 0.
    const int32_t lGuess = rItem ? CCFMMgr::iCFMGuess(*rItem) : 0;
    // Cleared first so that a refill does not append to older entries.
    arCombo.Clear();
    const QString sGuess = QString::number(lGuess);
    int iGuess = -1;
    for (const int32_t lValue : CCFMMgr::CFMChoices(lGuess)) {
        const QString sValue = QString::number(lValue);
        // Both strings come from QString::number, so equal text means equal values. If the
        // suggestion is not among the choices, nothing is selected.
        if (sValue == sGuess)
            iGuess = arCombo.ListCount();
        arCombo.AddItem(sValue);
    }
    if (iGuess >= 0)
        arCombo.SetListIndex(iGuess);
}

void frmCFMQuest::OptionClicked() {
    // Writing an option button's value from code raises its click too; the rebuild that
    // marks the mode must not run a second time inside itself.
    if (mbBuilding)
        return;
    mbBuilding = true;
    // Passes true when the zone option is on; the manager acts on the mode from there.
    mrMgr.EV_SelectionMade(mpOptZone->Value());
    mbBuilding = false;
}

void frmCFMQuest::OKClicked() {
    // The house text is stored in both modes.
    mrMgr.StoreHouseAnswer(mpCmbHouse->Text());
    // Starts at 1 to skip the hidden element 0; each zone answer is keyed by the tree node key
    // held in its list's tag.
    for (int i = 1; i <= mpCmbZone->UBound(); ++i)
        mrMgr.StoreZoneAnswer((*mpCmbZone)(i).Tag(), (*mpCmbZone)(i).Text());
    Unload();
}
