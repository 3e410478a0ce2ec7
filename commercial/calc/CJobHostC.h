#pragma once
// What the commercial program does for the job files on the tree: its nodes are placed
// by the backward scan of the type order (CBackwardPlacement: Design, Time, Floor, Wall,
// Partition, Ceiling, Duct, People, Infilt, Lights, Misc under the Job; Window, Door
// under a Wall; Skylight under a Ceiling; a Job at the top level). Every commercial node
// is placed by that rule, so siblings always stand in that order and a job read in tree
// order places each node at once instead of passing every earlier sibling. The commercial
// controller installs the same rule; tests and tools use this host as it is.

#include "model/CJobHost.h"
#include "model/CNodePlacement.h"

class CJobHostC : public CJobHost {
public:
    explicit CJobHostC(CModel& arModel) : CJobHost(arModel), mPlacement(arModel) {
        SetPlacement(&mPlacement);
    }

private:
    CBackwardPlacement mPlacement;
};
