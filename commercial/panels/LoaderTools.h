#pragma once
// Small helpers the commercial panel builders share: making a step label or list with
// its tag and caption in the panel frame, filling a list from a catalogue, and moving a
// control by whole twips.

#include "commercial/panels/PanelContextC.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "ui/CChoiceBox.h"
#include "ui/CRunTimeUI.h"
#include "ui/PanelGrid.h"

#include <cstdint>
#include <QString>

namespace LoaderTools {

// The panels' own action buttons: red 255, green 255, blue 192.
constexpr plat::OleColor kPaleYellow = 0x00C0FFFF;

// A step label in the panel frame (centred text) with its tag and caption.
inline plat::Label& Step(PanelContextC& arCtx, const char* asTag, const QString& asCaption) {
    plat::Label& l = arCtx.rRunTimeUI.rLoadLbl(&arCtx.rFrame, QString::fromLatin1(asTag));
    l.SetCaption(asCaption);
    return l;
}

// An unsorted single-choice list in the panel frame.
inline plat::ListBox& List(PanelContextC& arCtx, const char* asTag) {
    return arCtx.rRunTimeUI.rLoadCtl(&arCtx.rFrame, QString::fromLatin1(asTag));
}

// Fills a list through a catalogue's LoadBox (the list seen as a choice list).
template <class TCatalogue, class... TArgs>
void Fill(const TCatalogue& arCatalogue, plat::ListControl& arList, TArgs... aArgs) {
    CChoiceBox box(arList);
    arCatalogue.LoadBox(box, aArgs...);
}

// A control's bottom (top + height) in whole twips.
inline int32_t lBottom(const plat::Control& arCtl) {
    return plat::lCLng(static_cast<double>(arCtl.Top()) + arCtl.Height());
}

// Moves a control; a size left out keeps the control's own. A computed size that comes
// out negative (a very small window) is taken as 0.
inline void Place(plat::Control& arCtl, double adLeft, double adTop) {
    arCtl.Move(static_cast<float>(adLeft), static_cast<float>(adTop));
}
inline void Place(plat::Control& arCtl, double adLeft, double adTop, double adWidth) {
    arCtl.Move(static_cast<float>(adLeft), static_cast<float>(adTop),
               static_cast<float>(adWidth < 0 ? 0 : adWidth));
}
inline void Place(plat::Control& arCtl, double adLeft, double adTop, double adWidth,
                  double adHeight) {
    arCtl.Move(static_cast<float>(adLeft), static_cast<float>(adTop),
               static_cast<float>(adWidth < 0 ? 0 : adWidth),
               static_cast<float>(adHeight < 0 ? 0 : adHeight));
}

// Moves the area widget into the panel frame and draws it from (left, top) to right;
// answers the bottom of its picture (top when the panel has no area widget).
int32_t lDrawArea(PanelContextC& arCtx, int32_t alLeft, int32_t alTop, int32_t alRight);

// A "X" or "=" between a row's columns: 14-point bold, transparent, sized to itself.
plat::Label& Sign(PanelContextC& arCtx, const char* asTag, const char* asSign);

// An empty, transparent, borderless label over part of a panel: its tag keys the help
// text shown while the pointer rests there.
plat::Label& HelpArea(PanelContextC& arCtx, const char* asTag);

} // namespace LoaderTools
