#pragma once
// The output device of the PDF command: asks for the file name in a save dialog, then
// writes the report into that file, every page in its own coordinates (margins 54 and
// 702 on each).

#include "reports/CReportDevice.h"

#include <functional>
#include <memory>
#include <QString>

namespace plat {
class CommonDialog;
}

// What the save dialog's proposal is made of.
struct PdfNaming {
    QString sPdfDir;     // the last PDF folder ("pdfdir"), may be empty or gone
    QString sDefaultDir; // the default report folder
    QString sJobName;    // the open job's name as typed
    QString sReportType; // the report's type name
    std::function<void(const QString&)> fnSavePdfDir; // stores the folder chosen
};

class cDevPDF : public CReportDevice {
public:
    cDevPDF(IReportPager& arPager, std::unique_ptr<IReportSurface> apSurface,
            plat::CommonDialog& arCD1, PdfNaming aNaming);

    // Page 1 and margins; asks the file name and opens the file. abSuccessBkt is false
    // when the user cancelled or the file could not be opened (the user has been told).
    void Constructor(bool& abSuccessBkt);
    // True when the user chose a file; asFNBucket is its full name, ending in ".pdf".
    bool bGetFileName(QString& asFNBucket);
    // Completes the file; throws plat::FileError when it cannot be written.
    void Finished() override;
    // Drops the file being written; the target and any older file stay as they were.
    void AbandonDoc();

    // The box that tells the user a PDF could not be saved.
    static void ShowSavingProblem();

private:
    std::unique_ptr<IReportSurface> mpSurface;
    plat::CommonDialog& mrCD1;
    PdfNaming mNaming;
};
