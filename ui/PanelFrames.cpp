/*
 * Keeps one frame pointer per edition type, indexed by code minus the first code; pFrame answers
 * null for any code outside, while rSlot lets at throw.
 */
#include "ui/PanelFrames.h"

#include "model/Edition.h"

#include <algorithm>

PanelFrames::PanelFrames(const Edition& arEdition)
    : miFirstType(arEdition.iFirstType),
      mFrames(static_cast<size_t>(std::max(arEdition.iNumTypes(), 0)), nullptr) {}

plat::Frame* PanelFrames::pFrame(int aiType) {
    if (aiType < miFirstType || aiType - miFirstType >= static_cast<int>(mFrames.size()))
        return nullptr;
    return mFrames[static_cast<size_t>(aiType - miFirstType)];
}

plat::Frame*& PanelFrames::rSlot(int aiType) {
    return mFrames.at(static_cast<size_t>(aiType - miFirstType));
}
