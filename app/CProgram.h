#pragma once
// The application object of one program run: the shared core of either program. It
// creates and owns every shared program-wide object, in start-up order (the settings and
// the message boxes, the component tree, the class-wide tables and the building store over
// them with the engine kit's store and item rules, the message manager, the key filter, the
// main window object over them, the run-time controls, the heading dialog, the remembered
// choices, the entry widgets, the engine kit's node placement, then the controller over
// them, the job files over the controller and the results frame over the kit's presenter),
// then asks the program's kit (IProgramKit) for the program's own parts once, makes the
// screen builder over them and hands the controller what was made after it
// (CBrain::InstallParts) and the main window what it forwards to (frmMain::Install); by
// Start and OpenFirstJob it runs start-up with the program's steps. None of them reads a
// file when it is made; the main window exists before any of them but is loaded only by
// Start.
//
// A kit that leaves a part or hook empty, or fails to make one, stops the making with a
// plat::StartUpError that names it, before anything is shown.

#include "app/CBoxPrompts.h"
#include "app/CBrain.h"
#include "app/CBuilder.h"
#include "app/CHeadingDialog.h"
#include "app/CSettings.h"
#include "app/IProgramKit.h"
#include "guidance/CMsgMngr.h"
#include "model/CDataMgr.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "platform/core/TreeNodes.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CResults.h"
#include "ui/CRunTimeUI.h"
#include "ui/CSmartSelect.h"
#include "ui/frmMain.h"

#include <functional>
#include <memory>
#include <stdexcept>

// Start-up stopped: a part of the program could not be made. The text says which.
class StartUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CProgram {
public:
    // Makes the shared objects, then the kit's parts. Throws StartUpError when the kit
    // leaves a part or hook empty or cannot make one (nothing is left half wired).
    explicit CProgram(std::unique_ptr<IProgramKit> apKit);
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // Builds the main screen and shows the main window maximised: the entry widgets, the
    // caption, the settings, the first-run marker, the program's step before the main
    // screen, the screen builder, then hide, maximise and show, then the program's step for
    // the shown main screen.
    void Start();
    // Runs the job list until a job is open or a new one started (true), then the program's
    // step after the first job list; false when the user left it, which ends the program
    // without writing anything.
    bool OpenFirstJob();

    // What ends the program once the main window has unloaded (the application's quit by
    // default; tests record it).
    void SetProgramEnd(std::function<void()> aEnd);

    const Edition& rEdition() const { return mEdition; }
    // The program's manual, beside the program (View Manual and the help window's link).
    const QString& sManualPath() const { return msManualPath; }
    // Whether this run found the first-run marker empty (and wrote it); known from Start
    // on, before the program's step before the main screen.
    bool bFirstRun() const { return mbFirstRun; }
    // The kit this program was made with; rKit<K>() the kit as its own class (throws
    // StartUpError when it is another).
    IProgramKit& rKit() { return *mpKit; }
    template <class K> K& rKit() {
        K* pKit = dynamic_cast<K*>(mpKit.get());
        if (!pKit)
            throw StartUpError("The program was made with another kit.");
        return *pKit;
    }

    frmMain& rMain() { return *mpMain; }
    CModel& rModel() { return *mpModel; }
    CBrain& rBrain() { return *mpBrain; }
    CRunTimeUI& rRunTimeUI() { return *mpRunTimeUI; }
    CMsgMngr& rMsgMngr() { return *mpMsgMngr; }
    CSmartSelect& rSmartSelect() { return *mpSmartSelect; }
    CDataMgr& rDataMgr() { return *mpDataMgr; }
    CSettings& rSettings() { return *mpSettings; }
    CHeadingDialog& rHeadingDialog() { return *mpHeading; }
    CCleaner& rCleaner() { return *mpCleaner; }
    CBuilder& rBuilder() { return *mpBuilder; }
    CBoxPrompts& rPrompts() { return *mpPrompts; }
    CArea& rArea() { return *mpArea; }
    CPerimeter& rPerim() { return *mpPerim; }
    CResults& rResults() { return *mpResults; }

private:
    void Wire();
    void InstallParts();
    void MakeEntryWidgets();

    std::unique_ptr<IProgramKit> mpKit;
    Edition mEdition;
    QString msManualPath;
    // The settings and the message boxes, made before the model, which uses them from its
    // first moment, and gone after it.
    std::unique_ptr<CSettings> mpSettings;
    std::unique_ptr<CBoxPrompts> mpPrompts;
    // The component tree: the model reads it, the main window's tree view shows it from
    // the window's Load (and empties it when the window unloads).
    plat::TreeNodes mTree;
    // Made before the main window, which uses them from its first moment, and gone after it.
    std::unique_ptr<CModel> mpModel;
    std::unique_ptr<CMsgMngr> mpMsgMngr;
    std::unique_ptr<CCleaner> mpCleaner;
    std::unique_ptr<frmMain> mpMain;
    std::unique_ptr<CRunTimeUI> mpRunTimeUI;
    std::unique_ptr<CHeadingDialog> mpHeading;
    std::unique_ptr<CSmartSelect> mpSmartSelect;
    // The shared entry widgets, drawn once the main window is loaded (Start).
    std::unique_ptr<CArea> mpArea;
    std::unique_ptr<CPerimeter> mpPerim;
    // Where a new component's node goes, by the engine kit's rule; the controller places
    // by it.
    std::unique_ptr<CNodePlacement> mpPlacement;
    std::unique_ptr<CBrain> mpBrain;
    std::unique_ptr<CDataMgr> mpDataMgr;
    // The results frame over the kit's presenter, made before the kit's parts (its panels
    // share it).
    std::unique_ptr<CResults> mpResults;
    ProgramParts mParts;
    std::unique_ptr<CBuilder> mpBuilder;
    std::function<void()> mProgramEnd;
    bool mbFirstRun = false;
};
