/*
 * Builds, lays out and runs the area widget. The widget is a picture holding an area box, a plus
 * button, two feet-and-inches dimension pairs with their unit and caption labels, and a compass
 * picture. The controls are loaded on the first Draw, and each later Redraw lays them out again
 * where the picture already stands. Any edit to a dimension box turns the plus red. A plus click
 * multiplies the two dimensions and adds the product to the area box. Prepare sets the widget up
 * for an item type from the edition's table and moves it into that type's frame, leaving a blank
 * holder behind. A compass click picks one of nine direction codes, kept in miDir and shown as an
 * image.
 */
#include "ui/CArea.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/Edition.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/StockImages.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/IMainController.h"

namespace {
constexpr plat::OleColor kWhite = 0x00FFFFFF;
// Red 0, green 255, blue 255: the area box stands out from the dimensions.
constexpr plat::OleColor kAreaBlue = 0x00FFFF00;
// Indexes into the host's area image list: the plain plus, and the red plus shown while typed
// dimensions wait to be added.
constexpr int kPlusImage = 1;
constexpr int kPlusRedImage = 2;
// Disabled compass images come after the enabled ones: direction d shows image d + 9 while the
// compass is disabled.
constexpr int kDisabledCompassOffset = 9;

// Pixel layout inside the widget picture.
constexpr int kPictureHeight = 56;
constexpr int kCompassSpan = 395; // widget width used with the compass
constexpr int kFieldsSpan = 313;  // without it
constexpr int kCompassToFields = 82;
// The dimension boxes sit at pixel 10 and are 16 high, so they end at 26. Unit labels are placed
// so their bottoms meet that same row.
constexpr int kUnitBaseline = 26;
} // namespace

CArea::CArea(frmMain& arHost, CRunTimeUI& arRunTimeUI, const CCleaner& arCleaner,
             const Edition& arEdition)
    : mrHost(arHost), mrRunTimeUI(arRunTimeUI), mrCleaner(arCleaner), mrEdition(arEdition) {}

CArea::~CArea() = default;

IMainController& CArea::rController() const {
    return mrHost.rTargets().rController;
}

// --- Modes and flags

void CArea::bALW(bool abRHS) {
    // bALH keeps the two flags opposite and redraws. When mbALH is already false it returns at
    // once, and no redraw happens.
    mbALW = abRHS;
    bALH(!abRHS);
}

void CArea::bALH(bool abRHS) {
    // Redraws only when the height flag changes, and mbALW is always set to the opposite of it.
    if (abRHS == mbALH)
        return;
    mbALH = abRHS;
    mbALW = !abRHS;
    Redraw();
}

int32_t CArea::lBottom() const {
    // The picture's bottom edge in its container's units, which the panel layout uses for the
    // first row. It is 0 before the controls are loaded.
    return mpPic ? plat::lCLng(mpPic->Top() + mpPic->Height()) : 0;
}

void CArea::sCaption(const QString& asRHS) {
    if (mpStep)
        mpStep->SetCaption(asRHS);
}

void CArea::bCompassEnabled(bool abRHS) {
    if (abRHS == mbCompassEnabled)
        return;
    mbCompassEnabled = abRHS;
    // Enabling the compass also shows it. Disabling it leaves visibility as it was.
    if (abRHS)
        mbCompassVisible = true;
    Redraw();
}

void CArea::bAreaVisible(bool abRHS) {
    if (mpPic)
        mpPic->SetVisible(abRHS);
    if (mpStep)
        mpStep->SetVisible(abRHS && mrEdition.bAreaStepLabel);
}

void CArea::bCompassVisible(bool abRHS) {
    mbCompassVisible = abRHS;
    Redraw();
}

QString CArea::sDir() {
    // An unset direction reads as SW and is stored as SW. RefreshCompass, by contrast, turns an
    // unset direction into N.
    if (miDir == 0)
        miDir = dirSW;
    // Indexed by code in keypad order: 1 to 3 are SW, S, SE; 4 to 6 are W, H (the centre), E; 7 to
    // 9 are NW, N, NE.
    static const char* const asDir[] = {"", "SW", "S", "SE", "W", "H", "E", "NW", "N", "NE"};
    if (miDir < dirSW || miDir > dirNE)
        return QString();
    return QString::fromLatin1(asDir[miDir]);
}

