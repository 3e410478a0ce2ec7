#pragma once
// The area entry widget: one set of controls, made once for the run and moved into the
// panel of every area-bearing component (ceiling, floor, door, glass door, window,
// skylight, wall). A white picture box holds the area box, two dimension pairs of feet
// and inches, a plus button that adds the rectangle of the dimensions to the area, and a
// compass for the direction walls and skylights face; a step label above it carries the
// panel's first step. Positions inside the picture are pixels; everything outside twips.
//
// The plus button lights red while typed dimensions have not been added yet. Areas are
// summed in single precision and shown with the number format's trailing blank; an area
// below 0.1 shows an empty box, which reads as 0.

#include "model/Enums.h"
#include "ui/IEntryPanels.h"

#include <cstdint>
#include <QString>

class CCleaner;
class CItem;
class CRunTimeUI;
class IMainController;
class frmMain;
struct Edition;

namespace plat {
class CommandButton;
class Container;
class Label;
class PictureBox;
class TextBox;
} // namespace plat

class CArea {
public:
    // Keeps the host window and its helpers; makes no control (the first Draw does).
    CArea(frmMain& arHost, CRunTimeUI& arRunTimeUI, const CCleaner& arCleaner,
          const Edition& arEdition);
    ~CArea();
    CArea(const CArea&) = delete;
    CArea& operator=(const CArea&) = delete;

    // What the widget needs of the program's panels (a type's step caption and frame, the
    // skylight angles, the rectangles added), made after it and installed once by start-up;
    // until then the named null, which has no panels.
    void Install(IAreaPanels& arPanels) { mpPanels = &arPanels; }
    IAreaPanels& rPanels() const { return *mpPanels; }

    // --- Caption modes: length x width (ceilings, floors, skylights) or length x height.
    bool bALW() const { return mbALW; }
    void bALW(bool abRHS);
    bool bALH() const { return mbALH; }
    void bALH(bool abRHS);

    // The widget picture's bottom in its container's twips.
    int32_t lBottom() const;
    // The step label's caption.
    void sCaption(const QString& asRHS);

    bool bCompassEnabled() const { return mbCompassEnabled; }
    void bCompassEnabled(bool abRHS);
    bool bChangeEnabled() const { return mbChangeEnabled; }
    void bChangeEnabled(bool abRHS) { mbChangeEnabled = abRHS; }
    // Shows or hides the picture and the step label together.
    void bAreaVisible(bool abRHS);
    bool bCompassVisible() const { return mbCompassVisible; }
    void bCompassVisible(bool abRHS);

    // The direction code; written unchecked and without redrawing the compass.
    int iDir() const { return miDir; }
    void iDir(int aiRHS) { miDir = aiRHS; }
    // The compass text of iDir ("SW" ... "NE", "H"); an unset direction becomes SW (1).
    QString sDir();

    // The widget picture (null until the controls exist): controls inside it belong to
    // this widget.
    plat::PictureBox* rPicArea() const { return mpPic; }

    // Reading adds the typed rectangle first when the area box is exactly empty.
    float fArea();
    void fArea(float afRHS);
    float fFt1() const;
    void fFt1(float afRHS);
    float fIn1() const;
    void fIn1(float afRHS);
    float fFt2() const;
    void fFt2(float afRHS);
    float fIn2() const;
    void fIn2(float afRHS);

    // Area += (ft1 + in1 / 12) x (ft2 + in2 / 12), written back formatted.
    void CalcArea();
    // Lays the widget out from (left, top) between left and right, twips; a right of 0
    // takes the step label's place. Writes back the values used (top advanced by the step
    // label's height).
    void Draw(int32_t& alLeft, int32_t& alTop, int32_t& alRight);
    // A click on the compass at (x, y) pixels of the compass picture.
    void EvtPicCompass_Click(float afX, float afY);
    // Sets the widget up for the item's type as the edition's per-type row says and moves
    // it into the type's panel frame; a type without the widget only hides it.
    void Prepare(const CItem& arItem);
    void Refresh();
    void RefreshCompass();
    void SetTheFocus();
    // The plus look on a button (the widget's own when none is given) or the red one.
    void TurnRedPlusOff(plat::CommandButton* apButton = nullptr);
    void TurnRedPlusOn(plat::CommandButton& arButton);
    void EvtTxtArea_Change(plat::TextBox& arBox);
    void EvtCmdPlus_Click();
    void EvtLbl_DblClick(plat::Label& arLabel);
    void SetContainerTo(plat::Container* apContainer);

    // --- The controls, for the controller and tests (null until the first Draw).
    plat::Label* rStepLabel() const { return mpStep; }
    plat::TextBox* rTxtArea() const { return mpTxtArea; }
    plat::TextBox* rTxtFt1() const { return mpFt1; }
    plat::TextBox* rTxtIn1() const { return mpIn1; }
    plat::TextBox* rTxtFt2() const { return mpFt2; }
    plat::TextBox* rTxtIn2() const { return mpIn2; }
    plat::CommandButton* rCmdPlus() const { return mpPlus; }
    plat::PictureBox* rPicCompass() const { return mpCompass; }
    plat::PictureBox* rPicHolder() const { return mpHolder; }
    plat::Label* rLblArea() const { return mpLblArea; }
    plat::Label* rLblDim1() const { return mpLblDim1; }
    plat::Label* rLblDim2() const { return mpLblDim2; }
    plat::Label* rLblUnit(int aiIndex) const { return mpUnits[aiIndex]; }
    plat::Label* rLblTimes() const { return mpTimes; }
    // The compass image on show (1 to 18), 0 for none.
    int iCompassImage() const { return miCompassImage; }

private:
    // The controller the main window forwards to (its named null until start-up installs
    // it): the component in view (skylight or not) and the red Add/Change.
    IMainController& rController() const;
    void LoadControls();
    void Redraw();
    void ShowCompassImage(int aiImage);
    float fRead(const plat::TextBox* apBox) const;
    void Write(plat::TextBox* apBox, float afValue);

    frmMain& mrHost;
    CRunTimeUI& mrRunTimeUI;
    const CCleaner& mrCleaner;
    const Edition& mrEdition;
    IAreaPanels* mpPanels = &CNoEntryPanels::rShared();

    bool mbALW = true;
    bool mbALH = false;
    bool mbLoaded = false;
    bool mbChangeEnabled = false;
    bool mbCompassEnabled = true;
    bool mbCompassVisible = false;
    int miDir = 0; // not yet set
    int miCompassImage = 0;

    plat::PictureBox* mpPic = nullptr;
    plat::PictureBox* mpHolder = nullptr;
    plat::Label* mpStep = nullptr;
    plat::TextBox* mpFt1 = nullptr;
    plat::TextBox* mpIn1 = nullptr;
    plat::TextBox* mpFt2 = nullptr;
    plat::TextBox* mpIn2 = nullptr;
    plat::TextBox* mpTxtArea = nullptr;
    plat::Label* mpUnits[4] = {};
    plat::Label* mpTimes = nullptr;
    plat::Label* mpLblArea = nullptr;
    plat::Label* mpLblDim1 = nullptr;
    plat::Label* mpLblDim2 = nullptr;
    plat::CommandButton* mpPlus = nullptr;
    plat::PictureBox* mpCompass = nullptr;
};
