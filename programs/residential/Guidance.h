#pragma once
// The residential "What's Next?" guidance shown on the message line while the pointer is
// over the component tree: what the component in view owns, what owns it and what to add
// next. A plain function of what it reads, so it is built fresh on every request.

#include "guidance/CMessage.h"

#include <cstdint>
#include <memory>
#include <QString>

namespace plat {
class TreeNode;
}

// What the guidance reads of the window and the component in view. A node that does not
// exist (no selection, a node without parent or grandparent) is an empty text.
struct GuidanceInputs {
    int32_t iType = 0;              // type code of the component in view
    bool bIsDefault = false;        // a template is in view
    QString sSelected;              // text of the tree's selected node
    QString sParent;                // text of its parent node
    QString sGrandparent;           // text of the parent's parent
    bool bButtonUnderlined = false; // the type's item button is underlined
};

// The guidance text; "" for a type without guidance.
QString sGuidanceText(const GuidanceInputs& arIn);
// The message under the heading "What's Next?" (a help message: blue heading).
std::shared_ptr<CMessage> rGuidanceMsg(const GuidanceInputs& arIn);

// The names the guidance reads from the tree: the selected node's text, its parent's and
// its grandparent's ("" for a node that does not exist).
void ReadTreeNames(const plat::TreeNode* apSelected, GuidanceInputs& arIn);
