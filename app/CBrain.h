#pragma once
// The program's controller. Every menu command and control event of the main window is
// forwarded to one of its EV_ operations (IMainController); it holds rObjInView, the
// component or template whose panel is on screen, and it is the host the job files call
// back while a job is read (CJobHost).
//
// The editing commands (Add, Change, Change All, Delete), the selection (tree clicks,
// item buttons, the command buttons' states), the tree's insertion and naming, the red
// marking of unsaved edits and the autosave tick live in CBrain.cpp and its sister files
// CBrainSelect.cpp, CBrainTree.cpp and CBrainEdit.cpp; the job commands and
// rotating in CBrainJobs.cpp and CBrainMove.cpp.
// The panels are reached only through IItemScreen, one of the program's parts handed over
// by the core (InstallParts). The events of panel controls that the controller does not
// handle itself go by tag to its table of PanelHandlers, which the program's kit fills.
// A program's own commands (the residential tree expander, mover, duct tool and building
// options) live with the program and work through the public operations here.

#include "app/IProgramSteps.h"
#include "model/CJobHost.h"
#include "model/JobFollowUp.h"
#include "ui/IItemScreen.h"
#include "ui/IMainController.h"
#include "ui/PanelHandlers.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

class CArea;
struct ProgramParts;
class IItemMarks;
class ITreeMover;
struct ChangeAllRule;
class ISaving;
class CBuilder;
class CPerimeter;
class CResults;
class IBldgCalc;
class CStartupMgr;
class CDataMgr;
class CItem;
class CModel;
class CMsgMngr;
class CRunTimeUI;
class CSettings;
class CHeadingDialog;
class frmMain;
namespace plat {
class Frame;
class TreeNode;
class TreeNodes;
} // namespace plat

class CBrain : public CJobHost, public IMainController, public IEditSignals {
public:
    // The shared objects the controller works with, all made before it by the core.
    struct Services {
        CModel& rModel;
        // Where a new component's node goes among its siblings (the engine kit's rule),
        // and what follows a job's read (the validation before or after the first click).
        const CNodePlacement& rPlacement;
        JobFollowUp followUp;
        frmMain& rMain;
        CRunTimeUI& rRunTimeUI;
        CMsgMngr& rMsgMngr;
        CSettings& rSettings;
        CHeadingDialog& rHeading;
        // The entry widgets every program shares.
        CArea& rArea;
        CPerimeter& rPerim;
        // The program's manual, installed beside the program.
        QString sManualPath;
    };
    explicit CBrain(const Services& arServices);
    ~CBrain() override;

    // The objects made after the controller because they call back into it, handed over
    // once by the core as soon as they exist and before any command runs: the job files
    // (which read a job through the controller, their CJobHost), the screen builder over
    // them (whose first screen follows the Job's deletion) and the program's own parts
    // (ProgramParts: its screen half reports edits here, its calculation, saving, mover and
    // guidance ask the controller what is in view or running). All of them outlive it.
    void InstallParts(CDataMgr& arDataMgr, CBuilder& arBuilder, CResults& arResults,
                      const ProgramParts& arParts);
    // The handlers of the panel events the controller hands on by tag: the rows every
    // program shares are in from the start, the kit adds its own.
    PanelHandlers& rPanelHandlers() { return mPanelHandlers; }

    // --- Fields
    // Whether an edit may turn Add or Change red; the screen transfer switches both flags.
    void bACDRedEnabled(bool abRHS) override { mbACDRedEnabled = abRHS; }
    void bEqualsRedEnabled(bool abRHS) override { mbEqualsRedEnabled = abRHS; }
    // The object whose panel is on screen: a component of the job or a type's template.
    const std::shared_ptr<CItem>& rObjInView() const { return mrObjInView; }
    void SetrObjInView(const std::shared_ptr<CItem>& arItem) { mrObjInView = arItem; }
    // Marks a command that changes the job (Add, Change, Change All, Delete, Move, Rotate,
    // Make a Copy, Start New Job) as running for its lifetime. A saving strategy's tick
    // that arrives meanwhile (under a message box the command shows) must only restart
    // its wait, so the job is never written half changed. Scopes nest.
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

