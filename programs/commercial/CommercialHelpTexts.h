#pragma once
// The commercial program's help texts of the message line, in loading order (generated
// from data/help_texts.tsv by data/generate.py).

#include "guidance/CMsgTexts.h"

void AddCommercialHelpTexts(CMsgTexts& arTexts);
