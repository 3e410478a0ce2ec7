// The screen half of the area-bearing components: ceilings, doors, floors, glass doors,
// skylights, walls and windows. Their panels hold property lists whose choices refill
// one another, plus the shared area widget (area, dimensions and the compass), the slab
// perimeter widget of the floor panel and the wall's temperature-difference widget.
//
// Lists are always set after the lists that decide their content: selecting an entry
// raises the list's click, whose reaction refills the dependent lists and selects the
// remembered choice there, which in turn raises that list's click.

#include "panels/CItemScreenR.h"

#include "calc/CCalcR.h"
#include "calc/CGeometryR.h"
#include "calc/CInfWallR41.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "panels/CCeilingPanel.h"
#include "panels/CDoorPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CFloorPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"
#include "ui/CSmartSelect.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"

namespace {

// The area a Door template offers at each showing: most doors are 18 ft2.
constexpr float kStandardDoorArea = 18.0f;
// Floor locations that are slabs on grade: they have a perimeter.
constexpr int32_t kSlabLocation1 = 6;
constexpr int32_t kSlabLocation2 = 7;
// The skylight angle id that stands for a horizontal skylight.
constexpr int32_t kHorizontalAngle = 1;
constexpr int kHorizontal = 5;

bool bSlab(int32_t alLocation) {
    return alLocation == kSlabLocation1 || alLocation == kSlabLocation2;
}

bool bPartition(int32_t alWallType) {
    return alWallType == wtPartitionFrame || alWallType == wtPartitionMasonry;
}

} // namespace

std::optional<int32_t> CItemScreenR::iWallDir(const CItem& arItem) const {
    std::shared_ptr<CItem> rWall;
    if (arItem.bIsDefault()) {
        // The item buttons of these types are offered only while a wall is selected.
        if (const plat::TreeNode* pNode = mrMain.Tree().SelectedItem())
            rWall = mrModel.rAppWide().rGetItemByKey(pNode->Key());
    } else {
        rWall = arItem.rMyParent();
    }
    if (!rWall || rWall->iType() != mrModel.rCodes().iWall)
        return std::nullopt;
    return rWall->iProps(3);
}

void CItemScreenR::AreaInfoToScreen(CItem& arItem) {
    const CAreaInfo* pInfo = arItem.rAreaInfo();
    if (!pInfo)
        return;
    CArea& a = mrArea;
    a.bChangeEnabled(false);
    // The area first: writing it empties the dimension boxes.
    a.fArea(pInfo->fArea());
    a.fFt2(pInfo->fFt2());
    a.fIn2(pInfo->fIn2());
    a.fFt1(pInfo->fFt1());
    a.fIn1(pInfo->fIn1());
    if (arItem.iType() == mrModel.rCodes().iCeiling) {
        // A room's first ceiling is offered the room's floor area.
        const plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
        const int iCeiling = mrModel.rCodes().iCeiling;
        const bool bUnderlined = iCeiling >= buttons.LBound() && iCeiling <= buttons.UBound() &&
                                 buttons(iCeiling).FontUnderline();
        const CItem* pSelected = mrMain.rSelectedObjInTree();
        if (!bUnderlined && pSelected && pSelected->iType() == mrModel.rCodes().iRoom)
            a.fArea(static_cast<float>(CGeometryR::lRoomFloorArea(*pSelected)));
    }
    a.TurnRedPlusOff();
    a.bChangeEnabled(true);
}

void CItemScreenR::AreaInfoFromScreen(CItem& arItem) {
    CAreaInfo* pInfo = arItem.rAreaInfo();
    if (!pInfo)
        return;
    CArea& a = mrArea;
    pInfo->SetfArea(a.fArea());
    pInfo->SetfFt1(a.fFt1());
    pInfo->SetfIn1(a.fIn1());
    pInfo->SetfFt2(a.fFt2());
    pInfo->SetfIn2(a.fIn2());
}

