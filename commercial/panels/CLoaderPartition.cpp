/*
 * Builds the partition panel: a full-width area widget, then the construction and finish lists in
 * the left column. The insulation list and the temperature difference sit in the right column.
 * LoadControls records the controls in the Partition part of PanelControls, and DrawControls lays
 * them out from them. Only the construction list is filled here, from the calculation's
 * partitions.
 */
#include "commercial/panels/CLoaderPartition.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "commercial/panels/TempDiffC.h"
#include "ui/CTempDiff.h"

using namespace LoaderTools;

void CLoaderPartition::LoadControls(PanelContextC& arCtx) {
    PanelControls::Partition& c = arCtx.rControls.partition;
    c.lblStep[0] = &Step(arCtx, "Partitionarea", QStringLiteral("1. Enter partition area"));
    c.lblStep[1] =
        &Step(arCtx, "LstPartitionConstr", QStringLiteral("2. Select partition construction."));
    c.lstConstr = &List(arCtx, "LstPartitionConstr");
    Fill(arCtx.rCalc.rPartitions(), *c.lstConstr, 0, 0);
    // Heights are set by the runtime UI, and DrawControls then reads this list's bottom to place
    // the finish step below it.
    arCtx.rRunTimeUI.SetHeight(*c.lstConstr);
    c.lblStep[2] =
        &Step(arCtx, "LstPartitionFinish", QStringLiteral("3. Select partition finish."));
    c.lstFinish = &List(arCtx, "LstPartitionFinish");
    c.lblStep[3] =
        &Step(arCtx, "LstPartitionInsul", QStringLiteral("4. Select partition insulation."));
    c.lstInsul = &List(arCtx, "LstPartitionInsul");
    c.pTD = CTempDiff::rLoadTD(arCtx.rMain, arCtx.rRunTimeUI, {}, &arCtx.rFrame);
}

void CLoaderPartition::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Partition& c = arCtx.rControls.partition;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    const int32_t left = X(f, 3);
    const int32_t right = X(f, 97);
    const int32_t top = Y(f, 3);
    const int32_t G = Y(f, 10);
    const int32_t W1 = X(f, 45);
    // The second column: a gutter of 10 after the first, ending at 97.
    const int32_t W2 = X(f, 42);
    const int32_t C2 = X(f, 55);

    Place(*c.lblStep[0], left, top, right - left, L);
    // The area widget is drawn under step 1. Its returned value plus one gap becomes the top of
    // step 2.
    int32_t t = lDrawArea(arCtx, left, top + L, right) + G;
    Place(*c.lblStep[1], left, t, W1, L);
    Place(*c.lstConstr, left, t + L, W1);
    // The finish step starts one gap below the construction list.
    t = lBottom(*c.lstConstr) + G;
    Place(*c.lblStep[2], left, t, W1, L);
    Place(*c.lstFinish, left, t + L, W1);
    // The insulation step and list start level with step 2 in the left column.
    Place(*c.lblStep[3], C2, c.lblStep[1]->Top(), W2, L);
    Place(*c.lstInsul, C2, c.lblStep[1]->Top() + L, W2);
    c.pTD->bVisible(true);
    // The temperature difference is always made visible. It is placed in the right column,
    // starting level with step 3.
    DrawTempDiffC(*c.pTD, arCtx.pInView, C2, plat::lCLng(c.lblStep[2]->Top()), W2, &arCtx.rFrame);
}
