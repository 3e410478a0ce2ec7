/*
 * Makes the perimeter widget's controls on the first Draw, lays them out in pixels inside a
 * picture placed in twips, and keeps mfPerim in step with the total box. The plus button sums the
 * total and the four lengths through the cleaner, writes the total back and empties the lengths,
 * while typing a length turns the button's red look on through the area widget. mbChangeEnabled is
 * cleared whenever this code writes the boxes itself, so its own writes never turn the button red.
 * A change of visibility on a small-gap window asks the installed panels to lay out the item in
 * view again.
 */
#include "ui/CPerimeter.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/IMainController.h"

namespace {
constexpr plat::OleColor kWhite = 0x00FFFFFF;
constexpr plat::OleColor kTotalBlue = 0x00FFFF00;
// The picture's height in pixels, turned into twips at each Draw.
constexpr int kPictureHeight = 50;
// The pixel width the fields are centred over: with a picture 1001 pixels wide the total box
// starts at (1001 - 321) / 2 = 340.
constexpr int kFieldsSpan = 321;
// The pixel line the unit labels end on: their top is 24 less their height.
constexpr int kUnitBaseline = 24;
} // namespace

CPerimeter::CPerimeter(frmMain& arHost, CRunTimeUI& arRunTimeUI, const CCleaner& arCleaner,
                       CArea& arArea)
    : mrHost(arHost), mrRunTimeUI(arRunTimeUI), mrCleaner(arCleaner), mrArea(arArea) {}

CPerimeter::~CPerimeter() = default;

bool CPerimeter::bPerimVisible() const {
    return mpPic && mpPic->Visible();
}

void CPerimeter::bPerimVisible(bool abRHS) {
    if (!mpPic)
        return;
    // Compared before SetVisible, since afterwards the two would always match.
    const bool bChanged = abRHS != mpPic->Visible();
    mpPic->SetVisible(abRHS);
    if (mpStep)
        mpStep->SetVisible(abRHS);
    // Only a real change on a small-gap window asks for a new layout; otherwise the panel stays as
    // laid out.
    if (!bChanged || !mrRunTimeUI.bUseSmallGap())
        return;
    CItem* pItem = mrHost.rTargets().rController.pObjInView();
    if (!pItem)
        return;
    // The item is marked in any case; its panel is laid out now only when its controls exist.
    pItem->SetCWbNeedsRedraw(true);
    if (pItem->CWbLoaded())
        mpPanels->RedrawPanel(*pItem);
}

// Read from the total box at each call rather than from the kept value; with no controls yet the
// result is 0, and a negative total such as -3 is kept and returned as 0.
float CPerimeter::fPerim() {
    float fValue = 0;
    if (mpTotal)
        CAppWide::ExtractSingle(*mpTotal, fValue);
    mfPerim = fValue < 0 ? 0 : fValue;
    return mfPerim;
}

// Refresh writes the value into the total box only once the controls exist; before that it waits
// in mfPerim for the first Refresh.
void CPerimeter::fPerim(float afRHS) {
    mfPerim = afRHS;
    Refresh();
}

void CPerimeter::LoadControls() {
    frmMain& f = mrHost;
    mpPic = &f.picCtla().Load();
    mpPic->SetBackColor(kWhite);
    mpPic->SetTag(QStringLiteral("floorperim"));
    mpPic->SetScaleMode(plat::vbPixels);

    f.txtB().Design().SetHeight(22);
    f.txtB().Design().SetBackColor(kWhite);
    // Unsigned decimals, each kept in single precision: a key that would make a larger
    // number is refused as in every number box.
    for (plat::TextBox*& p : mpLengths) {
        p = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
        p->SetHelpContextID(enInputDecimal);
        EntryRule::SetRange(*p, EntryRange::Single(QStringLiteral("The floor length")));
    }
    mpTotal = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
    mpTotal->SetHelpContextID(enInputDecimal);
    EntryRule::SetRange(*mpTotal, EntryRange::Single(QStringLiteral("The perimeter")));

    // A font size of 0 keeps the label's default size.
    auto label = [this](const QString& asCaption, float afFontSize = 0) {
        plat::Label& l = mrRunTimeUI.rLoadLblPlain(mpPic, QString());
        if (afFontSize > 0)
            l.SetFontSize(afFontSize);
        l.SetAutoSize(true);
        l.SetCaption(asCaption);
        return &l;
    };
    for (plat::Label*& p : mpUnits)
        p = label(QStringLiteral(" ft."));
    for (plat::Label*& p : mpSigns)
        p = label(QStringLiteral("+"), 14);
    mpLblPerim = label(QStringLiteral("P e r i m e t e r"));
    mpLblLengths = label(QStringLiteral("O u t s i d e   F l o o r   L e n g t h s"));
    mpTotal->SetBackColor(kTotalBlue);

    mpPlus = &mrRunTimeUI.rLoadCmdA(mpPic, QStringLiteral("PerimPlus"));
    mpPlus->SetCaption(QString());
    mrArea.TurnRedPlusOff(mpPlus);
    mpPlus->SetHeight(static_cast<float>(f.ImageListArea().ImageHeight() + 2));
    mpPlus->SetWidth(static_cast<float>(f.ImageListArea().ImageWidth() + 2));
    mpPlus->SetBackColor(kWhite);

    // Tab order after the picture: total, the lengths left to right, then the plus button.
    int iTab = mpPic->TabIndex();
    mpTotal->SetTabIndex(++iTab);
    for (plat::TextBox* p : mpLengths)
        p->SetTabIndex(++iTab);
    mpPlus->SetTabIndex(++iTab);

    mbLoaded = true;
    // Left false until now, so Change events raised while the boxes are made turn nothing red.
    mbChangeEnabled = true;
}

