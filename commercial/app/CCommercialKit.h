#pragma once
// The commercial program's kit: its own parts over the shared core (CProgram), made over
// the commercial engine kit (CEngineC: the commercial store and item rules, job files
// without placement texts, the backward placement, the calculation CCalcC with its eleven
// catalogues). The job files are imported from an older installation on the first run
// (COldJobsImportC); the design catalogue CResDesign stands beside the calculation; the
// controller marks the item buttons by the job's content (CContentMarks) and writes
// records as they change, with no timer (CRecordSaving). There is no general help, tutorial or
// airflow object. The screen half is CItemScreenC over the commercial panels (CPanelsC), with the
// volume widget drawn once beside the area and perimeter widgets and hidden; the results frame
// the core makes shows what ResultsPresenterC decides.
//
// Its one step of its own (FirstRunSteps), before the main screen, runs the first-run
// import when this run found the first-run marker empty, so an imported defaults file is
// the one the main screen loads; a failed import has told the user and the start goes on.
// The job list stands at its place, never centred, and no dialog is typed into over the
// results.

#include "app/CAppReports.h"
#include "app/CItemMarks.h"
#include "app/CSaving.h"
#include "app/IProgramKit.h"
#include "app/ITreeMover.h"
#include "commercial/app/CCommReports.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CEngineC.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/ResultsPresenterC.h"
#include "design/CResDesign.h"
#include "design/DesignPanelLists.h"
#include "ui/IEntryPanels.h"
#include "ui/PanelFrames.h"

#include <memory>

class CCommercialKit : public IProgramKit, private IEntryPanels {
public:
    // arEdition: the commercial edition (the program passes CommercialEdition()); it must
    // outlive the kit. aTexts: the message-line texts. aPreview: where report previews
    // show (the report generator's own window when not given).
    explicit CCommercialKit(const Edition& arEdition, CMsgTexts aTexts = {},
                            CReporter::PreviewWindow aPreview = {});
    ~CCommercialKit() override;
    CCommercialKit(const CCommercialKit&) = delete;
    CCommercialKit& operator=(const CCommercialKit&) = delete;

    const IEngineKit& rEngine() const override { return mEngine; }
    CMsgTexts MsgTexts() const override { return mTexts; }
    const IResultsPresenter& rResultsPresenter() const override { return mResultsPresenter; }
    ProgramParts MakeParts(CProgram& arCore) override;

    // The parts, once made.
    CCalcC& rCalc() { return *mpCalc; }
    CResDesign& rDesign() { return *mpDesign; }
    DesignPanelLists& rDesignLists() { return mDesignLists; }
    CAppReports& rReports() { return *mpReports; }
    CPanelsC& rPanels() { return *mpPanels; }
    CItemScreenC& rScreen() { return *mpScreen; }
    CVolume& rVolume() { return *mpVolume; }

private:
    // The "What's Next?" guidance for the object in view (none with nothing in view).
    std::shared_ptr<CMessage> rGuidance() const;
    // The first run's import of an older installation (before the main screen).
    void ImportOnFirstRun();
    // What the entry widgets need of the panels: frames, the skylight's angles, the
    // perimeter's new layouts, the rectangles fed to the volume suggestions; the area
    // widget's step label carries no caption here. The volume widget is the program's own.
    QString sAreaCaption(int) const override { return QString(); }
    plat::Container* pTypeFrame(int aiType) override;
    void RefillSkylightAngles(int aiDir) override;
    void RectangleAdded(float afDim1, float afDim2) override;
    void RedrawPanel(CItem& arItem) override;
    void DrawOwnWidgets() override;

    // The commercial program's steps: the first run's import before the main screen, and
    // nothing at any other step.
    class FirstRunSteps : public CNoProgramSteps {
    public:
        explicit FirstRunSteps(CCommercialKit& arKit) : mrKit(arKit) {}
        void BeforeMainScreen() override { mrKit.ImportOnFirstRun(); }

    private:
        CCommercialKit& mrKit;
    };

    // The commercial engine: edition, store, item rules, job format, placement and the
    // calculation's maker.
    CEngineC mEngine;
    CMsgTexts mTexts;
    CReporter::PreviewWindow mPreview;
    CProgram* mpCore = nullptr;
    DesignPanelLists mDesignLists;
    std::unique_ptr<CResDesign> mpDesign;
    std::unique_ptr<CCalcC> mpCalc;
    ResultsPresenterC mResultsPresenter;
    std::unique_ptr<CAppReports> mpReports;
    std::unique_ptr<CCommReports> mpCommReports;
    // The panel frames, made before the panels and the screen half, which share them.
    std::unique_ptr<PanelFrames> mpFrames;
    std::unique_ptr<CPanelsC> mpPanels;
    std::unique_ptr<CItemScreenC> mpScreen;
    std::unique_ptr<CVolume> mpVolume;
    std::unique_ptr<CContentMarks> mpMarks;
    std::unique_ptr<CRecordSaving> mpSaving;
    FirstRunSteps mSteps{*this};
    // No mover bar: nothing moves up or down the tree.
    CNoTreeMover mNoMover;
};

// The commercial kit of a program started with one.
CCommercialKit& rCommercialKit(CProgram& arProgram);
