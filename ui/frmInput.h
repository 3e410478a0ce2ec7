#pragma once
// The one-line question window: a prompt, one text box, OK and Cancel. The caller sets
// the caption, the prompt (and its label's height) and the box's input kind, clears
// sInputReply, shows the window modally and reads sInputReply once it has closed:
// the text exactly as typed after OK, "Cancel" after any other close.

#include "platform/widgets/Form.h"

#include <QString>

class CCleaner;

namespace plat {
class CommandButton;
class Label;
class TextBox;
} // namespace plat

// The answer of the last question; it outlives the window until the next question.
extern QString sInputReply;

class frmInput : public plat::Form {
public:
    // The key filter checks what is typed into the box against its input kind.
    explicit frmInput(const CCleaner& arCleaner);

    // The controls, loading the window on first use as a reference to them does.
    plat::Label& lbl();
    plat::TextBox& txtRt();
    plat::CommandButton& cmdOK();
    plat::CommandButton& cmdCancel();

protected:
    void Design() override;

private:
    void PlaceAnswerBox();

    const CCleaner& mrCleaner;
    plat::Label* mpLbl = nullptr;
    plat::TextBox* mpTxtRt = nullptr;
    plat::CommandButton* mpCmdOK = nullptr;
    plat::CommandButton* mpCmdCancel = nullptr;
    bool mbAnswered = false;
};
