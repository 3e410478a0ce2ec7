#pragma once
// The output device of the print command: the report on the system printer, every page
// in its own coordinates (margins 54 and 702 on each), no page limit. One device serves
// all copies of one command; each copy is a job of its own.

#include "reports/CReportDevice.h"

#include <memory>

class cDevPrinter : public CReportDevice {
public:
    cDevPrinter(IReportPager& arPager, std::unique_ptr<IReportSurface> apSurface);

    // Page 1, margins 54 and 702, the column table.
    void Constructor() { PrepareFrame(); }
    // Hands the job to the printer; throws plat::PrinterError when it cannot.
    void Finished() override;
    // Drops the job that is open; nothing more of it is printed.
    void KillDoc();

private:
    std::unique_ptr<IReportSurface> mpSurface;
};
