#pragma once
// The commercial program's edition: its fifteen component types (codes 0 to 14, slot 15
// belongs to no type), its fourteen load categories, the item-button order, file
// signature and extension, settings application and folders.

#include "model/Edition.h"

const Edition& CommercialEdition();
