#include "commercial/panels/CLoaderCeiling.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "commercial/panels/TempDiffC.h"
#include "model/CItem.h"
#include "platform/widgets/PictureBox.h"
#include "ui/CArea.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"

#include <algorithm>

using namespace LoaderTools;

void CLoaderCeiling::LoadControls(PanelContextC& arCtx) {
    PanelControls::Ceiling& c = arCtx.rControls.ceiling;
    c.lblStep[0] = &Step(arCtx, "Ceilingarea", QStringLiteral("1. Enter ceiling area"));
    c.lblStep[1] = &Step(arCtx, "LstCeilingType", QStringLiteral("2. Select ceiling type"));
    c.lstType = &List(arCtx, "LstCeilingType");
    Fill(arCtx.rCalc.rCeilings(), *c.lstType, int16_t{0});
    arCtx.rRunTimeUI.SetHeight(*c.lstType);
    // Steps 3 and 5 are captioned by the ceiling type once one is chosen.
    c.lblStep[2] = &Step(arCtx, "LstCeilingConstr", QString());
    c.lstConstr = &List(arCtx, "LstCeilingConstr");
    c.lblStep[3] = &Step(arCtx, "LstCeilingColor", QStringLiteral("4. Select roof color"));
    c.lstColor = &List(arCtx, "LstCeilingColor");
    Fill(arCtx.rCalc.rCeilings(), *c.lstColor, int16_t{0});
    arCtx.rRunTimeUI.SetHeight(*c.lstColor);
    c.lblStep[4] = &Step(arCtx, "LstCeilingThird", QString());
    c.lstThird = &List(arCtx, "LstCeilingThird");
    c.lblStep[5] =
        &Step(arCtx, "LstCeilingInsul", QStringLiteral("6. Select insulation above ceiling"));
    c.lstInsul = &List(arCtx, "LstCeilingInsul");
    c.pTD = CTempDiff::rLoadTD(arCtx.rMain, arCtx.rRunTimeUI, {}, &arCtx.rFrame);
}

void CLoaderCeiling::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Ceiling& c = arCtx.rControls.ceiling;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    const bool bSmallGap = arCtx.rRunTimeUI.bUseSmallGap();
    const int32_t left = X(f, 3);
    const int32_t right = X(f, 97);
    const int32_t W = X(f, 43);
    const int32_t C2 = right - W;
    const int32_t top = bSmallGap ? Y(f, 1) : Y(f, 3);
    const double dHH = arCtx.rMain.fTextHeight(QStringLiteral("HH"));
    int32_t G = Y(f, 5);

    if (bSmallGap) {
        // Every panel is laid out anew at its next showing (this one's mark is cleared by
        // the caller after this layout).
        for (const auto& pTemplate : arCtx.rCalc.rStore().rDefaultObjs())
            pTemplate->SetCWbNeedsRedraw(true);
        // The gap shares the frame's spare height out, from the heights before any move;
        // on a frame too short it comes out negative and the steps close up.
        const double dA =
            arCtx.pArea && arCtx.pArea->rPicArea() ? arCtx.pArea->rPicArea()->Height() : 0.0;
        // The construction list's allowance, or its real height where its entries need
        // more (a flat roof's five decks), so that the roof colour list stays whole.
        const double dB = std::max<double>(plat::lCLng(dHH * 5), c.lstConstr->Height());
        const double dSpare = f.Height() - (dA + 2.0 * top + 4.0 * L - 50 + c.lstType->Height() +
                                            dB + c.lstColor->Height());
        G = plat::lCLng(dSpare / 3);
    }

    Place(*c.lblStep[0], left, top, right - left, L);
    int32_t t = lDrawArea(arCtx, left, top + L, right);
    if (bSmallGap && arCtx.pArea && CRunTimeUI::sGetScreenRes() == QLatin1String("Low")) {
        plat::PictureBox* pPic = arCtx.pArea->rPicArea();
        pPic->SetHeight(std::max(0.0f, pPic->Height() - 50));
        t = lBottom(*pPic);
    }
    t += G;
    Place(*c.lblStep[1], left, t, W, L);
    Place(*c.lstType, left, t + L, W);
    t = lBottom(*c.lstType) + G;
    Place(*c.lblStep[2], left, t, W, L);
    Place(*c.lstConstr, left, t + L, W);
    if (bSmallGap)
        t = lBottom(*c.lstConstr) + G;
    else // a fixed allowance of five text lines, whatever the list holds
        t = plat::lCLng(c.lstConstr->Top() + G + 5 * dHH + 20);
    DrawTempDiffC(*c.pTD, arCtx.pInView, left, t, W, &arCtx.rFrame);
    Place(*c.lblStep[3], left, t, W, L);
    Place(*c.lstColor, left, t + L, W);
    Place(*c.lblStep[4], C2, c.lblStep[1]->Top(), W, L);
    Place(*c.lstThird, C2, c.lblStep[1]->Top() + L, W);
    Place(*c.lblStep[5], C2, c.lblStep[2]->Top(), W, L);
    Place(*c.lstInsul, C2, c.lblStep[2]->Top() + L, W);
}
