#include "app/CProgram.h"

#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "guidance/Guidance.h"
#include "model/CItem.h"
#include "panels/CCeilingPanel.h"
#include "panels/CFloorPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CPropList.h"

#include <QCoreApplication>
#include <utility>

CProgram::CProgram(const Edition& arEdition, CMsgTexts aTexts)
    : mEdition(arEdition), mpMain(std::make_unique<frmMain>(mEdition)),
      mpModel(std::make_unique<CModel>(mEdition)), mpPrompts(std::make_unique<CBoxPrompts>()),
      mpBrain(std::make_unique<CBrain>(*mpModel, *mpMain)),
      mpRunTimeUI(std::make_unique<CRunTimeUI>(*mpMain, mEdition)),
      mpMsgMngr(std::make_unique<CMsgMngr>(std::move(aTexts))),
      mpSmartSelect(std::make_unique<CSmartSelect>()) {
    mpModel->SetPrompts(mpPrompts.get());
    mpSmartSelect->Constructor();
    mpDataMgr = std::make_unique<CDataMgr>(*mpModel, *mpBrain, mpSmartSelect->rSelections());
    mpSettings = std::make_unique<CSettings>(mEdition);
    mpModel->SetSettings(mpSettings.get());
    mpCalc = std::make_unique<CCalcR>(*mpModel);
    mpInfDesignR = std::make_unique<CInfDesignR>(mDesignLists);
    mpCleaner = std::make_unique<CCleaner>();
    mpResults = std::make_unique<CResults>(*mpMain, *mpRunTimeUI, *mpModel);
    mpResults->SetPresenter(&mResultsPresenter);
    mpCFMMgr = std::make_unique<CCFMMgr>();
    mpReports = std::make_unique<CAppReports>(*mpModel, *mpSettings, *mpMain);
    mpResReports = std::make_unique<CResAppReports>(
        mpReports->rReporter(), *mpCalc, *mpCFMMgr,
        [this](int& aiKeyAscii, plat::Control& arCtl) {
            mpCleaner->CheckKeyPressed(aiKeyAscii, arCtl);
        },
        [this] { return mpSettings->sGetMaxPages(); });
    mpDrawer = std::make_unique<CDrawerR>(*mpMain, *mpRunTimeUI);
    mpScreen = std::make_unique<CItemScreenR>(*mpMain, *mpRunTimeUI, *mpModel, *mpDrawer,
                                              *mpCleaner, *mpBrain);
    mpGuidance = std::make_unique<CGuidance>(mEdition, *mpMain, *mpBrain,
                                             QCoreApplication::applicationDirPath());
    mpMarks = std::make_unique<CSelectionMarks>(*mpMain, *mpModel);
    mpSaving =
        std::make_unique<CWholeJobSaving>(*mpDataMgr, [this] { return mpBrain->bInCommand(); });
    Wire();
}

CProgram::~CProgram() {
    // The window goes first: its controls must not call into objects already gone.
    mpMain->SetController(nullptr);
    mpMain->SetReports(nullptr);
    mpMain->SetDialogOpen({});
    mpBrain->SetItemScreen(nullptr);
    mpBrain->SetItemMarks(nullptr);
    mpBrain->SetSaving(nullptr);
    mpBrain->SetrArea(nullptr);
    mpBrain->SetrPerim(nullptr);
    mpMain->SetMenuSettings(nullptr);
    mpMain->SetRunTimeUI(nullptr);
    mpMain->SetMsgMngr(nullptr);
    mpMain->SetResultsView(nullptr);
    mpMain->SetCleaner(nullptr);
    mpMain->SetHelpWindows(nullptr);
    mpMain->SetProgramEnd({});
    mpMsgMngr->SetActiveLine(nullptr);
    if (mpMain->IsLoaded())
        mpMain->Unload(plat::vbAppWindows);
    mpGuidance.reset();
    mpModel->SetTree(nullptr);
    mpModel->SetPrompts(nullptr);
}

