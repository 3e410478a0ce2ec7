#pragma once
// The residential program's kit: its Edition and message-line texts, and its own parts
// over the shared core (CProgram): the load calculation with its catalogues, the design
// catalogue and its panel lists, the sixteen panels and the components' screen half over
// them, the results texts (its presenter, which the core's results frame shows), the equipment
// airflow, the report host and commands with the residential report set, the general help and
// tutorial, the item buttons' marks, the saving of the whole job, the program's own commands
// (CResCommands) with the room/zone mover, and what it keeps in its settings
// (ResidentialSettings.h). It owns them for the run; the core asks for them once and installs them.
//
// It is what the entry widgets need of its panels (IEntryPanels: area captions, the type's
// frame, the skylight angle refill, the floor panel's new layout). Its start-up hooks: the
// tutorial beside the main window once it is shown (with "Show Teacher" checked) and on
// the first job.

#include "app/CAppReports.h"
#include "app/CItemMarks.h"
#include "app/CSaving.h"
#include "app/IProgramKit.h"
#include "calc/CCalcR.h"
#include "calc/CEngineR.h"
#include "design/CInfDesignR.h"
#include "design/DesignPanelLists.h"
#include "ducts/CCFMMgr.h"
#include "panels/CDrawerR.h"
#include "panels/CItemScreenR.h"
#include "panels/ResultsPresenter.h"
#include "programs/residential/CGuidance.h"
#include "programs/residential/CResAppReports.h"
#include "programs/residential/CResCommands.h"
#include "programs/residential/CResidentialSteps.h"
#include "programs/residential/ResidentialSettings.h"
#include "ui/IEntryPanels.h"
#include "ui/PanelFrames.h"

#include <memory>

class CMessage;

class CResidentialKit : public IProgramKit, private IEntryPanels {
public:
    // aTexts: the message-line texts (the program passes ResidentialMsgTexts()). aPreview:
    // where report previews show (the report generator's own window when not given).
    explicit CResidentialKit(CMsgTexts aTexts = {}, CReporter::PreviewWindow aPreview = {});
    ~CResidentialKit() override;
    CResidentialKit(const CResidentialKit&) = delete;
    CResidentialKit& operator=(const CResidentialKit&) = delete;

    const IEngineKit& rEngine() const override { return mEngine; }
    CMsgTexts MsgTexts() const override { return mTexts; }
    const IResultsPresenter& rResultsPresenter() const override { return mResultsPresenter; }
    ProgramParts MakeParts(CProgram& arCore) override;

    // The parts, once made.
    CCalcR& rCalc() { return *mpCalc; }
    CAppReports& rReports() { return *mpReports; }
    CResAppReports& rResReports() { return *mpResReports; }
    CGuidance& rHelpWindows() { return *mpGuidance; }
    CDrawerR& rDrawer() { return *mpDrawer; }
    CItemScreenR& rItemScreen() { return *mpScreen; }
    CCFMMgr& rCFMMgr() { return *mpCFMMgr; }
    CResCommands& rCommands() { return *mpCommands; }
    CWholeJobSaving& rSaving() { return *mpSaving; }
    CResidentialSettings& rResidentialSettings() { return *mpSettings; }

private:
    // Fills the construction list of a built wall, floor or ceiling panel again with the
    // options as they now stand, keeping the construction chosen when it is still offered.
    void RefreshConstructionList(int aiType);
    // The guidance over the tree for the component in view and the tree's selection.
    std::shared_ptr<CMessage> rGuidance();
    // What the shared entry widgets need of the panels: a type's step caption and frame,
    // the skylight angle refill of the compass, and a new layout of the floor panel. The
    // program has no entry widget of its own, and no panel that hears of the rectangles
    // the area widget adds.
    QString sAreaCaption(int aiType) const override;
    plat::Container* pTypeFrame(int aiType) override;
    void RefillSkylightAngles(int aiDir) override;
    void RectangleAdded(float, float) override {}
    void RedrawPanel(CItem& arItem) override;
    void DrawOwnWidgets() override {}

    // The residential engine: edition, store, item rules, job format, placement and the
    // calculation's maker.
    CEngineR mEngine;
    CMsgTexts mTexts;
    CReporter::PreviewWindow mPreview;
    CProgram* mpCore = nullptr;
    std::unique_ptr<CCalcR> mpCalc;
    DesignPanelLists mDesignLists;
    std::unique_ptr<CInfDesignR> mpInfDesignR;
    ResultsPresenter mResultsPresenter;
    std::unique_ptr<CCFMMgr> mpCFMMgr;
    // What the program keeps in its settings beyond the shared values.
    std::unique_ptr<CResidentialSettings> mpSettings;
    // The program's own commands; they use the airflow and the report set.
    std::unique_ptr<CResCommands> mpCommands;
    std::unique_ptr<CAppReports> mpReports;
    std::unique_ptr<CResAppReports> mpResReports;
    // The panel frames, made before the panels and the screen half, which share them.
    std::unique_ptr<PanelFrames> mpFrames;
    std::unique_ptr<CDrawerR> mpDrawer;
    std::unique_ptr<CItemScreenR> mpScreen;
    std::unique_ptr<CGuidance> mpGuidance;
    // The item buttons underlined while a component of the type is selected.
    std::unique_ptr<CSelectionMarks> mpMarks;
    // The whole job written two seconds after the last change.
    std::unique_ptr<CWholeJobSaving> mpSaving;
    // The tutorial at start-up, the building options of a job read, the airflow forgotten.
    std::unique_ptr<CResidentialSteps> mpSteps;
};

// A residential kit to start a program with (modMain::Main(ResidentialKit())).
std::unique_ptr<IProgramKit> ResidentialKit(CMsgTexts aTexts = {},
                                            CReporter::PreviewWindow aPreview = {});
// The residential kit of a program started with one.
CResidentialKit& rResidentialKit(CProgram& arProgram);
