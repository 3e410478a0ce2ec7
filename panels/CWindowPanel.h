#pragma once
// The Window and Glass door panels: the area widget (its compass shown but disabled) and a
// grid of property lists in three columns for the glass construction and its shading.
// One class serves both types: the object made for the window fills the window lists,
// the one made for the glass door the glass door lists; the other set stays empty.

#include "panels/PanelContextR.h"

#include <cstdint>
#include <memory>

class CPropList;

class CWindowPanel : public IPanelR {
public:
    // The type code: itWindow or itGlassdoor.
    explicit CWindowPanel(int32_t aiType);
    ~CWindowPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;
    int32_t iType() const { return miType; }

    // Window panel.
    std::unique_ptr<CPropList> rLstWindowType;
    std::unique_ptr<CPropList> rLstWindowEmittance;
    std::unique_ptr<CPropList> rLstWindowFrame;
    std::unique_ptr<CPropList> rLstWindowInShade;
    std::unique_ptr<CPropList> rLstWindowCoating;
    std::unique_ptr<CPropList> rLstWindowOutShade;

    // Glass door panel.
    std::unique_ptr<CPropList> rLstGlassdoorStyle;
    std::unique_ptr<CPropList> rLstGlassdoorType;
    std::unique_ptr<CPropList> rLstGlassdoorEmittance;
    std::unique_ptr<CPropList> rLstGlassdoorFrame;
    std::unique_ptr<CPropList> rLstGlassdoorInShade;
    std::unique_ptr<CPropList> rLstGlassdoorCoating;
    std::unique_ptr<CPropList> rLstGlassdoorOutShade;

private:
    void LoadWindow(PanelContextR& arCtx);
    void LoadGlassdoor(PanelContextR& arCtx);

    int32_t miType;
};
