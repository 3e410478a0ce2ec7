#include "panels/CWindowPanel.h"

#include "calc/CCalcR.h"
#include "calc/EnumsR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Screen.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/PanelGrid.h"

#include <algorithm>

namespace {
// Made, filled by the catalogue when asked, then sized: to its entries (kNotGiven) or to
// a fixed number of rows; 0 leaves the list box's own height.
struct ListSpec {
    std::unique_ptr<CPropList>* pRef;
    const char* caption;
    const char* tag;
    bool filled;
    int16_t rows;
};
constexpr int16_t kFit = IPropList::kNotGiven;
constexpr int16_t kUnsized = 0;
} // namespace

CWindowPanel::CWindowPanel(int32_t aiType) : miType(aiType) {}
CWindowPanel::~CWindowPanel() = default;

void CWindowPanel::LoadControls(PanelContextR& arCtx) {
    if (miType == itGlassdoor)
        LoadGlassdoor(arCtx);
    else
        LoadWindow(arCtx);
}

void CWindowPanel::LoadWindow(PanelContextR& arCtx) {
    const ListSpec specs[] = {
        {&rLstWindowType, "2. Type of window.", "LstWindowType", true, kFit},
        {&rLstWindowEmittance, "4. Emittance of glass.", "LstWindowEmittance", false, kUnsized},
        {&rLstWindowFrame, "3. Window frame.", "LstWindowFrame", false, 5},
        {&rLstWindowInShade, "7. Inside shading.", "LstWindowInShade", true, kFit},
        {&rLstWindowCoating, "5. Glass coating.", "LstWindowCoating", true, kFit},
        {&rLstWindowOutShade, "6. Outside shading.", "LstWindowOutShade", true, kFit},
    };
    for (const ListSpec& s : specs) {
        auto& list = *s.pRef;
        list = arCtx.rRunTimeUI.rLoadPropList(&arCtx.rFrame, QString::fromLatin1(s.caption),
                                              QString::fromLatin1(s.tag));
        // The outside shading's entries hold a tab: its stop is set before they arrive.
        if (s.pRef == &rLstWindowOutShade)
            list->SetListTabsByPixel(22, 0, 0);
        if (s.filled)
            arCtx.rCalc.rWindows().PopulatePropsList(*list, nullptr);
        if (s.rows != kUnsized)
            list->SetHeight(s.rows);
    }
}

void CWindowPanel::LoadGlassdoor(PanelContextR& arCtx) {
    const ListSpec specs[] = {
        {&rLstGlassdoorStyle, "2. Style of glassdoor.", "LstGlassdoorStyle", true, kFit},
        {&rLstGlassdoorType, "3. Type of glassdoor.", "LstGlassdoorType", false, 6},
        {&rLstGlassdoorEmittance, "5. Emittance of glass.", "LstGlassdoorEmittance", true, kFit},
        {&rLstGlassdoorFrame, "4. Glassdoor frame.", "LstGlassdoorFrame", true, kFit},
        {&rLstGlassdoorInShade, "8. Inside shading.", "LstGlassdoorInShade", true, kFit},
        {&rLstGlassdoorCoating, "6. Glass coating.", "LstGlassdoorCoating", true, kFit},
        {&rLstGlassdoorOutShade, "7. Outside shading.", "LstGlassdoorOutShade", true, kFit},
    };
    for (const ListSpec& s : specs) {
        auto& list = *s.pRef;
        list = arCtx.rRunTimeUI.rLoadPropList(&arCtx.rFrame, QString::fromLatin1(s.caption),
                                              QString::fromLatin1(s.tag));
        if (s.filled)
            arCtx.rCalc.rGlassDoors().PopulatePropsList(*list, nullptr);
        list->SetHeight(s.rows);
    }
}

void CWindowPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const auto [lLeft, lRight, lGap, lTop] = AreaPanelLayout::Begin(arCtx, Y(f, 4));
    const int32_t lWidth = X(f, 29);
    // The gap between columns: CLng((100 - 2 x 3 - 3 x 29) / 2) = CLng(3.5) = 4 percent.
    const int32_t lColumnGap = X(f, plat::lCLng((100 - 2 * 3 - 29 - 29 - 29) / 2.0));
    const int32_t lK1 = lLeft;
    const int32_t lK2 = lK1 + lWidth + lColumnGap;
    int32_t lK3 = lK2 + lWidth + lColumnGap;

    const float fW = fl(lWidth);
    // A "Low" screen's shading rows ("0%  (No external shading)") need more than 29
    // percent: the shading column starts 3 percent sooner, the column before it ends 2
    // percent sooner.
    float fW2 = fW;
    float fW3 = fW;
    if (CRunTimeUI::sGetScreenRes() == QLatin1String("Low")) {
        fW2 = fl(lWidth - X(f, 2));
        lK3 -= X(f, 3);
        fW3 = fl(lWidth + X(f, 3));
    }
    if (miType == itGlassdoor) {
        rLstGlassdoorStyle->Move(fl(lK1), fl(lTop), fW);
        rLstGlassdoorType->Move(fl(lK1), fl(rLstGlassdoorStyle->lBottom() + lGap), fW);
        // 5.4 text lines below the type list's top, but never over the type list: its
        // caption and six rows reach further down than that, and the frame list's heading
        // then starts four pixels below them (a full gap would push the lists of that row
        // out of the frame on a "Low" screen).
        const int32_t lFrameTop =
            std::max(lTwips(5.4 * arCtx.rMain.TextHeight(QStringLiteral("HH")) +
                            rLstGlassdoorType->lTop() + lGap),
                     rLstGlassdoorType->lBottom() + 4 * plat::Screen::TwipsPerPixelY());
        rLstGlassdoorFrame->Move(fl(lK1), fl(lFrameTop), fW);
        rLstGlassdoorEmittance->Move(fl(lK2), fl(rLstGlassdoorStyle->lTop()), fW2);
        rLstGlassdoorCoating->Move(fl(lK2), fl(rLstGlassdoorFrame->lTop()), fW2);
        rLstGlassdoorOutShade->Move(fl(lK3), fl(rLstGlassdoorStyle->lTop()), fW3);
        rLstGlassdoorInShade->Move(fl(lK3), fl(rLstGlassdoorFrame->lTop()), fW3);
        return;
    }
    rLstWindowType->Move(fl(lK1), fl(lTop), fW);
    rLstWindowFrame->Move(fl(lK1), fl(rLstWindowType->lBottom() + lGap), fW);
    rLstWindowEmittance->Move(fl(lK2), fl(rLstWindowType->lTop()), fW2);
    // Coating and inside shading are exactly as high as the frame list.
    const float fFrameHeight = fl(rLstWindowFrame->lHeight());
    rLstWindowCoating->Move(fl(lK2), fl(rLstWindowFrame->lTop()), fW2, fFrameHeight);
    rLstWindowOutShade->Move(fl(lK3), fl(rLstWindowType->lTop()), fW3);
    rLstWindowInShade->Move(fl(lK3), fl(rLstWindowFrame->lTop()), fW3, fFrameHeight);
}
