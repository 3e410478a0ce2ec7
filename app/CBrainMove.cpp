// Rotating the building, and the controller's part after a program moved a node of the
// component tree.

#include "app/CBrain.h"
#include "app/CSaving.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CItemRules.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Compared against the first word of a component's name by sRotatedName; a name starting with any
// of these nine words has that word replaced when the building turns.
const std::array<const char*, 9> kCompass = {"SW", "S", "SE", "W", "H", "E", "NW", "N", "NE"};

} // namespace

// Selects the node and runs the tree's click handler on it, then scrolls the tree so the node is
// in sight; the last clicked node is forgotten before the handler runs.
void CBrain::SelectAndShow(plat::TreeNode& arNode) {
    arNode.SetSelected(true);
    ForgetLastClickedNode();
    EV_TreeNodeClick(arNode);
    arNode.EnsureVisible();
}

void CBrain::NodeMoved(plat::TreeNode& arNode, CItem* apMoved) {
    // A null apMoved writes no record, yet saving still hears of the tree change, the loads are
    // recalculated and the node is shown.
    if (apMoved)
        mpDataMgr->UpdateDB(*apMoved);
    mpSaving->TreeChanged();
    CalcBldgHLHG();
    DisplayResults();
    SelectAndShow(arNode);
    SetRoomMoverButtons();
}

int CBrain::RotateDirection(int aiDirection, int aiSteps) {
    // Steps move along this ring, positive steps forward. For example, 8 with 2 steps gives 6, and
    // 8 with -1 gives 7, since ((0 - 1) % 8 + 8) % 8 is 7. Value 5 stays itself, and any value not
    // in the ring returns 0, which EV_Rotate skips.
    static constexpr std::array<int, 8> kRing = {8, 9, 6, 3, 2, 1, 4, 7};
    if (aiDirection == 5)
        return 5;
    for (int i = 0; i < 8; ++i) {
        if (kRing[static_cast<size_t>(i)] == aiDirection) {
            const int iAt = ((i + aiSteps) % 8 + 8) % 8;
            return kRing[static_cast<size_t>(iAt)];
        }
    }
    return 0;
}

QString CBrain::sRotatedName(const QString& asName, const QString& asNewDir) {
    // Only the text before the first blank is compared. With new direction NE, "SW Bedroom"
    // becomes "NE Bedroom", "S" becomes "NE", and "Bedroom" is returned unchanged.
    const qsizetype iBlank = asName.indexOf(QLatin1Char(' '));
    const QString sFirst = iBlank < 0 ? asName : asName.left(iBlank);
    for (const char* s : kCompass) {
        if (sFirst == QLatin1String(s))
            return asNewDir + (iBlank < 0 ? QString() : asName.mid(iBlank));
    }
    return asName;
}

void CBrain::EV_Rotate(int aiDegrees) {
    // Degrees become eighth-turn steps, rounded to the nearest whole: 90 gives 2, and -45 gives
    // -1.
    const int iSteps = static_cast<int>(std::nearbyint(aiDegrees / 45.0));
    CommandScope scope(*this);
    IHostPrompts& prompts = rModel().rPrompts();
    prompts.BeginBusy();
    const Edition& edition = rModel().rEdition();
    const CItemRules& rules = rModel().rItemRules();
    plat::TreeNodes& nodes = mrMain.Tree().Nodes();
    // The turned components' records are written together once all are turned.
    std::vector<CItem*> apTurned;
    for (const std::shared_ptr<CItem>& rItem : rModel().rAppWide().rBldg().Items()) {
        const int iType = rItem->iType();
        if (!edition.rTypeRow(iType).bTurnsWithBuilding)
            continue;
        const int16_t iSlot = rules.iDirectionIndex(iType);
        if (iSlot < 0)
            continue;
        // A direction outside the ring gives 0, and that component is left as it was, name
        // included.
        const int iNew = RotateDirection(rItem->iProps(iSlot), iSteps);
        if (iNew == 0)
            continue;
        rItem->SetiProps(iSlot, iNew);
        // The name is rebuilt from sDir() only after the new direction is stored in its slot.
        rItem->SetsProps(0, sRotatedName(rItem->sProps(0), rItem->sDir()));
        if (plat::TreeNode* pNode = nodes.Find(rItem->sLUID()))
            pNode->SetText(rItem->sProps(0));
        apTurned.push_back(rItem.get());
    }
    mpDataMgr->UpdateDB(apTurned);
    CalcBldgHLHG();
    ShowInView();
    DisplayResults();
    prompts.EndBusy();
}