// --- Values

float CArea::fRead(const plat::TextBox* apBox) const {
    // Starts at 0, so a missing box reads as 0.
    float fValue = 0;
    if (apBox)
        CAppWide::ExtractSingle(*apBox, fValue);
    return fValue;
}

void CArea::Write(plat::TextBox* apBox, float afValue) {
    if (apBox)
        apBox->SetText(mrCleaner.sFormatSng(afValue, true));
}

float CArea::fArea() {
    // Reading the area while the area box is empty first adds the typed rectangle, as a plus click
    // would. With 10 ft by 4 ft typed, the caller gets 40, not 0.
    if (mpTxtArea && mpTxtArea->Text().isEmpty())
        EvtCmdPlus_Click();
    return fRead(mpTxtArea);
}

void CArea::fArea(float afRHS) {
    Write(mpTxtArea, afRHS);
    // Setting the area also clears the four dimension boxes and resets the compass and plus
    // through Refresh.
    Refresh();
}

float CArea::fFt1() const {
    return fRead(mpFt1);
}
void CArea::fFt1(float afRHS) {
    Write(mpFt1, afRHS);
}
float CArea::fIn1() const {
    return fRead(mpIn1);
}
void CArea::fIn1(float afRHS) {
    Write(mpIn1, afRHS);
}
float CArea::fFt2() const {
    return fRead(mpFt2);
}
void CArea::fFt2(float afRHS) {
    Write(mpFt2, afRHS);
}
float CArea::fIn2() const {
    return fRead(mpIn2);
}
void CArea::fIn2(float afRHS) {
    Write(mpIn2, afRHS);
}

void CArea::CalcArea() {
    // Feet may be negative (a rectangle to take away); inches are not limited to 12.
    const float fLength = fRead(mpFt1) + fRead(mpIn1) / 12.0f;
    const float fOther = fRead(mpFt2) + fRead(mpIn2) / 12.0f;
    mpPanels->RectangleAdded(fLength, fOther);
    // The product adds to what the area box already holds, so repeated plus clicks sum several
    // rectangles.
    const float fSum = fRead(mpTxtArea) + fLength * fOther;
    Write(mpTxtArea, fSum);
}

// --- Controls