void CProgram::Wire() {
    frmMain& f = *mpMain;
    f.SetController(mpBrain.get());
    f.SetReports(mpReports.get());
    f.SetDialogOpen([this] { return mpResReports->bDialogOpen(); });
    f.SetRunTimeUI(mpRunTimeUI.get());
    f.SetMenuSettings(mpSettings.get());
    f.SetCleaner(mpCleaner.get());
    f.SetAppWide(&mpModel->rAppWide());
    f.SetMsgMngr(mpMsgMngr.get());
    f.SetResultsView(mpResults.get());
    f.SetHelpWindows(mpGuidance.get());
    f.SetProgramEnd([] { plat::Form::End(0); });
    RegisterProgramCommands();
    mpSettings->SetDialogServices(mpRunTimeUI.get(), mpModel.get(), mpDataMgr.get(), &f.CD1());
    mpRunTimeUI->SetController(mpBrain.get());
    mpBrain->SetRunTimeUI(mpRunTimeUI.get());
    mpBrain->SetDataMgr(mpDataMgr.get());
    mpBrain->SetCalc(mpCalc.get());
    mpBrain->SetMsgMngr(mpMsgMngr.get());
    mpBrain->SetSettings(mpSettings.get());
    mpBrain->SetResultsDisplay([this] { mpResults->Display(); });
    mpResults->SetNotCalculatedSource([this] { return mpBrain->sLoadsNotAvailable(); });
    mpReports->SetLoadsNotAvailable([this] { return mpBrain->sLoadsNotAvailable(); });
    mpBrain->SetResultsFrame([this] { return mpResults->rResFrame(); });
    mpBrain->SetProgramFolder(QCoreApplication::applicationDirPath());
    mpCFMMgr->SetQuestionContext(mpModel.get(), mpCleaner.get());
    mpBrain->SetCFMMgr(mpCFMMgr.get());
    mpBrain->SetDuctReportView(
        [this](const CDuctSize& arTool) { mpResReports->ViewDuctReport(arTool); });
    mpBrain->SetCleaner(mpCleaner.get());
    mpCalc->SetMsgSink(mpMsgMngr.get());
    mpCleaner->SetKeyGuard(mpMain.get());
    mpMsgMngr->SetActiveLine(mpMain.get());
    mpMsgMngr->SetInView([this] { return mpBrain->rObjInView().get(); });
    mpDrawer->SetFrameLookup([this](int iType) { return mpScreen->CWrFrame(iType); });
    mpDrawer->SetCalc(mpCalc.get());
    mpDrawer->SetDesign(mpInfDesignR.get(), &mDesignLists);
    mpScreen->SetCalc(mpCalc.get());
    mpScreen->SetSmartSelect(mpSmartSelect.get());
    mpScreen->SetDesignCatalogue(mpInfDesignR.get());
    mpBrain->SetItemScreen(mpScreen.get());
    mpBrain->SetItemMarks(mpMarks.get());
    mpBrain->SetSaving(mpSaving.get());
    mpDrawer->SetResults(mpResults.get());
    mpDrawer->SetChoiceSettings(&mpBrain->rChoiceSettings());
    mpScreen->SetChoiceSettings(&mpBrain->rChoiceSettings());
    mpBrain->SetConstructionListRefresh([this](int aiType) { RefreshConstructionList(aiType); });
    mpMsgMngr->SetGuidance([this] { return rGuidance(); });
    // While the job list is on screen the tutorial waits at its first step, its text frozen.
    mpGuidance->SetJobListVisible([this] {
        CStartupMgr* pList = mpBrain->rStartupMgr();
        return pList && pList->rForm().IsLoaded() && pList->rForm().Visible();
    });
}

void CProgram::RegisterProgramCommands() {
    CCommandTarget& c = mpMain->rCommands();
    CBrain& brain = *mpBrain;
    c.Register(QStringLiteral("TreeExpand"),
               [&brain](int, int aiLevel) { brain.EV_TreeExpanding(aiLevel); });
    c.Register(QStringLiteral("Move"), [&brain](int, int aiDown) { brain.EV_Move(aiDown); });
    c.Register(QStringLiteral("SizeDucts"), [&brain](int, int) { brain.EV_SizeDucts(); });
    c.Register(QStringLiteral("MobileHome"), [&brain](int, int) { brain.EV_mnuMobileClicked(); });
    c.Register(QStringLiteral("PartitionWalls"), [&brain](int, int) { brain.EV_mnuPartClicked(); });
    c.Register(QStringLiteral("StoreSlogan"), [&brain](int, int) { brain.EV_StoreSlogan(); });
    c.Register(QStringLiteral("SetMaxPages"), [&brain](int, int) { brain.EV_SetMaxPages(); });
}

void CProgram::RefreshConstructionList(int aiType) {
    const EditionTypeCodes& codes = mEdition.codes;
    const CChoiceSettings& choices = mpBrain->rChoiceSettings();
    CPropList* pList = nullptr;
    if (aiType == codes.iWall)
        pList = mpDrawer->rWall().rLstWallType.get();
    else if (aiType == codes.iFloor)
        pList = mpDrawer->rFloor().rLstFloorLoc.get();
    else if (aiType == codes.iCeiling)
        pList = mpDrawer->rCeiling().rLstCeilingType.get();
    if (!pList)
        return;
    // The choice on screen is remembered; the list is filled again with the options now
    // in force and the same construction selected again, found by its id: a choice that
    // comes or goes changes the positions of those after it. A construction no longer
    // offered gives way to the remembered position.
    mpSmartSelect->SaveSelectionsNew(*pList);
    const int iWasAt = pList->iListIndex();
    const int32_t lWasID = iWasAt >= 0 ? pList->rListBox().ItemData(iWasAt) : -1;
    if (aiType == codes.iWall) {
        mpCalc->rWalls().PopulatePropsList(*pList, nullptr, nullptr, choices);
        pList->SetHeight(IPropList::kNotGiven);
    } else if (aiType == codes.iFloor) {
        mpCalc->rFloors().PopulatePropsList(*pList, nullptr, choices);
    } else {
        mpCalc->rCeilings().PopulatePropsList(*pList, nullptr, choices);
    }
    for (int i = 0; i < pList->iListCount(); ++i) {
        if (lWasID >= 0 && pList->rListBox().ItemData(i) == lWasID) {
            pList->lSelectedIndex(i);
            return;
        }
    }
    mpSmartSelect->MakeSelectionNew(*pList);
}

