#include "calc/CItemRulesR.h"

#include "model/CItem.h"

void CItemRulesR::UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const {
    CopyToTemplate(arFrom, arTemplate);
    const EditionTypeCodes& codes = Codes();
    const int32_t t = arFrom.iType();
    if (t == codes.iInfilt) {
        arTemplate.SetiProps(1, 0);
    } else if (t == codes.iJob) {
        // The next job starts in the same city and state, with nothing else.
        for (int16_t i : {0, 1, 2, 5, 6, 7, 8})
            arTemplate.SetsProps(i, QString());
    } else if (t == codes.iMisc || t == codes.iPeople) {
        arTemplate.SetiProps(0, 0);
    } else if (t == codes.iWall) {
        // The next wall starts with this wall's height.
        CopyHeight(arFrom, arTemplate);
    }
    TakeTemplateName(t, arTemplate);
}
