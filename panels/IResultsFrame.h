#pragma once
// The results frame as the Job panel sees it: built with the Job panel's controls and
// laid out with them.
class IResultsFrame {
public:
    virtual ~IResultsFrame() = default;
    virtual void LoadControls() = 0;
    virtual void DrawControls() = 0;
};
