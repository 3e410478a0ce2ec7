#pragma once
// The Job panel: the job's name, address, telephone and a free comment, one right-aligned
// caption and one entry box a row. The boxes are a fixed number of pixels wide and high,
// so they keep their size when the window grows; the captions fill the column before them.
// The results frame is built and laid out with this panel.

#include "panels/PanelContextR.h"

#include <array>
#include <cstdint>

namespace plat {
class Label;
class TextBox;
} // namespace plat

class CJobPanel : public IPanelR {
public:
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    // The layout's sizes in twips at the current screen: box width, row height, row and
    // column gap (271, 19, 10 and 10 pixels).
    struct Metrics {
        int32_t lBoxWidth;
        int32_t lRowHeight;
        int32_t lRowGap;
        int32_t lColumnGap;
    };
    static Metrics CurrentMetrics();

    // Captions of rows 0 to 7 (0 to 7 exist); entry boxes of rows 0 to 8: box i holds the
    // Job's text i, box 8 the street name beside the street number of row 1.
    std::array<plat::Label*, 9> lblJob{};
    std::array<plat::TextBox*, 9> txtJob{};
};
