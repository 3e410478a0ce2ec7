#pragma once
// The residential program's Change All: for each type that offers it, the confirmation
// text, the choices copied and, for walls, the new name the wall type gives.

#include "model/Edition.h"

#include <vector>

std::vector<ChangeAllRule> ResidentialChangeAll(const EditionTypeCodes& arCodes);
