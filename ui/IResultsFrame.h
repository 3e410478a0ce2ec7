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

// No results frame: the Job panel is built and laid out without one (a panel test).
class CNoResultsFrame : public IResultsFrame {
public:
    // The one shared null frame.
    static CNoResultsFrame& rShared();
    void LoadFrame() override {}
    void LoadControls() override {}
    void DrawControls() override {}
};
