#pragma once
// The residential program's general help page: how help works, the manual, how a load
// calculation is done and which component owns which, with a chart of the ownership.

#include "guidance/HelpPage.h"

#include <vector>

// The page's labels, label 0 (the main heading) first; line breaks are CR LF.
const std::vector<HelpPageLabel>& ResidentialHelpPage();
