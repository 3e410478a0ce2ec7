/*
 * Sends a report to the printer through the owned surface, which ends or abandons each job.
 */
#include "reports/cDevPrinter.h"

cDevPrinter::cDevPrinter(IReportPager& arPager, std::unique_ptr<IReportSurface> apSurface)
    : CReportDevice(arPager, *apSurface, kPaperRules), mpSurface(std::move(apSurface)) {}

void cDevPrinter::Finished() {
    mpSurface->EndDoc();
}

void cDevPrinter::KillDoc() {
    mpSurface->AbandonDoc();
}
