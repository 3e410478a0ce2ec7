/*
 * Runs the duct sizing tool: a modal window with a tree of rooms and outlets, a CFM box, four
 * lists (type, material, speed, size) and a list of sized duct lines. The constructor loads the
 * window, fills its button bars and builds a CDuctTree over the window's tree nodes. DuctMain
 * sizes the window and lays it out through Draw, which loads the controls on first use. It then
 * builds the tree by house or by zone, following the CFM manager, and shows the window. Checking
 * nodes sums their CFM into the box, typing marks a direct entry, and any change to the box or the
 * speed sizes the duct again. Each added line is kept in mReportLines under its number plus "k",
 * and its list row carries that number, so the report follows the list's order.
 */
#include "ducts/CDuctSize.h"

#include "ducts/CCFMMgr.h"
#include "ducts/DuctSizeTable.h"
#include "ducts/frmDuct.h"
#include "guidance/CMsgMngr.h"
#include "model/CLUID.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TextMeasure.h"
#include "platform/widgets/TreeView.h"
#include "ui/CCleaner.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmInput.h"

#include <algorithm>

namespace {

constexpr plat::OleColor kRed = 0x000000FF;
constexpr plat::OleColor kBlue = 0x00FF0000;
// EV_ListClick tells the four lists apart by these tags.
const QString kTypeTag = QStringLiteral("lstDuctSizeType");
const QString kMatTag = QStringLiteral("lstDuctSizeMat");
const QString kSpeedTag = QStringLiteral("lstDuctSizeSpeed");
const QString kSizeTag = QStringLiteral("lstDuctSizeSize");

float fAtLeast0(float afValue) {
    return std::max(0.0f, afValue);
}

} // namespace

CNoDuctReportView& CNoDuctReportView::rShared() {
    // A function-local static: made on the first call and shared by every later caller.
    static CNoDuctReportView view;
    return view;
}

CDuctSize::CDuctSize(CModel& arModel, CCFMMgr& arCFMMgr, const CCleaner& arCleaner,
                     IDuctReportView& arReportView, CMsgMngr* apMsgMngr)
    : mrModel(arModel), mrCFMMgr(arCFMMgr), mrCleaner(arCleaner), mpMsgMngr(apMsgMngr),
      mrReportView(arReportView), mpForm(std::make_unique<frmDuct>(*this)) {
    // BuildForm loads the window before CDuctTree is handed that window's tree nodes.
    BuildForm();
    mpTree = std::make_unique<CDuctTree>(mpForm->treDuct->Nodes(), mrModel, mrModel.rAppWide(),
                                         mrCFMMgr);
}

CDuctSize::~CDuctSize() {
    // Lists first: they refer to controls of the window.
    mpLstType.reset();
    mpLstMat.reset();
    mpLstSpeed.reset();
    mpLstSize.reset();
    mpTree.reset();
    // The window may already have been closed and unloaded, so it is unloaded only while still
    // loaded.
    if (mpForm && mpForm->IsLoaded())
        mpForm->Unload();
}

// Puts the buttons into their bars, once per tool; this first use loads the window.
void CDuctSize::BuildForm() {
    if (mbBarsBuilt)
        return;
    mpForm->Load();
    auto fill = [](CToolButton& arBar, plat::ControlArray<plat::CommandButton>& arButtons,
                   bool abTwoRows) {
        arBar.bTwoRowsAllowed(abTwoRows);
        for (const auto& pButton : arButtons) {
            arBar.LoadButtonArray(*pButton);
            pButton->SetVisible(true);
        }
    };
    fill(mTreeBar, *mpForm->cmdTreeButton, false);
    // Under a narrow tree ("Low" screen) the two buttons take a row each rather than
    // leave a caption cut off.
    fill(mTreeBarBot, *mpForm->cmdTreeButtonBot, true);
    fill(mReportBar, *mpForm->cmdReportList, false);
    mbBarsBuilt = true;
}

void CDuctSize::EV_Load() {
    if (mpMsgMngr) {
        // Keeps the help line and tag that were showing, so EV_Unload can put them back; with no
        // message manager the tool shows no help.
        mpPreviousLine = mpMsgMngr->pActiveLine();
        msPreviousTag = mpMsgMngr->sCtrlTag();
        mpMsgMngr->SetActiveLine(mpForm.get());
        mpMsgMngr->SetsCtrlTag(QStringLiteral("DuctTree"));
    }
}

