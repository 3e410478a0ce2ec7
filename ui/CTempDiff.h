#pragma once
// The actual-temperature-difference entry of a partition: a caption, "Winter" and
// "Summer" labels and two editable lists of whole degrees F ("0" to "50" in steps of 5),
// grouped in a frame of their own that the panel shows only while the component is a
// partition. The lists take only digits; a value that is not among the items may be
// typed. The caption's text and tag are the program's (the tag keys its help text).

#include <cstdint>
#include <memory>
#include <QString>

class CRunTimeUI;
class frmMain;

namespace plat {
class ComboBox;
class Container;
class Frame;
class Label;
} // namespace plat

// The caption above the two lists and its tag ("" for none).
struct TempDiffCaption {
    QString sText;
    QString sTag;
};

class CTempDiff {
public:
    CTempDiff(frmMain& arMain, CRunTimeUI& arRunTimeUI, TempDiffCaption aCaption);
    ~CTempDiff();
    CTempDiff(const CTempDiff&) = delete;
    CTempDiff& operator=(const CTempDiff&) = delete;

    // A new widget with its controls made in the container (the panel's frame).
    static std::unique_ptr<CTempDiff> rLoadTD(frmMain& arMain, CRunTimeUI& arRunTimeUI,
                                              TempDiffCaption aCaption,
                                              plat::Container* apContainer);

    // Shows or hides the frame, and with it the whole widget.
    void bVisible(bool abRHS);
    bool bVisible() const;
    plat::Frame* rTempDiffFra() const { return mpFrame; }
    QString sWinterTD() const;
    void sWinterTD(const QString& asRHS);
    QString sSummerTD() const;
    void sSummerTD(const QString& asRHS);

    // The caption above the two lists and its tag, now or once the controls exist.
    void SetCaption(const TempDiffCaption& aCaption);

    // Makes the frame (hidden) in the container and the controls inside it; once only.
    void LoadControls(plat::Container* apContainer);
    // Lays the widget out at (left, top), width twips: two columns half as wide as the
    // width less a 20-twip gap. Loads the controls first when needed.
    void Draw(int32_t alLeft, int32_t alTop, int32_t alWidth, plat::Container* apContainer);
    // The width of each column for a widget width, whole twips with halves to even.
    static int32_t lHalfWidth(int32_t alWidth);

    plat::Label* rCaption() const { return mpCaption; }
    plat::Label* rWinterLabel() const { return mpWinterLbl; }
    plat::Label* rSummerLabel() const { return mpSummerLbl; }
    plat::ComboBox* rWinterList() const { return mpWinter; }
    plat::ComboBox* rSummerList() const { return mpSummer; }

    static constexpr int32_t kColumnGap = 20;

private:
    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    TempDiffCaption mCaption;
    bool mbLoaded = false;
    plat::Frame* mpFrame = nullptr;
    plat::Label* mpCaption = nullptr;
    plat::Label* mpWinterLbl = nullptr;
    plat::Label* mpSummerLbl = nullptr;
    plat::ComboBox* mpWinter = nullptr;
    plat::ComboBox* mpSummer = nullptr;
};
