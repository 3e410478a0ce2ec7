#pragma once
// The commercial program's per-type item rules, installed in CModel at start-up: only a
// Wall and a Skylight have a direction (iProps(3)); a Window faces its wall's direction
// and stores none, and a Door's iProps(4) is its openings per hour. A template follows a
// component with the quantities that belong to one component reset.

#include "model/CItemRules.h"

class CItemRulesC : public CItemRules {
public:
    using CItemRules::CItemRules;

    // 3 for a Wall and a Skylight, -1 (no direction) for every other type.
    int16_t iDirectionIndex(int32_t aiType) const override;
    // Texts from 1 up and whole numbers copied, decimals cleared, then: a Door template
    // has one door and no openings; Duct and Lights rows, every Misc value, the
    // Infiltration exhaust and volume and the People count and fresh air are cleared; the
    // Job template keeps only the city, the state and the creation date; the Time template
    // takes the component's name; the Wall template faces north with the wall's height.
    void UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const override;
};