void CDuctSize::EV_Unload() {
    // Draw calls LoadControls again on the next show; until then, list clicks and box changes are
    // ignored.
    mbControlsLoaded = false;
    // The main window's line shows its own help again, not the tool's.
    if (mpMsgMngr && mpMsgMngr->pActiveLine() == mpForm.get()) {
        mpMsgMngr->SetActiveLine(mpPreviousLine);
        mpMsgMngr->SetsCtrlTag(msPreviousTag);
    }
}

void CDuctSize::EV_MouseOver(const QString& asTag) {
    // Only while the tool's own line is the one showing help.
    if (mpMsgMngr && mpMsgMngr->pActiveLine() == mpForm.get() && mpMsgMngr->sCtrlTag() != asTag)
        mpMsgMngr->SetsCtrlTag(asTag);
}

void CDuctSize::LoadControls() {
    frmDuct& f = *mpForm;
    f.lblCFM->SetCaption(
        QStringLiteral(" 1. Enter the volume of air (CFM) that the duct will carry, or select"));
    f.lblCFM2->SetCaption(QStringLiteral(" the rooms in the tree that the duct will feed."));
    f.txtCFM->SetHelpContextID(enInputWhole);
    EntryRule::SetRange(*f.txtCFM, EntryRange::Whole32(QStringLiteral("The CFM")));

    // Every list caption is given the height of two label lines.
    const float fCaptionHeight = 2.0f * static_cast<float>(CRunTimeUI::lLblHt());
    auto make = [&](const QString& asTag, const QString& asCaption) {
        std::unique_ptr<CPropList> rList =
            CRunTimeUI::rLoadPropList(f, f.fraDuct, asCaption, asTag);
        rList->SetLabelHeight(fCaptionHeight);
        return rList;
    };
    mpLstType = make(kTypeTag, QStringLiteral("2. Select Supply or Return"));
    mpLstType->AddItem(QStringLiteral("Supply"), 1);
    mpLstType->AddItem(QStringLiteral("Return"), 2);
    mpLstType->SetHeight(CPropList::kNotGiven);
    mpLstMat = make(kMatTag, QStringLiteral("3. Select duct material"));
    mpLstMat->AddItem(QStringLiteral("Rigid"), 1);
    mpLstMat->AddItem(QStringLiteral("Flex"), 2);
    mpLstMat->SetHeight(CPropList::kNotGiven);
    mpLstSpeed = make(kSpeedTag, QStringLiteral("4. Select the speed of the air"));
    mpLstSpeed->SetHeight(8);
    mpLstSize = make(kSizeTag, QStringLiteral("5. Select the size of duct"));
    mpLstSize->SetHeight(5);
    // The first fill reads the type and material lists through bIsRigidSupply, so it must come
    // after they are made.
    FillSpeedList(true);

    if (CRunTimeUI::sGetScreenRes() == QStringLiteral("Low"))
        CRunTimeUI::SetListTabsByPixel(*f.lstReportSummary, 120, 200, 0);
    else
        CRunTimeUI::SetListTabsByPixel(*f.lstReportSummary, 150, 230, 0);
    // Set only after the filling above, so any list click or box change raised during it is
    // ignored by EV_ListClick and SizeDuct.
    mbControlsLoaded = true;
}

void CDuctSize::DuctMain(plat::Form* apOwner) {
    // The window is sized, laid out and its tree built before Show, so the modal window opens
    // complete.
    PrepareWindow();
    frmDuct& f = *mpForm;
    if (apOwner)
        f.CenterOn(*apOwner);
    else
        f.CenterOnScreen();
    f.Show(plat::vbModal, apOwner);
}

