/*
 * Gives the top of the first list row, drawing the area widget first when the context has one.
 */
#include "panels/AreaPanelLayout.h"

#include "panels/PanelContext.h"
#include "ui/CArea.h"

namespace AreaPanelLayout {

int32_t lFirstRowTop(PanelContext& arCtx, int32_t alLeft, int32_t alTop, int32_t alRight,
                     int32_t alGap) {
    if (!arCtx.pArea)
        return alTop + alGap;
    arCtx.pArea->Draw(alLeft, alTop, alRight);
    return arCtx.pArea->lBottom() + alGap;
}

} // namespace AreaPanelLayout
