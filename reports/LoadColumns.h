#pragma once
// The load columns every load report prints a line with: sensible gain at column 22,
// latent gain at 28, their sum at 34 and heat loss at 40, each right-aligned as a whole
// number with thousands separators and one trailing blank.

#include <cstdint>
#include <QString>

class IReportDevice;

// A load as the reports write it; a value beyond 32 bits (a sum of two loads) throws
// plat::OverflowError.
QString sReportLoad(int64_t allValue);
// The four columns on the current line; the cursor stays on it.
void PrintLoadColumns(IReportDevice& arDev, int32_t alSensible, int32_t alLatent, int32_t alLoss);
