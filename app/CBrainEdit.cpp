// Change All: the construction choices of the component on screen go to every other
// component of its type, after the user has seen them and said OK.

#include "app/CBrain.h"

#include "calc/CInfWallR41.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <optional>
#include <vector>

namespace {

struct ChangeAllList {
    const char* sTag;    // the property list on the panel
    const char* sPrefix; // written before its selected text
};

struct ChangeAllRow {
    int EditionTypeCodes::*pType;
    const char* sHeader;
    std::vector<ChangeAllList> aLists; // in the order of the message
    std::vector<int16_t> aiProps;      // the whole-number slots copied, in order
    const char* sNotChanged;           // "" when the message ends after the lists
    const char* sTitleWord;
};

const std::vector<ChangeAllRow>& ChangeAllRows() {
    static const std::vector<ChangeAllRow> rows = {
        {&EditionTypeCodes::iCeiling,
         "If you click on OK, I will change all the other ceilings to be:",
         {{"LstCeilingType", ""}, {"LstCeilingColor", ""}, {"LstCeilingInsul", ""}},
         {0, 2, 4},
         "",
         "Ceilings"},
        {&EditionTypeCodes::iDoor,
         "If you click on OK, I will change all the other doors to be:",
         {{"LstDoorType", ""}, {"LstDoorCore", ""}, {"LstDoorStorm", ""}},
         {0, 1, 2},
         "I won't change their area.",
         "Doors"},
        {&EditionTypeCodes::iDuct,
         "If you click on OK, I will change all the ducts in the other zones to be:",
         {{"LstDuctSupplyAir", ""}, {"LstDuctLoc", ""}, {"LstDuctInsul", ""}},
         {0, 1, 2},
         "",
         "Duct"},
        {&EditionTypeCodes::iFireplace,
         "If you click on OK, I will change all the fireplaces to be:",
         {{"Fireplace", ""}},
         {0},
         "",
         "Fireplaces"},
        {&EditionTypeCodes::iFloor,
         "If you click on OK, I will change all the other floors to be:",
         {{"LstFloorLoc", ""}, {"LstFloorType", "Type: "}, {"LstFloorInsul", "Insulation: "}},
         {0, 1, 2},
         "I won't change their area (or perimeter if applicable).",
         "Floors"},
        {&EditionTypeCodes::iGlassdoor,
         "If you click on OK, I will change all the other Glassdoors to be:",
         {{"LstGlassdoorStyle", ""},
          {"LstGlassdoorType", ""},
          {"LstGlassdoorFrame", ""},
          {"LstGlassdoorEmittance", "Emittance: "},
          {"LstGlassdoorInShade", ""},
          {"LstGlassdoorCoating", "Coating: "}},
         {0, 1, 3, 2, 5, 4},
         "I won't change the settings for outside shading",
         "Glassdoors"},
        {&EditionTypeCodes::iSkylight,
         "If you click on OK, I will change all the other skylights to be:",
         {{"LstSkylightType", ""}, {"LstSkylightFrame", ""}, {"LstSkylightTreatment", ""}},
         {0, 1, 2},
         "I won't change their area, direction or angle.",
         "Skylights"},
        {&EditionTypeCodes::iWall,
         "If you click on OK, I will change all the other walls to be:",
         {{"LstWallType", ""}, {"LstWallInsul", ""}, {"LstWallSheath", ""}},
         {0, 1, 2},
         "I won't change their area or direction (or temp difference if applicable).",
         "Walls"},
        {&EditionTypeCodes::iWindow,
         "If you click on OK, I will change all the other windows to be:",
         {{"LstWindowType", ""},
          {"LstWindowFrame", ""},
          {"LstWindowEmittance", "Emittance: "},
          {"LstWindowInShade", ""},
          {"LstWindowCoating", "Coating: "}},
         {0, 2, 1, 4, 3},
         "I won't change the settings for outside shading",
         "Windows"},
    };
    return rows;
}

// The name a wall takes from its wall type: its direction and the kind of wall; a type
// outside the table leaves the name as it is.
std::optional<QString> sWallName(const CItem& arWall) {
    if (const std::optional<QString> sSuffix = CInfWallR41::sNameSuffix(arWall.iProps(0)))
        return arWall.sDir() + *sSuffix;
    return std::nullopt;
}

} // namespace