void CDuctSize::PrepareWindow() {
    frmDuct& f = *mpForm;
    if (CRunTimeUI::sGetScreenRes() == QStringLiteral("Low")) {
        // A "Low" screen gets a fixed 8940 by 6700 window; any other screen gets 80% of its width
        // and height.
        f.Move(f.Left(), f.Top(), 8940, 6700);
    } else {
        f.Move(f.Left(), f.Top(), 0.8f * plat::Screen::Width(), 0.8f * plat::Screen::Height());
    }
    Draw();
    if (mrCFMMgr.bIsByHouse())
        mpTree->BuildTreeByHouse();
    else
        mpTree->BuildTreeByZone();
    plat::TreeNodes& rNodes = f.treDuct->Nodes();
    // The first root is selected, so the tree buttons have a node to act on.
    if (rNodes.Count() > 0)
        rNodes.SetSelectedItem(rNodes.FirstRoot());
    // The box opens empty with a red border; nothing is typed yet.
    f.lblCFMColor->SetBackColor(kRed);
    // The buttons are set again because Draw set them before the tree was built.
    SetTreeButtons();
    SetReportButtons();
}

void CDuctSize::ResizeFrmDuct() {
    frmDuct& f = *mpForm;
    // Resize events may come before the window is loaded or its bars are built; nothing is laid
    // out then.
    if (!f.IsLoaded() || !mbBarsBuilt)
        return;
    if (f.WindowState() == plat::vbNormal && f.Width() < 3000)
        f.SetWidth(3000);
    f.fraDuct->Move(0, 0, f.ScaleWidth(), f.ScaleHeight());
    mTreeBar.ReDraw();
    mTreeBarBot.ReDraw();
    Draw();
}

