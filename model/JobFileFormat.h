#pragma once
// What differs between the programs' job and defaults files, as one value each program's
// engine kit passes to its job files: whether component records carry their tree
// placement, and the built-in templates a defaults file is made from.

#include "model/Edition.h"

#include <vector>

struct JobFileFormat {
    // Component records carry their tree placement text (the third text). Without it a
    // load places each component under its parent by the type order, in file order, and
    // stops reading at the first record whose parent has no node.
    bool bPlacementTexts = true;
    // The templates a missing or unusable defaults file is made again from, by type.
    std::vector<EditionTemplate> aBuiltInTemplates;

    // Records with placement texts and the edition's built-in templates.
    static JobFileFormat Placed(const Edition& arEdition) {
        return JobFileFormat{true, arEdition.aBuiltInTemplates};
    }
};