void CArea::LoadControls() {
    // Runs once, from the first Draw. The boxes, labels, plus and compass are loaded onto the
    // picture, so moving the picture carries them with it.
    frmMain& f = mrHost;
    // The widget picture has no border: its 56 pixels hold the 54-pixel compass whole.
    mpPic = &f.picCtla().Load();
    mpPic->SetBorderStyle(0);
    mpPic->SetBackColor(kWhite);
    mpPic->SetTag(QStringLiteral("area"));
    mpPic->SetScaleMode(plat::vbPixels);

    // The holder is a second blank picture styled like the widget. It stays hidden until
    // SetContainerTo leaves it in the panel the widget departs.
    mpHolder = &f.picCtla().Load();
    mpHolder->SetBorderStyle(0);
    mpHolder->SetBackColor(kWhite);
    mpHolder->SetScaleMode(plat::vbPixels);
    mpHolder->SetVisible(false);

    // New dimension boxes start 22 high on white.
    f.txtB().Design().SetHeight(22);
    f.txtB().Design().SetBackColor(kWhite);

    // The step label is loaded into the picture's container, beside the picture rather than inside
    // it. It starts hidden.
    mpStep = &mrRunTimeUI.rLoadLbl(mpPic->GetContainer(), QStringLiteral("area"));
    mpStep->SetVisible(false);

    mpFt1 = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
    mpIn1 = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
    mpFt2 = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
    mpIn2 = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
    mpTxtArea = &mrRunTimeUI.rLoadTxtB(mpPic, QString());
    mpFt1->SetHelpContextID(enInputSignedDecimal);
    mpFt2->SetHelpContextID(enInputSignedDecimal);
    mpIn1->SetHelpContextID(enInputDecimal);
    mpIn2->SetHelpContextID(enInputDecimal);
    mpTxtArea->SetHelpContextID(enInputDecimal);
    // Each box's number is kept in single precision: a larger one is refused.
    EntryRule::SetRange(*mpTxtArea, EntryRange::Single(QStringLiteral("The area")));
    EntryRule::SetRange(*mpFt1, EntryRange::Single(QStringLiteral("The length"), true));
    EntryRule::SetRange(*mpIn1, EntryRange::Single(QStringLiteral("The length's inches")));
    EntryRule::SetRange(*mpFt2, EntryRange::Single(QStringLiteral("The width or height"), true));
    EntryRule::SetRange(*mpIn2,
                        EntryRange::Single(QStringLiteral("The width's or height's inches")));
    mpTxtArea->SetTag(QStringLiteral("AreaBlueTxt"));
    mpTxtArea->SetBackColor(kAreaBlue);

    const char* asUnits[] = {"ft.", "in.", "ft.", "in."};
    // Unit labels are created in box order: feet 1, inches 1, feet 2, inches 2. Draw relies on
    // this order to pair each label with its box.
    for (int i = 0; i < 4; ++i) {
        mpUnits[i] = &mrRunTimeUI.rLoadLblPlain(mpPic, QStringLiteral("area"));
        mpUnits[i]->SetAutoSize(true);
        mpUnits[i]->SetCaption(QString::fromLatin1(asUnits[i]));
    }
    mpTimes = &mrRunTimeUI.rLoadLblPlain(mpPic, QStringLiteral("area"));
    mpTimes->SetFontSize(14);
    mpTimes->SetAutoSize(true);
    mpTimes->SetCaption(QStringLiteral("X"));
    mpLblArea = &mrRunTimeUI.rLoadLblPlain(mpPic, QStringLiteral("AreaLbl"));
    mpLblDim1 = &mrRunTimeUI.rLoadLblPlain(mpPic, QStringLiteral("Dim1Lbl"));
    mpLblDim2 = &mrRunTimeUI.rLoadLblPlain(mpPic, QStringLiteral("Dim2Lbl"));
    for (plat::Label* p : {mpLblArea, mpLblDim1, mpLblDim2})
        p->SetAutoSize(true);

    mpPlus = &mrRunTimeUI.rLoadCmdA(mpPic, QStringLiteral("AreaPlus"));
    mpPlus->SetCaption(QString());
    TurnRedPlusOff();
    // The plus is two pixels wider and taller than its image.
    mpPlus->SetWidth(static_cast<float>(f.ImageListArea().ImageWidth() + 2));
    mpPlus->SetHeight(static_cast<float>(f.ImageListArea().ImageHeight() + 2));
    mpPlus->SetBackColor(kWhite);

    // The six controls take consecutive tab indexes after the picture's own. With the picture at
    // 5, the area box gets 6 and the plus gets 11.
    int iTab = mpPic->TabIndex();
    for (plat::Control* p :
         std::initializer_list<plat::Control*>{mpTxtArea, mpFt1, mpIn1, mpFt2, mpIn2, mpPlus})
        p->SetTabIndex(++iTab);

    mpCompass = &f.picCtlB().Load(mpPic);
    mpCompass->SetBackColor(kWhite);
    mpCompass->SetScaleMode(plat::vbPixels);
    mpCompass->SetBorderStyle(0);
    // The compass keeps a fixed 62 × 54 pixel size, and Draw changes only its left edge.
    mpCompass->Move(20, 0, 62, 54);
    mpCompass->SetVisible(true);
    ShowCompassImage(4);

    // Later Draws skip LoadControls from here on. Dimension edits now turn the plus red.
    mbLoaded = true;
    mbChangeEnabled = true;
}

void CArea::Redraw() {
    // A right edge of 0 tells Draw to keep the widget where it already stands.
    int32_t l = 0;
    int32_t t = 0;
    int32_t r = 0;
    Draw(l, t, r);
}

