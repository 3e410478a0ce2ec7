#pragma once
// The Wall panel: the area widget with its compass, the construction, cavity and
// exterior lists of the wall catalogue, and the temperature-difference widget that a
// partition wall needs, laid out in three columns under the area widget. A 640 x 480
// ("Low") screen is too narrow for three columns of whole rows: there the construction
// list takes the left column, and the cavity list, the temperature differences and the
// exterior list stand one under the other in the right one. In three columns the
// temperature differences reach under the exterior list, which then stops above them.

#include "panels/PanelContextR.h"

#include <cstdint>
#include <memory>

class CPropList;
class CTempDiff;
struct TempDiffCaption;
namespace plat {
class Frame;
}

class CWallPanel : public IPanelR {
public:
    CWallPanel();
    ~CWallPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    // The caption of a partition wall's temperature-difference widget.
    static TempDiffCaption TempDiffText();

    // In the right column of a "Low" screen: places the temperature differences (when
    // shown) and the exterior list under the cavity list as it is now sized, the exterior
    // list no taller than the frame leaves it. In three columns: the exterior list no
    // taller than leaves it above the temperature differences while they show. Run after
    // a list is sized again or the temperature differences are shown or hidden.
    void FollowCavityList();

    std::unique_ptr<CPropList> rLstWallType;
    std::unique_ptr<CPropList> rLstWallInsul;
    std::unique_ptr<CPropList> rLstWallSheath;
    std::unique_ptr<CTempDiff> rWallTempDiff;

private:
    // The right column of the "Low" layout, set by DrawControls; no frame: three columns.
    const plat::Frame* mpStackFrame = nullptr;
    int32_t mlStackLeft = 0;
    int32_t mlStackWidth = 0;
    int32_t mlStackGap = 0;
    int32_t mlStackBottom = 0;
    // Three columns: the foot the exterior list keeps above the temperature differences.
    int32_t mlSheathFoot = 0;
    float mfRowHeight = 0; // twips of one list row
};
