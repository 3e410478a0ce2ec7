// The heading and slogan dialog of the settings object.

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
// Back colour of the two disabled company-name boxes.
constexpr plat::OleColor kGreyBox = 0x00E0E0E0;
// Keys EV_KeyUp handles itself before it looks in the registered first-line keys.
constexpr int kF3 = 114;
constexpr int kF8 = 119;
} // namespace

CSettings::~CSettings() {
    // The form is told to drop these settings before it is unloaded. If the form was never
    // created, neither step is needed.
    if (mpForm) {
        mpForm->SetSettings(nullptr);
        if (mpForm->IsLoaded())
            mpForm->Unload(plat::vbFormCode);
    }
}

void CSettings::SetDialogServices(CRunTimeUI* apRunTimeUI, CModel* apModel) {
    // Neither pointer is owned. Until the UI one is set, OpenDialog does nothing.
    mpRunTimeUI = apRunTimeUI;
    mpModel = apModel;
}

frmHeading& CSettings::rHeadingForm() {
    // The form is made once on first use and then reused. Each Load builds fresh controls through
    // LoadDialogControls.
    if (!mpForm) {
        mpForm = std::make_unique<frmHeading>();
        mpForm->SetSettings(this);
        // Closing the window any way destroys its controls: forget them.
        mpForm->Events().Unload = [this](int&) { ForgetDialogControls(); };
    }
    return *mpForm;
}

void CSettings::ForgetDialogControls() {
    // After an unload these pointers would dangle. OpenDialog takes a null mpOK to mean no
    // controls are loaded.
    mpFrame = nullptr;
    mpInstruction = nullptr;
    mapRowLabel.fill(nullptr);
    mapRowBox.fill(nullptr);
    mpOK = nullptr;
    mpCancel = nullptr;
}

void CSettings::EV_StoreHeading() {
    OpenDialog(DialogMode::Heading);
}

void CSettings::EV_StoreSlogan() {
    OpenDialog(DialogMode::Slogan);
}

void CSettings::OpenDialog(DialogMode aeMode) {
    if (!mpRunTimeUI)
        return;
    frmHeading& f = rHeadingForm();
    // The mpOK check tells a form that really has controls apart from one left loaded after its
    // controls were forgotten.
    if (f.IsLoaded() && mpOK) {
        if (aeMode == meMode) {
            // Already open in this mode: to the front, nothing loaded twice.
            f.Show(plat::vbModeless);
            return;
        }
        // The other mode: closed as Cancel closes it.
        f.Unload(plat::vbFormCode);
    }
    // Set before loading, because LoadDialogControls picks the row count and DrawDialog the layout
    // from it.
    meMode = aeMode;
    // Order matters: DrawDialog dereferences the controls that LoadDialogControls has just made.
    f.Load();
    LoadDialogControls();
    DrawDialog();
    f.Show(plat::vbModeless);
}

