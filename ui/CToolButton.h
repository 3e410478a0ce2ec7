#pragma once
// One bar of command buttons in a picture box: it remembers the buttons put into it with
// their natural widths (caption width in the bar's font + 300 twips) and lays them out in
// one row, or in two when the bar may wrap and the buttons do not fit. Narrow buttons are
// stretched to an equal share of the row, in whole pixels (some a pixel less, so that a
// share rounded up never carries the row past the bar's edge); wide ones keep their
// natural width. All sizes are twips.

#include <cstdint>
#include <vector>

namespace plat {
class CommandButton;
class PictureBox;
} // namespace plat

class CToolButton {
public:
    // Set before buttons are added.
    void bTwoRowsAllowed(bool abRHS) { mbTwoRowsAllowed = abRHS; }
    bool bTwoRowsAllowed() const { return mbTwoRowsAllowed; }

    // Appends a button that already sits in the bar's picture box (its container).
    void LoadButtonArray(plat::CommandButton& arButton);
    // Lays the bar out for its current width; sets the bar's height to one or two rows.
    void ReDraw();

    int iCount() const { return static_cast<int>(mButtons.size()); }
    // The last index of the top row when the bar wraps.
    int iLastDexOnTop() const { return miLastDexOnTop; }
    // Whether the last ReDraw used two rows.
    bool bTwoRows() const { return mbTwoRows; }
    std::int16_t iNaturalWidth(int aiIndex) const { return mButtons[aiIndex].iNatural; }

private:
    struct Entry {
        plat::CommandButton* pButton;
        std::int16_t iNatural;
        bool bStretch;
    };
    void ComputeSplit();
    void LayoutRow(int aiFrom, int aiTo);
    std::int32_t lToWholePixel(double adTwips) const;

    plat::PictureBox* mpBar = nullptr;
    std::vector<Entry> mButtons;
    bool mbTwoRowsAllowed = false;
    bool mbTwoRows = false;
    int miLastDexOnTop = 0;
    std::int16_t miAvailable = 0;
};
