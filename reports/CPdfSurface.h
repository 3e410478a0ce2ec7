#pragma once
// The PDF writer as a report surface: one file per report, Letter pages in points. The
// file is written beside its target and takes the target's name only when the document
// completes, so a failure leaves any older file as it was. Failures throw
// plat::FileError.

#include "reports/IReportSurface.h"

#include "platform/widgets/PdfFile.h"

class CPdfSurface : public IReportSurface {
public:
    CPdfSurface();

    void SetFont(const ReportFont& aFont) override;
    double TextWidth(const QString& asText) const override;
    void DrawText(double adX, double adY, const QString& asText) override;
    void DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                  int aiThickness) override;
    void NewPage() override;
    void BeginDoc(const QString& asFileName) override;
    void EndDoc() override;
    void AbandonDoc() override;

private:
    plat::PdfFile mPdf;
    ReportFont mFont;
};
