#pragma once
// The general help window and the Quick Start Teacher of one program run, wired to the main
// window. It owns the help keeper (CHelp), the tutorial (CTeach) and the tutorial's window,
// shows them for the program's "General Help" and "Show Teacher" commands (which
// CResCommands registers) and gives them what they read of the main window (ITeachHost,
// IHelpHost): the component tree, the item buttons, the tab strip, the type in view, the
// panel area's top and the program's hyperlinks.
//
// The job list window belongs to the controller's job commands; while it is on screen
// the tutorial's text stays frozen.

#include "guidance/CHelp.h"
#include "guidance/CTeach.h"
#include "guidance/IHelpHost.h"
#include "guidance/ITeachHost.h"

#include <memory>

class CBrain;
class CResidentialSettings;
class frmMain;
class frmTeach;
struct Edition;

class CGuidance : public ITeachHost, public IHelpHost {
public:
    // The help window's manual link opens asManualPath. arController gives the type in view
    // and the job list window; arSettings keeps the "Show Teacher" check mark.
    CGuidance(const Edition& arEdition, frmMain& arMain, const CBrain& arController,
              CResidentialSettings& arSettings, const QString& asManualPath);
    ~CGuidance() override;
    CGuidance(const CGuidance&) = delete;
    CGuidance& operator=(const CGuidance&) = delete;

    // Start-up with "Show Teacher" checked: the tutorial window beside the main window at
    // its first step (the job list's), its timers stopped. Nothing when unchecked.
    void StartUpBeforeJobList();
    // Start-up once a job is open: with "Show Teacher" still checked, the tutorial moves
    // to its first step of the job, which starts its timers.
    void StartUpAfterJobList();

    CTeach& rTeach() { return mTeach; }
    CHelp& rHelp() { return *mpHelp; }
    frmTeach& rTeachForm() { return *mpTeachForm; }

    // "General Help": the general help window, modeless, without owner.
    void ShowGeneralHelp();
    // "Show Teacher": the check mark turns over and is stored, and the tutorial window
    // opens (initialised, its step derived from the job, timers on) or closes with it. A
    // menu table without the item has nothing to turn.
    void EV_ShowTeacher();
    void OpenTutorial();
    void CloseTutorial();

    // ITeachHost
    const plat::TreeNodes& TeachNodes() const override;
    bool bResultsFrameSelected() const override;
    int32_t iTypeInView() const override;
    bool bItemButtonEnabled(int32_t aiType) const override;
    void SetItemButtonBold(int32_t aiType, bool abBold) override;
    bool bJobListVisible() const override;
    float fPanelTop() const override;
    plat::Form* pOwnerForm() const override;
    void EV_ShowTeacherClicked() override;

    // IHelpHost
    plat::Form* pMainForm() const override;
    std::unique_ptr<IHyperlink> MakeLink(plat::Label& arLabel) override;

private:
    bool bTeacherChecked() const;

    const Edition& mrEdition;
    frmMain& mrMain;
    const CBrain& mrController;
    CResidentialSettings& mrSettings;
    CTeach mTeach;
    std::unique_ptr<frmTeach> mpTeachForm;
    std::unique_ptr<CHelp> mpHelp;
};
