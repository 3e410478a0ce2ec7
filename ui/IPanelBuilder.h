#pragma once
// What the frame-per-type screen half asks of a program's panel builder: build a type's
// panel in its frame (once per run) and lay it out again at the frame's current size.

#include <cstdint>

class IPanelBuilder {
public:
    virtual ~IPanelBuilder() = default;
    // Builds the type's panel; a second call, or a type without a panel, does nothing.
    virtual void LoadControls(int32_t aiType) = 0;
    // Lays the type's panel out, building it first when needed.
    virtual void DrawControls(int32_t aiType) = 0;
    // Whether the type's panel has been built.
    virtual bool bLoaded(int32_t aiType) const = 0;
};
