#include "commercial/app/CCommercialKit.h"

#include "app/CProgram.h"
#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CDataMgrC.h"
#include "commercial/calc/CItemRulesC.h"
#include "model/IHostPrompts.h"

#include <exception>
#include <utility>

CCommercialKit::CCommercialKit(const Edition& arEdition, CMsgTexts aTexts)
    : mrEdition(arEdition), mTexts(std::move(aTexts)) {}

CCommercialKit::~CCommercialKit() = default;

CModel::StoreMaker CCommercialKit::StoreMaker() const {
    return CAppWideC::Maker();
}

std::unique_ptr<CDataMgr> CCommercialKit::MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                                      CCollection<CSelection>& arSelections) const {
    return std::make_unique<CDataMgrC>(arModel, arHost, arSelections);
}

CDataMgrC& CCommercialKit::rDataMgr() {
    // MakeDataMgr made it; the core keeps it for the run.
    return static_cast<CDataMgrC&>(mpCore->rDataMgr());
}

ProgramParts CCommercialKit::MakeParts(CProgram& arCore) {
    mpCore = &arCore;
    frmMain& f = arCore.rMain();
    CModel& model = arCore.rModel();
    CBrain& brain = arCore.rBrain();
    CRunTimeUI& runTimeUI = arCore.rRunTimeUI();
    model.SetItemRules(std::make_unique<CItemRulesC>(model.rEdition()));
    mpCalc = std::make_unique<CCalcC>(model);
    mpDesign = std::make_unique<CResDesign>(mDesignLists);
    mpCalc->SetMsgSink(&arCore.rMsgMngr());
    mpCalc->SetJobHost(&brain);
    mpPlacement = std::make_unique<CBackwardPlacement>(model);
    brain.SetPlacement(mpPlacement.get());
    mpResults = std::make_unique<CResults>(f, runTimeUI, model);
    mpResults->SetNotCalculatedSource([&brain] { return brain.sLoadsNotAvailable(); });
    mpReports = std::make_unique<CAppReports>(model, arCore.rSettings(), f);
    mpReports->SetLoadsNotAvailable([&brain] { return brain.sLoadsNotAvailable(); });
    mpEmptyScreen = std::make_unique<CEmptyItemScreenC>(f, runTimeUI, model.rEdition(), brain);
    mpMarks = std::make_unique<CContentMarks>(f, model);
    mpSaving = std::make_unique<CRecordSaving>();

    ProgramParts parts;
    parts.pCalc = mpCalc.get();
    parts.pItemScreen = mpEmptyScreen.get();
    parts.pItemMarks = mpMarks.get();
    parts.pSaving = mpSaving.get();
    parts.pResultsView = mpResults.get();
    parts.pResults = mpResults.get();
    parts.resultsDisplay = [this] { mpResults->Display(); };
    parts.resultsFrame = [this] { return mpResults->rResFrame(); };
    parts.pReports = mpReports.get();
    parts.reportDialogOpen = [] { return false; };
    parts.pHelpWindows = &mNoHelp;
    // The guidance over the tree comes with the commercial message texts.
    parts.guidance = [] { return std::shared_ptr<CMessage>(); };
    parts.jobRead = [] {};
    parts.jobClosed = [] {};
    parts.entryWidgets = [](CArea&, CPerimeter&) {};
    parts.beforeMainScreen = [this] { ImportOnFirstRun(); };
    parts.mainScreenShown = [] {};
    parts.afterFirstJobList = [](bool) {};
    return parts;
}

void CCommercialKit::ImportOnFirstRun() {
    if (!mpCore->bFirstRun())
        return;
    // The import tells the user itself what it could not copy; whatever goes wrong, the
    // program starts with the job folder as it stands.
    try {
        rDataMgr().CopyOldFiles();
    } catch (const std::exception& e) {
        mpCore->rModel().rPrompts().Notice(
            QStringLiteral("The jobs of the older program could not be brought in: ") +
                QString::fromUtf8(e.what()),
            piExclamation);
    }
}

CCommercialKit& rCommercialKit(CProgram& arProgram) {
    return arProgram.rKit<CCommercialKit>();
}
