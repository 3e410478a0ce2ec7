#pragma once
// The residential program's help texts, one per control tag and its "default" twin for
// templates, added to the program's message-line texts in their stored order.

#include "guidance/CMsgTexts.h"

void AddResidentialHelpTexts(CMsgTexts& arTexts);
