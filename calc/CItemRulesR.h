#pragma once
// The residential program's item rules: the directions and template names its Edition
// rows give (CItemRules), and what a template forgets when it follows a component of one
// of its types.

#include "model/CItemRules.h"

class CItemRulesR : public CItemRules {
public:
    using CItemRules::CItemRules;

    // Texts from 1 up and whole numbers copied, decimals cleared, then: the Infiltration
    // template's slot 1, the Misc and People templates' slot 0 are cleared; the Job
    // template keeps only the city and the state; the Wall template takes the wall's
    // height; then the name the type's template takes again (the Zone's).
    void UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const override;
};
