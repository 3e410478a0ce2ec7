#pragma once
// The per-type rules of components that differ between the programs: which whole-number
// slot holds a component's direction, and what a type's template keeps or resets when it
// follows a component. These are the residential rules; the commercial program derives
// its own and installs them in CModel.

#include "model/Edition.h"

#include <cstdint>
#include <QString>
#include <vector>

class CItem;

class CItemRules {
public:
    explicit CItemRules(const Edition& aEdition);
    virtual ~CItemRules() = default;

    // The iProps index of the direction code: 3 for a Wall, 4 for every other type. A
    // program may answer -1 for a type that has no direction.
    virtual int16_t iDirectionIndex(int32_t aiType) const;

    // Makes the template follow the component: texts from 1 up and every whole number
    // copied, decimals cleared, then the type's own resets.
    virtual void UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const;

protected:
    const EditionTypeCodes& Codes() const { return mCodes; }
    // What every type's template takes from the component: texts from 1 up and every
    // whole number copied, decimals cleared.
    static void CopyToTemplate(const CItem& arFrom, CItem& arTemplate);

private:
    EditionTypeCodes mCodes;
    // The name each type's template takes again, by type code ("" keeps its own).
    std::vector<QString> masTemplateNames;
};
