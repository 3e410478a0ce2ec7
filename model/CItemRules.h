#pragma once
// The per-type rules of components: which whole-number slot holds a component's
// direction, and what a type's template keeps or resets when it follows a component. The
// rules here read everything from the Edition's per-type rows (direction slot, the name a
// template takes again) and reset nothing of one program's own; each program's engine
// derives its own resets (CItemRulesR, CItemRulesC) and the model is made with them.

#include "model/Edition.h"

#include <cstdint>
#include <QString>
#include <vector>

class CItem;

class CItemRules {
public:
    explicit CItemRules(const Edition& aEdition);
    virtual ~CItemRules() = default;

    // The iProps index of the type's direction code (its row's iDirectionSlot); -1 for a
    // type that has no direction.
    virtual int16_t iDirectionIndex(int32_t aiType) const;

    // Makes the template follow the component: texts from 1 up and every whole number
    // copied, decimals cleared, then the name the type's template takes again (when its
    // row gives one).
    virtual void UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const;

protected:
    const EditionTypeCodes& Codes() const { return mCodes; }
    // What every type's template takes from the component: texts from 1 up and every
    // whole number copied, decimals cleared.
    static void CopyToTemplate(const CItem& arFrom, CItem& arTemplate);
    // The template takes the name its type's row gives it again ("" keeps its own).
    void TakeTemplateName(int32_t aiType, CItem& arTemplate) const;
    // The component's wall height (the second dimension of its area) goes to the template.
    static void CopyHeight(const CItem& arFrom, CItem& arTemplate);

private:
    EditionTypeCodes mCodes;
    // The direction slot and the name each type's template takes again, by type code.
    std::vector<int16_t> maiDirectionSlots;
    std::vector<QString> masTemplateNames;
};
