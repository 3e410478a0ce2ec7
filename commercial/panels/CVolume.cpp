/*
 * Builds and runs a room-volume entry strip on a white picture box: a volume box, then either
 * length, width and height boxes (mode 1) or floor area and height boxes (any other mode), with
 * captions, a plus button, a mode switch and a Suggest button. LoadControls creates everything
 * once. Draw, which loads on first use, positions the strip inside bounds given in twips and
 * places its children in pixels. Pressing plus adds the typed product onto the volume and clears
 * the dimension boxes; the plus turns red while typed dimensions wait to be added. mbEventsOn
 * silences that red signal while the code itself rewrites boxes, and mbControlsLoaded guards the
 * handlers that touch controls.
 */
#include "commercial/panels/CVolume.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/panels/LoaderTools.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelHandlers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr plat::OleColor kVolumeWhite = 0x00FFFFFF;
constexpr plat::OleColor kCyan = 0x00FFFF00; // red 0, green 255, blue 255
// These are indices into the form's area image list: the plain plus and the red plus.
constexpr int kVolPlusImage = 1;
constexpr int kVolPlusRedImage = 2;
constexpr int kVolPictureHeight = 50; // pixels
constexpr int kVolBand = 400;         // the centred band of the boxes, pixels

} // namespace

CVolume::CVolume(frmMain& arForm, CRunTimeUI& arRunTimeUI, const CCleaner& arCleaner,
                 const CAppWideC& arStore)
    : mrForm(arForm), mrRunTimeUI(arRunTimeUI), mrCleaner(arCleaner), mrStore(arStore) {}

// Red marks dimensions that are typed but not yet added; nothing happens before the button exists.
void CVolume::TurnPlus(bool abRed) {
    if (mpPlus)
        mpPlus->SetPicture(mrForm.ImageListArea().Pixmap(abRed ? kVolPlusRedImage : kVolPlusImage));
}

// Runs once: Draw calls it while mbControlsLoaded is false, and the flag is set only at the end.
void CVolume::LoadControls() {
    frmMain& f = mrForm;
    mpPic = &f.picCtla().Load();
    mpPic->SetTag(QStringLiteral("Volume"));
    mpPic->SetBackColor(kVolumeWhite);
    mpPic->SetScaleMode(plat::vbPixels);
    mpPic->SetVisible(true);

    // Every box of the widget (and every later widget box) is white and takes unsigned
    // decimals.
    f.txtB().Design().SetBackColor(kVolumeWhite);
    f.txtB().Design().SetHelpContextID(enInputDecimal);
    mpLength = &mrRunTimeUI.rLoadTxtB(mpPic, QStringLiteral("Volume"));
    mpWidth = &mrRunTimeUI.rLoadTxtB(mpPic, QStringLiteral("Volume"));
    mpHeight = &mrRunTimeUI.rLoadTxtB(mpPic, QStringLiteral("Volume"));
    mpArea2 = &mrRunTimeUI.rLoadTxtB(mpPic, QStringLiteral("Volume"));
    mpVolume = &mrRunTimeUI.rLoadTxtB(mpPic, QStringLiteral("VolTxt"));
    mpVolume->SetBackColor(kCyan);
    // The dimensions are kept in single precision; the volume is stored as a 32-bit whole
    // number.
    EntryRule::SetRange(*mpLength, EntryRange::Single(QStringLiteral("The length")));
    EntryRule::SetRange(*mpWidth, EntryRange::Single(QStringLiteral("The width")));
    EntryRule::SetRange(*mpHeight, EntryRange::Single(QStringLiteral("The height")));
    EntryRule::SetRange(*mpArea2, EntryRange::Single(QStringLiteral("The area")));
    EntryRule::SetRange(*mpVolume, EntryRange::WholeThroughSingle(QStringLiteral("The volume")));
    // Each box works the volume out when it changes and shows its number when left.
    for (plat::TextBox* p : {mpLength, mpWidth, mpHeight, mpArea2, mpVolume}) {
        NeedsHandler(*p, PanelEvent::WidgetChange);
        NeedsHandler(*p, PanelEvent::WidgetLeave);
    }

    auto label = [this](const char* asTag, const char* asCaption) {
        plat::Label& l = mrRunTimeUI.rLoadLblPlain(mpPic, QString::fromLatin1(asTag));
        l.SetAutoSize(true);
        l.SetCaption(QString::fromLatin1(asCaption));
        return &l;
    };
    // Three unit labels: indices 0 and 1 follow length and width, and index 2 follows height in
    // both modes.
    for (plat::Label*& p : mpUnits)
        p = label("Volume", " ft.");
    mpAreaUnit = label("Volume", " sq.ft.");
    for (plat::Label*& p : mpTimes) {
        p = label("Volume", "");
        // The size first: the label sizes itself to its caption in that font.
        p->SetFontSize(14);
        p->SetCaption(QStringLiteral("X"));
    }
    mpLblVolume = label("VolumeLbl", "V o l u m e");
    mpLblMode1 = label("Volume", "L e n g t h   times   W i d t h   times   H e i g h t");
    mpLblMode2 = label("Volume", "F l o o r  A r e a     times     H e i g h t");
    // A double click on a caption empties its boxes.
    for (plat::Label* p : {mpLblVolume, mpLblMode1, mpLblMode2})
        NeedsHandler(*p, PanelEvent::DblClick);

    // The plus shows only an image, so it is sized to the image plus 2 each way.
    mpPlus = &mrRunTimeUI.rLoadCmdA(mpPic, QStringLiteral("Volume"));
    mpPlus->SetTag(QStringLiteral("VolPlus"));
    mpPlus->SetCaption(QString());
    TurnPlus(false);
    mpPlus->SetWidth(static_cast<float>(f.ImageListArea().ImageWidth() + 2));
    mpPlus->SetHeight(static_cast<float>(f.ImageListArea().ImageHeight() + 2));
    mpPlus->SetBackColor(kVolumeWhite);

    // Both buttons take the width of the wider caption, padded with spaces, and one and a half
    // text lines of height.
    const float fButtonWidth = mpPic->TextWidth(QStringLiteral("  to LxWxH  "));
    const float fButtonHeight = 1.5f * mpPic->TextHeight(QStringLiteral("L"));
    mpSwitch = &mrRunTimeUI.rLoadCmdA(mpPic, QStringLiteral("VolCmdSwitch"));
    mpSwitch->SetTag(QStringLiteral("VolSwitch"));
    mpSuggest = &mrRunTimeUI.rLoadCmdA(mpPic, QStringLiteral("VolCmdSug"));
    mpSuggest->SetTag(QStringLiteral("VolSuggest"));
    mpSuggest->SetCaption(QStringLiteral("Suggest"));
    for (plat::CommandButton* p : {mpSwitch, mpSuggest}) {
        p->SetWidth(fButtonWidth);
        p->SetHeight(fButtonHeight);
        p->SetBackColor(LoaderTools::kPaleYellow);
    }

    // Tab order runs from just after the picture's own index: volume, length, width, height, then
    // plus.
    int iTab = mpPic->TabIndex();
    for (plat::Control* p :
         std::initializer_list<plat::Control*>{mpVolume, mpLength, mpWidth, mpHeight, mpPlus})
        p->SetTabIndex(++iTab);
    mbControlsLoaded = true;
    mbEventsOn = true;
}

