/*
 * Sets the layout frame for panels that hold the area widget, draws the widget when there is one,
 * and starts the first row one gap below it.
 */
#include "ui/AreaPanelLayout.h"

#include "ui/CArea.h"
#include "ui/PanelContext.h"
#include "ui/PanelGrid.h"

namespace AreaPanelLayout {

int32_t lFirstRowTop(PanelContext& arCtx, int32_t alLeft, int32_t alTop, int32_t alRight,
                     int32_t alGap) {
    if (!arCtx.pArea)
        return alTop + alGap;
    // Draw can move the top down past its step label, so the row starts from the widget's own
    // bottom and not from alTop.
    arCtx.pArea->Draw(alLeft, alTop, alRight);
    return arCtx.pArea->lBottom() + alGap;
}

Rows Begin(PanelContext& arCtx, int32_t alGap) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    Rows r;
    r.lLeft = X(f, 3);
    r.lRight = X(f, 97);
    r.lGap = alGap;
    r.lTop = lFirstRowTop(arCtx, r.lLeft, Y(f, 3), r.lRight, alGap);
    return r;
}

} // namespace AreaPanelLayout
