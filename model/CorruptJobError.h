#pragma once
// A component that cannot be made, which only a damaged job or defaults file can cause.
// Its text is the one the user is shown.

#include "platform/core/Errors.h"

class CorruptJobError : public plat::QvError {
public:
    CorruptJobError()
        : plat::QvError(plat::errSubscript,
                        QStringLiteral("This Job file is corrupt. Please delete it.")) {}
};