// A missing box, empty text or a single space all read as 0; any other text goes through the
// cleaner's single-precision conversion.
float CVolume::fRead(const plat::TextBox* apBox) const {
    if (!apBox)
        return 0;
    const QString& s = apBox->Text();
    if (s.isEmpty() || s == QLatin1String(" "))
        return 0;
    return mrCleaner.fCsng(s);
}

// Reads the box rather than the cached value and stores the result, clamping negatives to 0.
float CVolume::fVolume() {
    mfVolume = fRead(mpVolume);
    if (mfVolume < 0)
        mfVolume = 0;
    return mfVolume;
}

// Once the controls exist, Refresh also empties length, width and height, so setting the volume
// discards typed dimensions.
void CVolume::fVolume(float afRHS) {
    mfVolume = afRHS;
    Refresh();
}

// An alLeft of -1 means reuse the picture's present bounds; the three values are written back, so
// the caller sees them.
void CVolume::Draw(int32_t& alLeft, int32_t& alTop, int32_t& alRight) {
    if (alLeft == -1 && mpPic) {
        alLeft = plat::lCLng(mpPic->Left());
        alTop = plat::lCLng(mpPic->Top());
        alRight = plat::lCLng(mpPic->Left() + mpPic->Width());
    }
    if (!mbControlsLoaded)
        LoadControls();
    // Bounds are in twips and become pixels here. Example: bounds 9000 twips wide at 15 twips per
    // pixel give 600 pixels, so xv = (600 - 400) / 2 = 100; any width under 410 pixels falls back
    // to 5.
    const double tx = plat::Screen::TwipsPerPixelX();
    const double ty = plat::Screen::TwipsPerPixelY();
    // A 400-pixel band centred in the widget, at least 5 pixels from its left edge.
    const float xv = static_cast<float>(
        std::max<int32_t>(plat::lCLng((alRight / tx - alLeft / tx - kVolBand) / 2), 5));
    // The picture keeps the given bounds, at least 0 wide, and is 50 pixels tall converted to
    // twips; its children are placed in pixels.
    mpPic->Move(static_cast<float>(alLeft), static_cast<float>(alTop),
                static_cast<float>(std::max(0, alRight - alLeft)),
                static_cast<float>(plat::lCLng(kVolPictureHeight * ty)));
    mpVolume->Move(xv, 8, 60, 16);
    // The plus stands 26 × 0.8 = 20.8 pixels right of the 60-pixel volume box, and the next box
    // starts a further 20.8 past the plus, rounded.
    mpPlus->Move(xv + 60 + 26 * 0.8f, 6);
    const float x0 = static_cast<float>(plat::lCLng(mpPlus->Left() + mpPlus->Width() + 20.8));
    // Unit labels end level with the boxes' bottom (8 + 16); the signs stand 6 higher.
    const float yL = static_cast<float>(plat::lCLng(24 - mpUnits[0]->Height()));
    auto right = [](const plat::Control* p) { return p->Left() + p->Width(); };

    // Any mode but 1 shows floor area times height; length, width, their units, the second sign
    // and the mode-1 caption are hidden.
    if (miMode != 1) {
        mpArea2->Move(x0, 8, 48, 16);
        mpAreaUnit->Move(right(mpArea2), yL);
        mpTimes[0]->Move(right(mpAreaUnit) + 8, yL - 6);
        mpHeight->Move(right(mpTimes[0]) + 26, 8, 32, 16);
        mpUnits[2]->Move(mpHeight->Left() + 32, yL);
        for (plat::Control* p : std::initializer_list<plat::Control*>{
                 mpLength, mpWidth, mpUnits[0], mpUnits[1], mpLblMode1, mpTimes[1]})
            p->SetVisible(false);
        for (plat::Control* p :
             std::initializer_list<plat::Control*>{mpArea2, mpAreaUnit, mpLblMode2})
            p->SetVisible(true);
        // Volume, area, height, plus (the hidden length and width are skipped).
        mpVolume->SetTabIndex(mpPic->TabIndex() + 1);
        mpArea2->SetTabIndex(mpVolume->TabIndex() + 1);
        mpHeight->SetTabIndex(mpWidth->TabIndex() + 1);
        mpPlus->SetTabIndex(mpHeight->TabIndex() + 1);
    } else {
        // Mode 1: length, width and height sit 84 pixels apart from x0, each 32 wide, with its
        // unit label right after it.
        mpLength->Move(x0, 8, 32, 16);
        mpWidth->Move(x0 + 84, 8, 32, 16);
        mpUnits[0]->Move(mpLength->Left() + 32, yL);
        mpUnits[1]->Move(mpWidth->Left() + 32, yL);
        mpTimes[0]->Move(right(mpUnits[0]) + 8, yL - 6);
        mpHeight->Move(x0 + 168, 8, 32, 16);
        mpUnits[2]->Move(mpHeight->Left() + 32, yL);
        mpTimes[1]->Move(right(mpUnits[1]) + 8, yL - 6);
        for (plat::Control* p :
             std::initializer_list<plat::Control*>{mpArea2, mpAreaUnit, mpLblMode2})
            p->SetVisible(false);
        for (plat::Control* p : std::initializer_list<plat::Control*>{
                 mpLength, mpWidth, mpUnits[0], mpUnits[1], mpLblMode1, mpTimes[1]})
            p->SetVisible(true);
        int iTab = mpPic->TabIndex();
        for (plat::Control* p :
             std::initializer_list<plat::Control*>{mpVolume, mpLength, mpWidth, mpHeight, mpPlus})
            p->SetTabIndex(++iTab);
    }
    // The switch starts at 84% of the picture width, converted from twips to pixels; Suggest sits
    // 4 pixels under it.
    mpSwitch->Move(static_cast<float>(mpPic->Width() * 0.84 / tx), 2);
    // The caption names the layout that a click will switch to.
    mpSwitch->SetCaption(miMode == 1 ? QStringLiteral("to AxH") : QStringLiteral("to LxWxH"));
    mpSuggest->Move(mpSwitch->Left(), mpSwitch->Top() + mpSwitch->Height() + 4);
    mpLblVolume->Move(xv + 60 / 2.0f - mpLblVolume->Width() / 2, 28);
    mpLblMode1->Move(mpLength->Left() + (mpUnits[2]->Left() - mpLength->Left()) / 2 -
                         mpLblMode1->Width() / 2,
                     mpLblVolume->Top());
    mpLblMode2->Move(mpArea2->Left() - 10, mpLblVolume->Top());
}