    // The next tree click is a first click whatever node it meets (a job was loaded or
    // the tree rebuilt).
    void ForgetLastClickedNode();

    // --- IMainController
    // Add: the template on screen becomes a new component under the selected node.
    void EV_AddCurrentObj() override;
    // Change: the panel's edits are stored in the component on screen.
    void EV_ChangeCurrentObj() override;
    // Delete: the component on screen and all it owns leave the job (after a question).
    void EV_DeleteCurrentObj() override;
    // Change All: the construction choices on screen go to every other component of the
    // type (after a question).
    void EV_ChangeAll() override;
    // Binds the screen to the selected component, a single-instance child or the type's
    // template, and brings the buttons into line.
    void EV_ItemButtonClick(plat::CommandButton& arButton) override;
    // The panels' run-time buttons: the handler of the button's tag (PanelHandlers).
    void EV_cmdAClick(plat::CommandButton& arButton) override;
    // "Use this set ->" of the Design Conditions panel.
    void EV_cmdUseThisSet();
    // A double click on a label of the area or the perimeter widget goes to its widget,
    // on any other label to the handler of its tag.
    void EV_lblPlainDblClick(plat::Label& arLabel) override;
    // An edit turns Add (template) or Change (component) red; False takes the red back.
    void AdjustRedACD(bool abChanged) override;
    void EV_LstClick(plat::Control& arCtl) override;
    // A right-aligned box changed: the edit is marked (unless the box's handler marks it
    // itself), then the handler of its tag runs.
    void EV_TextChange(plat::TextBox& arBox) override;
    // An editable combo box was left: the handler of its tag.
    void EV_CmbLostFocus(plat::ComboBox& arBox) override;
    // A first click shows the node's component; each further click the template of the
    // next type it may own; the click after the last shows the component again.
    void EV_TreeNodeClick(plat::TreeNode& arNode) override;
    void EV_TreeDeleteKey() override;
    // Shows the frame of the selected tab alone.
    void EV_TabStripClick() override;
    // Unloads the main window, which runs EV_Unload, closes every other window and ends
    // the program.
    void EV_Exit() override;
    // Writes the defaults file, then lets the saving strategy write the open job; false
    // when the user stays with a job whose file lacks a change (the window stays).
    bool EV_Unload() override;
    // The results tab was clicked: the results and the message line are refreshed.
    void EV_ResultsTabClicked();
    // Marks every type's panel for a new layout and lays the main window out.
    void EV_ResizeFrmMain(bool abFlag) override;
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
    // A box of another widget (the program's own) changed or was left: the handler of
    // its tag.
    void EV_WidgetTxtChange(plat::TextBox& arBox) override;
    void EV_WidgetTxtLostFocus(plat::TextBox& arBox) override;
    CItem* pObjInView() const override { return mrObjInView.get(); }

    // ------------------------------------------------------------------------------------
    // Whole-job commands: the job list, new job, open, copy, the job folder (CBrainJobs.cpp);
    // rotating the building and the tree rearranged (CBrainMove.cpp); the heading dialog.

    // What leaving the job list at start-up does (the program ends, nothing written);
    // tests record it instead.
    void SetStartUpExit(std::function<void()> aExit) { mStartUpExit = std::move(aExit); }

    // Runs the job list until a job is loaded or a new one started (true), or the user
    // left it (false: at start-up the program ends without writing anything; from Open
    // Existing Job the main window closes as File > Exit does).
    bool RunJobList(bool abAtStartUp);
    // The running job list, or null.
    CStartupMgr* rStartupMgr() const { return mpStartupMgr.get(); }

    void EV_StartNewJob() override;
    void EV_OpenExistingJob() override;
    void EV_MakeACopy() override;
    // The name of a copy: "Smith" gives "Smith [Copy 1]", "Smith [Copy 1]" gives
    // "Smith [Copy 2]", "[Copy 1]" gives "[Copy 2]". The base loses its last character
    // only when that is a blank; a number beyond a 32-bit whole number counts as 0. A name
    // too long for the job's 50-character name field keeps its marker: the base is
    // shortened (and loses its trailing blanks) so that the whole name fits.
    static QString sCopyName(const QString& asName);