void CDuctSize::Draw() {
    frmDuct& f = *mpForm;
    if (!mbControlsLoaded)
        LoadControls();
    // GridToTwipX and GridToTwipY turn these grid counts into twips in place. After the calls, c30
    // is the tree's width, c2 the gap right of the tree, c19 a list's width and c4 the gap between
    // lists; only r4 of the Y call is used.
    int32_t c30 = 30, c2 = 2, c19 = 19, c4 = 4;
    CRunTimeUI::GridToTwipX(*f.fraDuct, c30, c2, c19, c4);
    int32_t r4 = 4, unused1 = 0, unused2 = 0, unused3 = 0;
    CRunTimeUI::GridToTwipY(*f.fraDuct, r4, unused1, unused2, unused3);
    // x0 is the left edge of everything right of the tree: the tree's left of 20, plus its width,
    // plus c2.
    const float x0 = float(c30 + 20 + c2);
    const float h = float(CRunTimeUI::lLblHt());
    const float fMsg = f.picMsg->Height();
    const float fScaleHeight = f.ScaleHeight();

    // A very small window would give negative sizes: every size is clamped at 0 and the
    // whole window is laid out all the same.
    f.picMsg->Move(0, fAtLeast0(fScaleHeight - fMsg), f.ScaleWidth(), fMsg);
    // The text fills the bar; its first line starts with blanks as wide as the heading.
    f.lblMsg->Move(50, 0, fAtLeast0(f.ScaleWidth() - 100), fMsg);

    f.picTreeButtons->Move(20, f.ScaleTop() + 50, float(c30));
    // The bottom bar takes its rows for its width first, then sits on the message bar.
    f.picTreeButtonsBot->SetWidth(float(c30));
    mTreeBar.ReDraw();
    mTreeBarBot.ReDraw();
    f.picTreeButtonsBot->Move(20, fAtLeast0(fScaleHeight - f.picTreeButtonsBot->Height() - fMsg));
    // The tree ends above the bottom bar, so the bar never covers its lowest rows.
    const float fTreeTop = f.picTreeButtons->Top() + f.picTreeButtons->Height();
    f.treDuct->Move(20, fTreeTop, float(c30), fAtLeast0(f.picTreeButtonsBot->Top() - fTreeTop));

    // The Close button and the first caption start 200 below the top of the upper tree bar.
    const float fTop = f.picTreeButtons->Top() + 200;
    f.cmdClose->Move(fAtLeast0(f.Width() - f.cmdClose->Width() - 150), fTop, f.cmdClose->Width(),
                     2.5f * h);
    f.lblCFM->Move(x0, fTop, fAtLeast0(f.cmdClose->Left() - x0 - 100), 2.5f * h + 120);
    // The box sits inside the caption area, one label line plus 60 below its top, where lblCFM's
    // text leaves its second line free.
    f.txtCFM->Move(f.lblCFM->Left() + 160, f.lblCFM->Top() + h + 60, 1050, 300);
    // The colour label frames the box with 60 on each side, so its colour shows as the border set
    // by bDirectEntry.
    f.lblCFMColor->Move(f.txtCFM->Left() - 60, f.txtCFM->Top() - 60, f.txtCFM->Width() + 120,
                        f.txtCFM->Height() + 120);
    f.lblCFM2->Move(f.txtCFM->Left() + f.txtCFM->Width() + 100, f.lblCFM->Top() + h);
    // lblCFM2 lies inside lblCFM's area, so it is brought to the front to stay visible.
    f.lblCFM2->ZOrder(0);

    const float fListTop = f.lblCFM->Top() + f.lblCFM->Height() + float(r4);
    mpLstType->Move(x0, fListTop, float(c19));
    mpLstMat->Move(x0 + float(c19 + c4), fListTop, float(c19));
    // The speed list is as wide as its rows need beside its scroll bar ("900 Recommended"
    // on a "Low" screen), up to the Close button's right edge.
    const float fSpeedLeft = x0 + 2.0f * float(c19 + c4);
    const float fSpeedNeeds =
        float(mpLstSpeed->rListBox().WidthForEntriesPixels() * plat::Screen::TwipsPerPixelX());
    const float fSpeedRoom = fAtLeast0(f.cmdClose->Left() + f.cmdClose->Width() - fSpeedLeft);
    // Example: rows that need 1500 with 3000 of room give 1500, unless c19 is wider; the speed
    // list is never narrower than the others.
    mpLstSpeed->Move(fSpeedLeft, fListTop, std::max(float(c19), std::min(fSpeedNeeds, fSpeedRoom)));
    // The size list goes under the type list, and the Add button sits beside it, under the
    // material list.
    mpLstSize->Move(x0, float(mpLstType->lBottom()) + float(r4), float(c19));
    // Two label lines high, or as high as its caption needs where it wraps onto more lines
    // (a "Low" screen): inside its frame the caption has 12 pixels less than the button's
    // width and 8 pixels less than its height.
    const float fAddWidth = float(c19);
    const float fCaptionRoom = fAddWidth - 12.0f * float(plat::Screen::TwipsPerPixelX());
    const float fAddHeight =
        std::max(2.0f * h, plat::WrappedTextHeight(f.cmdAddToReport->Font(), fCaptionRoom,
                                                   f.cmdAddToReport->Caption()) +
                               8.0f * float(plat::Screen::TwipsPerPixelY()));
    f.cmdAddToReport->Move(x0 + float(c19 + c4), float(mpLstSize->lTop()), fAddWidth, fAddHeight);

    // The report bar and list span from x0 to the speed list's right edge.
    const float fBarWidth = fAtLeast0(float(mpLstSpeed->lLeft() + mpLstSpeed->lWidth()) - x0);
    f.picReportSummary->Move(x0, fAtLeast0(fScaleHeight - fMsg - f.picReportSummary->Height()),
                             fBarWidth);
    mReportBar.ReDraw();
    // One label line is left above the list for its caption, lblReportSummary.
    const float fListTop2 = float(mpLstSize->lBottom()) + float(r4) + h;
    f.lstReportSummary->Move(x0, fListTop2, fBarWidth,
                             fAtLeast0(f.picReportSummary->Top() - fListTop2));
    // The list's rows end on the bar.
    f.lstReportSummary->SetTop(fAtLeast0(f.picReportSummary->Top() - f.lstReportSummary->Height()));
    f.lblReportSummary->Move(x0, fAtLeast0(f.lstReportSummary->Top() - h),
                             f.lstReportSummary->Width(), h);
    SetTreeButtons();
    SetReportButtons();
}

void CDuctSize::bDirectEntry(bool abRHS) {
    mbDirectEntry = abRHS;
    // Red marks a typed airflow; blue marks one summed from the tree.
    mpForm->lblCFMColor->SetBackColor(abRHS ? kRed : kBlue);
}

void CDuctSize::SetCFMText(const QString& asText) {
    // mbWritingCFM is up only while the text is set, so EV_CFMChange, raised by that change, knows
    // the change is not the user's.
    mbWritingCFM = true;
    mpForm->txtCFM->SetText(asText);
    mbWritingCFM = false;
}

void CDuctSize::SumCheckedCFM() {
    // The box shows the checked total and stops being a direct entry; the box's change event then
    // sizes the duct again.
    SetCFMText(QString::number(mpTree->llSumCheckedCFM()));
    bDirectEntry(false);
}