void CSettings::LoadDialogControls() {
    frmHeading& f = rHeadingForm();
    CRunTimeUI& ui = *mpRunTimeUI;
    const bool bHeading = meMode == DialogMode::Heading;
    mpFrame = &ui.rLoadTypeFrame(&f);
    mpInstruction = &ui.rLoadLbl(mpFrame, QString(), &f);
    mpInstruction->SetCaption(bHeading
                                  ? QStringLiteral("Add or edit the lines of your heading.")
                                  : QStringLiteral("Enter a line of text to appear near the top "
                                                   "of printouts."));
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

void CSettings::DrawDialog() {
    frmHeading& f = rHeadingForm();
    const int32_t h = CRunTimeUI::lLblHt();
    // Heights are counted in label heights h: the form is 22 h tall and the frame takes its top
    // three quarters.
    f.SetHeight(static_cast<float>(22 * h));
    mpFrame->Move(0, 0, f.Width(), 0.75f * f.Height());

    int32_t lLeft = 3, lRight = 97, lLabelWidth = 30, lBoxLeft = 35;
    // Each call converts four grid values, so two calls with a placeholder slot cover the seven
    // horizontal values.
    CRunTimeUI::GridToTwipX(*mpFrame, lLeft, lRight, lLabelWidth, lBoxLeft);
    int32_t lBoxWidth = 62, lGap = 5, lOKLeft = 60, lUnused = 0;
    CRunTimeUI::GridToTwipX(*mpFrame, lBoxWidth, lGap, lOKLeft, lUnused);
    int32_t lTop = 5, lUnusedA = 0, lUnusedB = 0, lUnusedC = 0;
    CRunTimeUI::GridToTwipY(*mpFrame, lTop, lUnusedA, lUnusedB, lUnusedC);
    auto fl = [](int32_t l) { return static_cast<float>(l); };

    mpInstruction->Move(fl(lLeft), fl(lTop), fl(lRight - lLeft), fl(h));
    lTop += 2 * h;
    if (meMode == DialogMode::Heading) {
        f.SetCaption(QStringLiteral("Set the Heading"));
        int n = 0;
        for (int i = 0; i <= 4; ++i) {
            plat::Label& label = *mapRowLabel[static_cast<size_t>(i)];
            plat::TextBox& box = *mapRowBox[static_cast<size_t>(i)];
            label.Move(fl(lLeft), fl(lTop), fl(lLabelWidth), fl(h));
            label.SetCaption(QStringLiteral("Line %1:  ").arg(n + 1));
            // The text is set before the hide check, so a hidden row's box still holds its stored
            // line.
            box.SetText(masHeading[static_cast<size_t>(i)]);
            if (i == 1 && masHeading[1].isEmpty()) {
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
        f.SetCaption(QStringLiteral("Set the Slogan"));
        mapRowLabel[0]->SetCaption(QStringLiteral("Enter Slogan: "));
        mapRowLabel[0]->Move(fl(lLeft), fl(lTop), fl(lLabelWidth), fl(h));
        mapRowBox[0]->Move(fl(lBoxLeft), fl(lTop), fl(lBoxWidth), fl(h));
        mapRowBox[0]->SetText(masHeading[5]);
        lTop += 2 * h;
        f.SetHeight(3200);
    }
    // The buttons sit two label heights below the last row, with a fixed size in twips. Cancel
    // starts lGap to the right of OK.
    lTop += 2 * h;
    mpOK->SetCaption(QStringLiteral("OK"));
    mpOK->Move(fl(lOKLeft), fl(lTop), 1000, 400);
    mpCancel->SetCaption(QStringLiteral("Cancel"));
    mpCancel->Move(mpOK->Left() + mpOK->Width() + fl(lGap), fl(lTop), 1000, 400);
}

void CSettings::EV_CmdClick(plat::CommandButton& arButton) {
    // The buttons are told apart by index. Any press other than OK, Cancel included, closes the
    // dialog without reading the screen.
    if (mpOK && arButton.Index() == mpOK->Index()) {
        UpdateMeFromScreen();
        SaveInRegistry();
    }
    // Unloading raises the form's Unload event, which forgets the controls.
    rHeadingForm().Unload(plat::vbFormCode);
}

void CSettings::UpdateMeFromScreen() {
    // Slogan mode reads only its one box.
    if (meMode == DialogMode::Slogan) {
        if (mapRowBox[0])
            masHeading[5] = mapRowBox[0]->Text();
        return;
    }
    for (int i = 2; i <= 4; ++i)
        if (mapRowBox[static_cast<size_t>(i)])
            masHeading[static_cast<size_t>(i)] = mapRowBox[static_cast<size_t>(i)]->Text();
}

void CSettings::EV_KeyUp(int aiKeyCode, int aiShift) {
    // F8 applies the identity format, so only the trim and capitalisation of bCapitalisedBox0 take
    // effect. F3 clears ids only with both Shift and Ctrl held. These two cases come before the
    // map, so a format registered for either key never runs.
    switch (aiKeyCode) {
    case kF8:
        FormatFirstLine([](const QString& asLine) { return asLine; });
        break;
    case kF3:
        if ((aiShift & plat::vbShiftMask) && (aiShift & plat::vbCtrlMask))
            ClearLUID();
        break;
    default:
        if (const auto it = mFirstLineKeys.find(aiKeyCode); it != mFirstLineKeys.end())
            FormatFirstLine(it->second);
        break;
    }
}

void CSettings::AddFirstLineKey(int aiKeyCode, std::function<QString(const QString&)> aFormat) {
    // A second registration for the same key replaces the first.
    mFirstLineKeys[aiKeyCode] = std::move(aFormat);
}

bool CSettings::bCapitalisedBox0(QString& asTextBkt) {
    // On false, box 0 is untouched. That happens when the box is not loaded, when there is no
    // model, or when its trimmed text is empty.
    if (!mapRowBox[0] || !mpModel)
        return false;
    asTextBkt = mapRowBox[0]->Text().trimmed();
    if (asTextBkt.isEmpty())
        return false;
    asTextBkt = mpModel->rAppWide().sFirstLetterCap(asTextBkt);
    return true;
}

void CSettings::FormatFirstLine(const std::function<QString(const QString&)>& aFormat) {
    QString s;
    if (!bCapitalisedBox0(s))
        return;
    // The format receives the trimmed, capitalised text, not the raw box text.
    mapRowBox[0]->SetText(aFormat(s));
    // The first editable heading line; the slogan's one box keeps the focus.
    if (mapRowBox[2])
        mapRowBox[2]->SetFocus();
}

void CSettings::ClearLUID() {
    // The box only informs: it has only OK, and the clearing follows whatever is pressed.
    plat::MsgBox(QStringLiteral("You are about to clear LUID"), plat::vbOKOnly);
    // Removes the whole id section under the application name, not single keys.
    plat::DeleteSetting(msAppName, QString::fromLatin1(CLUID::kSection));
    // The ids still held in memory came from the cleared section.
    if (mpModel)
        mpModel->ForgetLUIDs();
}
