/*
 * Builds and owns the residential program's parts once the shared core exists, and serves as the
 * entry widgets' IEntryPanels. MakeParts stores the core, then makes each part in an order where
 * every part is made after the parts it takes by reference: calculation, design info, airflow,
 * settings, report host, residential reports, guidance, marks, saving, commands, panel frames,
 * drawer, item screen, then steps. It hands raw pointers to the core in ProgramParts while keeping
 * ownership in its unique_ptr members. The entry-panel methods, the construction-list refresh and
 * rGuidance all go through mpCore or the parts, so they need MakeParts to have run first.
 */
#include "programs/residential/CResidentialKit.h"

#include "app/CProgram.h"
#include "model/CItem.h"
#include "panels/CCeilingPanel.h"
#include "panels/CFloorPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/Guidance.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialSettings.h"
#include "ui/CPropList.h"

#include <utility>

// The engine is built from ResidentialEdition here, before MakeParts, because rEngine() can be
// asked for it before any part exists.
CResidentialKit::CResidentialKit(CMsgTexts aTexts, CReporter::PreviewWindow aPreview)
    : mEngine(ResidentialEdition()), mTexts(std::move(aTexts)), mPreview(std::move(aPreview)) {}

// After this reset the other members are destroyed in reverse order of their declaration in the
// header.
CResidentialKit::~CResidentialKit() {
    // The tutorial and help windows go first; they read the panels and the main window.
    mpGuidance.reset();
}

ProgramParts CResidentialKit::MakeParts(CProgram& arCore) {
    // Kept for the later calls (skylight refill, construction list, guidance); until this runs
    // mpCore is null and those calls would dereference it.
    mpCore = &arCore;
    frmMain& f = arCore.rMain();
    CModel& model = arCore.rModel();
    CBrain& brain = arCore.rBrain();
    CRunTimeUI& runTimeUI = arCore.rRunTimeUI();
    // The calculation comes first: the reports, the commands' refresh, the drawer and the item
    // screen all take it.
    mpCalc = mEngine.MakeCalc(model, arCore.rMsgMngr(), brain);
    mpInfDesignR = std::make_unique<CInfDesignR>(mDesignLists);
    mpCFMMgr = std::make_unique<CCFMMgr>(model, arCore.rCleaner());
    // The slogan, the tutorial's check mark and the page limit.
    mpSettings = std::make_unique<CResidentialSettings>(arCore.rSettings(), f);
    // The lambdas below capture this reference to the object mpSettings owns, so they stay valid
    // only while mpSettings holds that object.
    CResidentialSettings& settings = *mpSettings;
    // The reports print the slogan under their title.
    mpReports = std::make_unique<CAppReports>(
        model, arCore.rSettings(), f, brain.sLoadsNotAvailable(),
        [&settings] { return settings.sSlogan(); }, mPreview);
    CCleaner& cleaner = arCore.rCleaner();
    // Built on the host's reporter, so mpReports must already exist; it also takes the calculation
    // and the airflow manager made above.
    mpResReports = std::make_unique<CResAppReports>(
        mpReports->rReporter(), *mpCalc, *mpCFMMgr,
        [&cleaner](int& aiKeyAscii, plat::Control& arCtl) {
            // Key presses in the report's controls go to the core's cleaner, which the lambda
            // reaches through a captured reference.
            cleaner.CheckKeyPressed(aiKeyAscii, arCtl);
        },
        [&settings] { return settings.sMaxPages(); });
    mpGuidance =
        std::make_unique<CGuidance>(arCore.rEdition(), f, brain, settings, arCore.sManualPath());
    mpMarks = std::make_unique<CSelectionMarks>(f, model);
    // The saving asks through this lambda whether the brain is in a command at the moment it asks.
    mpSaving = std::make_unique<CWholeJobSaving>(arCore.rDataMgr(),
                                                 [&brain] { return brain.bInCommand(); });

    // The commands get a callback into this kit, so a change of options can refill a panel's
    // construction list through RefreshConstructionList.
    mpCommands = std::make_unique<CResCommands>(
        arCore, *mpCFMMgr, [this](int aiType) { RefreshConstructionList(aiType); }, *mpResReports,
        *mpGuidance, settings);
    // The panels and the components' screen half over them: the screen half makes each
    // type's frame, the builder builds the type's panel in it.
    CArea& area = arCore.rArea();
    CPerimeter& perim = arCore.rPerim();
    const CChoiceSettings& choices = mpCommands->rChoiceSettings();
    // Made before the drawer and the item screen, which both receive a reference to it.
    mpFrames = std::make_unique<PanelFrames>(model.rEdition());
    mpDrawer = std::make_unique<CDrawerR>(
        f, runTimeUI, PanelShared{*mpFrames, area, perim, arCore.rResults()},
        CDrawerR::Catalogues{*mpCalc, *mpInfDesignR, mDesignLists, choices});
    mpScreen = std::make_unique<CItemScreenR>(
        f, runTimeUI, model, *mpFrames, *mpDrawer, cleaner, brain,
        CItemScreenR::Parts{*mpCalc, arCore.rSmartSelect(), *mpInfDesignR, choices, area, perim});
    // Registered once the screen half exists, on the main form's command set.
    mpCommands->Register(f.rCommands());
    // Made last: it holds references to the commands, the residential reports and the guidance.
    mpSteps = std::make_unique<CResidentialSteps>(f, *mpCommands, *mpResReports, *mpGuidance);

    ProgramParts parts;
    parts.pCalc = mpCalc.get();
    parts.pItemScreen = mpScreen.get();
    parts.pItemMarks = mpMarks.get();
    parts.pSaving = mpSaving.get();
    parts.pTreeMover = &mpCommands->rTreeMover();
    parts.pReports = mpReports.get();
    // A callback rather than a message, so each call reflects the component in view at that
    // moment.
    parts.guidance = [this] { return rGuidance(); };
    parts.pSteps = mpSteps.get();
    // The kit passes itself; IEntryPanels is a private base, so only this conversion inside the
    // class exposes it.
    parts.pEntryPanels = this;
    return parts;
}

