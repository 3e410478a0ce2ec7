#pragma once
// The Quick Start Teacher: a step-by-step tutorial that walks a new user through a sample
// house. It does not listen to the user's commands: every 400 ms it derives the step
// reached from the component tree (DetermineState) and shows that step's text in its
// window (Update), and every second it toggles the bold lettering of the item button the
// text points at (the flash). Outside its own window it changes only that lettering.
//
// The main window is reached through ITeachHost, the tutorial window through
// ITeachWindow (installed while the window is loaded), so both run headless. The steps,
// how they are read from the tree and their texts are the program's script (TeachScript).

#include "model/Edition.h"

#include <cstdint>
#include <QString>

class ITeachHost;
class ITeachWindow;
struct TeachScript;
struct TeachTextRow;

class CTeach {
public:
    // The script and the codes it reads must outlive the tutorial.
    CTeach(const EditionTypeCodes& arCodes, const TeachScript& arScript, ITeachHost& arHost);
    CTeach(const CTeach&) = delete;
    CTeach& operator=(const CTeach&) = delete;

    // The tutorial window while it is loaded; nullptr when it is not.
    void SetWindow(ITeachWindow* apWindow) { mpWindow = apWindow; }
    ITeachWindow* pWindow() const { return mpWindow; }

    int32_t lState() const { return mlState; }
    // Sets the state and shows it (Update).
    void SetState(int32_t alState);
    // Sets the script's first step (start or load a job) and shows it.
    void ShowFirstStep();

    // Ends the highlighting: the highlighted button gets its normal lettering back.
    void CloseDown();
    // Shows the current state's text and chooses the highlighted button. While the job
    // list window is visible it only sets state 0: text, highlight and layout stay.
    void Update();
    // Places the window at the top right of the screen, a fifth of its width wide.
    void Initialize();
    // Derives the state from the component tree, its error images and the selected tab.
    void DetermineState();

    // The step timer (400 ms): DetermineState, then Update.
    void EV_tmrTeachCall();
    // The flash timer (1000 ms): the highlighted button takes the lettering of the phase,
    // and the phase turns, so it is one second normal and one second bold.
    void EV_tmrFlashCall();

    // The item button highlighted (a type code), 0 for none.
    int32_t iFlashTarget() const { return miFlashTarget; }
    // The text the last Update laid the window out for.
    const QString& sLastText() const { return msLastText; }

private:
    // Writing a different button, or none, first gives the old one normal lettering.
    void SetFlashTarget(int32_t aiType);
    // The first row of the current state whose situation holds; nullptr when none does.
    const TeachTextRow* pRowNow() const;
    bool bHolds(const TeachTextRow& arRow) const;

    const EditionTypeCodes& mCodes;
    const TeachScript& mScript;
    ITeachHost& mHost;
    ITeachWindow* mpWindow = nullptr;
    int32_t mlState;
    int32_t miFlashTarget = 0;
    bool mbFlashPhase = false;
    QString msLastText;
};
