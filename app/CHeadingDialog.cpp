// The heading dialog: its window, its controls made at every opening, and its keys.

#include "app/CHeadingDialog.h"

#include "app/CSettings.h"
#include "app/frmHeading.h"
#include "model/CAppWide.h"
#include "model/CLUID.h"
#include "model/CModel.h"
#include "platform/core/Settings.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/CRunTimeUI.h"

namespace {
// This colour is used for the heading rows that are shown but not edited.
constexpr plat::OleColor kGreyBox = 0x00E0E0E0;
constexpr int kF3 = 114;
constexpr int kF8 = 119;
} // namespace

CHeadingDialog::CHeadingDialog(CSettings& arSettings, CRunTimeUI& arRunTimeUI, CModel& arModel)
    : mrSettings(arSettings), mrRunTimeUI(arRunTimeUI), mrModel(arModel) {}

// If the form is still loaded, unloading it runs the Unload handler, which clears the control
// pointers.
CHeadingDialog::~CHeadingDialog() {
    if (mpForm && mpForm->IsLoaded())
        mpForm->Unload(plat::vbFormCode);
}

// The form is made on first use and kept afterwards. Its Unload handler is registered only that
// one time.
frmHeading& CHeadingDialog::rHeadingForm() {
    if (!mpForm) {
        mpForm = std::make_unique<frmHeading>(*this);
        // Closing the window any way destroys its controls: forget them.
        mpForm->Events().Unload = [this](int&) { ForgetDialogControls(); };
    }
    return *mpForm;
}

// OpenDialog treats a null mpOK as a sign that the controls are gone. mpLine is kept until the
// next opening.
void CHeadingDialog::ForgetDialogControls() {
    mpFrame = nullptr;
    mpInstruction = nullptr;
    mapRowLabel.fill(nullptr);
    mapRowBox.fill(nullptr);
    mpOK = nullptr;
    mpCancel = nullptr;
}

void CHeadingDialog::EV_StoreHeading() {
    OpenDialog(nullptr);
}

void CHeadingDialog::OpenLine(const OneLine& arLine) {
    OpenDialog(&arLine);
}

// A null line opens the five-row heading mode, and a non-null line opens the one-line mode; both
// use the same form. The form is loaded before its controls are made on it. DrawDialog needs the
// pointers that LoadDialogControls sets.
void CHeadingDialog::OpenDialog(const OneLine* apLine) {
    frmHeading& f = rHeadingForm();
    if (f.IsLoaded() && mpOK) {
        if (apLine == mpLine) {
            // Already open in this mode: to the front, nothing loaded twice.
            f.Show(plat::vbModeless);
            return;
        }
        // The other mode: closed as Cancel closes it.
        f.Unload(plat::vbFormCode);
    }
    mpLine = apLine;
    f.Load();
    LoadDialogControls();
    DrawDialog();
    f.Show(plat::vbModeless);
}

void CHeadingDialog::LoadDialogControls() {
    frmHeading& f = rHeadingForm();
    CRunTimeUI& ui = mrRunTimeUI;
    const bool bHeading = !mpLine;
    mpFrame = &ui.rLoadTypeFrame(&f);
    mpInstruction = &ui.rLoadLbl(mpFrame, QString(), &f);
    mpInstruction->SetCaption(bHeading ? QStringLiteral("Add or edit the lines of your heading.")
                                       : mpLine->sInstruction);
    // The heading mode always makes five rows, because DrawDialog reads rows 0 to 4 there.
    const int iRows = bHeading ? 5 : 1;
    mapRowLabel.fill(nullptr);
    mapRowBox.fill(nullptr);
    for (int i = 0; i < iRows; ++i) {
        plat::Label& label = ui.rLoadLbl(mpFrame, QString(), &f);
        label.SetAlignment(plat::vbRightJustify);
        mapRowLabel[static_cast<size_t>(i)] = &label;
        mapRowBox[static_cast<size_t>(i)] = &ui.rLoadTxt(mpFrame, QString(), &f);
    }
    mpOK = &ui.rLoadCmdA(mpFrame, QString(), &f);
    mpCancel = &ui.rLoadCmdA(mpFrame, QString(), &f);
}

