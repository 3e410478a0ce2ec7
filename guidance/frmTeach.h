#pragma once
// The Quick Start Teacher's window: a small red-bordered tool window at the right edge of
// the screen with the heading "Quick Start Teacher", the step text and "Close Teacher".
// Its height follows the text; the user sets its width. It carries the tutorial's two
// timers (the step every 400 ms, the flash every second), which end with it.
//
// The main window's "Show Teacher" command and start-up drive it through OpenTutorial,
// CloseTutorial and ShowAtStartUp; "Close Teacher" runs that command. The close box
// ends the highlighting too, so no item button stays bold.

#include "guidance/ITeachWindow.h"
#include "platform/widgets/Form.h"

#include <cstdint>
#include <memory>

class CTeach;
class ITeachHost;

namespace plat {
class CommandButton;
class Label;
class Timer;
} // namespace plat

class frmTeach : public plat::Form, public ITeachWindow {
public:
    frmTeach(CTeach& arTeach, ITeachHost& arHost);
    ~frmTeach() override;

    // "Show Teacher" switched on: loads the window, places it, derives and shows the step,
    // starts both timers and shows the window owned by the main window.
    void OpenTutorial();
    // "Show Teacher" switched off: ends the highlighting and unloads the window.
    void CloseTutorial();
    // Start-up with the tutorial on: shows the window placed, its timers stopped, at the
    // first step (the job list's).
    void ShowAtStartUp();

    // Lays the window out for its width and text; the height follows the text. A step
    // that fails is skipped and the rest still runs.
    void Form_Resize();
    // The height in twips that a text takes in a label's font, wrapped at its width.
    int32_t lGetLabelHeight(const QString& asCaption, const plat::Label& arLabel) const;

    plat::Label* lblbg() const { return mpLblBg; }
    plat::Label* lblHeading() const { return mpLblHeading; }
    plat::Label* lblTeach() const { return mpLblTeach; }
    plat::CommandButton* cmdGoodbye() const { return mpCmdGoodbye; }
    plat::Timer* tmrTeach() const { return mpTmrTeach; }
    plat::Timer* tmrFlash() const { return mpTmrFlash; }

    // ITeachWindow
    QString sTeachText() const override;
    void SetTeachText(const QString& asText) override;
    float fTop() const override { return Top(); }
    void SetTop(float afTop) override { plat::Form::SetTop(afTop); }
    void Place(float afLeft, float afTop, float afWidth) override;
    void SetTimersEnabled(bool abEnabled) override;
    void Relayout() override { Form_Resize(); }

protected:
    void Design() override;

private:
    void Unloaded();

    CTeach& mrTeach;
    ITeachHost& mrHost;
    plat::Label* mpLblBg = nullptr;
    plat::Label* mpLblHeading = nullptr;
    plat::Label* mpLblTeach = nullptr;
    plat::CommandButton* mpCmdGoodbye = nullptr;
    plat::Timer* mpTmrTeach = nullptr;
    plat::Timer* mpTmrFlash = nullptr;
    bool mbInResize = false;
};
