#pragma once
// The Wall panel: the area widget with its compass, the construction, cavity and
// exterior lists of the wall catalogue, and the temperature-difference widget that a
// partition wall needs, laid out in three columns under the area widget.

#include "panels/PanelContextR.h"

#include <memory>

class CPropList;
class CTempDiff;
struct TempDiffCaption;

class CWallPanel : public IPanelR {
public:
    CWallPanel();
    ~CWallPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    // The caption of a partition wall's temperature-difference widget.
    static TempDiffCaption TempDiffText();

    std::unique_ptr<CPropList> rLstWallType;
    std::unique_ptr<CPropList> rLstWallInsul;
    std::unique_ptr<CPropList> rLstWallSheath;
    std::unique_ptr<CTempDiff> rWallTempDiff;
};