void CDuctSize::SetTreeButtons() {
    frmDuct& f = *mpForm;
    const plat::TreeNode* pNode = f.treDuct->SelectedItem();
    // With no selection the type is 0, which matches neither kRoom nor kOutlet, so every button is
    // disabled.
    const int iType = pNode ? GetNodeType(*pNode) : 0;
    (*f.cmdTreeButton)(0).SetEnabled(pNode != nullptr);
    (*f.cmdTreeButton)(1).SetEnabled(iType == CDuctTree::kRoom);
    (*f.cmdTreeButton)(2).SetEnabled(iType == CDuctTree::kOutlet);
    (*f.cmdTreeButtonBot)(0).SetEnabled(pNode != nullptr);
    (*f.cmdTreeButtonBot)(1).SetEnabled(pNode != nullptr);
}

void CDuctSize::SetReportButtons() {
    frmDuct& f = *mpForm;
    // p counts from 1, and is 0 with no row selected. Up needs a row above, Down a row below,
    // Delete a selection and View any row. Example: 3 rows with the second one selected gives p =
    // 2, and all four buttons are enabled.
    const int p = f.lstReportSummary->ListIndex() + 1;
    const int n = f.lstReportSummary->ListCount();
    (*f.cmdReportList)(0).SetEnabled(p > 1);
    (*f.cmdReportList)(1).SetEnabled(p > 0 && p < n);
    (*f.cmdReportList)(2).SetEnabled(p > 0);
    (*f.cmdReportList)(3).SetEnabled(n > 0);
}

// --- The tree

void CDuctSize::EV_NodeClick(plat::TreeNode& arNode) {
    // Toggling a node always sums again, so the box follows the checks.
    mpTree->ToggleCheck(arNode);
    SumCheckedCFM();
    SetTreeButtons();
}

void CDuctSize::EV_TreeButton(int aiIndex) {
    switch (aiIndex) {
    case 0:
        EV_ChangeCFM();
        break;
    case 1:
        EV_SplitOutlet();
        break;
    case 2:
        EV_DeleteOutlet();
        break;
    default:
        break;
    }
}

void CDuctSize::EV_ChangeCFM() {
    plat::TreeNode* pNode = mpForm->treDuct->SelectedItem();
    if (!pNode)
        return;
    frmInput rInput(mrCleaner);
    rInput.SetCaption(QStringLiteral("Duct Sizing"));
    rInput.lbl().SetHeight(2.0f * static_cast<float>(CRunTimeUI::lLblHt()));
    rInput.lbl().SetCaption(QStringLiteral("Enter the new CFM for\r\n") + pNode->Text());
    rInput.txtRt().SetHelpContextID(enInputWhole);
    EntryRule::SetRange(rInput.txtRt(), EntryRange::Whole32(QStringLiteral("The CFM")));
    // Cleared before the dialog so no earlier reply is read; a "Cancel" reply leaves the tree
    // unchanged.
    sInputReply = QString();
    rInput.Show(plat::vbModal, mpForm.get());
    if (sInputReply == QStringLiteral("Cancel"))
        return;
    if (mpTree->ChangeCFM(*pNode, sInputReply) == CDuctTree::ChangeResult::RebuiltByHouse) {
        // The tree was rebuilt with its root selected: the box and the buttons follow it.
        SumCheckedCFM();
        SetTreeButtons();
        return;
    }
    SumCheckedCFM();
}

void CDuctSize::EV_SplitOutlet() {
    plat::TreeNode* pNode = mpForm->treDuct->SelectedItem();
    if (!pNode || GetNodeType(*pNode) != CDuctTree::kRoom)
        return;
    // Only a room node can be split, and only an outlet node deleted; the checks above drop any
    // other node.
    mpTree->SplitOutlet(*pNode);
    SumCheckedCFM();
    SetTreeButtons();
}

void CDuctSize::EV_DeleteOutlet() {
    plat::TreeNode* pNode = mpForm->treDuct->SelectedItem();
    if (!pNode || GetNodeType(*pNode) != CDuctTree::kOutlet)
        return;
    mpTree->DeleteOutlet(*pNode);
    SumCheckedCFM();
    SetTreeButtons();
}

