#pragma once
// The slab perimeter entry widget: one set of controls for the run, shown on the floor
// panel while the floor is a slab. A white picture box holds the total box and four
// length boxes joined by "+" signs; the plus button adds the four lengths to the total
// and empties them, so the next lengths can be typed at once. Positions inside the
// picture are pixels. A negative total reads as 0.

#include "ui/IEntryPanels.h"

#include <cstdint>
#include <QString>

class CArea;
class CCleaner;
class CItem;
class CRunTimeUI;
class frmMain;

namespace plat {
class CommandButton;
class Label;
class PictureBox;
class TextBox;
} // namespace plat

class CPerimeter {
public:
    // Keeps the host window and its helpers; makes no control (the first Draw does). The
    // area widget switches the plus button's two looks.
    CPerimeter(frmMain& arHost, CRunTimeUI& arRunTimeUI, const CCleaner& arCleaner, CArea& arArea);
    ~CPerimeter();
    CPerimeter(const CPerimeter&) = delete;
    CPerimeter& operator=(const CPerimeter&) = delete;

    // What the widget needs of the program's panels (a new layout of the panel in view),
    // made after it and installed once by start-up; until then the named null, which has
    // no panels.
    void Install(IPerimeterPanels& arPanels) { mpPanels = &arPanels; }

    // --- What the floor panel installs when it is built
    // The floor panel's step label, shown and hidden with the widget.
    void SetStepLabel(plat::Label* apLabel) { mpStep = apLabel; }

    bool bPerimVisible() const;
    // Shows or hides the widget and its step label; on a small main window a change lays
    // the floor panel out again so that it makes or gives back the room.
    void bPerimVisible(bool abRHS);
    // The widget picture (null until the controls exist).
    plat::PictureBox* rPicPerim() const { return mpPic; }
    float fPerim();
    void fPerim(float afRHS);

    // Lays the widget out between left and right at top, twips; the values stay unchanged.
    void Draw(const int32_t& alLeft, const int32_t& alTop, const int32_t& alRight);
    void EvtLbl_DblClick(plat::Label& arLabel);
    void EvtCmdPlus_Click();
    // Total += the four lengths, written back formatted.
    void CalcPerim();
    void EvtTxtPerim_Change(plat::TextBox& arBox);
    void Refresh();

    // --- The controls, for the controller and tests (null until the first Draw).
    plat::TextBox* rTxtTotal() const { return mpTotal; }
    plat::TextBox* rTxtLength(int aiIndex) const { return mpLengths[aiIndex]; }
    plat::CommandButton* rCmdPlus() const { return mpPlus; }
    plat::Label* rLblPerim() const { return mpLblPerim; }
    plat::Label* rLblLengths() const { return mpLblLengths; }
    plat::Label* rLblUnit(int aiIndex) const { return mpUnits[aiIndex]; }
    plat::Label* rLblPlusSign(int aiIndex) const { return mpSigns[aiIndex]; }

private:
    void LoadControls();
    void EmptyLengths();

    frmMain& mrHost;
    CRunTimeUI& mrRunTimeUI;
    const CCleaner& mrCleaner;
    CArea& mrArea;
    IPerimeterPanels* mpPanels = &CNoEntryPanels::rShared();

    bool mbLoaded = false;
    bool mbChangeEnabled = false;
    float mfPerim = 0;

    plat::PictureBox* mpPic = nullptr;
    plat::Label* mpStep = nullptr;
    plat::TextBox* mpLengths[4] = {};
    plat::TextBox* mpTotal = nullptr;
    plat::Label* mpUnits[4] = {};
    plat::Label* mpSigns[3] = {};
    plat::Label* mpLblPerim = nullptr;
    plat::Label* mpLblLengths = nullptr;
    plat::CommandButton* mpPlus = nullptr;
};
