#pragma once
// The panel frames of one program, one per type of its edition: a TypeFra element made
// when the type is first shown and kept for the run. The screen half makes them and the
// panel builder finds a type's frame here to build and lay out its panel; made before
// both, it lets the builder be made first and handed to the screen half.

#include <vector>

struct Edition;

namespace plat {
class Frame;
}

// Where a panel builder finds a type's frame.
class IPanelFrames {
public:
    virtual ~IPanelFrames() = default;
    // The type's frame, null while it does not exist or for a code that is no type.
    virtual plat::Frame* pFrame(int aiType) = 0;

protected:
    IPanelFrames() = default;
    IPanelFrames(const IPanelFrames&) = default;
    IPanelFrames& operator=(const IPanelFrames&) = default;
};

class PanelFrames : public IPanelFrames {
public:
    explicit PanelFrames(const Edition& arEdition);

    plat::Frame* pFrame(int aiType) override;
    // The place of a type's frame (null until it is made); the code must be a type of the
    // edition.
    plat::Frame*& rSlot(int aiType);

private:
    const int miFirstType;
    // By type code less the edition's first code.
    std::vector<plat::Frame*> mFrames;
};