void CPerimeter::Draw(const int32_t& alLeft, const int32_t& alTop, const int32_t& alRight) {
    if (!mbLoaded)
        LoadControls();
    const double dPixel = plat::Screen::TwipsPerPixelX();
    // Each edge is turned into pixels on its own; e.g. 1500 to 16500 twips at 15 twips a pixel
    // gives 1000 pixels.
    const double dWidth = alRight / dPixel - alLeft / dPixel;
    const float fX0 = static_cast<float>(plat::lCLng((dWidth - kFieldsSpan) / 2));
    const float fHeight =
        static_cast<float>(plat::lCLng(kPictureHeight * plat::Screen::TwipsPerPixelY()));
    mpPic->Move(static_cast<float>(alLeft), static_cast<float>(alTop),
                static_cast<float>(alRight - alLeft), fHeight);
    for (plat::Label* p : mpUnits)
        p->SetCaption(QStringLiteral(" ft."));
    const float fUnitTop = static_cast<float>(plat::lCLng(kUnitBaseline - mpUnits[0]->Height()));

    auto right = [](const plat::Control* p) { return p->Left() + p->Width(); };
    mpTotal->Move(fX0, 8, 60, 16);
    // The button starts 74 pixels right of the total box, 14 past its 60-pixel width; the first
    // length starts 14 past the button.
    mpPlus->Move(fX0 + 74, 6);
    float fLeft = right(mpPlus) + 14;
    // Each length takes a 60-pixel slot: box 32 wide, its unit label right after it, and a plus
    // sign after the unit for the first three only; e.g. a slot at 200 puts the box at 200 to 232,
    // the unit at 232 and the next box at 260.
    for (int i = 0; i < 4; ++i) {
        mpLengths[i]->Move(fLeft, 8, 32, 16);
        mpUnits[i]->Move(fLeft + 32, fUnitTop);
        if (i < 3)
            mpSigns[i]->Move(right(mpUnits[i]), fUnitTop - 6);
        fLeft += 60;
    }
    auto whole = [](double adValue) { return static_cast<float>(plat::lCLng(adValue)); };
    // Centred on the middle of the 60-pixel total box, fX0 + 30.
    mpLblPerim->Move(whole(fX0 + 30 - mpLblPerim->Width() / 2), 28);
    const float fFirst = mpLengths[0]->Left();
    // Centred between the first length box's left edge and the last unit label's left edge, on the
    // perimeter caption's line.
    mpLblLengths->Move(
        whole(fFirst + (mpUnits[3]->Left() - fFirst) / 2 - mpLblLengths->Width() / 2),
        mpLblPerim->Top());
}

void CPerimeter::EmptyLengths() {
    for (plat::TextBox* p : mpLengths)
        p->SetText(QString());
}

void CPerimeter::Refresh() {
    if (!mbLoaded)
        return;
    mbChangeEnabled = false;
    mpTotal->SetText(mrCleaner.sFormatSng(mfPerim, false));
    EmptyLengths();
    mrArea.TurnRedPlusOff(mpPlus);
    mbChangeEnabled = true;
}

// E.g. total "10" and lengths "5", "5", "", "" give 20; the lengths are left as they are, the
// callers empty them.
void CPerimeter::CalcPerim() {
    float fSum = mrCleaner.fCsng(mpTotal->Text());
    for (const plat::TextBox* p : mpLengths)
        fSum += mrCleaner.fCsng(p->Text());
    mfPerim = fSum;
    mpTotal->SetText(mrCleaner.sFormatSng(fSum, false));
}

void CPerimeter::EvtCmdPlus_Click() {
    if (!mbLoaded)
        return;
    mbChangeEnabled = false;
    CalcPerim();
    EmptyLengths();
    mrArea.TurnRedPlusOff(mpPlus);
    mbChangeEnabled = true;
    // Focus returns to the first length, only when it is shown, so the next length can be typed at
    // once.
    if (mpLengths[0]->Visible())
        mpLengths[0]->SetFocus();
}

// Clearing the total never turns the button red, since Change ignores the total box; emptying the
// lengths writes empty texts, which Change also ignores.
void CPerimeter::EvtLbl_DblClick(plat::Label& arLabel) {
    if (&arLabel == mpLblPerim) {
        mpTotal->SetText(QString());
    } else if (&arLabel == mpLblLengths) {
        EmptyLengths();
        mrArea.TurnRedPlusOff(mpPlus);
    }
}

void CPerimeter::EvtTxtPerim_Change(plat::TextBox& arBox) {
    // Only a length box that now holds text turns the button red, and only while the code is not
    // writing the boxes itself.
    if (mbChangeEnabled && &arBox != mpTotal && !arBox.Text().isEmpty())
        mrArea.TurnRedPlusOn(*mpPlus);
}
