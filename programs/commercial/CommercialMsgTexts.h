#pragma once
// The commercial program's texts of the message line: the validation text of each finding
// by component type and error key, the "Adding the " / "Adding a " words of a template's
// heading, and the help texts of the controls.

#include "guidance/CMsgTexts.h"

CMsgTexts CommercialMsgTexts();
