#pragma once
// The Wall panel: the area widget with its compass, the construction, cavity and
// exterior lists of the wall catalogue, and the temperature-difference widget that a
// partition wall needs, laid out in three columns under the area widget.

#include "panels/IPanel.h"

#include <memory>

class CPropList;
class CTempDiff;

class CWallPanel : public IPanel {
public:
    CWallPanel();
    ~CWallPanel() override;
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    std::unique_ptr<CPropList> rLstWallType;
    std::unique_ptr<CPropList> rLstWallInsul;
    std::unique_ptr<CPropList> rLstWallSheath;
    std::unique_ptr<CTempDiff> rWallTempDiff;
};