void CArea::Draw(int32_t& alLeft, int32_t& alTop, int32_t& alRight) {
    if (!mbLoaded)
        LoadControls();
    if (!mrEdition.bAreaStepLabel) {
        // The picture stands at the top given; the panel captions it.
        if (alRight == 0) {
            // The picture's current edges, converted to whole twips, become the layout bounds.
            alLeft = plat::lCLng(mpPic->Left());
            alTop = plat::lCLng(mpPic->Top());
            alRight = plat::lCLng(mpPic->Left() + mpPic->Width());
        }
    } else {
        // With a step label, the label takes the given top and the picture goes one label height
        // below it. alTop is updated, so the caller sees the picture's top.
        if (alRight == 0) {
            alLeft = plat::lCLng(mpStep->Left());
            alTop = plat::lCLng(mpStep->Top());
            alRight = plat::lCLng(mpStep->Left() + mpStep->Width());
        }
        mpStep->Move(static_cast<float>(alLeft), static_cast<float>(alTop),
                     static_cast<float>(alRight - alLeft),
                     static_cast<float>(CRunTimeUI::lLblHt()));
        alTop = plat::lCLng(alTop + mpStep->Height());
    }

    const double dPixel = plat::Screen::TwipsPerPixelX();
    // The width is in pixels, because the picture's children are placed in pixels.
    const double dWidth = alRight / dPixel - alLeft / dPixel;
    int32_t lCompassLeft = 0;
    int32_t lX0 = 0;
    if (mbCompassVisible) {
        mpCompass->SetVisible(true);
        // For a 495 pixel width, the compass starts at (495 - 395) / 2 = 50 and the fields at 132.
        // Without the compass, the fields start at (495 - 313) / 2 = 91.
        lCompassLeft = plat::lCLng((dWidth - kCompassSpan) / 2);
        lX0 = lCompassLeft + kCompassToFields;
    } else {
        mpCompass->SetVisible(false);
        lX0 = plat::lCLng((dWidth - kFieldsSpan) / 2);
    }
    const float fHeight =
        static_cast<float>(plat::lCLng(kPictureHeight * plat::Screen::TwipsPerPixelY()));
    mpCompass->SetLeft(static_cast<float>(lCompassLeft));
    const float fUnitTop = static_cast<float>(plat::lCLng(kUnitBaseline - mpUnits[0]->Height()));

    const float fLeft = static_cast<float>(alLeft);
    const float fTop = static_cast<float>(alTop);
    const float fWidth = static_cast<float>(alRight - alLeft);
    // The holder gets the same rectangle as the picture, so once left behind it covers exactly
    // where the widget was.
    mpPic->Move(fLeft, fTop, fWidth, fHeight);
    mpHolder->Move(fLeft, fTop, fWidth, fHeight);

    // Each control is placed from the right edge of the one before it. With fX0 at 132, the area
    // box spans 132 to 192 and the plus starts at 204.
    auto right = [](const plat::Control* p) { return p->Left() + p->Width(); };
    const float fX0 = static_cast<float>(lX0);
    mpTxtArea->Move(fX0, 10, 60, 16);
    mpPlus->Move(fX0 + 72, 8);
    mpFt1->Move(right(mpPlus) + 12, 10, 32, 16);
    mpIn1->Move(right(mpFt1) + 18, 10, 25, 16);
    mpTimes->Move(right(mpIn1) + 18, 8);
    mpFt2->Move(right(mpTimes) + 12, 10, 32, 16);
    mpIn2->Move(right(mpFt2) + 18, 10, 25, 16);
    const plat::TextBox* apUnitBoxes[] = {mpFt1, mpIn1, mpFt2, mpIn2};
    for (int i = 0; i < 4; ++i)
        mpUnits[i]->Move(right(apUnitBoxes[i]) + 2, fUnitTop);

    mpLblArea->SetCaption(QStringLiteral("A r e a"));
    mpLblDim1->SetCaption(QStringLiteral("L e n g t h"));
    // The second caption reads Width or Height according to mbALW.
    mpLblDim2->SetCaption(mbALW ? QStringLiteral("W i d t h") : QStringLiteral("H e i g h t"));

    auto centred = [](float afSpanLeft, float afSpan, const plat::Label* apCaption) {
        // Centres a caption under a span, one pixel left of centre. A 40 pixel caption under the
        // 60 pixel area box at 132 lands at 132 + 10 - 1 = 141.
        return static_cast<float>(plat::lCLng(afSpanLeft + (afSpan - apCaption->Width()) / 2 - 1));
    };
    const float fCaptionTop = mpTxtArea->Top() + mpTxtArea->Height() + 3;
    mpLblArea->Move(centred(mpTxtArea->Left(), mpTxtArea->Width(), mpLblArea), fCaptionTop);
    // Each dimension caption spans from its feet box to the end of its inches unit label.
    mpLblDim1->Move(centred(mpFt1->Left(), right(mpUnits[1]) - mpFt1->Left(), mpLblDim1),
                    fCaptionTop);
    mpLblDim2->Move(centred(mpFt2->Left(), right(mpUnits[3]) - mpFt2->Left(), mpLblDim2),
                    fCaptionTop);

    RefreshCompass();
}