void CBrain::EV_ChangeAll() {
    if (!mrObjInView || mrObjInView->bIsDefault())
        return;
    const std::shared_ptr<CItem> rInView = mrObjInView;
    const int iType = rInView->iType();
    const EditionTypeCodes& codes = rModel().rCodes();
    const ChangeAllRow* pRow = nullptr;
    for (const ChangeAllRow& row : ChangeAllRows()) {
        if (codes.*row.pType == iType)
            pRow = &row;
    }
    if (!pRow)
        return;
    CommandScope scope(*this);

    const QString sCrLf = QStringLiteral("\r\n");
    QString sText = QString::fromLatin1(pRow->sHeader) + sCrLf;
    for (const ChangeAllList& list : pRow->aLists) {
        const QString sSelected =
            mpScreen ? mpScreen->sSelectedText(*rInView, QString::fromLatin1(list.sTag))
                     : QString();
        sText += QLatin1Char('\t') + QString::fromLatin1(list.sPrefix) + sSelected + sCrLf;
    }
    sText += QString::fromLatin1(pRow->sNotChanged);
    const QString sTitle = QStringLiteral("Change All ") + QString::fromLatin1(pRow->sTitleWord);
    if (plat::MsgBox(sText, plat::vbOKCancel | plat::vbDefaultButton2, sTitle) != plat::vbOK)
        return;

    std::optional<plat::CWaitCursor> wait(std::in_place);
    CAppWide& aw = rModel().rAppWide();
    // The store's own order is kept; a component removed meanwhile is not met again.
    std::vector<std::shared_ptr<CItem>> aOthers;
    // Each one as it was, with its node's text, in case the new choices make some load
    // too large to calculate.
    std::vector<std::pair<std::shared_ptr<CItem>, QString>> aBefore;
    for (const auto& rItem : aw.rBldg()) {
        if (rItem && rItem->iType() == iType && rItem != rInView) {
            aOthers.push_back(rItem);
            const plat::TreeNode* pNode = rTree().Find(rItem->sLUID());
            aBefore.emplace_back(rItem->rCopyConstructor(), pNode ? pNode->Text() : QString());
        }
    }
    const bool bWall = iType == codes.iWall;
    for (const std::shared_ptr<CItem>& rOther : aOthers) {
        bool bFirst = true;
        for (const int16_t iSlot : pRow->aiProps) {
            rOther->SetiProps(iSlot, rInView->iProps(iSlot));
            if (bFirst && bWall) {
                if (const std::optional<QString> sName = sWallName(*rOther)) {
                    rOther->SetsProps(0, *sName);
                    if (plat::TreeNode* pNode = rTree().Find(rOther->sLUID())) {
                        pNode->SetText(*sName);
                        MakeNameUnique(*pNode, *rOther);
                    }
                }
            }
            bFirst = false;
        }
    }
    if (!bCalcBldgHLHG()) {
        for (size_t i = 0; i < aOthers.size(); ++i) {
            RestoreValues(*aOthers[i], *aBefore[i].first);
            if (plat::TreeNode* pNode = rTree().Find(aOthers[i]->sLUID()))
                pNode->SetText(aBefore[i].second);
        }
        CalcBldgHLHG();
        wait.reset();
        plat::MsgBox(QStringLiteral("With these choices the loads of some ") +
                         QString::fromLatin1(pRow->sTitleWord).toLower() +
                         QStringLiteral(" would be too large to calculate, so none was "
                                        "changed.\r\n\r\nLook for an area entered much too "
                                        "large, and change it."),
                     plat::vbExclamation, sTitle);
        return;
    }
    if (mpDataMgr) {
        for (const std::shared_ptr<CItem>& rOther : aOthers)
            mpDataMgr->UpdateDB(*rOther);
    }
    ErrorCheckBldg();
    DisplayResults();
    DisplayMsg();
}
