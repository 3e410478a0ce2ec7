#pragma once
// The application object of one program run: it creates and owns every program-wide
// object, in start-up order (the class-wide tables and the building store first, then
// the controller, the run-time controls, the message manager, the remembered choices,
// the job files, the settings, the calculation with its catalogues, the design-condition
// catalogue, the key filter, the general help and the tutorial; the main window object
// exists before any of them but is loaded only by Start). None of them reads a file when
// it is made. The model asks its questions through the platform's message boxes.

#include "app/CAppReports.h"
#include "app/CBoxPrompts.h"
#include "app/CBrain.h"
#include "app/CBuilder.h"
#include "app/CGuidance.h"
#include "app/CItemMarks.h"
#include "app/CSaving.h"
#include "app/CSettings.h"
#include "calc/CCalcR.h"
#include "design/CInfDesignR.h"
#include "design/DesignPanelLists.h"
#include "ducts/CCFMMgr.h"
#include "guidance/CMsgMngr.h"
#include "model/CDataMgr.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "panels/CDrawerR.h"
#include "panels/CItemScreenR.h"
#include "panels/ResultsPresenter.h"
#include "programs/residential/CResAppReports.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CResults.h"
#include "ui/CRunTimeUI.h"
#include "ui/CSmartSelect.h"
#include "ui/frmMain.h"

#include <functional>
#include <memory>

class CProgram {
public:
    // aTexts: the program's message-line texts (validation and help texts).
    explicit CProgram(const Edition& arEdition, CMsgTexts aTexts = {});
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // Builds the main screen and shows the main window maximised: the caption, the
    // settings, the first-run marker, the screen builder, then hide, maximise and show;
    // then, with "Show Teacher" checked, the tutorial beside it.
    void Start();
    // Runs the job list until a job is open or a new one started (true), then starts the
    // tutorial (when on) on the job; false when the user left it, which ends the program
    // without writing anything.
    bool OpenFirstJob();

    // What ends the program once the main window has unloaded (the application's quit by
    // default; tests record it).
    void SetProgramEnd(std::function<void()> aEnd);

    const Edition& rEdition() const { return mEdition; }
    frmMain& rMain() { return *mpMain; }
    CModel& rModel() { return *mpModel; }
    CBrain& rBrain() { return *mpBrain; }
    CRunTimeUI& rRunTimeUI() { return *mpRunTimeUI; }
    CMsgMngr& rMsgMngr() { return *mpMsgMngr; }
    CSmartSelect& rSmartSelect() { return *mpSmartSelect; }
    CDataMgr& rDataMgr() { return *mpDataMgr; }
    CSettings& rSettings() { return *mpSettings; }
    CCalcR& rCalc() { return *mpCalc; }
    CInfDesignR& rInfDesignR() { return *mpInfDesignR; }
    CCleaner& rCleaner() { return *mpCleaner; }
    CBuilder& rBuilder() { return *mpBuilder; }
    CAppReports& rReports() { return *mpReports; }
    CResAppReports& rResReports() { return *mpResReports; }
    CGuidance& rHelpWindows() { return *mpGuidance; }
    CBoxPrompts& rPrompts() { return *mpPrompts; }
    CDrawerR& rDrawer() { return *mpDrawer; }
    CItemScreenR& rItemScreen() { return *mpScreen; }
    CWholeJobSaving& rSaving() { return *mpSaving; }
    CResults& rResults() { return *mpResults; }
    CArea& rArea() { return *mpArea; }
    CPerimeter& rPerim() { return *mpPerim; }

private:
    void Wire();
    void MakeEntryWidgets();
    // The residential program's own commands: the tree expander, the room/zone mover, the
    // duct sizing, the two building options, the slogan and the report page limit.
    void RegisterProgramCommands();
    // Fills the construction list of a built wall, floor or ceiling panel again with the
    // options as they now stand, keeping the construction chosen when it is still offered.
    void RefreshConstructionList(int aiType);
    // The guidance over the tree for the component in view and the tree's selection.
    std::shared_ptr<CMessage> rGuidance();

    Edition mEdition;
    std::unique_ptr<frmMain> mpMain;
    std::unique_ptr<CModel> mpModel;
    std::unique_ptr<CBoxPrompts> mpPrompts;
    std::unique_ptr<CBrain> mpBrain;
    std::unique_ptr<CRunTimeUI> mpRunTimeUI;
    std::unique_ptr<CMsgMngr> mpMsgMngr;
    std::unique_ptr<CSmartSelect> mpSmartSelect;
    std::unique_ptr<CDataMgr> mpDataMgr;
    std::unique_ptr<CSettings> mpSettings;
    std::unique_ptr<CCalcR> mpCalc;
    DesignPanelLists mDesignLists;
    std::unique_ptr<CInfDesignR> mpInfDesignR;
    std::unique_ptr<CCleaner> mpCleaner;
    std::unique_ptr<CCFMMgr> mpCFMMgr;
    std::unique_ptr<CGuidance> mpGuidance;
    std::unique_ptr<CBuilder> mpBuilder;
    std::unique_ptr<CAppReports> mpReports;
    // The residential rule of the item buttons' marks.
    std::unique_ptr<CSelectionMarks> mpMarks;
    // The residential saving: the whole job two seconds after the last change.
    std::unique_ptr<CWholeJobSaving> mpSaving;
    std::unique_ptr<CResAppReports> mpResReports;
    // The entry widgets; the controller reaches them through rArea and rPerim.
    std::unique_ptr<CArea> mpArea;
    std::unique_ptr<CPerimeter> mpPerim;
    // The residential panels and the components' screen half over them.
    std::unique_ptr<CDrawerR> mpDrawer;
    std::unique_ptr<CItemScreenR> mpScreen;
    ResultsPresenter mResultsPresenter;
    std::unique_ptr<CResults> mpResults;
};
