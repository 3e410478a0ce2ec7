#include "commercial/app/CCommercialKit.h"

#include "app/CProgram.h"
#include "commercial/app/CommercialGuidance.h"
#include "commercial/app/PanelHandlersC.h"
#include "commercial/calc/COldJobsImportC.h"
#include "commercial/panels/AreaTransferC.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CArea.h"
#include "ui/CChoiceBox.h"
#include "ui/CPerimeter.h"
#include "ui/frmMain.h"

#include <utility>

CCommercialKit::CCommercialKit(const Edition& arEdition, CMsgTexts aTexts,
                               CReporter::PreviewWindow aPreview)
    : mEngine(arEdition), mTexts(std::move(aTexts)), mPreview(std::move(aPreview)) {}

CCommercialKit::~CCommercialKit() = default;

ProgramParts CCommercialKit::MakeParts(CProgram& arCore) {
    mpCore = &arCore;
    frmMain& f = arCore.rMain();
    CModel& model = arCore.rModel();
    CBrain& brain = arCore.rBrain();
    CRunTimeUI& runTimeUI = arCore.rRunTimeUI();
    mpCalc = mEngine.MakeCalc(model, arCore.rMsgMngr(), brain);
    mpDesign = std::make_unique<CResDesign>(mDesignLists);
    mpReports = std::make_unique<CAppReports>(model, arCore.rSettings(), f,
                                              brain.sLoadsNotAvailable(), nullptr, mPreview);
    mpCommReports = std::make_unique<CCommReports>(mpReports->rReporter(), *mpCalc);
    mpCommReports->Install();
    mpVolume = std::make_unique<CVolume>(f, runTimeUI, arCore.rCleaner(), mpCalc->rStore());
    // The panels and the components' screen half over them: the screen half makes each
    // type's frame, the builder builds the type's panel in it.
    CArea& area = arCore.rArea();
    mpFrames = std::make_unique<PanelFrames>(model.rEdition());
    mpPanels =
        std::make_unique<CPanelsC>(f, runTimeUI, model.rEdition(), *mpCalc,
                                   PanelShared{*mpFrames, area, arCore.rPerim(), arCore.rResults()},
                                   CPanelsC::Parts{brain, *mpVolume, *mpDesign, mDesignLists});
    mpScreen = std::make_unique<CItemScreenC>(
        f, runTimeUI, model.rEdition(), *mpFrames, *mpPanels, brain, arCore.rCleaner(),
        CItemScreenC::Parts{area, *mpVolume, arCore.rSmartSelect()});
    mpMarks = std::make_unique<CContentMarks>(f, model);
    mpSaving = std::make_unique<CRecordSaving>();
    AddPanelHandlersC(brain.rPanelHandlers(), *mpScreen, *mpVolume, arCore.rCleaner());

    ProgramParts parts;
    parts.pCalc = mpCalc.get();
    parts.pItemScreen = mpScreen.get();
    parts.pItemMarks = mpMarks.get();
    parts.pSaving = mpSaving.get();
    parts.pTreeMover = &mNoMover;
    parts.pReports = mpReports.get();
    parts.guidance = [this] { return rGuidance(); };
    parts.pSteps = &mSteps;
    parts.pEntryPanels = this;
    return parts;
}

plat::Container* CCommercialKit::pTypeFrame(int aiType) {
    return mpScreen->CWrFrame(aiType);
}

void CCommercialKit::RefillSkylightAngles(int aiDir) {
    if (plat::ListBox* pAngles = mpPanels->rControls().skylight.lstAngle) {
        CChoiceBox angles(*pAngles);
        mpCalc->rSkylights().LoadBox(angles, aiDir);
    }
}

void CCommercialKit::RectangleAdded(float afDim1, float afDim2) {
    if (const CItem* pItem = mpCore->rBrain().pObjInView())
        AreaTransferC::RectangleAdded(*mpVolume, pItem->iType(), afDim1, afDim2);
}

void CCommercialKit::RedrawPanel(CItem& arItem) {
    mpScreen->DrawFrame(arItem);
}

void CCommercialKit::DrawOwnWidgets() {
    // Drawn once beside the other two widgets, which makes its controls, then hidden.
    int32_t lLeft = CVolume::kStartLeft;
    int32_t lTop = CVolume::kStartTop;
    int32_t lRight = CVolume::kStartRight;
    mpVolume->Draw(lLeft, lTop, lRight);
    mpVolume->rPicVolume()->SetVisible(false);
}

std::shared_ptr<CMessage> CCommercialKit::rGuidance() const {
    // With nothing in view there is nothing to guide: the line over the tree stays blank.
    const CItem* pInView = mpCore->rBrain().rObjInView().get();
    if (!pInView)
        return nullptr;
    frmMain& f = mpCore->rMain();
    return rCommGuidanceMsg(CommGuidanceInputsFor(*pInView, mpCore->rModel(), f.Tree().Nodes()));
}

void CCommercialKit::ImportOnFirstRun() {
    if (!mpCore->bFirstRun())
        return;
    // The import tells the user itself what it could not copy, where those jobs are and how
    // to bring them in; it throws no disk failure, so the program starts with the job folder
    // as it stands.
    COldJobsImportC(mpCore->rModel(), mpCore->rDataMgr().rSteps(),
                    mpCore->rDataMgr().sDefaultsFile())
        .CopyOldFiles();
}

CCommercialKit& rCommercialKit(CProgram& arProgram) {
    return arProgram.rKit<CCommercialKit>();
}
