#pragma once
// The commercial panel builder, one object for the run, on the shared builder's lifecycle:
// builds a type's panel once in its frame ("Frame: " and the type's key word; the Floor
// frame tagged "Floor") and lays it out again at every call, each time through a new
// builder of the type (CLoaderCeiling to CLoaderWindow) over a context made for that call. The Job
// panel carries the results frame, built and laid out right after it. It owns the controls'
// registry and the dependent-list filling. A code that is not a commercial type, or whose frame
// does not exist, does nothing.

#include "commercial/panels/CListFillC.h"
#include "commercial/panels/PanelContextC.h"
#include "commercial/panels/PanelControls.h"
#include "ui/CPanelBuilder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CArea;
class CCalcC;
class IMainController;
class CPerimeter;
class CRunTimeUI;
class IResultsFrame;
class frmMain;
struct Edition;

namespace plat {
class Frame;
}

class CPanelsC : public CPanelBuilder {
public:
    // What the commercial panels read besides the shared builder's (none owned; each
    // must outlive this object).
    struct Parts {
        // Says which component is in view (none: none).
        const IMainController& rController;
        CVolume& rVolume;
        // The Design panel hands its state and city lists to the catalogue through the
        // record (the lists are taken back when this object goes).
        const CDesignCatalogue& rDesign;
        DesignPanelLists& rDesignLists;
    };
    // The shared builder's perimeter is also the one the floor's location list shows or
    // hides.
    CPanelsC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition, CCalcC& arCalc,
             const PanelShared& arShared, const Parts& arParts);
    ~CPanelsC() override;
    CPanelsC(const CPanelsC&) = delete;
    CPanelsC& operator=(const CPanelsC&) = delete;

    PanelControls& rControls() { return mControls; }
    CListFillC& rLists() { return mLists; }
    CCalcC& rCalc() const { return mrCalc; }
    const CDesignCatalogue& rDesign() const { return mParts.rDesign; }

    static constexpr int kTypes = 15;

private:
    static std::unique_ptr<IPanelC> MakeLoader(int32_t aiType);
    void Load(int32_t aiType, const PanelContext& arShared) override;
    void Draw(int32_t aiType, const PanelContext& arShared) override;
    // The commercial context of one call: the shared part and the objects of the run.
    PanelContextC Context(const PanelContext& arShared);

    const Edition& mrEdition;
    CCalcC& mrCalc;
    const Parts mParts;
    PanelControls mControls;
    CListFillC mLists;
};