// --- Compass

void CArea::ShowCompassImage(int aiImage) {
    if (!mpCompass)
        return;
    // The image in use is kept in miCompassImage, which is 0 when the compass is blank.
    if (aiImage < 1 || aiImage > plat::kCompassImageCount) {
        // A direction the component wrote unchecked: no view rather than a wrong one.
        miCompassImage = 0;
        mpCompass->SetPicture(QPixmap());
        return;
    }
    miCompassImage = aiImage;
    // Drawn when the compass first shows: at start-up the widget is laid out hidden, and
    // the images' text would pull in the font machinery before the first window needs it.
    const frmMain* pHost = &mrHost;
    mpCompass->SetPicture([pHost, aiImage] { return pHost->ImageListCompass().Pixmap(aiImage); });
}

void CArea::RefreshCompass() {
    if (mbCompassEnabled) {
        // An unset direction becomes N on an enabled compass.
        if (miDir == 0)
            miDir = dirN;
        ShowCompassImage(miDir);
    } else {
        // Direction N (8) shows image 17 while disabled. A result above kCompassImageCount blanks
        // the compass.
        ShowCompassImage(miDir + kDisabledCompassOffset);
    }
}

void CArea::EvtPicCompass_Click(float afX, float afY) {
    if (!mbCompassEnabled)
        return;
    // A button released outside the compass gives no direction.
    if (afX < 0 || afX > 68 || afY < 0 || afY > 55)
        return;
    // A click at (30, 10) has y ≤ 16, giving base 6, and 22 < x ≤ 41, giving column 2: code 8, N.
    // A click at (60, 50) gives 0 + 3 = 3, SE.
    int iBase = 0;
    if (afY <= 16)
        iBase = 6;
    else if (afY <= 36)
        iBase = 3;
    int iColumn = 3;
    if (afX <= 22)
        iColumn = 1;
    else if (afX <= 41)
        iColumn = 2;
    const int iCode = iBase + iColumn;
    const CItem* pItem = rController().pObjInView();
    // With no item in view, no type can face up, so the centre is refused.
    const bool bFacesUp = pItem && mrEdition.AreaWidget(pItem->iType()).bFacesUp;
    if (iCode == dirH && !bFacesUp) {
        // The centre stands for horizontal, which only a type that may face up can take.
        ShowCompassImage(miDir);
        return;
    }
    // For face-up types, the skylight angles are refilled for the new direction before miDir takes
    // it.
    if (bFacesUp)
        mpPanels->RefillSkylightAngles(iCode);
    miDir = iCode;
    ShowCompassImage(iCode);
    rController().AdjustRedACD(true);
}

// --- Set-up per type and moving between panels

void CArea::Prepare(const CItem& arItem) {
    using Compass = EditionAreaWidget::Compass;
    const int iType = arItem.iType();
    // The edition's row for the type decides visibility, dimension captions and compass mode.
    const EditionAreaWidget row = mrEdition.AreaWidget(iType);
    if (!row.bShown) {
        bAreaVisible(false);
        return;
    }
    bAreaVisible(true);
    if (row.bLengthWidth)
        bALW(true);
    else
        bALH(true);
    switch (row.compass) {
    case Compass::Hidden:
        bCompassVisible(false);
        break;
    case Compass::Disabled:
        bCompassEnabled(false);
        bCompassVisible(true);
        break;
    case Compass::Enabled:
    case Compass::EnabledRedrawn:
        bCompassEnabled(true);
        bCompassVisible(true);
        // bCompassVisible redraws in every case, and each Draw ends by refreshing the compass
        // image.
        if (row.compass == Compass::EnabledRedrawn)
            RefreshCompass();
        break;
    }
    sCaption(mpPanels->sAreaCaption(iType));
    TurnRedPlusOff();
    // SetContainerTo ignores a null frame and the frame the widget already sits in.
    SetContainerTo(mpPanels->pTypeFrame(iType));
}