    // A node the program moved within the tree, with all it owns, under its own key: the
    // moved component's record is written, the saving told, the job calculated, and the
    // node selected and shown as by a first click, the mover buttons brought into line.
    void NodeMoved(plat::TreeNode& arNode, CItem* apMoved);
    // Selects the node and shows its component, as a first click on it, and brings it
    // into view.
    void SelectAndShow(plat::TreeNode& arNode);
    // Turns every wall and skylight by the degrees (+-45, 90, 135, 180; positive is
    // clockwise) and renames it when its name begins with a compass text.
    void EV_Rotate(int aiDegrees) override;
    // The keypad direction code that many eighth turns further (clockwise for positive
    // steps); horizontal stays; a code outside 1-9 gives 0.
    static int RotateDirection(int aiDirection, int aiSteps);
    // The name after a rotation: a first word that is a compass text becomes asNewDir.
    static QString sRotatedName(const QString& asName, const QString& asNewDir);

    // A job was read and placed: the program's follow-up runs (what it takes from the job,
    // the calculation, the validation before or after the first node's click, the tree
    // scrolled left; loads too large said).
    void JobPlaced(const std::function<void()>& arEndBulk) override;
    // A job's components are all read: the program's step (IProgramSteps::JobRead).
    void JobRead() override { mpSteps->JobRead(); }
    // Opens the heading dialog.
    void EV_StoreHeading() override;
    // Set Job Folder: the user picks a new job folder through the save dialog; the open
    // job is written there (its previous file kept there as "current.bak") and the job
    // list, the defaults file and every save use it from then on. Nothing changes without
    // an open job, on Cancel, or when the job cannot be written there.
    void EV_StoreJobDir() override;
    // ------------------------------------------------------------------------------------

    // --- CJobHost
    // Inserts the new component's node under the selected node at its place among the
    // siblings (a Job at the root); an owner type's node becomes selected, else its parent
    // stays selected (SelectAfterAdd).
    plat::TreeNode& rAddToTree(CItem& arItem) override;
    void SelectAfterAdd(plat::TreeNode& arNode) override;
    void CalcBldgHLHG() override;
    // Validates every component; a check whose loads go beyond 32 bits stops there and,
    // as the calculation does, leaves the reason in sLoadsNotAvailable.
    void ErrorCheckBldg() override;
    // The building calculation; false when its loads went beyond 32 bits, which leaves
    // the reason in sLoadsNotAvailable (the results frame and the reports show it instead
    // of any load) and shows no box.
    bool bCalcBldgHLHG();
    const QString& sLoadsNotAvailable() const { return msLoadsNotAvailable; }
    bool bLoadsCalculated() const override { return msLoadsNotAvailable.isEmpty(); }
    // After a load whose loads are too large to calculate: the loads are not available,
    // and the answer names the first component in tree order whose own loads cannot be
    // calculated and the entry to check ("" when no single one is to blame).
    QString LoadsTooLarge() override;
    void ScrollTreeLeft() override;
    // A component read from the job file: its item button's marks.
    void RegisterAsDone(CItem& arItem) override;

    // --- Selection and button states
    void UpdateACDButtons();
    void SetACDButtons(bool abAdd, bool abChange, bool abDelete, bool abChangeAll);
    bool bMoreThanOneOfType(int aiType) const;
    void EnableItemButtons();
    void SetRoomMoverButtons();
    void UnboldTreeNodes();
    // The bold marker moves to the node, in a program whose tree shows one.
    void MarkClickedNode(plat::TreeNode* apNode);
    void SetTheFocus();

