#pragma once
// The heading and slogan dialog: a window whose controls are made at every opening by
// the settings object through the run-time control factories (CRunTimeUI), from the
// hidden design element of each of its four control arrays. It holds no logic: a click
// on one of its buttons, a key released anywhere in it (key preview) and a box getting
// the focus go to the settings object.

#include "platform/widgets/Form.h"
#include "ui/IRunTimeWindow.h"

class CSettings;

namespace plat {
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace plat

class frmHeading : public plat::Form, public IRunTimeWindow {
public:
    frmHeading();
    ~frmHeading() override;

    // Where the events go (none: they do nothing).
    void SetSettings(CSettings* apSettings) { mpSettings = apSettings; }

    // IRunTimeWindow: the arrays the dialog has; txt3DRt is not one of them.
    plat::Form& rForm() override { return *this; }
    plat::ControlArray<plat::Label>& lblStep() override;
    plat::ControlArray<plat::TextBox>& txt() override;
    plat::ControlArray<plat::TextBox>& txt3DRt() override;
    plat::ControlArray<plat::CommandButton>& cmdA() override;
    plat::ControlArray<plat::Frame>& TypeFra() override;

protected:
    void Design() override;

private:
    CSettings* mpSettings = nullptr;
    plat::ControlArray<plat::Label>* mpLblStep = nullptr;
    plat::ControlArray<plat::TextBox>* mpTxt = nullptr;
    plat::ControlArray<plat::CommandButton>* mpCmdA = nullptr;
    plat::ControlArray<plat::Frame>* mpTypeFra = nullptr;
};
