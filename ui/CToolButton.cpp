/*
 * Lays out a bar of command buttons held in a picture box. LoadButtonArray records each button
 * with its natural width and, when wrapping is allowed, moves the split between the rows. ReDraw
 * reads the bar's width, chooses one or two rows and calls LayoutRow for each row. LayoutRow takes
 * buttons that are already as wide as the equal share out of the stretch pool, works out the share
 * again for the rest, and then trims any overflow caused by rounding.
 */
#include "ui/CToolButton.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

void CToolButton::LoadButtonArray(plat::CommandButton& arButton) {
    // The bar is taken from the newest button's container. If that is not a picture box, the
    // caption width counts as 0 and the natural width is only 300.
    mpBar = dynamic_cast<plat::PictureBox*>(arButton.GetContainer());
    arButton.SetTabStop(false);
    const double dText = mpBar ? mpBar->TextWidth(arButton.Caption()) : 0.0;
    // Natural width is the caption width plus 300 twips; a caption of 900 gives 1200.
    mButtons.push_back({&arButton, plat::iCInt(dText + 300), true});
    if (mbTwoRowsAllowed)
        ComputeSplit();
}

void CToolButton::ComputeSplit() {
    double dTotal = 0;
    for (const Entry& e : mButtons)
        dTotal += e.iNatural;
    double dRunning = 0;
    miLastDexOnTop = 0;
    // Worked example: widths 1000, 1200, 800 and 1000 total 4000, half of it 2000. The running sum
    // reaches 2200 at index 1, so the top row ends at index 0.
    for (int i = 0; i < iCount(); ++i) {
        dRunning += mButtons[i].iNatural;
        if (dRunning > dTotal / 2) {
            miLastDexOnTop = i - 1;
            break;
        }
    }
    // A first button wider than half of the whole would leave the top row empty.
    if (miLastDexOnTop < 0)
        miLastDexOnTop = 0;
}

std::int32_t CToolButton::lToWholePixel(double adTwips) const {
    const int iTpp = plat::Screen::TwipsPerPixelX();
    const double dRounded = plat::dRoundHalfEven(adTwips);
    // The value is rounded to whole twips, then to whole pixels. At 15 twips per pixel, 1237.6
    // becomes 1238, then 82.53 pixels, then 83 pixels, giving 1245.
    return plat::lCLng(plat::dRoundHalfEven(dRounded / iTpp) * iTpp);
}

void CToolButton::LayoutRow(int aiFrom, int aiTo) {
    const int iCountRow = aiTo - aiFrom + 1;
    std::int32_t lShare = lToWholePixel(static_cast<double>(miAvailable) / iCountRow);
    for (;;) {
        bool bChanged = false;
        for (int i = aiFrom; i <= aiTo; ++i) {
            Entry& e = mButtons[i];
            // A button whose natural width already reaches the share keeps that width and leaves
            // the stretch pool.
            if (e.bStretch && lShare <= e.iNatural) {
                e.bStretch = false;
                bChanged = true;
            }
        }
        int iCleared = 0;
        std::int32_t lSum = 0;
        for (int i = aiFrom; i <= aiTo; ++i) {
            if (!mButtons[i].bStretch) {
                ++iCleared;
                lSum += mButtons[i].iNatural;
            }
        }
        // The loop stops when a pass changes nothing or no button is left to stretch; in that case
        // the max below gives each button its natural width.
        if (iCleared == iCountRow || !bChanged)
            break;
        // Worked example at 15 twips per pixel: 3000 twips available and natural widths 600, 700
        // and 1400. The share 1000 rounds to 1005, so the 1400 button is fixed. The rest get (3000
        // − 1400) / 2 = 800, which rounds to 795. Final widths: 795, 795 and 1400.
        lShare = lToWholePixel(static_cast<double>(miAvailable - lSum) / (iCountRow - iCleared));
    }
    std::vector<std::int32_t> alWidths;
    std::int32_t lRow = 0;
    for (int i = aiFrom; i <= aiTo; ++i) {
        alWidths.push_back(std::max<std::int32_t>(lShare, mButtons[i].iNatural));
        lRow += alWidths.back();
    }
    // The share moved to the nearest pixel may round up, by up to half a pixel for every
    // stretched button: the row would then run past the bar's edge and hide the end of
    // its last button. Stretched buttons from the right give back a pixel each until the
    // row fits; a button never gets narrower than its natural width.
    const int iTpp = plat::Screen::TwipsPerPixelX();
    for (int i = aiTo; i >= aiFrom && lRow > miAvailable; --i) {
        std::int32_t& lWidth = alWidths[i - aiFrom];
        const std::int32_t lNarrower = std::max<std::int32_t>(lWidth - iTpp, mButtons[i].iNatural);
        lRow -= lWidth - lNarrower;
        lWidth = lNarrower;
    }
    const float fHeight = mButtons[0].pButton->Height();
    float fLeft = 0;
    for (int i = aiFrom; i <= aiTo; ++i) {
        plat::CommandButton& b = *mButtons[i].pButton;
        const float fWidth = static_cast<float>(alWidths[i - aiFrom]);
        // Each button takes the top of the button before it, so a row follows its first button's
        // top, which ReDraw sets beforehand.
        const float fTop = i == aiFrom ? b.Top() : mButtons[i - 1].pButton->Top();
        b.Move(fLeft, fTop, fWidth, fHeight);
        fLeft += fWidth;
    }
}

void CToolButton::ReDraw() {
    if (mButtons.empty())
        return;
    mpBar = dynamic_cast<plat::PictureBox*>(mButtons[0].pButton->GetContainer());
    if (!mpBar)
        return;
    // The room for the buttons is the bar's inside width less one pixel.
    miAvailable = plat::iCInt(mpBar->ScaleWidth() - plat::Screen::TwipsPerPixelX());
    double dSum = 0;
    for (Entry& e : mButtons) {
        // Every ReDraw starts with all buttons able to stretch, because LayoutRow clears the flags
        // as it works.
        e.bStretch = true;
        dSum += e.iNatural;
    }
    plat::CommandButton& first = *mButtons[0].pButton;
    const float fButtonHeight = first.Height();
    const int iLast = iCount() - 1;
    const float fPad = 4.0f * static_cast<float>(plat::Screen::TwipsPerPixelY());
    // One row is used when wrapping is not allowed or the natural widths fit; the bar is one
    // button high plus 4 pixels.
    if (!mbTwoRowsAllowed || dSum <= miAvailable) {
        mbTwoRows = false;
        mpBar->SetHeight(fButtonHeight + fPad);
        first.SetTop(0);
        LayoutRow(0, iLast);
        return;
    }
    mbTwoRows = true;
    mpBar->SetHeight(2 * fButtonHeight + fPad);
    first.SetTop(0);
    LayoutRow(0, miLastDexOnTop);
    const plat::CommandButton& lastTop = *mButtons[miLastDexOnTop].pButton;
    const std::int32_t lTopRight = plat::lCLng(lastTop.Left() + lastTop.Width());
    // When the top row holds every button, no second row is laid out.
    if (miLastDexOnTop + 1 <= iLast) {
        mButtons[miLastDexOnTop + 1].pButton->SetTop(fButtonHeight);
        LayoutRow(miLastDexOnTop + 1, iLast);
        plat::CommandButton& last = *mButtons[iLast].pButton;
        // The last bottom button is widened to reach the top row's right edge, so both rows end at
        // the same point.
        if (lTopRight > last.Left())
            last.SetWidth(static_cast<float>(lTopRight) - last.Left());
    }
}
