/*
 * Keeps, for one contiguous range of type codes, whether each type's panel is built, and passes
 * build and layout calls on to the derived builder's Load and Draw. Each call's context is made
 * fresh from the frame found for the type at that moment, so a type whose frame does not exist yet
 * does nothing and can be built later.
 */
#include "ui/CPanelBuilder.h"

#include "ui/CRunTimeUI.h"
#include "ui/PanelFrames.h"

// One flag per code from first to last inclusive; e.g. first 3 and last 7 give five flags, all
// false.
CPanelBuilder::CPanelBuilder(frmMain& arMain, CRunTimeUI& arRunTimeUI, int32_t aiFirstType,
                             int32_t aiLastType, const PanelShared& arShared)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI), miFirstType(aiFirstType), mShared(arShared),
      mLoaded(static_cast<size_t>(aiLastType - aiFirstType + 1), false) {}

CPanelBuilder::~CPanelBuilder() = default;

bool CPanelBuilder::bPanelType(int32_t aiType) const {
    // The offset is compared with the flag count, so codes below the first and past the last both
    // fail; e.g. first 3 with five flags: code 8 gives offset 5, not below 5.
    return aiType >= miFirstType && aiType - miFirstType < static_cast<int32_t>(mLoaded.size());
}

bool CPanelBuilder::bLoaded(int32_t aiType) const {
    return bPanelType(aiType) && mLoaded[static_cast<size_t>(aiType - miFirstType)];
}

std::optional<PanelContext> CPanelBuilder::Shared(int32_t aiType) const {
    plat::Frame* pFrame = mShared.rFrames.pFrame(aiType);
    if (!pFrame)
        return std::nullopt;
    return PanelContext{.rMain = mrMain,
                        .rRunTimeUI = mrRunTimeUI,
                        .rFrame = *pFrame,
                        .H = CRunTimeUI::lLblHt(),
                        .rResults = mShared.rResults,
                        .rPerimeter = mShared.rPerimeter,
                        .pArea = &mShared.rArea};
}

void CPanelBuilder::LoadControls(int32_t aiType) {
    if (!bPanelType(aiType) || bLoaded(aiType))
        return;
    const std::optional<PanelContext> shared = Shared(aiType);
    if (!shared)
        return;
    // Marked first: a fault half-way through must not build a second set of controls.
    mLoaded[static_cast<size_t>(aiType - miFirstType)] = true;
    Load(aiType, *shared);
}

void CPanelBuilder::DrawControls(int32_t aiType) {
    if (!bPanelType(aiType))
        return;
    // A panel is always built before its first layout.
    LoadControls(aiType);
    const std::optional<PanelContext> shared = Shared(aiType);
    // Checked again because LoadControls returns without building when the type has no frame.
    if (shared && bLoaded(aiType))
        Draw(aiType, *shared);
}