void CDuctSize::EV_SelectOrClearAll(bool abSelect) {
    plat::TreeNode* pNode = mpForm->treDuct->SelectedItem();
    if (!pNode)
        return;
    mpTree->SelectOrClearAll(*pNode, abSelect);
    SumCheckedCFM();
    SetTreeButtons();
}

// --- The CFM box

void CDuctSize::EV_CFMKeyDown() {
    // A key pressed in the box marks a direct entry even before the change it makes arrives.
    bDirectEntry(true);
}

void CDuctSize::EV_CFMKeyPress(int& aiKeyAscii) {
    mrCleaner.CheckKeyPressed(aiKeyAscii, *mpForm->txtCFM);
}

void CDuctSize::EV_CFMChange() {
    // Any change the tree's total did not make (typed, or pasted with the mouse) is an
    // airflow of the user's: no rooms can be claimed for it.
    if (!mbWritingCFM)
        bDirectEntry(true);
    SizeDuct();
}

// --- The four lists

bool CDuctSize::bIsRigidSupply() {
    // ID 1 is "Supply" in the type list and "Rigid" in the material list, as LoadControls adds
    // them.
    return mpLstType->lSelectedID() == 1 && mpLstMat->lSelectedID() == 1;
}

void CDuctSize::FillSpeedList(bool abFirst) {
    // A refill keeps the selected speed's id; the first fill has none to keep.
    const int32_t lKeep = abFirst ? 0 : mpLstSpeed->lSelectedID();
    const bool bRigidSupply = bIsRigidSupply();
    mpLstSpeed->Clear();
    for (int i = 0; i < ducts::kSpeedCount; ++i)
        mpLstSpeed->AddItem(ducts::sSpeedText(i, bRigidSupply), ducts::iSpeedID(i));
    if (!abFirst) {
        mpLstSpeed->SelectThisID(lKeep);
        return;
    }
    // Opening: the list scrolls so the recommended speed shows, and ends on it.
    const int iRecommended =
        bRigidSupply ? ducts::kRigidSupplyRecommended : ducts::kOtherRecommended;
    mpLstSpeed->SelectThisID(iRecommended + 100);
    mpLstSpeed->SelectThisID(iRecommended);
}

void CDuctSize::EV_ListClick(const QString& asTag) {
    if (!mbControlsLoaded)
        return;
    // A speed click sizes the duct again. A type or material click only refills the speed list,
    // keeping its choice; while that list is still empty there is nothing to refill.
    if (asTag == kSpeedTag) {
        SizeDuct();
    } else if (asTag == kTypeTag || asTag == kMatTag) {
        if (mpLstSpeed->iListCount() > 0)
            FillSpeedList(false);
    }
}

void CDuctSize::SizeDuct() {
    if (!mbControlsLoaded || mpLstSpeed->iListCount() == 0)
        return;
    const QString sCFM = mpForm->txtCFM->Text();
    const int32_t lCFM = mrCleaner.lClng(sCFM);
    // A CFM that the cleaner reads as 0 clears the size list and disables Add, since there is
    // nothing to size.
    if (lCFM == 0) {
        mpLstSize->Clear();
        mpForm->cmdAddToReport->SetEnabled(false);
        return;
    }
    mpForm->cmdAddToReport->SetEnabled(true);
    const int iFPM = mpLstSpeed->lSelectedID();
    // The speed list's ids are the speeds in feet per minute, so the selected id goes straight
    // into the diameter lookup.
    FillSizeList(ducts::iDuctDiameter(mrCleaner.fCsng(sCFM), iFPM));
}

void CDuctSize::FillSizeList(int aiDiameter) {
    const ducts::DuctSizeOffer rOffer = ducts::SizeOfferFor(aiDiameter);
    mpLstSize->Clear();
    // A diameter with no offered sizes leaves the size list empty and Add disabled, even though a
    // CFM is set.
    if (rOffer.rChoices.empty()) {
        mpForm->cmdAddToReport->SetEnabled(false);
        return;
    }
    for (const ducts::DuctSizeChoice& rChoice : rOffer.rChoices)
        mpLstSize->AddItem(rChoice.sText, rChoice.iID);
    mpLstSize->SelectThisID(rOffer.iSelectID);
}

// --- The report list