ScreenTransfer::Table CItemScreenR::AreaTable(int aiType) {
    using namespace ScreenTransfer;
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = aiType;
    // The area record into the area widget and back.
    const Row area = Step([this](CItem& arItem) { AreaInfoToScreen(arItem); },
                          [this](CItem& arItem) { AreaInfoFromScreen(arItem); });
    // The compass and the component's own direction.
    const auto direction = [this](int16_t aiSlot) {
        return Step([this, aiSlot](CItem& arItem) { mrArea.iDir(arItem.iProps(aiSlot)); },
                    [this, aiSlot](CItem& arItem) { arItem.SetiProps(aiSlot, mrArea.iDir()); });
    };
    // A door, glass door or window shows the direction of its wall; no wall found: the
    // compass keeps the direction it shows. Nothing is read back: an opening keeps no
    // direction of its own.
    const Row wallDir = Step(
        [this](CItem& arItem) {
            if (const std::optional<int32_t> iDir = iWallDir(arItem))
                mrArea.iDir(*iDir);
        },
        nullptr);
    const auto list = [](int16_t aiSlot, const std::unique_ptr<CPropList>& arList) {
        return ChoiceIfFilled(aiSlot, arList.get());
    };

    if (t == c.iCeiling) {
        CCeilingPanel& p = mrDrawer.rCeiling();
        return {area, list(cpType, p.rLstCeilingType), list(cpRoofColor, p.rLstCeilingColor),
                list(cpInsul, p.rLstCeilingInsul)};
    }
    if (t == c.iDoor) {
        CDoorPanel& p = mrDrawer.rDoor();
        return {Step(
                    [](CItem& arItem) {
                        if (arItem.bIsDefault() && arItem.rAreaInfo())
                            arItem.rAreaInfo()->SetfArea(kStandardDoorArea);
                    },
                    nullptr),
                wallDir,
                area,
                list(drMaterial, p.rLstDoorType),
                list(drCore, p.rLstDoorCore),
                list(drStorm, p.rLstDoorStorm)};
    }
    if (t == c.iFloor) {
        CFloorPanel& p = mrDrawer.rFloor();
        return {list(flLocation, p.rLstFloorLoc), list(flType, p.rLstFloorType),
                list(flInsul, p.rLstFloorInsul), area,
                Step(
                    [this](CItem& arItem) {
                        // The widget gets the perimeter as its one-decimal text shows it.
                        mrPerimeter.fPerim(mrCleaner.fCsng(
                            mrCleaner.sFormatSng(arItem.fValStored(fvPerimeter), false)));
                    },
                    [this](CItem& arItem) {
                        // Only a slab has a perimeter.
                        float fPerim = 0;
                        if (bSlab(arItem.iProps(flLocation)))
                            fPerim = mrPerimeter.fPerim();
                        arItem.SetfVal(fvPerimeter, fPerim);
                    })};
    }
    if (t == c.iGlassdoor) {
        CWindowPanel& p = mrDrawer.rGlassdoor();
        return {wallDir,
                area,
                list(gdStyle, p.rLstGlassdoorStyle),
                list(gdType, p.rLstGlassdoorType),
                list(gdFrame, p.rLstGlassdoorFrame),
                list(gdGlass, p.rLstGlassdoorEmittance),
                list(gdCoating, p.rLstGlassdoorCoating),
                list(gdInShade, p.rLstGlassdoorInShade),
                list(gdUnshaded, p.rLstGlassdoorOutShade)};
    }
    if (t == c.iSkylight) {
        CSkylightPanel& p = mrDrawer.rSkylight();
        return {list(skType, p.rLstSkylightType), list(skFrame, p.rLstSkylightFrame),
                list(skTreatment, p.rLstSkylightTreatment), direction(skDirection), area,
                // The angles that exist for the skylight's direction, before its angle is
                // chosen.
                Step(
                    [this](CItem& arItem) {
                        CSkylightPanel& q = mrDrawer.rSkylight();
                        if (q.rLstSkylightAngle)
                            mrCalc.rSkylights().PopulatePropsList(*q.rLstSkylightAngle,
                                                                  arItem.iProps(skDirection));
                    },
                    nullptr),
                list(skAngle, p.rLstSkylightAngle), Step(nullptr, [this](CItem& arItem) {
                    // A horizontal skylight faces no compass direction.
                    if (arItem.iProps(skAngle) == kHorizontalAngle) {
                        mrArea.iDir(kHorizontal);
                        arItem.SetiProps(skDirection, kHorizontal);
                    }
                    arItem.SetsProps(tsName, mrArea.sDir() + QStringLiteral(" Skylight"));
                })};
    }
    if (t == c.iWall) {
        CWallPanel& p = mrDrawer.rWall();
        CTempDiff* pTD = p.rWallTempDiff.get();
        // Only a partition reads the temperature differences; any other wall keeps the
        // ones it had.
        const auto bPartitionWall = [](const CItem& arItem) {
            return bPartition(arItem.iProps(wpType));
        };
        return {
            list(wpType, p.rLstWallType),
            list(wpCavity, p.rLstWallInsul),
            list(wpExterior, p.rLstWallSheath),
            direction(wpDirection),
            ReadWhen(Whole(wpSummerTD, pTD ? pTD->rSummerList() : nullptr, false), bPartitionWall),
            ReadWhen(Whole(wpWinterTD, pTD ? pTD->rWinterList() : nullptr, false), bPartitionWall),
            area,
            Step(nullptr, [this](CItem& arItem) {
                // The name says where the wall faces and what kind it is.
                const int32_t lType = arItem.iProps(wpType);
                if (const std::optional<QString> sKind = CInfWallR41::sNameSuffix(lType))
                    arItem.SetsProps(tsName, mrArea.sDir() + *sKind);
            })};
    }
    if (t == c.iWindow) {
        CWindowPanel& p = mrDrawer.rWindow();
        return {wallDir,
                area,
                list(wnType, p.rLstWindowType),
                list(wnFrame, p.rLstWindowFrame),
                list(wnGlass, p.rLstWindowEmittance),
                list(wnCoating, p.rLstWindowCoating),
                list(wnInShade, p.rLstWindowInShade),
                list(wnUnshaded, p.rLstWindowOutShade)};
    }
    return {};
}

