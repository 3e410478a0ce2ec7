#pragma once
// Each program's kit by name, for the tests that run both programs.

#include "app/IProgramKit.h"
#include "commercial/app/CCommercialKit.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialMsgTexts.h"

#include <functional>
#include <memory>

namespace programkits {

struct Kit {
    const char* sName;
    std::function<std::unique_ptr<IProgramKit>()> make;
};

inline const Kit kKits[] = {
    {"residential", [] { return ResidentialKit(ResidentialMsgTexts()); }},
    {"commercial", [] { return std::make_unique<CCommercialKit>(CommercialEdition()); }},
};

} // namespace programkits
