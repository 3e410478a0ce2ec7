#pragma once
// The commercial "What's Next?" guidance shown on the message line while the pointer is
// over the component tree: what the component or template in view is for and what to add
// next, with a reminder on the Floor and Infiltration texts while the job still lacks its
// Design Conditions or Time of Peak Load component. A plain function of what it reads,
// built fresh on every request.

#include "guidance/CMessage.h"

#include <cstdint>
#include <memory>
#include <QString>

class CItem;
class CModel;
namespace plat {
class TreeNodes;
}

// What the guidance reads of the job, the tree and the object in view.
struct CommGuidanceInputs {
    int32_t iType = 0;       // type code of the object in view
    bool bIsDefault = false; // a template is in view
    QString sName;           // its name
    bool bHasDesign = false; // the job has a Design Conditions component
    bool bHasTime = false;   // the job has a Time of Peak Load component
    QString sJobNode;        // text of the tree's first node ("" without one)
    QString sSelectedParent; // text of the selected node's parent ("" without one)
};

// The inputs for the object in view, from the job's store and the tree.
CommGuidanceInputs CommGuidanceInputsFor(const CItem& arInView, const CModel& arModel,
                                         const plat::TreeNodes& arTree);
// The reminder added to the Floor and Infiltration texts ("" when nothing is missing).
QString sCommGuidanceReminder(const CommGuidanceInputs& arIn);
// The guidance text; "" for a type without guidance.
QString sCommGuidanceText(const CommGuidanceInputs& arIn);
// The message under the heading "What's Next?" (a help message: blue heading).
std::shared_ptr<CMessage> rCommGuidanceMsg(const CommGuidanceInputs& arIn);
