#pragma once
// The heading dialog's window: its controls are made at every opening by the dialog
// (CHeadingDialog) through the run-time control factories (CRunTimeUI), from the hidden
// design element of each of its four control arrays. It holds no logic: a click on one
// of its buttons, a key released anywhere in it (key preview) and a box getting the focus
// go to the dialog.

#include "platform/widgets/Form.h"
#include "ui/IRunTimeWindow.h"

class CHeadingDialog;

namespace plat {
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace plat

class frmHeading : public plat::Form, public IRunTimeWindow {
public:
    // arDialog takes the window's events; it outlives the window.
    explicit frmHeading(CHeadingDialog& arDialog);
    ~frmHeading() override;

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
    CHeadingDialog& mrDialog;
    plat::ControlArray<plat::Label>* mpLblStep = nullptr;
    plat::ControlArray<plat::TextBox>* mpTxt = nullptr;
    plat::ControlArray<plat::CommandButton>* mpCmdA = nullptr;
    plat::ControlArray<plat::Frame>* mpTypeFra = nullptr;
};
