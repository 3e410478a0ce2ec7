#pragma once
// The results frame as the main-screen builder and the Job panel see it: its frame made
// once at start-up, its controls built with the Job panel's and laid out with them.
class IResultsFrame {
public:
    virtual ~IResultsFrame() = default;
    virtual void LoadFrame() = 0;
    virtual void LoadControls() = 0;
    virtual void DrawControls() = 0;
};
