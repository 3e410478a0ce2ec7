/*
 * Builds per-type lookup vectors from the Edition's rows, indexed by type code, and applies the
 * template-following steps that every type shares. A type code outside the rows has no direction
 * and keeps its template's name.
 */
#include "model/CItemRules.h"

#include "model/CAreaInfo.h"
#include "model/CItem.h"

CItemRules::CItemRules(const Edition& aEdition) : mCodes(aEdition.codes) {
    // Row order gives the type code: the row at index n answers for type n.
    maiDirectionSlots.reserve(aEdition.aTypeRows.size());
    masTemplateNames.reserve(aEdition.aTypeRows.size());
    for (const EditionTypeRow& row : aEdition.aTypeRows) {
        maiDirectionSlots.push_back(row.iDirectionSlot);
        masTemplateNames.push_back(row.sTemplateName);
    }
}

int16_t CItemRules::iDirectionIndex(int32_t aiType) const {
    if (aiType < 0 || aiType >= static_cast<int32_t>(maiDirectionSlots.size()))
        return -1;
    return maiDirectionSlots[static_cast<size_t>(aiType)];
}

void CItemRules::CopyToTemplate(const CItem& arFrom, CItem& arTemplate) {
    // The template keeps its own name.
    for (int16_t i = 1; i < arFrom.iSPropsCount(); ++i)
        arTemplate.SetsProps(i, arFrom.sProps(i));
    for (int16_t i = 0; i < arFrom.iIPropsCount(); ++i)
        arTemplate.SetiProps(i, arFrom.iProps(i));
    // A template never carries the values the calculation derives.
    for (int16_t i = 0; i < arTemplate.iFValCount(); ++i)
        arTemplate.SetfVal(i, 0.0f);
}

void CItemRules::TakeTemplateName(int32_t aiType, CItem& arTemplate) const {
    if (aiType >= 0 && aiType < static_cast<int32_t>(masTemplateNames.size()) &&
        !masTemplateNames[static_cast<size_t>(aiType)].isEmpty())
        arTemplate.SetsProps(0, masTemplateNames[static_cast<size_t>(aiType)]);
}

void CItemRules::CopyHeight(const CItem& arFrom, CItem& arTemplate) {
    // Nothing is copied unless both items have an area record.
    if (arFrom.rAreaInfo() && arTemplate.rAreaInfo()) {
        arTemplate.rAreaInfo()->SetfFt2(arFrom.rAreaInfo()->fFt2());
        arTemplate.rAreaInfo()->SetfIn2(arFrom.rAreaInfo()->fIn2());
    }
}

void CItemRules::UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const {
    // Copying starts at text 1, so the name set afterwards is the only change to text 0.
    CopyToTemplate(arFrom, arTemplate);
    TakeTemplateName(arFrom.iType(), arTemplate);
}