    // --- Names
    // Makes the node's text differ from its siblings' by a " (n)" suffix, n from 2, and
    // stores it as the component's name.
    void MakeNameUnique(plat::TreeNode& arNode, CItem& arItem);
    // The text less a trailing " (n)" with n a whole number of 2 or more; any other text
    // is its own base name.
    static QString sBaseName(const QString& asText);
    // Whether a later sibling of the same type shares the node's base name.
    bool bRenumberNeeded(const plat::TreeNode& arNode) const;
    // Rebuilds the numbered names of the parent's multi-instance children in order and
    // gives back their components, whose records are left to the caller to write.
    std::vector<CItem*> RenumberSiblings(plat::TreeNode* apParent);

private:
    // The ways out of the open job.
    enum class JobExit { NewJob, Copy, Exit };
    // Before the open job is left: the saving strategy's save for that way out; where that
    // writes no whole job, the whole job written again where another program wrote over,
    // replaced or removed its file (a job written only record by record would be left as
    // the other bytes) or where its file lacks a change. A file that still lacks a change
    // is said (a job whose file was never made: that the whole Job is unsaved, naming the
    // file it would be saved as), and the user may stay with the job (false) or leave
    // without it (true).
    bool bSaveBeforeLeaving(JobExit aeExit);
    // Start New Job's work; false when the user stayed with the open job.
    bool bStartNewJob();

    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    CMsgMngr& mrMsgMngr;
    CSettings& mrSettings;
    CHeadingDialog& mrHeading;
    CArea& mrArea;
    CPerimeter& mrPerim;
    const QString msManualPath;
    const JobFollowUp mFollowUp;
    // The parts made after the controller (InstallParts); none is null once installed.
    CDataMgr* mpDataMgr = nullptr;
    CBuilder* mpBuilder = nullptr;
    IBldgCalc* mpCalc = nullptr;
    IItemScreen* mpScreen = nullptr;
    IItemMarks* mpMarks = nullptr;
    const ITreeMover* mpTreeMover = nullptr;
    ISaving* mpSaving = nullptr;
    CResults* mpResults = nullptr;
    // The program's steps (never null: none of its own until installed).
    IProgramSteps* mpSteps = &CNoProgramSteps::rShared();
    PanelHandlers mPanelHandlers;
    QString msLoadsNotAvailable;
    int miShownType = -1; // the type whose panel ShowInView last filled

    // The node whose own component a tree click (or Add) last showed, by key. Start: no
    // click yet (matches no node; the bold marks are still cleared). None: a pass ended or
    // an item button was clicked (the bold marks stay).
    enum class LastClick { Start, None, Node };
    LastClick menLastClick = LastClick::Start;
    QString msLastClickedKey;
    void SetLastClicked(const plat::TreeNode& arNode);
    void SetNoLastClicked();
    bool bIsLastClicked(const plat::TreeNode& arNode) const;

    plat::TreeNodes& rTree() const;
    // Refusals of Add, Change and Change All, which then store nothing: the panel's
    // entries that its slots cannot hold (false after the message), and the message for
    // a component whose loads would be too large to calculate.
    bool bEntriesAccepted(CItem& arItem);
    void RefuseTooLarge(const CItem& arItem, const QString& asVerb);
    // Puts back every value of a component from a copy made before an edit.
    static void RestoreValues(CItem& arItem, const CItem& arCopy);
    void ShowInView();
    void DisplayResults();
    void DisplayMsg();
    void SelectFirstTab();
    // Takes the node and everything below it out of the tree and the store, deepest first;
    // the components go to aRemovedBkt, whose records are then flagged in one write.
    void RemoveNode(plat::TreeNode& arNode, std::vector<std::shared_ptr<CItem>>& aRemovedBkt);
    // The program's marks' answers and updates.
    bool bAlreadyThere(int aiType) const;
    bool bTemplateRefused(int aiType) const;
    void MarksSelectionChanged();

    // --- Change All
    // The confirmation: the first line, the lines quoted from the panel, the closing.
    QString sChangeAllText(const ChangeAllRule& arRule, CItem& arInView) const;

    // --- Whole-job commands
    std::unique_ptr<CStartupMgr> mpStartupMgr;
    std::function<void()> mStartUpExit;

    std::shared_ptr<CItem> mrObjInView;
    bool mbACDRedEnabled = false;
    bool mbEqualsRedEnabled = false;
    int miCommandDepth = 0;
};
