#pragma once
// What the commercial program does for the job files on the tree: a new node goes under
// the selected node before the first sibling whose type comes later in the commercial
// sibling order (Design, Time, Floor, Wall, Partition, Ceiling, Duct, People, Infilt,
// Lights, Misc under the Job; Window, Door under a Wall; Skylight under a Ceiling). Every
// commercial node is placed by that rule, so siblings always stand in that order and the
// place is found from the last sibling backwards: a job read in tree order places each
// node at once instead of passing every earlier sibling. The commercial controller
// derives from it; tests and tools use it as it is.

#include "model/CJobHost.h"

class CJobHostC : public CJobHost {
public:
    using CJobHost::CJobHost;

    // A Job's node becomes the last top-level node; any other component's node goes
    // under the selected node as above. Key id, text name, tag type, its image and its
    // parent's image set; the node is scrolled into view.
    plat::TreeNode& rAddToTree(CItem& arItem) override;
};
