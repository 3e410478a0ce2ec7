// The controller's routes to the two entry widgets: the main window tells their controls
// apart by container and hands their events on here.

#include "app/CBrain.h"

#include "platform/widgets/PictureBox.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/IItemScreen.h"

plat::Container* CBrain::pAreaPicture() const {
    return mrArea.rPicArea();
}

plat::Container* CBrain::pPerimPicture() const {
    return mrPerim.rPicPerim();
}

void CBrain::EV_AreaCompassClick(float afX, float afY) {
    mrArea.EvtPicCompass_Click(afX, afY);
}

void CBrain::EV_AreaTxtChange(plat::TextBox& arBox) {
    mrArea.EvtTxtArea_Change(arBox);
}

void CBrain::EV_PerimTxtChange(plat::TextBox& arBox) {
    mrPerim.EvtTxtPerim_Change(arBox);
}

void CBrain::EV_WidgetTxtChange(plat::TextBox& arBox) {
    mPanelHandlers.WidgetChanged(arBox);
}

void CBrain::EV_WidgetTxtLostFocus(plat::TextBox& arBox) {
    mPanelHandlers.WidgetLeft(arBox);
}