// Adds to the volume already shown rather than replacing it: a volume of 1000 with length 10,
// width 12 and height 8 becomes 1000 + 960 = 1960. The product is taken in double and stored back
// as float; the boxes it reads are not cleared here.
void CVolume::CalcVolume() {
    mfVolume = fRead(mpVolume);
    double dVolume = mfVolume;
    if (miMode == 1) {
        mfLength = fRead(mpLength);
        mfWidth = fRead(mpWidth);
        mfHeight = fRead(mpHeight);
        dVolume += static_cast<double>(mfLength) * mfWidth * mfHeight;
    } else {
        mfArea = fRead(mpArea2);
        mfHeight = fRead(mpHeight);
        dVolume += static_cast<double>(mfArea) * mfHeight;
    }
    mfVolume = static_cast<float>(dVolume);
    if (mpVolume)
        mpVolume->SetText(mrCleaner.sFormatSng(mfVolume, true));
}

// Does nothing before load; events are off while the dimension boxes are emptied, then the plus
// returns to plain.
void CVolume::EvtCmdPlus_Click() {
    if (!mbControlsLoaded)
        return;
    mbEventsOn = false;
    CalcVolume();
    for (plat::TextBox* p : {mpLength, mpWidth, mpHeight, mpArea2})
        p->SetText(QString());
    TurnPlus(false);
    mbEventsOn = true;
}

