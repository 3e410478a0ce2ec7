/*
 * Chooses the folder and the base file name under which a PDF report is first offered.
 */
#include "reports/PdfNames.h"

#include "model/CDataMgr.h"

#include <QDir>
#include <QFileInfo>

QString sReportPdfFolder(const QString& asPdfDir, const QString& asDefaultDir) {
    if (!asPdfDir.isEmpty() && QFileInfo(asPdfDir).isDir()) {
        return asPdfDir;
    }
    QDir().mkpath(asDefaultDir);
    return asDefaultDir;
}

QString sProposePdfName(const QString& asFolder, const QString& asJobName,
                        const QString& asReportType,
                        const std::function<bool(const QString&)>& abExists) {
    const QString base =
        QDir(asFolder).filePath(CDataMgr::sCleanName(asJobName.trimmed()) + '_' + asReportType);
    QString suffix;
    // k starts at 1 but the suffix uses k + 1, so the first alternative is "(2)". If base.pdf
    // exists the name gets "(2)", then "(3)" if that exists too. The tests add ".pdf", but the
    // returned name has none.
    for (int k = 1; abExists(base + suffix + ".pdf"); ++k) {
        suffix = '(' + QString::number(k + 1) + ')';
    }
    return base + suffix;
}
