/*
 * Asks a one-line question and hands back the answer through the global sInputReply. The
 * constructor hooks Load, Unload and Resize. Design builds the prompt, the answer box with its key
 * filter, and the OK and Cancel buttons. An answered flag is cleared on Load and set only by OK,
 * so the Unload handler can write "Cancel" for every other way the window closes. Each accessor
 * loads the window first, so its control exists.
 */
#include "ui/frmInput.h"

#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"

#include <memory>

// The single reply slot shared by every question; a later question overwrites it.
QString sInputReply;

frmInput::frmInput(const CCleaner& arCleaner)
    : Form(QStringLiteral("frmInput")), mrCleaner(arCleaner) {
    SetCaption(QStringLiteral("Form1"));
    SetBorderStyle(plat::vbSizable);
    SetClientSize(4785, 1770);
    // Only the answer box follows the prompt; the label and buttons stay where they are.
    Events().Resize = [this] { PlaceAnswerBox(); };
    // Only OK hands back the typed text: any other way the window closes (Cancel, Esc,
    // the close box, an unload by code) answers "Cancel", never the caller's empty text.
    Events().Load = [this] { mbAnswered = false; };
    // Runs on every close, so a close without OK still leaves "Cancel" in the reply.
    Events().Unload = [this](int&) {
        if (!mbAnswered)
            sInputReply = QStringLiteral("Cancel");
    };
}

// Loading the window first makes sure Design has set the pointer this accessor returns.
plat::Label& frmInput::lbl() {
    Load();
    return *mpLbl;
}

plat::TextBox& frmInput::txtRt() {
    Load();
    return *mpTxtRt;
}

plat::CommandButton& frmInput::cmdOK() {
    Load();
    return *mpCmdOK;
}

plat::CommandButton& frmInput::cmdCancel() {
    Load();
    return *mpCmdCancel;
}

void frmInput::Design() {
    mpLbl = &Add(std::make_unique<plat::Label>(QStringLiteral("lbl")));
    mpLbl->Move(360, 300, 2835, 300);
    mpLbl->SetBackColor(0x00C0FFFF);

    mpTxtRt = &Add(std::make_unique<plat::TextBox>(QStringLiteral("txtRt")));
    mpTxtRt->Move(360, 600, 2835, 330);
    // Each keystroke goes to the cleaner, which checks it against the box's input kind and may
    // change the key.
    mpTxtRt->Events().KeyPress = [this](int, int& aiKeyAscii) {
        mrCleaner.CheckKeyPressed(aiKeyAscii, *mpTxtRt);
    };

    mpCmdOK = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdOK")));
    mpCmdOK->SetCaption(QStringLiteral("OK"));
    mpCmdOK->Move(3585, 165, 1005, 360);
    mpCmdOK->SetDefault(true);
    mpCmdOK->Events().Click = [this](int) {
        // The reply and the flag are set before Unload, so the Unload handler sees the flag and
        // keeps the typed text.
        sInputReply = mpTxtRt->Text();
        mbAnswered = true;
        Unload();
    };

    mpCmdCancel = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdCancel")));
    mpCmdCancel->SetCaption(QStringLiteral("Cancel"));
    mpCmdCancel->Move(3585, 585, 1005, 360);
    mpCmdCancel->SetCancel(true);
    mpCmdCancel->Events().Click = [this](int) {
        // Cancel writes the reply itself as well, so the result does not depend on the Unload
        // handler alone.
        sInputReply = QStringLiteral("Cancel");
        Unload();
    };
}

void frmInput::PlaceAnswerBox() {
    // Resize can come before Design has made the box or while the window is not loaded; then there
    // is nothing to place.
    if (!mpTxtRt || !IsLoaded())
        return;
    // The box goes directly under the prompt at the prompt's width: with the design values, top
    // 300 plus height 300 puts the box's top at 600.
    mpTxtRt->Move(mpLbl->Left(), mpLbl->Top() + mpLbl->Height(), mpLbl->Width());
    mpTxtRt->SetFocus();
}
