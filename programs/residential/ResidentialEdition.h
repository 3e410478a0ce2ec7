#pragma once
// The residential program's edition: its sixteen component types, file signature and
// extension, settings application and folders.

#include "model/Edition.h"

const Edition& ResidentialEdition();
