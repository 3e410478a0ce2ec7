#include "app/CProgram.h"

#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "model/CAppWide.h"
#include "model/CItemRules.h"
#include "model/CNodePlacement.h"
#include "model/IBldgCalc.h"
#include "platform/core/FileSystem.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/IItemScreen.h"
#include "ui/IWindowCommands.h"

#include <string>
#include <utility>

namespace {

const IProgramKit& rCheckedKit(const std::unique_ptr<IProgramKit>& apKit) {
    if (!apKit)
        throw StartUpError("The program has no kit to make its parts.");
    return *apKit;
}

// A part the kit made; StartUpError naming it when the kit made none.
template <class T> std::unique_ptr<T> rMade(std::unique_ptr<T> apPart, const char* asName) {
    if (!apPart)
        throw StartUpError("The program could not make its " + std::string(asName) + ".");
    return apPart;
}

// The application's quit.
void EndApplication() {
    plat::Form::End(0);
}

} // namespace

std::unique_ptr<CDataMgr> IProgramKit::MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                                   CCollection<CSelection>& arSelections) const {
    return std::make_unique<CDataMgr>(arModel, arHost, arSelections, rEngine().JobFormat());
}

QStringList ProgramParts::Missing() const {
    QStringList missing;
    const auto need = [&missing](bool abThere, const char* asName) {
        if (!abThere)
            missing << QString::fromLatin1(asName);
    };
    need(pCalc, "calculation");
    need(pItemScreen, "screen half");
    need(pItemMarks, "item button marks");
    need(pSaving, "saving");
    need(pTreeMover, "tree mover");
    need(pReports, "report commands");
    need(bool(guidance), "guidance");
    need(pSteps, "steps");
    need(pEntryPanels, "entry widgets' panels");
    return missing;
}

CProgram::CProgram(std::unique_ptr<IProgramKit> apKit)
    : mpKit(std::move(apKit)), mEdition(rCheckedKit(mpKit).rEdition()),
      msManualPath(plat::sJoinPath(plat::sProgramFolder(), mEdition.sManualFile)),
      mpSettings(std::make_unique<CSettings>(mEdition)), mpPrompts(std::make_unique<CBoxPrompts>()),
      mpModel(std::make_unique<CModel>(
          mEdition,
          CModel::Services{.rSettings = *mpSettings, .pPrompts = mpPrompts.get(), .pTree = &mTree},
          mpKit->rEngine().StoreMaker(), rMade(mpKit->rEngine().MakeItemRules(), "item rules"))),
      mpMsgMngr(std::make_unique<CMsgMngr>(mpKit->MsgTexts())),
      mpCleaner(std::make_unique<CCleaner>()),
      mpMain(std::make_unique<frmMain>(mEdition, frmMain::Services{.rSettings = *mpSettings,
                                                                   .rKeys = *mpCleaner,
                                                                   .rItems = mpModel->rAppWide(),
                                                                   .rPointerTag = *mpMsgMngr,
                                                                   .pTreeNodes = &mTree})),
      mpRunTimeUI(std::make_unique<CRunTimeUI>(*mpMain, mEdition)),
      mpHeading(std::make_unique<CHeadingDialog>(*mpSettings, *mpRunTimeUI, *mpModel)),
      mpSmartSelect(std::make_unique<CSmartSelect>()),
      mpArea(std::make_unique<CArea>(*mpMain, *mpRunTimeUI, *mpCleaner, mEdition)),
      mpPerim(std::make_unique<CPerimeter>(*mpMain, *mpRunTimeUI, *mpCleaner, *mpArea)),
      mpPlacement(rMade(mpKit->rEngine().MakePlacement(*mpModel), "node placement")),
      mpBrain(std::make_unique<CBrain>(CBrain::Services{
          *mpModel, *mpPlacement, mpKit->rEngine().FollowUp(), *mpMain, *mpRunTimeUI, *mpMsgMngr,
          *mpSettings, *mpHeading, *mpArea, *mpPerim, msManualPath})),
      mProgramEnd(EndApplication) {
    mpSmartSelect->Constructor();
    // The job files read a job through the controller (their host), so they follow it.
    mpDataMgr =
        rMade(mpKit->MakeDataMgr(*mpModel, *mpBrain, mpSmartSelect->rSelections()), "job files");
    // The results frame shows what the kit's presenter decides; loads that cannot be
    // calculated are shown as not available, with the controller's reason.
    mpResults = std::make_unique<CResults>(
        *mpMain, *mpRunTimeUI, *mpModel, mpKit->rResultsPresenter(), mpBrain->sLoadsNotAvailable());
    Wire();
    // The kit's parts, made once. A kit that fails goes at once, while every shared object
    // it may have tied itself to still stands.
    try {
        mParts = mpKit->MakeParts(*this);
        const QStringList missing = mParts.Missing();
        if (!missing.isEmpty())
            throw StartUpError(QStringLiteral("The program could not make its %1.")
                                   .arg(missing.join(QStringLiteral(", ")))
                                   .toStdString());
    } catch (...) {
        mParts = ProgramParts();
        mpBrain->rPanelHandlers().Clear();
        mpKit.reset();
        throw;
    }
    mpBuilder = std::make_unique<CBuilder>(*mpMain, *mpRunTimeUI, *mpModel, *mpDataMgr, *mpResults);
    InstallParts();
}

