#pragma once
// The volume widget of the Infiltration panel, one for the run: a small calculator for the
// conditioned volume in cubic feet. The volume may be typed into its box, or built up
// from pieces added with the plus button: floor area x height (mode 2, the start) or
// length x width x height (mode 1); the switch button changes the mode and Suggest fills
// the piece boxes from the walls and floors entered so far in the run (the longest length,
// the shortest width, the mean wall height). Positions inside its picture are pixels.
//
// The suggestions last for the whole run, across jobs. The count of wall heights stops at
// 32,767, so the mean stays stable (later heights still pull it at that weight).

#include <cstdint>
#include <QString>

class CAppWideC;
class CCleaner;
class CRunTimeUI;
class frmMain;

namespace plat {
class CommandButton;
class Control;
class Label;
class PictureBox;
class TextBox;
} // namespace plat

class CVolume {
public:
    // arStore: the job, whose floor area Suggest gives in mode 2.
    CVolume(frmMain& arForm, CRunTimeUI& arRunTimeUI, const CCleaner& arCleaner,
            const CAppWideC& arStore);
    CVolume(const CVolume&) = delete;
    CVolume& operator=(const CVolume&) = delete;

    plat::PictureBox* rPicVolume() const { return mpPic; }
    plat::CommandButton* rVolCmdPlus() const { return mpPlus; }
    // Whether the control is one of the widget's own (inside its picture).
    bool bHolds(const plat::Control& arCtl) const;

    // Reads the volume box (blank or not a number: 0; negative: 0).
    float fVolume();
    void fVolume(float afRHS);
    int iMode() const { return miMode; }

    // Lays the widget out from (left, top) to right, twips; creates its controls first.
    // A left of -1 lays it out where it stands and writes its place back.
    void Draw(int32_t& alLeft, int32_t& alTop, int32_t& alRight);
    void EvtLbl_DblClick(plat::Label& arLabel);
    void EvtCmdSwitch_Click();
    void EvtCmdPlus_Click();
    void EvtCmdSuggest_Click();
    void EvtTxtVolume_Change(plat::TextBox& arBox);
    // Adds the current piece to the volume and shows it.
    void CalcVolume();
    // Shows the volume and empties the length, width and height boxes.
    void Refresh();
    // A wall's length and height or a floor side (height 0), whole feet.
    void SetSuggestions(int32_t alLength, int32_t alHeight);
    void SetTheFocus();

    int32_t lSugLength() const { return mlSugLength; }
    int32_t lSugWidth() const { return mlSugWidth; }
    int32_t lSugHeight() const { return mlSugHeight; }
    int iHeightCount() const { return miHeightCount; }

    // --- The controls, for the controller and tests (null until the first Draw).
    plat::TextBox* rTxtLength() const { return mpLength; }
    plat::TextBox* rTxtWidth() const { return mpWidth; }
    plat::TextBox* rTxtHeight() const { return mpHeight; }
    plat::TextBox* rTxtArea() const { return mpArea2; }
    plat::TextBox* rTxtVolume() const { return mpVolume; }
    plat::Label* rLblUnit(int aiIndex) const { return mpUnits[aiIndex]; }
    plat::Label* rLblAreaUnit() const { return mpAreaUnit; }
    plat::Label* rLblTimes(int aiIndex) const { return mpTimes[aiIndex]; }
    plat::Label* rLblVolume() const { return mpLblVolume; }
    plat::Label* rLblMode1() const { return mpLblMode1; }
    plat::Label* rLblMode2() const { return mpLblMode2; }
    plat::CommandButton* rCmdSwitch() const { return mpSwitch; }

    // The left and top the widget is drawn at once by start-up, twips.
    static constexpr int32_t kStartLeft = 2310;
    static constexpr int32_t kStartTop = 500;
    static constexpr int32_t kStartRight = 9570;

private:
    void LoadControls();
    float fRead(const plat::TextBox* apBox) const;
    // The plus button's normal ("Plus") or red ("PlusRed") image.
    void TurnPlus(bool abRed);

    frmMain& mrForm;
    CRunTimeUI& mrRunTimeUI;
    const CCleaner& mrCleaner;
    const CAppWideC& mrStore;

    bool mbControlsLoaded = false;
    bool mbEventsOn = false;
    int miMode = 2;
    float mfVolume = 0;
    float mfLength = 0;
    float mfWidth = 0;
    float mfHeight = 0;
    float mfArea = 0;
    int32_t mlSugLength = 0;
    int32_t mlSugWidth = 0;
    int32_t mlSugHeight = 0;
    int miHeightCount = 0;

    plat::PictureBox* mpPic = nullptr;
    plat::TextBox* mpLength = nullptr;
    plat::TextBox* mpWidth = nullptr;
    plat::TextBox* mpHeight = nullptr;
    plat::TextBox* mpArea2 = nullptr;
    plat::TextBox* mpVolume = nullptr;
    plat::Label* mpUnits[3] = {};
    plat::Label* mpAreaUnit = nullptr;
    plat::Label* mpTimes[2] = {};
    plat::Label* mpLblVolume = nullptr;
    plat::Label* mpLblMode1 = nullptr;
    plat::Label* mpLblMode2 = nullptr;
    plat::CommandButton* mpPlus = nullptr;
    plat::CommandButton* mpSwitch = nullptr;
    plat::CommandButton* mpSuggest = nullptr;
};
