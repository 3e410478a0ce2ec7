#pragma once
// The name a PDF report is first offered under, and the folder it is offered in.

#include <functional>
#include <QString>

// The folder of the proposal: the last PDF folder when it names an existing folder, else
// the default report folder, which is created (a failure to create it is ignored).
QString sReportPdfFolder(const QString& asPdfDir, const QString& asDefaultDir);

// folder/<cleaned job name>_<report type>, followed by "(2)", "(3)"... while a file of
// that name with ".pdf" exists (abExists answers for a full path). The job name loses
// its outer blanks and every character but letters, digits and '_', so the proposal
// never leaves its folder. No extension is added.
QString sProposePdfName(const QString& asFolder, const QString& asJobName,
                        const QString& asReportType,
                        const std::function<bool(const QString&)>& abExists);