QString CResidentialKit::sAreaCaption(int aiType) const {
    return CDrawerR::sAreaCaption(aiType);
}

plat::Container* CResidentialKit::pTypeFrame(int aiType) {
    return mpScreen->CWrFrame(aiType);
}

void CResidentialKit::RefillSkylightAngles(int aiDir) {
    mpDrawer->rSkylight().RefillAngles(mpCalc->rSkylights(), mpCore->rSmartSelect(), aiDir);
}

void CResidentialKit::RedrawPanel(CItem& arItem) {
    mpScreen->DrawFrame(arItem);
}

// Only the wall, floor and ceiling types have a list here; any other type leaves pList null and
// returns at once.
void CResidentialKit::RefreshConstructionList(int aiType) {
    const EditionTypeCodes& codes = mpCore->rEdition().codes;
    const CChoiceSettings& choices = mpCommands->rChoiceSettings();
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
    mpCore->rSmartSelect().SaveSelectionsNew(*pList);
    // Example: the list held ids 5, 7, 9 with 7 chosen at index 1; if option 5 is dropped the
    // refill gives 7, 9, and the loop below finds id 7 at index 0 and selects it there.
    const int iWasAt = pList->iListIndex();
    // With no selection the index is negative and the id is -1, so the search below matches
    // nothing.
    const int32_t lWasID = iWasAt >= 0 ? pList->rListBox().ItemData(iWasAt) : -1;
    if (aiType == codes.iWall) {
        mpCalc->rWalls().PopulatePropsList(*pList, nullptr, nullptr, choices);
        // Only the wall list has its height set back to kNotGiven after filling.
        pList->SetHeight(IPropList::kNotGiven);
    } else if (aiType == codes.iFloor) {
        mpCalc->rFloors().PopulatePropsList(*pList, nullptr, choices);
    } else {
        // Reached only for the ceiling type, since the check above returned for every type but the
        // three.
        mpCalc->rCeilings().PopulatePropsList(*pList, nullptr, choices);
    }
    for (int i = 0; i < pList->iListCount(); ++i) {
        if (lWasID >= 0 && pList->rListBox().ItemData(i) == lWasID) {
            pList->lSelectedIndex(i);
            return;
        }
    }
    // Reached when the old id is absent from the refilled list or nothing was chosen; the
    // smart-select falls back on what SaveSelectionsNew kept.
    mpCore->rSmartSelect().MakeSelectionNew(*pList);
}

std::shared_ptr<CMessage> CResidentialKit::rGuidance() {
    // With nothing in view there is nothing to guide: the line over the tree stays blank.
    const CItem* pInView = mpCore->rBrain().rObjInView().get();
    if (!pInView)
        return nullptr;
    GuidanceInputs in;
    in.iType = pInView->iType();
    in.bIsDefault = pInView->bIsDefault();
    frmMain& f = mpCore->rMain();
    // When the main form is not loaded the tree names and the underline are not read, so those
    // inputs keep the values GuidanceInputs gives them.
    if (f.IsLoaded()) {
        ReadTreeNames(f.Tree().SelectedItem(), in);
        const plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
        // The type is checked against the button array's bounds before indexing, so a type with no
        // button counts as not underlined.
        in.bButtonUnderlined = in.iType >= buttons.LBound() && in.iType <= buttons.UBound() &&
                               buttons(in.iType).FontUnderline();
    }
    return rGuidanceMsg(in);
}

// Makes a kit with the given message texts and preview window; nothing is built until the core
// calls MakeParts.
std::unique_ptr<IProgramKit> ResidentialKit(CMsgTexts aTexts, CReporter::PreviewWindow aPreview) {
    return std::make_unique<CResidentialKit>(std::move(aTexts), std::move(aPreview));
}

// Fetches the kit from the program as a CResidentialKit via rKit.
CResidentialKit& rResidentialKit(CProgram& arProgram) {
    return arProgram.rKit<CResidentialKit>();
}
