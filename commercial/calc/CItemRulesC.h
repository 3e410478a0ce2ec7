#pragma once
// The commercial program's item rules: the directions its Edition rows give (only a Wall
// and a Skylight have one, CItemRules), and a template that follows a component with the
// quantities that belong to one component reset.

#include "model/CItemRules.h"

class CItemRulesC : public CItemRules {
public:
    using CItemRules::CItemRules;

    // Texts from 1 up and whole numbers copied, decimals cleared, then: a Door template
    // has one door and no openings; Duct and Lights rows, every Misc value, the
    // Infiltration exhaust and volume and the People count and fresh air are cleared; the
    // Job template keeps only the city, the state and the creation date; the Time template
    // takes the component's name; the Wall template faces north with the wall's height.
    void UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const override;
};
