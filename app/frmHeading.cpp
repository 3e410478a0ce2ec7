/*
 * Builds the heading dialog's window. The constructor sets the form up and sends every released
 * key to CHeadingDialog. Design makes one hidden design element for each of four control arrays
 * and routes their events to the dialog. Each accessor loads the form first, so Design has run and
 * the array pointers are set before they are read.
 */
#include "app/frmHeading.h"

#include "app/CHeadingDialog.h"
#include "platform/core/Errors.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"

frmHeading::frmHeading(CHeadingDialog& arDialog)
    : Form(QStringLiteral("frmHeading")), mrDialog(arDialog) {
    SetCaption(QStringLiteral("Set the Heading"));
    SetBorderStyle(plat::vbSizable);
    SetKeyPreview(true);
    SetStartUpPosition(plat::vbStartUpScreen);
    SetClientSize(6615, 3240);
    // Key preview lets every key released anywhere in the window reach the dialog, and the key
    // code goes to it by reference.
    Events().KeyUp = [this](int& aiKeyCode, int aiShift) { mrDialog.EV_KeyUp(aiKeyCode, aiShift); };
}

frmHeading::~frmHeading() = default;

void frmHeading::Design() {
    auto frame = std::make_unique<plat::Frame>(QStringLiteral("TypeFra"));
    frame->SetBorderStyle(0);
    frame->SetVisible(false);
    mpTypeFra = &AddArray(std::move(frame));

    auto label = std::make_unique<plat::Label>(QStringLiteral("lblStep"));
    label->SetBackStyle(plat::vbOpaque);
    label->SetBackColor(0x00C0FFFF);
    label->SetVisible(false);
    mpLblStep = &AddArray(std::move(label));

    auto box = std::make_unique<plat::TextBox>(QStringLiteral("txt"));
    box->SetVisible(false);
    mpTxt = &AddArray(std::move(box));
    // The dialog gets the text box itself, looked up by its index in the array, rather than the
    // bare index.
    mpTxt->Events().GotFocus = [this](int aiIndex) { mrDialog.EV_TxtGotFocus((*mpTxt)(aiIndex)); };

    auto button = std::make_unique<plat::CommandButton>(QStringLiteral("cmdA"));
    button->SetVisible(false);
    mpCmdA = &AddArray(std::move(button));
    mpCmdA->Events().Click = [this](int aiIndex) { mrDialog.EV_CmdClick((*mpCmdA)(aiIndex)); };
}

plat::ControlArray<plat::Label>& frmHeading::lblStep() {
    Load();
    return *mpLblStep;
}

plat::ControlArray<plat::TextBox>& frmHeading::txt() {
    Load();
    return *mpTxt;
}

plat::ControlArray<plat::TextBox>& frmHeading::txt3DRt() {
    // The window has no such array, so asking for it throws instead of loading the form.
    throw plat::ObjectMissingError();
}

plat::ControlArray<plat::CommandButton>& frmHeading::cmdA() {
    Load();
    return *mpCmdA;
}

plat::ControlArray<plat::Frame>& frmHeading::TypeFra() {
    Load();
    return *mpTypeFra;
}