bool CItemScreenR::bAreaLstClick(int aiType, const QString& asTag) {
    const EditionTypeCodes& c = mrModel.rCodes();
    // The Settings switches decide which wall, ceiling and floor choices are offered.
    const CChoiceSettings& choices = mrChoices;
    const auto is = [&](const std::unique_ptr<CPropList>& arList) {
        return arList && asTag == arList->sTag();
    };
    const auto remember = [&](const std::unique_ptr<CPropList>& arList,
                              const std::unique_ptr<CPropList>& arDriver = nullptr,
                              const std::unique_ptr<CPropList>& arContext = nullptr) {
        mrSmart.SaveSelectionsNew(*arList, arDriver.get(), arContext.get());
    };
    const auto restore = [&](const std::unique_ptr<CPropList>& arList,
                             const std::unique_ptr<CPropList>& arDriver = nullptr,
                             const std::unique_ptr<CPropList>& arContext = nullptr) {
        mrSmart.MakeSelectionNew(*arList, arDriver.get(), arContext.get());
    };
    const auto resize = [](const std::unique_ptr<CPropList>& arList) {
        arList->SetHeight(IPropList::kNotGiven);
    };

    if (aiType == c.iCeiling) {
        CCeilingPanel& p = mrDrawer.rCeiling();
        if (is(p.rLstCeilingType)) {
            mrCalc.rCeilings().PopulatePropsList(*p.rLstCeilingColor, p.rLstCeilingType.get(),
                                                 choices);
            restore(p.rLstCeilingColor, p.rLstCeilingType);
            mrCalc.rCeilings().PopulatePropsList(*p.rLstCeilingInsul, p.rLstCeilingType.get(),
                                                 choices);
            restore(p.rLstCeilingInsul, p.rLstCeilingType);
        } else if (is(p.rLstCeilingColor)) {
            resize(p.rLstCeilingColor);
            remember(p.rLstCeilingColor, p.rLstCeilingType);
        } else if (is(p.rLstCeilingInsul)) {
            resize(p.rLstCeilingInsul);
            remember(p.rLstCeilingInsul, p.rLstCeilingType);
        }
    } else if (aiType == c.iDoor) {
        CDoorPanel& p = mrDrawer.rDoor();
        if (is(p.rLstDoorType)) {
            mrCalc.rDoors().PopulatePropsList(*p.rLstDoorCore, p.rLstDoorType.get());
            resize(p.rLstDoorCore);
            mrCalc.rDoors().PopulatePropsList(*p.rLstDoorStorm, p.rLstDoorType.get());
            resize(p.rLstDoorStorm);
            restore(p.rLstDoorCore, p.rLstDoorType);
            restore(p.rLstDoorStorm, p.rLstDoorType);
            // A wood door asks how it is built; any other door what fills it.
            p.rLstDoorCore->sCaption(
                p.rLstDoorType->sSelectedText() == QLatin1String("Wood")
                    ? QStringLiteral("3. How is the wood door constructed?")
                    : QStringLiteral("3. Select the insulation inside the door"));
        } else if (is(p.rLstDoorCore)) {
            remember(p.rLstDoorCore, p.rLstDoorType);
        } else if (is(p.rLstDoorStorm)) {
            remember(p.rLstDoorStorm, p.rLstDoorType);
        }
    } else if (aiType == c.iFloor) {
        CFloorPanel& p = mrDrawer.rFloor();
        if (is(p.rLstFloorLoc)) {
            mrCalc.rFloors().PopulatePropsList(*p.rLstFloorType, p.rLstFloorLoc.get(), choices);
            restore(p.rLstFloorType, p.rLstFloorLoc);
            if (p.rLstFloorLoc->lCount() > 0)
                mrPerimeter.bPerimVisible(bSlab(p.rLstFloorLoc->lSelectedID()));
        } else if (is(p.rLstFloorType)) {
            // Every type of a location has the same insulations.
            mrCalc.rFloors().PopulatePropsList(*p.rLstFloorInsul, p.rLstFloorLoc.get(), choices);
            resize(p.rLstFloorInsul);
            remember(p.rLstFloorType, p.rLstFloorLoc);
            restore(p.rLstFloorInsul, p.rLstFloorLoc, p.rLstFloorType);
        } else if (is(p.rLstFloorInsul)) {
            remember(p.rLstFloorInsul, p.rLstFloorLoc, p.rLstFloorType);
        }
    } else if (aiType == c.iGlassdoor) {
        CWindowPanel& p = mrDrawer.rGlassdoor();
        if (is(p.rLstGlassdoorStyle)) {
            mrCalc.rGlassDoors().PopulatePropsList(*p.rLstGlassdoorType,
                                                   p.rLstGlassdoorStyle.get());
            restore(p.rLstGlassdoorType, p.rLstGlassdoorStyle);
        } else if (is(p.rLstGlassdoorType)) {
            remember(p.rLstGlassdoorType, p.rLstGlassdoorStyle);
        }
    } else if (aiType == c.iWall) {
        CWallPanel& p = mrDrawer.rWall();
        if (is(p.rLstWallType)) {
            mrCalc.rWalls().PopulatePropsList(*p.rLstWallInsul, p.rLstWallType.get(), nullptr,
                                              choices);
            resize(p.rLstWallType);
            resize(p.rLstWallInsul);
            restore(p.rLstWallInsul, p.rLstWallType);
            // Only a partition has temperature differences of its own.
            if (p.rWallTempDiff)
                p.rWallTempDiff->bVisible(p.rLstWallType->sSelectedText().left(9) ==
                                          QLatin1String("Partition"));
            p.FollowCavityList();
        } else if (is(p.rLstWallInsul)) {
            mrCalc.rWalls().PopulatePropsList(*p.rLstWallSheath, p.rLstWallType.get(),
                                              p.rLstWallInsul.get(), choices);
            resize(p.rLstWallSheath);
            p.FollowCavityList();
            remember(p.rLstWallInsul, p.rLstWallType);
            restore(p.rLstWallSheath, p.rLstWallType, p.rLstWallInsul);
        } else if (is(p.rLstWallSheath)) {
            remember(p.rLstWallSheath, p.rLstWallType, p.rLstWallInsul);
        }
    } else if (aiType == c.iWindow) {
        CWindowPanel& p = mrDrawer.rWindow();
        if (is(p.rLstWindowType)) {
            mrCalc.rWindows().PopulatePropsList(*p.rLstWindowEmittance, p.rLstWindowType.get());
            resize(p.rLstWindowEmittance);
            restore(p.rLstWindowEmittance, p.rLstWindowType);
            mrCalc.rWindows().PopulatePropsList(*p.rLstWindowFrame, p.rLstWindowType.get());
            restore(p.rLstWindowFrame, p.rLstWindowType);
        } else if (is(p.rLstWindowFrame)) {
            remember(p.rLstWindowFrame, p.rLstWindowType);
        } else if (is(p.rLstWindowEmittance)) {
            remember(p.rLstWindowEmittance, p.rLstWindowType);
        }
    } else {
        return false;
    }
    return true;
}
