#pragma once
// The commercial program's Change All: for ceilings, doors, floors, partitions,
// skylights, walls and windows, the confirmation text, the choices copied and, for
// doors, the area that follows the new door type.

#include "model/Edition.h"

#include <vector>

std::vector<ChangeAllRule> CommercialChangeAll(const EditionTypeCodes& arCodes);
