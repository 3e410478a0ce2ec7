#pragma once
// What differs between the programs' job and defaults files, as one value each program's
// kit passes to its job files: whether component records carry their tree placement, when
// a load validates the job, and the built-in templates a defaults file is made from.

#include "model/Edition.h"

#include <vector>

struct JobFileFormat {
    // Component records carry their tree placement text (the third text). Without it a
    // load places each component under its parent by the type order, in file order, and
    // stops reading at the first record whose parent has no node.
    bool bPlacementTexts = true;
    // A load validates the job before it clicks the first node (else after that click).
    bool bChecksBeforeFirstClick = false;
    // The templates a missing or unusable defaults file is made again from, by type.
    std::vector<EditionTemplate> aBuiltInTemplates;

    // Records with placement texts, validation after the first click and the edition's
    // built-in templates.
    static JobFileFormat Placed(const Edition& arEdition) {
        return JobFileFormat{true, false, arEdition.aBuiltInTemplates};
    }
};