void CHeadingDialog::DrawDialog() {
    frmHeading& f = rHeadingForm();
    const int32_t h = CRunTimeUI::lLblHt();
    f.SetHeight(static_cast<float>(22 * h));
    mpFrame->Move(0, 0, f.Width(), 0.75f * f.Height());

    int32_t lLeft = 3, lRight = 97, lLabelWidth = 30, lBoxLeft = 35;
    // The grid values are turned into twips in place, four at a time, which is why unused slots
    // fill out the second and third calls.
    CRunTimeUI::GridToTwipX(*mpFrame, lLeft, lRight, lLabelWidth, lBoxLeft);
    int32_t lBoxWidth = 62, lGap = 5, lOKLeft = 60, lUnused = 0;
    CRunTimeUI::GridToTwipX(*mpFrame, lBoxWidth, lGap, lOKLeft, lUnused);
    int32_t lTop = 5, lUnusedA = 0, lUnusedB = 0, lUnusedC = 0;
    CRunTimeUI::GridToTwipY(*mpFrame, lTop, lUnusedA, lUnusedB, lUnusedC);
    auto fl = [](int32_t l) { return static_cast<float>(l); };

    mpInstruction->Move(fl(lLeft), fl(lTop), fl(lRight - lLeft), fl(h));
    lTop += 2 * h;
    if (!mpLine) {
        f.SetCaption(QStringLiteral("Set the Heading"));
        int n = 0;
        for (int i = 0; i <= 4; ++i) {
            plat::Label& label = *mapRowLabel[static_cast<size_t>(i)];
            plat::TextBox& box = *mapRowBox[static_cast<size_t>(i)];
            label.Move(fl(lLeft), fl(lTop), fl(lLabelWidth), fl(h));
            label.SetCaption(QStringLiteral("Line %1:  ").arg(n + 1));
            box.SetText(mrSettings.sHeading(i));
            if (i == 1 && mrSettings.sHeading(1).isEmpty()) {
                label.SetVisible(false);
                box.SetVisible(false);
                continue;
            }
            ++n;
            box.Move(fl(lBoxLeft), fl(lTop), fl(lBoxWidth), fl(h));
            lTop += 2 * h;
        }
        // The company name is shown, not edited.
        for (int i = 0; i <= 1; ++i) {
            mapRowLabel[static_cast<size_t>(i)]->SetEnabled(false);
            mapRowBox[static_cast<size_t>(i)]->SetEnabled(false);
            mapRowBox[static_cast<size_t>(i)]->SetBackColor(kGreyBox);
        }
    } else {
        f.SetCaption(mpLine->sCaption);
        mapRowLabel[0]->SetCaption(mpLine->sLabel);
        mapRowLabel[0]->Move(fl(lLeft), fl(lTop), fl(lLabelWidth), fl(h));
        mapRowBox[0]->Move(fl(lBoxLeft), fl(lTop), fl(lBoxWidth), fl(h));
        mapRowBox[0]->SetText(mpLine->text());
        lTop += 2 * h;
        // The one-line mode shrinks the form after the common height set above.
        f.SetHeight(3200);
    }
    lTop += 2 * h;
    mpOK->SetCaption(QStringLiteral("OK"));
    mpOK->Move(fl(lOKLeft), fl(lTop), 1000, 400);
    mpCancel->SetCaption(QStringLiteral("Cancel"));
    mpCancel->Move(mpOK->Left() + mpOK->Width() + fl(lGap), fl(lTop), 1000, 400);
}

// Any button other than OK closes the dialog without storing. The buttons are compared by index,
// since both come from rLoadCmdA.
void CHeadingDialog::EV_CmdClick(plat::CommandButton& arButton) {
    if (mpOK && arButton.Index() == mpOK->Index())
        StoreFromScreen();
    rHeadingForm().Unload(plat::vbFormCode);
}

// The one-line mode writes row 0 through the line's own store. The heading mode writes only rows 2
// to 4 and then saves, leaving rows 0 and 1 untouched.
void CHeadingDialog::StoreFromScreen() {
    if (mpLine) {
        if (mapRowBox[0])
            mpLine->store(mapRowBox[0]->Text());
        return;
    }
    for (int i = 2; i <= 4; ++i)
        if (mapRowBox[static_cast<size_t>(i)])
            mrSettings.SetsHeading(i, mapRowBox[static_cast<size_t>(i)]->Text());
    mrSettings.SaveHeadingLines();
}

// F8 only capitalises the first letter of row 0. Ctrl+Shift+F3 clears the ids, with or without
// Super or Hyper. Any other key runs its registered format, if it has one.
void CHeadingDialog::EV_KeyUp(int aiKeyCode, int aiShift) {
    // A key held with Super or Hyper is a command of the desktop: it rewrites no line.
    const bool bRewrites = !(aiShift & plat::vbMetaMask);
    switch (aiKeyCode) {
    case kF8:
        if (bRewrites)
            FormatFirstLine([](const QString& asLine) { return asLine; });
        break;
    case kF3:
        if ((aiShift & plat::vbShiftMask) && (aiShift & plat::vbCtrlMask))
            ClearLUID();
        break;
    default:
        if (const auto it = mFirstLineKeys.find(aiKeyCode); bRewrites && it != mFirstLineKeys.end())
            FormatFirstLine(it->second);
        break;
    }
}

// Registering the same key again replaces its earlier format. F3 and F8 are taken by the switch
// first, so formats registered for them never run.
void CHeadingDialog::AddFirstLineKey(int aiKeyCode,
                                     std::function<QString(const QString&)> aFormat) {
    mFirstLineKeys[aiKeyCode] = std::move(aFormat);
}

// Returns false when there is no row 0 or its trimmed text is empty. In both cases the caller
// leaves the box unchanged.
bool CHeadingDialog::bCapitalisedBox0(QString& asTextBkt) {
    if (!mapRowBox[0])
        return false;
    asTextBkt = mapRowBox[0]->Text().trimmed();
    if (asTextBkt.isEmpty())
        return false;
    asTextBkt = mrModel.rAppWide().sFirstLetterCap(asTextBkt);
    return true;
}

void CHeadingDialog::FormatFirstLine(const std::function<QString(const QString&)>& aFormat) {
    QString s;
    if (!bCapitalisedBox0(s))
        return;
    mapRowBox[0]->SetText(aFormat(s));
    // The first editable heading line; the one line's box keeps the focus.
    if (mapRowBox[2])
        mapRowBox[2]->SetFocus();
}

void CHeadingDialog::ClearLUID() {
    // The message box offers only OK, so the clearing always follows it.
    plat::MsgBox(QStringLiteral("You are about to clear LUID"), plat::vbOKOnly);
    plat::DeleteSetting(mrSettings.sAppName(), QString::fromLatin1(CLUID::kSection));
    // The ids still held in memory came from the cleared section.
    mrModel.ForgetLUIDs();
}
