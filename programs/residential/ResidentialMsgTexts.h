#pragma once
// The residential program's texts of the message line: the validation texts of its
// findings and the words before a type's caption in a template's heading.

#include "guidance/CMsgTexts.h"

CMsgTexts ResidentialMsgTexts();