void CDuctSize::EV_AddToReport() {
    frmDuct& f = *mpForm;
    // CLUID draws a number from the job's settings; it links the list row to its line in
    // mReportLines.
    CLUID rGen(mrModel.rSettings());
    const int32_t lNumber = CLUID::lCLong(rGen.sLUID());

    CDuctLineSource rSource;
    rSource.sCFM = f.txtCFM->Text();
    rSource.lSpeedID = mpLstSpeed->lSelectedID();
    rSource.sSize = mpLstSize->sSelectedText();
    rSource.sMaterial = mpLstMat->sSelectedText();
    rSource.sSorR = mpLstType->sSelectedText();
    rSource.rChecked = mpTree->CheckedNodes();
    rSource.bLowScreen = CRunTimeUI::sGetScreenRes() == QStringLiteral("Low");
    CDuctLine rLine;
    // mbDirectEntry decides whether the rooms part reads "Direct CFM entry" or names the checked
    // nodes.
    rLine.Constructor(mbDirectEntry, rSource);

    f.lstReportSummary->AddItem(rLine.sListBoxLine());
    // The new row is selected and carries the line's number as its item data.
    const int iRow = f.lstReportSummary->NewIndex();
    f.lstReportSummary->SetItemData(iRow, lNumber);
    f.lstReportSummary->SetListIndex(iRow);
    // The key is the number plus "k", the same key that ReportLinesInOrder builds from item data.
    mReportLines.insert(QString::number(lNumber) + QLatin1Char('k'), rLine);
    SetReportButtons();
}

void CDuctSize::EV_LstReportSummClick() {
    SetReportButtons();
}

void CDuctSize::EV_ReportButton(int aiIndex) {
    switch (aiIndex) {
    case 0:
        EV_MoveUp();
        break;
    case 1:
        EV_MoveDown();
        break;
    case 2:
        EV_DeleteLine();
        break;
    case 3:
        EV_ViewReport();
        break;
    default:
        break;
    }
}

void CDuctSize::EV_MoveUp() {
    plat::ListBox& rList = *mpForm->lstReportSummary;
    const int i = rList.ListIndex();
    if (i < 1)
        return;
    // The row above is taken out and put back at i, so the selected line moves up to i-1.
    const QString sText = rList.List(i - 1);
    const int32_t lData = rList.ItemData(i - 1);
    rList.RemoveItem(i - 1);
    rList.AddItem(sText, i);
    rList.SetItemData(i, lData);
    SetReportButtons();
}

void CDuctSize::EV_MoveDown() {
    plat::ListBox& rList = *mpForm->lstReportSummary;
    const int i = rList.ListIndex();
    // The last row, or no selection at all, cannot move down.
    if (i < 0 || i >= rList.ListCount() - 1)
        return;
    const QString sText = rList.List(i);
    const int32_t lData = rList.ItemData(i);
    rList.RemoveItem(i);
    rList.AddItem(sText, i + 1);
    rList.SetItemData(i + 1, lData);
    // The selection follows the moved line.
    rList.SetListIndex(i + 1);
    SetReportButtons();
}

void CDuctSize::EV_DeleteLine() {
    plat::ListBox& rList = *mpForm->lstReportSummary;
    const int i = rList.ListIndex();
    if (i < 0)
        return;
    // Only the list row goes; its line stays in mReportLines, but ReportLinesInOrder no longer
    // reaches it.
    rList.RemoveItem(i);
    if (rList.ListCount() > 0)
        rList.SetListIndex(0);
    SetReportButtons();
}

void CDuctSize::EV_ViewReport() {
    mrReportView.ViewDuctReport(*this);
}

std::vector<const CDuctLine*> CDuctSize::ReportLinesInOrder() const {
    std::vector<const CDuctLine*> rLines;
    const plat::ListBox& rList = *mpForm->lstReportSummary;
    // Lines follow the list's current order, so moves and deletions show in the report; a row
    // whose key is not found is skipped. The pointers point into mReportLines and hold only while
    // that hash is unchanged.
    for (int i = 0; i < rList.ListCount(); ++i) {
        const auto it =
            mReportLines.constFind(QString::number(rList.ItemData(i)) + QLatin1Char('k'));
        if (it != mReportLines.constEnd())
            rLines.push_back(&it.value());
    }
    return rLines;
}
