#pragma once
// The system printer as a report surface: whole Letter pages in points. The job starts
// with the first output; EndDoc hands it to the printer and the next output starts a new
// job. A printer that cannot print throws plat::PrinterError.

#include "reports/IReportSurface.h"

#include "platform/widgets/Printer.h"

#include <memory>

class CPrinterSurface : public IReportSurface {
public:
    explicit CPrinterSurface(std::unique_ptr<plat::Printer> apPrinter);

    void SetFont(const ReportFont& aFont) override;
    double TextWidth(const QString& asText) const override;
    void DrawText(double adX, double adY, const QString& asText) override;
    void DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                  int aiThickness) override;
    void NewPage() override;
    void EndDoc() override;
    void AbandonDoc() override;

    plat::Printer& rPrinter() const { return *mpPrinter; }

private:
    std::unique_ptr<plat::Printer> mpPrinter;
    ReportFont mFont;
};