void CArea::SetContainerTo(plat::Container* apContainer) {
    if (!mpPic || !apContainer || mpPic->GetContainer() == apContainer)
        return;
    // The panel left behind keeps a blank white area where the widget was.
    plat::Container* pOld = mpPic->GetContainer();
    mpHolder->SetVisible(false);
    mpHolder->SetContainer(pOld);
    mpHolder->Move(mpPic->Left(), mpPic->Top(), mpPic->Width(), mpPic->Height());
    // The holder shows only when the old container is a panel, not the main form itself.
    if (pOld && pOld->ContainerName() != QLatin1String("frmMain"))
        mpHolder->SetVisible(true);
    mpPic->SetContainer(apContainer);
    // The step label moves with the picture, but the holder stays behind.
    mpStep->SetContainer(apContainer);
}

// --- Plus button, boxes and labels

void CArea::Refresh() {
    // Change events are muted while the boxes are cleared, so clearing never turns the plus red.
    // The area box keeps its value.
    mbChangeEnabled = false;
    for (plat::TextBox* p : {mpFt1, mpIn1, mpFt2, mpIn2})
        if (p)
            p->SetText(QString());
    RefreshCompass();
    TurnRedPlusOff();
    mbChangeEnabled = true;
}

void CArea::SetTheFocus() {
    if (mpFt1 && mpFt1->Visible())
        mpFt1->SetFocus();
}

void CArea::TurnRedPlusOff(plat::CommandButton* apButton) {
    // A null button stands for the widget's own plus.
    plat::CommandButton* p = apButton ? apButton : mpPlus;
    if (p)
        p->SetPicture(mrHost.ImageListArea().Pixmap(kPlusImage));
}

void CArea::TurnRedPlusOn(plat::CommandButton& arButton) {
    arButton.SetPicture(mrHost.ImageListArea().Pixmap(kPlusRedImage));
}

void CArea::EvtTxtArea_Change(plat::TextBox& arBox) {
    // Only a non-empty edit to a box other than the area box turns the plus red. Emptying a box
    // leaves the plus as it is.
    if (mbChangeEnabled && &arBox != mpTxtArea && !arBox.Text().isEmpty() && mpPlus)
        TurnRedPlusOn(*mpPlus);
}

void CArea::EvtCmdPlus_Click() {
    // Change events are muted while the area box is rewritten. The plus is then reset, and focus
    // goes to the first feet box for the next rectangle.
    mbChangeEnabled = false;
    CalcArea();
    TurnRedPlusOff();
    mbChangeEnabled = true;
    SetTheFocus();
}

void CArea::EvtLbl_DblClick(plat::Label& arLabel) {
    // Clears a feet box, or the area box, together with its inches partner if there is one, then
    // focuses it for new entry.
    auto empty = [](plat::TextBox* apFeet, plat::TextBox* apInches) {
        apFeet->SetText(QString());
        if (apInches)
            apInches->SetText(QString());
        apFeet->SetFocus();
    };
    if (&arLabel == mpLblArea)
        empty(mpTxtArea, nullptr);
    else if (&arLabel == mpLblDim1)
        empty(mpFt1, mpIn1);
    else if (&arLabel == mpLblDim2)
        empty(mpFt2, mpIn2);
    // The plus is reset only when all four dimension boxes are empty; the area box does not count.
    bool bAllEmpty = true;
    for (const plat::TextBox* p : {mpFt1, mpIn1, mpFt2, mpIn2})
        bAllEmpty = bAllEmpty && p->Text().isEmpty();
    if (bAllEmpty)
        TurnRedPlusOff();
}