std::shared_ptr<CMessage> CProgram::rGuidance() {
    // With nothing in view there is nothing to guide: the line over the tree stays blank.
    const CItem* pInView = mpBrain->rObjInView().get();
    if (!pInView)
        return nullptr;
    GuidanceInputs in;
    in.iType = pInView->iType();
    in.bIsDefault = pInView->bIsDefault();
    frmMain& f = *mpMain;
    if (f.IsLoaded()) {
        ReadTreeNames(f.Tree().SelectedItem(), in);
        const plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
        in.bButtonUnderlined = in.iType >= buttons.LBound() && in.iType <= buttons.UBound() &&
                               buttons(in.iType).FontUnderline();
    }
    return rGuidanceMsg(in);
}

void CProgram::MakeEntryWidgets() {
    frmMain& f = *mpMain;
    mpArea = std::make_unique<CArea>(f, *mpRunTimeUI, *mpCleaner, mEdition);
    mpArea->SetController(mpBrain.get());
    mpBrain->SetrArea(mpArea.get());
    mpArea->bALW(true);
    mpPerim = std::make_unique<CPerimeter>(f, *mpRunTimeUI, *mpCleaner, *mpArea);
    mpPerim->SetController(mpBrain.get());
    // What the widgets need of the panels: a type's step caption and frame, the skylight
    // angle refill of the compass, and a new layout of the floor panel.
    mpArea->SetAreaCaptionSource(&CDrawerR::sAreaCaption);
    mpArea->SetTypeFrameSource(
        [this](int aiType) -> plat::Container* { return mpScreen->CWrFrame(aiType); });
    mpArea->SetSkylightAngleRefill([this](int aiDir) {
        mpDrawer->rSkylight().RefillAngles(mpCalc->rSkylights(), *mpSmartSelect, aiDir);
    });
    mpPerim->SetPanelRedraw([this](CItem& arItem) { mpScreen->DrawFrame(arItem); });
    mpBrain->SetrPerim(mpPerim.get());
    mpDrawer->SetArea(mpArea.get());
    mpDrawer->SetPerimeter(mpPerim.get());
    mpScreen->SetArea(mpArea.get());
    mpScreen->SetPerimeter(mpPerim.get());
    // Both are drawn once, so that their controls exist, then hidden until a panel
    // shows them.
    int32_t lLeft = 2310;
    int32_t lTop = 500;
    int32_t lRight = 9570;
    mpArea->Draw(lLeft, lTop, lRight);
    mpArea->rPicArea()->SetVisible(false);
    mpPerim->Draw(2310, 500, 9570);
    mpPerim->rPicPerim()->SetVisible(false);
}

void CProgram::SetProgramEnd(std::function<void()> aEnd) {
    mpMain->SetProgramEnd(std::move(aEnd));
}

void CProgram::Start() {
    frmMain& f = *mpMain;
    // The window is loaded, still hidden, before its menus and controls are used.
    f.Load();
    mpModel->SetTree(&f.Tree().Nodes());
    MakeEntryWidgets();
    f.SetCaption(mEdition.sMainCaption);
    mpSettings->RestoreFromRegistry(f);
    mpSettings->bIsFirstTime();
    mpBuilder = std::make_unique<CBuilder>(f, *mpRunTimeUI, *mpModel, *mpDataMgr);
    mpBuilder->SetResults(mpResults.get());
    mpBrain->SetBuilder(mpBuilder.get());
    mpBuilder->BuildStartup();
    f.Hide();
    f.txt()(0).SetVisible(false);
    f.Tree().SetVisible(true);
    f.SetWindowState(plat::vbMaximized);
    f.Show();
    f.Refresh();
    // The tutorial, when on, stands beside the job list at its first step, timers stopped.
    mpGuidance->StartUpBeforeJobList();
}

bool CProgram::OpenFirstJob() {
    const bool bOpen = mpBrain->RunJobList(true);
    // Once a job is open the tutorial starts on it.
    if (bOpen)
        mpGuidance->StartUpAfterJobList();
    return bOpen;
}
