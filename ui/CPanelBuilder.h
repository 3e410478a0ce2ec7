#pragma once
// The panel builder's lifecycle that both programs share, one object for the run: a
// type's panel is built once inside the type's frame and laid out again at every call
// from the frame's current size, always built before its first layout. This class finds
// the frame among the program's panel frames, keeps which types are built and makes the
// shared part of each call's context (main window, run-time factories and grid, the frame,
// the label height, the area, perimeter and results frame: all given to its constructor).
// A program's builder derives from
// it, adds its own objects to the context and builds or lays out its type's panel. A type
// outside the program's codes, or whose frame does not exist, does nothing.

#include "ui/IPanelBuilder.h"
#include "ui/IResultsFrame.h"
#include "ui/PanelContext.h"

#include <cstdint>
#include <optional>
#include <vector>

class IPanelFrames;

// What a panel builder's calls share besides the window (none owned): the frames its
// panels are built in, the shared area and slab perimeter widgets its panels place, and
// the results frame built with the Job panel (CNoResultsFrame: none).
struct PanelShared {
    IPanelFrames& rFrames;
    CArea& rArea;
    CPerimeter& rPerimeter;
    IResultsFrame& rResults;
};

class CPanelBuilder : public IPanelBuilder {
public:
    ~CPanelBuilder() override;
    CPanelBuilder(const CPanelBuilder&) = delete;
    CPanelBuilder& operator=(const CPanelBuilder&) = delete;

    // Builds the type's panel, once per run: a second call does nothing.
    void LoadControls(int32_t aiType) final;
    // Lays the type's panel out at its frame's current size, building it first when it has
    // not been built.
    void DrawControls(int32_t aiType) final;
    // Whether the type's panel has been built.
    bool bLoaded(int32_t aiType) const final;

    CPerimeter& rPerimeter() const { return mShared.rPerimeter; }

protected:
    // The builder of the types aiFirstType to aiLastType.
    CPanelBuilder(frmMain& arMain, CRunTimeUI& arRunTimeUI, int32_t aiFirstType, int32_t aiLastType,
                  const PanelShared& arShared);

    IResultsFrame& rResults() const { return mShared.rResults; }

private:
    // Builds the type's panel over a context made from the shared part.
    virtual void Load(int32_t aiType, const PanelContext& arShared) = 0;
    // Lays the type's built panel out over a context made from the shared part.
    virtual void Draw(int32_t aiType, const PanelContext& arShared) = 0;

    bool bPanelType(int32_t aiType) const;
    // The shared part of one call's context on the type's frame; none when the frame does
    // not exist.
    std::optional<PanelContext> Shared(int32_t aiType) const;

    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    const int32_t miFirstType;
    const PanelShared mShared;
    // By type code less the first code.
    std::vector<bool> mLoaded;
};