// Only a non-empty dimension box, while events are on, turns the plus red; the volume box's own
// changes and emptied boxes do not.
void CVolume::EvtTxtVolume_Change(plat::TextBox& arBox) {
    if (mbEventsOn && &arBox != mpVolume && !arBox.Text().isEmpty())
        TurnPlus(true);
}

// Fills the boxes of the current mode: length and width, or the stored floor area rounded to a
// whole number, and height in both modes. The volume box is left as it is.
void CVolume::EvtCmdSuggest_Click() {
    if (!mbControlsLoaded)
        return;
    auto shown = [this](int32_t alValue) { return mrCleaner.sFormatLng(alValue, true); };
    if (miMode == 1) {
        mpLength->SetText(shown(mlSugLength));
        mpWidth->SetText(shown(mlSugWidth));
    } else {
        mpArea2->SetText(shown(plat::lCLng(mrStore.fGetFloorArea())));
    }
    mpHeight->SetText(shown(mlSugHeight));
}

// Keeps the widest length and the narrowest width over every positive length, with the first value
// seeding the width: 20 then 30 leave length 30 and width 20. Zero or negative inputs are ignored.
void CVolume::SetSuggestions(int32_t alLength, int32_t alHeight) {
    if (alLength > 0) {
        mlSugLength = std::max(mlSugLength, alLength);
        if (mlSugWidth == 0)
            mlSugWidth = alLength;
        mlSugWidth = std::min(mlSugWidth, alLength);
    }
    if (alHeight > 0) {
        // The count is a 16-bit number: past its top the mean keeps that weight.
        if (miHeightCount < std::numeric_limits<int16_t>::max())
            ++miHeightCount;
        // A running mean over the count, rounded at each step: heights 10 then 14 give 10, then
        // (10 × 1 + 14) / 2 = 12.
        const double dSum = static_cast<double>(mlSugHeight) * (miHeightCount - 1) + alHeight;
        mlSugHeight = plat::lCLng(dSum / miHeightCount);
    }
}

// True only for controls whose container is the volume picture; false before the picture exists.
bool CVolume::bHolds(const plat::Control& arCtl) const {
    return mpPic && arCtl.GetContainer() == static_cast<plat::Container*>(mpPic);
}

// Each caption empties its own boxes, and clearing dimensions also returns the plus to plain.
// Height belongs to both modes, so either mode caption empties it.
void CVolume::EvtLbl_DblClick(plat::Label& arLabel) {
    if (&arLabel == mpLblVolume) {
        mpVolume->SetText(QString());
    } else if (&arLabel == mpLblMode1) {
        for (plat::TextBox* p : {mpLength, mpWidth, mpHeight})
            p->SetText(QString());
        TurnPlus(false);
    } else if (&arLabel == mpLblMode2) {
        for (plat::TextBox* p : {mpArea2, mpHeight})
            p->SetText(QString());
        TurnPlus(false);
    }
}

void CVolume::EvtCmdSwitch_Click() {
    // Mode 1 becomes 2 and any other value becomes 1; the mode changes even before load, for the
    // first Draw to use.
    miMode = miMode != 1 ? 1 : 2;
    if (!mbControlsLoaded)
        return;
    int32_t l = -1;
    int32_t t = -1;
    int32_t r = -1;
    Draw(l, t, r);
    mpPlus->SetFocus();
}

void CVolume::Refresh() {
    if (!mbControlsLoaded)
        return;
    mbEventsOn = false;
    mpVolume->SetText(mrCleaner.sFormatSng(mfVolume, true));
    for (plat::TextBox* p : {mpLength, mpWidth, mpHeight})
        p->SetText(QString());
    mbEventsOn = true;
}

// Focus goes to whichever first dimension box the current mode shows: area if visible, otherwise
// length.
void CVolume::SetTheFocus() {
    if (mpArea2 && mpArea2->Visible())
        mpArea2->SetFocus();
    else if (mpLength && mpLength->Visible())
        mpLength->SetFocus();
}
