/*
 * Writes a report into a PDF file the user chooses. Constructor prepares the page frame, gets a
 * name from bGetFileName through the save dialog passed in, then opens the surface on that name;
 * Finished closes the document and AbandonDoc drops it. The naming data sets the dialog's folder
 * and proposed name, and its callback stores the folder finally chosen.
 */
#include "reports/cDevPDF.h"

#include "reports/PdfNames.h"

#include "platform/core/Errors.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Dialogs.h"

#include <QFileInfo>

// The base device gets a reference to the surface before the pointer moves into mpSurface; moving
// a unique_ptr leaves the object where it is, so that reference stays valid.
cDevPDF::cDevPDF(IReportPager& arPager, std::unique_ptr<IReportSurface> apSurface,
                 plat::CommonDialog& arCD1, PdfNaming aNaming)
    : CReportDevice(arPager, *apSurface, kPdfRules), mpSurface(std::move(apSurface)), mrCD1(arCD1),
      mNaming(std::move(aNaming)) {}

void cDevPDF::ShowSavingProblem() {
    plat::MsgBox("ERROR: I cannot save to that filename!  Is the file aleady open?\n"
                 "If so, close it, or choose another name.",
                 plat::vbCritical | plat::vbOKOnly, QStringLiteral("File Saving Problem!"));
}

void cDevPDF::Constructor(bool& abSuccessBkt) {
    PrepareFrame();
    QString name;
    abSuccessBkt = bGetFileName(name);
    if (!abSuccessBkt) {
        return;
    }
    try {
        mpSurface->BeginDoc(name);
    } catch (const plat::FileError&) {
        abSuccessBkt = false;
        ShowSavingProblem();
    }
}

bool cDevPDF::bGetFileName(QString& asFNBucket) {
    mrCD1.SetFilter(QStringLiteral("Acrobat (*.pdf)|*.pdf"));
    // The proposal has no extension; the file always gets one, as the existence test of
    // the next proposal expects, and the save window asks before it replaces a file.
    mrCD1.SetDefaultExt(QStringLiteral("pdf"));
    mrCD1.SetOverwritePrompt(true);
    const QString folder = sReportPdfFolder(mNaming.sPdfDir, mNaming.sDefaultDir);
    mrCD1.SetInitDir(folder);
    mrCD1.SetFileName(sProposePdfName(folder, mNaming.sJobName, mNaming.sReportType,
                                      [](const QString& p) { return QFileInfo::exists(p); }));
    // An empty file title is treated as a cancel even when ShowSave returns true.
    if (!mrCD1.ShowSave() || mrCD1.FileTitle().isEmpty()) {
        return false;
    }
    asFNBucket = mrCD1.FileName();
    if (mNaming.fnSavePdfDir) {
        mNaming.fnSavePdfDir(QFileInfo(asFNBucket).absolutePath());
    }
    return true;
}

void cDevPDF::Finished() {
    mpSurface->EndDoc();
}

void cDevPDF::AbandonDoc() {
    mpSurface->AbandonDoc();
}
