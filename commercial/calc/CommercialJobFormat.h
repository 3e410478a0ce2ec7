#pragma once
// The commercial program's job files: records without tree placement texts (a
// component's node goes under its parent by its type) and the edition's built-in
// templates.

#include "model/JobFileFormat.h"

inline JobFileFormat CommercialJobFormat(const Edition& arEdition) {
    return JobFileFormat{false, arEdition.aBuiltInTemplates};
}
