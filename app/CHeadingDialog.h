#pragma once
// The heading dialog: the report heading's lines 2 to 4 (the company lines 0 and 1 shown
// greyed), or one line of a program's own (the residential slogan), in one modeless window
// (frmHeading) whose controls are made at every opening through the run-time control
// factories. OK stores what the boxes hold and writes it; OK and Cancel close the dialog.
// The program's core makes it with what it uses; the settings keep the heading lines.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <QString>

class CModel;
class CRunTimeUI;
class CSettings;
class frmHeading;

namespace plat {
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace plat

class CHeadingDialog {
public:
    // arSettings keeps the heading lines and the program's name; arRunTimeUI makes the
    // dialog's controls; arModel capitalises names and holds the id generator. All outlive
    // the dialog.
    CHeadingDialog(CSettings& arSettings, CRunTimeUI& arRunTimeUI, CModel& arModel);
    ~CHeadingDialog();
    CHeadingDialog(const CHeadingDialog&) = delete;
    CHeadingDialog& operator=(const CHeadingDialog&) = delete;

    // One line a program asks for with this dialog: the window's caption, the instruction
    // above the box and the label before it, the line shown when it opens and where OK
    // puts the box's text (stored and written).
    struct OneLine {
        QString sCaption;
        QString sInstruction;
        QString sLabel;
        std::function<QString()> text;
        std::function<void(const QString&)> store;
    };

    // Open the dialog for heading lines 2 to 4, or for the one line (which outlives the
    // dialog). While it is open the same command brings it to the front; another one
    // closes it as Cancel does and opens the one asked for.
    void EV_StoreHeading();
    void OpenLine(const OneLine& arLine);
    // OK stores what the boxes hold and writes it; OK and Cancel close the dialog.
    void EV_CmdClick(plat::CommandButton& arButton);
    // F8: box 0 capitalised word by word; Shift+Ctrl+F3: the id generator's settings are
    // cleared after a notice; a key the program added (AddFirstLineKey): box 0 by its
    // format. A key held with Super or Hyper rewrites no box.
    void EV_KeyUp(int aiKeyCode, int aiShift);
    void EV_TxtGotFocus(plat::TextBox&) {}
    // A function key that rewrites a non-empty first box, trimmed and capitalised word by
    // word, by the program's format (F8 and Shift+Ctrl+F3 are every program's).
    void AddFirstLineKey(int aiKeyCode, std::function<QString(const QString&)> aFormat);

    // The dialog window (loaded while the dialog is open).
    frmHeading& rHeadingForm();
    // The dialog's controls while it is open (row i: label and box).
    plat::Frame* pFrame() const { return mpFrame; }
    plat::Label* pInstruction() const { return mpInstruction; }
    plat::Label* pRowLabel(int i) const { return mapRowLabel[static_cast<size_t>(i)]; }
    plat::TextBox* pRowBox(int i) const { return mapRowBox[static_cast<size_t>(i)]; }
    plat::CommandButton* pOK() const { return mpOK; }
    plat::CommandButton* pCancel() const { return mpCancel; }

private:
    // Heading lines when null, else the one line.
    void OpenDialog(const OneLine* apLine);
    void LoadDialogControls();
    void DrawDialog();
    // Stores what the boxes hold and writes it.
    void StoreFromScreen();
    void ClearLUID();
    // Box 0, when not empty, by the format (given the box capitalised); the focus goes
    // to the first editable heading line.
    void FormatFirstLine(const std::function<QString(const QString&)>& aFormat);
    // Box 0 trimmed and capitalised word by word; false when it is empty.
    bool bCapitalisedBox0(QString& asTextBkt);
    void ForgetDialogControls();

    CSettings& mrSettings;
    CRunTimeUI& mrRunTimeUI;
    CModel& mrModel;
    std::unique_ptr<frmHeading> mpForm;
    // The one line while the dialog is open for it; null for the heading lines.
    const OneLine* mpLine = nullptr;
    plat::Frame* mpFrame = nullptr;
    plat::Label* mpInstruction = nullptr;
    std::array<plat::Label*, 5> mapRowLabel{};
    std::array<plat::TextBox*, 5> mapRowBox{};
    plat::CommandButton* mpOK = nullptr;
    plat::CommandButton* mpCancel = nullptr;
    std::map<int, std::function<QString(const QString&)>> mFirstLineKeys;
};
