/*
 * Holds the out-of-line LoaderTools helpers: drawing the area widget inside a panel frame and
 * answering where it ends, and loading the sign and help-area labels with their fixed looks.
 */
#include "commercial/panels/LoaderTools.h"

#include "platform/widgets/PictureBox.h"
#include "ui/CArea.h"

namespace LoaderTools {

int32_t lDrawArea(PanelContextC& arCtx, int32_t alLeft, int32_t alTop, int32_t alRight) {
    // With no area widget the caller's next row starts at the same top.
    if (!arCtx.pArea)
        return alTop;
    CArea& area = *arCtx.pArea;
    area.SetContainerTo(&arCtx.rFrame);
    int32_t l = alLeft;
    int32_t t = alTop;
    int32_t r = alRight;
    // Copies of the bounds are passed, so the caller's own arguments stay as given.
    area.Draw(l, t, r);
    return lBottom(*area.rPicArea());
}

plat::Label& Sign(PanelContextC& arCtx, const char* asTag, const char* asSign) {
    plat::Label& l = arCtx.rRunTimeUI.rLoadLblPlain(&arCtx.rFrame, QString::fromLatin1(asTag));
    l.SetBorderStyle(plat::vbBSNone);
    l.SetBackStyle(plat::vbTransparent);
    l.SetFontSize(14);
    l.SetFontBold(true);
    l.SetAutoSize(true);
    l.SetCaption(QString::fromLatin1(asSign));
    return l;
}

plat::Label& HelpArea(PanelContextC& arCtx, const char* asTag) {
    plat::Label& l = arCtx.rRunTimeUI.rLoadLblPlain(&arCtx.rFrame, QString::fromLatin1(asTag));
    // With an empty caption and autosize off, the label keeps whatever size it is placed at, so it
    // can cover a region without showing text.
    l.SetCaption(QString());
    l.SetAutoSize(false);
    l.SetBorderStyle(plat::vbBSNone);
    l.SetBackStyle(plat::vbTransparent);
    return l;
}

} // namespace LoaderTools