CProgram::~CProgram() {
    // The window goes first: its controls must not call into objects already gone, so
    // from here on its events reach only the named nulls (the controller's among them).
    mpMain->Uninstall();
    mpMsgMngr->Uninstall();
    if (mpMain->IsLoaded())
        mpMain->Unload(plat::vbAppWindows);
    // Then the program's own parts, which may still reach the shared objects as they go;
    // nothing calls the controller once the window is unloaded.
    mpBrain->rPanelHandlers().Clear();
    mParts = ProgramParts();
    mpKit.reset();
}

void CProgram::Wire() {
    // The key filter guards the main window, made after it.
    mpCleaner->Install(*mpMain);
}

void CProgram::InstallParts() {
    // The message line is the window's, who is in view the controller's, the guidance the
    // kit's.
    mpMsgMngr->Install(CMsgMngr::Targets{.rLine = *mpMain,
                                         .inView = [this] { return mpBrain->rObjInView().get(); },
                                         .guidance = mParts.guidance});
    // What the entry widgets need of the program's panels, made after them.
    mpArea->Install(*mParts.pEntryPanels);
    mpPerim->Install(*mParts.pEntryPanels);
    // Whether one of the program's dialogs is open over the results, for the key filter.
    const auto dialogOpen = [&steps = *mParts.pSteps] { return steps.bReportDialogOpen(); };
    // What the window forwards to, in one hand-over: the controller and the run-time
    // controls were made over the window, the kit's parts after them.
    mpMain->Install(frmMain::Targets{.rController = *mpBrain,
                                     .rLayout = *mpRunTimeUI,
                                     .rReports = *mParts.pReports,
                                     .rResults = *mpResults,
                                     .dialogOpen = dialogOpen,
                                     .programEnd = [this] { mProgramEnd(); }});
    mpBrain->InstallParts(*mpDataMgr, *mpBuilder, *mpResults, mParts);
}

void CProgram::MakeEntryWidgets() {
    mpArea->bALW(true);
    // The program's own entry widgets first, then the shared two: each is drawn once, so
    // that its controls exist, then hidden until a panel shows it.
    mParts.pEntryPanels->DrawOwnWidgets();
    int32_t lLeft = 2310;
    int32_t lTop = 500;
    int32_t lRight = 9570;
    mpArea->Draw(lLeft, lTop, lRight);
    mpArea->rPicArea()->SetVisible(false);
    mpPerim->Draw(2310, 500, 9570);
    mpPerim->rPicPerim()->SetVisible(false);
}

void CProgram::SetProgramEnd(std::function<void()> aEnd) {
    mProgramEnd = std::move(aEnd);
}

void CProgram::Start() {
    frmMain& f = *mpMain;
    // The window is loaded, still hidden, before its menus and controls are used.
    f.Load();
    MakeEntryWidgets();
    f.SetCaption(mEdition.sMainCaption);
    mpSettings->RestoreFromRegistry();
    f.RestoreCheckMarks(*mpSettings);
    mbFirstRun = mpSettings->bIsFirstTime();
    mParts.pSteps->BeforeMainScreen();
    mpBuilder->BuildStartup();
    f.Hide();
    f.txt()(0).SetVisible(false);
    f.Tree().SetVisible(true);
    f.SetWindowState(plat::vbMaximized);
    f.Show();
    f.Refresh();
    mParts.pSteps->MainScreenShown();
}

bool CProgram::OpenFirstJob() {
    const bool bOpen = mpBrain->RunJobList(true);
    mParts.pSteps->AfterFirstJobList(bOpen);
    return bOpen;
}
