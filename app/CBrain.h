#pragma once
// The program's controller. Every menu command and control event of the main window is
// forwarded to one of its EV_ operations (IMainController); it holds rObjInView, the
// component or template whose panel is on screen, and it is the host the job files call
// back while a job is read (CJobHost).
//
// Operations that belong to later parts of the program (Add, Change, Delete, selection,
// moves, rotation, the job commands, the building options) are entry points here that do
// nothing yet; the window's closing, its resize handling and the link commands work.

#include "model/CJobHost.h"
#include "ui/IMainController.h"

#include <memory>
#include <QString>

class CArea;
class CPerimeter;
class CCalcR;
class CDataMgr;
class CItem;
class CModel;
class CMsgMngr;
class CRunTimeUI;
class CSettings;
class frmMain;

class CBrain : public CJobHost, public IMainController {
public:
    CBrain(CModel& arModel, frmMain& arMain);
    ~CBrain() override;

    // The program-wide objects the controller works with, installed by start-up.
    void SetRunTimeUI(CRunTimeUI* apRunTimeUI) { mpRunTimeUI = apRunTimeUI; }
    void SetDataMgr(CDataMgr* apDataMgr) { mpDataMgr = apDataMgr; }
    void SetCalc(CCalcR* apCalc) { mpCalc = apCalc; }
    void SetMsgMngr(CMsgMngr* apMsgMngr) { mpMsgMngr = apMsgMngr; }
    void SetSettings(CSettings* apSettings) { mpSettings = apSettings; }
    // The folder of the running program, where the manual is installed.
    void SetProgramFolder(const QString& asFolder) { msProgramFolder = asFolder; }

    // --- Fields
    // Whether an edit may turn Add or Change red; the screen transfer switches both flags.
    void bACDRedEnabled(bool abRHS) { mbACDRedEnabled = abRHS; }
    void bEqualsRedEnabled(bool abRHS) { mbEqualsRedEnabled = abRHS; }
    bool bACDRedEnabledNow() const { return mbACDRedEnabled; }
    // The entry widgets, set once by start-up.
    CArea* rArea() const { return mpArea; }
    void SetrArea(CArea* apArea) { mpArea = apArea; }
    CPerimeter* rPerim() const { return mpPerim; }
    void SetrPerim(CPerimeter* apPerim) { mpPerim = apPerim; }
    // The object whose panel is on screen: a component of the job or a type's template.
    const std::shared_ptr<CItem>& rObjInView() const { return mrObjInView; }
    void SetrObjInView(const std::shared_ptr<CItem>& arItem) { mrObjInView = arItem; }
    // True (re)starts the two-second wait of the autosave; False stops it.
    void bFileSaveNeeded(bool abRHS);

    // Marks a command that changes the job (Add, Change, Change All, Delete, Move, Rotate,
    // Make a Copy, Start New Job) as running for its lifetime. A tick of the autosave that
    // arrives meanwhile (under a message box the command shows) must only restart the
    // wait, so the job is never written half changed. Scopes nest.
    class CommandScope {
    public:
        explicit CommandScope(CBrain& arBrain) : mrBrain(arBrain) { ++mrBrain.miCommandDepth; }
        ~CommandScope() { --mrBrain.miCommandDepth; }
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        CBrain& mrBrain;
    };
    bool bInCommand() const { return miCommandDepth > 0; }

    // --- IMainController
    void EV_AddCurrentObj() override {}
    void EV_ChangeCurrentObj() override {}
    void EV_DeleteCurrentObj() override {}
    void EV_ChangeAll() override {}
    // Binds the screen to the type's template while no component is selected.
    void EV_ItemButtonClick(plat::CommandButton& arButton) override;
    void EV_cmdAClick(plat::CommandButton&) override {}
    void EV_lblPlainDblClick(plat::Label&) override {}
    void AdjustRedACD(bool) override {}
    void EV_LstClick(plat::Control&) override {}
    void EV_TreeNodeClick(plat::TreeNode&) override {}
    void EV_TreeDeleteKey() override {}
    void EV_TreeExpanding(int) override {}
    void EV_TabStripClick() override {}
    void EV_Move(int) override {}
    void EV_StartNewJob() override {}
    void EV_OpenExistingJob() override {}
    void EV_MakeACopy() override {}
    // Unloads the main window, which runs EV_Unload, closes every other window and ends
    // the program.
    void EV_Exit() override;
    // Writes the defaults file, then the open job (nothing without one).
    void EV_Unload() override;
    void EV_SaveFileTimerFired() override {}
    // Marks every type's panel for a new layout and lays the main window out.
    void EV_ResizeFrmMain(bool abFlag) override;
    void EV_SizeDucts() override {}
    void EV_Rotate(int) override {}
    void EV_mnuMobileClicked() override {}
    void EV_mnuPartClicked() override {}
    void EV_StoreHeading() override {}
    void EV_StoreSlogan() override {}
    void EV_StoreJobDir() override {}
    void EV_SetMaxPages() override {}
    // The links: the manual beside the program, the videos, the help site, the reader.
    void EV_mnuManualClicked() override;
    void EV_mnuVideoClicked() override;
    void EV_mnuFAQClicked() override;
    void EV_mnuAdobeClicked() override;
    // The entry widgets' pictures and events go to the widgets.
    plat::Container* pAreaPicture() const override;
    plat::Container* pPerimPicture() const override;
    void EV_AreaCompassClick(float afX, float afY) override;
    void EV_AreaTxtChange(plat::TextBox& arBox) override;
    void EV_PerimTxtChange(plat::TextBox& arBox) override;
    CItem* pObjInView() const override { return mrObjInView.get(); }

    // --- CJobHost
    void CalcBldgHLHG() override;
    void ErrorCheckBldg() override;
    void ScrollTreeLeft() override;

private:
    frmMain& mrMain;
    CRunTimeUI* mpRunTimeUI = nullptr;
    CDataMgr* mpDataMgr = nullptr;
    CCalcR* mpCalc = nullptr;
    CMsgMngr* mpMsgMngr = nullptr;
    CSettings* mpSettings = nullptr;
    QString msProgramFolder;

    std::shared_ptr<CItem> mrObjInView;
    CArea* mpArea = nullptr;
    CPerimeter* mpPerim = nullptr;
    bool mbACDRedEnabled = false;
    bool mbEqualsRedEnabled = false;
    int miCommandDepth = 0;
};
