#include "model/CItemRules.h"

#include "model/CAreaInfo.h"
#include "model/CItem.h"

CItemRules::CItemRules(const Edition& aEdition) : mCodes(aEdition.codes) {
    masTemplateNames.reserve(aEdition.aTypeRows.size());
    for (const EditionTypeRow& row : aEdition.aTypeRows)
        masTemplateNames.push_back(row.sTemplateName);
}

int16_t CItemRules::iDirectionIndex(int32_t aiType) const {
    return aiType == mCodes.iWall ? 3 : 4;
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

void CItemRules::UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const {
    CopyToTemplate(arFrom, arTemplate);
    const int32_t t = arFrom.iType();
    if (t == mCodes.iInfilt) {
        arTemplate.SetiProps(1, 0);
    } else if (t == mCodes.iJob) {
        // The next job starts in the same city and state, with nothing else.
        for (int16_t i : {0, 1, 2, 5, 6, 7, 8})
            arTemplate.SetsProps(i, QString());
    } else if (t == mCodes.iMisc || t == mCodes.iPeople) {
        arTemplate.SetiProps(0, 0);
    } else if (t == mCodes.iWall) {
        // The next wall starts with this wall's height.
        if (arFrom.rAreaInfo() && arTemplate.rAreaInfo()) {
            arTemplate.rAreaInfo()->SetfFt2(arFrom.rAreaInfo()->fFt2());
            arTemplate.rAreaInfo()->SetfIn2(arFrom.rAreaInfo()->fIn2());
        }
    }
    if (t >= 0 && t < static_cast<int32_t>(masTemplateNames.size()) &&
        !masTemplateNames[static_cast<size_t>(t)].isEmpty())
        arTemplate.SetsProps(0, masTemplateNames[static_cast<size_t>(t)]);
}
