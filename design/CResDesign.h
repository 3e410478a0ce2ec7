#pragma once
// The commercial program's design-condition catalogue: the shared table without Iowa's
// "Newville" and with its own daily ranges for three California cities.

#include "design/CDesignCatalogue.h"
#include "design/DesignDefault.h"

class CResDesign : public CDesignCatalogue {
public:
    // A catalogue for its data only, with no panel lists to fill or read.
    CResDesign();
    // The program's catalogue, reaching the Design Conditions lists through arPanel.
    explicit CResDesign(const DesignPanelLists& arPanel);

    // The commercial Design Conditions template: "Sample City", which is no catalogue
    // entry, with the values of Alabama's "Anniston". The list positions it stores are 1
    // and 2 (which name Alaska's "Fairbanks"); defaults files made by earlier versions
    // carry the same, so they are kept.
    static DesignDefault DefaultLocation();
};
